#include "bookkeeping/FcontFile.h"

#include "bookkeeping/EcdChart.h"
#include "bookkeeping/EcdEntries.h"
#include "bookkeeping/EcdFile.h"
#include "bookkeeping/EcdResultBalances.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <cmath>

namespace kx::bookkeeping {

using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

using ecd::lit;
using ecd::val;

const Registro R0000Fcont{QStringLiteral("0000"),
                     {lit("LALU"), val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data), val("NOME", Forma::Aparado),
                      val("CNPJ", Forma::Normalizado), val("UF"), val("IE", Forma::Normalizado),
                      val("COD_MUN", Forma::Aparado), val("IM", Forma::Normalizado), val("IND_SIT_ESP"),
                      val("IND_SIT_INI_PER", Forma::Contagem)}};
const Registro RI001Fcont{QStringLiteral("I001"), {lit("0")}};
const Registro RI050Fcont{QStringLiteral("I050"),
                     {val("DT_ALT", Forma::Data), val("COD_NAT"), val("IND_CTA"), val("NIVEL", Forma::Contagem),
                      val("COD_CTA", Forma::Aparado), val("COD_CTA_SUP", Forma::Aparado), val("CTA", Forma::Aparado)}};
const Registro RI051Fcont{QStringLiteral("I051"), {lit("10"), lit(""), val("COD_CTA_REF", Forma::Aparado)}};
const Registro RI052Fcont{QStringLiteral("I052"), {lit(""), val("COD_AGL", Forma::Aparado)}};
const Registro RI100Fcont{QStringLiteral("I100"),
                     {val("DT_ALT", Forma::Data), val("COD_CCUS", Forma::Aparado), val("CCUS", Forma::Aparado)}};
const Registro RI150Fcont{QStringLiteral("I150"), {val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data)}};
const Registro RI155Fcont{QStringLiteral("I155"),
                     {val("COD_CTA", Forma::Aparado), lit(""), val("VL_SLD_INI"), val("IND_DC_INI"), val("VL_DEB"),
                      val("VL_CRED"), val("VL_SLD_FIN"), val("IND_DC_FIN")}};
const Registro RI156{QStringLiteral("I156"), {val("COD_CTA_REF"), val("VL_DEB"), val("VL_CRED")}};
const Registro RI200Fcont{QStringLiteral("I200"),
                     {val("NUM_LCTO", Forma::Aparado), val("DT_LCTO", Forma::Data), val("VL_LCTO"), lit("X")}};
const Registro RI250Fcont{QStringLiteral("I250"),
                     {val("COD_CTA", Forma::Aparado), val("COD_CCUS", Forma::Aparado), val("VL_DC"), val("IND_DC"),
                      lit(""), lit(""), val("HIST"), lit("")}};
const Registro RI256{QStringLiteral("I256"), {val("COD_CTA_REF"), val("VL_DC"), val("IND_DC")}};
const Registro RI350Fcont{QStringLiteral("I350"), {val("DT_RES", Forma::Data)}};
const Registro RI355Fcont{QStringLiteral("I355"), {val("COD_CTA", Forma::Aparado), lit(""), val("VL_CTA"), val("IND_DC")}};
const Registro RI356{QStringLiteral("I356"), {val("COD_CTA_REF"), val("VL_CTA"), val("IND_DC")}};
const Registro RI990Fcont{QStringLiteral("I990"), {{QString(), Forma::LinhasDoBloco, {}}}};
const Registro RJ001Fcont{QStringLiteral("J001"), {lit("0")}};
const Registro RJ930{QStringLiteral("J930"),
                     {val("IDENT_NOM"), val("IDENT_CPF"), val("IDENT_QUALIF"), val("COD_ASSIN"), val("IND_CRC")}};
const Registro RJ990Fcont{QStringLiteral("J990"), {{QString(), Forma::LinhasDoBloco, {}}}};

QString twoFcont(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QDate validDate(const QString &text)
{
    const QDate d = ecd::periodDate(text);
    if (!d.isValid())
        throw EConvertError(("'" + text + "' não é uma data válida").toStdString());
    return d;
}

} // namespace

QString backwardsPeriodMessage(const QDate &start, const QDate &end)
{
    if (!(end < start))
        return QString();
    return QStringLiteral("A data final do período (%1) é anterior à data inicial (%2).")
        .arg(end.toString(QStringLiteral("dd/MM/yyyy")), start.toString(QStringLiteral("dd/MM/yyyy")));
}

void refuseBackwardsPeriod(const QDate &start, const QDate &end)
{
    if (const QString problem = backwardsPeriodMessage(start, end); !problem.isEmpty())
        throw EConvertError(problem.toStdString());
}

