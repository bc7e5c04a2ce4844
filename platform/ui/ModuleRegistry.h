#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QWidget;

namespace kx::ui {

// The forms the main window and the modules open, by the name of their class
// ("TPESSOAL", "TCF_CONTABIL", "TFEditor"...). Each module registers its own,
// so that a module opens another's form, or the shell's, without linking it:
// the opener creates the form with the Tag given, shows it modally and frees it.
class ModuleRegistry
{
public:
    // The values are set on the form as properties before it is shown (the
    // mail form's recipient, for one).
    using Opener = std::function<void(QWidget *parent, int tag, const QVariantMap &valores)>;
    using SimpleOpener = std::function<void(QWidget *parent, int tag)>;

    static void registra(const QString &chave, Opener opener);
    static void registra(const QString &chave, SimpleOpener opener);
    static bool registrado(const QString &chave);
    // Opens the form; an unregistered one is announced to the user with its
    // caption instead. Returns whether a form was opened.
    static bool abre(const QString &chave, const QString &titulo, QWidget *parent, int tag = 0,
                     const QVariantMap &valores = {});
    // Runs the form when it is registered; silent otherwise.
    static bool abreSeRegistrado(const QString &chave, QWidget *parent, int tag = 0, const QVariantMap &valores = {});
    // Every registered name (the tests walk them all).
    static QStringList chaves();
    // Tests only.
    static void limpa();
};

// The usual opener: create with the Tag, set the values, show modally, free on return.
template <class F>
void abreFormulario(QWidget *parent, int tag, const QVariantMap &valores)
{
    F form(parent);
    form.setTag(tag);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        form.setProperty(it.key().toLatin1().constData(), it.value());
    form.showModal();
}

} // namespace kx::ui
