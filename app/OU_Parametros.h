#pragma once

#include "platform/net/NetResult.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QString>

class Dataset;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kx::net {
class FileTransfer;
}

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class MaskedEdit;
}

namespace kx::app {

enum class TipoInscricao { Nenhum = -1, CNPJ = 0, CPF = 1, CEI = 2 };

// The document type a stored, cleaned document stands for: 14 characters
// CNPJ, 11 CPF, 12 CEI, anything else none (the office's edit); for the
// validation document any other length is CEI.
TipoInscricao tipoDoEscritorio(const QString &limpo);
TipoInscricao tipoDaValidacao(const QString &limpo);
QString mascaraDigitacao(TipoInscricao tipo);
// The document with the punctuation of its type (none counts as CEI); an
// empty one is the mask's literals with blanks.
QString documentoComMascara(TipoInscricao tipo, const QString &texto);

// The defaults the form puts in the parameters row when it opens.
void aplicaPadroesParametros(Dataset *variavel);

// The required fields of "&Gravar / Sair", in the order they are checked:
// the message of the first one missing, or empty when all are there.
struct CamposObrigatorios
{
    QString bk, razaoSocial, inscricao, endereco, bairro, cidade, estado, cep, contato, telefones;
};
// Index of the first missing field (0 = backup, 1 = Razão Social, ...), -1 when none.
int primeiroObrigatorioFaltando(const CamposObrigatorios &campos);
QString mensagemObrigatorio(int indice);

// Brings the files of the server folder the client points at into pasta.
// The folder's former files are replaced only once every file has arrived:
// a transfer that fails, or finds no file, leaves them as they were.
kx::net::NetResult baixaSchemas(kx::net::FileTransfer &cliente, const QString &pasta,
                                const std::function<void(int feitos, int total)> &progresso = {});

// The system parameters form.
class TOF_Parametros : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Parametros(QWidget *parent = nullptr);
    ~TOF_Parametros() override;

    QLabel *lblCodigo = nullptr;
    kx::ui::DataEdit *edtRazao = nullptr;
    QComboBox *cbTipoInscricao = nullptr;
    kx::ui::MaskedEdit *edtInscricao = nullptr;
    kx::ui::DataEdit *edtIE = nullptr;
    kx::ui::DataEdit *edtEndereco = nullptr;
    kx::ui::DataEdit *edtBairro = nullptr;
    kx::ui::DataEdit *edtCidade = nullptr;
    kx::ui::DataComboBox *cbEstado = nullptr;
    kx::ui::DataEdit *edtCep = nullptr;
    kx::ui::DataEdit *edtContato = nullptr;
    kx::ui::DataEdit *edtTelefones = nullptr;
    kx::ui::DataEdit *edtCRC = nullptr;
    kx::ui::DataEdit *edtIINSS = nullptr;
    kx::ui::MaskedEdit *edtCPFContador = nullptr;
    kx::ui::DataEdit *edtNumSerie = nullptr;
    QComboBox *cbTipoValidacao = nullptr;
    kx::ui::MaskedEdit *edtCEIVal = nullptr;
    kx::ui::DataComboBox *rgBK = nullptr;
    kx::ui::DataCheckBox *chkEnvia = nullptr;
    kx::ui::DataCheckBox *chkEscala = nullptr; // the same column ENVIA
    kx::ui::DataCheckBox *chkTCF = nullptr;
    QPushButton *sbOk = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *sbtnGetCert = nullptr;
    QProgressBar *Gauge1 = nullptr;

    // Every bound control by its column.
    QWidget *controle(const QString &coluna) const { return m_controles.value(coluna); }

    void sbOkClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void sbtnGetCertClick();
    void escolheTipoInscricao(int tipo);
    void escolheTipoValidacao(int tipo);
    // The leaving checks of the three document edits.
    void saiDocumento(kx::ui::MaskedEdit *edit);
    void saiIINSS();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void buildUi();
    void atualizaSchemas(const QString &nome, const QString &pastaRemota);

    QHash<QString, QWidget *> m_controles;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace kx::app
