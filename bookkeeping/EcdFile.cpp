#include "bookkeeping/EcdFile.h"

#include "bookkeeping/EcdChart.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QRegularExpression>

#include <optional>

namespace kx::bookkeeping {

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

using ecd::lit;
using ecd::val;

QString yearText(const Valores &v)
{
    return v.value(QStringLiteral("ANO_FIN")).toString();
}

// Fields 21 to 23 of 0000 from 2019 on; the year is already a number there.
bool after2018(const Valores &v)
{
    return v.value(QStringLiteral("ANO_FIN_NUM")).toInt() > 2018;
}

bool after2015(const Valores &v)
{
    return yearText(v) > QLatin1String("2015");
}

std::vector<Campo> operator+(std::vector<Campo> a, const std::vector<Campo> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fields 2 to 13 of 0000, alike in every generation.
const std::vector<Campo> Head0000{
    lit("LECD"),
    val("DT_INI", Forma::Data),
    val("DT_FIN", Forma::Data),
    val("NOME", Forma::Aparado),
    val("CNPJ", Forma::Normalizado),
    val("UF"),
    val("IE", Forma::Normalizado),
    val("COD_MUN", Forma::Aparado),
    val("IM", Forma::Normalizado),
    val("IND_SIT_ESP"),
    val("IND_SIT_INI_PER"),
    val("IND_NIRE"),
};

const Registro R0000_2018{QStringLiteral("0000"),
                          Head0000
                              + std::vector<Campo>{val("IND_FIN_ESC"), val("COD_HASH_SUB", Forma::Normalizado), lit("0"),
                                                   val("IND_ESC_CONS"), val("COD_SCP", Forma::Normalizado), lit("N"),
                                                   lit("N"), {QStringLiteral("0"), Forma::Literal, after2018},
                                                   {QStringLiteral("0"), Forma::Literal, after2018},
                                                   val("COD_PLAN_REF", Forma::ComoGravado, after2018)}};
const Registro R0000_2015{QStringLiteral("0000"),
                          Head0000
                              + std::vector<Campo>{val("IND_FIN_ESC"), val("COD_HASH_SUB", Forma::Normalizado),
                                                   val("CAMPO16"), val("IND_ESC_CONS"), val("COD_SCP"),
                                                   val("CAMPO19"),
                                                   {QStringLiteral("N"), Forma::Literal, after2015}}};
const Registro R0000_2014{QStringLiteral("0000"),
                          Head0000 + std::vector<Campo>{lit("0"), lit(""), lit(""), lit("0"), lit("0"), lit("")}};
const Registro R0001{QStringLiteral("0001"), {lit("0")}};
const Registro R0007{QStringLiteral("0007"), {lit("ES"), lit("")}};
const Registro R0035{QStringLiteral("0035"), {val("COD_SCP", Forma::Normalizado), val("NOME_SCP", Forma::Normalizado)}};
const Registro R0990{QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco, {}}}};

const Registro RI001{QStringLiteral("I001"), {lit("0")}};
const Registro RI010{QStringLiteral("I010"), {val("IND_ESC"), val("COD_VER_LC")}};
const Registro RI012{QStringLiteral("I012"),
                     {val("NUM_ORD"), lit("DIARIO COM ESCRITURAÇÃO RESUMIDA"), lit("0"), val("COD_HASH_AUX", Forma::Normalizado)}};
const Registro RI015{QStringLiteral("I015"), {val("COD_CTA_RES", Forma::Aparado)}};
const Registro RI030{QStringLiteral("I030"),
                     {lit("TERMO DE ABERTURA"), val("NUM_ORD"), lit("DIÁRIO GERAL"), {QString(), Forma::LinhasDoArquivo, {}},
                      val("NOME", Forma::Aparado), val("NIRE", Forma::Aparado), val("CNPJ", Forma::Normalizado),
                      val("DT_FIN", Forma::Data), lit(""), val("CIDADE", Forma::Normalizado), val("DT_FIN", Forma::Data)}};
