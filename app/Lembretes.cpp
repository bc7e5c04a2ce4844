#include "app/Lembretes.h"

#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/GravacaoComum.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QHash>

#include <cmath>

namespace kx::app {

namespace {

constexpr qint64 MsPerDay = 86400000;

QString dateText(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDateTime addDays(const QDateTime &t, double days)
{
    return t.addMSecs(qint64(std::llround(days * MsPerDay)));
}

double daysBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / MsPerDay;
}

QVariant variavel(TDM &dm, const char *column)
{
    Dataset *ds = dm.OS_Variavel;
    if (!ds->isOpen() || ds->isEmpty())
        return {};
    return ds->value(QLatin1String(column));
}

QDateTime windowEnd(const QDateTime &now, const QVariant &days)
{
    if (days.isNull())
        return {};
    return addDays(now, days.toDouble());
}

void bindWindow(Query &q, const QDateTime &from, const QDateTime &to)
{
    q.setParam(QStringLiteral("vmesi"), from.isValid() ? QVariant(from) : QVariant());
    q.setParam(QStringLiteral("vmesf"), to.isValid() ? QVariant(to) : QVariant());
}

// What the server's trim leaves: blanks off both ends, nothing else.
QString semBrancosNasPontas(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

QString pecaEmpregado(const Query &q)
{
    return AlinhaDir(q.asString(QStringLiteral("MAT")), 5) + QLatin1Char(' ')
        + AlinhaEsq(q.asString(QStringLiteral("EMPREGADO")), 50);
}

} // namespace

qint64 diasInteiros(const QDateTime &a, const QDateTime &b)
{
    return a.msecsTo(b) / MsPerDay;
}

QString numeroTexto(double value)
{
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(value, 'f', 0);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

Lembretes::Lembretes(TDM &dm, const QDateTime &agora)
    : m_dm(dm)
    , m_agora(agora)
{
}

void Lembretes::carregaEmpresas()
{
    // Only what the sections look up: the companies' every column is not needed here.
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_EMP, RAZAO_SOCIAL, ATIVA, MQUINQUENIO from O_Empresa\nWHERE ativa = 'S'"));
    m_empresas.clear();
    m_ordem.clear();
    for (q.open(); !q.eof(); q.next()) {
        const int cod = q.value(QStringLiteral("COD_EMP")).toInt();
        m_ordem.append(cod);
        m_empresas.insert(cod, {q.value(QStringLiteral("RAZAO_SOCIAL")).toString(),
                                q.value(QStringLiteral("ATIVA")).toString(),
                                q.value(QStringLiteral("MQUINQUENIO")).toString()});
    }
}

const Lembretes::Empresa *Lembretes::empresaAtiva(int cod) const
{
    auto it = m_empresas.constFind(cod);
    return it == m_empresas.cend() ? nullptr : &it.value();
}

QString Lembretes::pecaEmpresa(int cod) const
{
    const Empresa *e = empresaAtiva(cod);
    return AlinhaDir(QString::number(cod), 5) + QLatin1Char('-') + AlinhaEsq(e ? e->razao : QString(), 50)
        + QStringLiteral("  ");
}

void Lembretes::atualizaFiliais()
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_EMP, CPF_CNPJ, TEM_FILIAIS, CNPJ1, CNPJ2 from O_Empresa\nWHERE ativa = 'S'\n"
                            "ORDER BY cpf_cnpj DESC"));
    // The rows to write, by their new marks; the root and establishment are
    // taken by the statement from each row's own CNPJ.
    QVariantList matrizes, outras;
    struct Propria
    {
        QVariant cod;
        QString root, establishment;
        bool headOffice;
    };
    QList<Propria> proprias;
    QString previousRoot;
    bool first = true;
    for (q.open(); !q.eof(); q.next()) {
        const QString raw = q.asString(QStringLiteral("CPF_CNPJ"));
        const QString cnpj = raw.trimmed();
        QString root(10, QLatin1Char(' '));
        QString establishment(4, QLatin1Char(' '));
        const bool company = cnpj.size() == 18;
        if (company) {
            root = cnpj.left(10);
            establishment = cnpj.mid(11, 4);
        }
        const bool headOffice = company && establishment == QLatin1String("0001") && !first && previousRoot == root;
        // Rows already right are left alone: most days nothing is written.
        if ((headOffice && q.asString(QStringLiteral("TEM_FILIAIS")) != QLatin1String("S"))
            || q.asString(QStringLiteral("CNPJ1")) != root || q.asString(QStringLiteral("CNPJ2")) != establishment) {
            // The server trims blanks only; a CNPJ with other white space at
            // its ends gets its marks written as they were worked out here.
            if (semBrancosNasPontas(raw) == cnpj)
                (headOffice ? matrizes : outras) << q.value(QStringLiteral("COD_EMP"));
            else
                proprias.append({q.value(QStringLiteral("COD_EMP")), root, establishment, headOffice});
        }
        previousRoot = root;
        first = false;
    }
    q.close();
    static const QString root = QStringLiteral(
        "iif(char_length(trim(CPF_CNPJ)) = 18, left(trim(CPF_CNPJ), 10), '          ')");
    static const QString establishment = QStringLiteral(
        "iif(char_length(trim(CPF_CNPJ)) = 18, substring(trim(CPF_CNPJ) from 12 for 4), '    ')");
    const QString marks = QStringLiteral("CNPJ1 = %1, CNPJ2 = %2").arg(root, establishment);
    const QString stale = QStringLiteral("CNPJ1 is distinct from %1 or CNPJ2 is distinct from %2").arg(root, establishment);
    using kx::data::gravaLinhasComoAsOutrasMesas;
    gravaLinhasComoAsOutrasMesas(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("O_EMPRESA"), QStringLiteral("COD_EMP"),
                                 matrizes, marks + QStringLiteral(", TEM_FILIAIS = 'S'"),
                                 stale + QStringLiteral(" or TEM_FILIAIS is distinct from 'S'"));
    gravaLinhasComoAsOutrasMesas(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("O_EMPRESA"), QStringLiteral("COD_EMP"),
                                 outras, marks, stale);
    for (const Propria &p : std::as_const(proprias)) {
        QString sets = QStringLiteral("CNPJ1 = :r, CNPJ2 = :e");
        if (p.headOffice)
            sets += QStringLiteral(", TEM_FILIAIS = 'S'");
        gravaLinhasComoAsOutrasMesas(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("O_EMPRESA"),
                                     QStringLiteral("COD_EMP"), {p.cod}, sets, {},
                                     {{QStringLiteral("r"), p.root}, {QStringLiteral("e"), p.establishment}});
    }
    m_dm.Tran_Main->commitRetaining();
}

