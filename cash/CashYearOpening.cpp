#include "cash/CashYearOpening.h"

#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace kx::cash {

using kx::data::ConsultaSql;
using kx::data::reabre;
using kx::tabtxt::NameMatch;

const QString CashYearOpening::YearRefused =
    QStringLiteral("Informe o ano com quatro dígitos (por exemplo, 2024).");

namespace {

const QString TabFile = QStringLiteral("TABTXTI.TXT");
const QString GenericCustomer = QStringLiteral("CLIENTES DIVERSOS");
const QString GenericSupplier = QStringLiteral("FORNECEDORES DIVERSOS");

QString keyOf(const QVariantMap &row, const QStringList &keys)
{
    QStringList parts;
    for (const QString &k : keys)
        parts << row.value(k).toString().trimmed();
    return parts.join(QChar(0x1f));
}

QVariantMap upperKeys(const QVariantMap &row)
{
    QVariantMap out;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        out.insert(it.key().toUpper(), it.value());
    return out;
}

} // namespace

CashYearOpening::CashYearOpening(TDM &dm)
    : m_dm(dm)
{
}

std::optional<int> CashYearOpening::parseYear(const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    const QString t = text.trimmed();
    if (!fourDigits.match(t).hasMatch() || t.toInt() < 1)
        return std::nullopt;
    return t.toInt();
}

bool CashYearOpening::isPostingAccount(const QString &codConta)
{
    return !codConta.mid(5, 2).trimmed().isEmpty();
}

QVariant CashYearOpening::company(const QString &column) const
{
    Dataset *e = m_dm.OS_Empresas;
    if (!e->isOpen() || !e->hasCurrentRow())
        return {};
    return e->value(column);
}

int CashYearOpening::workingCompany() const
{
    return company(QStringLiteral("COD_EMP")).toInt();
}

void CashYearOpening::reset()
{
    // Read again at every operation: a file put in place afterwards counts.
    m_fileRead = false;
    m_file.reset();
}

void CashYearOpening::problem(const QString &text)
{
    if (!m_problems.contains(text))
        m_problems << text;
}

QStringList CashYearOpening::takeProblems()
{
    return std::exchange(m_problems, {});
}

std::optional<QList<QVariantMap>> CashYearOpening::sectionRows(const QString &section, NameMatch match)
{
    if (!m_fileRead) {
        m_fileRead = true;
        try {
            m_file = tabtxt::readLines(tabtxt::shippedFile(TabFile));
        } catch (const tabtxt::TabTxtError &) {
            problem(QStringLiteral("O arquivo %1 não foi encontrado na pasta do programa: as tabelas padrão do "
                                   "Financeiro não foram carregadas.")
                        .arg(TabFile));
        }
    }
    if (!m_file)
        return std::nullopt;
    const tabtxt::Layout *layout = tabtxt::layoutOf(section);
    QList<QVariantMap> rows;
    try {
        for (const QString &line : tabtxt::sectionLines(*m_file, section, match)) {
            if (line.trimmed().isEmpty())
                continue;
            rows << upperKeys(tabtxt::parseRecord(line, *layout));
        }
    } catch (const tabtxt::TabTxtError &e) {
        problem(QStringLiteral("A seção %1 do arquivo %2 tem uma linha inválida (%3): a tabela não foi carregada.")
                    .arg(section, TabFile, QString::fromStdString(e.what())));
        return std::nullopt;
    }
    return rows;
}

// Appends the rows whose key the table doesn't hold yet, all of them or none,
// and commits them.
int CashYearOpening::appendMissing(Dataset *ds, const QList<QVariantMap> &rows, const QStringList &keys,
                                   const QVariantMap &fixed, const QString &storedKeysSql, const QVariantMap &params)
{
    QSet<QString> stored;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(storedKeysSql);
        q.setParams(params);
        q.open();
        while (!q.eof()) {
            QVariantMap row;
            for (int i = 0; i < keys.size(); ++i)
                row.insert(keys.at(i), q.value(i));
            stored.insert(keyOf(row, keys));
            q.next();
        }
    }
    int added = 0;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_CASH_SEED"), [&] {
            for (QVariantMap row : rows) {
                for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
                    row.insert(it.key(), it.value());
                const QString key = keyOf(row, keys);
                if (stored.contains(key))
                    continue;
                stored.insert(key);
                ds->append();
                for (auto it = row.cbegin(); it != row.cend(); ++it)
                    ds->setValue(it.key(), it.value());
                ds->post();
                ++added;
            }
        });
    } catch (...) {
        // The rows the dataset still shows were undone with the savepoint.
        if (ds->state() == Dataset::State::Insert || ds->state() == Dataset::State::Edit)
            ds->cancel();
        ds->close();
        ds->open();
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    return added;
}

