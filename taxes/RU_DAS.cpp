#include "taxes/RU_DAS.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/Browser.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TRF_DAS *RF_DAS = nullptr;

namespace {

QPushButton *botaoDas(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// What the working shows before a company is clicked.
QString amostra()
{
    return QStringLiteral("MÊS/ANO FATURAMENTO FOLHA BRUTA      INSS      FGTS FOLHA TOTAL\n")
        + QString(63, QLatin1Char('-'));
}

} // namespace

TRF_DAS::TRF_DAS(QWidget *parent) : kx::ui::Form(parent), protocolo(*DM)
{
    setObjectName(QStringLiteral("RF_DAS"));
    setWindowTitle(QStringLiteral("DAS - SIMPLES NACIONAL"));
    montaTela();
    RF_DAS = this;
}

TRF_DAS::~TRF_DAS()
{
    TFrmInternet::solta(this);
    if (RF_DAS == this)
        RF_DAS = nullptr;
}

void TRF_DAS::montaTela()
{
    auto *layout = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    auto *linhaCp = new QHBoxLayout;
    linhaCp->addWidget(new QLabel(QStringLiteral("Período :"), this));
    cp = new kx::ui::MaskedEdit(this);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setMaxLength(7);
    cp->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 12);
    linhaCp->addWidget(cp);
    linhaCp->addStretch();
    esquerda->addLayout(linhaCp);
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(protocolo.IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cód")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("COD_SN"), QStringLiteral("cod_sn")},
                         {QStringLiteral("COD_SN_SEC"), QStringLiteral("cod_sn_sec")}});
    DBGrid1->installEventFilter(this);
    esquerda->addWidget(DBGrid1, 1);
    esquerda->addWidget(new QLabel(QStringLiteral("Fator R >28% = Anexo III"), this));
    esquerda->addWidget(new QLabel(QStringLiteral("Fator R < 28% = Anexo V"), this));
    layout->addLayout(esquerda, 2);

    auto *direita = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(amostra());
    direita->addWidget(Memo1, 1);

    auto *botoes = new QHBoxLayout;
    Calcula_Servico = botaoDas(this, QStringLiteral("Calcula_Servico"), "Calcula_Servico");
    Calcula_Comercio = botaoDas(this, QStringLiteral("Calcula_Comercio"), "Calcula_Comercio");
    Calcula_Servico->setVisible(false);
    Calcula_Comercio->setVisible(false);
    BitBtnImprimir = botaoDas(this, QStringLiteral("&Imprimir"), "BitBtnImprimir");

    auto *web = new QGroupBox(QStringLiteral("WebBrowser(Sem imagem Cód.)"), this);
    auto *lw = new QVBoxLayout(web);
    BitBtnPortal1 = botaoDas(web, QStringLiteral("Acessar Portal DAS 1"), "BitBtnPortal1");
    lw->addWidget(BitBtnPortal1);
    botoes->addWidget(web);

    auto *direto = new QGroupBox(QStringLiteral("Acesso Direto (Copiar e Colar(CTRL+V)"), this);
    auto *ld = new QVBoxLayout(direto);
    BitBtnPortal2 = botaoDas(direto, QStringLiteral("Acessar Portal DAS 2"), "BitBtnPortal2");
    BitBtnCnpj = botaoDas(direto, QStringLiteral("Copiar CNPJ"), "BitBtnCnpj");
    BitBtnCpf = botaoDas(direto, QStringLiteral("Copiar CPF do Responsável"), "BitBtnCpf");
    BitBtnAcesso = botaoDas(direto, QStringLiteral("Copiar Código de Acesso"), "BitBtnAcesso");
    for (QPushButton *b : {BitBtnPortal2, BitBtnCnpj, BitBtnCpf, BitBtnAcesso})
        ld->addWidget(b);
    botoes->addWidget(direto);

    auto *instrucoes = new QPlainTextEdit(this);
    instrucoes->setObjectName(QStringLiteral("MemoInstrucoes"));
    instrucoes->setReadOnly(true);
    instrucoes->setPlainText(QStringLiteral("Depois de acessar o Portal DAS, \napós digitar os caracteres de \n"
                                            "segurança e clicar no botão \nCONTINUAR, clique no botão \n"
                                            "Simples/Serviços acima e \nescolha a opção Cálculo e \n"
                                            "Declaração e clique na \nsegunda chavinha \"PGDAS-D \n...\""));
    instrucoes->setMaximumHeight(fontMetrics().lineSpacing() * 10);
    botoes->addWidget(instrucoes, 1);
    BtSair = botaoDas(this, QStringLiteral("&Fechar"), "BtSair");
    BtSair->setAttribute(Qt::WA_Hover);
    BtSair->installEventFilter(this);
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(BitBtnImprimir);
    acoes->addStretch();
    acoes->addWidget(BtSair);
    direita->addLayout(botoes);
    direita->addLayout(acoes);
    layout->addLayout(direita, 3);

    edtCnpj = new QLineEdit(this);
    edtCpfResp = new QLineEdit(this);
    edtCodAcesso = new QLineEdit(this);
    for (QLineEdit *e : {edtCnpj, edtCpfResp, edtCodAcesso})
        e->setVisible(false);

    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    connect(Calcula_Servico, &QPushButton::clicked, this, [this] {
        protocolo.cp = cp->value();
        protocolo.Calcula_Servico();
        mostraMemo();
    });
    connect(Calcula_Comercio, &QPushButton::clicked, this, [this] {
        protocolo.cp = cp->value();
        protocolo.Calcula_Comercio();
        mostraMemo();
    });
    connect(BitBtnImprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
    connect(BitBtnPortal1, &QPushButton::clicked, this, [this] { TFrmInternet::abre(this); });
    connect(BitBtnPortal2, &QPushButton::clicked, this, [this] { Portal2Click(); });
    connect(BitBtnCnpj, &QPushButton::clicked, this, [this] { copia(edtCnpj); });
    connect(BitBtnCpf, &QPushButton::clicked, this, [this] { copia(edtCpfResp); });
    connect(BitBtnAcesso, &QPushButton::clicked, this, [this] { copia(edtCodAcesso); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TRF_DAS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TRF_DAS::FormShow()
{
    protocolo.Tag = Tag();
    protocolo.FormShow();
    cp->setValue(protocolo.cp);
    cp->setFocus();
}

void TRF_DAS::mostraMemo()
{
    Memo1->setPlainText(protocolo.Memo1.join(QLatin1Char('\n')));
}

void TRF_DAS::DBGrid1CellClick()
{
    protocolo.cp = cp->value();
    try {
        protocolo.clicaEmpresa();
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    // The copy buttons offer the clicked company until the portal is opened.
    protocolo.copiaCampos();
    edtCnpj->setText(protocolo.CNPJ);
    edtCpfResp->setText(protocolo.CPFResp);
    edtCodAcesso->setText(protocolo.CodigoAcesso);
    mostraMemo();
}

void TRF_DAS::ImprimirClick()
{
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        kx::taxes::configuraDas(job);
        job.open();
        kx::taxes::imprimeDas(job, Memo1->toPlainText().split(QLatin1Char('\n')));
        job.close();
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

void TRF_DAS::Portal2Click()
{
    protocolo.cp = cp->value();
    protocolo.copiaCampos();
    edtCnpj->setText(protocolo.CNPJ);
    edtCpfResp->setText(protocolo.CPFResp);
    edtCodAcesso->setText(protocolo.CodigoAcesso);
    if (!kx::sys::openDocument(protocolo.enderecoPortal()))
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("Não foi possível abrir o Portal do Simples Nacional:\n")
                                      + protocolo.enderecoPortal());
}

void TRF_DAS::copia(QLineEdit *campo)
{
    QApplication::clipboard()->setText(campo->text());
}

bool TRF_DAS::eventFilter(QObject *watched, QEvent *event)
{
    // Moving through the list with the keys works the company as a click does.
    if (watched == DBGrid1 && event->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat() && k != Qt::Key_Tab && k != Qt::Key_Backtab)
            DBGrid1CellClick();
    }
    if (watched == BtSair && event->type() == QEvent::HoverEnter)
        BtSair->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

namespace kx::taxes {

void registraDas()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DAS"), &kx::ui::abreFormulario<TRF_DAS>);
}

} // namespace kx::taxes
