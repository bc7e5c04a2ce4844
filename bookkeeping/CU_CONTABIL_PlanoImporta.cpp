#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ChartCopy.h"
#include "bookkeeping/ChartTemplates.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "registers/EscolhaEmpresa.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString Success = QStringLiteral("Importação realizada com sucesso !!!");
// A copy that stops is rolled back whole.
const QString Undone = QStringLiteral("\r\nA importação foi desfeita: nada foi gravado na empresa de DESTINO.");
// A company copied onto itself would be emptied first and get nothing back.
const QString SameCompany =
    QStringLiteral("A empresa de ORIGEM não pode ser a própria empresa de DESTINO. Escolha outra empresa !");

QString maskNotice(const QString &mask, const QString &mdvConta, const QString &mdvReduz)
{
    return QStringLiteral("Para a importação deste plano, será alterado\r\nno cadastro dessa empresa:\r\n\r\n"
                          " - Máscara do plano de contas: ")
        + mask + QStringLiteral("\r\n") + QStringLiteral(" - Utiliza dígito verificador na conta = ") + mdvConta
        + QStringLiteral("\r\n") + QStringLiteral(" - Utiliza dígito verificador no código reduzido = ") + mdvReduz;
}

const QString TemplateNotice =
    QStringLiteral("Para a importação deste plano, será alterado\r\nno cadastro dessa empresa:\r\n\r\n"
                   " - Máscara do plano de contas: 9.9.9.99.999-9\r\n"
                   " - Utiliza dígito verificador na conta\r\n"
                   " - Não utiliza dígito verificador no código reduzido");

int loggedUserPlanoImporta()
{
    Dataset *user = DM->OS_Usuario;
    return user->isOpen() && !user->isEmpty() ? user->field(QStringLiteral("COD_USUARIO"))->asInteger() : 0;
}

// A shared dataset put back as it was: the company chooser works on the
// working-company datasets, which the other open forms read too.
class DatasetSnapshot
{
public:
    explicit DatasetSnapshot(Dataset *dataset, const QString &keyField)
        : m_dataset(dataset)
        , m_keyField(keyField)
        , m_sql(dataset->selectSql())
        , m_open(dataset->isOpen())
    {
        for (const QString &name : dataset->paramNames())
            m_params.insert(name, dataset->param(name));
        if (m_open && !dataset->isEmpty()) {
            if (dataset->findField(keyField))
                m_key = dataset->value(keyField);
            m_recNo = dataset->recNo();
        }
    }

    ~DatasetSnapshot()
    {
        try {
            if (m_dataset->isOpen() && m_dataset->state() != Dataset::State::Browse)
                m_dataset->cancel();
            m_dataset->close();
            m_dataset->setSelectSql(m_sql);
            m_dataset->setParams(m_params);
            if (m_open) {
                m_dataset->open();
                if (!m_key.isValid() || !m_dataset->locate(m_keyField, m_key))
                    m_dataset->setRecNo(m_recNo);
            }
        } catch (const DbError &) {
            // Left closed; the next form that needs it opens it again.
        }
    }

    DatasetSnapshot(const DatasetSnapshot &) = delete;
    DatasetSnapshot &operator=(const DatasetSnapshot &) = delete;

private:
    Dataset *m_dataset;
    QString m_keyField;
    QString m_sql;
    QVariantMap m_params;
    bool m_open;
    QVariant m_key;
    int m_recNo = 0;
};

// The copy's questions and row errors go to the user; its progress to the
// panel's gauge.
kx::chart::CopyDialogs copyDialogsFor(QProgressBar *gauge)
{
    kx::chart::CopyDialogs copyDialogs;
    copyDialogs.confirm = [](const QString &question) { return dialogs().confirm(question); };
    copyDialogs.error = [](const QString &message) { dialogs().message(MessageKind::Error, message); };
    copyDialogs.progress = [gauge](int percent) {
        gauge->setValue(percent);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return copyDialogs;
}

QGroupBox *panelBox(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setVisible(false);
    return box;
}

// The origin search of a panel: its edit and the label of the company found.
QGroupBox *originBox(const QString &title, const QString &suffix, QWidget *parent, QLineEdit *&search,
                     QLabel *&origin)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QStringLiteral("GroupBoxOrigem") + suffix);
    auto *layout = new QHBoxLayout(box);
    search = edit(QStringLiteral("edtPesEmpr") + suffix, box);
    origin = new QLabel(box);
    origin->setObjectName(QStringLiteral("lblOrigem") + suffix);
    layout->addWidget(search);
    layout->addWidget(origin, 1);
    return box;
}

