#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kx::app {

// The forms the main window opens, by the name of their class ("TPESSOAL",
// "TCF_CONTABIL", "TFEditor"...). Each module registers its own: the opener
// creates the form with the Tag given, shows it modally and frees it.
class ModuleRegistry
{
public:
    using Opener = std::function<void(QWidget *parent, int tag)>;

    static void registra(const QString &chave, Opener opener);
    static bool registrado(const QString &chave);
    // Opens the form; an unregistered one is announced to the user with its
    // caption instead. Returns whether a form was opened.
    static bool abre(const QString &chave, const QString &titulo, QWidget *parent, int tag = 0);
    // Runs the form when it is registered; silent otherwise.
    static bool abreSeRegistrado(const QString &chave, QWidget *parent, int tag = 0);
    // Tests only.
    static void limpa();
};

// Registers the forms of every module linked into the program.
void registraModulos();

} // namespace kx::app

namespace kx::app {

// The usual opener: create with the Tag, show modally, free on return.
template <class F>
void abreFormulario(QWidget *parent, int tag)
{
    F form(parent);
    form.setTag(tag);
    form.showModal();
}

} // namespace kx::app
