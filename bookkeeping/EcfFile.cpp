#include "bookkeeping/EcfFile.h"

#include "bookkeeping/EcdEntries.h"
#include "bookkeeping/EcdFile.h"
#include "bookkeeping/FcontFile.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "taxes/DarfBases.h"
#include "taxes/GpsCalculo.h"
#include "taxes/ProtocoloDarf.h"

#include <algorithm>
#include <array>

namespace kx::bookkeeping {

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

using ecd::lit;
using ecd::val;

int yearOf(const Valores &v)
{
    return v.value(QStringLiteral("ANO")).toInt();
}
bool upTo2016(const Valores &v) { return yearOf(v) <= 2016; }
bool upTo2019(const Valores &v) { return yearOf(v) <= 2019; }
bool from2017(const Valores &v) { return yearOf(v) >= 2017; }

Campo no(kx::sped::Condicao when = {})
{
    return {QStringLiteral("N"), Forma::Literal, std::move(when)};
}

const Registro R0000Ecf{QStringLiteral("0000"),
                     {lit("LECF"), val("VERSAO"), val("CNPJ"), val("NOME"), val("IND_SIT_INI_PER"), val("SIT_ESPECIAL"),
                      lit(""), lit(""), val("DT_INI"), val("DT_FIN"), val("RETIFICADORA"), val("NUM_REC"), lit("0"),
                      lit("")}};
const Registro R0001Ecf{QStringLiteral("0001"), {lit("0")}};
const Registro R0010{QStringLiteral("0010"),
                     {lit(""), val("OPT_REFIS"), val("OPT_PAES", Forma::ComoGravado, upTo2019), val("FORMA_TRIB"),
                      val("FORMA_APUR"), val("COD_QUALIF_PJ"), val("FORMA_TRIB_PER"), lit(""), val("TIP_ESC_PRE"),
                      val("TIP_ENT"), val("APUR_CSLL_I"), val("APUR_IRPJ_I"), no(upTo2016), no(upTo2016),
                      val("IND_REC_RECEITA", Forma::ComoGravado, from2017)}};
const Registro R0020 = [] {
    Registro r{QStringLiteral("0020"),
               {val("IND_ALIQ_CSLL"), lit("0"), no(), no(), no(), no(), no(), val("IND_PART_EXT"), val("IND_ATIV_RURAL"),
                no(), val("IND_REFIS"), no(), no(upTo2019), no(), no(upTo2019), no(), no(), no(upTo2019)}};
    for (int i = 0; i < 12; ++i)
        r.campos.push_back(no());
    for (int i = 0; i < 3; ++i)
        r.campos.push_back(no(from2017));
    return r;
}();
const Registro R0030{QStringLiteral("0030"),
                     {val("NATUJ"), val("CNAE"), val("ENDERECO"), val("NUM"), val("COMPL"), val("BAIRRO"), val("UF"),
                      val("COD_MUN"), val("CEP"), val("FONE"), val("EMAIL")}};
const Registro R0930{QStringLiteral("0930"),
                     {val("NOME"), val("CPF_CNPJ"), val("QUALIF"), val("CRC"), val("EMAIL"), val("FONE")}};
const Registro R0990Ecf{QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco, {}}}};

Registro opening(QChar block, const char *indicator)
{
    return {QString(block) + QStringLiteral("001"), {{QString::fromLatin1(indicator), Forma::Literal}}};
}
Registro closing(QChar block)
{
    return {QString(block) + QStringLiteral("990"), {{QString(), Forma::LinhasDoBloco, {}}}};
}
void emptyBlock(kx::sped::Escritor &w, QChar block)
{
    w.escreve(opening(block, "1"));
    w.escreve(closing(block));
}

const Registro RP030{QStringLiteral("P030"), {val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data), val("PER_APUR")}};
Registro RAmount(const QString &code)
{
    return {code, {val("CODIGO"), val("DESCRICAO"), val("VALOR", Forma::ValorPadrao)}};
}
const Registro RQ100{QStringLiteral("Q100"),
                     {val("DATA"), val("NUM_DOC"), val("HIST"), val("VL_ENTRADA", Forma::ValorGeral),
                      val("VL_SAIDA", Forma::ValorGeral), val("SLD_FIN", Forma::ValorGeral)}};
