#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/FolhaeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace {

struct CausaDesligamento
{
    QString motDesl, descricao;
};

CausaDesligamento causaDoDesligamento(TDM &dm, const QString &causa)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select MOT_DESL, DESCRICAO from T_CAF where COD_CAF = :causa"));
    q.setParam(QStringLiteral("causa"), causa);
    q.open();
    CausaDesligamento c;
    if (!q.eof()) {
        c.motDesl = q.asString(QStringLiteral("MOT_DESL")).trimmed();
        c.descricao = q.asString(QStringLiteral("DESCRICAO")).trimmed();
    }
    return c;
}

// The successor's document the user types for a transfer.
TSucessaoVinc2 sucessora(const EmpregadoFolha &emp)
{
    const QString resposta = PreparaSefip(kx::ui::dialogs()
                                              .inputBox(QStringLiteral("CNPJ ou CPF da Sucessora"),
                                                        QStringLiteral("Para onde o(a) ") + emp.empregado
                                                            + QStringLiteral("\r\nfoi transferido(a)\r\n\r\n"
                                                                             "Digite sem mascara o CNPJ ou CPF: "),
                                                        QString())
                                              .trimmed());
    TSucessaoVinc2 s;
    s.nrInsc = resposta;
    if (resposta.size() == 14) {
        if (!ValidaCNPJ(resposta))
            paraComAviso(QStringLiteral("CNPJ Inválido"), kx::ui::MessageKind::Information,
                             QStringLiteral("Informação"));
        s.tpInsc = TTpInsc(0);
    } else if (resposta.size() == 11) {
        if (!ValidaCPF(resposta))
            paraComAviso(QStringLiteral("CPF Inválido"), kx::ui::MessageKind::Information,
                             QStringLiteral("Informação"));
        s.tpInsc = TTpInsc(1);
    } else {
        paraComAviso(QStringLiteral("É obrigatório o CNPJ ou CPF da Sucessora\r\n empregado(a):")
                         + PreparaSefip(emp.empregado).trimmed()
                         + QStringLiteral("\r\n\r\nPreencha e gere novamente"));
    }
    return s;
}

QDate fimProjetadoDoAviso(const EmpregadoFolha &e)
{
    if (e.diasAviso > 0 && e.dtAviso.isValid())
        return e.dtAviso.addDays(e.diasAviso);
    return e.dtAviso.isValid() ? e.dtAviso : e.demissao;
}

} // namespace

