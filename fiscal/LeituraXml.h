#pragma once

#include "platform/xml/ArvoreXml.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading of NF-e, NFC-e and CT-e files: the document's values by element
// name, its groups, items and instalments, and the conversions the fiscal
// imports apply to them. Nothing here writes; the imports decide where each
// value goes.
namespace kx::fiscal {

// A group of a document (the emitter, an item, the totals, the billing...).
// A value is the first element of that name inside the group, in the file's
// order, trimmed; a missing one is empty, never an error.
class GrupoXml
{
public:
    GrupoXml() = default;
    explicit GrupoXml(kx::xml::ElementoXml elemento);

    // The file has no such group: every value of it is empty.
    bool vazio() const { return m_vazio; }
    QString nome() const { return m_elemento.nome; }

    QString valor(const QString &tag) const;
    QString atributo(const QString &nomeAtributo) const { return m_elemento.atributo(nomeAtributo); }
    // The first group of that name (or of any of the names) inside this one.
    GrupoXml grupo(const QString &nomeGrupo) const;
    GrupoXml grupo(const QStringList &nomes) const;
    // Every group of that name inside this one, in the file's order.
    QList<GrupoXml> grupos(const QString &nomeGrupo) const;

    const kx::xml::ElementoXml &elemento() const { return m_elemento; }
    bool operator==(const GrupoXml &outro) const = default;

private:
    kx::xml::ElementoXml m_elemento;
    bool m_vazio = true;
};

enum class TipoXml { Desconhecido, NFe, NFCe, CTe };

// One "det" of an NF-e.
struct ItemXml
{
    int numero = 0;  // its nItem; its place among the items when that is missing
    QString bcIcms;  // the base of its ICMS group, apart from the IPI, PIS and COFINS bases
    GrupoXml det;

    // "BCICMS" gives bcIcms; any other tag the item's first element so named.
    QString valor(const QString &tag) const;
    bool operator==(const ItemXml &outro) const = default;
};

// One "dup" of the billing group.
struct ParcelaXml
{
    QString numero;               // nDup; the fallbacks when it is empty or missing
    QString vencimento;           // DataXML of dVenc; empty when it has none
    std::optional<double> valor;  // ValorVirgula of vDup; none when it has none
    bool operator==(const ParcelaXml &outro) const = default;
};

// An NF-e, NFC-e or CT-e as read from its file.
struct DocumentoEletronico
{
    QString arquivo;
    QString erro;   // why the file could not be read (the parser's reason, with line and column); empty when it was
    bool grandeDemais = false; // the file passes the size the parser holds
    TipoXml tipo = TipoXml::Desconhecido;
    QString numero; // nNF, else nCT
    QString modelo; // mod
    QString chave;  // the 44 digits of the access key, or empty
    GrupoXml documento; // the whole file: a value is its first occurrence anywhere
    QList<ItemXml> itens;
    QList<ParcelaXml> parcelas;

    bool lido() const { return erro.isEmpty(); }
    QString valor(const QString &tag) const { return documento.valor(tag); }
    GrupoXml grupo(const QString &nome) const { return documento.grupo(nome); }
    GrupoXml grupo(const QStringList &nomes) const { return documento.grupo(nomes); }

    GrupoXml emitente() const { return grupo(QStringLiteral("emit")); }
    GrupoXml destinatario() const { return grupo(QStringLiteral("dest")); }
    GrupoXml total() const { return grupo(QStringLiteral("total")); }
    GrupoXml cobranca() const { return grupo(QStringLiteral("cobr")); }
    GrupoXml valoresPrestacao() const { return grupo(QStringLiteral("vPrest")); }
    GrupoXml impostos() const { return grupo(QStringLiteral("imp")); }

    // DataXML of dEmi, else of dhEmi.
    QString dataEmissao() const;
};

// The namespaces of the two layouts; a document is an NF-e or a CT-e only
// in its own.
inline constexpr char EspacoNFe[] = "http://www.portalfiscal.inf.br/nfe";
inline constexpr char EspacoCTe[] = "http://www.portalfiscal.inf.br/cte";

// Reads a document from its bytes. A text that is not well-formed XML, or
// an instalment whose amount is no number, gives a document with erro set;
// a well-formed file that is not a fiscal document of those namespaces
// gives the type Desconhecido.
DocumentoEletronico leDocumentoXml(const QByteArray &conteudo, const QString &arquivo = QString());
// The access key of the Id of infNFe or infCte, found in the bytes without
// parsing them (a large file is refused by its key before it is read);
// empty when the file has none there.
QString chaveSemLer(const QByteArray &conteudo);
// The same from a file; a file that can't be opened raises EInOutError.
DocumentoEletronico leArquivoXml(const QString &caminho);

// yyyy-mm-dd or yyyy-mm-ddThh:mm:ss+zz:zz as dd/mm/yyyy; empty stays empty.
QString DataXML(const QString &valor);
QDate dataXml(const QString &valor);

// An amount with the point as decimal separator; none when empty. A text
// that is not a number raises EConvertError (an instalment's amount too,
// when the document is read).
std::optional<double> ValorVirgula(const QString &valor);
// An amount of two decimals; empty counts as zero.
double ValorCentesimos(const QString &valor);
// An amount of up to four decimals (quantities, rates); empty counts as zero
// and five decimals or more give none.
std::optional<double> ValorDecimais(const QString &valor);
// The unit value of an item (up to ten decimals); empty counts as zero.
double valorUnitario(const QString &valor);

// The formats of the registers (the CNPJ's and CPF's are in common).
QString formataCep(const QString &valor);
QString formataFone(const QString &valor);
// The CNPJ of the group formatted, or its CPF when it has no CNPJ value.
QString cnpjOuCpf(const GrupoXml &grupo);
// cProd trimmed, its last 14 characters, trimmed again.
QString codigoProduto(const QString &valor);
// "0" + the CST of an item.
QString cstItem(const QString &valor);
// The item's tax situation as the books write it: the origin and the CST
// of its ICMS group (origin 0 and CST 60 give "060"); empty when it has no
// CST (a Simples Nacional CSOSN).
QString situacaoItem(const ItemXml &item);
// uCom in upper case.
QString unidadeItem(const QString &valor);

} // namespace kx::fiscal