const Registro RY600{QStringLiteral("Y600"),
                     {val("DT_ALT_SOC"), lit(""), lit("105"), lit("PF"), val("CPF"), val("NOME"), val("QUALIF"),
                      val("PERC"), val("PERC"), lit(""), lit(""), val("VL_REM_TRAB", Forma::ValorPadrao), lit(""),
                      lit(""), lit(""), val("VL_IR_RET", Forma::ValorPadrao)}};
const Registro RY612{QStringLiteral("Y612"),
                     {val("CPF"), val("NOME"), lit("10"), val("VL_REM_TRAB", Forma::ValorPadrao), lit("0"),
                      val("VL_IR_RET", Forma::ValorPadrao)}};

// The order of block 9's 9900 lines.
const QStringList Bloco9{
    QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0010"), QStringLiteral("0020"), QStringLiteral("0030"),
    QStringLiteral("0930"), QStringLiteral("0990"), QStringLiteral("C001"), QStringLiteral("C990"), QStringLiteral("E001"),
    QStringLiteral("E990"), QStringLiteral("J001"), QStringLiteral("J990"), QStringLiteral("K001"), QStringLiteral("K990"),
    QStringLiteral("L001"), QStringLiteral("L990"), QStringLiteral("M001"), QStringLiteral("M990"), QStringLiteral("N001"),
    QStringLiteral("N990"), QStringLiteral("P001"), QStringLiteral("P030"), QStringLiteral("P200"), QStringLiteral("P300"),
    QStringLiteral("P400"), QStringLiteral("P500"), QStringLiteral("P990"), QStringLiteral("Q001"), QStringLiteral("Q100"),
    QStringLiteral("Q990"), QStringLiteral("T001"), QStringLiteral("T990"), QStringLiteral("U001"), QStringLiteral("U990"),
    QStringLiteral("X001"), QStringLiteral("X990"), QStringLiteral("Y001"), QStringLiteral("Y600"), QStringLiteral("Y612"),
    QStringLiteral("Y990"), QStringLiteral("9001")};

QString clean(const QString &text)
{
    return PreparaSefip(text.trimmed());
}

// A DARF box read as a number; an empty box is 0.
double box(const QString &text)
{
    const QString t = TiraPontos(text).trimmed();
    return t.isEmpty() ? 0 : kx::taxes::leCaixa(t);
}

bool quarterlyPayer(const QString &pmic)
{
    return pmic == QLatin1String("S") || pmic == QLatin1String("T");
}

} // namespace

QString ecfVersion(int year)
{
    if (year >= 2015 && year <= 2022)
        return StrZero(QString::number(year - 2013), 4);
    return QStringLiteral("0010");
}

QString ecfDefaultName(const QString &year, const QString &companyName)
{
    return QStringLiteral("ECF") + year + QLatin1Char('_') + companyName.trimmed().left(15) + QStringLiteral(".TXT");
}

EcfQuarterSource ecfDarfQuarters(TDM &dm)
{
    return [&dm](int year, int h) {
        const QString cp = StrZero(QString::number(h), 2) + QLatin1Char('/') + QString::number(year);
        kx::taxes::ProtocoloDarf darf(dm);
        darf.Tag = 1;
        darf.cp = cp;
        darf.Mostra();
        darf.cp = cp;
        darf.Pesquisa();
        const bool quarterly = quarterlyPayer(dm.OS_Empresas->field(QStringLiteral("PMIC"))->asString().trimmed());
        QList<EcfDarfCode> out;
        Dataset *codes = dm.TS_CRDarf;
        if (!codes->isOpen())
            return out;
        for (codes->first(); !codes->eof(); codes->next()) {
            darf.Atualiza();
            darf.Calcula();
            EcfDarfCode c;
            c.description = codes->field(QStringLiteral("DESCRICAO"))->asString();
            c.vtrim = darf.caixa(QStringLiteral("edtVtrim"));
            c.strim = darf.caixa(QStringLiteral("edtStrim"));
            c.pic = darf.caixa(QStringLiteral("edtPic"));
            c.pis = darf.caixa(QStringLiteral("edtPis"));
            c.withheld = kx::taxes::deMoeda(darf.valor(QStringLiteral("edtVira")));
            // The calculation forms no bases for a "CON" code: its own CSLL
            // bases of the quarter, so that no earlier code's are reported.
            if (c.description.left(3).toUpper() == QLatin1String("CON")) {
                double goods = 0, services = 0;
                if (quarterly)
                    for (int m = h - 2; m <= h; ++m) {
                        goods += darf.BaseMes(kx::taxes::VendasCsll, m);
                        services += darf.BaseMes(kx::taxes::ServicosCsll, m);
                    }
                c.vtrim = kx::taxes::textoBase(goods);
                c.strim = kx::taxes::textoBase(services);
            }
            out << c;
        }
        return out;
    };
}

