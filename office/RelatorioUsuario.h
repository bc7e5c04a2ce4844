#pragma once

#include "data/SchemaCatalog.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <stdexcept>

// The list report a user composes over one table: the columns, the sort
// keys and the selection come from the user's definition rows; table and
// column names only from the database's own catalogue, selection values
// always bound.
namespace kx::office {

// Why a definition is refused; the message is for the user.
class DefinicaoInvalida : public std::runtime_error
{
public:
    explicit DefinicaoInvalida(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The tables offered, in the list's order. Users, rights and parameters
// (password hashes, stored secrets) are never offered.
const QStringList &tabelasRelatorio();
bool tabelaPermitida(const QString &tabela);

// The columns of a table offered, as the database describes them; empty for
// one not offered or not there.
QList<kx::schema::DbColumn> camposRelatorio(const kx::schema::SchemaCatalog &catalogo, const QString &tabela);

// The print width proposed for a column of that type: the size of a text
// (above 80, 50); the precision of a NUMERIC or DECIMAL; 14 otherwise.
int larguraCampo(const QString &tipo);

// A definition row of O_CRIAREL.
struct ColunaRelatorio
{
    int ordem = 0;
    QString campo;
    int tamanho = 0;
    QString ordena;  // blank or a digit 1 to 9
    QString selecao; // the value looked for
    QString cp;      // the condition as picked; its first two characters count
};

// The conditions of the pick list.
const QStringList &condicoesPesquisa();

struct ConsultaRelatorio
{
    QStringList texto;    // as shown: "?" where a value is bound
    QString sql;          // as run: the same with named parameters
    QVariantList valores; // in the order of the "?"
    QVariantMap params;
    int colunas = 0;
};

// The select of the definition over an offered table: every column checked
// against the table's, the working company's rows only when the table has
// COD_EMP, the conditions of the rows with a selection, the sort keys in
// digit order. Throws DefinicaoInvalida.
ConsultaRelatorio geraConsulta(const QString &tabela, const QList<kx::schema::DbColumn> &colunasTabela,
                               const QList<ColunaRelatorio> &definicao, const QVariant &codEmp);

// The working company as the long heading prints it.
struct EmpresaRelatorio
{
    QString codigo, razaoSocial, cpfCnpj, inscricaoEstadual;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
};

struct ImpressaoRelatorio
{
    bool direto = false; // straight to the printer (else for viewing)
    int linhasPagina = 0; // L
    int linhasExtras = 0; // E: blank lines that complete a continuous page
    QString titulo;
    int paginaInicial = 2;
    int vias = 1;
    bool empresaNaTabela = false;
    bool imprimeEndereco = false;
    EmpresaRelatorio empresa;
    QDate hoje;
};

// The list's lines: headings when a page is full (the long one while the
// page number is below 3), one line per row, each copy after the other.
QStringList listaRelatorio(const ImpressaoRelatorio &impressao, const QList<ColunaRelatorio> &definicao,
                           const QList<QVariantList> &linhas);
// What goes before the lines on the printer: condensed (font "7") or normal
// print, ESC "M" and the line spacing ESC "0" or ESC "2".
QByteArray preparoImpressora(bool fonte7, bool espacamento2mm);
// A value as the list prints it.
QString textoValor(const QVariant &valor);

// Runs the select in a read-only transaction of its own on the database.
QList<QVariantList> executaConsulta(class Database *database, const ConsultaRelatorio &consulta);

} // namespace kx::office
