#pragma once

#include "office/RelatorioUsuario.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::office {

// The list report a user composes: table, fields, definition, query, print.
class TOR_CriaRel : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOR_CriaRel(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;
    QListWidget *CheckListBox1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn5 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label2 = nullptr, *DBComboBox1 = nullptr, *DBEdit41 = nullptr;
    QLineEdit *edtTitulo = nullptr, *edtNPP = nullptr, *edtQvias = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    kx::ui::RadioGroup *rdi = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr;

    void FormShow();
    void ComboBox1Exit();
    void BitBtn6Click();
    void BitBtn5Click();
    void BitBtn3Click();

    bool empresaNaTabela() const { return m_empresa; }
    // The definition rows as stored, in their order.
    QList<ColunaRelatorio> definicao();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool consulta(ConsultaRelatorio &c);
    QList<kx::schema::DbColumn> m_campos;
    bool m_empresa = false;
    bool m_mostrado = false;
};

void registraCriaRelatorio();

} // namespace kx::office