EcfRun::EcfRun(TDM *dm, EcfInputs inputs, EcfQuarterSource quarters)
    : m_dm(dm)
    , m_in(std::move(inputs))
    , m_quarters(quarters ? std::move(quarters) : ecfDarfQuarters(*dm))
{
}

EcfRun::~EcfRun() = default;

QString EcfRun::noEcnpjMessage()
{
    return EcdRun::noEcnpjMessage();
}

bool EcfRun::checks()
{
    if (clean(m_in.eCnpj).isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, noEcnpjMessage());
        return false;
    }
    return true;
}

void EcfRun::error(const QString &line)
{
    if (onError)
        onError(line);
}

kx::sped::Escritor &EcfRun::out()
{
    return m_entrega->escritor();
}

QString EcfRun::company(const char *column) const
{
    return m_dm->OS_Empresas->field(QLatin1String(column))->asString();
}

QString EcfRun::defaultName() const
{
    return ecfDefaultName(m_in.year, company("RAZAO_SOCIAL"));
}

void EcfRun::write()
{
    bool ok = false;
    m_year = m_in.year.trimmed().toInt(&ok);
    const auto day = [&](const QString &ddmm) {
        const QString text = ddmm.left(5) + QLatin1Char('/') + m_in.year.trimmed();
        const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        if (!ok || !d.isValid())
            throw EConvertError(("'" + text + "' não é uma data válida").toStdString());
        return d;
    };
    m_start = day(m_in.periodStart);
    m_end = day(m_in.periodEnd);
    refuseBackwardsPeriod(m_start, m_end);

    m_entrega = std::make_unique<kx::sped::Entrega>();
    blockZero();
    for (QChar b : {QLatin1Char('C'), QLatin1Char('E'), QLatin1Char('J'), QLatin1Char('K'), QLatin1Char('L'),
                    QLatin1Char('M'), QLatin1Char('N')})
        emptyBlock(out(), b);
    blockP();
    blockQ();
    for (QChar b : {QLatin1Char('T'), QLatin1Char('U'), QLatin1Char('X')})
        emptyBlock(out(), b);
    blockY();
    out().fechaBloco9(Bloco9, kx::sped::Escritor::Conta9900::Antes);
    m_entrega->conclui();
}

