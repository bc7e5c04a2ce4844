#pragma once

#include "fiscal/CadastrosXml.h"
#include "fiscal/GravacaoXml.h"
#include "fiscal/LeituraXml.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class TDM;

// NF-e and CT-e files received by the working company recorded as entry
// documents: the header, the supplier, the products and items, the
// breakdown lines by situation and CFOP, and the instalments.
namespace kx::fiscal {

using CfopExiste = std::function<bool(const QString &)>;

// The receiver's entry CFOP (d.ddd) for the issuer's exit CFOP of an item,
// for a company that keeps IPI books (mipi) or not; a candidate the CFOP
// table lacks falls back to the ".949" of its side.
QString cfopEntrada(const QString &cfopItem, bool mipi, const CfopExiste &existe);

// An item row as the breakdown reads it; amounts in cents.
struct ItemEntrada
{
    double aliquota = 0; // AL_ICMS
    QString cfop;        // the entry CFOP
    qint64 base = 0;     // BCICMS
    qint64 ipi = 0;      // VALORIPI
};

// A breakdown line (F_ENTRADA_SITR) and the CFOP whose nature of operation
// it looks up: always (ICMS and IPI lines) or only while the entry has none.
struct LinhaEntrada
{
    QString st, cf;
    qint64 vap = 0; // cents
    std::optional<double> al, icm;
    QString cfopNatureza;
    bool naturezaSempre = false;
    bool operator==(const LinhaEntrada &) const = default;
};

struct DiscriminacaoEntrada
{
    QList<LinhaEntrada> linhas;
    qint64 valorc = 0; // the sum of the lines, in cents
};

// The lines of an NF-e: one per ICMS rate and CFOP (items in the order of
// rate and CFOP), the items' IPI and what the document total (vNF, in
// cents) leaves over, so that the lines add up to the total. The discount
// is already out of the total and of the items' bases: it gets no line.
// flag is "1" or "2", the side of the last item.
DiscriminacaoEntrada discriminaEntrada(const QList<ItemEntrada> &itens, const QString &flag, qint64 total,
                                       const CfopExiste &existe);

class ImportaXmlEntrada : public ImportaXml
{
public:
    explicit ImportaXmlEntrada(TDM &dm);

    // Reads and records one file. Each document is recorded whole and
    // committed, or not at all.
    ResultadoXml importa(const QString &caminho);
    ResultadoXml importa(const DocumentoEletronico &doc);
    // The line for a document the company already recorded under this access
    // key; empty when none. Lets a large file be refused before it is read.
    QString jaLancadaPelaChave(const QString &chave) const;

private:
    bool destinadoAEmpresa(const DocumentoEletronico &doc) const;
    QString jaLancado(const DocumentoEletronico &doc, const QDate &datae) const;
    QVariant gravaNfe(const DocumentoEletronico &doc, const QDate &datad, const QDate &datae);
    QVariant gravaCte(const DocumentoEletronico &doc, const QDate &data);

    TDM &m_dm;
    CadastrosXml m_cadastros;
    bool m_mipi = false;
};

} // namespace kx::fiscal
