#pragma once

#include "fiscal/LivrosRegistro.h"
#include "platform/ui/Form.h"

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace kx::print {
class TextPrintJob;
}

// The printing of a fiscal book of the working company: the period (preset
// from the fiscal form's), the first page, the copies, and the pages to the
// printer or the preview, with Editor.txt beside.
class FormLivroFiscal : public kx::ui::Form
{
    Q_OBJECT
public:
    FormLivroFiscal(const QString &nome, const QString &titulo, QWidget *parent = nullptr);

    QLineEdit *edtDatai = nullptr, *edtDataf = nullptr; // "Período:" dd/mm/yyyy
    QLineEdit *edtPagina = nullptr;                      // "Página inicial:"
    QLineEdit *edtVias = nullptr;                        // "Vias:"
    QPushButton *btnImprimir = nullptr, *btnVisualizar = nullptr, *btnFechar = nullptr;

    // Checks what was typed, then writes the book on a job that goes to the
    // printer or to the preview. False when nothing was printed.
    bool imprime(bool visualizar);

protected:
    void completaEmpresa(kx::fiscal::CabecalhoLivro &c) const;
    int codEmp() const;
    QFormLayout *campos() const { return m_campos; }
    // The register of entries or of exits of the period.
    void escreveRegistro(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c, bool entrada) const;
    // Writes the book into the job.
    virtual void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) = 0;

private:
    QFormLayout *m_campos = nullptr;
};

// "Livro de Entradas": model 1 for an IPI taxpayer, 1-A otherwise.
class TFR_Entrada : public FormLivroFiscal
{
    Q_OBJECT
public:
    explicit TFR_Entrada(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "Livro de Saídas": model 2 or 2-A.
class TFR_Saida : public FormLivroFiscal
{
    Q_OBJECT
public:
    explicit TFR_Saida(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "Livro Registro de Apuração de IPI" (Tag 3): model 8, one assessment for
// each IPI period of the fiscal form's ten-day selector.
class TFR_IPIPI : public FormLivroFiscal
{
    Q_OBJECT
public:
    explicit TFR_IPIPI(QWidget *parent = nullptr);

    QLineEdit *edtSaldo = nullptr; // "Saldo credor anterior:"

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

namespace kx::fiscal {
// Puts the book forms in the module registry.
void registraLivrosFiscais();
} // namespace kx::fiscal
