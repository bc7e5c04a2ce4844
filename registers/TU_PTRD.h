#pragma once

#include "registers/BarraRegistro.h"

#include <QHash>

#include <memory>

class Dataset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QFrame;

namespace kx::ui {
class DataGrid;
class DataEdit;
class DataCheckBox;
class DataComboBox;
} // namespace kx::ui

// The office-wide table of payroll items (earnings 100-499, deductions
// 500-999), shared by every company.
class TTF_Ptrd : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TTF_Ptrd(QWidget *parent = nullptr);
    ~TTF_Ptrd() override;

    QPushButton *Button1 = nullptr, *btnCod = nullptr, *AbreTabelas = nullptr, *Button2 = nullptr;
    QLineEdit *edtPes = nullptr;
    QWidget *TabLis = nullptr, *TabCad = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    Dataset *QRendimentos = nullptr, *QDescontos = nullptr;

    kx::ui::DataEdit *DBEdit4 = nullptr; // code
    kx::ui::DataEdit *edtDescricao = nullptr, *edtDescr = nullptr, *edtPerc = nullptr, *edtCodchr = nullptr,
                     *edtRubrica = nullptr, *edtCnpjPs = nullptr, *edtRazaoPs = nullptr, *edtAnsPs = nullptr;
    kx::ui::DataComboBox *DBRadioGroup8 = nullptr;  // kind
    kx::ui::DataComboBox *DBRadioGroup10 = nullptr; // unit
    kx::ui::DataComboBox *DBRadioGroup6 = nullptr;  // group
    kx::ui::DataComboBox *DBRadioGroupMedia = nullptr;
    kx::ui::DataComboBox *DBLookupRubrica = nullptr;
    QLabel *lblRubricaTitulo = nullptr;
    QCheckBox *chkVerbasInfo = nullptr;
    QGroupBox *GroupTipo = nullptr, *GroupMedia = nullptr, *GroupIncide = nullptr, *GroupAcumula = nullptr,
              *GroupCompoe = nullptr, *GroupUnidade = nullptr, *GroupGrupo = nullptr, *GroupComposicao = nullptr,
              *GroupPlano = nullptr;
    QFrame *PanelDetalhe = nullptr;
    QLabel *lblDetalhe = nullptr;

    void FormShow() override;
    void AbreTabelasClick();
    void edtPesChange();
    // Editar and Excluir work on the item chosen in the list last clicked.
    void btnEdiClick() override;
    void btnExcClick() override;
    bool btnSalClick() override;
    void btnCodClick();
    void Button1Click();
    void Button2Click();
    void DBRadioGroup6Click();
    void DBRadioGroup8Click();
    void DBRadioGroup10Click();
    void TabCadShow();
    void mostraDetalhe(Dataset *lista, const QPoint &onde);

    bool desbloqueado() const { return m_desbloqueado; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    void posta() override;
    void aposGravar() override;
    void mostraPesquisa() override;

private:
    Dataset *listaComFoco() const;
    void habilitaCalculo(bool on);
    void consultaListas(const QString &texto);
    void posicionaListas(const QString &codch);
    void carregaRubricas();
    void mostraRubrica();

    bool m_desbloqueado = false;
    // The code the item had before "Alterar Código", while its save runs.
    QString m_codigoAntigo;
    QHash<QString, QString> m_rubricas; // code: title and description
    kx::ui::DataGrid *m_ultimaLista = nullptr;
};