std::vector<FcontQuarter> fcontQuarters(const QString &periodStart, const QString &periodEnd)
{
    std::vector<FcontQuarter> out;
    const QDate start = ecd::periodDate(periodStart), end = ecd::periodDate(periodEnd);
    if (!start.isValid() || !end.isValid() || end < start)
        return out;
    const int first = (start.month() - 1) / 3 + 1;
    // A period that runs into a later year keeps its start year's quarters.
    const int last = end.year() > start.year() ? 4 : (end.month() - 1) / 3 + 1;
    const QString year = periodStart.mid(5, 5); // "/yyyy"
    for (int q = first; q <= last; ++q) {
        FcontQuarter quarter;
        quarter.start = q == first ? periodStart.left(10) : QStringLiteral("01/") + twoFcont(q * 3 - 2) + year;
        quarter.firstMonth = q == first ? start.month() : q * 3 - 2;
        if (q == last && end.year() == start.year()) {
            quarter.end = periodEnd.left(10);
            quarter.lastMonth = end.month();
        } else {
            const QString firstOfLast = QStringLiteral("01/") + twoFcont(q * 3) + year;
            quarter.end = UltimoDia(firstOfLast) + firstOfLast.mid(2);
            quarter.lastMonth = q * 3;
        }
        out.push_back(quarter);
    }
    return out;
}

QString fcontNature(const QString &account, const QString &title)
{
    const QString code = account.trimmed();
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    if (first == QLatin1Char('1'))
        return QStringLiteral("01");
    if (first == QLatin1Char('2')) {
        const QString head = title.left(6).toUpper();
        return head == QLatin1String("PATRIM") || head == QLatin1String("CAPITA") ? QStringLiteral("03")
                                                                                  : QStringLiteral("02");
    }
    if (first == QLatin1Char('3') || first == QLatin1Char('4'))
        return QStringLiteral("04");
    return QStringLiteral("09");
}

QString fcontAmount(double value)
{
    return kx::sped::valorGeral(std::abs(value));
}

QString fcontDebitCredit(double value)
{
    return value < 0 ? QStringLiteral("C") : QStringLiteral("D");
}

FcontRun::FcontRun(TDM *dm, FcontInputs inputs)
    : m_dm(dm)
    , m_in(std::move(inputs))
{
}

FcontRun::~FcontRun() = default;

QString FcontRun::notAllocatedMessage()
{
    return QStringLiteral("Existe conta sem a alocação junto ao plano de contas da Receita Federal!\r\n"
                          "Aloque e gere novamente.");
}

bool FcontRun::allocated() const
{
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select first 1 N_CONTA from C_PLANO where COD_EMP = :emp "
                            "and (COD_CTA_REF is null or trim(COD_CTA_REF) = '')"));
    q.setParam(QStringLiteral("emp"), m_in.company);
    q.open();
    return q.eof();
}

kx::sped::Escritor &FcontRun::out()
{
    return m_entrega->escritor();
}

void FcontRun::error(const QString &line)
{
    if (onError)
        onError(line);
}

void FcontRun::progress(int done, int total)
{
    if (onProgress)
        onProgress(total > 0 ? done * 100 / total : 0);
}

QString FcontRun::referential(const QString &account) const
{
    return m_referential.value(account.trimmed());
}

QString FcontRun::defaultName() const
{
    return QStringLiteral("FCONT") + m_in.periodEnd.mid(6, 4) + QStringLiteral(".TXT");
}

void FcontRun::write()
{
    const QDate end = validDate(m_in.periodEnd);
    refuseBackwardsPeriod(validDate(m_in.periodStart), end);
    m_year = end.year();
    m_referential.clear();
    m_entrega = std::make_unique<kx::sped::Entrega>();
    blockZero();
    m_highestGrade = ecdChartHighestGrade(m_dm, m_in.company);
    out().escreve(RI001Fcont);
    chart();
    costCentres();
    quarters();
    entries();
    closingMonths();
    out().escreve(RI990Fcont);
    blockJ();
    out().fechaBloco9({QStringLiteral("0000"), QStringLiteral("I001"), QStringLiteral("I050"), QStringLiteral("I051"),
                       QStringLiteral("I052"), QStringLiteral("I100"), QStringLiteral("I150"), QStringLiteral("I155"),
                       QStringLiteral("I156"), QStringLiteral("I200"), QStringLiteral("I250"), QStringLiteral("I256"),
                       QStringLiteral("I350"), QStringLiteral("I355"), QStringLiteral("I356"), QStringLiteral("I990"),
                       QStringLiteral("J001"), QStringLiteral("J930"), QStringLiteral("J990"), QStringLiteral("9001")});
    m_entrega->conclui();
    if (onProgress)
        onProgress(0);
}

