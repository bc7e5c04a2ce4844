#include "payroll/PQ_PF13.h"

#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/ProgramacaoFerias.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

using namespace kx::payroll::provisao;

namespace {

QString campoEmpresa(const char *coluna)
{
    return DM->OS_Empresas->value(QString::fromLatin1(coluna)).toString().trimmed();
}

EmpresaDados empresaDoCadastroPf13()
{
    EmpresaDados e;
    e.codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    e.razaoSocial = campoEmpresa("RAZAO_SOCIAL");
    e.cnpj = campoEmpresa("CPF_CNPJ");
    e.cdsind = campoEmpresa("CDSIND");
    e.fpas = campoEmpresa("FPAS");
    e.regime.codTrib = campoEmpresa("COD_TRIB");
    e.regime.codSn = campoEmpresa("COD_SN");
    e.regime.ativi = campoEmpresa("ATIVI");
    e.regime.pat = DM->OS_Empresas->value(QStringLiteral("PAT")).toDouble();
    return e;
}

} // namespace

void registraProvisaoFerias13()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_PF13"), &kx::ui::abreFormulario<TPR_PF13>);
}

TPR_PF13::TPR_PF13(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_PF13"));
    setWindowTitle(QStringLiteral("Impressao da PROVISÃO DE FÉRIAS / 13° SALÁRIO"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Impressão da Provisão de Férias / 13º Salário"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Escolha a Opção "),
                                                 {QStringLiteral("Férias"), QStringLiteral("Décimo Terceiro"),
                                                  QStringLiteral("Geral (Férias e Décimo Terceiro)")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(2);
    layout->addWidget(RadioGroup1);

    auto *opcoes = new QGridLayout;
    layout->addLayout(opcoes);
    edtQtdVias = nomeado(new QLineEdit(QStringLiteral("1"), this), "edtQtdVias");
    edtQtdVias->setMaximumWidth(60);
    opcoes->addWidget(new QLabel(QStringLiteral("Quantidade de Vias :"), this), 0, 0);
    opcoes->addWidget(edtQtdVias, 0, 1);
    cbPa = nomeado(new QCheckBox(QStringLiteral("Mostra Periodos e Gozos Anteriores"), this), "cbPa");
    opcoes->addWidget(cbPa, 1, 0, 1, 2);
    cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar relatório por E-mail ?"), this), "cbEnvia");
    opcoes->addWidget(cbEnvia, 2, 0, 1, 2);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("Provisão de Férias/13º"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Programação de Férias"), this), "BitBtn2");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
        botoes->addWidget(b);
    }
    setCloseButton(BtSair);
    edtQtdVias->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 300);
}

TPR_PF13::~TPR_PF13() = default;

void TPR_PF13::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TPR_PF13::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && qobject_cast<QPushButton *>(watched))
        static_cast<QWidget *>(watched)->setFocus();
    if (watched == edtQtdVias && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_PF13::FormShow()
{
    m_primeiroDia = ::competenciaPessoal();
    const int ordem = PESSOAL ? PESSOAL->RadioGroup9->itemIndex() : 0;
    m_lista = listaEmpregados(DM->DB_Main, DM->Tran_Main, empresaDoCadastroPf13().codEmp, m_primeiroDia, ordem);
}

void TPR_PF13::BitBtn1Click()
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQtdVias->text());
    if (!vias) {
        edtQtdVias->setFocus();
        return;
    }
    PedidoProvisao p;
    p.empresa = empresaDoCadastroPf13();
    p.primeiroDia = m_primeiroDia;
    p.secoes = Secoes(qBound(0, RadioGroup1->itemIndex(), 2));
    p.periodosAnteriores = cbPa->isChecked();
    QStringList avisos;
    const DadosRelatorio dados = carregaProvisao(DM->DB_Main, DM->Tran_Main, p, m_lista, avisos);

    m_job = std::make_unique<kx::print::TextPrintJob>();
    kx::print::TextPrintJob &job = *m_job;
    kx::print::useDefaultPrinter(job);
    job.setCopies(*vias);
    try {
        escreveProvisao(job, dados);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (!avisos.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Linhas de resultado com referência que não é um número ficaram fora das "
                                         "médias:\r")
                              + avisos.join(QLatin1Char('\r')));
    dialogs().preview(QStringLiteral("Provisão de Férias / 13º Salário"),
                      [&job](QPrinter *printer) { job.paint(printer); });
    if (cbEnvia->isChecked()) {
        const QString arquivo = kx::arquivo::entregaEditorTxt(QStringLiteral("PROVISAO FERIAS_13.TXT"),
                                                              QStringLiteral("C:"),
                                                              QStringLiteral("Arquivo Texto(TXT)|*.TXT"));
        if (!arquivo.isEmpty()) {
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
}

void TPR_PF13::BitBtn2Click()
{
    const EmpresaDados empresa = empresaDoCadastroPf13();
    Database *db = DM->DB_Main;
    Transaction *tr = DM->Tran_Main;
    QList<ProgramacaoEmpregado> empregados;
    for (const EmpregadoLista &e : m_lista) {
        const auto faltas = [&](const QDate &de, const QDate &ate) {
            return faltasNoIntervalo(db, tr, empresa.codEmp, e.mat, de, ate);
        };
        empregados << programacao(e, registrosFerias(db, tr, empresa.codEmp, e.mat),
                                  licencasDoEmpregado(db, tr, empresa.codEmp, e.mat), m_primeiroDia, faltas);
    }
    m_documento = kx::report::ReportDocument();
    desenhaProgramacao(m_documento, empresa.razaoSocial, empresa.cnpj, empregados);
    m_documento.preview(QStringLiteral("Programação de Férias"));
}

} // namespace kx::payroll
