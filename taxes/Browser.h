#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::taxes {

// The Simples Nacional portal on the host of kordex.ini.
QString portalSimplesNacional();
// Its login page of today's DAS.
QString entradaSimplesNacional();
// Its login page for a year's DAS: today's page after 2011.
QString entradaSimplesNacional(int ano);

// The address list of the browser form: the address goes to the top, taken
// out of where it stood (letter case ignored).
void poeNoTopo(QStringList &lista, const QString &endereco);

} // namespace kx::taxes

// The way to the Simples Nacional portal: its login page opens in the
// desktop's browser, and the company's CNPJ, the responsible person's CPF and
// the access code wait here, without punctuation, for the copy buttons.
// Shown without waiting; closing the window frees it.
class TFrmInternet : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFrmInternet(QWidget *parent = nullptr);

    QComboBox *URLs = nullptr;   // "Endereço"
    QLabel *StatusBar1 = nullptr;
    QLineEdit *edtCnpj = nullptr, *edtCpfResp = nullptr, *edtCodAcesso = nullptr;
    QPushButton *BitBtnCnpj = nullptr, *BitBtnCpf = nullptr, *BitBtnAcesso = nullptr;

    // The three values of a company, as they are stored; the form offers
    // them through PreparaSefip. The working company's until a caller gives
    // its own.
    void setValores(const QString &cpfCnpj, const QString &cpfResp, const QString &codAcesso);
    // Opens the address of the address box and puts it at the top of its list.
    void NavegaEndereco();
    // The year whose login page opens first: the open DAS form's period,
    // else the current year.
    static int anoDoPortal();

    // A new window over a form that is shown modally (so that it takes
    // input while that form is open); the form lets it go when it closes.
    static TFrmInternet *abre(QWidget *dono);
    // The windows opened over the form stay open on their own.
    static void solta(QWidget *dono);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paginaInicial();
    QStringList lista() const;
};
