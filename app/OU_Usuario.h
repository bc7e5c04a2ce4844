#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QLabel;
namespace kx::ui { class DataGrid; class DataEdit; }

// The users form: users and the routines each one holds.
class TOF_Usuario : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Usuario(QWidget *parent = nullptr);
    ~TOF_Usuario() override;

    QString novoUsuario = QStringLiteral("N");

    QPushButton *btnNovo = nullptr;
    QPushButton *btnEditar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnPermissoes = nullptr;
    QPushButton *btnFechar = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *TabPes = nullptr;
    QWidget *TabCad = nullptr;
    QWidget *TabPer = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtNome = nullptr;
    kx::ui::DataEdit *edtLogon = nullptr;
    QLineEdit *DBEdit3 = nullptr; // a new password; the stored one is never shown
    kx::ui::DataEdit *DBEdit1 = nullptr;
    QLabel *Panel3 = nullptr;
    kx::ui::DataGrid *gridRotinas = nullptr;
    kx::ui::DataGrid *gridPermissoes = nullptr;
    QPushButton *btnAcrescenta = nullptr;
    QPushButton *btnRetira = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    Dataset *QRotina = nullptr;
    Dataset *QPermissao = nullptr;

    void FormShow();
    void DBGrid1CellClick();
    void btnNovoClick();
    void btnEditarClick();
    void TabCadShow();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnPermissoesClick();
    void TabPerShow();
    void btnAcrescentaClick();
    void btnRetiraClick();
    void SpeedButton1Click();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void mostraPesquisa();
    void mostraCadastro();
    void abreRotinas();
    void alteraPermissao(const QString &sql, const QVariant &rotina);
    void setBotoes(bool novo, bool editar, bool excluir, bool salvar, bool cancelar);
    QVariant usuarioAtual() const;
    void descartaNovo();
    bool m_fechado = false;
    // The routines granted to the new user being typed, under the code drawn
    // for him when he was appended.
    QVariant m_codigoSorteado;
    QStringList m_concedidas;
};
