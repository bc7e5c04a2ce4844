#pragma once

#include <QString>
#include <QStringList>

namespace kx::print {
class TextPrintJob;
}

// The pre-filled pages of the fiscal books (TABTXTL.TXT with values,
// TABTXTM.TXT without) with the working company's identity put in, and the
// model page of the stock-control book.
namespace kx::fiscal {

struct EmpresaModelo
{
    QString razaoSocial, inscricaoEstadual, cpfCnpj;
};

// "Modelos": the register models P1 and P2, or P1/A and P2/A.
enum class Modelos { P1P2 = 0, P1AP2A = 1 };

inline const QString ArquivoComValores = QStringLiteral("TABTXTL.TXT");
inline const QString ArquivoSemValores = QStringLiteral("TABTXTM.TXT");

// The line with the company's name, state registration and CNPJ in place of
// the model's placeholders, cut to 157 characters.
QString preencheModelo(const QString &linha, const EmpresaModelo &empresa);

// The models' pages, `vias` times over: 66 lines by 160 columns, 6 lines per
// inch, Epson text mode, accents folded. A line beginning with "*" ends a
// page; the sections of the other models are left out. Opens the job.
void escreveModelosLivros(kx::print::TextPrintJob &job, const QStringList &linhas, Modelos modelos,
                          const EmpresaModelo &empresa, int vias);

// The stock-control book's model page: 88 lines by 160 columns, 8 lines per
// inch, graphic printing. Opens the job.
void escreveModeloControleEstoque(kx::print::TextPrintJob &job, const EmpresaModelo &empresa, const QString &pagina,
                                  const QString &inicio, const QString &fim);

} // namespace kx::fiscal
