#include "taxes/RU_DCNNISPIS.h"

#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Host.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
namespace nis = kx::taxes::nispis;

namespace {

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *link(const QString &texto, QWidget *parent, const char *name)
{
    auto *l = named(new QLabel(QStringLiteral("<a href=\"#\" style=\"color:blue\">%1</a>").arg(texto.toHtmlEscaped()), parent),
                    name);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return l;
}

QString avisoResponsavel(const QString &campo, const QString &descricao)
{
    return QStringLiteral("IMPORTANTE !!, falta preencher ou está preenchido errado o campo Responsável ") + campo
           + QStringLiteral("\nEste campo é preenchido puxando dos parâmetros\n") + descricao
           + QStringLiteral("\nAcertar em Utilitários/Tabelas >> Parâmetros do Sistema.");
}

} // namespace

TRF_DCNNISPIS::TRF_DCNNISPIS(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_DCNNISPIS"));
    setWindowTitle(QStringLiteral("Geração do Arquivo DCNNISPIS"));
    resize(980, 680);
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    IBQuery5 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery5"), this);

    auto *main = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    BitBtn1 = named(new QPushButton(QStringLiteral("&Gerar DCNNISPIS"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("&Processar Retorno"), this), "BitBtn2");
    BtSair = named(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    bar->addWidget(BtSair);
    bar->addStretch();
    Label31 = link(QStringLiteral("Cadastro NIS - Site da CAIXA"), this, "Label31");
    Label3 = link(QStringLiteral("Enviar para CNS - ICP"), this, "Label3");
    Label4 = link(QStringLiteral("Validar antes de Enviar (Arquivo Gerado)"), this, "Label4");
    bar->addWidget(Label31);
    bar->addWidget(Label3);
    bar->addWidget(Label4);
    main->addLayout(bar);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    main->addWidget(PageControl1);

    // Generating the batch.
    auto *tab1 = named(new QWidget(PageControl1), "TabSheet1");
    auto *g = new QGridLayout(tab1);
    auto *resp = new QHBoxLayout;
    resp->addWidget(new QLabel(QStringLiteral("Responsável NIS"), tab1));
    edtNIS = named(new kx::ui::MaskedEdit(tab1), "edtNIS");
    edtNIS->setEditMask(QStringLiteral("999.99999.99-9;1;_"));
    resp->addWidget(edtNIS);
    resp->addWidget(new QLabel(QStringLiteral("CPF"), tab1));
    edtCPF = named(new kx::ui::MaskedEdit(tab1), "edtCPF");
    edtCPF->setEditMask(QStringLiteral("000.000.000-00;1;_"));
    resp->addWidget(edtCPF);
    resp->addWidget(new QLabel(QStringLiteral("Nome do Lote"), tab1));
    edtNomeArq = named(new QLineEdit(tab1), "edtNomeArq");
    resp->addWidget(edtNomeArq);
    auto *memo = new QLabel(QStringLiteral("Os dois últimos dígitos são a sequência de arquivos enviados no dia "
                                           "e podem ser alterados."),
                            tab1);
    memo->setWordWrap(true);
    resp->addWidget(memo, 1);
    g->addLayout(resp, 0, 0, 1, 3);

    auto *grupo1 = named(new QGroupBox(tab1), "RadioGroup1");
    auto *l1 = new QVBoxLayout(grupo1);
    rbTodas = named(new QRadioButton(QStringLiteral("&Todas Empresas"), grupo1), "rbTodas");
    rbIndividual = named(new QRadioButton(QStringLiteral("&Individual"), grupo1), "rbIndividual");
    l1->addWidget(rbTodas);
    l1->addWidget(rbIndividual);
    auto *grupo2 = named(new QGroupBox(tab1), "RadioGroup2");
    auto *l2 = new QVBoxLayout(grupo2);
    rbMarcados = named(new QRadioButton(QStringLiteral("&Marcados / Individual "), grupo2), "rbMarcados");
    rbTodosEmpregados = named(new QRadioButton(QStringLiteral("&Todos Empregados"), grupo2), "rbTodosEmpregados");
    rbMarcados->setChecked(true);
    l2->addWidget(rbMarcados);
    l2->addWidget(rbTodosEmpregados);
    auto *grupo3 = named(new QGroupBox(QStringLiteral("Tipo ?"), tab1), "RadioGroup3");
    auto *l3 = new QVBoxLayout(grupo3);
    rbOriginal = named(new QRadioButton(QStringLiteral("&Original"), grupo3), "rbOriginal");
    rbRetificadora = named(new QRadioButton(QStringLiteral("&Retificadora"), grupo3), "rbRetificadora");
    rbOriginal->setChecked(true);
    l3->addWidget(rbOriginal);
    l3->addWidget(rbRetificadora);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(grupo1);
    opcoes->addWidget(grupo2);
    opcoes->addWidget(grupo3);
    opcoes->addStretch();
    g->addLayout(opcoes, 1, 0, 1, 3);

    DBGrid1 = named(new kx::ui::DataGrid(tab1), "DBGrid1");
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod. Emp.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid1->setDataset(IBQuery1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setVisible(false);
    g->addWidget(DBGrid1, 2, 0);
    SMDBGrid1 = named(new kx::ui::DataGrid(tab1), "SMDBGrid1");
    SMDBGrid1->setColumns({{QStringLiteral("RAZAO_SOCIAL"), QString()},
                           {QStringLiteral("MAT"), QString()},
                           {QStringLiteral("EMPREGADO"), QStringLiteral("NOME EMPREGADO (Apenas empregados sem Nº PIS)")}});
    SMDBGrid1->setDataset(IBQuery5);
    SMDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid1->setMultiSelect(true);
    g->addWidget(SMDBGrid1, 2, 1, 1, 2);
    auto *erros = named(new QGroupBox(QStringLiteral("Erros Gerado - Impedem o retorno - ACERTE E GERE NOVAMENTE "), tab1),
                        "GroupBoxErros");
    auto *le = new QVBoxLayout(erros);
    MemoErros = named(new QPlainTextEdit(erros), "MemoErros");
    MemoErros->setReadOnly(true);
    le->addWidget(MemoErros);
    g->addWidget(erros, 3, 0, 1, 3);
    Gauge1 = named(new QProgressBar(tab1), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    g->addWidget(Gauge1, 4, 0, 1, 3);
    g->setRowStretch(2, 3);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 2);
    PageControl1->addTab(tab1, QStringLiteral("  Gerar arquivo  "));

    // Reading the return.
    auto *tab2 = named(new QWidget(PageControl1), "TabSheet2");
    auto *l4 = new QVBoxLayout(tab2);
    BitBtn3 = named(new QPushButton(QStringLiteral("Abrir arquivo de Retorno"), tab2), "BitBtn3");
    l4->addWidget(BitBtn3, 0, Qt::AlignLeft);
    SMDBGrid2 = named(new QTableWidget(0, 3, tab2), "SMDBGrid2");
    SMDBGrid2->setHorizontalHeaderLabels({QStringLiteral("  Empresa"), QStringLiteral("PIS Retorno"), QStringLiteral("  Empregado")});
    SMDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid2->horizontalHeader()->setStretchLastSection(true);
    l4->addWidget(SMDBGrid2);
    PageControl1->addTab(tab2, QStringLiteral("  Processar Retorno  "));

    connect(rbTodas, &QRadioButton::clicked, this, &TRF_DCNNISPIS::RadioGroup1Click);
    connect(rbIndividual, &QRadioButton::clicked, this, &TRF_DCNNISPIS::RadioGroup1Click);
    connect(rbMarcados, &QRadioButton::clicked, this, &TRF_DCNNISPIS::RadioGroup1Click);
    connect(rbTodosEmpregados, &QRadioButton::clicked, this, &TRF_DCNNISPIS::RadioGroup1Click);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TRF_DCNNISPIS::DBGrid1CellClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_DCNNISPIS::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_DCNNISPIS::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRF_DCNNISPIS::BitBtn3Click);
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int pagina) { pagina == 0 ? TabSheet1Show() : TabSheet2Show(); });
    connect(SMDBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 0 && item->row() < TRetorno.size())
            TRetorno[item->row()].marcado = item->checkState() == Qt::Checked;
    });
    connect(Label31, &QLabel::linkActivated, this,
            [this] { abrePagina(kx::KordexIni().nisRegistrationAddress()); });
    connect(Label3, &QLabel::linkActivated, this,
            [this] { abrePagina(kx::KordexIni().connectivityPortalAddress()); });
    connect(Label4, &QLabel::linkActivated, this, [this] { abrePagina(kx::KordexIni().nisValidationAddress()); });
    setCloseButton(BtSair);
    BitBtn1->installEventFilter(this);
    BtSair->installEventFilter(this);
    TabSheet1Show();
}

