#pragma once

#include "data/ConsultaSql.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The company list and the two-column address labels, apart from their form.
namespace kx::registers {

struct SelecaoLista
{
    int ordem = 0;     // 0 Razão Social, 1 Código da Empresa
    int atividade = 0; // 0 Ativas e Inativas, 1 Ativas, 2 Inativas
    int opcao = 0;     // 0 all companies, 1 by state/city/district, 2 the working company
    QString estado, cidade, bairro;
    QVariant empresaTrabalho; // the working company's code (option 2 of the labels)
};

kx::data::ConsultaSql consultaListaEmpresas(const SelecaoLista &s);
kx::data::ConsultaSql consultaEtiquetas(const SelecaoLista &s);

struct SocioLista
{
    QString nome, cargo, cpf, ci;
    double percCapital = 0;
};

struct EmpresaLista
{
    QString codEmp, razaoSocial, telefones, contato, cpfCnpj, inscricaoEstadual;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
    QList<SocioLista> socios;
};

// The office, as the header shows it.
struct EscritorioLista
{
    QString razaoSocial, telefones, endereco, numero, complemento, bairro, cidade, estado, cep;
};

QList<EmpresaLista> leEmpresas(Database *db, Transaction *tr, const kx::data::ConsultaSql &consulta, bool comSocios);

// Sets the job up (88 lines, 96 columns, 8 lpi, 12 cpi, accents folded),
// opens it and places the list.
void escreveListaEmpresas(kx::print::TextPrintJob &job, const EscritorioLista &escritorio,
                          const QList<EmpresaLista> &empresas, bool imprimeSocios);

// One address label: the name, the street and the place.
struct Etiqueta
{
    QString razaoSocial, endereco, numero, complemento, bairro, cidade, estado, cep;
};

// The raw bytes of address labels: condensed print, two labels a row, six
// printer lines a row, the CEP in normal pitch struck twice.
QByteArray etiquetasEndereco(const QList<Etiqueta> &etiquetas);

QByteArray etiquetasEmpresas(const QList<EmpresaLista> &empresas);

} // namespace kx::registers
