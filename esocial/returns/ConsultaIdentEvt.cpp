#include "esocial/returns/ConsultaIdentEvt.h"

namespace kx::esocial {

namespace {

using namespace kx::xml::leitura;

// The content of the current group between the end of its start tag and
// the first closing tag that follows.
QString conteudoDoGrupo(const QString &grupo, const QString &fecha)
{
    const qsizetype inicio = grupo.indexOf(QLatin1Char('>')) + 1;
    const qsizetype fim = grupo.indexOf(fecha, inicio);
    return grupo.mid(inicio, (fim >= 0 ? fim : grupo.size()) - inicio);
}

template <class R>
No<R> situacaoDaConsulta()
{
    return Unico(2, "status", &R::status, {{"cdResposta", &TStatus::cdResposta}, {"descResposta", &TStatus::descResposta}});
}

} // namespace

bool TConsultaIdentEvt::BuildXml()
{
    using kx::xml::fkDateTime;
    using kx::xml::fkInteger;
    using kx::xml::fkText;
    kx::xml::TGerador &g = Gerador;
    const QString d = QStringLiteral("XXX");
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    g.WriteGroup(QStringLiteral("eSocial xmlns=\"%1\"").arg(Namespace));
    g.WriteGroup(QStringLiteral("consultaIdentificadoresEvts"));
    g.WriteGroup(QStringLiteral("ideEmpregador"));
    g.WriteField(fkInteger, QString(), QStringLiteral("tpInsc"), 1, 1, 1, tpInsc.toInt(), d);
    g.WriteField(fkText, QString(), QStringLiteral("nrInsc"), 11, 14, 1, nrInsc, d);
    g.WriteGroup(QStringLiteral("/ideEmpregador"));
    switch (TipoConsulta) {
    case 0:
        g.WriteGroup(QStringLiteral("consultaEvtsEmpregador"));
        g.WriteField(fkText, QString(), QStringLiteral("tpEvt"), 6, 6, 1, TipoEventoParaTexto(tpEvt), d);
        g.WriteField(fkText, QString(), QStringLiteral("perApur"), 7, 7, 1, perApur, d);
        g.WriteGroup(QStringLiteral("/consultaEvtsEmpregador"));
        break;
    case 1:
        g.WriteGroup(QStringLiteral("consultaEvtsTabela"));
        g.WriteField(fkText, QString(), QStringLiteral("tpEvt"), 6, 6, 1, TipoEventoParaTexto(tpEvt), d);
        g.WriteField(fkText, QString(), QStringLiteral("chEvt"), 1, 100, 0, chEvt, d);
        g.WriteField(fkDateTime, QString(), QStringLiteral("dtIni"), 19, 19, 0, dtIni, d);
        g.WriteField(fkDateTime, QString(), QStringLiteral("dtFim"), 19, 19, 0, dtFim, d);
        g.WriteGroup(QStringLiteral("/consultaEvtsTabela"));
        break;
    case 2:
        g.WriteGroup(QStringLiteral("consultaEvtsTrabalhador"));
        g.WriteField(fkText, QString(), QStringLiteral("cpfTrab"), 11, 11, 1, cpfTrab, d);
        g.WriteField(fkDateTime, QString(), QStringLiteral("dtIni"), 19, 19, 1, dtIni, d);
        g.WriteField(fkDateTime, QString(), QStringLiteral("dtFim"), 19, 19, 1, dtFim, d);
        g.WriteGroup(QStringLiteral("/consultaEvtsTrabalhador"));
        break;
    default:
        break;
    }
    g.WriteGroup(QStringLiteral("/consultaIdentificadoresEvts"));
    g.WriteGroup(QStringLiteral("/eSocial"));
    return g.ListaDeAlertas.isEmpty();
}

bool TRetConsultaIdentEvt::ReadXml()
{
    using R = TRetConsultaIdentEvt;
    using L = TRetIdentEvtsCollection;
    using I = TRetIdentEvtsCollectionItem;
    static const std::vector<No<R>> grupos = {
        situacaoDaConsulta<R>(),
        Unico(2, "retornoIdentificadoresEvts", &R::retornoIdentificadoresEvts,
              {{"qtdeTotEvtsConsulta", &L::qtdeTotEvtsConsulta},
               // the day of the last event; its time is not kept
               {"dhUltimoEvtRetornado", &L::dhUltimoEvtRetornado}},
              // The identifiers stand one by one inside their container.
              {Unico(3, "identificadoresEvts", &Proprio<L>, {},
                     {Lista(4, "identificadorEvt", &Proprio<L>, {{"id", &I::id}, {"nrRec", &I::nrRec}})})}),
    };
    return LeRetorno(*this, QStringLiteral("retornoConsultaIdentificadoresEvts"), grupos);
}

bool TRetDownloadEvt::ReadXml()
{
    using R = TRetDownloadEvt;
    using A = TArquivoCollectionItem;
    static const std::vector<Campo<A>> evento = {
        Atributo<A>(QStringLiteral("Id="), &A::Id),
        Campo<A>(QStringLiteral("evt"),
                 [](const TLeitor &l, A &a) { a.XML = conteudoDoGrupo(l.Grupo, QStringLiteral("</evt")); }),
    };
    static const std::vector<Campo<A>> recibo = {
        Atributo<A>(QStringLiteral("nrRec="), &A::nrRec),
        Campo<A>(QStringLiteral("rec"),
                 [](const TLeitor &l, A &a) { a.XML = conteudoDoGrupo(l.Grupo, QStringLiteral("</rec")); }),
    };
    static const std::vector<No<R>> grupos = {
        situacaoDaConsulta<R>(),
        Unico(2, "retornoSolicDownloadEvts", &Proprio<R>, {},
              {Unico(3, "arquivos", &R::arquivos, {},
                     {Lista(4, "arquivo", &Proprio<TArquivoCollection>, {},
                            {Unico(5, "status", &A::status,
                                   {{"cdResposta", &TStatus::cdResposta}, {"descResposta", &TStatus::descResposta}}),
                             Unico(5, "evt", &Proprio<A>, evento), Unico(5, "rec", &Proprio<A>, recibo)})})}),
    };
    return LeRetorno(*this, QStringLiteral("download"), grupos);
}

} // namespace kx::esocial
