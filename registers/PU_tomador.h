#pragma once

#include "registers/BarraRegistro.h"

class QComboBox;
class QLabel;

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class DataGrid;
class RadioGroup;
} // namespace kx::ui

// The service takers (lotations) of the working company. Tag 0 is the
// register; Tag 1 the chooser, over PS_Tomador as the caller left it.
class TPF_tomador : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TPF_tomador(QWidget *parent = nullptr);
    ~TPF_tomador() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::RadioGroup *rgOrdem = nullptr;

    kx::ui::DataEdit *edtCodTomador = nullptr, *edtRazao = nullptr, *edtEndereco = nullptr, *edtNumero = nullptr,
                     *edtComplemento = nullptr, *edtBairro = nullptr, *edtCidade = nullptr, *edtCep = nullptr,
                     *edtCodRecFgts = nullptr, *edtCodchRsr = nullptr, *edtCodchRsr1 = nullptr;
    kx::ui::DataComboBox *cmbUF = nullptr;
    kx::ui::DataCheckBox *chkAtivo = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo Inscrição"
    kx::ui::DataEdit *edtCeiCnpj = nullptr;
    QLabel *lblCeiCnpj = nullptr;
    QComboBox *cmbTpLotacao = nullptr;
    kx::ui::RadioGroup *rgTipoContrat = nullptr, *rgTipoProp = nullptr;
    kx::ui::DataEdit *edtNrInscContrat = nullptr, *edtNrInscProp = nullptr;

    void rgOrdemClick(int item);
    void rgTipoInscricaoClick(int item);
    void cmbTpLotacaoExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
    void FormShow() override;
    void novoRegistro() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    bool podeExcluir() override;
    void mostraPesquisa() override;

private:
    void habilitaSalvar();
    void mostraTextoLotacao();
    void inscricaoAlterada(kx::ui::DataEdit *edit);
    void inscricaoSaida(kx::ui::DataEdit *edit, kx::ui::RadioGroup *tipo);
    void mascaraContratante(kx::ui::DataEdit *edit, kx::ui::RadioGroup *tipo);
};
