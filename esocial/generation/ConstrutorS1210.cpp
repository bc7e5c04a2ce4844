#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/FolhaeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"

namespace kx::esocial {

namespace {

bool tipoDaFolhaMensal(const QString &tipo)
{
    static const QStringList fora = {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("T")};
    return !tipo.isEmpty() && !fora.contains(tipo);
}

// Earnings less everything else; a line without item counts as a deduction.
kx::Money liquidoDasLinhas(const QList<LinhaResultado> &linhas)
{
    kx::Money liquido;
    for (const LinhaResultado &l : linhas)
        liquido += l.provento() ? l.valor : -l.valor;
    return liquido;
}

QList<PagamentoFolha> pagamentosMensais(const QList<LinhaResultado> &linhas, bool dezembro)
{
    // One payment per calculation type, in the demonstratives' order; the
    // 13th salary outside December is paid with the demonstrative that the
    // remuneration event folded it into.
    QList<QList<LinhaResultado>> grupos;
    QList<LinhaResultado> decimo;
    for (const LinhaResultado &l : linhas) {
        if (l.tipo == QLatin1String("D")) {
            if (!dezembro && !grupos.isEmpty())
                grupos.last() << l;
            else
                decimo << l;
            continue;
        }
        if (grupos.isEmpty() || grupos.last().first().tipo != l.tipo)
            grupos.append(QList<LinhaResultado>());
        grupos.last() << l;
    }
    QList<PagamentoFolha> pagamentos;
    for (const QList<LinhaResultado> &g : grupos)
        pagamentos << PagamentoFolha{g.first().tipo, g.first().gpsp, 1, periodoDe(g.first().datap), liquidoDasLinhas(g)};
    if (!decimo.isEmpty())
        pagamentos << PagamentoFolha{QStringLiteral("D"), decimo.first().gpsp, 1,
                                     dezembro ? decimo.first().datap.toString(QStringLiteral("yyyy"))
                                              : periodoDe(decimo.first().datap),
                                     liquidoDasLinhas(decimo)};
    return pagamentos;
}

} // namespace

QList<PagamentoFolha> pagamentosDoEmpregado(const QList<LinhaResultado> &linhas, bool dezembro,
                                            const std::optional<ComplementarPaga> &complementar)
{
    QList<LinhaResultado> ferias, rescisao, mensais;
    for (const LinhaResultado &l : linhas) {
        if (l.tipo == QLatin1String("F"))
            ferias << l;
        else if (l.tipo == QLatin1String("R"))
            rescisao << l;
        else if (tipoDaFolhaMensal(l.tipo) && !l.gprovNulo && l.gprov != QLatin1String("DA"))
            mensais << l;
    }
    QList<PagamentoFolha> pagamentos;
    if (!ferias.isEmpty())
        pagamentos << PagamentoFolha{ferias.first().tipo, ferias.first().gpsp, 1, periodoDe(ferias.first().datap),
                                     liquidoDasLinhas(ferias)};
    pagamentos << pagamentosMensais(mensais, dezembro);
    if (!rescisao.isEmpty())
        pagamentos << PagamentoFolha{rescisao.first().tipo, rescisao.first().gpsp, 2,
                                     periodoDe(rescisao.first().datap), liquidoDasLinhas(rescisao)};
    if (complementar && !complementar->linhas.isEmpty()) {
        const LinhaResultado &primeira = complementar->linhas.first();
        pagamentos << PagamentoFolha{primeira.tipo, primeira.gpsp, complementar->tpPgto,
                                     complementar->tpPgto == 1 ? periodoDe(primeira.datap)
                                                               : periodoDe(complementar->demissao),
                                     liquidoDasLinhas(complementar->linhas)};
    }
    pagamentos.removeIf([](const PagamentoFolha &p) { return p.liquido <= kx::Money(); });
    return pagamentos;
}

void TConstrutorS1210::gera(TGeracaoeSocial &g)
{
    TDM &dm = *DM;
    TEstadoeSocial &estado = g.estado;
    const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);
    if (empresa.codTrib.trimmed().isEmpty())
        paraComAviso(QStringLiteral("Não foi encontrado o Código de Tributação da empresa!\r\n"
                                    "Vá no cadastro de empresas e na aba Fiscal e preencha.\r\n"
                                    "O evento não será enviado."),
                     kx::ui::MessageKind::Error);
    const SelecaoFolha selecao = selecionaEmpregados(dm, g.empresa, estado, false);
    const QHash<QString, QList<LinhaResultado>> pagas = porMatricula(
        leLinhasResultado(dm, g.empresa, selecao.matriculas, QStringLiteral("and p.GPSP >= :ini and p.GPSP < :depois"),
                          {{QStringLiteral("ini"), estado.DtIniComp},
                           {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}}));
    const bool dezembro = estado.DtIniComp.month() == 12;

