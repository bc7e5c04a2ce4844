#include "cash/CashReportData.h"

#include "cash/CashList.h"
#include "cash/CashState.h"
#include "platform/db/Query.h"

namespace kx::cash {

namespace {

QDate dayOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    return value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

} // namespace

CashCompany loadCashCompany(Database *db, Transaction *tr, int company)
{
    CashCompany c;
    c.code = company;
    Query q(db, tr);
    q.setSql(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, COMPLEMENTO, "
                            "BAIRRO, CIDADE, ESTADO, CEP, TELEFONES, FAX, EMAIL, LOGOTIPO, MULTA, JUROS, MORA_DIARIA "
                            "from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), company);
    q.open();
    if (q.eof())
        return c;
    auto s = [&q](const char *column) { return q.asString(QLatin1String(column)); };
    c.razaoSocial = s("RAZAO_SOCIAL");
    c.cpfCnpj = s("CPF_CNPJ");
    c.inscricaoEstadual = s("INSCRICAO_ESTADUAL");
    c.endereco = s("ENDERECO");
    c.numero = s("NUMERO");
    c.complemento = s("COMPLEMENTO");
    c.bairro = s("BAIRRO");
    c.cidade = s("CIDADE");
    c.estado = s("ESTADO");
    c.cep = s("CEP");
    c.telefones = s("TELEFONES");
    c.fax = s("FAX");
    c.email = s("EMAIL");
    if (!q.isNull(QStringLiteral("LOGOTIPO")))
        c.logo.loadFromData(q.value(QStringLiteral("LOGOTIPO")).toByteArray());
    c.multa = q.asDouble(QStringLiteral("MULTA"));
    c.juros = q.asDouble(QStringLiteral("JUROS"));
    c.moraDiaria = q.asDouble(QStringLiteral("MORA_DIARIA"));
    return c;
}

int CashTitleFilter::cashCompany() const
{
    return officeMode ? COD_EMP_ESCRITORIO : company;
}

CounterpartKind CashTitleFilter::counterpartKind() const
{
    if (list == List::IndividualPaid || list == List::PaidByKind)
        return CounterpartKind::Supplier;
    if (officeMode)
        return CounterpartKind::Company;
    if (condominium)
        return CounterpartKind::Apartment;
    return CounterpartKind::Customer;
}

kx::data::ConsultaSql cashTitlesQuery(const CashTitleFilter &f)
{
    // Every title of the period is listed: the counterpart is joined, never
    // required, so a title whose customer row is missing still counts.
    QString name;
    QString join;
    switch (f.counterpartKind()) {
    case CounterpartKind::Supplier:
        name = QStringLiteral("F_FORNECEDOR.RAZAO_SOCIAL");
        join = QStringLiteral("left join F_FORNECEDOR on F_FORNECEDOR.COD_FORNECEDOR = X_CPR.COD_FORNECEDOR "
                              "and F_FORNECEDOR.COD_EMP = :emp ");
        break;
    case CounterpartKind::Company:
        name = QStringLiteral("O_EMPRESA.RAZAO_SOCIAL");
        join = QStringLiteral("left join O_EMPRESA on O_EMPRESA.COD_EMP = X_CPR.COD_CLIENTE ");
        break;
    case CounterpartKind::Apartment:
        name = QStringLiteral("M_APARTAMENTO.RAZAO_SOCIAL");
        join = QStringLiteral("left join M_APARTAMENTO on M_APARTAMENTO.NUMAPT = X_CPR.NUMAPT "
                              "and M_APARTAMENTO.COD_EMP = :emp ");
        break;
    case CounterpartKind::Customer:
        name = QStringLiteral("F_CLIENTE.RAZAO_SOCIAL");
        join = QStringLiteral("left join F_CLIENTE on F_CLIENTE.COD_CLIENTE = X_CPR.COD_CLIENTE "
                              "and F_CLIENTE.COD_EMP = :emp ");
        break;
    }
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select X_CPR.ID_CPR, X_CPR.COD_TIPO_LAN, X_CPR.VENCIMENTO, X_CPR.DATA_PAGAMENTO, "
                           "X_CPR.NUM_DOCUMENTO, X_CPR.NOSSO_NUM, X_CPR.HISTORICO, X_CPR.VALOR, X_CPR.VALOR_PAGO, "
                           "X_CPR.COD_CLIENTE, X_CPR.COD_FORNECEDOR, X_CPR.COD_ESPECIE, X_CPR.NUMAPT, "
                           "X_CPR.COD_CONTA, X_CPR.COD_CCUSTO, O_ESPECIE.DESCRICAO as ESPECIE, ")
            + name + QStringLiteral(" as CONTRAPARTE from X_CPR ") + join
            + QStringLiteral("left join O_ESPECIE on O_ESPECIE.COD_ESPECIE = X_CPR.COD_ESPECIE "
                             "where X_CPR.COD_EMP = :cash and X_CPR.DATA_PAGAMENTO >= :de "
                             "and X_CPR.DATA_PAGAMENTO < :ate ");
    q.params = {{QStringLiteral("cash"), f.cashCompany()},
                {QStringLiteral("de"), f.from.startOfDay()},
                {QStringLiteral("ate"), f.to.addDays(1).startOfDay()}};
    if (join.contains(QLatin1String(":emp")))
        q.params.insert(QStringLiteral("emp"), f.company);
    if (!f.account.isEmpty()) {
        q.sql += QStringLiteral("and X_CPR.COD_CONTA = :conta ");
        q.params.insert(QStringLiteral("conta"), f.account);
    }
    const bool range = !f.firstAccount.isEmpty() || !f.lastAccount.isEmpty();
    if (range) {
        q.sql += QStringLiteral("and X_CPR.COD_CONTA >= :contai and X_CPR.COD_CONTA <= :contaf ");
        q.params.insert(QStringLiteral("contai"), f.firstAccount);
        q.params.insert(QStringLiteral("contaf"), f.lastAccount);
    }
    if (narrowsCostCentre(f.costCentre)) {
        q.sql += QStringLiteral("and X_CPR.COD_CCUSTO = :ccusto ");
        q.params.insert(QStringLiteral("ccusto"), f.costCentre.trimmed());
    }
    using L = CashTitleFilter::List;
    // The counterpart narrows only its own individual list.
    if ((f.list == L::IndividualReceived || f.list == L::IndividualPaid) && f.counterpart.isValid()) {
        switch (f.counterpartKind()) {
        case CounterpartKind::Supplier:
            q.sql += QStringLiteral("and X_CPR.COD_FORNECEDOR = :contra ");
            break;
        case CounterpartKind::Apartment:
            q.sql += QStringLiteral("and X_CPR.NUMAPT = :contra ");
            break;
        default:
            q.sql += QStringLiteral("and X_CPR.COD_CLIENTE = :contra ");
            break;
        }
        q.params.insert(QStringLiteral("contra"), f.counterpartKind() == CounterpartKind::Apartment
                                                      ? QVariant(f.counterpart.toString().trimmed())
                                                      : f.counterpart);
    }
    if (f.list == L::ReceivedByKind || f.list == L::PaidByKind) {
        q.sql += QStringLiteral("and X_CPR.COD_TIPO_LAN = :tipo order by X_CPR.COD_ESPECIE, X_CPR.DATA_PAGAMENTO, "
                                "X_CPR.ID_CPR");
        q.params.insert(QStringLiteral("tipo"), f.list == L::ReceivedByKind ? QStringLiteral("R") : QStringLiteral("P"));
    } else if (f.list == L::Book) {
        q.sql += range ? QStringLiteral("order by X_CPR.COD_CONTA, X_CPR.DATA_PAGAMENTO, X_CPR.ID_CPR")
                       : QStringLiteral("order by X_CPR.DATA_PAGAMENTO, X_CPR.ID_CPR");
    } else {
        q.sql += QStringLiteral("order by X_CPR.COD_CLIENTE, X_CPR.DATA_PAGAMENTO, X_CPR.ID_CPR");
    }
    return q;
}

QList<CashTitle> readCashTitles(Database *db, Transaction *tr, const kx::data::ConsultaSql &sql)
{
    Query q(db, tr);
    q.setSql(sql.sql);
    q.setParams(sql.params);
    // A select may leave columns out; those stay empty.
    const auto text = [&q](const char *column) {
        return q.fieldIndex(QLatin1String(column)) < 0 ? QString() : q.asString(QLatin1String(column));
    };
    const auto number = [&q](const char *column) {
        return q.fieldIndex(QLatin1String(column)) < 0 ? 0.0 : q.asDouble(QLatin1String(column));
    };
    const auto day = [&q](const char *column) {
        return q.fieldIndex(QLatin1String(column)) < 0 ? QDate() : dayOf(q.value(QLatin1String(column)));
    };
    QList<CashTitle> titles;
    for (q.open(); !q.eof(); q.next()) {
        CashTitle t;
        t.id = int(number("ID_CPR"));
        t.kind = text("COD_TIPO_LAN").trimmed();
        t.due = day("VENCIMENTO");
        t.paid = day("DATA_PAGAMENTO");
        t.document = text("NUM_DOCUMENTO");
        t.nossoNum = text("NOSSO_NUM");
        t.history = text("HISTORICO");
        t.value = number("VALOR");
        t.paidValue = number("VALOR_PAGO");
        t.customer = int(number("COD_CLIENTE"));
        t.supplier = int(number("COD_FORNECEDOR"));
        t.especie = int(number("COD_ESPECIE"));
        t.especieName = text("ESPECIE").trimmed();
        t.counterpartName = text("CONTRAPARTE").trimmed();
        t.counterpartDocument = text("CONTRAPARTE_DOC").trimmed();
        t.costCentreName = text("CUSTO").trimmed();
        t.service = text("SERVICO");
        t.contact = text("CONTATO").trimmed();
        if (q.fieldIndex(QStringLiteral("CONTRAPARTE_END")) >= 0) {
            QStringList parts;
            for (const char *c : {"CONTRAPARTE_END", "CONTRAPARTE_BAIRRO", "CONTRAPARTE_CIDADE", "CONTRAPARTE_UF",
                                  "CONTRAPARTE_CEP"})
                if (!text(c).trimmed().isEmpty())
                    parts << text(c).trimmed();
            t.counterpartAddress = parts.join(QStringLiteral(" - "));
        }
        t.apartment = text("NUMAPT").trimmed();
        t.account = text("COD_CONTA");
        t.costCentre = text("COD_CCUSTO").trimmed();
        t.obsrec = text("OBSREC");
        titles.append(t);
    }
    return titles;
}

QList<CashTitle> loadCashTitles(Database *db, Transaction *tr, const CashTitleFilter &filter)
{
    return readCashTitles(db, tr, cashTitlesQuery(filter));
}

QList<CashAccount> loadCashAccounts(Database *db, Transaction *tr, int cashCompany, const QString &first,
                                    const QString &last)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_CONTA, DESCRICAO from X_CAP where COD_EMP = :emp "
                            "and COD_CONTA >= :de and COD_CONTA <= :ate order by COD_CONTA"));
    q.setParams({{QStringLiteral("emp"), cashCompany}, {QStringLiteral("de"), first}, {QStringLiteral("ate"), last}});
    QList<CashAccount> accounts;
    for (q.open(); !q.eof(); q.next())
        accounts.append({q.asString(QStringLiteral("COD_CONTA")), q.asString(QStringLiteral("DESCRICAO"))});
    return accounts;
}

QHash<QString, double> openingBalances(Database *db, Transaction *tr, int cashCompany, int year, int month)
{
    QHash<QString, double> out;
    if (month < 1 || month > 12)
        return out;
    const QString column = QStringLiteral("S_ANT_%1").arg(month, 2, 10, QLatin1Char('0'));
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_CONTA, ") + column
             + QStringLiteral(" from X_CAX where COD_EMP = :emp and ANO = :ano"));
    q.setParams({{QStringLiteral("emp"), cashCompany}, {QStringLiteral("ano"), year}});
    for (q.open(); !q.eof(); q.next())
        out.insert(q.asString(QStringLiteral("COD_CONTA")), q.asDouble(column));
    return out;
}

} // namespace kx::cash