const Registro RI990{QStringLiteral("I990"), {{QString(), Forma::LinhasDoBloco, {}}}};

const Registro RJ001{QStringLiteral("J001"), {lit("0")}};
const Registro RJ900{QStringLiteral("J900"),
                     {lit("TERMO DE ENCERRAMENTO"), val("NUM_ORD"), lit("DIÁRIO GERAL"), val("NOME", Forma::Aparado),
                      {QString(), Forma::LinhasDoArquivo, {}}, val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data)}};
// The signers: eleven fields (2014, the substitution term) or twelve.
const Registro RJ930_11{QStringLiteral("J930"),
                        {val("IDENT_NOM"), val("IDENT_CPF_CNPJ"), val("IDENT_QUALIF"), val("COD_ASSIN"), val("IND_CRC"),
                         val("EMAIL"), val("FONE"), val("UF_CRC"), val("NUM_SEQ_CRC"), val("DT_CRC")}};
const Registro RJ930_12{QStringLiteral("J930"), RJ930_11.campos + std::vector<Campo>{val("IND_RESP_LEGAL")}};
const Registro RJ932{QStringLiteral("J932"), RJ930_11.campos};
const Registro RJ990{QStringLiteral("J990"), {{QString(), Forma::LinhasDoBloco, {}}}};

int integer(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(("'" + text + "' não é um valor inteiro válido").toStdString());
    return n;
}

QString company(TDM *dm, const char *column)
{
    return dm->OS_Empresas->field(QLatin1String(column))->asString();
}

// The first phone number's digits.
QString phone(const QString &phones)
{
    return PreparaSefip(phones.trimmed()).left(11);
}

QString fold(const QString &text)
{
    return PreparaSefip(text.trimmed()).toUpper();
}

} // namespace

