#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kx::ui {
class MaskedEdit;
}

namespace kx::cash {

// The bookkeeping account a cash account or a bank account posts to: a search
// box, its "..." button and the title label, on a row of the form's layout
// under the search hint. Leaving the box searches the working company's
// chart and takes only an account of the highest grade; "..." takes whatever
// the chooser ends on. The choice is kept here until the record is saved.
class LigacaoContabil : public QObject
{
    Q_OBJECT
public:
    LigacaoContabil(QWidget *form, QFormLayout *campos, const QString &rotulo, const char *nomeEdit,
                    const char *nomeBotao, const char *nomeTitulo, std::function<int()> grauMaximo);

    kx::ui::MaskedEdit *edit = nullptr;
    QPushButton *botao = nullptr;
    QLabel *titulo = nullptr;
    // Where the focus goes after a search took an account.
    QWidget *proximo = nullptr;

    QString conta() const { return m_conta; }
    QString tituloConta() const { return m_titulo; }
    // The account and title (the label "..." without a title).
    void mostra(const QString &conta, const QString &titulo);

    // Leaving the box with a text in it.
    void sai();
    // The "..." button.
    void escolhe();

    static const QString MsgGrauMaior;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    std::function<int()> m_grauMaximo;
    QString m_conta, m_titulo;
    bool m_saindo = false;
};

} // namespace kx::cash
