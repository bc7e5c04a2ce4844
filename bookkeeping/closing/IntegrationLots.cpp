#include "bookkeeping/closing/IntegrationLots.h"

namespace kx::integration {

namespace {

QList<LotCode> buildTable()
{
    QList<LotCode> table = {
        {QString(), QStringLiteral("lançamentos manuais (ou o código digitado no lote)")},
        {QStringLiteral("DEP"), QStringLiteral("depreciação do imobilizado")},
    };
    for (int month = 1; month <= 12; ++month)
        table.append({QStringLiteral("F%1").arg(month, 2, 10, QLatin1Char('0')),
                      QStringLiteral("encerramento das contas de resultado do mês")});
    const struct { const char *code; const char *caption; const char *descriptions; } sources[] = {
        {"PES", "Pessoal  (PES - Varios D C)", "PES"},
        {"PDT", "Pessoal  (PDT - Detalhado)", "PDT"},
        {"PCH", "Pessoal  (PCH - Cód.do CH)", "PCH"},
        {"ENT", "Fiscal - Entradas", "ENT"},
        {"SAI", "Fiscal - Saídas", "SAI"},
        {"SER", "Serviços", "SER"},
        {"IMP", "Impostos", "IMP"},
        {"FIN", "Financeiro", "FIN"},
        {"EXT", "Extrato", "NNN"},
        {"PGF", "Pagto Folha (A,D,F,M,P,R)", "NNN"},
    };
    int item = 0;
    for (const auto &s : sources)
        table.append({QString::fromLatin1(s.code), QString::fromUtf8(s.caption), item++,
                      QString::fromLatin1(s.descriptions)});
    table.append({QStringLiteral("   "), QStringLiteral("lançamentos trazidos do sistema DOS")});
    return table;
}

} // namespace

const QList<LotCode> &lotCodes()
{
    static const QList<LotCode> table = buildTable();
    return table;
}

const LotCode *department(int item)
{
    for (const LotCode &lot : lotCodes())
        if (item >= 0 && lot.department == item)
            return &lot;
    return nullptr;
}

QStringList departmentCaptions()
{
    QStringList captions;
    for (int item = 0; const LotCode *lot = department(item); ++item)
        captions << lot->origin;
    return captions;
}

} // namespace kx::integration
