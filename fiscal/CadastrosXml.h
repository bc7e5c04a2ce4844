#pragma once

#include "fiscal/LeituraXml.h"
#include "fiscal/ParceirosRegras.h"

#include <QHash>
#include <QString>
#include <QVariant>

class TDM;

// The company's registers as the XML imports fill them: the partner of a
// document found by its CPF/CNPJ or created from the file, the products of
// its items, and the look-ups of CFOPs and natures of operation. Every value
// of a file reaches the database as a bound parameter.
namespace kx::fiscal {

// A partner as a document's group (emitter, recipient, carrier...) gives it.
struct ParceiroXml
{
    QString documento; // CNPJ formatted, else CPF formatted
    QString razao, endereco, numero, bairro, cidade, uf, cep, fone, ie;

    static ParceiroXml de(const GrupoXml &grupo);
    // The digits of its CPF/CNPJ; empty when the file gives none.
    QString digitos() const;
};

// The partner an import settled on; codigo null when the file has no
// CPF/CNPJ.
struct Parceiro
{
    QVariant codigo;
    QString estado;
};

// A product as an item of a document gives it.
struct ProdutoXml
{
    QString codigo;    // product code rule of cProd
    QString descricao; // xProd
    QString ncm;
    QString unidade;   // uCom in upper case
    std::optional<double> valor; // vProd
    QString situacao;  // "0" + the item's first CST

    static ProdutoXml de(const ItemXml &item);
};

// A file's text for a column of that width: trimmed, cut, empty as null.
QVariant textoColuna(const QString &texto, int largura);

class CadastrosXml
{
public:
    explicit CadastrosXml(TDM &dm);

    QVariant empresa() const { return m_emp; }
    QString estadoEmpresa() const;
    // The digits of the working company's CPF/CNPJ.
    QString documentoEmpresa() const;

    // The first partner of the company whose CPF/CNPJ has these digits,
    // whatever punctuation the register holds; null when none.
    QVariant localiza(const TabelaParceiro &tabela, const QString &digitos) const;

    // The supplier of the document's digits, else a new one from the file
    // (a state or name the file lacks is taken from the company and the
    // text "XML-Importação"). An existing supplier is left as it is.
    Parceiro fornecedor(const ParceiroXml &p);
    // The customer of the document's digits, else a new one from the file
    // (named "Clientes Diversos" when the file gives no name). With
    // atualiza, an existing customer gets the name, address, phone and
    // registration the file carries; its CPF/CNPJ stays as registered.
    Parceiro cliente(const ParceiroXml &p, bool atualiza);

    // Writes the product: a new code is created; with atualiza, a code
    // already registered gets the values the file carries and keeps what
    // the register alone holds (fiscal class, rates, base reduction,
    // substitution base).
    void gravaProduto(const ProdutoXml &p, bool atualiza);

    // Whether T_CFOP has the code (d.ddd), remembered for the run.
    bool cfopExiste(const QString &cfop);
    // The first nature of operation of the company whose CFOP list
    // contains the code; null when none.
    QVariant natureza(const QString &cfop);

private:
    struct Regras;
    Parceiro parceiro(const Regras &regras, const ParceiroXml &p, bool atualiza);

    TDM &m_dm;
    QVariant m_emp;
    QHash<QString, bool> m_cfops;
};

} // namespace kx::fiscal
