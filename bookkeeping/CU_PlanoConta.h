#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QLabel;
namespace kx::ui { class DataGrid; }

// The account chooser: a grid over DM->CS_Plano (or the dataset given) as the
// caller left it; the row current when it closes is the choice. Tag 3 takes only accounts of the
// highest grade; Tag 4 works without the bookkeeping form.
class TCF_PlanoConta : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_PlanoConta(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLabel *Panel1 = nullptr;

    void FormShow();
    void setDataset(Dataset *dataset);
    // Enter or a double click.
    void DBGrid1DblClick();
    int grauMax() const { return m_grauMax; }

    static QString lastGradeWarning();

protected:
    void showEvent(QShowEvent *event) override;
    // The close box and Escape keep the Tag 3 rule too.
    void reject() override;

private:
    bool choiceAllowed();
    int m_grauMax = 0;
    bool m_shown = false;
};

extern TCF_PlanoConta *CF_PlanoConta;