QString ecdItemCode(const QString &caption)
{
    static const QRegularExpression code(QStringLiteral("^\\s*([0-9A-Za-z]+)"));
    const QRegularExpressionMatch m = code.match(caption);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString spedMunicipalityCode(TDM *dm, const QString &state, const QString &city)
{
    const QString uf = fold(state);
    const QString name = fold(city);
    if (name.isEmpty())
        return QString();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select CIDADE, COD_MUNIR from T_MUNI where upper(trim(UF)) = :uf order by CIDADE"));
    q.setParam(QStringLiteral("uf"), uf);
    std::optional<QString> containing;
    for (q.open(); !q.eof(); q.next()) {
        const QString rowName = fold(q.asString(QStringLiteral("CIDADE")));
        const QString code = q.asString(QStringLiteral("COD_MUNIR")).trimmed();
        if (rowName == name)
            return code;
        if (!containing && rowName.contains(name))
            containing = code;
    }
    return containing.value_or(QString());
}

EcdRun::EcdRun(TDM *dm, EcdGeneration generation, EcdInputs inputs, EcdBookkeeping bookkeeping, Dataset *accounts)
    : m_dm(dm)
    , m_generation(generation)
    , m_inputs(std::move(inputs))
    , m_bookkeeping(std::move(bookkeeping))
    , m_accounts(accounts)
{
}

EcdRun::~EcdRun() = default;

QString EcdRun::noEcnpjMessage()
{
    return QStringLiteral("Falta escolher o e-CNPJ para assinatura digital\r\nEscolha e depois retorne");
}

QString EcdRun::noReasonMessage()
{
    return QStringLiteral("Falta escolher o Código do motivo da substituição\r\nEscolha e depois retorne");
}

QString EcdRun::yearOpenWarning()
{
    return QStringLiteral("Falta Fazer Fechamento,\r\nSerá gerado ECD sem estar encerrado o ano");
}

QString EcdRun::yearOpenRefusal()
{
    return QStringLiteral("Não é permitido gerar ECD - Escrituração Contabil Digital (SPED CONTÁBIL),\r\n"
                          "Falta Fazer Fechamento,\r\nEncerre e depois retorne");
}

QString EcdRun::notAllocatedMessage(bool asking)
{
    const QString text = QStringLiteral("Existe conta sem a alocação junto ao plano de contas da Receita Federal!\r\n"
                                        "Quando for recuperar ECD na ECF vai dar inconsistência\r\n"
                                        "Aloque e gere novamente.");
    return asking ? text + QStringLiteral("\r\nDeseja gerar sem as contas alocadas?") : text;
}

QString EcdRun::wrongGradeMessage()
{
    return QStringLiteral("Conta c/ grau max alocada errado, corrija e retorne \r\r");
}

bool EcdRun::checks()
{
    if (m_generation == EcdGeneration::Ecd2014) {
        if (m_bookkeeping.yearOpen) {
            dialogs().message(MessageKind::Warning, yearOpenRefusal());
            return false;
        }
        return true;
    }
    if (PreparaSefip(m_inputs.eCnpj.trimmed()).isEmpty()) {
        dialogs().message(MessageKind::Warning, noEcnpjMessage());
        return false;
    }
    if (m_generation == EcdGeneration::Ecd2018 && !m_inputs.substitutionText.trimmed().isEmpty()
        && m_inputs.substitutionReason.isEmpty()) {
        dialogs().message(MessageKind::Warning, noReasonMessage());
        return false;
    }
    if (m_bookkeeping.yearOpen)
        dialogs().message(MessageKind::Warning, yearOpenWarning());

    bool notAllocated = false;
    QString wrongGrade;
    if (m_accounts && m_accounts->isOpen()) {
        const int highest = m_generation == EcdGeneration::Ecd2018 ? integer(m_bookkeeping.highestGrade) : 0;
        for (m_accounts->first(); !m_accounts->eof(); m_accounts->next()) {
            const QString account = m_accounts->field(QStringLiteral("N_CONTA"))->asString();
            const QString referential = m_accounts->field(QStringLiteral("COD_CTA_REF"))->asString();
            if (referential.trimmed().isEmpty())
                notAllocated = true;
            if (m_generation == EcdGeneration::Ecd2018
                && m_accounts->field(QStringLiteral("GRAU"))->asInteger() == highest
                && referential.trimmed().size() < 13)
                wrongGrade += QStringLiteral("Conta Plano:") + account + QStringLiteral("Conta Plano Ref.:") + referential
                    + QLatin1Char('\r');
        }
        m_accounts->first();
    }
    if (notAllocated) {
        if (m_generation == EcdGeneration::Ecd2018) {
            dialogs().message(MessageKind::Plain, notAllocatedMessage(false));
            return false;
        }
        if (!dialogs().confirm(notAllocatedMessage(true)))
            return false;
    }
    if (!wrongGrade.isEmpty()) {
        dialogs().message(MessageKind::Plain, wrongGradeMessage() + wrongGrade);
        return false;
    }
    return true;
}

kx::sped::Escritor &EcdRun::writer()
{
    return m_out->escritor();
}

void EcdRun::error(const QString &line)
{
    if (onError)
        onError(line);
}

void EcdRun::progress(int done, int total)
{
    report(total > 0 ? done * 100 / total : 0);
}

void EcdRun::report(int percent)
{
    if (onProgress && percent != m_percent)
        onProgress(percent);
    m_percent = percent;
}

QString EcdClosingDays::lot(int month)
{
    return QStringLiteral("F%1").arg(month, 2, 10, QLatin1Char('0'));
}

QStringList EcdClosingDays::lots() const
{
    QStringList out;
    for (int month = 1; month <= 12; ++month)
        if (first[month].isValid())
            out << lot(month);
    return out;
}

const EcdClosingDays &EcdRun::closingDays()
{
    if (m_closingDays)
        return *m_closingDays;
    // One pass over the period's rows; the first letter leaves out nearly
    // every row before the longer test of the list.
    QStringList columns, lotParams;
    for (int month = 1; month <= 12; ++month) {
        columns << QStringLiteral("min(iif(LOTE = :l%1, DATAL, null)) as P%1, max(iif(LOTE = :l%1, DATAL, null)) as U%1")
                       .arg(month);
        lotParams << QStringLiteral(":l%1").arg(month);
    }
    Query probe(m_dm->DB_Main, m_dm->Tran_Main);
    probe.setSql(QStringLiteral("select %1 from C_LANCAMENTOS where COD_EMP = :emp and DATAL >= :di and DATAL < :df "
                                "and LOTE starting with 'F' and LOTE in (%2)")
                     .arg(columns.join(QStringLiteral(", ")), lotParams.join(QStringLiteral(", "))));
    probe.setParam(QStringLiteral("emp"), m_bookkeeping.company);
    probe.setParam(QStringLiteral("di"), ecd::periodDate(m_inputs.periodStart).startOfDay());
    probe.setParam(QStringLiteral("df"), ecd::periodDate(m_inputs.periodEnd).addDays(1).startOfDay());
    for (int month = 1; month <= 12; ++month)
        probe.setParam(QStringLiteral("l%1").arg(month), EcdClosingDays::lot(month));
    probe.open();
    EcdClosingDays days;
    for (int month = 1; month <= 12; ++month)
        if (!probe.eof() && !probe.isNull(QStringLiteral("P%1").arg(month))) {
            days.first[month] = probe.value(QStringLiteral("P%1").arg(month)).toDateTime().date();
            days.last[month] = probe.value(QStringLiteral("U%1").arg(month)).toDateTime().date();
        }
    m_closingDays = days;
    return *m_closingDays;
}

bool EcdRun::writesScp() const
{
    if (m_generation == EcdGeneration::Ecd2014)
        return false;
    const QString form = m_inputs.bookForm;
    return (form == QLatin1String("G") || form == QLatin1String("R") || form == QLatin1String("B"))
        && m_inputs.ecdType != QLatin1String("0");
}

void EcdRun::write(const EcdSections &sections)
{
    m_out = std::make_unique<kx::sped::Entrega>();
    blockZero();
    openingOfBlockI();
    if (sections.blockI)
        sections.blockI(*this);
    writer().escreve(RI990);
    writer().escreve(RJ001);
    if (sections.blockJ)
        sections.blockJ(*this);
    closingOfBlockJ();
    writer().fechaBloco9();
    m_out->conclui();
    report(0);
}

void EcdRun::blockZero()
{
    const QString year = endYear();
    const bool substitute = m_inputs.purpose != QLatin1String("0");
    const bool scpBook = m_inputs.ecdType == QLatin1String("2") && !m_inputs.scpId.trimmed().isEmpty();
    Valores v{
        {QStringLiteral("ANO_FIN"), year},
        {QStringLiteral("DT_INI"), m_inputs.periodStart},
        {QStringLiteral("DT_FIN"), m_inputs.periodEnd},
        {QStringLiteral("NOME"), company(m_dm, "RAZAO_SOCIAL")},
        {QStringLiteral("CNPJ"), company(m_dm, "CPF_CNPJ")},
        {QStringLiteral("UF"), (PreparaSefip(company(m_dm, "ESTADO").trimmed()) + QStringLiteral("  ")).left(2)},
        {QStringLiteral("IE"), company(m_dm, "INSCRICAO_ESTADUAL")},
        {QStringLiteral("COD_MUN"), spedMunicipalityCode(m_dm, company(m_dm, "ESTADO"), company(m_dm, "CIDADE"))},
        {QStringLiteral("IM"), company(m_dm, "INSCRICAO_MUNICIPAL")},
        {QStringLiteral("IND_SIT_ESP"), m_inputs.specialSituation},
        {QStringLiteral("IND_SIT_INI_PER"), m_inputs.startSituation},
        {QStringLiteral("IND_NIRE"), company(m_dm, "RJUNTA").trimmed().size() >= 11 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("IND_FIN_ESC"), m_inputs.purpose},
        {QStringLiteral("COD_HASH_SUB"), substitute ? m_inputs.hash : QString()},
        {QStringLiteral("IND_ESC_CONS"), m_inputs.ecdType},
    };
    switch (m_generation) {
    case EcdGeneration::Ecd2018:
        v.insert(QStringLiteral("ANO_FIN_NUM"), integer(year));
        v.insert(QStringLiteral("COD_SCP"), scpBook ? m_inputs.scpId : QString());
        v.insert(QStringLiteral("COD_PLAN_REF"), m_inputs.referentialChart);
        writer().escreve(R0000_2018, v);
        break;
    case EcdGeneration::Ecd2015: {
        const bool y2017 = year == QLatin1String("2017");
        v.insert(QStringLiteral("CAMPO16"), y2017 ? QStringLiteral("0") : QString());
        v.insert(QStringLiteral("COD_SCP"),
                 scpBook ? PreparaSefip(m_inputs.scpId) : (y2017 ? QString() : QStringLiteral("0")));
        v.insert(QStringLiteral("CAMPO19"), y2017 ? QStringLiteral("N") : QString());
        writer().escreve(R0000_2015, v);
        break;
    }
    case EcdGeneration::Ecd2014:
        writer().escreve(R0000_2014, v);
        break;
    }
    writer().escreve(R0001);
    writer().escreve(R0007);
    if (writesScp())
        writer().escreve(R0035, {{QStringLiteral("COD_SCP"), m_inputs.scpId}, {QStringLiteral("NOME_SCP"), m_inputs.scpName}});
    writer().escreve(R0990);
}

void EcdRun::openingOfBlockI()
{
    const int emp = m_bookkeeping.company;
    m_chartHighestGrade = ecdChartHighestGrade(m_dm, emp);
    Query q(m_dm->DB_Main, m_dm->Tran_Main);

    writer().escreve(RI001);
    kx::data::reabre(m_dm->CS_Plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                                      {{QStringLiteral("emp"), emp}}});
    q.setSql(QStringLiteral("select TITULO from C_PLANO where COD_EMP = :emp and N_CONTA = '3'"));
    q.setParam(QStringLiteral("emp"), emp);
    q.open();
    m_group3Kind.clear();
    if (!q.eof())
        m_group3Kind = q.asString(QStringLiteral("TITULO")).left(4).toUpper() == QLatin1String("DESP") ? QStringLiteral("D")
                                                                                                      : QStringLiteral("R");
    q.close();

    const QString year = endYear();
    QString version;
    QString form = m_inputs.bookForm.isEmpty() ? QStringLiteral("G") : m_inputs.bookForm;
    switch (m_generation) {
    case EcdGeneration::Ecd2018: {
        const int y = integer(year);
        version = y == 2017 ? QStringLiteral("5.00")
            : y == 2018     ? QStringLiteral("7.00")
            : y == 2019     ? QStringLiteral("8.00")
            : y >= 2020     ? QStringLiteral("9.00")
                            : QString();
        break;
    }
    case EcdGeneration::Ecd2015:
        version = year == QLatin1String("2015") ? QStringLiteral("3.00")
            : year == QLatin1String("2016")     ? QStringLiteral("4.00")
            : year == QLatin1String("2017")     ? QStringLiteral("5.00")
                                                : QString();
        break;
    case EcdGeneration::Ecd2014:
        form = QStringLiteral("G");
        version = QStringLiteral("3.00");
        break;
    }
    writer().escreve(RI010, {{QStringLiteral("IND_ESC"), form}, {QStringLiteral("COD_VER_LC"), version}});

    if (m_generation != EcdGeneration::Ecd2014 && !m_inputs.bookForm.isEmpty() && m_inputs.bookForm != QLatin1String("G")) {
        const bool withAuxiliary = m_inputs.bookForm == QLatin1String("R") || m_inputs.bookForm == QLatin1String("B");
        writer().escreve(RI012, {{QStringLiteral("NUM_ORD"), m_inputs.orderNumber},
                                 {QStringLiteral("COD_HASH_AUX"), withAuxiliary ? m_inputs.auxHash : QString()}});
        // The auxiliary books: the analytic accounts of an SCP with a balance
        // or movement in the year.
        QStringList moved{QStringLiteral("p.GRAU < :vgm"), QStringLiteral("a.S_ATU_12 <> 0"),
                          QStringLiteral("a.X_ATU_12 <> 0")};
        for (int m = 1; m <= 12; ++m)
            moved << QStringLiteral("a.V_DEB_%1 <> 0").arg(m, 2, 10, QLatin1Char('0'));
        for (int m = 1; m <= 12; ++m)
            moved << QStringLiteral("a.V_CRE_%1 <> 0").arg(m, 2, 10, QLatin1Char('0'));
        Query c(m_dm->DB_Main, m_dm->Tran_Main);
        c.setSql(QStringLiteral("select p.N_CONTA, p.GRAU from C_PLANO p "
                                "inner join C_PLANOAUX a on a.COD_EMP = p.COD_EMP and a.N_CONTA = p.N_CONTA "
                                "where p.COD_EMP = :emp and a.ANO = :vanoc and upper(p.TITULO) like '%SCP%' and (")
                 + moved.join(QStringLiteral(" or ")) + QStringLiteral(") order by p.N_CONTA"));
        c.setParam(QStringLiteral("emp"), emp);
        c.setParam(QStringLiteral("vanoc"), integer(m_bookkeeping.year.left(4)));
        c.setParam(QStringLiteral("vgm"), integer(m_bookkeeping.highestGrade));
        struct Candidate { QString account; int grade; };
        std::vector<Candidate> candidates;
        for (c.open(); !c.eof(); c.next())
            candidates.push_back({c.asString(QStringLiteral("N_CONTA")), c.asInteger(QStringLiteral("GRAU"))});
        for (size_t i = 0; i < candidates.size(); ++i) {
            progress(int(i) + 1, int(candidates.size()));
            if (candidates[i].grade == m_bookkeeping.highestGradeHeld)
                writer().escreve(RI015, {{QStringLiteral("COD_CTA_RES"), candidates[i].account}});
        }
    }

    writer().escreve(RI030, {{QStringLiteral("NUM_ORD"), m_inputs.orderNumber},
                             {QStringLiteral("NOME"), company(m_dm, "RAZAO_SOCIAL")},
                             {QStringLiteral("NIRE"), company(m_dm, "RJUNTA")},
                             {QStringLiteral("CNPJ"), company(m_dm, "CPF_CNPJ")},
                             {QStringLiteral("DT_FIN"), m_inputs.periodEnd},
                             {QStringLiteral("CIDADE"), company(m_dm, "CIDADE")}});
    report(0);
}

