#pragma once

#include "data/ConsultaSql.h"
#include "fiscal/ParceirosRegras.h"
#include "registers/OQ_EmpresasLista.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Transaction;

namespace kx::report {
class ReportDocument;
}

// The supplier and customer lists (A4, with the company's header) and their
// address labels, apart from the list form.
namespace kx::fiscal {

// What tells the two lists apart.
struct ListaParceiro
{
    const TabelaParceiro *tabela = nullptr;
    QString titulo;       // "LISTA DE FORNECEDORES"
    QString total;        // "Total de Fornecedores"
    QString telefone;     // the phones' column
    bool soAtivos = false;   // the customer list leaves inactive customers out
    bool cpfNaPrimeira = true; // CPF/CNPJ on the first line and the registration on the second, or the reverse
};

const ListaParceiro &listaFornecedores();
const ListaParceiro &listaClientes();

struct SelecaoParceiros
{
    int ordem = 0; // 0 Razão Social, 1 code
    QString estado, cidade, bairro;
    QVariant codigo; // the partner chosen individually
};

kx::data::ConsultaSql consultaListaParceiros(const ListaParceiro &l, const QVariant &codEmp, const SelecaoParceiros &s);

// The distinct states of the company's partners, the cities of a state, the
// districts of a state and city; blanks left out.
kx::data::ConsultaSql consultaLocais(const ListaParceiro &l, const QVariant &codEmp, const QString &estado = {},
                                     const QString &cidade = {});

struct ParceiroLista
{
    QString codigo, razaoSocial, contato, telefones, cpfCnpj, inscricaoEstadual;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
};

QList<ParceiroLista> leParceiros(Database *db, Transaction *tr, const ListaParceiro &l,
                                 const kx::data::ConsultaSql &consulta);

// The working company as the list's header shows it.
struct EmpresaCabecalho
{
    QImage logotipo;
    QString razaoSocial, cpfCnpj, endereco, numero, complemento, bairro, cidade, estado, cep, telefone, fax, email;
};

void escreveListaParceiros(kx::report::ReportDocument &document, const ListaParceiro &l, const EmpresaCabecalho &empresa,
                           const QDate &data, const QList<ParceiroLista> &parceiros);

QByteArray etiquetasParceiros(const QList<ParceiroLista> &parceiros);

} // namespace kx::fiscal
