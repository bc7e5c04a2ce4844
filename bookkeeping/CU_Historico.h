#pragma once

#include "bookkeeping/HistoricoImport.h"
#include "platform/ui/Form.h"

#include <QStringList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The company's standard entry descriptions, one tab per lot kind, with the
// automatic standard imports when a kind is empty and the import page.
class TCF_Historico : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_Historico(QWidget *parent = nullptr);

    // Lot kinds in tab order (tab index = position).
    static const QStringList Lotes;

    QTabWidget *PageControl1 = nullptr;
    QList<QTableWidget *> Listas; // one list per lot kind
    QWidget *TabImporta = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // the eight kinds, then "Todos"
    QButtonGroup *RadioGroup2 = nullptr; // "De outra empresa", "Padrão"
    QLineEdit *edtPesEmp = nullptr;
    QLabel *lblEmpresa = nullptr;
    QPushButton *SpeedButton1 = nullptr, *BitBtn2 = nullptr;
    QProgressBar *Gauge1 = nullptr;

    QString sLote = QStringLiteral("NNN"); // current lot kind
    int nAno = 0;                           // working year of the bookkeeping form
    int nEmpresaOrigem = 0;                 // company found by the search, 0 for none

    void FormShow();
    // Tab of a lot kind shown: re-reads its list, importing the defaults
    // when it is empty (PCH: rebuilt from the year's payroll).
    void TabShow(int index);
    bool Importa();
    bool Importa_codch();
    bool Importa_cfop();
    void RadioGroup2Click();
    void edtPesEmpExit();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
    kx::historico::HistoricoImport importer() const;
    kx::chart::CopyDialogs importDialogs();
    QStringList standardTables() const;
    void fillList(int index);
    int countOf(const QString &table, const QString &kind) const;
};
