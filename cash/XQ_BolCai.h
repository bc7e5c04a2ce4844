#pragma once

#include "cash/CashLists.h"
#include "cash/CashReportData.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Relatórios de Caixa": the cash book of the chosen months and the lists of
// paid and received titles, for the company, the office or the condominium
// the cash form has open.
class TXR_BolCai : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXR_BolCai(QWidget *parent = nullptr);

    enum class ListKind { None, ReceivedByKind, PaidByKind, IndividualReceived, IndividualPaid };

    QList<QCheckBox *> months; // CheckBox1 .. CheckBox12
    QCheckBox *CheckBox13 = nullptr;
    QLineEdit *edtNumOrdem = nullptr;
    QCheckBox *edtImprSM = nullptr;
    QLineEdit *edtQvias = nullptr;
    QLineEdit *edtNPP = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtPes = nullptr;
    QLabel *DBText1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *DBText2 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void FormShow();
    void CheckBox13Click();
    void BitBtn3Click();
    void Button5Click();
    void Button6Click();
    void Button1Click();
    void Button2Click();
    void edtPesExit();

    QDate periodStart() const { return m_from; }
    QDate periodEnd() const { return m_to; }
    ListKind listKind() const { return m_kind; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kx::cash::CashTitleFilter filter(const QVariant &counterpart = {}) const;
    void showList(kx::cash::CashListKind kind, const QVariant &counterpart = {});
    void showSearch(bool on);

    QDate m_from, m_to;
    ListKind m_kind = ListKind::None;
};
