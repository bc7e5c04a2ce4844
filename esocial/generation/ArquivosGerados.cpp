#include "esocial/generation/ArquivosGerados.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1000.h"
#include "esocial/events/S1280.h"
#include "esocial/events/S1298.h"
#include "esocial/events/S1299.h"
#include "esocial/events/S2300.h"
#include "esocial/events/S2306.h"
#include "esocial/events/S2399.h"
#include "platform/db/Query.h"
#include <QFileInfo>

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

// A worker event: the competence, and the worker found by the CPF.
std::optional<LinhaArquivoGerado> linhaDoTrabalhador(const QString &cpf, const QString &identificador,
                                                     const ContextoLinhas &contexto)
{
    const QString mascarado = comMascara(cpf, "000.000.000-00");
    return LinhaArquivoGerado{{}, identificador,
                              contexto.trabalhador ? contexto.trabalhador(mascarado) : QString()};
}

} // namespace

std::optional<LinhaArquivoGerado> identificacaoDoEvento(TeSocialEvento &objeto, const ContextoLinhas &contexto)
{
    const QString periodo = identificadorDaCompetencia(contexto.cp, contexto.decimoTerceiro);
    if (auto *e = dynamic_cast<TEvtRemun *>(&objeto))
        return linhaDoTrabalhador(e->ideTrabalhador().cpfTrab, periodo, contexto);
    if (auto *e = dynamic_cast<TEvtPgtos *>(&objeto))
        return linhaDoTrabalhador(e->ideBenef().cpfBenef, periodo, contexto);
    if (auto *e = dynamic_cast<TEvtAltCadastral *>(&objeto))
        return linhaDoTrabalhador(e->ideTrabalhador().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtAltContratual *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtCAT *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TevtMonit *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtAfastTemp *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtExpRisco *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtDeslig *>(&objeto))
        return linhaDoTrabalhador(e->ideVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtTSVTermino *>(&objeto))
        return linhaDoTrabalhador(e->ideTrabSemVinculo().cpfTrab, contexto.cp, contexto);
    if (auto *e = dynamic_cast<TEvtTSVInicio *>(&objeto)) {
        const QString cpf = e->trabalhador().cpfTrab;
        return LinhaArquivoGerado{{}, cpf, cpf + QStringLiteral(" - ") + e->trabalhador().nmTrab};
    }
    if (auto *e = dynamic_cast<TEvtTSVAltContr *>(&objeto)) {
        const TinfoComplementaresS2306 &c = e->infoTSVAlteracao().infoComplementares();
        return LinhaArquivoGerado{{}, e->ideTrabSemVinculo().cpfTrab,
                                  c.cargoFuncao().nmCargo + QStringLiteral(" - ") + c.remuneracao().dscSalVar};
    }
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
    if (auto *e = dynamic_cast<TevtInfoEmpregador *>(&objeto)) {
        TInfoEmpregador &info = e->infoEmpregador();
        return LinhaArquivoGerado{{}, e->ideEmpregador().nrInsc,
                                  info.infoCadastro.exists() ? info.infoCadastro().nmRazao : QString()};
    }
    if (auto *e = dynamic_cast<TEvtReabreEvPer *>(&objeto))
        return LinhaArquivoGerado{{}, contexto.cp,
                                  QStringLiteral("Período de Apuração - Reabertura: ") + e->ideEvento().perApur};
    if (auto *e = dynamic_cast<TEvtInfoComplPer *>(&objeto))
        return LinhaArquivoGerado{{}, contexto.cp,
                                  QStringLiteral("Período de Apuração - Reabertura: ") + e->ideEvento().perApur};
    if (auto *e = dynamic_cast<TEvtFechaEvPer *>(&objeto))
        return LinhaArquivoGerado{{}, periodo, QStringLiteral("Período de Apuração: ") + e->ideEvento().perApur};
    if (auto *e = dynamic_cast<TEvtExclusao *>(&objeto)) {
        const QString cpf = e->infoExclusao().ideTrabalhador().cpfTrab;
        return LinhaArquivoGerado{{}, cpf,
                                  TipoEventoParaTexto(e->infoExclusao().tpEvento) + QLatin1Char(' ')
                                      + e->infoExclusao().nrRecEvt + QLatin1Char(' ') + cpf};
    }
    return std::nullopt;
}

QStringList linhasArquivosGerados(TKdxeSocial &componente, const QString &evento, const ContextoLinhas &contexto)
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
            std::optional<LinhaArquivoGerado> linha = identificacaoDoEvento(m.Evento(familia, posicao++), contexto);
            if (!linha)
                continue;
            linha->nomeArquivo = QFileInfo(gerado.NomeArquivo).fileName() + QStringLiteral(".xml");
            linhas << escreveLinhaArquivo(*linha);
        }
    }
    return linhas;
}

} // namespace kx::esocial

namespace kx::esocial {

QString trabalhadorDaLinha(int empresa, const QString &cpfComMascara)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select MAT, EMPREGADO, CPF from P_FOLHA where cod_emp = :emp and cpf = :cpf "
                            "order by admissao desc"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.setParam(QStringLiteral("cpf"), cpfComMascara);
    q.open();
    if (q.eof())
        return {};
    return q.asString(QStringLiteral("MAT")).trimmed() + QLatin1Char('-') + q.asString(QStringLiteral("EMPREGADO")).trimmed()
           + QLatin1Char(' ') + q.asString(QStringLiteral("CPF"));
}

} // namespace kx::esocial
