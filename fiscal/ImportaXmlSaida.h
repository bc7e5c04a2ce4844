#pragma once

#include "fiscal/CadastrosXml.h"
#include "fiscal/GravacaoXml.h"
#include "fiscal/LeituraXml.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class TDM;

// The working company's own NF-e, NFC-e and CT-e files recorded as exit
// documents: the header, the customer, the products and items, the
// breakdown lines by situation and CFOP, and the instalments.
namespace kx::fiscal {

// An item as the breakdown reads it.
struct ItemSaida
{
    double aliquota = 0; // AL_ICMS
    QString cfop;        // d.ddd, as issued
    qint64 valor = 0;    // cents: the ICMS base, else quantity times unit value

    // The item's amount: its base when above zero, else quantity times unit
    // value, each rounded half to even at the cent.
    static qint64 valorDe(double base, double quantidade, double unitario);
};

// A breakdown line (F_SAIDA_SITR).
struct LinhaSaida
{
    QString st, cf;
    qint64 vap = 0; // cents
    std::optional<double> al, icm;
    bool operator==(const LinhaSaida &) const = default;
};

// The breakdown of an NF-e exit by situation and CFOP, with the header
// totals the lines give.
class GeraSitrSaida
{
public:
    // desconto is the total group's vDesc and total its vNF, in cents.
    GeraSitrSaida(const QList<ItemSaida> &itens, bool cancelada, qint64 desconto, std::optional<qint64> total);

    // The situation code of a rate on a CFOP: four digits of the rate in
    // hundredths, or "F   "/"N   " without a rate; none for a rate the
    // four characters can't hold (100 % or more, more than two decimals).
    static std::optional<QString> situacao(double aliquota, const QString &cfop);

    const QList<LinhaSaida> &linhas() const { return m_linhas; }
    qint64 bcimp() const { return m_bcimp; }
    // The sum of the lines.
    qint64 valorc() const { return m_valorc; }

private:
    LinhaSaida *procura(const QString &st, const QString &cf);

    QList<LinhaSaida> m_linhas;
    qint64 m_bcimp = 0, m_valorc = 0;
};

// Whether the file holds the document's cancellation: a registered
// cancellation event, or a protocol of cancellation.
bool documentoCancelado(const DocumentoEletronico &doc);

// A name as the customer register keeps it: folded to plain letters, without
// punctuation, line breaks and double blanks.
QString nomeLimpo(const QString &nome);

class ImportaXmlSaida : public ImportaXml
{
public:
    explicit ImportaXmlSaida(TDM &dm);

    // Reads and records one file. Each document is recorded whole and
    // committed, or not at all.
    ResultadoXml importa(const QString &caminho);
    ResultadoXml importa(const DocumentoEletronico &doc);

private:
    QString jaLancado(const DocumentoEletronico &doc, const QString &enf, const QDate &data) const;
    Parceiro cliente(const GrupoXml &grupo, bool cte, const QString &nome, QStringList &avisos);
    QVariant gravaNfe(const DocumentoEletronico &doc, const QString &enf, const QDate &data, QStringList &avisos);
    QVariant gravaCte(const DocumentoEletronico &doc, const QDate &data, QStringList &avisos);
    void gravaCabecalho(const QVariantMap &valores);

    TDM &m_dm;
    CadastrosXml m_cadastros;
    bool m_mipi = false;
    QString m_codIr;
};

} // namespace kx::fiscal