    int gerados = 0;
    for (const EmpregadoFolha &emp : selecao.empregados) {
        const QList<LinhaResultado> linhas = pagas.value(emp.mat);
        std::optional<ComplementarPaga> complementar;
        if (selecao.inicioAnterior && emp.demissao.isValid() && emp.demissao >= *selecao.inicioAnterior) {
            ComplementarPaga c;
            c.demissao = emp.demissao;
            for (const LinhaResultado &l : linhas)
                if (l.tipo == QLatin1String("T"))
                    c.linhas << l;
            if (c.linhas.isEmpty()) {
                kx::ui::dialogs().message(
                    kx::ui::MessageKind::Plain,
                    QStringLiteral("Não existe Pagamentos para o Mês anterior(Rescisão Complementar): ")
                        + estado.MesAnterior
                        + QStringLiteral("\r\n\r\nInformar a data de pagamento. Validação: A data informada deve "
                                         "estar compreendida no período de apuração (perApur): ")
                        + estado.Competencia);
            } else {
                const QString resposta = kx::ui::dialogs().inputBox(
                    QStringLiteral("tpPgto ") + emp.empregado,
                    QStringLiteral("Informar o evento de origem do pagamento\r\n"
                                   "relativa a Períodos de Apuração Anteriores\r\n"
                                   "1 - Pagamento de remuneração, conforme apurado em ideDmDev do S-1200\r\n"
                                   "2 - Pagamento de verbas rescisórias conforme apurado em ideDmDev do S-2299\r\n\r\n"
                                   "Confirme o periodo de inicio de validade : "),
                    QStringLiteral("1"));
                c.tpPgto = resposta.trimmed() == QLatin1String("1") ? 1 : 2;
                complementar = c;
            }
        }
        const QList<PagamentoFolha> pagamentos = pagamentosDoEmpregado(linhas, dezembro, complementar);
        if (pagamentos.isEmpty()) {
            // Lines whose nets come to nothing pay nothing: an event without
            // a payment is refused, and the whole lot with it.
            kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                      QStringLiteral("Não tem pagamentos a enviar para esta matricula: ") + emp.mat
                                          + QStringLiteral("\r\n\r\n(Mensal, Rescisão ou Férias) no mês: ")
                                          + estado.Competencia
                                          + QStringLiteral("\r\n\r\nO evento para este empregado(a) não será enviado."));
            continue;
        }
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtPgtos &e = g.componente.Eventos.Periodicos.S1210.Add().evtPgtos;
        preencheEventoComum(e);
        preencheIdeEvento(e.ideEvento());
        e.ideEvento().indApuracao = TIndApuracao(0);
        e.ideEvento().perApur = estado.DtIniComp.toString(QStringLiteral("yyyy-MM"));
        if (empresa.cnf1.trimmed().left(2) == QLatin1String("22"))
            e.ideEvento().indGuia = QStringLiteral("1");
        preencheIdeEmpregador(e.ideEmpregador(), empregador);
        e.ideBenef().cpfBenef = PreparaSefip(emp.cpf);
        for (const PagamentoFolha &p : pagamentos) {
            TInfoPgtoItem &i = e.ideBenef().infoPgto().Add();
            i.dtPgto = p.dtPgto;
            i.tpPgto = TTpPgto(p.tpPgto - 1);
            i.perRef = p.perRef;
            i.ideDmDev = p.ideDmDev;
            i.vrLiq = p.liquido.centavos();
        }
        ++gerados;
    }
    if (gerados == 0)
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não tem nenhum pagamento para os empregados selecionados\r\n\r\n"
                                                 "(Mensal, Rescisão ou Férias) no mês: ")
                                      + estado.Competencia + QStringLiteral("\r\n\r\nO evento não será enviado."));
}

} // namespace kx::esocial