void FcontRun::blockZero()
{
    Dataset *companies = m_dm->OS_Empresas;
    const auto company = [companies](const char *column) {
        return companies->field(QLatin1String(column))->asString();
    };
    out().escreve(R0000Fcont,
                  {{QStringLiteral("DT_INI"), m_in.periodStart},
                   {QStringLiteral("DT_FIN"), m_in.periodEnd},
                   {QStringLiteral("NOME"), company("RAZAO_SOCIAL")},
                   {QStringLiteral("CNPJ"), company("CPF_CNPJ")},
                   {QStringLiteral("UF"), (PreparaSefip(company("ESTADO").trimmed()) + QStringLiteral("  ")).left(2)},
                   {QStringLiteral("IE"), company("INSCRICAO_ESTADUAL")},
                   {QStringLiteral("COD_MUN"), spedMunicipalityCode(m_dm, company("ESTADO"), company("CIDADE"))},
                   {QStringLiteral("IM"), company("INSCRICAO_MUNICIPAL")},
                   {QStringLiteral("IND_SIT_ESP"), m_in.specialSituation.trimmed().left(1)},
                   {QStringLiteral("IND_SIT_INI_PER"), m_in.startIndicator}});
}

void FcontRun::chart()
{
    Query count(m_dm->DB_Main, m_dm->Tran_Main);
    count.setSql(QStringLiteral("select count(*) as N from C_PLANO where COD_EMP = :emp"));
    count.setParam(QStringLiteral("emp"), m_in.company);
    count.open();
    const int total = count.asInteger(QStringLiteral("N"));
    count.close();

    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU, COD_CTA_REF from C_PLANO where COD_EMP = :emp "
                            "order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), m_in.company);
    EcdChartWalk walk(m_highestGrade);
    int done = 0;
    progress(0, total);
    for (q.open(); !q.eof(); q.next()) {
        progress(++done, total);
        const QString stored = q.asString(QStringLiteral("N_CONTA"));
        const QString account = stored.trimmed();
        const QString title = q.asString(QStringLiteral("TITULO")).trimmed();
        const QString ref = q.asString(QStringLiteral("COD_CTA_REF")).trimmed();
        const int grade = q.asInteger(QStringLiteral("GRAU"));
        m_referential.insert(account, ref);
        const EcdChartLinks links = walk.next({account, grade});
        out().escreve(RI050Fcont, {{QStringLiteral("DT_ALT"), m_in.periodStart},
                              {QStringLiteral("COD_NAT"), fcontNature(account, title)},
                              {QStringLiteral("IND_CTA"), grade == m_highestGrade ? QStringLiteral("A") : QStringLiteral("S")},
                              {QStringLiteral("NIVEL"), grade},
                              {QStringLiteral("COD_CTA"), account},
                              {QStringLiteral("COD_CTA_SUP"), links.superior},
                              {QStringLiteral("CTA"), title}});
        if (title.isEmpty())
            error(stored + QStringLiteral(" - Conta com título em branco"));
        if (grade != m_highestGrade)
            continue;
        out().escreve(RI051Fcont, {{QStringLiteral("COD_CTA_REF"), ref}});
        out().escreve(RI052Fcont, {{QStringLiteral("COD_AGL"), links.aggregation}});
    }
}

void FcontRun::costCentres()
{
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_CCUSTO, DESCRICAO from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
    q.setParam(QStringLiteral("emp"), m_in.company);
    for (q.open(); !q.eof(); q.next())
        out().escreve(RI100Fcont, {{QStringLiteral("DT_ALT"), m_in.periodStart},
                              {QStringLiteral("COD_CCUS"), q.asString(QStringLiteral("COD_CCUSTO"))},
                              {QStringLiteral("CCUS"), q.asString(QStringLiteral("DESCRICAO"))}});
}