// Moves every item of the grid down by the rows given, with their
// stretches, leaving those rows free at the top.
void openTopRows(QGridLayout *grid, int rows)
{
    struct Placed { QLayoutItem *item; int row, column, rowSpan, columnSpan; };
    QList<Placed> placed;
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.append(p);
    }
    for (int r = grid->rowCount() - 1; r >= 0; --r) {
        grid->setRowStretch(r + rows, grid->rowStretch(r));
        grid->setRowStretch(r, 0);
    }
    for (const Placed &p : std::as_const(placed))
        grid->addItem(p.item, p.row + rows, p.column, p.rowSpan, p.columnSpan, p.item->alignment());
}

} // namespace

void TCF_CONTABIL::buildChartImportPanels()
{
    auto *tabGrid = qobject_cast<QGridLayout *>(TabPla->layout());

    // The chart panel.
    PanelImpPlano = panelBox(QStringLiteral("PanelImpPlano"), QStringLiteral("           Importação do Plano de Contas "),
                             TabPla);
    auto *pl = new QGridLayout(PanelImpPlano);
    RadioGroup6 = new kx::ui::RadioGroup(QStringLiteral(" Tipo de Importação "),
                                         {QStringLiteral("Plano de Contas Pré-Definidos"),
                                          QStringLiteral("Importa de Outra empresa")},
                                         PanelImpPlano);
    RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
    pl->addWidget(RadioGroup6, 0, 0);
    RadioGroup8 = new kx::ui::RadioGroup(QStringLiteral(" Tipos de Planos "),
                                         {QStringLiteral("Padrão"), QStringLiteral("Associação"),
                                          QStringLiteral("Igreja"), QStringLiteral("Político"),
                                          QStringLiteral("Simples")},
                                         PanelImpPlano);
    RadioGroup8->setObjectName(QStringLiteral("RadioGroup8"));
    RadioGroup8->setColumns(5);
    pl->addWidget(RadioGroup8, 0, 1);
    GroupBoxOrigem = originBox(QStringLiteral(" Localizar empresa de Origem do Plano "), QString(), PanelImpPlano,
                               edtPesEmpr, lblOrigem);
    pl->addWidget(GroupBoxOrigem, 1, 0, 1, 2);
    chkSoFaltantes =
        new QCheckBox(QStringLiteral("Quer incluir apenas as contas que não existem na empresa de DESTINO ?"),
                      PanelImpPlano);
    chkSoFaltantes->setObjectName(QStringLiteral("chkSoFaltantes"));
    pl->addWidget(chkSoFaltantes, 2, 0, 1, 2);
    auto *destination = new QHBoxLayout;
    destination->addWidget(new QLabel(QStringLiteral("Empresa de Destino: "), PanelImpPlano));
    lblDestino = new QLabel(PanelImpPlano);
    lblDestino->setObjectName(QStringLiteral("lblDestino"));
    destination->addWidget(lblDestino, 1);
    pl->addLayout(destination, 3, 0, 1, 2);
    GaugeImp = new QProgressBar(PanelImpPlano);
    GaugeImp->setObjectName(QStringLiteral("GaugeImp"));
    GaugeImp->setValue(0);
    pl->addWidget(GaugeImp, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    Button9 = button(QStringLiteral("Button9"), QStringLiteral("&Confirma"), PanelImpPlano);
    Button8 = button(QStringLiteral("Button8"), QStringLiteral("&Desiste"), PanelImpPlano);
    Imp_Arquivo = button(QStringLiteral("Imp_Arquivo"), QStringLiteral("Importa Arquivo"), PanelImpPlano);
    Imp_Arquivo->setVisible(false);
    buttons->addStretch();
    buttons->addWidget(Button9);
    buttons->addWidget(Button8);
    buttons->addWidget(Imp_Arquivo);
    pl->addLayout(buttons, 5, 0, 1, 2);

    // The descriptions panel.
    PanelImpHist = panelBox(QStringLiteral("PanelImpHist"),
                            QStringLiteral("      Importação de Históricos de outra Empresa"), TabPla);
    auto *hl = new QVBoxLayout(PanelImpHist);
    GroupBoxOrigem2 = originBox(QStringLiteral(" Localizar empresa de Origem do Histórico "), QStringLiteral("2"),
                                PanelImpHist, edtPesEmpr2, lblOrigem2);
    hl->addWidget(GroupBoxOrigem2);
    chkSoFaltantes2 =
        new QCheckBox(QStringLiteral("Quer incluir apenas os históricos que não existem na empresa de DESTINO ?"),
                      PanelImpHist);
    chkSoFaltantes2->setObjectName(QStringLiteral("chkSoFaltantes2"));
    hl->addWidget(chkSoFaltantes2);
    GaugeImp2 = new QProgressBar(PanelImpHist);
    GaugeImp2->setObjectName(QStringLiteral("GaugeImp2"));
    GaugeImp2->setValue(0);
    hl->addWidget(GaugeImp2);
    auto *buttons2 = new QHBoxLayout;
    Button11 = button(QStringLiteral("Button11"), QStringLiteral("&Confirma"), PanelImpHist);
    Button10 = button(QStringLiteral("Button10"), QStringLiteral("&Desiste"), PanelImpHist);
    buttons2->addStretch();
    buttons2->addWidget(Button11);
    buttons2->addWidget(Button10);
    hl->addLayout(buttons2);

    // Above the chart, so that on a short screen the import's buttons are
    // seen as soon as the panel opens.
    if (tabGrid) {
        const int columns = qMax(1, tabGrid->columnCount());
        openTopRows(tabGrid, 2);
        tabGrid->addWidget(PanelImpPlano, 0, 0, 1, columns);
        tabGrid->addWidget(PanelImpHist, 1, 0, 1, columns);
    }

    connect(RadioGroup6, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup6Click(); });
    connect(RadioGroup8, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup8Click(); });
    connect(edtPesEmpr, &QLineEdit::returnPressed, this, [this] {
        edtPesEmprKeyPress(QLatin1Char('\r'));
        focusNextChild();
    });
    connect(edtPesEmpr2, &QLineEdit::returnPressed, this, [this] {
        edtPesEmpr2KeyPress(QLatin1Char('\r'));
        focusNextChild();
    });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Imp_Arquivo, &QPushButton::clicked, this, [this] { Imp_ArquivoClick(); });

    if (PopupMenu1) {
        PopupMenu1->addSeparator();
        connect(PopupMenu1->addAction(QStringLiteral("Importação de Contas")), &QAction::triggered, this,
                [this] { ImportaodeContas1Click(); });
        connect(PopupMenu1->addAction(QStringLiteral("Importação de Históricos")), &QAction::triggered, this,
                [this] { ImportaodeHistricos1Click(); });
    }
}

