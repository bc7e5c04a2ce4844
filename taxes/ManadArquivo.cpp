#include "taxes/ManadArquivo.h"

#include "common/DateRoutines.h"
#include "common/Money.h"
#include "common/SpedFile.h"
#include "common/TextRoutines.h"
#include "data/Municipios.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "taxes/EditorTxt.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace kx::taxes::manad {

namespace manad_arquivo {

using kx::sped::Forma;
using kx::sped::lit;
using kx::sped::Registro;
using kx::sped::val;
using kx::sped::Valores;

const Registro R0000{QStringLiteral("0000"),
                     {val("NOME"), val("CNPJ"), val("CPF"), val("CEI"), lit(""), val("UF"), val("IE"), val("COD_MUN"),
                      val("IM"), lit(""), lit("0"), val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data),
                      val("VERSAO"), val("FINALIDADE"), lit("2")}};
const Registro R0001{QStringLiteral("0001"), {lit("0")}};
const Registro R0050{QStringLiteral("0050"),
                     {val("NOME"), val("CNPJ"), val("CPF"), val("CRC"), val("DT_INI", Forma::Data),
                      val("DT_FIN", Forma::Data), val("END"), val("NUM"), val("COMPL"), val("BAIRRO"), val("CEP"),
                      val("UF"), lit(""), lit(""), val("FONE"), val("FAX"), val("EMAIL")}};
const Registro R0100{QStringLiteral("0100"),
                     {val("NOME", Forma::Aparado), lit("ANALISTA"), val("DT_INI", Forma::Data),
                      val("DT_FIN", Forma::Data), val("CNPJ"), val("CPF"), val("FONE1", Forma::Aparado),
                      val("FONE2", Forma::Aparado), val("EMAIL", Forma::Aparado)}};
const Registro R0990{QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco}}};

const Registro RI001{QStringLiteral("I001"), {lit("0")}};
const Registro RI005{QStringLiteral("I005"), {lit("G"), lit("")}};
const Registro RI050{QStringLiteral("I050"),
                     {val("DT_INI", Forma::Data), val("NAT"), val("IND"), val("NIVEL", Forma::Contagem),
                      val("COD_CTA"), val("COD_SUP"), val("CTA")}};
const Registro RI100{QStringLiteral("I100"), {val("DT_INI", Forma::Data), val("COD_CCUS"), val("CCUS")}};
const Registro RI150{QStringLiteral("I150"),
                     {val("COD_CTA"), val("MES"), val("SLD_INI", Forma::ValorGeral), val("IND_INI"),
                      val("DEB", Forma::ValorGeral), val("CRED", Forma::ValorGeral), val("SLD_FIN", Forma::ValorGeral),
                      val("IND_FIN")}};
const Registro RI200{QStringLiteral("I200"),
                     {val("DT", Forma::Data), val("COD_CTA"), val("CCUS"), val("CPARTI"),
                      val("VALOR", Forma::ValorGeral), val("IND"), lit(""), val("NUM"), val("IND_LCTO"), val("HIST")}};
const Registro RI250{QStringLiteral("I250"),
                     {val("DT_FIN", Forma::Data), val("COD_CTA"), val("VALOR", Forma::ValorGeral), val("IND")}};
const Registro RI990{QStringLiteral("I990"), {{QString(), Forma::LinhasDoBloco}}};

const Registro RK001{QStringLiteral("K001"), {val("IND_MOV")}};
const Registro RK050{QStringLiteral("K050"),
                     {val("CNPJ"), val("DT_INI", Forma::Data), val("MAT"), val("CPF"), val("PIS"), val("CAT"),
                      val("NOME"), val("DT_NAS", Forma::Data), val("DT_ADM", Forma::Data), val("DT_DEM", Forma::Data),
                      val("IND_VINC"), lit(""), lit(""), lit("")}};
const Registro RK100{QStringLiteral("K100"),
                     {val("DT_INI", Forma::Data), val("COD"), val("CNPJ"), val("NOME"), val("INSC")}};
const Registro RK150{QStringLiteral("K150"), {val("CNPJ"), val("DT_INI", Forma::Data), val("COD"), val("DESCR")}};
const Registro RK200{QStringLiteral("K200"),
                     {val("DT_INI", Forma::Data), val("CNPJ"), val("COD"), lit(""), lit(""), val("CONTA")}};
const Registro RK250{QStringLiteral("K250"),
                     {val("CNPJ"), val("TIPO"), val("TOMADOR"), val("MAT"), val("COMP"), val("DT_PGTO", Forma::Data),
                      val("CBO"), val("AGNO"), val("CARGO"), val("QTD_DEP", Forma::Contagem),
                      val("QTD_DEP14", Forma::Contagem), val("BASE_IR", Forma::ValorGeral),
                      val("BASE_INSS", Forma::ValorGeral)}};
const Registro RK300{QStringLiteral("K300"),
                     {val("CNPJ"), val("TIPO"), val("TOMADOR"), val("MAT"), val("COMP"), val("CODCH"),
                      val("VALOR", Forma::ValorGeral), val("IND_RUBR"), val("IND_IR"), val("IND_INSS")}};
const Registro RK990{QStringLiteral("K990"), {{QString(), Forma::LinhasDoBloco}}};

