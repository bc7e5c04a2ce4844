#include "payroll/PF_Ajuste.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "data/ConsultaSql.h"
#include "payroll/EmployeeList.h"
#include "payroll/MonthInputs.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

TPF_Ajuste::TPF_Ajuste(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PF_Ajuste"));
    setWindowTitle(QStringLiteral("Reajuste de Salário"));
    auto *l = new QHBoxLayout(this);
    SMDBGrid1 = new kx::ui::DataGrid(this);
    SMDBGrid1->setObjectName(QStringLiteral("SMDBGrid1"));
    SMDBGrid1->setDataset(DM->PS_Folha);
    SMDBGrid1->setMultiSelect(true);
    SMDBGrid1->setColumns({{QStringLiteral("EMPREGADO"), QString()}, {QStringLiteral("CARGO"), QString()}});
    l->addWidget(SMDBGrid1, 1);

    auto *direita = new QVBoxLayout;
    PageControl1 = new QTabWidget(this);
    auto pagina = [this](QWidget *&tab, QLineEdit *&edit, const QString &titulo, const QString &rotulo) {
        tab = new QWidget(PageControl1);
        auto *v = new QVBoxLayout(tab);
        v->addWidget(new QLabel(rotulo, tab));
        edit = new QLineEdit(QStringLiteral("0,00"), tab);
        v->addWidget(edit);
        PageControl1->addTab(tab, titulo);
    };
    pagina(TabPor, edtPor, QStringLiteral("  Por Porcentagem %  "), QStringLiteral("Digite a Porcentagem :"));
    pagina(TabVal, edtVal, QStringLiteral("  Valor Fixo  "), QStringLiteral("Digite o Valor Fixo :"));
    direita->addWidget(PageControl1);
    direita->addWidget(new QLabel(QStringLiteral("\nSerão reajustados os códigos na \nmovimentação que forem do \n"
                                                 "grupo 'SM' - Salário Mensal. \nEx.: Frequência Normal."),
                                  this));
    auto botao = [this, direita](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        direita->addWidget(b);
    };
    botao(btnEfe, "btnEfe", QStringLiteral("Efetuar Reajuste"));
    botao(btnMarcar, "btnMarcar", QStringLiteral("Marcar Todos"));
    botao(btnDesmarcar, "btnDesmarcar", QStringLiteral("Desmarcar Todos"));
    botao(btnFechar, "btnFechar", QStringLiteral("Fechar"));
    auto *ordem = new QGroupBox(QStringLiteral(" Ordernar por "), this);
    auto *lo = new QHBoxLayout(ordem);
    btnEmp = new QPushButton(QStringLiteral("EMPREGADO"), ordem);
    btnEmp->setObjectName(QStringLiteral("btnEmp"));
    btnCar = new QPushButton(QStringLiteral("CARGO"), ordem);
    btnCar->setObjectName(QStringLiteral("btnCar"));
    lo->addWidget(btnEmp);
    lo->addWidget(btnCar);
    direita->addWidget(ordem);
    connect(btnEmp, &QPushButton::clicked, this, [this] { ordena(false); });
    connect(btnCar, &QPushButton::clicked, this, [this] { ordena(true); });
    direita->addStretch();
    l->addLayout(direita);

    connect(btnEfe, &QPushButton::clicked, this, &TPF_Ajuste::btnEfeClick);
    connect(btnMarcar, &QPushButton::clicked, SMDBGrid1, &kx::ui::DataGrid::markAll);
    connect(btnDesmarcar, &QPushButton::clicked, SMDBGrid1, &kx::ui::DataGrid::clearMarks);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TPF_Ajuste::ordena(bool porCargo)
{
    bool &desc = porCargo ? m_carDesc : m_empDesc;
    // Pressing the button of the order in force reverses it; the other
    // button starts ascending again.
    desc = m_ordem == int(porCargo) ? !desc : false;
    (porCargo ? m_empDesc : m_carDesc) = false;
    m_ordem = int(porCargo);
    kx::payroll::FiltroEmpregados f;
    f.empresa = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    f.filtro = static_cast<kx::payroll::FiltroLista>(PESSOAL->RadioGroup8->itemIndex());
    f.iniMes = PESSOAL->dIniMes;
    f.fimMes = PESSOAL->dFimMes;
    kx::data::reabre(DM->PS_Folha, kx::payroll::consultaReajuste(f, porCargo, desc));
    const QIcon sobe = style()->standardIcon(QStyle::SP_ArrowUp), desce = style()->standardIcon(QStyle::SP_ArrowDown);
    btnEmp->setIcon(m_ordem == 0 ? (m_empDesc ? desce : sobe) : QIcon());
    btnCar->setIcon(m_ordem == 1 ? (m_carDesc ? desce : sobe) : QIcon());
}

void TPF_Ajuste::btnEfeClick()
{
    QStringList matriculas;
    SMDBGrid1->forEachMarked(
        [&matriculas](Dataset &d) { matriculas << d.field(QStringLiteral("MAT"))->asString().trimmed(); });
    if (matriculas.isEmpty()) {
        dialogs().message(MessageKind::Warning, kx::payroll::MsgNenhumSelecionado);
        return;
    }
    const bool porcentagem = PageControl1->currentWidget() == TabPor;
    QLineEdit *edit = porcentagem ? edtPor : edtVal;
    double valor = 0;
    if (!TryStrToFloat(edit->text(), valor)) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Digite um número válido."));
        edit->setFocus();
        return;
    }
    try {
        kx::payroll::efetuaReajuste(*DM, matriculas, PESSOAL->dIniMes, PESSOAL->dFimMes, {porcentagem, valor});
    } catch (const kx::payroll::ErroEntrada &e) {
        dialogs().message(MessageKind::Warning, e.mensagem());
        return;
    }
    dialogs().message(MessageKind::Information, QStringLiteral("Reajuste efetuado com sucesso !!"));
}
