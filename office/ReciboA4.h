#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace kx::report {
class ReportDocument;
} // namespace kx::report

namespace kx::office {

// The office's identity on the letterhead, from the parameters row.
struct Timbre
{
    QString escritorio;  // RAZAO_SOCIAL
    QString contador;    // CONTADOR
    QString contato;     // telephone and e-mail line
    QString rua;         // street line
    QString bairro;      // district, city and state line
    QString registro;    // the accountant's council registration
    QString cidade, estado;
};

// What the A4 receipt prints, the values as the form's fields show them.
struct ReciboFolha
{
    int numero = 0;
    QDate data;
    QStringList pagador; // name, street line, district line
    struct Item
    {
        QString descricao;
        QString valor;
        bool desconto = false;
    };
    QList<Item> itens; // the income lines, then the deductions, as typed
    QString totalRendimentos, totalDescontos, liquido;
    QString observacao;
};

// The one-page A4 receipt on the office's letterhead (the upper half of the
// sheet). The items are the filled income lines and the first four filled
// deduction lines, nine rows at most.
class ReciboA4
{
public:
    static void monta(kx::report::ReportDocument &doc, const Timbre &t, const ReciboFolha &r);
    // "CIDADE/UF, dd de Mês de yyyy".
    static QString linhaData(const Timbre &t, const QDate &data);
};

} // namespace kx::office