void Lembretes::secaoAviso(QStringList &out)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P_Folha.cod_emp, P_Folha.empregado, P_Folha.mat, P_Folha.dtaviso FROM P_folha\n"
                            "Where ativo <> 'N'\nAND cat < '700'\nAND aviso = 'T'\n"
                            "AND dtaviso+30 BETWEEN :vmesi AND :vmesf\nORDER BY cod_emp,dtaviso"));
    bindWindow(q, m_agora, windowEnd(m_agora, variavel(m_dm, "DIAS_AVISO")));
    q.open();
    if (q.eof())
        return;
    out << QString()
        << QStringLiteral("-----------------------Empregados que estão de Aviso Prévio e que estão aguardando fazer "
                          "rescisão----------------Qtd dias que faltam-------");
    for (; !q.eof(); q.next()) {
        const int cod = q.asInteger(QStringLiteral("COD_EMP"));
        if (!empresaAtiva(cod) || empresaAtiva(cod)->ativa != QLatin1String("S"))
            continue;
        const qint64 days = std::llabs(diasInteiros(m_agora, q.asDateTime(QStringLiteral("DTAVISO")).addDays(30)));
        out << pecaEmpresa(cod) + pecaEmpregado(q) + AlinhaDir(QString::number(days), 3);
    }
}

