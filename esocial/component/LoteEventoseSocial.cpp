#include "esocial/component/LoteEventoseSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"

namespace kx::esocial {

namespace {

QString nomeDoGrupo(int grupo)
{
    switch (grupo) {
    case 1:
        return QStringLiteral("eventos iniciais e de tabelas");
    case 2:
        return QStringLiteral("eventos não periódicos");
    case 3:
        return QStringLiteral("eventos periódicos");
    default:
        return QStringLiteral("grupo inexistente");
    }
}

QString elementoDoLote(const QString &nome, const QString &conteudo)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + conteudo + QStringLiteral("</") + nome + QLatin1Char('>');
}

} // namespace

bool TLoteEventos::AddEvent(const QString &texto, TTipoEvento tipo)
{
    for (const QString &documento : DocumentosDoTexto(texto, QStringLiteral("</eSocial>"))) {
        TItemLoteEventos &item = New();
        item.Xml = documento;
        item.TipoEvento = tipo;
    }
    return Count() > 0;
}

void TLoteEventos::CollectEvents()
{
    Clear();
    int posicao = 0;
    for (TFamiliaeSocial *familia : Owner->Eventos.Familias())
        familia->ForEach([this, &posicao](const TMembroFamilia &m, int, TeSocialEvento &e) {
            if (posicao >= Inicio && (Quantidade < 0 || posicao < Inicio + Quantidade))
                AddEvent(e.Xml, m.TipoEvento);
            ++posicao;
        });
}

void TLoteEventos::IdentificaPelasConfiguracoes(const TGeralConfeSocial &geral)
{
    const QString empregador = SoDigitos(geral.IdEmpregador);
    const bool pessoaFisica = geral.TipoEmpregador == tePessoaFisica;
    ideEmpregador.tpInsc = TTpInsc(empregador.size() == 14 || !pessoaFisica ? 0 : 1);
    ideEmpregador.nrInsc = empregador;
    switch (geral.TipoEmpregador) {
    case tePessoaFisica:
    case teOrgaoPublicoExecutivoFederal:
    case teOrgaoPublicoLegislativoFederal:
    case teOrgaoPublicoJudiciarioFederal:
    case teOrgaoPublicoAutonomoFederal:
        ideEmpregador.InscricaoCompleta = true;
        break;
    default:
        ideEmpregador.InscricaoCompleta = false;
        break;
    }
    const QString transmissor = SoDigitos(geral.IdTransmissor);
    ideTransmissor.tpInsc = TTpInsc(transmissor.size() == 14 ? 0 : 1);
    ideTransmissor.nrInsc = transmissor;
}

void TLoteEventos::confereEventos(quint8 grupo) const
{
    if (Count() == 0)
        throw EKdxeSocialException(
            QStringLiteral("O lote do grupo %1 (%2) não tem nenhum evento.").arg(grupo).arg(nomeDoGrupo(grupo)));
    if (Count() > kMaximoDeEventos)
        throw EKdxeSocialException(QStringLiteral("O lote tem %1 eventos e o eSocial aceita no máximo %2 por lote.")
                                       .arg(Count())
                                       .arg(kMaximoDeEventos));
    QStringList fora;
    for (int i = 0; i < Count(); ++i) {
        const TItemLoteEventos &item = Items(i);
        if (GrupoDoTipoEvento(item.TipoEvento) != grupo)
            fora.append(item.TipoEvento == teNaoIdentificado ? QStringLiteral("evento não identificado")
                                                            : TipoEventoParaTexto(item.TipoEvento));
    }
    if (!fora.isEmpty())
        throw EKdxeSocialException(QStringLiteral("O lote do grupo %1 (%2) tem %3 de %4 eventos de outro grupo: %5.")
                                       .arg(grupo)
                                       .arg(nomeDoGrupo(grupo))
                                       .arg(fora.size())
                                       .arg(Count())
                                       .arg(fora.join(QStringLiteral(", "))));
}

void TLoteEventos::BuildLotXml(quint8 grupo)
{
    Xml.clear();
    CollectEvents();
    confereEventos(grupo);
    const bool inteiro = ideEmpregador.tpInsc != TTpInsc(0) || ideEmpregador.InscricaoCompleta;
    QString lote = QStringLiteral("<eSocial xmlns=\"") + QLatin1String(kRaizNamespaceeSocial)
        + QStringLiteral("/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"") + QString::number(grupo)
        + QStringLiteral("\">")
        + elementoDoLote(QStringLiteral("ideEmpregador"),
                         elementoDoLote(QStringLiteral("tpInsc"), TpInscricaoParaTexto(ideEmpregador.tpInsc))
                             + elementoDoLote(QStringLiteral("nrInsc"),
                                              inteiro ? ideEmpregador.nrInsc : ideEmpregador.nrInsc.left(8)))
        + elementoDoLote(QStringLiteral("ideTransmissor"),
                         elementoDoLote(QStringLiteral("tpInsc"), TpInscricaoParaTexto(ideTransmissor.tpInsc))
                             + elementoDoLote(QStringLiteral("nrInsc"), ideTransmissor.nrInsc))
        + QStringLiteral("<eventos>");
    for (int i = 0; i < Count(); ++i) {
        const TItemLoteEventos &item = Items(i);
        lote += QStringLiteral("<evento Id=\"") + item.EventId() + QStringLiteral("\"> ") + SemPrimeiraDeclaracao(item.Xml)
                + QStringLiteral("</evento>");
    }
    lote += QStringLiteral("</eventos></envioLoteEventos></eSocial>");
    // The events hold the signed text: one conversion gives their bytes back.
    Xml = lote.toUtf8();
    ValidateLot();
}

bool TLoteEventos::ValidateLot()
{
    const QString arquivo = Owner->Configuracoes.Arquivos.PathSchemas() + QStringLiteral("EnvioLoteEventos-v1_1_1.xsd");
    QString mensagem;
    if (!Owner->SSL.Validar(Xml, arquivo, mensagem))
        throw EKdxeSocialException(QStringLiteral("Houve erro na validação do Lote: ") + mensagem);
    return true;
}

} // namespace kx::esocial