void FcontRun::quarters()
{
    for (const FcontQuarter &quarter : fcontQuarters(m_in.periodStart, m_in.periodEnd)) {
        const QString a = twoFcont(quarter.firstMonth), b = twoFcont(quarter.lastMonth);
        // Column names from the month numbers alone.
        QStringList moved, debits, credits;
        for (int m = quarter.firstMonth; m <= quarter.lastMonth; ++m) {
            for (const char *column : {"S_ANT", "V_DEB", "V_CRE", "S_ATU"})
                moved << QStringLiteral("%1_%2 <> 0").arg(QLatin1String(column), twoFcont(m));
            debits << QStringLiteral("coalesce(V_DEB_%1, 0)").arg(twoFcont(m));
            credits << QStringLiteral("coalesce(V_CRE_%1, 0)").arg(twoFcont(m));
        }
        Query q(m_dm->DB_Main, m_dm->Tran_Main);
        q.setSql(QStringLiteral("select N_CONTA, S_ANT_%1 as S_ANT, %3 as V_DEB, %4 as V_CRE, S_ATU_%2 as S_ATU "
                                "from C_PLANOAUX where COD_EMP = :emp and ANO = :vanoc and (%5) order by N_CONTA")
                     .arg(a, b, debits.join(QStringLiteral(" + ")), credits.join(QStringLiteral(" + ")),
                          moved.join(QStringLiteral(" or "))));
        q.setParam(QStringLiteral("emp"), m_in.company);
        q.setParam(QStringLiteral("vanoc"), m_year);
        q.open();
        if (q.eof())
            continue;
        out().escreve(RI150Fcont, {{QStringLiteral("DT_INI"), quarter.start}, {QStringLiteral("DT_FIN"), quarter.end}});
        for (; !q.eof(); q.next()) {
            const QString account = q.asString(QStringLiteral("N_CONTA")).trimmed();
            const double start = q.asDouble(QStringLiteral("S_ANT")), debit = q.asDouble(QStringLiteral("V_DEB")),
                         credit = q.asDouble(QStringLiteral("V_CRE")), end = q.asDouble(QStringLiteral("S_ATU"));
            if (!m_referential.contains(account)) {
                error(ecdMissingBalanceError(account, quarter.end, end));
                continue;
            }
            // Result accounts have their balances in I355.
            if (account.endsWith(QLatin1Char('.')) || account.endsWith(QLatin1Char('-')) || account.isEmpty()
                || account.at(0) >= QLatin1Char('3'))
                continue;
            const QString debits = fcontAmount(debit), credits = fcontAmount(credit);
            out().escreve(RI155Fcont, {{QStringLiteral("COD_CTA"), account},
                                  {QStringLiteral("VL_SLD_INI"), fcontAmount(start)},
                                  {QStringLiteral("IND_DC_INI"), fcontDebitCredit(start)},
                                  {QStringLiteral("VL_DEB"), debits},
                                  {QStringLiteral("VL_CRED"), credits},
                                  {QStringLiteral("VL_SLD_FIN"), fcontAmount(end)},
                                  {QStringLiteral("IND_DC_FIN"), fcontDebitCredit(end)}});
            out().escreve(RI156, {{QStringLiteral("COD_CTA_REF"), referential(account)},
                                  {QStringLiteral("VL_DEB"), debits},
                                  {QStringLiteral("VL_CRED"), credits}});
        }
    }
}

void FcontRun::entries()
{
    EcdJournalPass pass;
    pass.dm = m_dm;
    pass.company = m_in.company;
    pass.start = ecd::periodDate(m_in.periodStart);
    pass.end = ecd::periodDate(m_in.periodEnd);
    pass.keepToLot = false; // entries run on across lots
    pass.progress = [this](int done, int total) { progress(done, total); };
    pass.error = [this](const QString &line) { error(line); };
    splitEcdJournal(pass, [this](const JournalEntry &e) {
        const JournalRow &first = e.rows.front();
        out().escreve(RI200Fcont, {{QStringLiteral("NUM_LCTO"), QString::number(first.number)},
                              {QStringLiteral("DT_LCTO"), first.date},
                              {QStringLiteral("VL_LCTO"), fcontAmount(e.debits)}});
        for (const JournalRow &r : e.rows) {
            const QString amount = fcontAmount(r.isDebit() ? r.debit : r.credit);
            const QString side = r.isDebit() ? QStringLiteral("D") : QStringLiteral("C");
            const QString history = ecdHistory(r.history);
            out().escreve(RI250Fcont, {{QStringLiteral("COD_CTA"), r.account},
                                  {QStringLiteral("COD_CCUS"), r.costCentre},
                                  {QStringLiteral("VL_DC"), amount},
                                  {QStringLiteral("IND_DC"), side},
                                  {QStringLiteral("HIST"), history}});
            out().escreve(RI256, {{QStringLiteral("COD_CTA_REF"), referential(r.account)},
                                  {QStringLiteral("VL_DC"), amount},
                                  {QStringLiteral("IND_DC"), side}});
            if (history.isEmpty())
                error(ecdBlankHistoryError(r, amount));
        }
    });
}