// --- showing the form -----------------------------------------------------

void CashYearOpening::seedOfficeTables()
{
    seedBanks();
    Dataset *kinds = m_dm.OS_Especie;
    reabre(kinds, {QStringLiteral("SELECT * FROM O_Especie\nORDER BY cod_especie"), {}});
    if (kinds->isEmpty()) {
        if (const auto rows = sectionRows(QStringLiteral("O_Especie"), NameMatch::IgnoreCase))
            appendMissing(kinds, *rows, {QStringLiteral("COD_ESPECIE")}, {},
                          QStringLiteral("select COD_ESPECIE from O_ESPECIE"), {});
    }
}

void CashYearOpening::seedBanks()
{
    reset();
    Dataset *banks = m_dm.OS_Banco;
    reabre(banks, {QStringLiteral("select * from O_BANCO\nORDER BY NUM_BANCO"), {}});
    if (banks->isEmpty()) {
        if (const auto rows = sectionRows(QStringLiteral("O_Banco"), NameMatch::IgnoreCase)) {
            if (appendMissing(banks, *rows, {QStringLiteral("COD_BANCO")}, {},
                              QStringLiteral("select COD_BANCO from O_BANCO"), {})
                > 0)
                loadBankLogos();
        }
    }
}

void CashYearOpening::loadBankLogos()
{
    static const struct
    {
        const char *prefix;
        const char *file;
    } logos[] = {{"ITAU", "Itau.bmp"}, {"BANE", "Banestes.bmp"}, {"BRAD", "Bradesco.bmp"}, {"CEF", "Cef.bmp"}};
    Dataset *banks = m_dm.OS_Banco;
    bool changed = false;
    for (banks->first(); !banks->eof(); banks->next()) {
        const QString name = banks->field(QStringLiteral("NOMEBANCO"))->asString().toUpper();
        for (const auto &logo : logos) {
            if (!name.startsWith(QLatin1String(logo.prefix)))
                continue;
            const QString path = tabtxt::shippedFile(QString::fromLatin1(logo.file));
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                problem(QStringLiteral("O logotipo %1 não foi encontrado na pasta do programa: o banco fica sem "
                                       "logotipo.")
                            .arg(QString::fromLatin1(logo.file)));
                break;
            }
            banks->edit();
            banks->setValue(QStringLiteral("LOGOTIPO"), file.readAll());
            banks->post();
            changed = true;
            break;
        }
    }
    if (changed)
        m_dm.Tran_Main->commitRetaining();
    banks->first();
}

// --- year opening -----------------------------------------------------------

void CashYearOpening::openYear(const CashState &state, int formTag)
{
    reset();
    const int cashCompany = state.cashCompany(workingCompany());
    ensureCashAccount(cashCompany);
    renameOldDescriptions(cashCompany);
    seedDescriptions(state, cashCompany);
    reabre(m_dm.FS_Produto, {QStringLiteral("Select * from F_Produto\nWhere cod_emp = :emp"),
                             {{QStringLiteral("emp"), workingCompany()}}});
    genericCounterpart(state, false);
    genericCounterpart(state, true);
    abrePlano(state, formTag);
    firstPostingAccount();
}

void CashYearOpening::ensureCashAccount(int cashCompany)
{
    Dataset *accounts = m_dm.XS_CON;
    reabre(accounts, {QStringLiteral("SELECT * FROM X_CON\nwhere cod_emp = :emp\nORDER BY NUM_CONTA"),
                      {{QStringLiteral("emp"), cashCompany}}});
    if (!accounts->isEmpty())
        return;
    const QVariantMap cash = {{QStringLiteral("NUM_CONTA"), QStringLiteral("CAIXA")},
                              {QStringLiteral("COD_BANCO"), QStringLiteral("CAI")},
                              {QStringLiteral("NUM_AGENCIA"), QStringLiteral("CAIX")}};
    appendMissing(accounts, {cash}, {QStringLiteral("NUM_CONTA")}, {{QStringLiteral("COD_EMP"), cashCompany}},
                  QStringLiteral("select NUM_CONTA from X_CON where COD_EMP = :emp"),
                  {{QStringLiteral("emp"), cashCompany}});
}