TRF_DCNNISPIS::~TRF_DCNNISPIS() = default;

void TRF_DCNNISPIS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TRF_DCNNISPIS::eventFilter(QObject *watched, QEvent *event)
{
    // The button under the mouse takes the focus.
    if ((watched == BitBtn1 || watched == BtSair)
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        static_cast<QWidget *>(watched)->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_DCNNISPIS::closeEvent(QCloseEvent *event)
{
    IBQuery1->close();
    IBQuery5->close();
    kx::ui::Form::closeEvent(event);
}

void TRF_DCNNISPIS::FormShow()
{
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    auto parametro = [](const char *coluna) {
        return DM->OS_Variavel->hasCurrentRow() ? DM->OS_Variavel->value(QLatin1String(coluna)).toString().trimmed()
                                                : QString();
    };
    const QString nis = parametro("IINSS");
    if (PreparaSefip(nis).size() == 11)
        edtNIS->setValue(nis);
    const QString cpf = parametro("CPF_CNPJ_CONTADOR");
    if (PreparaSefip(cpf).size() == 11)
        edtCPF->setValue(cpf);
    edtNomeArq->setText(QStringLiteral("CADASTRONIS.D") + kx::clock::today().toString(QStringLiteral("yyMMdd"))
                        + QStringLiteral(".S01"));
}

void TRF_DCNNISPIS::RadioGroup1Click()
{
    if (!rbTodas->isChecked() && !rbIndividual->isChecked())
        return;
    DBGrid1->setVisible(rbIndividual->isChecked());
    const QVariant ordem =
        DM->OS_Variavel->hasCurrentRow() ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")) : QVariant();
    kx::data::reabre(IBQuery1, nis::consultaEmpresas(ordem));
    if (rbTodas->isChecked()) {
        kx::data::reabre(IBQuery5, nis::consultaSemPis());
    } else {
        // The workers of every company must not go into a one-company file:
        // the list waits for a company to be clicked.
        IBQuery5->close();
    }
    SMDBGrid1->clearMarks();
}

void TRF_DCNNISPIS::DBGrid1CellClick()
{
    if (!IBQuery1->hasCurrentRow())
        return;
    kx::data::reabre(IBQuery5, nis::consultaSemPis(IBQuery1->value(QStringLiteral("COD_EMP")).toInt()));
    SMDBGrid1->clearMarks();
}

QList<nis::LinhaTrabalhador> TRF_DCNNISPIS::linhasListadas()
{
    QList<nis::LinhaTrabalhador> linhas;
    if (!IBQuery5->isOpen())
        return linhas;
    const QList<int> marcadas = SMDBGrid1->markedRows();
    const int n = IBQuery5->recordCount();
    // The company's three columns come first; the employee's follow by name
    // (its own COD_EMP repeats the company's).
    for (int row = 0; row < n; ++row) {
        nis::LinhaTrabalhador l;
        l.codEmp = IBQuery5->valueAt(row, 0).toInt();
        l.razaoSocial = IBQuery5->valueAt(row, 1).toString();
        l.cpfCnpj = IBQuery5->valueAt(row, 2).toString();
        for (int c = 3; c < IBQuery5->fieldCount(); ++c)
            l.folha.insert(IBQuery5->fieldAt(c)->fieldName().toUpper(), IBQuery5->valueAt(row, c));
        l.marcado = marcadas.contains(row);
        linhas << l;
    }
    return linhas;
}

void TRF_DCNNISPIS::BitBtn1Click()
{
    if (PreparaSefip(edtNIS->value()).size() != 11) {
        dialogs().message(MessageKind::Information,
                          avisoResponsavel(QStringLiteral("NIS"), QStringLiteral("NIS do Responsavel pela contabilidade")));
        return;
    }
    if (PreparaSefip(edtCPF->value()).size() != 11) {
        dialogs().message(MessageKind::Information,
                          avisoResponsavel(QStringLiteral("CPF"), QStringLiteral("CPF do Responsavel pela contabilidade")));
        return;
    }
    const QList<nis::LinhaTrabalhador> linhas = linhasListadas();
    if (linhas.isEmpty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Não há empregados listados para gerar o arquivo. "
                                                               "Escolha Todas Empresas ou clique numa empresa."));
        return;
    }
    MemoErros->clear();
    nis::DadosLote d;
    d.nisResponsavel = edtNIS->value();
    d.cpfResponsavel = edtCPF->value();
    d.nomeArquivo = edtNomeArq->text();
    d.razaoEscritorio =
        DM->OS_Variavel->hasCurrentRow() ? DM->OS_Variavel->value(QStringLiteral("RAZAO_SOCIAL")).toString() : QString();
    d.retificadora = rbRetificadora->isChecked();
    d.individual = rbIndividual->isChecked();
    d.hoje = kx::clock::today();
    const int total = int(linhas.size());
    const nis::Lote lote = nis::geraLote(d, linhas, nis::municipiosDoCadastro(DM->DB_Main, DM->Tran_Main),
                                         [this, total](int feitos) { Gauge1->setValue(feitos * 100 / total); });
    MemoErros->setPlainText(lote.erros.join(QLatin1Char('\n')));
    try {
        kx::arquivo::gravaEditorTxt(lote.registros, false);
    } catch (const EInOutError &e) {
        Gauge1->setValue(0);
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::arquivo::entregaEditorTxt(edtNomeArq->text(), kx::sys::systemVolumePath(),
                                  QStringLiteral("Text Files (CADASTRONIS*.*)|CADASTRONIS*.*"));
    Gauge1->setValue(0);
}

void TRF_DCNNISPIS::BitBtn3Click()
{
    const QString arquivo = dialogs().openFile(QString(), QString(), QString());
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
        return;
    }
    TRetorno = nis::leRetorno(f.readAll(), DM->DB_Main, DM->Tran_Main);
    mostraRetorno();
}

