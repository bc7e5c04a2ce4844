#include "esocial/generation/ArquivosGerados.h"

#include "common/RegistroFixo.h"

namespace kx::esocial {

namespace {

using kx::arquivo::Campo;
using kx::arquivo::Formato;

// The columns after a file name of `nome` characters; the data only when
// there is some.
kx::arquivo::Layout layoutDaLinha(int nome, int dados)
{
    kx::arquivo::Layout l = {
        Campo{1, nome, Formato::Exato, QStringLiteral("arquivo")},
        Campo{nome + 1, 2, Formato::Brancos, {}},
        Campo{nome + 3, kLarguraIdentificador, Formato::Esquerda, QStringLiteral("identificador")},
    };
    if (dados > 0)
        l.push_back(Campo{nome + 3 + kLarguraIdentificador, dados, Formato::Esquerda, QStringLiteral("dados")});
    return l;
}

} // namespace

QString nomeArquivoEvento(const QString &idEvento, const QString &evento, int indice)
{
    const QString digitos = idEvento.startsWith(QLatin1String("ID")) ? idEvento.mid(2) : idEvento;
    return digitos + QLatin1Char('-') + evento + QLatin1Char('-') + QString::number(indice) + QStringLiteral(".xml");
}

QString nomeArquivoLote(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-env-lot.xml");
}

QString identificadorDaCompetencia(const QString &cp, bool decimoTerceiro)
{
    return decimoTerceiro ? QStringLiteral("13") + cp.mid(2, 5) : cp;
}

QString escreveLinhaArquivo(const LinhaArquivoGerado &linha)
{
    const int nome = int(linha.nomeArquivo.size());
    const int dados = int(linha.dados.size());
    const kx::arquivo::Registro r = kx::arquivo::monta(
        layoutDaLinha(nome, dados),
        {{QStringLiteral("arquivo"), linha.nomeArquivo}, {QStringLiteral("identificador"), linha.identificador},
         {QStringLiteral("dados"), linha.dados}},
        nome + 2 + kLarguraIdentificador + dados);
    return r.texto;
}

LinhaArquivoGerado leLinhaArquivo(const QString &linha)
{
    // The name ends at its extension; a line without one is read at the
    // width of a name with a one-digit index.
    const int fimNome = int(linha.indexOf(QLatin1String(".xml")));
    const int nome = fimNome >= 0 ? fimNome + 4 : 47;
    const int dados = qMax(0, int(linha.size()) - nome - 2 - kLarguraIdentificador);
    const QHash<QString, QString> campos = kx::arquivo::separa(layoutDaLinha(nome, dados), linha);
    return {campos.value(QStringLiteral("arquivo")).trimmed(), campos.value(QStringLiteral("identificador")).trimmed(),
            campos.value(QStringLiteral("dados")).trimmed()};
}

} // namespace kx::esocial

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"

#include <QFileInfo>

namespace kx::esocial {

namespace {

// "00.000.000/0000-00" and "000.000.000-00" over the digits.
QString comMascara(const QString &digitos, const char *mascara)
{
    QString texto;
    int i = 0;
    for (const char *m = mascara; *m; ++m)
        texto += *m == '0' ? (i < digitos.size() ? digitos.at(i++) : QLatin1Char(' ')) : QLatin1Char(*m);
    return texto;
}

} // namespace

std::optional<LinhaArquivoGerado> identificacaoDoEvento(const QString &evento, TeSocialEvento &objeto)
{
    if (auto *e = dynamic_cast<TEvtTabRubrica *>(&objeto)) {
        const QString codigo = e->infoRubrica().ideRubrica().codRubr;
        const QString descricao =
            e->infoRubrica().dadosRubrica.exists() ? e->infoRubrica().dadosRubrica().dscRubr : QString();
        return LinhaArquivoGerado{{}, codigo, codigo + QStringLiteral(" - ") + descricao};
    }
    if (auto *e = dynamic_cast<TevtTabLotacao *>(&objeto)) {
        const QString codigo = e->infoLotacao().ideLotacao().codLotacao;
        return LinhaArquivoGerado{{}, codigo, QStringLiteral("Código Tomador: ") + codigo};
    }
    if (auto *e = dynamic_cast<TEvtTabEstab *>(&objeto)) {
        const QString numero = e->infoEstab().ideEstab().nrInsc;
        return LinhaArquivoGerado{{}, numero, QStringLiteral("CNPJ/CEI: ") + comMascara(numero, "00.000.000/0000-00")};
    }
    if (auto *e = dynamic_cast<TEvtAdmPrelim *>(&objeto)) {
        const QString cpf = e->infoRegPrelim().cpfTrab;
        return LinhaArquivoGerado{{}, cpf, QStringLiteral("CPF: ") + comMascara(cpf, "000.000.000-00")};
    }
    if (auto *e = dynamic_cast<TEvtAdmissao *>(&objeto)) {
        const QString matricula = e->vinculo().matricula;
        return LinhaArquivoGerado{{}, matricula, matricula + QStringLiteral(" - ") + e->trabalhador().nmTrab};
    }
    if (auto *e = dynamic_cast<TEvtExclusao *>(&objeto)) {
        const QString cpf = e->infoExclusao().ideTrabalhador().cpfTrab;
        return LinhaArquivoGerado{{}, cpf,
                                  TipoEventoParaTexto(e->infoExclusao().tpEvento) + QLatin1Char(' ')
                                      + e->infoExclusao().nrRecEvt + QLatin1Char(' ') + cpf};
    }
    Q_UNUSED(evento);
    return std::nullopt;
}

QStringList linhasArquivosGerados(TKdxeSocial &componente, const QString &evento)
{
    QStringList linhas;
    for (const TMembroFamilia &m : MembrosDasFamilias()) {
        if (TipoEventoParaTexto(m.TipoEvento) != evento)
            continue;
        TFamiliaeSocial &familia = *componente.Eventos.Familias()[m.Familia];
        int posicao = 0;
        const TGeradosCollection &gerados = componente.Eventos.Gerados;
        for (int g = 0; g < gerados.Count(); ++g) {
            const TGeradosCollectionItem &gerado = gerados.Items(g);
            if (gerado.TipoEvento != m.TipoEvento)
                continue;
            if (posicao >= m.Contar(familia))
                break;
            std::optional<LinhaArquivoGerado> linha = identificacaoDoEvento(evento, m.Evento(familia, posicao++));
            if (!linha)
                continue;
            linha->nomeArquivo = QFileInfo(gerado.NomeArquivo).fileName() + QStringLiteral(".xml");
            linhas << escreveLinhaArquivo(*linha);
        }
    }
    return linhas;
}

} // namespace kx::esocial
