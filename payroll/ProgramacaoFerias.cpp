#include "payroll/ProgramacaoFerias.h"

#include "platform/db/Query.h"
#include "platform/report/ArialFont.h"
#include "platform/report/BandedReport.h"

namespace kx::payroll::provisao {

QDate dataDoPeriodo(const QDate &admissao, int ano)
{
    const QDate vespera = admissao.addDays(-1);
    int dia = vespera.day();
    if (vespera.month() == 2 && dia == 29)
        dia = 28;
    return QDate(ano, vespera.month(), dia);
}

int diasAfastamento(const QList<LicencaA4> &licencas, const QDate &de, const QDate &ate)
{
    int dias = 0;
    for (const LicencaA4 &l : licencas) {
        if (l.afica.trimmed() == QLatin1String("82") || l.affca.trimmed() == QLatin1String("92"))
            continue;
        const QChar tipo = l.cdFgts.trimmed().isEmpty() ? QChar() : l.cdFgts.trimmed().at(0).toUpper();
        if (tipo != QLatin1Char('O') && tipo != QLatin1Char('P') && tipo != QLatin1Char('Y'))
            continue;
        QDate inicio = tipo == QLatin1Char('Y') ? l.afi : l.afi.addDays(15);
        if (inicio < de)
            inicio = de;
        QDate fim = ate;
        if (l.aff.isValid() && l.aff < fim)
            fim = l.aff;
        if (inicio <= fim)
            dias += int(inicio.daysTo(fim)) + 1;
    }
    return dias;
}

ProgramacaoEmpregado programacao(const EmpregadoLista &e, const QList<RegistroFerias> &ferias,
                                 const QList<LicencaA4> &licencas, const QDate &primeiroDia,
                                 const std::function<int(const QDate &, const QDate &)> &faltas)
{
    ProgramacaoEmpregado p;
    p.mat = e.mat;
    p.empregado = e.empregado;
    p.admissao = e.admissao;
    const QDate fimMes(primeiroDia.year(), primeiroDia.month(), primeiroDia.daysInMonth());
    const QDate inicio = ferias.isEmpty() ? e.admissao : ferias.first().pff.addDays(1);
    const PeriodoAtual periodo = regraPeriodo(inicio, fimMes);
    p.vencidos = periodo.vencidos;
    p.meses = periodo.meses;
    const QDate base = ferias.isEmpty() ? e.admissao.addDays(365) : ferias.first().pff.addDays(365);
    p.vencimento = dataDoPeriodo(e.admissao, base.year());

    for (int k = 1; k <= 1 + p.vencidos; ++k) {
        const QDate d = p.vencimento.addDays(365 * (k - 1));
        LinhaPeriodoA4 l;
        l.inicio = dataDoPeriodo(e.admissao, d.addDays(-365).year());
        l.fim = dataDoPeriodo(e.admissao, d.year());
        l.diasDireito = fimMes >= l.fim ? 30 : qMax(0, int(l.inicio.daysTo(fimMes) / 12));
        l.limite = d.addDays(336);
        l.afastamento = diasAfastamento(licencas, d, d.addDays(365));
        l.faltas = faltas ? faltas(l.inicio, l.fim) : 0;
        // A sixth due period and later ones take the last row.
        if (p.linhas.size() < 6)
            p.linhas.append(l);
        else
            p.linhas.last() = l;
    }
    return p;
}

QList<LicencaA4> licencasDoEmpregado(Database *db, Transaction *tr, int codEmp, const QString &mat)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT A.AFI, A.AFF, A.AFICA, A.AFFCA, C.CD_FGTS FROM P_AFASTAMENTO A "
                            "LEFT OUTER JOIN T_CAF C ON C.COD_CAF = A.AFICA "
                            "WHERE A.COD_EMP = :emp AND A.MAT = :mat ORDER BY A.AFI"));
    q.setParams({{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    QList<LicencaA4> l;
    for (q.open(); !q.eof(); q.next()) {
        LicencaA4 a;
        a.afi = q.asDate(QStringLiteral("AFI"));
        // An end of 0 stands for an open leave as well.
        if (!q.isNull(QStringLiteral("AFF")) && q.asDate(QStringLiteral("AFF")).year() > 1900)
            a.aff = q.asDate(QStringLiteral("AFF"));
        a.afica = q.asString(QStringLiteral("AFICA")).trimmed();
        a.affca = q.asString(QStringLiteral("AFFCA")).trimmed();
        a.cdFgts = q.isNull(QStringLiteral("CD_FGTS")) ? QString() : q.asString(QStringLiteral("CD_FGTS")).trimmed();
        l << a;
    }
    return l;
}

namespace {

using kx::report::Band;
using kx::report::BandType;
using kx::report::ReportDocument;
using kx::report::ReportFont;

using kx::report::arial;

QString dataA4(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString contagem(int n)
{
    return n == 0 ? QStringLiteral("---") : QString::number(n);
}

// The detail columns: left edge and the two heading lines.
struct ColunaA4
{
    double x;
    const char *linha1;
    const char *linha2;
};
const ColunaA4 Colunas[] = {
    {0, "Data", "Admissão"},     {62, "Venc.", "Férias"},      {124, "Fer.", "Venc."},
    {156, "Fer.", "Prop."},       {196, "Inicio", "Aquisitivo"}, {258, "Fim", "Aquisitivo"},
    {320, "Inicio", "gozo férias"}, {392, "", "dias"},          {424, "", "Abono"},
    {456, "", "13º"},             {504, "Dias", "dir."},        {538, "Limite", "Gozo"},
    {602, "Dias", "afast."},      {646, "Dias", "faltas"},
};

} // namespace

void desenhaProgramacao(ReportDocument &doc, const QString &razaoSocial, const QString &cnpj,
                        const QList<ProgramacaoEmpregado> &empregados)
{
    kx::report::BandedReport r(doc);
    kx::report::CountSource fonteDados(int(empregados.size()));
    r.setMaster(&fonteDados);
    const auto atual = [&]() -> const ProgramacaoEmpregado & { return empregados.at(fonteDados.index()); };

    Band &cabecalho = r.addBand(BandType::Header, 70, QStringLiteral("RLBand1"));
    cabecalho.draw = [&r, razaoSocial, cnpj](ReportDocument &d) {
        ReportFont titulo = arial(18, true);
        d.text(0, 0, QStringLiteral("PROGRAMAÇÃO DE FÉRIAS"), titulo);
        d.line(QPointF(0, 24), QPointF(260, 24));
        d.text(r.bodyWidth(), 0, QStringLiteral("Página %1").arg(r.pageNumber()), arial(9), kx::report::TextAlign::Right);
        d.text(0, 34, razaoSocial, arial(10, true));
        d.text(0, 50, cnpj, arial(10, true));
    };
    Band &colunas = r.addBand(BandType::ColumnHeader, 34, QStringLiteral("RLBand2"));
    colunas.draw = [](ReportDocument &d) {
        d.text(0, 0, QStringLiteral("Matricula"), arial(8, true));
        d.text(62, 0, QStringLiteral("Nome do Empregado"), arial(8, true));
        for (const ColunaA4 &c : Colunas) {
            if (*c.linha1)
                d.text(c.x, 10, QString::fromUtf8(c.linha1), arial(8, true));
            d.text(c.x, 20, QString::fromUtf8(c.linha2), arial(8, true));
        }
        d.text(320, 30, QStringLiteral("------------- ------------- -------- ------"), arial(6));
    };
    kx::report::ReportGroup &grupo = r.addGroup([&]() { return QVariant(atual().mat); });
    Band &func = grupo.addHeader(43, QStringLiteral("RLBand5"));
    func.draw = [&](ReportDocument &d) {
        const ProgramacaoEmpregado &e = atual();
        d.text(0, 26, e.empregado.trimmed() + QStringLiteral("(") + e.mat.trimmed() + QStringLiteral(")"),
               arial(9, true));
    };
    Band &detalhe = r.addBand(BandType::Detail, 15, QStringLiteral("RLBand3"));
    detalhe.beforePrint = [&](Band &b) {
        b.height = atual().alturaDetalhe();
        return true;
    };
    detalhe.draw = [&](ReportDocument &d) {
        const ProgramacaoEmpregado &e = atual();
        const ReportFont f = arial(8);
        d.text(0, 0, dataA4(e.admissao), f);
        d.text(62, 0, dataA4(e.vencimento), f);
        d.text(124, 0, QString::number(e.vencidos), f);
        d.text(156, 0, QStringLiteral("%1/12").arg(e.meses, 2, 10, QLatin1Char('0')), f);
        for (int k = 0; k < e.linhas.size(); ++k) {
            const LinhaPeriodoA4 &l = e.linhas.at(k);
            const double y = 12.0 * k;
            d.text(196, y, dataA4(l.inicio), f);
            d.text(258, y, dataA4(l.fim), f);
            d.text(320, y, QStringLiteral("___/___/_____   ____  ____  ____"), f);
            d.text(504, y, QString::number(l.diasDireito), f);
            d.text(538, y, dataA4(l.limite), f);
            d.text(602, y, contagem(l.afastamento), f);
            d.text(646, y, contagem(l.faltas), f);
        }
    };
    r.run();
}

} // namespace kx::payroll::provisao