void Lembretes::secaoExperiencia(QStringList &out, bool segundo)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P_Folha.cod_emp, P_Folha.empregado, P_folha.mat, P_Folha.admissao, "
                            "P_Folha.exp1, P_Folha.exp2 FROM P_folha\n"
                            "Where ativo <> 'N'\nAND cat < '700'\nAND demissao IS NULL\n")
             + (segundo ? QStringLiteral("AND (admissao+exp1+exp2) BETWEEN :vmesi AND :vmesf\n")
                        : QStringLiteral("AND (admissao+exp1) BETWEEN :vmesi AND :vmesf\n"))
             + QStringLiteral("ORDER BY cod_emp,admissao"));
    bindWindow(q, m_agora, windowEnd(m_agora, variavel(m_dm, "DIAS_CTEXP")));
    q.open();
    if (q.eof())
        return;
    out << QString()
        << (segundo ? QStringLiteral("------------------Empregados que estão com a prorrogação do seu contrato de "
                                     "experiência acabando(2º Período)-----------Qtd dias que faltam-------")
                    : QStringLiteral("------------------Empregados que estão com seu contrato de experiência "
                                     "acabando(1º Período)-----------Qtd dias que faltam-------"));
    for (; !q.eof(); q.next()) {
        const int cod = q.asInteger(QStringLiteral("COD_EMP"));
        if (!empresaAtiva(cod) || empresaAtiva(cod)->ativa != QLatin1String("S"))
            continue;
        int span = q.asInteger(QStringLiteral("EXP1"));
        if (segundo)
            span += q.asInteger(QStringLiteral("EXP2"));
        const qint64 days = std::llabs(diasInteiros(m_agora, q.asDateTime(QStringLiteral("ADMISSAO")).addDays(span)));
        if (days == 0)
            continue;
        out << pecaEmpresa(cod) + pecaEmpregado(q) + AlinhaDir(QString::number(days), 3);
    }
}

void Lembretes::secaoQuinquenio(QStringList &out)
{
    Query mark(m_dm.DB_Main, m_dm.Tran_Main);
    mark.setSql(QStringLiteral(
        "SELECT DISTINCT P_MOVIMENTACAO.cod_emp,P_PTRD.un FROM P_MOVIMENTACAO\nLEFT OUTER JOIN P_PTRD\n"
        "ON P_MOVIMENTACAO.codch = P_PTRD.codch\nWHERE P_MOVIMENTACAO.datam BETWEEN :vmesi AND :vmesf\n"
        "AND P_PTRD.un = '7'\nGROUP BY P_MOVIMENTACAO.cod_emp,P_PTRD.un\n"
        "ORDER BY P_MOVIMENTACAO.cod_emp,P_PTRD.un"));
    bindWindow(mark, m_agora.addDays(-60), m_agora);
    mark.open();
    QVariantList marcar;
    for (; !mark.eof(); mark.next()) {
        const int cod = mark.asInteger(QStringLiteral("COD_EMP"));
        if (!m_empresas.contains(cod))
            continue;
        if (m_empresas[cod].quinquenio != QLatin1String("S"))
            marcar << cod;
        m_empresas[cod].quinquenio = QStringLiteral("S");
    }
    mark.close();
    kx::data::gravaLinhasComoAsOutrasMesas(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("O_EMPRESA"),
                                           QStringLiteral("COD_EMP"), marcar, QStringLiteral("MQUINQUENIO = 'S'"),
                                           QStringLiteral("MQUINQUENIO is distinct from 'S'"));
    m_dm.Tran_Main->commitRetaining();

    // The employees of every company in one read; listed in the companies' order.
    QHash<int, QStringList> listed;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P_FOLHA.cod_emp,P_FOLHA.mat,P_FOLHA.empregado,P_FOLHA.admissao FROM P_FOLHA\n"
                            "WHERE P_FOLHA.demissao IS NULL\n"
                            "AND P_FOLHA.ativo <> 'N'\nAND P_FOLHA.cat < '10'\n"
                            "ORDER BY P_FOLHA.cod_emp,P_FOLHA.mat"));
    for (q.open(); !q.eof(); q.next()) {
        const int cod = q.asInteger(QStringLiteral("COD_EMP"));
        if (m_empresas.value(cod).quinquenio != QLatin1String("S"))
            continue;
        const QDateTime admission = q.asDateTime(QStringLiteral("ADMISSAO"));
        const double t = daysBetween(admission, m_agora) / 365.0 * 10.0;
        bool inWindow = false;
        for (int upper = 50; upper <= 450; upper += 50)
            inWindow = inWindow || (t > upper - 5 && t < upper);
        if (!inWindow)
            continue;
        listed[cod] << pecaEmpresa(cod) + pecaEmpregado(q) + QLatin1Char(' ') + dateText(admission.date())
                + QStringLiteral("   ") + AlinhaDir(numeroTexto(t / 10.0), 3);
    }
    bool header = false;
    for (int cod : std::as_const(m_ordem)) {
        const auto it = listed.constFind(cod);
        if (it == listed.cend())
            continue;
        if (!header) {
            out << QString()
                << QStringLiteral("--Empregados competando Quinquenio--    Matricula / Nome do Empregado / "
                                  "Admissão / Anos de Trabalho");
            header = true;
        }
        out << it.value();
    }
}