void CashYearOpening::renameOldDescriptions(int cashCompany)
{
    // A code that already has its "NNN" row keeps the old one as it is: the
    // key would repeat.
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update X_CHI o set o.COD_LOTE = 'NNN'\n"
                            "where o.COD_EMP = :emp and o.COD_LOTE = '   '\n"
                            "and not exists (select 1 from X_CHI n where n.COD_EMP = o.COD_EMP\n"
                            "  and n.COD_HIST = o.COD_HIST and n.COD_LOTE = 'NNN')"));
    q.setParam(QStringLiteral("emp"), cashCompany);
    q.exec();
    if (q.rowsAffected() > 0)
        m_dm.Tran_Main->commitRetaining();
    reabre(m_dm.XS_CHI,
           {QStringLiteral("SELECT * FROM X_CHI\nwhere cod_emp = :emp\nAND cod_lote = 'NNN'\nORDER BY cod_conta"),
            {{QStringLiteral("emp"), cashCompany}}});
}

void CashYearOpening::seedDescriptions(const CashState &state, int cashCompany)
{
    const int working = workingCompany();
    reabre(m_dm.XS_CHI_Cfop, {QStringLiteral("select * from X_CHI_cfop\nwhere cod_emp = :emp\nORDER BY cfop"),
                              {{QStringLiteral("emp"), working}}});
    if (!m_dm.XS_CHI->isEmpty())
        return;
    const QStringList keys = {QStringLiteral("COD_HIST"), QStringLiteral("COD_LOTE")};
    const QString storedDescriptions =
        QStringLiteral("select COD_HIST, COD_LOTE from X_CHI where COD_EMP = :emp");
    const auto reopenDescriptions = [&] {
        reabre(m_dm.XS_CHI,
               {QStringLiteral("SELECT * FROM X_CHI\nwhere cod_emp = :emp\nAND cod_lote = 'NNN'\nORDER BY cod_conta"),
                {{QStringLiteral("emp"), cashCompany}}});
    };
    if (state.officeMode) {
        if (const auto rows = sectionRows(QStringLiteral("X_CHF"), NameMatch::Exact))
            appendMissing(m_dm.XS_CHI, *rows, keys, {{QStringLiteral("COD_EMP"), COD_EMP_ESCRITORIO}},
                          storedDescriptions, {{QStringLiteral("emp"), COD_EMP_ESCRITORIO}});
        reopenDescriptions();
        return;
    }
    if (const auto rows = sectionRows(QStringLiteral("X_CHI"), NameMatch::Exact))
        appendMissing(m_dm.XS_CHI, *rows, keys, {{QStringLiteral("COD_EMP"), working}}, storedDescriptions,
                      {{QStringLiteral("emp"), working}});
    // The map may already hold some of the file's keys: only the others go in.
    if (const auto rows = sectionRows(QStringLiteral("X_CHI_Cfop"), NameMatch::Exact))
        appendMissing(m_dm.XS_CHI_Cfop, *rows,
                      {QStringLiteral("CFOP"), QStringLiteral("COD_HIST"), QStringLiteral("COD_LOTE")},
                      {{QStringLiteral("COD_EMP"), working}},
                      QStringLiteral("select CFOP, COD_HIST, COD_LOTE from X_CHI_CFOP where COD_EMP = :emp"),
                      {{QStringLiteral("emp"), working}});
    reopenDescriptions();
}

void CashYearOpening::genericCounterpart(const CashState &state, bool supplier)
{
    const int cashCompany = state.cashCompany(workingCompany());
    Dataset *ds = supplier ? m_dm.FS_Fornecedor : m_dm.FS_Cliente;
    const QString table = supplier ? QStringLiteral("F_Fornecedor") : QStringLiteral("F_Cliente");
    const QString code = supplier ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE");
    const QVariantMap params = {{QStringLiteral("emp"), cashCompany}};
    reabre(ds, {QStringLiteral("Select * from %1\nwhere cod_emp = :emp\nAND %2 = 99999").arg(table, code), params});
    if (!ds->isEmpty())
        return;
    QVariantMap row = {{code, COD_EMP_ESCRITORIO},
                       {QStringLiteral("RAZAO_SOCIAL"), supplier ? GenericSupplier : GenericCustomer}};
    if (state.officeMode)
        row.insert(QStringLiteral("COD_EMP"), COD_EMP_ESCRITORIO);
    if (supplier) {
        QString estado = company(QStringLiteral("ESTADO")).toString().trimmed();
        if (estado.isEmpty()) {
            Dataset *v = m_dm.OS_Variavel;
            if (!v->isOpen())
                reabre(v, {QStringLiteral("select * from O_Variavel"), {}});
            if (v->hasCurrentRow())
                estado = v->field(QStringLiteral("ESTADO"))->asString().trimmed();
        }
        row.insert(QStringLiteral("ESTADO"), estado.isEmpty() ? QStringLiteral("ES") : estado);
    }
    appendMissing(ds, {row}, {code}, {},
                  QStringLiteral("select %2 from %1 where COD_EMP = :emp and %2 = 99999").arg(table, code), params);
}

