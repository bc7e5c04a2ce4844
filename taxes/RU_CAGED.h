#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QStringList>

#include <optional>

class Dataset;
class QLabel;
class QProgressBar;
class QPushButton;
class QGroupBox;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
}

// "CAGED - Cadastro Geral de Empregados e Desempregados": the month's file
// of admissions and dismissals for all companies or one, its conference
// print, the ministry's program and pages.
class TRF_CAGED : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_CAGED(QWidget *parent = nullptr);
    ~TRF_CAGED() override;

    void FormShow();
    void cpExit();
    void RadioGroup1Click();
    void AbreTomador();
    void RadioGroup5Click();
    void DBGrid3CellClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void EnderNetClick();
    void Label2Click();
    void Label3Click();

    Dataset *IBQuery1 = nullptr; // the companies
    Dataset *IBQuery5 = nullptr; // the service takers with payroll in the month
    QDate DataIni, DataFim;

    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup5 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid3 = nullptr;
    kx::ui::MaskedEdit *cp = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BtSair = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *EnderNet = nullptr;
    QProgressBar *Gauge1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QStringList> m_matriculas; // the clicked service taker's employees
};

namespace kx::taxes {
void registraCaged();
}
