#pragma once

#include "app/URemoto.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <memory>

class Dataset;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataGrid;
class DataMemo;
class MaskedEdit;
}

namespace kx::app {

// "Envio" + customer code + "_" + the request number in at least 4 digits + ".TXT".
QString nomeArquivoSolicitacao(const QString &codigo, int codPen);
// The one line of a request file: date, time and the request as stored.
QString linhaSolicitacao(const QDate &dataIni, const QTime &horaIni, const QString &descricao);

// The first line of an answer file.
struct RetornoSuporte
{
    QDate dataFim; // invalid when blank
    QTime horaFim; // invalid when blank
    QString andamento;
};
RetornoSuporte lerRetorno(const QString &primeiraLinha);
// The request number an answer file names (characters 13 to 16); 0 when none.
int numeroDoRetorno(const QString &nomeArquivo);

// Support requests sent to the maker and the answers it leaves on its server.
class TOF_Suporte : public kx::ui::Form
{
    Q_OBJECT
public:
    TOF_Suporte(ServidorRemoto servidor, QWidget *parent = nullptr);
    ~TOF_Suporte() override;

    QTabWidget *PageControl1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPlainTextEdit *MemoDescricao = nullptr;
    QPlainTextEdit *MemoRetorno = nullptr;
    QPushButton *btnNovo = nullptr;
    QPushButton *btnEditar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnReceber = nullptr;
    QPushButton *btnFechar = nullptr;
    kx::ui::MaskedEdit *edtDataIni = nullptr;
    kx::ui::MaskedEdit *edtHoraIni = nullptr;
    QLineEdit *edtAtendente = nullptr;
    kx::ui::DataMemo *memoDescricao = nullptr;
    QListWidget *ListaRetornos = nullptr;

    Dataset *grade() const { return m_grade.get(); }
    // The request of the grid's current row, 0 when the grid is empty.
    int pendenciaAtual() const;

    void btnNovoClick();
    void btnEditarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnEnviarClick();
    void btnReceberClick();
    // Sends one request; it is marked sent only when the server took it.
    bool enviaSolicitacao(int codPen);
    // Applies the answers waiting on the server; the number applied.
    int recebeRetornos();
    void carregaGrade();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void buildUi();
    void abrePendencia(int codPen);
    void modoCadastro(bool on);
    QString codigo() const;

    ServidorRemoto m_servidor;
    std::unique_ptr<Dataset> m_grade;
    bool m_shown = false;
};

} // namespace kx::app