void CashYearOpening::abrePlano(const CashState &state, int formTag)
{
    const int cashCompany = state.cashCompany(workingCompany());
    const ConsultaSql chart{QStringLiteral("SELECT * FROM X_CAP\nwhere cod_emp = :emp\nORDER BY cod_conta"),
                            {{QStringLiteral("emp"), cashCompany}}};
    reabre(m_dm.XS_CAP, chart);
    if (m_dm.XS_CAP->isEmpty()) {
        QString section = QStringLiteral("X_CAP");
        if (state.officeMode)
            section = QStringLiteral("X_CAE");
        else if (formTag == 2 && company(QStringLiteral("MCONDO")).toString().trimmed() == QLatin1String("S"))
            section = QStringLiteral("X_CAC");
        if (const auto rows = sectionRows(section, NameMatch::Exact)) {
            appendMissing(m_dm.XS_CAP, *rows, {QStringLiteral("COD_CONTA")},
                          {{QStringLiteral("COD_EMP"), cashCompany}},
                          QStringLiteral("select COD_CONTA from X_CAP where COD_EMP = :emp"), chart.params);
            reabre(m_dm.XS_CAP, chart);
        }
    }
    const ConsultaSql balances{
        QStringLiteral("SELECT * FROM X_CAX\nwhere cod_emp = :emp\nAND Ano = :vanoc\nORDER BY cod_conta"),
        {{QStringLiteral("emp"), cashCompany}, {QStringLiteral("vanoc"), state.year}}};
    reabre(m_dm.XS_CAX, balances);
    if (createBalanceRows(state, cashCompany))
        reabre(m_dm.XS_CAX, balances);
}

// One row per account of the chart that has none for the year yet: an account
// added later, or rows another desk was creating at the same time, get theirs
// at the next opening.
bool CashYearOpening::createBalanceRows(const CashState &state, int cashCompany)
{
    Dataset *chart = m_dm.XS_CAP;
    Dataset *balances = m_dm.XS_CAX;
    QSet<QString> existing;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select COD_CONTA from X_CAX where COD_EMP = :emp and ANO = :ano"));
        q.setParam(QStringLiteral("emp"), cashCompany);
        q.setParam(QStringLiteral("ano"), state.year);
        q.open();
        for (; !q.eof(); q.next())
            existing.insert(q.value(0).toString().trimmed());
    }
    QStringList created;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_CASH_BALANCES"), [&] {
            for (chart->first(); !chart->eof(); chart->next()) {
                const QString account = chart->field(QStringLiteral("COD_CONTA"))->asString();
                if (existing.contains(account.trimmed()))
                    continue;
                balances->append(); // ID_CAP from the chart's current row
                balances->setValue(QStringLiteral("COD_EMP"), cashCompany);
                balances->setValue(QStringLiteral("ANO"), state.year);
                balances->setValue(QStringLiteral("COD_CONTA"), account);
                for (const QString &column : balanceSetColumns())
                    balances->setValue(column, 0.0);
                balances->post();
                created << account;
            }
        });
    } catch (...) {
        if (balances->state() == Dataset::State::Insert)
            balances->cancel();
        balances->close();
        balances->open();
        throw;
    }
    if (created.isEmpty())
        return false;
    if (recomputeAccount) {
        for (const QString &account : std::as_const(created))
            recomputeAccount(account, WholeYear);
    }
    if (recomputeBankAccounts)
        recomputeBankAccounts();
    m_dm.Tran_Main->commitRetaining();
    return true;
}

void CashYearOpening::firstPostingAccount()
{
    Dataset *chart = m_dm.XS_CAP;
    if (!chart->isOpen())
        return;
    for (chart->first(); !chart->eof(); chart->next()) {
        if (isPostingAccount(chart->field(QStringLiteral("COD_CONTA"))->asString()))
            return;
    }
}

void CashYearOpening::storeOnClose(const QString &yearText, CashView view)
{
    Dataset *e = m_dm.OS_Empresas;
    if (!e->isOpen() || !e->hasCurrentRow())
        return;
    e->edit();
    // A year that was refused is not kept: the next opening would propose it.
    if (parseYear(yearText))
        e->setValue(QStringLiteral("MACAI"), yearText.trimmed());
    e->setValue(QStringLiteral("MFINANCEIRO"), viewLetter(view));
    e->post();
    m_dm.Tran_Main->commitRetaining();
}

} // namespace kx::cash