void EcdRun::closingOfBlockJ()
{
    writer().escreve(RJ900, {{QStringLiteral("NUM_ORD"), m_inputs.orderNumber},
                             {QStringLiteral("NOME"), company(m_dm, "RAZAO_SOCIAL")},
                             {QStringLiteral("DT_INI"), m_inputs.periodStart},
                             {QStringLiteral("DT_FIN"), m_inputs.periodEnd}});

    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select first 1 CONTADOR, CPF_CNPJ_CONTADOR, QUALIFICACAO, ESTADO_CRC, NUM_CRC, EMAIL, "
                            "TELEFONES from O_VARIAVEL"));
    q.open();
    const auto par = [&q](const char *column) { return q.eof() ? QString() : q.asString(QLatin1String(column)); };
    const QString contador = par("CONTADOR"), cpfContador = par("CPF_CNPJ_CONTADOR"), qualif = par("QUALIFICACAO"),
                  ufCrc = par("ESTADO_CRC"), numCrc = par("NUM_CRC").trimmed(), email = par("EMAIL").trimmed(),
                  fone = phone(par("TELEFONES"));
    q.close();
    const QString cpa = m_bookkeeping.year;
    const auto accountantCpf = [&] {
        const QString digits = PreparaSefip(cpfContador);
        if (digits.size() > 11)
            error(cpfContador + QStringLiteral(" - CPF do contador responsável inválido"));
        return digits;
    };
    const QString exactCode = qualif == QLatin1String("Contador") ? QStringLiteral("900") : QStringLiteral("999");

    Valores accountant{{QStringLiteral("IDENT_NOM"), contador},
                       {QStringLiteral("EMAIL"), email},
                       {QStringLiteral("FONE"), fone},
                       {QStringLiteral("UF_CRC"), ufCrc.trimmed()},
                       {QStringLiteral("IND_RESP_LEGAL"), QStringLiteral("N")}};
    accountant.insert(QStringLiteral("IDENT_CPF_CNPJ"), accountantCpf());
    switch (m_generation) {
    case EcdGeneration::Ecd2018: {
        const QString next = QString::number(integer(cpa) + 1);
        accountant.insert(QStringLiteral("IDENT_QUALIF"), qualif.left(6).toUpper() == QLatin1String("CONTAD")
                                                              ? QStringLiteral("Contador")
                                                              : QStringLiteral("Contabilista"));
        accountant.insert(QStringLiteral("COD_ASSIN"), QStringLiteral("900"));
        accountant.insert(QStringLiteral("IND_CRC"), ufCrc + QLatin1Char('/') + cpa + QLatin1Char('/') + numCrc);
        accountant.insert(QStringLiteral("NUM_SEQ_CRC"), ufCrc + QLatin1Char('/') + next + QLatin1Char('/') + numCrc);
        accountant.insert(QStringLiteral("DT_CRC"), QStringLiteral("3112") + next);
        writer().escreve(RJ930_12, accountant);
        break;
    }
    case EcdGeneration::Ecd2015: {
        const QString next = QString::number(integer(cpa) + 1);
        accountant.insert(QStringLiteral("IDENT_QUALIF"), qualif);
        accountant.insert(QStringLiteral("COD_ASSIN"), QStringLiteral("900"));
        accountant.insert(QStringLiteral("IND_CRC"), ufCrc + cpa + numCrc);
        accountant.insert(QStringLiteral("NUM_SEQ_CRC"), ufCrc + next + numCrc);
        accountant.insert(QStringLiteral("DT_CRC"), QString());
        writer().escreve(RJ930_12, accountant);
        break;
    }
    case EcdGeneration::Ecd2014:
        accountant.insert(QStringLiteral("IDENT_QUALIF"), qualif);
        accountant.insert(QStringLiteral("COD_ASSIN"), exactCode);
        accountant.insert(QStringLiteral("IND_CRC"), numCrc);
        accountant.insert(QStringLiteral("NUM_SEQ_CRC"), QString());
        accountant.insert(QStringLiteral("DT_CRC"), QString());
        writer().escreve(RJ930_11, accountant);
        break;
    }

    // The first partner who signs for the company.
    q.setSql(QStringLiteral("select NOME_SOCIO, CPF, CARGO from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                            "order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), m_bookkeeping.company);
    q.open();
    const auto socio = [&q](const char *column) { return q.eof() ? QString() : q.asString(QLatin1String(column)); };
    const QString nome = socio("NOME_SOCIO"), cpf = socio("CPF"), cargo = socio("CARGO");
    q.close();
    const auto partnerCpf = [&] {
        const QString digits = PreparaSefip(cpf);
        if (digits.size() != 11)
            error(nome + QStringLiteral(" - CPF do sócio inválido"));
        return digits;
    };
    const QString eCnpj = PreparaSefip(m_inputs.eCnpj);
    Valores signer{{QStringLiteral("IND_CRC"), QString()},   {QStringLiteral("EMAIL"), QString()},
                   {QStringLiteral("FONE"), QString()},      {QStringLiteral("UF_CRC"), QString()},
                   {QStringLiteral("NUM_SEQ_CRC"), QString()}, {QStringLiteral("DT_CRC"), QString()},
                   {QStringLiteral("IND_RESP_LEGAL"), QStringLiteral("S")}};
    switch (m_generation) {
    case EcdGeneration::Ecd2018:
        if (eCnpj == PreparaSefip(cpf)) {
            signer.insert(QStringLiteral("IDENT_NOM"), nome);
            signer.insert(QStringLiteral("IDENT_CPF_CNPJ"), partnerCpf());
            signer.insert(QStringLiteral("IDENT_QUALIF"), cargo);
            signer.insert(QStringLiteral("COD_ASSIN"), QStringLiteral("205"));
        } else {
            signer.insert(QStringLiteral("IDENT_NOM"), company(m_dm, "RAZAO_SOCIAL").trimmed());
            signer.insert(QStringLiteral("IDENT_CPF_CNPJ"), PreparaSefip(company(m_dm, "CPF_CNPJ")).trimmed());
            signer.insert(QStringLiteral("IDENT_QUALIF"), QStringLiteral("Pessoa Jurídica (e-CNPJ)"));
            signer.insert(QStringLiteral("COD_ASSIN"), QStringLiteral("001"));
        }
        writer().escreve(RJ930_12, signer);
        break;
    case EcdGeneration::Ecd2015: {
        const QString digits = partnerCpf();
        signer.insert(QStringLiteral("IDENT_NOM"), nome);
        signer.insert(QStringLiteral("IDENT_CPF_CNPJ"), eCnpj.isEmpty() ? digits : eCnpj);
        signer.insert(QStringLiteral("IDENT_QUALIF"), cargo);
        signer.insert(QStringLiteral("COD_ASSIN"), eCnpj.isEmpty() ? QStringLiteral("205") : QStringLiteral("001"));
        writer().escreve(RJ930_12, signer);
        break;
    }
    case EcdGeneration::Ecd2014:
        signer.insert(QStringLiteral("IDENT_NOM"), nome);
        signer.insert(QStringLiteral("IDENT_CPF_CNPJ"), partnerCpf());
        signer.insert(QStringLiteral("IDENT_QUALIF"), cargo);
        signer.insert(QStringLiteral("COD_ASSIN"), QStringLiteral("205"));
        writer().escreve(RJ930_11, signer);
        break;
    }

    if (m_inputs.purpose == QLatin1String("1")) {
        Valores term{{QStringLiteral("IDENT_NOM"), contador},
                     {QStringLiteral("IDENT_QUALIF"), qualif},
                     {QStringLiteral("COD_ASSIN"),
                      m_generation == EcdGeneration::Ecd2018 ? QStringLiteral("910") : exactCode},
                     {QStringLiteral("IND_CRC"), numCrc},
                     {QStringLiteral("EMAIL"), email},
                     {QStringLiteral("FONE"), fone},
                     {QStringLiteral("UF_CRC"), ufCrc.trimmed()},
                     {QStringLiteral("NUM_SEQ_CRC"), QString()},
                     {QStringLiteral("DT_CRC"), QString()}};
        term.insert(QStringLiteral("IDENT_CPF_CNPJ"), accountantCpf());
        writer().escreve(RJ932, term);
    }
    writer().escreve(RJ990);
}

QString EcdRun::defaultName() const
{
    const QString name = company(m_dm, "RAZAO_SOCIAL").trimmed().left(15);
    if (m_generation == EcdGeneration::Ecd2014)
        return QStringLiteral("ECD") + endYear() + QLatin1Char('_') + name + QStringLiteral(".TXT");
    return QStringLiteral("ECD_LV.") + m_inputs.bookForm + QLatin1Char('_') + endYear() + QLatin1Char('_') + name
        + QStringLiteral(".TXT");
}

} // namespace kx::bookkeeping
