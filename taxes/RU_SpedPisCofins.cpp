#include "taxes/RU_SpedPisCofins.h"

#include "common/DateRoutines.h"
#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/ControlesForm.h"
#include "taxes/EfdContribuicoes.h"
#include "taxes/LinhaAtual.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using kx::taxes::temLinha;
using kx::taxes::controles::botao;
using kx::taxes::controles::grupo;
using namespace kx::taxes::efdcontrib;

TRF_SpedPisCofins::TRF_SpedPisCofins(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_SpedPisCofins"));
    setWindowTitle(QStringLiteral("EFD - Contribuições (PIS e Cofins)"));
    QEmpresas = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QEmpresas"), this);
    montaTela();
}

TRF_SpedPisCofins::~TRF_SpedPisCofins() = default;

void TRF_SpedPisCofins::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("EFD - Contribuições (PIS e Cofins)"), this);
    titulo->setObjectName(QStringLiteral("Panel2"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: navy;"));
    layout->addWidget(titulo);

    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(QEmpresas);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod. Emp.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ")}});
    DBGrid1->setMaximumHeight(90);
    layout->addWidget(DBGrid1);

    auto *meio = new QHBoxLayout;
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    periodo->setObjectName(QStringLiteral("GroupBox1"));
    auto *datas = new QHBoxLayout(periodo);
    edtDatai = new kx::ui::MaskedEdit(periodo);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtDataf = new kx::ui::MaskedEdit(periodo);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    datas->addWidget(edtDatai);
    datas->addWidget(new QLabel(QStringLiteral("a"), periodo));
    datas->addWidget(edtDataf);
    meio->addWidget(periodo);
    RadioGroup4 = grupo(this, "RadioGroup4", QStringLiteral(" Tipo de Escrituração "),
                        {QStringLiteral("0 - original"), QStringLiteral("1 - retificador")}, 0);
    meio->addWidget(RadioGroup4);
    auto *recibo = new QVBoxLayout;
    Label17 = new QLabel(QStringLiteral("Nº do recibo da escrituração anterior:"), this);
    Label17->setObjectName(QStringLiteral("Label17"));
    edtNRec = new QLineEdit(this);
    edtNRec->setObjectName(QStringLiteral("edtNRec"));
    edtNRec->setMaxLength(41);
    Label18 = new QLabel(QStringLiteral("(o recibo da escrituração que esta retifica)"), this);
    Label18->setObjectName(QStringLiteral("Label18"));
    recibo->addWidget(Label17);
    recibo->addWidget(edtNRec);
    recibo->addWidget(Label18);
    recibo->addStretch(1);
    meio->addLayout(recibo, 1);
    layout->addLayout(meio);

    auto *opcoes = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Gera c/ descrição do produto com tamanho de 20"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox3 = new QCheckBox(QStringLiteral("Gerar registro 0900"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4 = new QCheckBox(QStringLiteral("Gerar registro 0120"), this);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    for (QCheckBox *c : {CheckBox1, CheckBox3, CheckBox4})
        opcoes->addWidget(c);
    opcoes->addStretch(1);
    layout->addLayout(opcoes);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1, 1);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);

    auto *botoes = new QHBoxLayout;
    BitBtn6 = botao(this, "BitBtn6", QStringLiteral("Gerar SpedContribuições"));
    BtSair = botao(this, "BtSair", QStringLiteral("&Sair"));
    botoes->addStretch(1);
    for (QPushButton *b : {BitBtn6, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    setCloseButton(BtSair);

    Label17->hide();
    Label18->hide();
    edtNRec->hide();
    connect(BitBtn6, &QPushButton::clicked, this, &TRF_SpedPisCofins::BitBtn6Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup4Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    edtDatai->installEventFilter(this);
    edtDataf->installEventFilter(this);
}

void TRF_SpedPisCofins::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TRF_SpedPisCofins::eventFilter(QObject *watched, QEvent *event)
{
    // Before the form's own Enter, which moves on to the next control.
    if (watched == edtDatai && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            edtDataiKeyPress();
    }
    if (watched == edtDataf && event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edtDatafExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_SpedPisCofins::abreEmpresa()
{
    const QVariant emp = temLinha(DM->OS_Empresas) ? DM->OS_Empresas->value(QStringLiteral("COD_EMP")) : QVariant();
    kx::data::reabre(QEmpresas, {QStringLiteral("select * from O_EMPRESA\nWhere cod_emp = :emp\nORDER BY cpf_cnpj"),
                                 {{QStringLiteral("emp"), emp}}});
}

void TRF_SpedPisCofins::FormShow()
{
    const QDate mes = kx::clock::today().addDays(-55);
    const QDate inicio(mes.year(), mes.month(), 1);
    edtDatai->setValue(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    edtDataf->setValue(QDate(mes.year(), mes.month(), mes.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    CheckBox3->setChecked(true);
    abreEmpresa();
    edtDatai->setFocus();
}

void TRF_SpedPisCofins::edtDataiKeyPress()
{
    const QString inicio = edtDatai->value();
    edtDataf->setValue(UltimoDia(inicio) + inicio.mid(2, 8));
}

void TRF_SpedPisCofins::edtDatafExit()
{
    // A date still being typed is checked when the file is made.
    try {
        AbreSaiSer();
    } catch (const EConvertError &) {
    }
}

void TRF_SpedPisCofins::DBGrid1CellClick()
{
    edtDatai->setFocus();
}

void TRF_SpedPisCofins::RadioGroup4Click()
{
    const bool retificador = RadioGroup4->itemIndex() == 1;
    Label17->setVisible(retificador);
    Label18->setVisible(retificador);
    edtNRec->setVisible(retificador);
    if (retificador)
        edtNRec->setFocus();
}

void TRF_SpedPisCofins::AbreSaiSer()
{
    const QDate inicio = StrToDate(edtDatai->value());
    const QDate fim = StrToDate(edtDataf->value());
    if (!temLinha(DM->OS_Empresas))
        return;
    CheckBox4->setChecked(
        movimentoDoPeriodo(DM->DB_Main, DM->Tran_Main, DM->OS_Empresas->value(QStringLiteral("COD_EMP")), inicio, fim)
            .vazio());
}

void TRF_SpedPisCofins::BitBtn6Click()
{
    if (!temLinha(DM->OS_Empresas))
        return;
    AbreSaiSer();
    abreEmpresa();
    Memo1->clear();
    Opcoes o;
    o.codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    o.dataInicial = edtDatai->value();
    o.dataFinal = edtDataf->value();
    o.descricao20 = CheckBox1->isChecked();
    o.gera0900 = CheckBox3->isChecked();
    o.gera0120 = CheckBox4->isChecked();
    o.retificadora = RadioGroup4->itemIndex() == 1;
    o.reciboAnterior = edtNRec->text();
    GeracaoEfdContribuicoes g(DM->DB_Main, DM->Tran_Main, o);
    g.progresso = [this](int v) { Gauge1->setValue(v); };
    const bool gerado = g.geraEditorTxt();
    Gauge1->setValue(0);
    Memo1->setPlainText(g.avisos().join(QLatin1Char('\n')));
    if (gerado)
        kx::arquivo::entregaEditorTxt(nomeArquivo(o.codEmp, o.dataFinal));
}

namespace kx::taxes {

void registraEfdContribuicoes()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_SpedPisCofins"), &kx::ui::abreFormulario<TRF_SpedPisCofins>);
}

} // namespace kx::taxes
