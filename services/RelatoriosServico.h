#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace kx::print {
class TextPrintJob;
}

// The text reports of the service form: the list of invoices, the
// INSS-retention statement and the invoice on its pre-printed form. Each
// writer places its lines on a job whose geometry it sets; the form opens the
// preview.
namespace kx::services {

struct LinhaServico
{
    QDate data;
    QString nota;
    double valor = 0, valorbc = 0, iss = 0, issRetido = 0, valord = 0, valorIra = 0, bcimp = 0, valorRti = 0;
    QString codIr, codTomador, obs;
    int codCliente = 0;
};

struct EmpresaRelatorio
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, inscricaoMunicipal, endereco, numero, complemento, bairro, cidade, estado, cep;
};

struct Tomador
{
    QString razaoSocial, ceiCnpj;
};
using Tomadores = QHash<QString, Tomador>; // by COD_TOMADOR, trimmed

struct ClienteNota
{
    QString razaoSocial, endereco, numero, complemento, bairro, cidade, estado, cpfCnpj, inscricaoMunicipal;
};
using Clientes = QHash<int, ClienteNota>;

// The company's lines (6, 7, 9 and 10) of the heads of the list and the book.
void escreveEmpresa(kx::print::TextPrintJob &job, const EmpresaRelatorio &empresa);

// "Lista de Notas Lançadas": `inicio` is the period start as typed.
void escreveListaNotas(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                       const EmpresaRelatorio &empresa, const QString &inicio, const Tomadores &tomadores);

// "Demonstração de Retenção de INSS" of the invoices with INSS retained.
void escreveDemonstrativoInss(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                              const EmpresaRelatorio &empresa, const QDate &inicio, const Tomadores &tomadores);

// "Imprimir Nota": one pre-printed form per invoice.
void escreveNotas(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas, const Clientes &clientes);

// F5 in the list: each invoice's number and customer, two lines apart.
void escreveListaClientes(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                          const Clientes &clientes);

// The invoice print drives every printer whose name starts with "EPSON" in
// text mode (the other reports only the "EPSON F" and "EPSON L" models).
bool epsonNaNota(const QString &impressora);

} // namespace kx::services