void FcontRun::closingMonths()
{
    const QDate start = ecd::periodDate(m_in.periodStart), end = ecd::periodDate(m_in.periodEnd);
    Query probe(m_dm->DB_Main, m_dm->Tran_Main);
    probe.setSql(QStringLiteral("select first 1 LOTE from C_LANCAMENTOS where COD_EMP = :emp and DATAL >= :di and "
                                "DATAL < :df and LOTE = :lote"));
    progress(0, 12);
    for (int month = 1; month <= 12; ++month) {
        progress(month, 12);
        probe.setParam(QStringLiteral("emp"), m_in.company);
        probe.setParam(QStringLiteral("di"), start.startOfDay());
        probe.setParam(QStringLiteral("df"), end.addDays(1).startOfDay());
        probe.setParam(QStringLiteral("lote"), QStringLiteral("F") + twoFcont(month));
        probe.open();
        const bool closed = !probe.eof();
        probe.close();
        if (!closed)
            continue;
        const QString firstDay = QStringLiteral("01/") + twoFcont(month) + QLatin1Char('/') + QString::number(m_year);
        out().escreve(RI350Fcont, {{QStringLiteral("DT_RES"), UltimoDia(firstDay) + firstDay.mid(2)}});

        // Only the accounts with a balance row of the year.
        Query q(m_dm->DB_Main, m_dm->Tran_Main);
        q.setSql(QStringLiteral("select p.N_CONTA, p.TITULO, p.GRAU, a.X_ATU_%1 as X_ATU from C_PLANO p "
                                "inner join C_PLANOAUX a on a.COD_EMP = p.COD_EMP and a.N_CONTA = p.N_CONTA "
                                "where p.COD_EMP = :emp and a.ANO = :vanoc order by p.N_CONTA")
                     .arg(twoFcont(month)));
        q.setParam(QStringLiteral("emp"), m_in.company);
        q.setParam(QStringLiteral("vanoc"), m_year);
        std::vector<EcdResultRow> rows;
        for (q.open(); !q.eof(); q.next())
            rows.push_back({q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("TITULO")),
                            q.asInteger(QStringLiteral("GRAU")), q.asDouble(QStringLiteral("X_ATU"))});
        for (const int heading : {ecdRevenueGroup(rows), ecdGroupHeading(rows, QStringLiteral("DES"))})
            for (const EcdResultLine &line : ecdGroupLines(rows, heading, m_highestGrade)) {
                const QString amount = kx::sped::valorGeral(line.value);
                out().escreve(RI355Fcont, {{QStringLiteral("COD_CTA"), line.account},
                                      {QStringLiteral("VL_CTA"), amount},
                                      {QStringLiteral("IND_DC"), line.indicator}});
                out().escreve(RI356, {{QStringLiteral("COD_CTA_REF"), referential(line.account)},
                                      {QStringLiteral("VL_CTA"), amount},
                                      {QStringLiteral("IND_DC"), line.indicator}});
            }
    }
}

void FcontRun::blockJ()
{
    out().escreve(RJ001Fcont);
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select first 1 CONTADOR, CPF_CNPJ_CONTADOR, QUALIFICACAO, NUM_CRC from O_VARIAVEL"));
    q.open();
    const auto par = [&q](const char *column) { return q.eof() ? QString() : q.asString(QLatin1String(column)); };
    const QString stored = par("CPF_CNPJ_CONTADOR"), qualification = par("QUALIFICACAO");
    const QString cpf = PreparaSefip(stored);
    if (cpf.size() > 11)
        error(stored + QStringLiteral(" - CPF do contador responsável inválido"));
    out().escreve(RJ930, {{QStringLiteral("IDENT_NOM"), par("CONTADOR")},
                          {QStringLiteral("IDENT_CPF"), cpf},
                          {QStringLiteral("IDENT_QUALIF"), qualification},
                          {QStringLiteral("COD_ASSIN"), qualification == QLatin1String("Contador") ? QStringLiteral("900")
                                                                                                 : QStringLiteral("999")},
                          {QStringLiteral("IND_CRC"), par("NUM_CRC").trimmed()}});
    q.close();

    q.setSql(QStringLiteral("select NOME_SOCIO, CPF, CARGO from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                            "order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), m_in.company);
    q.open();
    out().escreve(RJ930, {{QStringLiteral("IDENT_NOM"), par("NOME_SOCIO")},
                          {QStringLiteral("IDENT_CPF"), PreparaSefip(par("CPF"))},
                          {QStringLiteral("IDENT_QUALIF"), par("CARGO")},
                          {QStringLiteral("COD_ASSIN"), QStringLiteral("205")},
                          {QStringLiteral("IND_CRC"), QString()}});
    q.close();
    out().escreve(RJ990Fcont);
}

} // namespace kx::bookkeeping