void EcfRun::blockZero()
{
    const int emp = m_in.company;
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select count(distinct LOTE) as N from C_LANCAMENTOS where COD_EMP = :emp "
                            "and extract(year from DATAL) = :vanoll and LOTE >= 'F01' and LOTE <= 'F12'"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("vanoll"), m_year);
    q.open();
    const int closingLots = q.eof() ? 0 : q.asInteger(QStringLiteral("N"));
    q.close();

    const QString year = QString::number(m_year);
    out().escreve(R0000Ecf, {{QStringLiteral("VERSAO"), ecfVersion(m_year)},
                          {QStringLiteral("CNPJ"), clean(company("CPF_CNPJ"))},
                          {QStringLiteral("NOME"), company("RAZAO_SOCIAL").trimmed()},
                          {QStringLiteral("IND_SIT_INI_PER"), m_in.startIndicator.left(1)},
                          {QStringLiteral("SIT_ESPECIAL"), m_in.specialSituation.left(1)},
                          {QStringLiteral("DT_INI"), clean(m_in.periodStart) + year},
                          {QStringLiteral("DT_FIN"), clean(m_in.periodEnd) + year},
                          {QStringLiteral("RETIFICADORA"), m_in.rectifying ? QStringLiteral("S") : QStringLiteral("N")},
                          {QStringLiteral("NUM_REC"), m_in.rectifying ? m_in.previousReceipt.trimmed() : QString()}});
    out().escreve(R0001Ecf);

    const int r = m_in.regime;
    const bool ex = exempt();
    QString form, quarters;
    if (!ex) {
        form = (r == 3 || r == 4 || r == 5) ? QStringLiteral("T")
            : closingLots >= 2               ? QStringLiteral("T")
                                             : QStringLiteral("A");
        const QChar letter = (r == 1 || r == 2) ? QLatin1Char('R') : (r >= 3 && r <= 5) ? QLatin1Char('P') : QLatin1Char('A');
        for (int quarter = 1; quarter <= 4; ++quarter) {
            bool touched = false;
            for (int m = m_start.month(); m <= m_end.month(); ++m)
                touched = touched || (m - 1) / 3 + 1 == quarter;
            quarters += touched ? letter : QLatin1Char('0');
        }
    }
    out().escreve(R0010, {{QStringLiteral("ANO"), m_year},
                          {QStringLiteral("OPT_REFIS"), m_in.refis},
                          {QStringLiteral("OPT_PAES"), m_in.paes},
                          {QStringLiteral("FORMA_TRIB"), QString::number(r)},
                          {QStringLiteral("FORMA_APUR"), form},
                          {QStringLiteral("COD_QUALIF_PJ"), ex ? QString() : QStringLiteral("01")},
                          {QStringLiteral("FORMA_TRIB_PER"), quarters},
                          {QStringLiteral("TIP_ESC_PRE"), m_in.bookkeepingType},
                          {QStringLiteral("TIP_ENT"), ex ? m_in.exemptType : QString()},
                          {QStringLiteral("APUR_CSLL_I"), ex ? m_in.exemptCsll : QString()},
                          {QStringLiteral("APUR_IRPJ_I"), ex ? m_in.exemptIrpj : QString()},
                          {QStringLiteral("IND_REC_RECEITA"), r == 5 ? m_in.revenueCriterion : QString()}});
    out().escreve(R0020, {{QStringLiteral("ANO"), m_year},
                          {QStringLiteral("IND_ALIQ_CSLL"),
                           ex ? (m_year == 2014 ? QStringLiteral("N") : QString()) : QStringLiteral("1")},
                          {QStringLiteral("IND_PART_EXT"), m_in.abroad},
                          {QStringLiteral("IND_ATIV_RURAL"), m_in.rural},
                          {QStringLiteral("IND_REFIS"), m_in.refis == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N")}});

    q.setSql(QStringLiteral("select first 1 CONTADOR, CPF_CNPJ_CONTADOR, QUALIFICACAO, ESTADO_CRC, NUM_CRC, EMAIL, "
                            "TELEFONES from O_VARIAVEL"));
    q.open();
    const auto par = [&q](const char *column) { return q.eof() ? QString() : q.asString(QLatin1String(column)); };
    const QString contador = par("CONTADOR"), cpfContador = par("CPF_CNPJ_CONTADOR"), qualif = par("QUALIFICACAO"),
                  ufCrc = par("ESTADO_CRC"), numCrc = par("NUM_CRC").trimmed(), email = par("EMAIL").trimmed(),
                  phones = par("TELEFONES");
    q.close();
    const QString phone = AlinhaEsq(clean(phones), 14);
    const QString companyEmail = company("EMAIL").trimmed();

    out().escreve(R0030, {{QStringLiteral("NATUJ"), AlinhaEsq(clean(company("NATUJ")), 4)},
                          {QStringLiteral("CNAE"), AlinhaDir(clean(company("ATIVI")), 7)},
                          {QStringLiteral("ENDERECO"), AlinhaEsq(clean(company("ENDERECO")), 150)},
                          {QStringLiteral("NUM"), StrZero(clean(company("NUMERO")), 6)},
                          {QStringLiteral("COMPL"), AlinhaEsq(clean(company("COMPLEMENTO")), 50)},
                          {QStringLiteral("BAIRRO"), AlinhaEsq(clean(company("BAIRRO")), 50)},
                          {QStringLiteral("UF"), PreparaSefip(company("ESTADO")).trimmed()},
                          {QStringLiteral("COD_MUN"),
                           AlinhaEsq(clean(spedMunicipalityCode(m_dm, company("ESTADO"), company("CIDADE"))), 7)},
                          {QStringLiteral("CEP"), AlinhaEsq(clean(company("CEP")), 8)},
                          {QStringLiteral("FONE"), AlinhaEsq(clean(company("TELEFONES")), 15)},
                          {QStringLiteral("EMAIL"), companyEmail.isEmpty() ? email : companyEmail}});

    const auto contactChecks = [&] {
        if (PreparaSefip(email).isEmpty())
            error(QStringLiteral("E-mail Obrigatório - Cadastrar em Utilitários Parametros"));
        if (PreparaSefip(phones).isEmpty())
            error(QStringLiteral("Telefones Obrigatório - Cadastrar em Utilitários Parametros"));
    };
    if (PreparaSefip(cpfContador).size() > 11)
        error(cpfContador + QStringLiteral(" - CPF do contador responsável inválido"));
    contactChecks();
    out().escreve(R0930, {{QStringLiteral("NOME"), contador},
                          {QStringLiteral("CPF_CNPJ"), PreparaSefip(cpfContador)},
                          {QStringLiteral("QUALIF"), qualif == QLatin1String("Contador") ? QStringLiteral("900")
                                                                                         : QStringLiteral("999")},
                          {QStringLiteral("CRC"), ufCrc + QString::number(m_year + 1) + numCrc},
                          {QStringLiteral("EMAIL"), email},
                          {QStringLiteral("FONE"), phone}});

    // The first partner who signs for the company.
    q.setSql(QStringLiteral("select first 1 NOME_SOCIO, CPF from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                            "order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), emp);
    q.open();
    const bool hasSigner = !q.eof();
    const QString nome = hasSigner ? q.asString(QStringLiteral("NOME_SOCIO")) : QString();
    const QString cpf = hasSigner ? q.asString(QStringLiteral("CPF")) : QString();
    q.close();
    if (hasSigner && clean(m_in.eCnpj) == PreparaSefip(cpf)) {
        contactChecks();
        if (PreparaSefip(cpf).size() != 11)
            error(nome + QStringLiteral(" - CPF do sócio inválido"));
        out().escreve(R0930, {{QStringLiteral("NOME"), nome},
                              {QStringLiteral("CPF_CNPJ"), PreparaSefip(cpf)},
                              {QStringLiteral("QUALIF"), QStringLiteral("205")},
                              {QStringLiteral("CRC"), numCrc},
                              {QStringLiteral("EMAIL"), email},
                              {QStringLiteral("FONE"), phone}});
    } else {
        const QString companyPhone = company("TELEFONES").trimmed();
        out().escreve(R0930, {{QStringLiteral("NOME"), company("RAZAO_SOCIAL").trimmed()},
                              {QStringLiteral("CPF_CNPJ"), clean(company("CPF_CNPJ"))},
                              {QStringLiteral("QUALIF"), QStringLiteral("999")},
                              {QStringLiteral("CRC"), QStringLiteral("Pessoa Jurídica (e-CNPJ)")},
                              {QStringLiteral("EMAIL"), companyEmail.isEmpty() ? email : companyEmail},
                              {QStringLiteral("FONE"), companyPhone.isEmpty() ? phone : AlinhaEsq(clean(companyPhone), 14)}});
    }
    out().escreve(R0990Ecf);
}

void EcfRun::blockP()
{
    const QChar P = QLatin1Char('P');
    if (m_in.regime != 5) {
        emptyBlock(out(), P);
        return;
    }
    const int startMonth = m_start.month();
    const int firstQuarterEnd = (startMonth + 2) / 3 * 3;
    // No quarter ends in the period: the block has nothing to tell.
    if (m_end.month() < firstQuarterEnd) {
        emptyBlock(out(), P);
        return;
    }
    out().escreve(opening(P, "0"));
    const QString goodsCode = company("CODIRPJM").trimmed(), servicesCode = company("CODIRPJS").trimmed();
    const bool quarterly = quarterlyPayer(company("PMIC").trimmed());
    Query lp(m_dm->DB_Main, m_dm->Tran_Main);
    const auto rateOf = [&lp](const QString &code, double &rate) {
        lp.setSql(QStringLiteral("select first 1 ALBC from T_LP where COD_LP = :c order by COD_DARF"));
        lp.setParam(QStringLiteral("c"), code);
        lp.open();
        const bool found = !lp.eof();
        rate = found ? lp.asDouble(QStringLiteral("ALBC")) : 0;
        lp.close();
        return found;
    };
    // Rates 1,6 %, 8 %, 16 % and 32 % and their P200 codes.
    static const std::array<std::pair<qint64, const char *>, 4> rates{
        {{160, "2"}, {800, "4"}, {1600, "6"}, {3200, "8"}}};
    static const char *const rateText[] = {"1,6", "8", "16", "32"};
    // The DARF codes come in their own order; the quarter's records are
    // written in the layout's (P200, P300, P400, P500).
    struct Amount { QString record, code, text; double value; };
    QList<Amount> amounts;
    const auto amount = [&amounts](const char *record, const char *code, const QString &text, double value) {
        amounts.append({QString::fromLatin1(record), QString::fromLatin1(code), text, value});
    };

    for (int h = firstQuarterEnd; m_end.month() >= h; h += 3) {
        const QDate qStart = h - startMonth >= 3 ? QDate(m_year, h - 2, 1) : m_start;
        const QDate qEnd = QDate(m_year, h, 1).addMonths(1).addDays(-1);
        const QString period = QStringLiteral("T0%1").arg(h / 3);
        out().escreve(RP030, {{QStringLiteral("DT_INI"), qStart}, {QStringLiteral("DT_FIN"), qEnd},
                              {QStringLiteral("PER_APUR"), period}});
        if (!quarterly)
            error(period + QStringLiteral(" - Lucro Presumido sem pagamento trimestral de IRPJ/CSLL no cadastro "
                                          "da empresa: trimestre sem receitas"));
        // Every code of one tax shows the same bases of the quarter: its lines
        // are written once, from the first code that has them.
        bool irpjDone = false, csllDone = false;
        for (const EcfDarfCode &c : m_quarters(m_year, h)) {
            const QString tax = c.description.left(3).toUpper();
            const double v = box(c.vtrim), s = box(c.strim);
            const bool hasV = !TiraPontos(c.vtrim).trimmed().isEmpty() && v > 0;
            const bool hasS = !c.strim.trimmed().isEmpty() && s > 0;
            if (!hasV && !hasS)
                continue;
            if (tax == QLatin1String("IRP") && !irpjDone) {
                irpjDone = true;
                std::array<double, 4> acc{};
                const auto add = [&](const QString &code, double value) {
                    double rate = 0;
                    if (!rateOf(code, rate))
                        return;
                    for (size_t i = 0; i < rates.size(); ++i)
                        if (kx::taxes::emCentavos(rate) == rates[i].first)
                            acc[i] += value;
                };
                if (hasV)
                    add(goodsCode, v);
                if (hasS)
                    add(servicesCode, s);
                for (size_t i = 0; i < rates.size(); ++i)
                    if (acc[i] > 0)
                        amount("P200", rates[i].second,
                               QStringLiteral("Receita Bruta Sujeita ao Percentual de %1%").arg(QLatin1String(rateText[i])),
                               acc[i]);
                amount("P300", "1", QStringLiteral("BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO"),
                       v * box(c.pic) / 100 + s * box(c.pis) / 100);
                if (c.withheld > 0)
                    amount("P300", "10", QStringLiteral("(-) Imposto de Renda Retido na Fonte"), c.withheld);
            } else if ((tax == QLatin1String("CON") || tax == QLatin1String("CSL")) && !csllDone) {
                csllDone = true;
                if (hasV)
                    amount("P400", "2", QStringLiteral("Receita Bruta Sujeita ao Percentual de 12%"), v);
                if (hasS)
                    amount("P400", "4", QStringLiteral("Receita Bruta Sujeita ao Percentual de 32%"), s);
                amount("P500", "1", QStringLiteral("BASE DE CÁLCULO DA CSLL"), v * 12 / 100 + s * 32 / 100);
            }
        }
        std::stable_sort(amounts.begin(), amounts.end(),
                         [](const Amount &a, const Amount &b) { return a.record < b.record; });
        for (const Amount &a : std::as_const(amounts))
            out().escreve(RAmount(a.record), {{QStringLiteral("CODIGO"), a.code},
                                                                    {QStringLiteral("DESCRICAO"), a.text},
                                                                    {QStringLiteral("VALOR"), a.value}});
        amounts.clear();
    }
    out().escreve(closing(P));
}

void EcfRun::blockQ()
{
    const QChar Q = QLatin1Char('Q');
    if (m_in.bookkeepingType != QLatin1String("L") || !m_in.cashBookFromBooks) {
        emptyBlock(out(), Q);
        return;
    }
    const int emp = m_in.company;
    bool ok = false;
    const int grade = m_in.highestGrade.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(("'" + m_in.highestGrade + "' não é um valor inteiro válido").toStdString());

    // The first account of the highest grade in chart order, else the last.
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select N_CONTA, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), emp);
    QString cash;
    for (q.open(); !q.eof(); q.next()) {
        cash = q.asString(QStringLiteral("N_CONTA"));
        if (q.asInteger(QStringLiteral("GRAU")) >= grade)
            break;
    }
    q.close();

    out().escreve(opening(Q, "0"));
    q.setSql(QStringLiteral("select S_ANT_01 from C_PLANOAUX where COD_EMP = :emp and N_CONTA = :conta and ANO = :ano"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("conta"), cash);
    q.setParam(QStringLiteral("ano"), m_year);
    q.open();
    double balance = q.eof() ? 0 : q.asDouble(QStringLiteral("S_ANT_01"));
    q.close();
    if (balance < 0)
        balance = 0;
    out().escreve(RQ100, {{QStringLiteral("DATA"), m_start.toString(QStringLiteral("ddMMyyyy"))},
                          {QStringLiteral("NUM_DOC"), QString()},
                          {QStringLiteral("HIST"), QStringLiteral("SALDO ANTERIOR")},
                          {QStringLiteral("VL_ENTRADA"), balance},
                          {QStringLiteral("VL_SAIDA"), 0.0},
                          {QStringLiteral("SLD_FIN"), balance}});

    q.setSql(QStringLiteral("select DATAL, N_LANCE, HISTORICO, VR_DEBITO, VR_CREDITO from C_LANCAMENTOS "
                            "where COD_EMP = :emp and DATAL >= :ini and DATAL < :depois and N_CONTA = :conta "
                            "order by DATAL, LOTE, N_LANCE"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("ini"), QDateTime(m_start, QTime(0, 0)));
    q.setParam(QStringLiteral("depois"), QDateTime(m_end.addDays(1), QTime(0, 0)));
    q.setParam(QStringLiteral("conta"), cash);
    for (q.open(); !q.eof(); q.next()) {
        const double debit = q.asDouble(QStringLiteral("VR_DEBITO")), credit = q.asDouble(QStringLiteral("VR_CREDITO"));
        balance = RoundHalfEven(balance + debit - credit, 2);
        const QString history = ecdHistory(q.asString(QStringLiteral("HISTORICO")));
        const QString date = q.asDateTime(QStringLiteral("DATAL")).date().toString(QStringLiteral("ddMMyyyy"));
        const QString number = q.asString(QStringLiteral("N_LANCE")).trimmed();
        // Written all the same: the next line's balance must follow from the lines.
        if (history.isEmpty())
            error(cash.trimmed() + QStringLiteral(" - ") + date + QStringLiteral(" - ") + number
                  + QStringLiteral(" - Lançamento com histórico em branco"));
        out().escreve(RQ100, {{QStringLiteral("DATA"), date},
                              {QStringLiteral("NUM_DOC"), number},
                              {QStringLiteral("HIST"), history},
                              {QStringLiteral("VL_ENTRADA"), debit},
                              {QStringLiteral("VL_SAIDA"), credit},
                              {QStringLiteral("SLD_FIN"), balance}});
    }
    out().escreve(closing(Q));
}

void EcfRun::blockY()
{
    const QChar Y = QLatin1Char('Y');
    const int emp = m_in.company;

    struct Pay { QString cpf, group; double value; };
    QList<Pay> payroll;
    Query q(m_dm->DB_Main, m_dm->Tran_Main);
    q.setSql(QStringLiteral("select f.CPF, t.GPROV, sum(p.VALOR) as VVALOR from P_PROVENTOS p "
                            "left outer join P_PTRD t on p.CODCH = t.CODCH "
                            "left outer join P_FOLHA f on p.MAT = f.MAT and f.COD_EMP = p.COD_EMP "
                            "where p.COD_EMP = :emp and f.CAT = 11 and p.TIPO = 'P' "
                            "and p.DATAP between :vmesi and :vmesf "
                            "group by p.MAT, f.CPF, t.GPROV"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("vmesi"), QDateTime(m_start, QTime(0, 0)));
    q.setParam(QStringLiteral("vmesf"), QDateTime(m_end, QTime(0, 0)));
    for (q.open(); !q.eof(); q.next())
        payroll << Pay{PreparaSefip(q.asString(QStringLiteral("CPF"))), q.asString(QStringLiteral("GPROV")).trimmed(),
                       q.asDouble(QStringLiteral("VVALOR"))};
    q.close();

    const QDateTime founded = m_dm->OS_Empresas->field(QStringLiteral("DATAF"))->asDateTime();
    const bool nature09 = company("NATUJ").trimmed() == QLatin1String("213-5");
    q.setSql(QStringLiteral("select CPF, NOME_SOCIO, ASSINA, PERC_CAPITAL from O_SOCIOS where COD_EMP = :emp "
                            "order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), emp);
    q.open();
    // Without partners the block has nothing to tell.
    if (q.eof()) {
        q.close();
        emptyBlock(out(), Y);
        return;
    }
    out().escreve(opening(Y, "0"));
    for (; !q.eof(); q.next()) {
        const QString cpf = PreparaSefip(q.asString(QStringLiteral("CPF")));
        const QString name = q.asString(QStringLiteral("NOME_SOCIO"));
        double salary = 0, withheld = 0;
        for (const Pay &p : std::as_const(payroll))
            if (p.cpf == cpf) {
                if (p.group == QLatin1String("SM"))
                    salary += p.value;
                else if (p.group == QLatin1String("IA"))
                    withheld += p.value;
            }
        if (cpf.size() != 11)
            error(name + QStringLiteral(" - CPF do sócio inválido"));
        Valores v{{QStringLiteral("CPF"), cpf},
                  {QStringLiteral("NOME"), PreparaSefip(name)},
                  {QStringLiteral("VL_REM_TRAB"), salary},
                  {QStringLiteral("VL_IR_RET"), withheld}};
        if (exempt()) {
            out().escreve(RY612, v);
            continue;
        }
        v.insert(QStringLiteral("DT_ALT_SOC"), founded.isValid() ? founded.date().toString(QStringLiteral("ddMMyyyy"))
                                                                 : QString());
        v.insert(QStringLiteral("QUALIF"), nature09 ? QStringLiteral("09")
                                          : q.asString(QStringLiteral("ASSINA")).trimmed() == QLatin1String("S")
                                              ? QStringLiteral("10")
                                              : QStringLiteral("02"));
        // The share is a number: its shortest text, "60" or "33,33".
        v.insert(QStringLiteral("PERC"), q.isNull(QStringLiteral("PERC_CAPITAL"))
                                             ? QString()
                                             : kx::sped::valorGeral(q.asDouble(QStringLiteral("PERC_CAPITAL"))));
        out().escreve(RY600, v);
    }
    q.close();
    out().escreve(closing(Y));
}

} // namespace kx::bookkeeping