void Lembretes::secaoFerias(QStringList &out)
{
    const QVariant setting = variavel(m_dm, "DIAS_FERIAS");
    if (setting.isNull())
        return;
    const int diasFerias = setting.toInt();
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral(
        "SELECT P_FOLHA.cod_emp,P_FERIAS.pff,P_FOLHA.admissao,P_FOLHA.empregado,P_FOLHA.mat FROM P_FOLHA\n"
        "LEFT OUTER JOIN P_FERIAS\nON P_FOLHA.cod_emp=P_FERIAS.cod_emp AND P_FOLHA.mat=P_FERIAS.mat\n"
        "Where P_FOLHA.demissao IS NULL\nAND P_FOLHA.ativo <> 'N'\nAND P_FOLHA.cat < '700'\n"
        "ORDER BY P_FOLHA.cod_emp,P_FOLHA.mat,P_FERIAS.pfi DESC, P_FERIAS.dfi DESC"));
    bool header = false;
    int lastCompany = -1;
    QString lastMat;
    bool any = false;
    for (q.open(); !q.eof(); q.next()) {
        const int cod = q.asInteger(QStringLiteral("COD_EMP"));
        const QString mat = q.asString(QStringLiteral("MAT"));
        if (any && cod == lastCompany && mat == lastMat)
            continue;
        any = true;
        lastCompany = cod;
        lastMat = mat;
        const Empresa *company = empresaAtiva(cod);
        if (!company || company->ativa == QLatin1String("N"))
            continue;
        const QDateTime base = q.isNull(QStringLiteral("PFF")) ? q.asDateTime(QStringLiteral("ADMISSAO"))
                                                                : q.asDateTime(QStringLiteral("PFF"));
        const QDateTime limit = base.addDays(730 - diasFerias);
        if (!(m_agora > limit))
            continue;
        if (!header) {
            out << QString()
                << QStringLiteral("--Empregados com a 2ª férias vencendo ou vencida-------Data do último "
                                  "periodo----Qtd dias que ultrapassaram o limite(")
                    + setting.toString().trimmed() + QStringLiteral(" antes de vencer a 2ª)");
            header = true;
        }
        out << pecaEmpresa(cod) + pecaEmpregado(q) + QLatin1Char(' ') + dateText(base.date())
                + QStringLiteral("   ") + AlinhaDir(QString::number(diasInteiros(limit, m_agora)), 3);
    }
}

