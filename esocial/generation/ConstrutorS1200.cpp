#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/FolhaeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace {

const QString kTipoDecimoTerceiro = QStringLiteral("D");

class RemuneracaoDoEmpregado
{
public:
    RemuneracaoDoEmpregado(TEvtRemun &evento, const EmpregadoFolha &empregado, TRubricasDaFolha &rubricas,
                           const TLotacaoFolha &lotacao)
        : m_evento(evento), m_emp(empregado), m_rubricas(rubricas), m_lotacao(lotacao)
    {
    }

    // One demonstrative per run of lines of one type; outside December the
    // 13th-salary lines join the demonstrative before them.
    void periodoAtual(const QList<LinhaResultado> &linhas, bool dobraDecimoTerceiro)
    {
        for (int i = 0; i < linhas.size();) {
            const LinhaResultado &l = linhas[i];
            if (dobraDecimoTerceiro && l.tipo == kTipoDecimoTerceiro) {
                if (!m_remun)
                    abreDemonstrativo(l);
                i = dobraDecimo(linhas, i);
                continue;
            }
            if (!m_dmDev || m_dmDev->ideDmDev != l.tipo) {
                fechaDemonstrativo();
                abreDemonstrativo(l);
            }
            m_rubricas.adiciona(m_remun->itensRemun(), l);
            ++i;
        }
        fechaDemonstrativo();
    }

    void periodoAnterior(const QList<LinhaResultado> &linhas, TEstadoeSocial &estado)
    {
        for (int i = 0; i < linhas.size();) {
            const QString tipo = linhas[i].tipo;
            TDMDevCollectionItemS1200 &dmDev = novoDemonstrativo(tipo);
            const AcordoAnterior acordo = perguntaAcordoAnterior(estado, m_emp.empregado);
            TIdeADCCollectionItem &adc = dmDev.infoPerAnt().ideADC().Add();
            adc.dtAcConv = acordo.dtAcConv;
            adc.tpAcConv = acordo.tpAcConv;
            adc.dsc = QLatin1String(kDescricaoPeriodoAnterior);
            adc.remunSuc = TSimNao(1);
            TIdePeriodoCollectionItem &periodo = adc.idePeriodo().Add();
            periodo.perRef = periodoDe(m_emp.demissao);
            TRemunPer1200CollectionItem &remun = estabelecimento(periodo.ideEstabLot(), linhas[i]).remunPerAnt().Add();
            remun.matricula = matriculaeSocial(m_emp);
            for (; i < linhas.size() && linhas[i].tipo == tipo; ++i)
                m_rubricas.adiciona(remun.itensRemun(), linhas[i]);
            if (declaraExposicao(m_emp.cat))
                remun.infoAgNocivo().grauExp = grauDeExposicao(m_emp.agno);
        }
    }

private:
    TDMDevCollectionItemS1200 &novoDemonstrativo(const QString &tipo)
    {
        TDMDevCollectionItemS1200 &d = m_evento.dmDev().Add();
        d.ideDmDev = tipo;
        d.codCateg = m_emp.cat;
        return d;
    }

    TIdeEstabLotCollectionItemS1200 &estabelecimento(TIdeEstabLotCollectionS1200 &lista, const LinhaResultado &primeira)
    {
        TIdeEstabLotCollectionItemS1200 &e = lista.Add();
        e.tpInsc = m_lotacao.estabelecimento().tpInsc;
        e.nrInsc = m_lotacao.estabelecimento().nrInsc;
        e.codLotacao = m_lotacao.codLotacao(primeira.codTomador);
        return e;
    }

    void abreDemonstrativo(const LinhaResultado &primeira)
    {
        m_dmDev = &novoDemonstrativo(primeira.tipo);
        m_remun = &estabelecimento(m_dmDev->infoPerApur().ideEstabLot(), primeira).remunPerApur().Add();
        m_remun->matricula = matriculaeSocial(m_emp);
    }

    void fechaDemonstrativo()
    {
        if (!m_dmDev)
            return;
        if (declaraExposicao(m_emp.cat))
            m_remun->infoAgNocivo().grauExp = grauDeExposicao(m_emp.agno);
        if (m_emp.autoInfoComplCont == QLatin1String("S"))
            m_dmDev->infoComplCont().codCBO = PreparaSefip(m_emp.cbo);
        m_dmDev = nullptr;
        m_remun = nullptr;
    }

    // The earnings of the 13th salary as one rubric 253 with the 253 line's
    // quantity; its deductions (an alimony on the advance) as their own.
    // Gives the index after the last 13th-salary line.
    int dobraDecimo(const QList<LinhaResultado> &linhas, int inicio)
    {
        kx::Money soma;
        QString referencia;
        bool temProvento = false;
        int fim = inicio;
        for (; fim < linhas.size() && linhas[fim].tipo == kTipoDecimoTerceiro; ++fim) {
            const LinhaResultado &l = linhas[fim];
            if (l.codch == QLatin1String("253"))
                referencia = l.referencia;
            if (l.provento()) {
                soma += l.valor;
                temProvento = true;
            }
        }
        if (temProvento)
            m_rubricas.adiciona(m_remun->itensRemun(), QStringLiteral("253"), referencia, soma);
        for (int i = inicio; i < fim; ++i)
            if (!linhas[i].provento())
                m_rubricas.adiciona(m_remun->itensRemun(), linhas[i]);
        return fim;
    }

