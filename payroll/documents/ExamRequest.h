#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kx::payroll::documentos {

// The referral of an employee to a clinic with the money for the exams: one
// copy per page from line 3, the amount and its words never cut.
class SolicitacaoExame : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{5, 88};

    int vias = 2;
    QDate emissao;
    QString clinica, endereco;
    double valor = 0; // 0: left blank for the hand

    // The typed amount: empty or a number from 0 to 999.999,99; otherwise
    // the message to show.
    static std::optional<double> leValor(const QString &digitado, QString &erro);

    void preparaPagina(kx::print::TextPrintJob &job) const override;
    Quadro quadro(const Ficha &empregado, const Ficha &empresa) const; // page lines
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;

private:
    // "R$", the amount, "(", the words, ")" after `inicio` on `linha`; the
    // words going on to the next line when the box ends first. The lines used.
    int linhasDoValor(Quadro &q, int linha, const QString &inicio) const;
};

} // namespace kx::payroll::documentos
