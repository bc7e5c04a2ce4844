// The import page of the cash form: invoices and services of a range of
// months into payables and receivables.

#include "cash/XF_CAIXA.h"

#include "cash/ImportacaoTitulos.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QString twoDigits(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// The batch's descriptions, or none.
void openDescriptions(int company, const QString &batch)
{
    kx::data::reabre(DM->XS_CHI, {QStringLiteral("select * from X_CHI\nwhere cod_emp = :emp\nAND cod_lote = :lote\n"
                                                 "ORDER BY cod_hist"),
                                  {{QStringLiteral("emp"), company}, {QStringLiteral("lote"), batch}}});
}

} // namespace

void TXF_CAIXA::buildImportPage()
{
    TabImpo = new QWidget;
    TabImpo->setObjectName(QStringLiteral("TabImpo"));
    pgc_Caixa->addTab(TabImpo, QStringLiteral("IMPORTA"));
    auto *grid = new QGridLayout(TabImpo);

    RadioGroup2 = new QGroupBox(QStringLiteral("Escolha a Opção"), TabImpo);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2Items = new QButtonGroup(RadioGroup2);
    auto *options = new QVBoxLayout(RadioGroup2);
    const char *captions[] = {"Fiscal - &Entradas", "Fiscal - &Saidas", "&Serviços"};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(captions[i]), RadioGroup2);
        RadioGroup2Items->addButton(r, i);
        options->addWidget(r);
    }
    grid->addWidget(RadioGroup2, 0, 0, 3, 1);

    auto *period = new QGridLayout;
    edtPerimp = new QComboBox(TabImpo);
    edtPerimp->setObjectName(QStringLiteral("edtPerimp"));
    edtPerimp->addItems({QStringLiteral("Mensal"), QStringLiteral("Anual")});
    edtPerimp->setCurrentIndex(-1);
    edtMesi_imp = new QLineEdit(QStringLiteral("01"), TabImpo);
    edtMesi_imp->setObjectName(QStringLiteral("edtMesi_imp"));
    edtMesf_imp = new QLineEdit(QStringLiteral("12"), TabImpo);
    edtMesf_imp->setObjectName(QStringLiteral("edtMesf_imp"));
    for (QLineEdit *e : {edtMesi_imp, edtMesf_imp}) {
        e->setMaxLength(2);
        e->setMaximumWidth(40);
    }
    lblCCustoi = new QLabel(QStringLiteral("Centro Custo :"), TabImpo);
    lblCCustoi->setObjectName(QStringLiteral("lblCCustoi"));
    cmbCCustoi = new QComboBox(TabImpo);
    cmbCCustoi->setObjectName(QStringLiteral("cmbCCustoi"));
    btnCCustoi = new QPushButton(QStringLiteral("..."), TabImpo);
    btnCCustoi->setObjectName(QStringLiteral("btnCCustoi"));
    period->addWidget(new QLabel(QStringLiteral("Período"), TabImpo), 0, 0);
    period->addWidget(edtPerimp, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("Mês Inicial :"), TabImpo), 1, 0);
    period->addWidget(edtMesi_imp, 1, 1);
    period->addWidget(new QLabel(QStringLiteral("Mês Final :"), TabImpo), 2, 0);
    period->addWidget(edtMesf_imp, 2, 1);
    period->addWidget(lblCCustoi, 3, 0);
    period->addWidget(cmbCCustoi, 3, 1);
    period->addWidget(btnCCustoi, 3, 2);
    grid->addLayout(period, 0, 1, 3, 1);

    auto *buttons = new QVBoxLayout;
    btnConfimp = new QPushButton(QStringLiteral("Confirma Importação"), TabImpo);
    btnConfimp->setObjectName(QStringLiteral("btnConfimp"));
    BitBtn7 = new QPushButton(QStringLiteral("Fecha"), TabImpo);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    BitBtn5 = new QPushButton(QStringLiteral("... Definir Parâmetros de Importação"), TabImpo);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn5->setVisible(false);
    buttons->addWidget(btnConfimp);
    buttons->addWidget(BitBtn7);
    buttons->addWidget(BitBtn5);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);

    DBGrid10 = new kx::ui::DataGrid(TabImpo);
    DBGrid10->setObjectName(QStringLiteral("DBGrid10"));
    DBGrid10->setColumns({{QStringLiteral("COD_HIST"), QStringLiteral("Cd.Hist.")},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                          {QStringLiteral("HISTORICO"), QStringLiteral("Histórico")},
                          {QStringLiteral("RP"), QStringLiteral("R/P")},
                          {QStringLiteral("COD_CONTA"), QStringLiteral("Conta")},
                          {QStringLiteral("tituloc"), QStringLiteral("Título")}});
    DBGrid10->setDataset(DM->XS_CHI);
    DBGrid10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(DBGrid10, 3, 0, 1, 4);

    auto *progressRow = new QHBoxLayout;
    Label53 = new QLabel(QStringLiteral("Mês :"), TabImpo);
    Label53->setObjectName(QStringLiteral("Label53"));
    Gauge3 = new QProgressBar(TabImpo);
    Gauge3->setObjectName(QStringLiteral("Gauge3"));
    Gauge3->setRange(0, 100);
    Gauge3->setValue(0);
    Gauge3->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    progressRow->addWidget(Label53);
    progressRow->addWidget(Gauge3, 1);
    grid->addLayout(progressRow, 4, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);

    // Enter in an edit moves on, as Tab does.
    for (QLineEdit *e : {edtMesi_imp, edtMesf_imp})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    m_onLeave.insert(edtMesi_imp, [this] { edtMesi_impExit(); });
    m_onLeave.insert(edtMesf_imp, [this] { btnConfimp->setFocus(); });
    for (QWidget *w : {static_cast<QWidget *>(edtMesi_imp), static_cast<QWidget *>(edtMesf_imp)})
        w->installEventFilter(this);
    connect(RadioGroup2Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    connect(edtPerimp, &QComboBox::activated, this, [this](int) { edtPerimpClick(); });
    connect(btnConfimp, &QPushButton::clicked, this, &TXF_CAIXA::btnConfimpClick);
    connect(BitBtn7, &QPushButton::clicked, this, &TXF_CAIXA::BitBtn7Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        const int option = RadioGroup2Items->checkedId();
        if (option >= 0)
            kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Historico"), QStringLiteral("Histórico"), this, option + 1);
        RadioGroup2Click();
    });
    connect(pgc_Caixa, &QTabWidget::currentChanged, this, [this](int) {
        if (pgc_Caixa->currentWidget() == TabImpo)
            TabImpoShow();
    });
}