void Lembretes::secaoPagar(QStringList &out)
{
    const QVariant days = variavel(m_dm, "DIAS_PAGAR");
    if (days.isNull() || days.toInt() <= 0)
        return;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral(
        "SELECT O_empresa.razao_social as rs_e, F_fornecedor.razao_social as rs_f, X_CPR.vencimento FROM X_CPR\n"
        "LEFT OUTER JOIN F_fornecedor\nON X_CPR.cod_fornecedor = F_fornecedor.cod_fornecedor\n"
        "AND X_CPR.cod_emp = F_fornecedor.cod_emp\nLEFT OUTER JOIN O_empresa\nON X_CPR.cod_emp = O_empresa.cod_emp\n"
        "WHERE X_CPR.data_pagamento IS NULL\nAND X_CPR.vencimento BETWEEN :vmesi AND :vmesf\n"
        "AND X_CPR.cod_tipo_lan = 'P'\nORDER BY X_CPR.vencimento, F_fornecedor.razao_social"));
    bindWindow(q, m_agora, windowEnd(m_agora, days));
    q.open();
    if (q.eof())
        return;
    out << QString() << QStringLiteral("-----------------------CONTAS A PAGAR----------------------");
    for (; !q.eof(); q.next()) {
        const QDateTime due = q.asDateTime(QStringLiteral("VENCIMENTO"));
        QString dueText = dateText(due.date());
        if (due.time() != QTime(0, 0))
            dueText += due.time().toString(QStringLiteral(" HH:mm:ss"));
        out << q.asString(QStringLiteral("RS_E")).trimmed() + QStringLiteral("  ")
                + q.asString(QStringLiteral("RS_F")).trimmed() + QStringLiteral("  ") + dueText;
    }
}

void Lembretes::secaoAniversarios(QStringList &out)
{
    const QVariant setting = variavel(m_dm, "DIAS_ANIV");
    if (setting.isNull() || setting.toInt() <= 0)
        return;
    // The birthday is a day of the year: the year of birth must not matter.
    const QDate today = m_agora.date();
    const QDate last = addDays(m_agora, setting.toDouble()).date();
    struct Item
    {
        QDate next;
        QString line;
    };
    QList<Item> items;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select * from O_Agenda\nWhere data_nasc IS NOT NULL\nORDER BY data_nasc"));
    for (q.open(); !q.eof(); q.next()) {
        const QDate birth = q.asDate(QStringLiteral("DATA_NASC"));
        auto inYear = [&birth](int year) {
            QDate d(year, birth.month(), birth.day());
            return d.isValid() ? d : QDate(year, 2, 28);
        };
        QDate next = inYear(today.year());
        if (next < today)
            next = inYear(today.year() + 1);
        if (next > last)
            continue;
        items.append({next, q.asString(QStringLiteral("NOME")).trimmed() + QStringLiteral("  ")
                                + birth.toString(QStringLiteral("dd"))});
    }
    if (items.isEmpty())
        return;
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.next < b.next; });
    out << QString() << QStringLiteral("-------ANIVERSARIANTES (c/ data de aniversário lançados na Agenda)------");
    for (const Item &item : std::as_const(items))
        out << item.line;
}

void Lembretes::secaoCaged(QStringList &out)
{
    const QVariant setting = variavel(m_dm, "DIAS_CAGED");
    if (setting.isNull() || setting.toInt() <= 0)
        return;
    const QDate today = m_agora.date();
    const int day = today.day();
    if (!(7 - setting.toInt() < day && day <= 7))
        return;
    const QDate last = today.addDays(-day);
    const QDate first = last.addDays(1 - last.day());
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT O_empresa.cod_emp,O_empresa.razao_social FROM P_folha\n"
                            "LEFT OUTER JOIN O_empresa\nON P_folha.cod_emp = O_empresa.cod_emp\n"
                            "WHERE admissao >= :primeiro\nAND admissao <= :ultimo\nAND cat < 700\n"
                            "AND ativo <> 'N'\nOR demissao >= :primeiro\nAND demissao <= :ultimo\nAND cat < 700\n"
                            "AND ativo <> 'N'\nORDER BY p_folha.cod_emp,p_folha.mat"));
    q.setParam(QStringLiteral("primeiro"), QDateTime(first, QTime(0, 0)));
    q.setParam(QStringLiteral("ultimo"), QDateTime(last, QTime(0, 0)));
    q.open();
    if (q.eof())
        return;
    out << QString() << QStringLiteral("---------------------CAGED----------------------");
    QVariant previous;
    for (; !q.eof(); q.next()) {
        const QVariant cod = q.value(QStringLiteral("COD_EMP"));
        if (previous.isValid() && cod == previous)
            continue;
        previous = cod;
        out << cod.toString() + QStringLiteral("   ") + q.asString(QStringLiteral("RAZAO_SOCIAL"));
    }
}