void TConstrutorS2299::gera(TGeracaoeSocial &g)
{
    TDM &dm = *DM;
    TEstadoeSocial &estado = g.estado;
    const SelecaoFolha selecao = selecionaEmpregados(dm, g.empresa, estado);
    const std::optional<QDate> &anterior = selecao.inicioAnterior;
    const QList<EmpregadoFolha> &empregados = selecao.empregados;
    const QStringList &matriculas = selecao.matriculas;
    const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);

    const QHash<QString, QList<LinhaResultado>> pensoes = porMatricula(leLinhasResultado(
        dm, g.empresa, matriculas, QStringLiteral("and t.GPROV = 'PA' and p.DATAP >= :ini and p.DATAP < :depois"),
        {{QStringLiteral("ini"), estado.DtIniComp}, {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}}, false));
    const QHash<QString, QList<LinhaResultado>> verbas = porMatricula(
        anterior ? leLinhasResultado(dm, g.empresa, matriculas, QStringLiteral("and p.TIPO = 'T' and p.DATAP >= :ini"),
                                     {{QStringLiteral("ini"), *anterior}}, false)
                 : leLinhasResultado(dm, g.empresa, matriculas,
                                     QStringLiteral("and p.TIPO = 'R' and p.DATAP >= :ini and p.DATAP < :depois"),
                                     {{QStringLiteral("ini"), estado.DtIniComp},
                                      {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}},
                                     false));
    const bool comVerbas = (empresa.mpiso.trimmed() == QLatin1String("2") && estado.DtIniComp >= QDate(2019, 1, 1))
                           || (empresa.mpiso.trimmed() == QLatin1String("3") && estado.DtIniComp >= QDate(2021, 5, 1));

    TRubricasDaFolha rubricas(dm, g.empresa, g.cpfCnpj, estado);
    TLotacaoFolha lotacao(dm, g.empresa);
    for (const EmpregadoFolha &emp : empregados) {
        const IdentificacaoEmpregador empregador = g.empregador();
        const CausaDesligamento causa = causaDoDesligamento(dm, emp.causa);
        if (causa.motDesl.isEmpty())
            paraComAviso(QStringLiteral("É obrigatório o Motivo de desligamento\r\n\r\n"
                                            "Vá em Tabelas/Causa de Afastamento, corrija e gere novamente"));
        const QList<LinhaResultado> pensao = pensoes.value(emp.mat);
        std::optional<TSucessaoVinc2> sucessao;
        if (causa.descricao.toUpper().contains(QLatin1String("TRANSF")))
            sucessao = sucessora(emp);
        const QList<LinhaResultado> linhas = verbas.value(emp.mat);
        if (comVerbas && anterior && linhas.isEmpty()) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                      QStringLiteral("Não tem remuneração a enviar para esta matricula: ") + emp.mat
                                          + QStringLiteral("\r\n\r\nno mês informado: ") + estado.MesAnterior
                                          + QStringLiteral("\r\n\r\nO evento para este empregado(a) não será enviado."));
            continue;
        }

        TEvtDeslig &e = g.componente.Eventos.NaoPeriodicos.S2299.Add().evtDeslig;
        preencheEventoComum(e);
        preencheIdeEvento(e.ideEvento());
        preencheIdeEmpregador(e.ideEmpregador(), empregador);
        e.ideVinculo().cpfTrab = PreparaSefip(emp.cpf);
        e.ideVinculo().nisTrab = PreparaSefip(emp.pis);
        e.ideVinculo().matricula = emp.cctps.isEmpty() ? emp.mat : emp.cctps;

        TInfoDeslig &d = e.infoDeslig();
        d.mtvDeslig = causa.motDesl;
        d.dtDeslig = emp.demissao;
        const bool indenizado = emp.aviso == QLatin1String("I");
        d.indPagtoAPI = indenizado ? TSimNao(0) : TSimNao(1);
        if (indenizado)
            d.dtProjFimAPI = fimProjetadoDoAviso(emp);
        if (!pensao.isEmpty()) {
            const LinhaResultado &primeira = pensao.first();
            d.pensAlim = TPensAlim(3);
            d.percAliment = primeira.referencia.isEmpty() ? (primeira.perc > 0 ? primeira.perc : 0)
                                                          : quantidadeDaReferencia(primeira.referencia).value_or(0);
            d.vrAlim = primeira.valor.centavos();
        }
        d.indCumprParc = emp.aviso == QLatin1String("T") ? TIndCumprParc(0) : TIndCumprParc(4);
        d.codCategTrab = emp.cat;
        if (intermitente(emp) && emp.demissao.isValid())
            d.infoInterm().Add().dia = quint8(emp.demissao.day());
        if (sucessao)
            d.sucessaoVinc() = *sucessao;
        // The layout wants at least one rubric line under a demonstrative:
        // without one the dismissal goes alone.
        QList<LinhaResultado> rubricasDaRescisao;
        for (const LinhaResultado &l : linhas)
            if (l.gprov != QLatin1String("IR") && l.gprov != QLatin1String("PA"))
                rubricasDaRescisao << l;
        if (!comVerbas || rubricasDaRescisao.isEmpty())
            continue;

        TDMDevCollectionItemS2299 &dmDev = d.verbasResc().dmDev().Add();
        TideEstabLotCollection *estabs = nullptr;
        if (anterior) {
            dmDev.ideDmDev = linhas.first().tipo;
            const AcordoAnterior acordo = perguntaAcordoAnterior(estado, emp.empregado);
            TIdeADCItemS2299 &adc = dmDev.infoPerAnt().ideADC().Add();
            adc.dtAcConv = acordo.dtAcConv;
            adc.tpAcConv = acordo.tpAcConv;
            adc.dsc = QLatin1String(kDescricaoPeriodoAnterior);
            TIdePeriodoItemS2299 &periodo = adc.idePeriodo().Add();
            periodo.perRef = periodoDe(emp.demissao);
            estabs = &periodo.ideEstabLot();
        } else {
            dmDev.ideDmDev = QStringLiteral("R");
            estabs = &dmDev.infoPerApur().ideEstabLot();
        }
        TideEstabLotItem &estab = estabs->Add();
        estab.tpInsc = lotacao.estabelecimento().tpInsc;
        estab.nrInsc = lotacao.estabelecimento().nrInsc;
        estab.codLotacao = lotacao.codLotacao(linhas.first().codTomador);
        for (const LinhaResultado &l : rubricasDaRescisao)
            rubricas.adiciona(estab.detVerbas(), l);
        if (!anterior || declaraExposicao(emp.cat))
            estab.infoAgNocivo().grauExp = grauDeExposicao(emp.agno);
    }
    avisaRubricasNaoEnviadas(estado);
}

} // namespace kx::esocial