void TRF_DCNNISPIS::mostraRetorno()
{
    const QSignalBlocker bloqueio(SMDBGrid2);
    SMDBGrid2->setRowCount(int(TRetorno.size()));
    for (int i = 0; i < TRetorno.size(); ++i) {
        const nis::LinhaRetorno &r = TRetorno.at(i);
        auto *empresa = new QTableWidgetItem(r.razaoSocial);
        empresa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        empresa->setCheckState(r.marcado ? Qt::Checked : Qt::Unchecked);
        SMDBGrid2->setItem(i, 0, empresa);
        SMDBGrid2->setItem(i, 1, new QTableWidgetItem(r.pis));
        SMDBGrid2->setItem(i, 2, new QTableWidgetItem(r.empregado));
    }
    if (!TRetorno.isEmpty())
        SMDBGrid2->setCurrentCell(0, 0);
}

void TRF_DCNNISPIS::BitBtn2Click()
{
    const int atual = SMDBGrid2->currentRow();
    if (atual < 0 || atual >= TRetorno.size() || !TRetorno.at(atual).marcado) {
        dialogs().message(MessageKind::Error, QStringLiteral("Nenhum registro foi selecionado!"));
        SMDBGrid2->setFocus();
        return;
    }
    QStringList emUso;
    nis::gravaPisRetornado(TRetorno, DM->DB_Main, DM->Tran_Main, &emUso);
    if (!emUso.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Operação concluída, mas o PIS destes empregados não foi gravado: estão em uso "
                                         "em outra estação (cálculo, captura de movimentação ou cadastro).\n\n") +
                              emUso.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nProcesse o retorno de novo em instantes."));
        return;
    }
    dialogs().message(MessageKind::Information, QStringLiteral("Operação concluída!"));
}

void TRF_DCNNISPIS::TabSheet1Show()
{
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(false);
}

void TRF_DCNNISPIS::TabSheet2Show()
{
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(true);
}

void TRF_DCNNISPIS::abrePagina(const QString &endereco)
{
    if (endereco.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("O endereço desta página não está configurado (kordex.ini, seção [Enderecos])."));
        return;
    }
    if (!kx::sys::openDocument(endereco))
        dialogs().message(MessageKind::Warning, QStringLiteral("Não foi possível abrir a página ") + endereco);
}

namespace kx::taxes {

void registraNisPis()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DCNNISPIS"), &kx::ui::abreFormulario<TRF_DCNNISPIS>);
}

} // namespace kx::taxes
