#include "payroll/PeriodForm.h"

#include "data/UDados.h"
#include "payroll/HandEntry.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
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

kx::ui::MaskedEdit *editMes(QWidget *pai, const char *nome)
{
    auto *e = nomeado(new kx::ui::MaskedEdit(pai), nome);
    e->setEditMask(QStringLiteral("99/9999;1;_"));
    e->setMaximumWidth(90);
    return e;
}

QDate mesDigitado(const kx::ui::MaskedEdit *e)
{
    return QDate::fromString(QStringLiteral("01/") + e->editText().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool mesesDigitados(const kx::ui::MaskedEdit *de, const kx::ui::MaskedEdit *ate, QDate &inicio, QDate &fimMes)
{
    inicio = mesDigitado(de);
    fimMes = mesDigitado(ate);
    if (inicio.isValid() && fimMes.isValid())
        return true;
    dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é um mês válido")
                                              .arg((inicio.isValid() ? ate : de)->editText().trimmed()));
    return false;
}

QString competenciaPessoal()
{
    const QString cp = PESSOAL ? PESSOAL->cp->editText().trimmed() : QString();
    return cp.isEmpty() ? kx::clock::today().toString(QStringLiteral("MM/yyyy")) : cp;
}

FormularioPeriodo::FormularioPeriodo(const QString &titulo, const QString &largura, QWidget *parent)
    : kx::ui::Form(parent)
{
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    layout->addLayout(topo);
    topo->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao), 1);
    opcoes = new QFormLayout;
    topo->addLayout(opcoes);
    cpi = editMes(this, "cpi");
    cpf = editMes(this, "cpf");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(cpi);
    periodo->addWidget(new QLabel(QStringLiteral("Final  :"), this));
    periodo->addWidget(cpf);
    opcoes->addRow(QStringLiteral("Período Inicial :"), periodo);
    coluna = nomeado(new QLineEdit(largura, this), "coluna");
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
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    setCloseButton(BtSair);
    aoSair(cpf, [this] { cpfExit(); });
}

void FormularioPeriodo::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

QString FormularioPeriodo::mat() const
{
    Dataset *folha = DM->PS_Folha;
    return folha->isOpen() && folha->hasCurrentRow() ? folha->field(QStringLiteral("MAT"))->asString() : QString();
}

void FormularioPeriodo::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    const QDate adm = folha->isOpen() && folha->hasCurrentRow() ? folha->field(QStringLiteral("ADMISSAO"))->asDate()
                                                                 : QDate();
    if (adm.isValid())
        cpi->setValue(adm.toString(QStringLiteral("MM/yyyy")));
    cpf->setValue(competenciaPessoal());
    paineis->recarrega();
}

bool FormularioPeriodo::cpfExit()
{
    QDate inicio, fimMes;
    if (!mesesDigitados(cpi, cpf, inicio, fimMes))
        return false;
    m_inicio = inicio;
    m_fim = fimMes.addMonths(1).addDays(-1);
    abreProv();
    DM->Tran_Main->commitRetaining();
    paineis->mostraProventos();
    return true;
}

bool FormularioPeriodo::periodoCarregado()
{
    // What is printed is the period asked for, never what the shared
    // dataset happened to hold.
    return m_inicio.isValid() || cpfExit();
}

int FormularioPeriodo::largura()
{
    bool ok = false;
    const int c = coluna->text().trimmed().toInt(&ok);
    if (ok && c > 0)
        return c;
    dialogs().message(MessageKind::Error,
                      QStringLiteral("'%1' não é uma largura de coluna válida").arg(coluna->text().trimmed()));
    return 0;
}

} // namespace kx::payroll