void Lembretes::secaoCertidoes(QStringList &out)
{
    const QDate today = m_agora.date();
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select * from O_Cert\nWhere datav < :ate\nAND datav > :de\nORDER BY cod_emp"));
    q.setParam(QStringLiteral("ate"), QDateTime(today.addDays(31), QTime(0, 0)));
    q.setParam(QStringLiteral("de"), QDateTime(today.addDays(-30), QTime(0, 0)));
    q.open();
    if (q.eof())
        return;
    out << QString() << QStringLiteral("----------------------- Certidões Vencendo -------");
    for (; !q.eof(); q.next()) {
        const int cod = q.asInteger(QStringLiteral("COD_EMP"));
        const Empresa *company = empresaAtiva(cod);
        // A certificate of a company no longer active is still listed, by code.
        const QString name = company ? company->razao : QStringLiteral("Empresa %1").arg(cod);
        const double days = daysBetween(QDateTime(today, QTime(0, 0)), q.asDateTime(QStringLiteral("DATAV")));
        out << AlinhaEsq(name, 50) + QStringLiteral("     ") + AlinhaEsq(q.asString(QStringLiteral("CERTIDAO")), 30)
                + QStringLiteral("     ") + numeroTexto(days) + QStringLiteral(" dia(s) para vencer");
    }
}

QStringList Lembretes::gera()
{
    carregaEmpresas();
    QStringList out;
    secaoAviso(out);
    secaoExperiencia(out, false);
    secaoExperiencia(out, true);
    secaoQuinquenio(out);
    secaoFerias(out);
    secaoPagar(out);
    secaoAniversarios(out);
    secaoCaged(out);
    secaoCertidoes(out);
    return out;
}

QStringList Lembretes::executa(const QString &pastaSistema)
{
    const QString path = pastaSistema + QStringLiteral("lembrete.txt");
    // Read before the login: another desk may have done today's reminders since.
    Dataset *v = m_dm.OS_Variavel;
    if (v->isOpen())
        v->refresh();
    const QVariant stamp = variavel(m_dm, "DATA_LEMBRETE");
    const bool fromToday = !stamp.isNull() && stamp.toDate() == m_agora.date();
    if (!(fromToday && QFile::exists(path))) {
        atualizaFiliais();
        const QStringList lines = gera();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Não foi possivel criar o ") + path);
        } else {
            QByteArray bytes;
            for (const QString &line : lines)
                bytes += kx::win1252::encode(line) + "\r\n";
            f.write(bytes);
            f.close();
        }
        if (v->isOpen() && !v->isEmpty() && !v->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed().isEmpty()) {
            kx::data::gravaComoAsOutrasMesas(v, {{QStringLiteral("DATA_LEMBRETE"), m_agora.date()}});
            m_dm.Tran_Main->commitRetaining();
        }
    }
    QStringList shown;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray all = f.readAll();
        for (QByteArray line : all.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            shown << kx::win1252::decode(line);
        }
        if (!shown.isEmpty() && all.endsWith('\n'))
            shown.removeLast();
    } else {
        QFile empty(path);
        if (empty.open(QIODevice::WriteOnly))
            empty.close();
    }
    return shown;
}

} // namespace kx::app