// --- showing the panels ---------------------------------------------------------

void TCF_CONTABIL::ImportaodeContas1Click()
{
    showTemplatePanel();
    edtPesEmpr->clear();
    RadioGroup6->setItemIndex(1);
    RadioGroup6Click();
    chkSoFaltantes->setChecked(true);
}

void TCF_CONTABIL::ImportaodeHistricos1Click()
{
    nEmpDestino = ledger().company;
    nEmpOrigem = 0;
    lblOrigem2->clear();
    edtPesEmpr2->clear();
    chkSoFaltantes2->setChecked(false);
    Button11->setEnabled(false);
    GaugeImp2->setValue(0);
    PanelImpPlano->setVisible(false);
    PanelImpHist->setVisible(true);
    edtPesEmpr2->setFocus();
}

void TCF_CONTABIL::showTemplatePanel()
{
    nEmpDestino = ledger().company;
    nEmpOrigem = 0;
    lblOrigem->clear();
    lblDestino->setText(QString::number(nEmpDestino) + QStringLiteral(" - ")
                        + company(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed());
    GaugeImp->setValue(0);
    RadioGroup6->setItemIndex(0);
    RadioGroup6Click();
    PanelImpPlano->setVisible(true);
    // One panel at a time: both share the origin found last.
    PanelImpHist->setVisible(false);
    RadioGroup8->setFocus();
}

void TCF_CONTABIL::RadioGroup6Click()
{
    const bool fromCompany = RadioGroup6->itemIndex() == 1;
    RadioGroup8->setVisible(!fromCompany);
    GroupBoxOrigem->setVisible(fromCompany);
    chkSoFaltantes->setVisible(fromCompany);
    Button9->setEnabled(false);
    if (fromCompany) {
        edtPesEmpr->setFocus();
    } else {
        RadioGroup8->setItemIndex(-1);
        sPadraoEscolhido = QStringLiteral("N");
        chkSoFaltantes->setChecked(false);
    }
}

void TCF_CONTABIL::RadioGroup8Click()
{
    const int item = RadioGroup8->itemIndex();
    const QString name = kx::chart::templateFileName(item);
    if (name.isEmpty())
        return;
    const QString path = kx::tabtxt::shippedFile(name);
    if (QFile::exists(path)) {
        sArqPadrao = path;
        sPadraoEscolhido = QStringLiteral("S");
        Button9->setEnabled(true);
    } else {
        dialogs().message(MessageKind::Error, kx::chart::missingTemplateMessage(item));
        sPadraoEscolhido = QStringLiteral("N");
        Button9->setEnabled(false);
    }
}

void TCF_CONTABIL::Button8Click()
{
    PanelImpPlano->setVisible(false);
}

void TCF_CONTABIL::Button10Click()
{
    PanelImpHist->setVisible(false);
}

// --- the origin search -------------------------------------------------------------

void TCF_CONTABIL::edtPesEmprKeyPress(QChar key)
{
    if (key != QLatin1Char('\r'))
        return;
    Button9->setEnabled(searchOrigin(edtPesEmpr, lblOrigem));
}

void TCF_CONTABIL::edtPesEmpr2KeyPress(QChar key)
{
    if (key != QLatin1Char('\r'))
        return;
    Button11->setEnabled(searchOrigin(edtPesEmpr2, lblOrigem2));
}

bool TCF_CONTABIL::searchOrigin(QLineEdit *search, QLabel *originLabel)
{
    nEmpDestino = ledger().company;
    nEmpOrigem = 0;
    originLabel->clear();
    const QString text = search->text();
    search->clear();
    QVariant chosen;
    try {
        // The search moves OS_Empresas, and the chooser its partners and cost
        // centres; the working company comes back for every other open form.
        DatasetSnapshot companies(DM->OS_Empresas, QStringLiteral("COD_EMP"));
        DatasetSnapshot partners(DM->OS_Socios, QStringLiteral("COD_SOCIO"));
        DatasetSnapshot costCentres(DM->OS_Ccusto, QStringLiteral("COD_CCUSTO"));
        chosen = kx::registers::escolheEmpresa(this, text);
        if (!chosen.isValid() || chosen.isNull())
            return false;
        if (chosen.toInt() == nEmpDestino) {
            dialogs().message(MessageKind::Warning, SameCompany);
            return false;
        }
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select COD_EMP, RAZAO_SOCIAL, MASCARA, MDVCONTA, MDVREDUZ from O_EMPRESA "
                                "where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), chosen);
        q.open();
        if (q.eof())
            return false;
        nEmpOrigem = q.asInteger(QStringLiteral("COD_EMP"));
        originLabel->setText(QString::number(nEmpOrigem) + QStringLiteral(" - ")
                             + q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed());
        sMascaraOrigem = q.asString(QStringLiteral("MASCARA")).trimmed();
        sMdvContaOrigem = q.asString(QStringLiteral("MDVCONTA")).trimmed();
        sMdvReduzOrigem = q.asString(QStringLiteral("MDVREDUZ")).trimmed();
        return true;
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        nEmpOrigem = 0;
        return false;
    }
}

// --- the imports -------------------------------------------------------------------

void TCF_CONTABIL::Button9Click()
{
    kx::chart::ChartCopy copy(DM->DB_Main, DM->Tran_Main, nEmpDestino, loggedUserPlanoImporta());
    const kx::chart::CopyDialogs copyDialogs = copyDialogsFor(GaugeImp);
    const bool fromCompany = chkSoFaltantes->isChecked() || RadioGroup6->itemIndex() == 1;
    if (fromCompany && nEmpOrigem <= 0)
        return;
    if (!fromCompany && sPadraoEscolhido != QLatin1String("S"))
        return;
    try {
        if (chkSoFaltantes->isChecked()) {
            copy.copyMissingAccounts(nEmpOrigem, copyDialogs);
        } else if (fromCompany) {
            dialogs().message(MessageKind::Information,
                              maskNotice(sMascaraOrigem, sMdvContaOrigem, sMdvReduzOrigem));
            copy.copyWholeChart(nEmpOrigem, copyDialogs);
        } else {
            dialogs().message(MessageKind::Information, TemplateNotice);
            if (!importaPadrao()) {
                // Sections already imported stay; the tab shows them.
                GaugeImp->setValue(0);
                DM->OS_Empresas->refresh();
                if (DM->CS_Plano->isOpen())
                    DM->CS_Plano->refresh();
                return;
            }
        }
    } catch (const DbError &err) {
        GaugeImp->setValue(0);
        if (err.message() == kx::chart::ChartCopy::noSourceChartMessage()) {
            dialogs().message(MessageKind::Error, err.message());
            edtPesEmpr->setFocus();
        } else {
            dialogs().message(MessageKind::Error, err.message() + Undone);
        }
        return;
    }
    // the gauge full says the import is done
    GaugeImp->setValue(GaugeImp->maximum());
    // The mask may have changed under the working company's row.
    DM->OS_Empresas->refresh();
    dialogs().message(MessageKind::Information, Success);
    PanelImpPlano->setVisible(false);
    cpa->setFocus();
    AbrePlano();
}

void TCF_CONTABIL::Imp_ArquivoClick()
{
    importaPadrao();
}

bool TCF_CONTABIL::importaPadrao()
{
    const int destination = nEmpDestino > 0 ? nEmpDestino : ledger().company;
    GaugeImp->setValue(0);
    kx::chart::TemplateContents contents;
    try {
        contents = kx::chart::readTemplate(kx::tabtxt::readLines(sArqPadrao));
    } catch (const kx::tabtxt::TabTxtError &err) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(err.what()));
        return false;
    }
    const kx::chart::CopyDialogs copyDialogs = copyDialogsFor(GaugeImp);
    try {
        kx::chart::ChartCopy(DM->DB_Main, DM->Tran_Main, destination, loggedUserPlanoImporta()).importTemplate(contents, copyDialogs);
    } catch (const DbError &err) {
        // What was posted before the failing line stays, as the sections
        // before it did.
        try {
            DM->Tran_Main->commitRetaining();
        } catch (const DbError &) {
        }
        dialogs().message(MessageKind::Error, err.message());
        return false;
    }
    return true;
}

void TCF_CONTABIL::Button11Click()
{
    if (nEmpOrigem <= 0)
        return;
    const kx::chart::CopyDialogs copyDialogs = copyDialogsFor(GaugeImp2);
    try {
        kx::chart::ChartCopy(DM->DB_Main, DM->Tran_Main, nEmpDestino, loggedUserPlanoImporta())
            .copyDescriptions(nEmpOrigem, chkSoFaltantes2->isChecked(), copyDialogs);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message() + Undone);
    }
    GaugeImp2->setValue(0);
}
