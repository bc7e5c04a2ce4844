#pragma once

#include "registers/BarraRegistro.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class DataGrid;
class DataLabel;
class DataLookupCombo;
class DataMemo;
class DataRadioGroup;
class RadioGroup;
}

// The register of client companies, also the company list and chooser of
// every module (Tag 1): the row of OS_Empresas current when it closes is the
// choice.
class TfrmEmpresas : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TfrmEmpresas(QWidget *parent = nullptr);
    ~TfrmEmpresas() override;

    // Tool bar (the record buttons, the moves and Fechar are the base's)
    QWidget *PanelTopo = nullptr;
    QPushButton *SpeedButton2 = nullptr, *btnRel = nullptr;

    // "PESQUISA"
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLineEdit *edtPes = nullptr;
    kx::ui::RadioGroup *rgAtividade = nullptr; // " Aparecer na lista acima empresas... "
    kx::ui::RadioGroup *rgOrdem = nullptr;     // " ORDEM para Todas Empresas "

    // "CADASTRO": identity
    kx::ui::DataEdit *edtCodigo = nullptr, *edtRazao = nullptr, *edtInscricao = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr;
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataEdit *edtInscEstadual = nullptr, *edtInscMunicipal = nullptr;
    kx::ui::DataEdit *edtEndereco = nullptr, *edtNumero = nullptr, *edtComplemento = nullptr, *edtBairro = nullptr,
                     *edtCidade = nullptr, *edtCep = nullptr;
    kx::ui::DataEdit *edtContato = nullptr, *edtTelefones = nullptr, *edtEmail = nullptr;
    kx::ui::DataCheckBox *chkAtiva = nullptr;
    kx::ui::DataEdit *edtNumSerie = nullptr;
    QPushButton *btnCertificado = nullptr, *btnLogo = nullptr;
    QLabel *imgLogo = nullptr;
    kx::ui::DataRadioGroup *rgGrupoESocial = nullptr;
    kx::ui::RadioGroup *rgRegime = nullptr;
    kx::ui::DataEdit *edtNatuj = nullptr, *edtCnae = nullptr, *edtCartorio = nullptr, *edtSmpg = nullptr,
                     *edtDiaCobranca = nullptr, *edtDataf = nullptr, *edtDeati = nullptr, *edtCapital = nullptr;
    kx::ui::DataCheckBox *chkSindicalizada = nullptr, *chkCondominio = nullptr;
    kx::ui::DataLookupCombo *cmbCodServ = nullptr;
    Dataset *QServicos = nullptr;
    kx::ui::DataEdit *edtCdSind = nullptr;
    QLabel *lblNatuj = nullptr, *lblCnae = nullptr, *lblCnaeFpas = nullptr, *lblCnaeGrisco = nullptr,
           *lblCnaeRat = nullptr;
    QPushButton *btnNatuj = nullptr, *btnCnae = nullptr, *btnSindicato = nullptr;
    QPushButton *btnLotacao = nullptr, *btnAmbiente = nullptr, *btnTomador = nullptr;
    kx::ui::DataGrid *DBGridTomador = nullptr;

    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSocios = nullptr, *TabPessoal = nullptr, *TabFiscal = nullptr, *TabContabil = nullptr,
            *TabObservacoes = nullptr;
    // Pages with fixed texts only
    QWidget *TabDesoneracao = nullptr, *TabAtividadesSN = nullptr;

    // "Sócios"
    QTabWidget *PageSocios = nullptr;
    QWidget *TabListagem = nullptr, *TabEdicao = nullptr;
    kx::ui::DataGrid *DBGridSocios = nullptr;
    QPushButton *btnIncluirSocio = nullptr, *btnAlterarSocio = nullptr, *btnExcluirSocio = nullptr,
                *btnSalvarSocio = nullptr, *btnCancelarSocio = nullptr;
    kx::ui::DataEdit *edtCodSocio = nullptr, *edtNomeSocio = nullptr, *edtCpfSocio = nullptr, *edtCI = nullptr,
                     *edtPercCapital = nullptr, *edtInscInss = nullptr, *edtNumDep = nullptr, *edtPensao = nullptr;
    kx::ui::DataComboBox *cmbCargo = nullptr;
    kx::ui::RadioGroup *rgTipoSocio = nullptr;
    kx::ui::DataCheckBox *chkAssina = nullptr, *chkDescInss = nullptr;
    // The company's establishments and cost centres, read only
    kx::ui::DataGrid *DBGridLotacao = nullptr, *DBGridCCusto = nullptr;

    // "Pessoal"
    kx::ui::DataEdit *edtCodRec = nullptr, *edtCodGps = nullptr, *edtFpas = nullptr, *edtCodTer = nullptr,
                     *edtMesDissidio = nullptr, *edtPat = nullptr, *edtFap = nullptr, *edtPerDesfol = nullptr;
    kx::ui::DataCheckBox *chkMarcaCCusto = nullptr, *chkQuinquenio = nullptr, *chkSat = nullptr;
    kx::ui::DataEdit *edtCdSindTrab = nullptr, *edtPonto = nullptr;
    kx::ui::DataRadioGroup *rgArred = nullptr;
    QPushButton *btnCodRec = nullptr, *btnCodGps = nullptr, *btnFpas = nullptr, *btnSindTrab = nullptr,
                *btnPonto = nullptr;
    kx::ui::RadioGroup *rgPonto = nullptr; // " Tipo de Sistema de Controle de Ponto "
    QLabel *lblFap = nullptr;

    // "Fiscal"
    kx::ui::RadioGroup *rgTributacao = nullptr;
    kx::ui::DataCheckBox *chkICMS = nullptr, *chkISS = nullptr, *chkIPI = nullptr, *chkCIAP = nullptr,
                         *chkProduto = nullptr;
    kx::ui::DataEdit *edtCodSN = nullptr, *edtCodSNSec = nullptr, *edtCodAcesso = nullptr, *edtCpfResp = nullptr;
    QPushButton *btnSNPrincipal = nullptr, *btnSNSecundario = nullptr;
    QLabel *lblSNPrincipal = nullptr, *lblSNSecundario = nullptr;
    QLabel *lblNotaSN1 = nullptr, *lblNotaSN2 = nullptr;
    kx::ui::DataRadioGroup *rgRegimeIcms = nullptr, *rgPorte = nullptr;
    kx::ui::DataCheckBox *chkPMIC = nullptr, *chkMAINV = nullptr, *chkAlserAlcom = nullptr, *chkResumo = nullptr;
    kx::ui::DataEdit *edtCodIrpjM = nullptr, *edtCodIrpjS = nullptr;
    QLabel *lblIrpjM = nullptr, *lblIrpjS = nullptr;
    kx::ui::DataComboBox *cmbCNF1 = nullptr;

    // "Contábil"
    QComboBox *cmbMascara = nullptr;
    kx::ui::DataCheckBox *chkMDVConta = nullptr, *chkMDVReduz = nullptr;
    kx::ui::DataEdit *edtRJunta = nullptr, *edtLocalReg = nullptr, *edtDtJunta = nullptr;

    // "Observações"
    kx::ui::DataMemo *memObs = nullptr;
    kx::ui::DataEdit *edtMora = nullptr, *edtMulta = nullptr, *edtJuros = nullptr;

    QString Modo;
    QString MascaraAnterior;
    QVariant EmpresaInicial;

    void AbreEmpresa();
    void AbreSocio();
    void AbreCCusto();

    void btnEdiClick() override;
    bool btnSalClick() override;
    void btnCanClick() override;
    void btnExcClick() override;
    void cmbMascaraExit();
    void edtInscricaoExit();
    void btnSNClick(int tag);
    void SpeedButton2Click();
    void btnRelClick();
    void btnLogoClick();
    void btnCertificadoClick();
    void btnPontoClick();
    void rgPontoClick(int item);
    void lblFapClick();
    void cmbEstadoExit();
    void edtCnaeExit();
    void edtFpasExit();
    void rgGrupoESocialExit();
    void cmbCNF1Exit();
    void TabCadastroShow();
    void rgRegimeClick(); // the tax-regime and the "Regime" groups alike
    void TabPessoalShow();
    void TabFiscalShow();

    void btnIncluirSocioClick();
    void btnAlterarSocioClick();
    void btnSalvarSocioClick();
    void btnCancelarSocioClick();
    void btnExcluirSocioClick();
    void rgTipoSocioExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
    void FormShow() override;
    void novoRegistro() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    void aposCancelar() override;
    bool podeExcluir() override;
    void aposMovimento() override;
    void mostraPesquisa() override;

private:
    void aplicaDireitos();
    void botoesPelaLista();
    void botoesSocios(bool edicao);
    void mostraDescricaoSN();
    void mostraLogotipo();
    void mostraDescricoes();
    void mostraPresumido();
    void abreDoCadastro();
    template <class F> void abreForm(int tag = 0);
    void aplicaVisibilidadeFiscal();
    QString razaoAtual() const;

    bool m_fechando = false;
};
