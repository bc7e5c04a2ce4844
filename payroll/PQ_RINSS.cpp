#include "payroll/PQ_RINSS.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/ContributionStatement.h"
#include "payroll/HandEntry.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

QDate mesDigitado(const kx::ui::MaskedEdit *e)
{
    return QDate::fromString(QStringLiteral("01/") + e->editText().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void registraRelacaoInss()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_RINSS"), &kx::ui::abreFormulario<TPR_RINSS>);
}

TPR_RINSS::TPR_RINSS(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_RINSS"));
    setWindowTitle(QStringLiteral("Impressão da Relação de Contribuição para o INSS"));
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    layout->addLayout(topo);
    topo->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao), 1);
    auto *opcoes = new QFormLayout;
    topo->addLayout(opcoes);
    auto mes = [this](const char *nome) {
        auto *e = nomeado(new kx::ui::MaskedEdit(this), nome);
        e->setEditMask(QStringLiteral("99/9999;1;_"));
        e->setMaximumWidth(90);
        return e;
    };
    cpi = mes("cpi");
    cpf = mes("cpf");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(cpi);
    periodo->addWidget(new QLabel(QStringLiteral("Final  :"), this));
    periodo->addWidget(cpf);
    opcoes->addRow(QStringLiteral("Período Inicial :"), periodo);
    coluna = nomeado(new QLineEdit(QStringLiteral("7"), this), "coluna");
    coluna->setMaximumWidth(50);
    opcoes->addRow(QStringLiteral("Largura da Coluna :"), coluna);
    auto *botoes = new QHBoxLayout;
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Gerar no Editor / Visualisar"), this), "BitBtn1");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BtSair);
    opcoes->addRow(botoes);

    paineis = new PaineisLancamento(*DM, this);
    layout->addWidget(paineis, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TPR_RINSS::BitBtn1Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    setCloseButton(BtSair);
    aoSair(cpf, [this] { cpfExit(); });
}

void TPR_RINSS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_RINSS::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    const QDate adm = folha->isOpen() && folha->hasCurrentRow() ? folha->field(QStringLiteral("ADMISSAO"))->asDate()
                                                                 : QDate();
    if (adm.isValid())
        cpi->setValue(adm.toString(QStringLiteral("MM/yyyy")));
    QString cp = PESSOAL ? PESSOAL->cp->editText().trimmed() : QString();
    if (cp.isEmpty())
        cp = kx::clock::today().toString(QStringLiteral("MM/yyyy"));
    cpf->setValue(cp);
    paineis->recarrega();
}

bool TPR_RINSS::cpfExit()
{
    const QDate inicio = mesDigitado(cpi);
    const QDate fimMes = mesDigitado(cpf);
    if (!inicio.isValid() || !fimMes.isValid()) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é um mês válido")
                              .arg((inicio.isValid() ? cpf : cpi)->editText().trimmed()));
        return false;
    }
    m_inicio = inicio;
    m_fim = fimMes.addMonths(1).addDays(-1);
    Dataset *folha = DM->PS_Folha;
    const QString mat = folha->isOpen() && folha->hasCurrentRow() ? folha->field(QStringLiteral("MAT"))->asString()
                                                                  : QString();
    kx::data::reabre(
        DM->PS_Prov,
        {QStringLiteral("SELECT * FROM P_PROVENTOS\n"
                        "WHERE COD_EMP = :emp AND MAT = :mat AND DATAP >= :ini AND DATAP <= :fim\n"
                        "AND ((TIPO <> ' ' AND TIPO <> 'Q' AND CODCH IN (SELECT CODCH FROM P_PTRD WHERE INSS = 'S'))\n"
                        "  OR CODCH IN (SELECT CODCH FROM P_PTRD WHERE GPROV IN ('IN', 'IA')))\n"
                        "ORDER BY DATAP, CODCH"),
         {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
          {QStringLiteral("mat"), mat},
          {QStringLiteral("ini"), m_inicio},
          {QStringLiteral("fim"), QDateTime(m_fim, QTime(23, 59, 59))}}});
    DM->Tran_Main->commitRetaining();
    paineis->mostraProventos();
    return true;
}

void TPR_RINSS::BitBtn1Click()
{
    // What is printed is the period asked for, never what the shared
    // dataset happened to hold.
    if (!m_inicio.isValid() && !cpfExit())
        return;
    bool ok = false;
    const int largura = coluna->text().trimmed().toInt(&ok);
    if (!ok || largura <= 0) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é uma largura de coluna válida").arg(coluna->text().trimmed()));
        return;
    }
    const inss::DadosRelacao dados = inss::carregaRelacao(*DM, m_inicio, m_fim);
    const inss::QuadroRelacao quadro = inss::montaQuadro(dados, largura);
    if (dados.itens.size() < 11)
        coluna->setText(QStringLiteral("8"));
    if (!inss::cabeNaPagina(quadro)) {
        dialogs().message(MessageKind::Warning, inss::MsgLarguraExcedida);
        return;
    }
    kx::print::previewTextReport(QStringLiteral("Teste da Nova Versão"), [&](kx::print::TextPrintJob &job) {
        inss::preparaJob(job);
        inss::imprimeRelacao(job, dados, quadro);
    });
}

} // namespace kx::payroll
