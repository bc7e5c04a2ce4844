#pragma once

#include "platform/ui/Form.h"
#include "registers/BarraRegistro.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataRadioGroup;
} // namespace kx::ui

// The cash standard descriptions (X_CHI through DM->XS_CHI) by batch, one
// page each: "NNN" for hand-typed entries, "ENT", "SAI" and "SER" for the
// invoice imports, with the CFOP map (X_CHI_CFOP) of the entry and exit
// batches. Tag 0 opens on the hand-typed page; 1 to 3 on the import pages,
// leaving XS_CHI open for the caller when the form closes. An empty page
// offers the standard rows of TABTXTI.TXT.
class TXF_Historico : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXF_Historico(QWidget *parent = nullptr);
    ~TXF_Historico() override;

    static constexpr int TabCadastro = 4;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnPri = nullptr, *btnAnt = nullptr,
                *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    // The description lists of the four pages, in page order, all over XS_CHI.
    QList<kx::ui::DataGrid *> Listas;
    QLineEdit *edtPes = nullptr;
    // The CFOP grids of "IMP.ENTRADAS" and "IMP. SAIDAS", over XS_CHI_Cfop.
    QList<kx::ui::DataGrid *> GradesCfop;
    QList<kx::registers::NavegadorRegistro> NavegadoresCfop;

    // The edit page.
    kx::ui::DataEdit *edtCod_Hist = nullptr, *edtHistorico = nullptr, *edtDescricao = nullptr;
    QLabel *lblDescricao = nullptr;
    QLabel *lblConta = nullptr;
    QLineEdit *edtPesConta = nullptr;
    kx::ui::DataRadioGroup *rgTipo = nullptr;
    kx::ui::DataRadioGroup *rgLote = nullptr;
    QPushButton *btnSalvar = nullptr, *btnCancelar = nullptr, *btnFechar = nullptr;

    int nTabAnterior = 0; // the page New or Edit was started from

    // A list page shown: its list, the standard import when it is empty and,
    // on the entry and exit pages, the CFOP list.
    void TabShow(int index);
    void Atualiza_cfop();
    // The imports; true when they ran to the end.
    bool Importa();
    bool Importa_cfop();

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnFecharClick();
    void edtPesExit();
    void edtPesContaExit();

    static const QString MsgTipoObrigatorio;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void buildCard();
    void ligaBarra(bool on);
    void mostraConta();
    // The edit page for the row opened by New or Edit; "Descrição :" only
    // outside the hand-typed batch.
    void abreCadastro(bool normal);
    int empresaDaPagina(int index) const;
    QString loteDaPagina(int index) const;
    bool editando() const;
    bool m_shown = false;
    bool m_saindo = false;
    bool m_fechando = false;
    QString m_codigoProposto;
};