    TEvtRemun &m_evento;
    const EmpregadoFolha &m_emp;
    TRubricasDaFolha &m_rubricas;
    const TLotacaoFolha &m_lotacao;
    TDMDevCollectionItemS1200 *m_dmDev = nullptr;
    TRemunPer1200CollectionItem *m_remun = nullptr;
};

} // namespace

void TConstrutorS1200::gera(TGeracaoeSocial &g)
{
    TDM &dm = *DM;
    TEstadoeSocial &estado = g.estado;
    const SelecaoFolha selecao = selecionaEmpregados(dm, g.empresa, estado);
    const std::optional<QDate> &anterior = selecao.inicioAnterior;
    const QList<EmpregadoFolha> &empregados = selecao.empregados;
    const QStringList &matriculas = selecao.matriculas;
    const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);
    QString condicoes;
    QVariantMap valores;
    const bool dezembro = estado.DtIniComp.month() == 12;
    if (anterior) {
        condicoes = QStringLiteral("and p.TIPO = 'T' and p.DATAP >= :ini");
        valores.insert(QStringLiteral("ini"), *anterior);
    } else {
        condicoes = QStringLiteral("and p.TIPO not in ('A', '1', '2', '3', '4', ' ') and p.DATAP >= :ini "
                                   "and p.DATAP < :depois and p.VALOR > 0");
        if (dezembro)
            condicoes += estado.DecimoTerceiro ? QStringLiteral(" and p.TIPO = 'D'") : QStringLiteral(" and p.TIPO <> 'D'");
        valores.insert(QStringLiteral("ini"), estado.DtIniComp);
        valores.insert(QStringLiteral("depois"), estado.DtFimComp.addDays(1));
    }
    const QHash<QString, QList<LinhaResultado>> linhas =
        porMatricula(leLinhasResultado(dm, g.empresa, matriculas, condicoes, valores));

    TRubricasDaFolha rubricas(dm, g.empresa, g.cpfCnpj, estado);
    TLotacaoFolha lotacao(dm, g.empresa);
    int gerados = 0;
    QStringList intermitentes;
    for (const EmpregadoFolha &emp : empregados) {
        const QList<LinhaResultado> minhas = linhas.value(emp.mat);
        if (minhas.isEmpty()) {
            kx::ui::dialogs().message(
                kx::ui::MessageKind::Error,
                QStringLiteral("Não tem remuneração a enviar para esta matricula: ") + emp.mat + QStringLiteral("\r\n\r\n")
                    + (anterior ? QStringLiteral("no mês informado: ") + estado.MesAnterior
                                : QStringLiteral("(Mensal ou Férias) no mês: ") + estado.Competencia)
                    + QStringLiteral("\r\n\r\nO evento para este empregado(a) não será enviado."));
            continue;
        }
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtRemun &e = g.componente.Eventos.Periodicos.S1200.Add().evtRemun;
        preencheEventoComum(e);
        preencheIdeEvento(e.ideEvento());
        e.ideEvento().indApuracao = estado.DecimoTerceiro ? TIndApuracao(1) : TIndApuracao(0);
        e.ideEvento().perApur = estado.DtIniComp.toString(estado.DecimoTerceiro ? QStringLiteral("yyyy")
                                                                                : QStringLiteral("yyyy-MM"));
        if (!anterior && empresa.cnf1.trimmed().left(2) == QLatin1String("22"))
            e.ideEvento().indGuia = QStringLiteral("1");
        preencheIdeEmpregador(e.ideEmpregador(), empregador);
        e.ideTrabalhador().cpfTrab = PreparaSefip(emp.cpf);
        // The register keeps no days worked, so no infoInterm is sent.
        if (intermitente(emp))
            intermitentes << emp.mat + QStringLiteral(" - ") + emp.empregado;

        RemuneracaoDoEmpregado remuneracao(e, emp, rubricas, lotacao);
        if (anterior)
            remuneracao.periodoAnterior(minhas, estado);
        else
            remuneracao.periodoAtual(minhas, !dezembro);
        ++gerados;
    }

    avisaRubricasNaoEnviadas(estado);
    if (gerados == 0)
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não tem nenhuma remuneração para os empregados selecionados\r\n\r\n"
                                                 "(Mensal ou Férias) no mês: ")
                                      + estado.Competencia + QStringLiteral("\r\n\r\nO evento não será enviado."));
    if (!intermitentes.isEmpty())
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("Trabalho intermitente: os dias trabalhados não são enviados no S-1200 "
                                                 "(o cadastro não os guarda). Confira no portal do eSocial:\r\n")
                                      + intermitentes.join(QStringLiteral("\r\n")));
}

void registraConstrutoresFolha()
{
    registraConstrutor(QStringLiteral("S-1200"), [] { return std::make_unique<TConstrutorS1200>(); });
    registraConstrutor(QStringLiteral("S-1210"), [] { return std::make_unique<TConstrutorS1210>(); });
    registraConstrutor(QStringLiteral("S-1280"), [] { return std::make_unique<TConstrutorS1280>(); });
    registraConstrutor(QStringLiteral("S-1298"), [] { return std::make_unique<TConstrutorS1298>(); });
    registraConstrutor(QStringLiteral("S-1299"), [] { return std::make_unique<TConstrutorS1299>(); });
    registraConstrutor(QStringLiteral("S-2299"), [] { return std::make_unique<TConstrutorS2299>(); });
}

} // namespace kx::esocial