void TXF_CAIXA::TabImpoShow()
{
    RadioGroup2Items->setExclusive(false);
    for (QAbstractButton *b : RadioGroup2Items->buttons())
        b->setChecked(false);
    RadioGroup2Items->setExclusive(true);
    BitBtn5->setVisible(false);
    openDescriptions(0, QString());
}

void TXF_CAIXA::RadioGroup2Click()
{
    const int option = RadioGroup2Items->checkedId();
    if (option < 0)
        return;
    openDescriptions(workingCompany(), kx::cash::importBatch(kx::cash::ImportSource(option)));
    BitBtn5->setVisible(true);
    edtPerimp->setFocus();
}

void TXF_CAIXA::edtPerimpClick()
{
    if (edtPerimp->currentText() == QLatin1String("Anual")) {
        edtMesi_imp->setText(QStringLiteral("01"));
        edtMesf_imp->setText(QStringLiteral("12"));
    } else {
        const QString month = twoDigits(kx::clock::today().addDays(-30).month());
        edtMesi_imp->setText(month);
        edtMesf_imp->setText(month);
    }
    btnConfimp->setFocus();
}

void TXF_CAIXA::edtMesi_impExit()
{
    if (edtPerimp->currentText() == QLatin1String("Mensal"))
        edtMesf_imp->setText(edtMesi_imp->text());
}

void TXF_CAIXA::BitBtn7Click()
{
    TabImpoShow();
    pgc_Caixa->setCurrentWidget(TabPes);
}

void TXF_CAIXA::btnConfimpClick()
{
    const int option = RadioGroup2Items->checkedId();
    if (option < 0)
        return;
    kx::cash::ImportRequest request;
    request.source = kx::cash::ImportSource(option);
    bool first = false, last = false;
    request.firstMonth = edtMesi_imp->text().trimmed().toInt(&first);
    request.lastMonth = edtMesf_imp->text().trimmed().toInt(&last);
    if (!first || !last) {
        dialogs().message(MessageKind::Warning, kx::cash::ImportacaoTitulos::BadMonths);
        return;
    }
    request.costCentre = cmbCCustoi->currentText();
    Dataset *descriptions = DM->XS_CHI;
    if (descriptions->isOpen() && descriptions->hasCurrentRow())
        request.serviceHist = descriptions->value(QStringLiteral("COD_HIST")).toString();

    kx::cash::ImportacaoTitulos import(*DM);
    import.replaceMonth = [](const QString &question) { return dialogs().confirm(question); };
    import.progress = [this](int month, int percent) {
        Label53->setText(QStringLiteral("Mês : ") + twoDigits(month));
        Gauge3->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    kx::cash::ImportResult result;
    try {
        result = import.run(state, workingCompany(), request);
    } catch (const kx::cash::ImportRefused &e) {
        Gauge3->setValue(0);
        dialogs().message(MessageKind::Warning, e.message());
        refreshTotals();
        return;
    } catch (const DbError &) {
        Gauge3->setValue(0);
        refreshTotals();
        throw;
    }
    Gauge3->setValue(0);
    refreshTotals();
    if (!result.skipped.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Documentos não importados por falta de histórico padrão (informe o histórico "
                                         "na nota ou associe o CFOP em \"Definir Parâmetros de Importação\"):\n")
                              + result.skipped.join(QLatin1Char('\n')));
}