// The document as the registers take it: PreparaSefip, and only when it has
// the length of the kind asked for.
QString documentoDe(const QString &cpfCnpj, int tamanho)
{
    const QString d = PreparaSefip(cpfCnpj.trimmed()).trimmed();
    return d.size() == tamanho ? d : QString();
}

QString sefip(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

// A balance as a value and its side: the absolute value and D or C.
std::pair<double, QString> saldo(double v)
{
    if (v < 0)
        return {-v, QStringLiteral("C")};
    return {v, QStringLiteral("D")};
}

// Accounts ending in "." or "-" are headings of the chart: they carry no
// balances or entries in the file.
bool contaDeTitulo(const QString &conta)
{
    return conta.endsWith(QLatin1Char('.')) || conta.endsWith(QLatin1Char('-'));
}

QString mm(int mes)
{
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// The kind of payroll a result line belongs to.
enum class Folha { Decimo, Ferias, Mensal, Rescisao, Complementar, Contribuinte, Outra };

Folha folhaDe(const QString &tipo, const QString &gprov, bool mestre)
{
    if (tipo == QLatin1String("D") || gprov == QLatin1String("13") || gprov == QLatin1String("3R")
        || (mestre && gprov == QLatin1String("R3")))
        return Folha::Decimo;
    if (tipo == QLatin1String("F"))
        return Folha::Ferias;
    if (tipo == QLatin1String("M"))
        return Folha::Mensal;
    if (tipo == QLatin1String("R"))
        return Folha::Rescisao;
    if (tipo == QLatin1String("T"))
        return Folha::Complementar;
    if (tipo == QLatin1String("P"))
        return Folha::Contribuinte;
    return Folha::Outra;
}

QString codigoBase(Folha f)
{
    switch (f) {
    case Folha::Decimo: return QStringLiteral("2");
    case Folha::Ferias: return QStringLiteral("3");
    case Folha::Mensal: return QStringLiteral("1");
    case Folha::Rescisao: return QStringLiteral("6");
    case Folha::Complementar: return QStringLiteral("7");
    case Folha::Contribuinte: return QStringLiteral("1");
    case Folha::Outra: break;
    }
    return QStringLiteral("6");
}

// A master that repeats the keys of the one before the previous.
QString codigoAposDois(Folha f)
{
    switch (f) {
    case Folha::Ferias: return QStringLiteral("4");
    case Folha::Complementar: return QStringLiteral("7");
    default: return QStringLiteral("6");
    }
}

// A master that repeats the keys of the previous one.
QString codigoAposUm(Folha f, bool mesmaCompetencia)
{
    switch (f) {
    case Folha::Decimo: return QStringLiteral("5");
    case Folha::Mensal:
    case Folha::Contribuinte: return QStringLiteral("4");
    case Folha::Rescisao:
    case Folha::Complementar: return mesmaCompetencia ? QStringLiteral("4") : codigoBase(f);
    default: return QStringLiteral("6");
    }
}

QString marcaIr(const QString &ir, const QString &gprov, const QString &tipo)
{
    if (ir != QLatin1String("S"))
        return QStringLiteral("3");
    const bool decimo = gprov == QLatin1String("13") || gprov == QLatin1String("R3") || gprov == QLatin1String("3R")
        || tipo == QLatin1String("D");
    return decimo ? QStringLiteral("2") : QStringLiteral("1");
}

QString marcaInss(const QString &inss, const QString &gprov, const QString &tipo)
{
    const bool decimo = tipo == QLatin1String("D");
    if (gprov == QLatin1String("IN") || gprov == QLatin1String("IA"))
        return QStringLiteral("3");
    if (gprov == QLatin1String("3R") && decimo)
        return QStringLiteral("8");
    if ((gprov == QLatin1String("13") || gprov == QLatin1String("R3")) && decimo)
        return QStringLiteral("2");
    if (gprov == QLatin1String("SF"))
        return QStringLiteral("4");
    if (gprov == QLatin1String("AM"))
        return QStringLiteral("5");
    if (inss == QLatin1String("S"))
        return QStringLiteral("1");
    return QStringLiteral("8");
}

struct Empregado
{
    QString mat, cbo, agno, cargo;
    int dependentes = 0;
    QList<QDate> nascimentos;
};

// A result line of the period with its item's flags.
struct Resultado
{
    QString mat, tomador, tipo, codch, comp, gprov, inss, ir, rd;
    QDate data;
    double valor = 0;
};

struct ChaveMestre
{
    QString tomador, mat, codch;
    QDate data;
    bool mesma(const Resultado &r) const
    {
        return r.tomador == tomador && r.mat == mat && r.data == data && r.codch == codch;
    }
};

class Execucao
{
public:
    Execucao(Database *db, Transaction *tr, const OpcoesManad &o, kx::sped::Escritor &e,
             const std::function<void(int)> &progresso, QStringList &avisos)
        : m_db(db)
        , m_tr(tr)
        , m_o(o)
        , m_e(e)
        , m_progresso(progresso)
        , m_avisos(avisos)
    {
        m_inicio = StrToDate(o.dataInicial);
        m_fim = StrToDate(o.dataFinal);
    }

    void roda()
    {
        bloco0();
        if (m_o.blocos != Blocos::Pessoal)
            blocoI();
        if (m_o.blocos != Blocos::Contabil)
            blocoK();
        m_e.fechaBloco9();
    }

private:
    void prepara(Query &q, const QString &sql)
    {
        q.setSql(sql);
        const QStringList nomes = q.paramNames();
        if (nomes.contains(QStringLiteral("EMP")))
            q.setParam(QStringLiteral("emp"), m_o.codEmp);
        if (nomes.contains(QStringLiteral("DATAI")))
            q.setParam(QStringLiteral("datai"), m_inicio);
        // The stored timestamps of the last day count whatever their time.
        if (nomes.contains(QStringLiteral("DEPOIS")))
            q.setParam(QStringLiteral("depois"), m_fim.addDays(1));
    }

    int conta(const QString &sql)
    {
        Query q(m_db, m_tr);
        prepara(q, sql);
        q.open();
        return q.eof() ? 0 : q.value(0).toInt();
    }

    void avanca(int feitos, int total)
    {
        if (m_progresso)
            m_progresso(total > 0 ? feitos * 100 / total : 0);
    }

    void bloco0()
    {
        Query emp(m_db, m_tr);
        prepara(emp, QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, ESTADO, CIDADE, INSCRICAO_ESTADUAL, "
                                            "INSCRICAO_MUNICIPAL from O_EMPRESA where COD_EMP = :emp"));
        emp.open();
        const QString cpfCnpj = emp.asString(QStringLiteral("CPF_CNPJ"));
        m_documento = sefip(cpfCnpj);
        const QString estado = emp.asString(QStringLiteral("ESTADO"));
        m_e.escreve(R0000,
                    {{QStringLiteral("NOME"), emp.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed()},
                     {QStringLiteral("CNPJ"), documentoDe(cpfCnpj, 14)},
                     {QStringLiteral("CPF"), documentoDe(cpfCnpj, 11)},
                     {QStringLiteral("CEI"), documentoDe(cpfCnpj, 12)},
                     {QStringLiteral("UF"), PreparaSefip(estado.trimmed()).leftJustified(2, QLatin1Char(' '), true)},
                     {QStringLiteral("IE"), sefip(emp.asString(QStringLiteral("INSCRICAO_ESTADUAL")))},
                     {QStringLiteral("COD_MUN"),
                      kx::data::codigoMunicipio(estado, emp.asString(QStringLiteral("CIDADE")))},
                     {QStringLiteral("IM"), sefip(emp.asString(QStringLiteral("INSCRICAO_MUNICIPAL")))},
                     {QStringLiteral("DT_INI"), m_inicio},
                     {QStringLiteral("DT_FIN"), m_fim},
                     {QStringLiteral("VERSAO"), m_o.versao},
                     {QStringLiteral("FINALIDADE"), m_o.finalidade}});
        m_e.escreve(R0001);

        Query var(m_db, m_tr);
        prepara(var, QStringLiteral("select first 1 RAZAO_SOCIAL, CPF_CNPJ, CPF_CNPJ_CONTADOR, NUM_CRC, "
                                            "ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, ESTADO, TELEFONES, FAX, "
                                            "EMAIL from O_VARIAVEL"));
        var.open();
        const auto t = [&var](const char *c) { return var.asString(QLatin1String(c)).trimmed(); };
        m_e.escreve(R0050, {{QStringLiteral("NOME"), t("RAZAO_SOCIAL")},
                            {QStringLiteral("CNPJ"), documentoDe(t("CPF_CNPJ"), 14)},
                            {QStringLiteral("CPF"), documentoDe(t("CPF_CNPJ_CONTADOR"), 11)},
                            {QStringLiteral("CRC"), t("NUM_CRC")},
                            {QStringLiteral("DT_INI"), m_inicio},
                            {QStringLiteral("DT_FIN"), m_fim},
                            {QStringLiteral("END"), t("ENDERECO")},
                            {QStringLiteral("NUM"), t("NUMERO")},
                            {QStringLiteral("COMPL"), t("COMPLEMENTO")},
                            {QStringLiteral("BAIRRO"), t("BAIRRO")},
                            {QStringLiteral("CEP"), sefip(t("CEP"))},
                            {QStringLiteral("UF"), t("ESTADO")},
                            {QStringLiteral("FONE"), t("TELEFONES")},
                            {QStringLiteral("FAX"), t("FAX")},
                            {QStringLiteral("EMAIL"), t("EMAIL")}});
        const kx::Desenvolvedor &d = m_o.desenvolvedor;
        m_e.escreve(R0100, {{QStringLiteral("NOME"), d.nome},
                            {QStringLiteral("DT_INI"), m_inicio},
                            {QStringLiteral("DT_FIN"), m_fim},
                            {QStringLiteral("CNPJ"), SoDigitos(d.cnpj)},
                            {QStringLiteral("CPF"), SoDigitos(d.cpfResponsavel)},
                            {QStringLiteral("FONE1"), d.telefone1},
                            {QStringLiteral("FONE2"), d.telefone2},
                            {QStringLiteral("EMAIL"), d.email}});
        m_e.escreve(R0990);
    }

    void blocoI()
    {
        m_e.escreve(RI001);
        Query maior(m_db, m_tr);
        prepara(maior, QStringLiteral("select max(GRAU) from C_PLANO where COD_EMP = :emp"));
        maior.open();
        const int ultGrau = maior.value(0).toInt() > 0 ? maior.value(0).toInt() : 5;
        // Group 3 holds expenses when the account "3" is titled so; revenues otherwise.
        Query tres(m_db, m_tr);
        prepara(tres, QStringLiteral("select TITULO from C_PLANO where COD_EMP = :emp and N_CONTA = '3'"));
        tres.open();
        QString grupo3;
        if (!tres.eof())
            grupo3 = tres.asString(QStringLiteral("TITULO")).trimmed().left(4).toUpper() == QLatin1String("DESP")
                ? QStringLiteral("D")
                : QStringLiteral("R");
        m_e.escreve(RI005);

        const int contas = conta(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :emp"));
        Query plano(m_db, m_tr);
        prepara(plano, 
            QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
        // The accounts still open on the way down: grades strictly rising.
        std::vector<std::pair<QString, int>> abertas;
        int feitas = 0;
        for (plano.open(); !plano.eof(); plano.next()) {
            avanca(++feitas, contas);
            const QString n = plano.asString(QStringLiteral("N_CONTA")).trimmed();
            const QString titulo = plano.asString(QStringLiteral("TITULO")).trimmed();
            const int grau = plano.asInteger(QStringLiteral("GRAU"));
            while (!abertas.empty() && abertas.back().second >= grau)
                abertas.pop_back();
            const QString superior = grau >= 2 && !abertas.empty() ? abertas.back().first : QString();
            abertas.emplace_back(n, grau);
            m_e.escreve(RI050, {{QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("NAT"), natureza(n, titulo, grupo3)},
                                {QStringLiteral("IND"), grau == ultGrau ? QStringLiteral("A") : QStringLiteral("S")},
                                {QStringLiteral("NIVEL"), grau},
                                {QStringLiteral("COD_CTA"), n},
                                {QStringLiteral("COD_SUP"), superior},
                                {QStringLiteral("CTA"), titulo}});
        }

        Query cc(m_db, m_tr);
        prepara(cc, 
            QStringLiteral("select COD_CCUSTO, DESCRICAO from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
        for (cc.open(); !cc.eof(); cc.next())
            m_e.escreve(RI100, {{QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("COD_CCUS"), cc.asString(QStringLiteral("COD_CCUSTO")).trimmed()},
                                {QStringLiteral("CCUS"), cc.asString(QStringLiteral("DESCRICAO")).trimmed()}});

        saldosMensais();
        lancamentos();
        saldosAntesDoEncerramento();
        m_e.escreve(RI990);
    }

    static QString natureza(const QString &conta, const QString &titulo, const QString &grupo3)
    {
        const QChar g = conta.isEmpty() ? QChar() : conta.at(0);
        if (g == QLatin1Char('1'))
            return QStringLiteral("1");
        if (g == QLatin1Char('2'))
            return titulo.left(6).toUpper() == QLatin1String("PATRIM") ? QStringLiteral("3") : QStringLiteral("2");
        if (g == QLatin1Char('3'))
            return grupo3 == QLatin1String("D") ? QStringLiteral("4") : QStringLiteral("5");
        if (g == QLatin1Char('4'))
            return grupo3 == QLatin1String("D") ? QStringLiteral("5") : QStringLiteral("4");
        return QStringLiteral("9");
    }

    // The balance rows of the end date's year whose account is in the chart.
    QString saldosDoAno(const QString &colunas, const QString &condicao = QString()) const
    {
        return QStringLiteral("select a.N_CONTA, %1 from C_PLANOAUX a where a.COD_EMP = :emp and a.ANO = :vanoc %2"
                              "and exists (select 1 from C_PLANO p where p.COD_EMP = a.COD_EMP "
                              "and p.N_CONTA = a.N_CONTA) order by a.N_CONTA")
            .arg(colunas, condicao);
    }

    void saldos(Query &q, const QString &sql)
    {
        prepara(q, sql);
        q.setParam(QStringLiteral("vanoc"), m_fim.year());
    }

    void saldosMensais()
    {
        QStringList colunas;
        for (int m = 1; m <= 12; ++m)
            colunas << QStringLiteral("a.S_ANT_%1, a.V_DEB_%1, a.V_CRE_%1, a.S_ATU_%1").arg(mm(m));
        Query total(m_db, m_tr);
        saldos(total, 
            QStringLiteral("select count(*) from C_PLANOAUX a where a.COD_EMP = :emp and a.ANO = :vanoc"));
        total.open();
        const int linhas = total.value(0).toInt();
        Query q(m_db, m_tr);
        saldos(q, saldosDoAno(colunas.join(QStringLiteral(", "))));
        const QString ano = QString::number(m_fim.year());
        int feitas = 0;
        for (q.open(); !q.eof(); q.next()) {
            avanca(++feitas, linhas);
            const QString n = q.asString(QStringLiteral("N_CONTA")).trimmed();
            if (contaDeTitulo(n))
                continue;
            for (int m = 1; m <= 12; ++m) {
                const auto ini = saldo(q.asDouble(QStringLiteral("S_ANT_") + mm(m)));
                const auto fin = saldo(q.asDouble(QStringLiteral("S_ATU_") + mm(m)));
                m_e.escreve(RI150, {{QStringLiteral("COD_CTA"), n},
                                    {QStringLiteral("MES"), mm(m) + ano},
                                    {QStringLiteral("SLD_INI"), ini.first},
                                    {QStringLiteral("IND_INI"), ini.second},
                                    {QStringLiteral("DEB"), q.asDouble(QStringLiteral("V_DEB_") + mm(m))},
                                    {QStringLiteral("CRED"), q.asDouble(QStringLiteral("V_CRE_") + mm(m))},
                                    {QStringLiteral("SLD_FIN"), fin.first},
                                    {QStringLiteral("IND_FIN"), fin.second}});
            }
        }
    }

    void lancamentos()
    {
        const QString condicao = QStringLiteral(
            "from C_LANCAMENTOS l join C_PLANO p on p.COD_EMP = l.COD_EMP and p.N_CONTA = l.N_CONTA "
            "where l.COD_EMP = :emp and l.DATAL >= :datai and l.DATAL < :depois "
            "and (l.VR_DEBITO > 0 or l.VR_CREDITO > 0) ");
        const int linhas = conta(QStringLiteral("select count(*) ") + condicao);
        Query q(m_db, m_tr);
        prepara(q, QStringLiteral("select l.DATAL, l.N_CONTA, l.COD_CCUSTO, l.CPARTI, l.VR_DEBITO, "
                                          "l.VR_CREDITO, l.N_LANCE, l.LOTE, l.HISTORICO ")
                           + condicao + QStringLiteral("order by l.DATAL, l.N_CONTA, l.LOTE, l.N_LANCE"));
        int feitas = 0;
        for (q.open(); !q.eof(); q.next()) {
            avanca(++feitas, linhas);
            const QString n = q.asString(QStringLiteral("N_CONTA")).trimmed();
            if (contaDeTitulo(n))
                continue;
            const double debito = q.asDouble(QStringLiteral("VR_DEBITO"));
            const QString cparti = q.asString(QStringLiteral("CPARTI")).trimmed();
            QString historico = q.asString(QStringLiteral("HISTORICO"));
            historico.replace(QLatin1Char('\n'), QLatin1Char(' '));
            m_e.escreve(RI200,
                        {{QStringLiteral("DT"), q.asDate(QStringLiteral("DATAL"))},
                         {QStringLiteral("COD_CTA"), n},
                         {QStringLiteral("CCUS"), q.asString(QStringLiteral("COD_CCUSTO")).trimmed()},
                         {QStringLiteral("CPARTI"), cparti == n ? QString() : cparti},
                         {QStringLiteral("VALOR"), debito > 0 ? debito : q.asDouble(QStringLiteral("VR_CREDITO"))},
                         {QStringLiteral("IND"), debito > 0 ? QStringLiteral("D") : QStringLiteral("C")},
                         {QStringLiteral("NUM"), q.asString(QStringLiteral("N_LANCE")).trimmed()},
                         {QStringLiteral("IND_LCTO"), q.asString(QStringLiteral("LOTE")).startsWith(QLatin1Char('F'))
                                                          ? QStringLiteral("E")
                                                          : QStringLiteral("N")},
                         {QStringLiteral("HIST"), historico.trimmed()}});
        }
    }

    void saldosAntesDoEncerramento()
    {
        Query q(m_db, m_tr);
        saldos(q, saldosDoAno(QStringLiteral("a.X_ATU_%1 as X_ATU").arg(mm(m_fim.month())),
                                     QStringLiteral("and a.N_CONTA >= '3' ")));
        for (q.open(); !q.eof(); q.next()) {
            const QString n = q.asString(QStringLiteral("N_CONTA")).trimmed();
            if (contaDeTitulo(n))
                continue;
            const auto s = saldo(q.asDouble(QStringLiteral("X_ATU")));
            m_e.escreve(RI250, {{QStringLiteral("DT_FIN"), m_fim},
                                {QStringLiteral("COD_CTA"), n},
                                {QStringLiteral("VALOR"), s.first},
                                {QStringLiteral("IND"), s.second}});
        }
    }

    void blocoK()
    {
        Query f(m_db, m_tr);
        prepara(f, empregadosDoPeriodo(QStringLiteral(
                       "MAT, CPF, PIS, CAT, EMPREGADO, DAT_NAS, ADMISSAO, DEMISSAO, CBO, AGNO, CARGO")));
        f.open();
        if (f.eof()) {
            m_e.escreve(RK001, {{QStringLiteral("IND_MOV"), QStringLiteral("1")}});
            m_e.escreve(RK990);
            return;
        }
        m_e.escreve(RK001, {{QStringLiteral("IND_MOV"), QStringLiteral("0")}});
        for (; !f.eof(); f.next()) {
            Empregado e;
            e.mat = f.asString(QStringLiteral("MAT")).trimmed();
            e.cbo = sefip(f.asString(QStringLiteral("CBO")));
            e.agno = sefip(f.asString(QStringLiteral("AGNO")));
            e.cargo = sefip(f.asString(QStringLiteral("CARGO")));
            const QString cat = f.asString(QStringLiteral("CAT")).trimmed();
            m_e.escreve(RK050, {{QStringLiteral("CNPJ"), m_documento},
                                {QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("MAT"), e.mat},
                                {QStringLiteral("CPF"), sefip(f.asString(QStringLiteral("CPF")))},
                                {QStringLiteral("PIS"), sefip(f.asString(QStringLiteral("PIS")))},
                                {QStringLiteral("CAT"), cat},
                                {QStringLiteral("NOME"), f.asString(QStringLiteral("EMPREGADO")).trimmed()},
                                {QStringLiteral("DT_NAS"), f.asDate(QStringLiteral("DAT_NAS"))},
                                {QStringLiteral("DT_ADM"), f.asDate(QStringLiteral("ADMISSAO"))},
                                {QStringLiteral("DT_DEM"), f.asDate(QStringLiteral("DEMISSAO"))},
                                {QStringLiteral("IND_VINC"),
                                 f.asInteger(QStringLiteral("CAT")) < 10 ? QStringLiteral("1") : QStringLiteral("8")}});
            m_indice.insert(e.mat, int(m_empregados.size()));
            m_empregados.push_back(e);
        }

        Query dep(m_db, m_tr);
        prepara(dep, QStringLiteral("select MAT, DT_NASC from P_DEPENDENTE where COD_EMP = :emp"));
        for (dep.open(); !dep.eof(); dep.next()) {
            const auto it = m_indice.constFind(dep.asString(QStringLiteral("MAT")).trimmed());
            if (it == m_indice.cend())
                continue;
            Empregado &e = m_empregados[size_t(*it)];
            ++e.dependentes;
            e.nascimentos << dep.asDate(QStringLiteral("DT_NASC"));
        }

        Query tom(m_db, m_tr);
        prepara(tom, QStringLiteral(
            "select COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ from P_TOMADOR where COD_EMP = :emp order by COD_TOMADOR"));
        for (tom.open(); !tom.eof(); tom.next()) {
            const QString cod = tom.asString(QStringLiteral("COD_TOMADOR")).trimmed();
            m_tomadores.insert(cod);
            m_e.escreve(RK100, {{QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("COD"), cod},
                                {QStringLiteral("CNPJ"), m_documento},
                                {QStringLiteral("NOME"), tom.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed()},
                                {QStringLiteral("INSC"), sefip(tom.asString(QStringLiteral("CEI_CNPJ")))}});
        }

        Query itens(m_db, m_tr);
        prepara(itens, QStringLiteral("select CODCH, DESCRICAO from P_PTRD order by CODCH"));
        for (itens.open(); !itens.eof(); itens.next()) {
            const QString descricao = itens.asString(QStringLiteral("DESCRICAO")).trimmed();
            if (descricao.isEmpty())
                continue;
            m_e.escreve(RK150, {{QStringLiteral("CNPJ"), m_documento},
                                {QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("COD"), itens.asString(QStringLiteral("CODCH")).trimmed()},
                                {QStringLiteral("DESCR"), descricao}});
        }

        if (m_o.blocos == Blocos::Ambos)
            contasDosItens();
        mestres();
        itensDaFolha();
        m_e.escreve(RK990);
    }

    void contasDosItens()
    {
        QHash<QString, QString> contas;
        Query h(m_db, m_tr);
        prepara(h, QStringLiteral("select COD_HIST, CONTAD, CONTAC from C_HISTORICO "
                                          "where COD_EMP = :emp and COD_LOTE = 'PES'"));
        for (h.open(); !h.eof(); h.next()) {
            const QString d = h.asString(QStringLiteral("CONTAD")).trimmed();
            contas.insert(h.asString(QStringLiteral("COD_HIST")).trimmed(),
                          d.isEmpty() ? h.asString(QStringLiteral("CONTAC")).trimmed() : d);
        }
        Query m(m_db, m_tr);
        prepara(m, QStringLiteral(
            "select CODCH, COD_HIST from C_HISTORICO_CODCH where COD_EMP = :emp order by CODCH, COD_HIST"));
        for (m.open(); !m.eof(); m.next()) {
            const QString codch = m.asString(QStringLiteral("CODCH")).trimmed();
            const QString hist = m.asString(QStringLiteral("COD_HIST")).trimmed();
            const auto it = contas.constFind(hist);
            if (it == contas.cend()) {
                m_avisos << QStringLiteral("K200 não gerado: o item %1 aponta o histórico %2, que não está entre "
                                           "os históricos do lote PES.")
                                .arg(codch, hist);
                continue;
            }
            m_e.escreve(RK200, {{QStringLiteral("DT_INI"), m_inicio},
                                {QStringLiteral("CNPJ"), m_documento},
                                {QStringLiteral("COD"), codch},
                                {QStringLiteral("CONTA"), *it}});
        }
    }

    // The period's result lines of the employees listed, one employee after
    // the other in `ordem`, handed over employee by employee.
    void resultados(const QString &ordem, const std::function<void(const Empregado &, std::vector<Resultado> &)> &faz)
    {
        Query q(m_db, m_tr);
        prepara(q, QStringLiteral(
            "select r.MAT, r.DATAP, r.COD_TOMADOR, r.TIPO, r.CODCH, r.COMP, r.VALOR, t.GPROV, t.INSS, t.IR, t.RD "
            "from P_PROVENTOS r join P_PTRD t on t.CODCH = r.CODCH "
            "where r.COD_EMP = :emp and r.DATAP >= :datai and r.DATAP < :depois "
            "and r.TIPO not in ('A', '1', '2', '3', '4', ' ') order by ") + ordem);
        std::vector<Resultado> linhas;
        int atual = -1;
        const auto entrega = [&] {
            if (atual >= 0 && !linhas.empty()) {
                avanca(atual + 1, int(m_empregados.size()));
                faz(m_empregados[size_t(atual)], linhas);
            }
            linhas.clear();
        };
        for (q.open(); !q.eof(); q.next()) {
            const QString mat = q.asString(QStringLiteral("MAT")).trimmed();
            const int i = m_indice.value(mat, -1);
            if (i < 0)
                continue;
            if (i != atual) {
                entrega();
                atual = i;
            }
            Resultado r;
            r.mat = mat;
            r.data = q.asDate(QStringLiteral("DATAP"));
            r.tomador = q.asString(QStringLiteral("COD_TOMADOR")).trimmed();
            r.tipo = q.asString(QStringLiteral("TIPO")).trimmed();
            r.codch = q.asString(QStringLiteral("CODCH")).trimmed();
            r.comp = q.asString(QStringLiteral("COMP")).trimmed();
            r.valor = q.asDouble(QStringLiteral("VALOR"));
            r.gprov = q.asString(QStringLiteral("GPROV")).trimmed();
            r.inss = q.asString(QStringLiteral("INSS")).trimmed();
            r.ir = q.asString(QStringLiteral("IR")).trimmed();
            r.rd = q.asString(QStringLiteral("RD")).trimmed();
            linhas.push_back(std::move(r));
        }
        entrega();
    }

    void mestres()
    {
        resultados(QStringLiteral("r.MAT, r.DATAP, r.COD_TOMADOR, r.TIPO, r.CODCH"),
                   [this](const Empregado &e, std::vector<Resultado> &rs) {
                       ChaveMestre anterior{{}, {}, {}, rs.front().data.addDays(-10)};
                       ChaveMestre antes{{}, {}, {}, rs.front().data.addDays(-30)};
                       QString compAnterior;
                       for (size_t i = 0; i < rs.size();) {
                           const Resultado &r = rs[i];
                           if (!r.tomador.isEmpty() && !m_tomadores.contains(r.tomador))
                               throw TomadorNaoEncontrado(r.tomador);
                           const Folha folha = folhaDe(r.tipo, r.gprov, true);
                           QString tipo = codigoBase(folha);
                           if (antes.mesma(r))
                               tipo = codigoAposDois(folha);
                           else if (anterior.mesma(r))
                               tipo = codigoAposUm(folha, r.comp == compAnterior);
                           antes = anterior;
                           anterior = {r.tomador, r.mat, r.codch, r.data};
                           compAnterior = r.comp;
                           // One master per date, taker and kind of run; the
                           // bases add the earnings that enter them.
                           kx::Money baseIr, baseInss;
                           size_t j = i;
                           for (; j < rs.size() && rs[j].data == r.data && rs[j].tipo == r.tipo
                                  && rs[j].tomador == r.tomador;
                                ++j) {
                               if (rs[j].rd != QLatin1String("R"))
                                   continue;
                               if (rs[j].inss == QLatin1String("S"))
                                   baseInss += kx::Money::of(rs[j].valor);
                               if (rs[j].ir == QLatin1String("S"))
                                   baseIr += kx::Money::of(rs[j].valor);
                           }
                           const QDate referencia(r.data.year(), r.data.month(), 1);
                           int menores = 0;
                           for (const QDate &n : e.nascimentos)
                               if (dependenteMenorDe14(n, referencia))
                                   ++menores;
                           m_e.escreve(RK250, {{QStringLiteral("CNPJ"), m_documento},
                                               {QStringLiteral("TIPO"), tipo},
                                               {QStringLiteral("TOMADOR"), r.tomador},
                                               {QStringLiteral("MAT"), r.mat},
                                               {QStringLiteral("COMP"), r.data.toString(QStringLiteral("MMyyyy"))},
                                               {QStringLiteral("DT_PGTO"), r.data.addDays(5)},
                                               {QStringLiteral("CBO"), e.cbo},
                                               {QStringLiteral("AGNO"), e.agno},
                                               {QStringLiteral("CARGO"), e.cargo},
                                               {QStringLiteral("QTD_DEP"), e.dependentes},
                                               {QStringLiteral("QTD_DEP14"), menores},
                                               {QStringLiteral("BASE_IR"), baseIr.centavos()},
                                               {QStringLiteral("BASE_INSS"), baseInss.centavos()}});
                           i = j;
                       }
                   });
    }

    void itensDaFolha()
    {
        resultados(QStringLiteral("r.MAT, r.COD_TOMADOR, r.DATAP, r.TIPO, r.CODCH"),
                   [this](const Empregado &, std::vector<Resultado> &rs) {
                       for (size_t i = 0; i < rs.size();) {
                           const Resultado &r = rs[i];
                           // Lines of one item, taker, date and run are one, of their positive values.
                           kx::Money valor;
                           size_t j = i;
                           for (; j < rs.size() && rs[j].tomador == r.tomador && rs[j].data == r.data
                                  && rs[j].codch == r.codch && rs[j].tipo == r.tipo;
                                ++j)
                               if (rs[j].valor > 0)
                                   valor += kx::Money::of(rs[j].valor);
                           m_e.escreve(RK300,
                                       {{QStringLiteral("CNPJ"), m_documento},
                                        {QStringLiteral("TIPO"), codigoBase(folhaDe(r.tipo, r.gprov, false))},
                                        {QStringLiteral("TOMADOR"), r.tomador},
                                        {QStringLiteral("MAT"), r.mat},
                                        {QStringLiteral("COMP"), r.data.toString(QStringLiteral("MMyyyy"))},
                                        {QStringLiteral("CODCH"), r.codch},
                                        {QStringLiteral("VALOR"), valor.centavos()},
                                        {QStringLiteral("IND_RUBR"),
                                         r.rd == QLatin1String("R") ? QStringLiteral("P") : QStringLiteral("D")},
                                        {QStringLiteral("IND_IR"), marcaIr(r.ir, r.gprov, r.tipo)},
                                        {QStringLiteral("IND_INSS"), marcaInss(r.inss, r.gprov, r.tipo)}});
                           i = j;
                       }
                   });
    }

    Database *m_db;
    Transaction *m_tr;
    const OpcoesManad &m_o;
    kx::sped::Escritor &m_e;
    const std::function<void(int)> &m_progresso;
    QStringList &m_avisos;
    QDate m_inicio, m_fim;
    QString m_documento;
    std::vector<Empregado> m_empregados;
    QHash<QString, int> m_indice;
    QSet<QString> m_tomadores;
};

} // namespace manad_arquivo

QString nomeArquivoManad(const QString &dataFinal)
{
    return QStringLiteral("MANAD") + dataFinal.mid(6, 4) + QStringLiteral(".TXT");
}

QString msgTomadorNaoEncontrado(const QString &codigo)
{
    return QStringLiteral("Não foi encontrado o tomador: ") + codigo + QStringLiteral("\rna tabela de tomadores.")
        + QStringLiteral("\r\rCadastre,retorne e gere novamente") + QStringLiteral("\r\rPois, sem este tomador,")
        + QStringLiteral("\ros dados não fecharão com a folha de pagamento.");
}

QString empregadosDoPeriodo(const QString &colunas)
{
    // An employee whose active mark was never set counts as active.
    return QStringLiteral("select %1 from P_FOLHA where COD_EMP = :emp and ADMISSAO < :depois "
                          "and (DEMISSAO is null or DEMISSAO >= :datai) and coalesce(ATIVO, '') <> 'N' order by MAT")
        .arg(colunas);
}

AcertoDuplicidade::AcertoDuplicidade(Database *db, Transaction *tr)
    : m_db(db)
    , m_tr(tr)
{
}

int AcertoDuplicidade::executa(const QVariant &codEmp, const QDate &inicio, const QDate &fim)
{
    QStringList mats;
    {
        Query f(m_db, m_tr);
        f.setSql(empregadosDoPeriodo(QStringLiteral("MAT")));
        f.setParam(QStringLiteral("emp"), codEmp);
        f.setParam(QStringLiteral("datai"), inicio);
        f.setParam(QStringLiteral("depois"), fim.addDays(1));
        for (f.open(); !f.eof(); f.next())
            mats << f.asString(QStringLiteral("MAT"));
    }
    Query linhas(m_db, m_tr);
    linhas.setSql(QStringLiteral("select COD_ID, DATAP from P_PROVENTOS where COD_EMP = :emp and MAT = :mat "
                                 "and DATAP >= :datai and DATAP < :depois order by DATAP desc"));
    Query muda(m_db, m_tr);
    // Only a line still dated as read: another desk's change is not undone.
    muda.setSql(QStringLiteral("update P_PROVENTOS set DATAP = :nova where COD_ID = :id and DATAP = :lida"));
    int movidas = 0;
    for (int i = 0; i < mats.size(); ++i) {
        if (progresso)
            progresso(i * 100 / int(mats.size()));
        linhas.setParam(QStringLiteral("emp"), codEmp);
        linhas.setParam(QStringLiteral("mat"), mats.at(i));
        linhas.setParam(QStringLiteral("datai"), inicio);
        linhas.setParam(QStringLiteral("depois"), fim.addDays(1));
        struct Troca
        {
            QVariant id;
            QDateTime lida, nova;
        };
        QList<Troca> trocas;
        QDateTime doMes;
        for (linhas.open(); !linhas.eof(); linhas.next()) {
            const QDateTime d = linhas.asDateTime(QStringLiteral("DATAP"));
            if (!doMes.isValid() || d.date().month() != doMes.date().month() || d.date().year() != doMes.date().year())
                doMes = d; // the latest of its month: the rows come newest first
            else if (d != doMes)
                trocas.append({linhas.value(QStringLiteral("COD_ID")), d, doMes});
        }
        linhas.close();
        for (const Troca &t : std::as_const(trocas)) {
            muda.setParam(QStringLiteral("nova"), t.nova);
            muda.setParam(QStringLiteral("id"), t.id);
            muda.setParam(QStringLiteral("lida"), t.lida);
            muda.exec();
            movidas += int(muda.rowsAffected());
        }
        m_tr->commitRetaining();
    }
    if (progresso)
        progresso(0);
    return movidas;
}

bool dependenteMenorDe14(const QDate &nascimento, const QDate &referencia)
{
    return nascimento.isValid() && IdadeEm(nascimento, referencia) < 14;
}

GeracaoManad::GeracaoManad(Database *db, Transaction *tr, const OpcoesManad &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_opcoes(opcoes)
{
}

void GeracaoManad::escreve(QIODevice &saida)
{
    m_avisos.clear();
    kx::sped::Escritor e(saida, kx::sped::Moldura::Entre);
    manad_arquivo::Execucao(m_db, m_tr, m_opcoes, e, progresso, m_avisos).roda();
    if (progresso)
        progresso(0);
}

bool GeracaoManad::geraEditorTxt()
{
    try {
        kx::taxes::escreveEditorTxt([this](QIODevice &arquivo) { escreve(arquivo); });
    } catch (const TomadorNaoEncontrado &t) {
        if (progresso)
            progresso(0);
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, msgTomadorNaoEncontrado(t.codigo()));
        return false;
    }
    return true;
}

} // namespace kx::taxes::manad
