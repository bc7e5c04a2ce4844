#include "payroll/HomologationSummary.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::payroll::rescisao {

namespace {

constexpr int Largura = 91;
const QString Margem = QStringLiteral("    ");

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString regua()
{
    return QString(Largura, QLatin1Char('-'));
}

QString reguaInterna()
{
    return QLatin1Char('|') + QString(Largura - 2, QLatin1Char('-')) + QLatin1Char('|');
}

QString vazia()
{
    return QLatin1Char('|') + QString(Largura - 2, QLatin1Char(' ')) + QLatin1Char('|');
}

QString ajusta(const QString &t, int n)
{
    return t.leftJustified(n, QLatin1Char(' '), true);
}

// A line built by columns as the print places them (the margin is columns 1 to 4).
class Linha
{
public:
    Linha &em(int coluna, const QString &texto)
    {
        const int i = coluna - 5;
        if (m_texto.size() < i + texto.size())
            m_texto = m_texto.leftJustified(i + texto.size(), QLatin1Char(' '));
        m_texto.replace(i, texto.size(), texto);
        return *this;
    }
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

QString linhaValor(const LinhaValor &l)
{
    return Linha()
        .em(5, QStringLiteral("| ") + data(l.data).left(10) + QStringLiteral(" | "))
        .em(20, ajusta(l.descricao, 57) + QStringLiteral(" | "))
        .em(80, NumberField(l.valor, 15, 14) + QStringLiteral(" |"))
        .texto();
}

QString linhaAfastamento(const AfastamentoResumo &a)
{
    return Linha()
        .em(5, QStringLiteral("| ") + data(a.afi).left(12) + QLatin1Char(' '))
        .em(19, a.afica.left(2) + QLatin1Char(' '))
        .em(22, ajusta(a.descricaoAfica, 27) + QStringLiteral(" | "))
        .em(52, data(a.aff).left(12) + QLatin1Char(' '))
        .em(64, a.affca.left(2) + QLatin1Char(' '))
        .em(67, ajusta(a.descricaoAffca, 27) + QStringLiteral(" | "))
        .texto();
}

void faltas(QStringList &l, const QList<FaltaResumo> &todas, const QDate &inicio, const QDate &fim)
{
    for (const FaltaResumo &f : todas) {
        if (f.datap < inicio || f.datap > fim)
            continue;
        l << QStringLiteral("|                    ") + f.datap.toString(QStringLiteral("MM/yyyy")) + QStringLiteral("  ")
                 + ajusta(f.codch, 3) + QStringLiteral("  ") + ajusta(f.descricao.left(38) + f.comp.trimmed(), 38)
                 + QLatin1Char(' ') + ajusta(f.referencia, 5) + QLatin1Char(' ') + NumberField(f.valor, 7, 9)
                 + QStringLiteral(" |");
    }
}

} // namespace

DadosResumo leDadosResumo(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &hoje)
{
    DadosResumo d;
    d.hoje = hoje;
    const QVariantMap chave = {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}};
    Query q(db, tr);
    auto abre = [&q, &chave](const QString &sql) {
        q.close();
        q.setSql(sql);
        q.setParams(chave);
        q.open();
    };
    abre(QStringLiteral("select MAT, EMPREGADO, ADMISSAO, DEMISSAO from P_FOLHA where COD_EMP = :emp and MAT = :mat"));
    if (!q.eof()) {
        d.mat = q.asString(QStringLiteral("MAT")).trimmed();
        d.empregado = q.asString(QStringLiteral("EMPREGADO")).trimmed();
        d.admissao = q.asDate(QStringLiteral("ADMISSAO"));
        d.demissao = q.asDate(QStringLiteral("DEMISSAO"));
    }
    abre(QStringLiteral("select DATA, DESCRICAO, VALOR from P_SBASE where COD_EMP = :emp and MAT = :mat order by DATA"));
    for (; !q.eof(); q.next())
        d.salarios.append({q.asDate(QStringLiteral("DATA")), q.asString(QStringLiteral("DESCRICAO")).trimmed(),
                           q.asDouble(QStringLiteral("VALOR"))});
    // Annual and admission union fees of every month.
    abre(QStringLiteral("select P.DATAP, I.DESCRICAO, P.VALOR from P_PROVENTOS P left outer join P_PTRD I "
                        "on P.CODCH = I.CODCH where P.COD_EMP = :emp and P.MAT = :mat and I.GPROV in ('SA', 'SC') "
                        "order by P.DATAP"));
    for (; !q.eof(); q.next())
        d.contribuicoes.append({q.asDate(QStringLiteral("DATAP")), q.asString(QStringLiteral("DESCRICAO")).trimmed(),
                                q.asDouble(QStringLiteral("VALOR"))});
    abre(QStringLiteral("select A.AFI, A.AFF, A.AFICA, A.AFFCA, C1.DESCRICAO as DAFI, C2.DESCRICAO as DAFF "
                        "from P_AFASTAMENTO A left outer join T_CAF C1 on C1.COD_CAF = A.AFICA "
                        "left outer join T_CAF C2 on C2.COD_CAF = A.AFFCA "
                        "where A.COD_EMP = :emp and A.MAT = :mat order by A.AFI"));
    for (; !q.eof(); q.next())
        d.afastamentos.append({q.asDate(QStringLiteral("AFI")), q.asDate(QStringLiteral("AFF")),
                               q.asString(QStringLiteral("AFICA")), q.asString(QStringLiteral("AFFCA")),
                               q.asString(QStringLiteral("DAFI")).trimmed(), q.asString(QStringLiteral("DAFF")).trimmed()});
    abre(QStringLiteral("select PFI, PFF, DFI, DFF from P_FERIAS where COD_EMP = :emp and MAT = :mat order by PFI, DFI"));
    for (; !q.eof(); q.next())
        d.ferias.append({q.asDate(QStringLiteral("PFI")), q.asDate(QStringLiteral("PFF")), q.asDate(QStringLiteral("DFI")),
                         q.asDate(QStringLiteral("DFF"))});
    abre(QStringLiteral("select P.DATAP, P.CODCH, I.DESCRICAO, P.COMP, P.REFERENCIA, P.VALOR from P_PROVENTOS P "
                        "left outer join P_PTRD I on P.CODCH = I.CODCH where P.COD_EMP = :emp and P.MAT = :mat "
                        "and I.GPROV = 'FA' order by P.CODCH, P.DATAP"));
    for (; !q.eof(); q.next())
        d.faltas.append({q.asDate(QStringLiteral("DATAP")), q.asString(QStringLiteral("CODCH")).trimmed(),
                         q.asString(QStringLiteral("DESCRICAO")).trimmed(), q.asString(QStringLiteral("COMP")),
                         q.asString(QStringLiteral("REFERENCIA")), q.asDouble(QStringLiteral("VALOR"))});
    return d;
}

QStringList linhasResumo(const DadosResumo &d)
{
    QStringList l;
    l << regua() << QStringLiteral("| ") + ajusta(d.mat + QStringLiteral(" - ") + d.empregado, 87) + QStringLiteral(" |")
      << regua();

    l << QStringLiteral("| ALTERACAO DE SALARIO E CARGOS                                                           |")
      << reguaInterna()
      << QStringLiteral("|    DATA    | MOTIVO                                                    |       VALOR    |")
      << reguaInterna();
    for (const LinhaValor &s : d.salarios)
        l << linhaValor(s);

    l << regua() << regua()
      << QStringLiteral("| CONTRIBUICAO SINDICAL                                                                   |")
      << reguaInterna()
      << QStringLiteral("|    DATA    | DESCRICAO                                                 |       VALOR    |")
      << reguaInterna();
    for (const LinhaValor &c : d.contribuicoes)
        l << linhaValor(c);

    l << regua() << regua()
      << QStringLiteral("| AFASTAMENTOS ACIDENTES OU DOENCAS                                                       |")
      << reguaInterna()
      << QStringLiteral("|   AFASTAMENTO                              |   RETORNO                                  |")
      << reguaInterna();
    for (const AfastamentoResumo &a : d.afastamentos)
        l << linhaAfastamento(a);

    l << regua() << regua()
      << QStringLiteral("| FERIAS E FALTAS NO PERÍODO                                                              |")
      << reguaInterna()
      << QStringLiteral("| PERIODO/GOZO/FALTAS  DATA  CODCH DESCRIÇÃO/COMPLEMENTO                  REF.      VALOR |");
    for (int i = 0; i < d.ferias.size(); ++i) {
        const FeriasResumo &f = d.ferias[i];
        if (i > 0)
            l << vazia();
        l << QStringLiteral("| PERIODO: ") + ajusta(data(f.pfi), 10) + QStringLiteral(" a ") + ajusta(data(f.pff), 10)
                 + QStringLiteral("               GOZO: ") + ajusta(data(f.dfi), 10) + QStringLiteral(" a ")
                 + ajusta(data(f.dff), 10) + QStringLiteral("            |");
        faltas(l, d.faltas, f.pfi, f.pff);
    }
    // The periods still open after the last vacation period, a year at a time.
    QDate inicio = !d.ferias.isEmpty() && d.ferias.last().pff.isValid() ? d.ferias.last().pff.addDays(1) : d.admissao;
    const QDate fim = d.demissao.isValid() ? d.demissao : d.hoje;
    while (inicio.isValid() && inicio <= fim) {
        const QDate fimPeriodo = std::min(inicio.addDays(365), fim);
        l << vazia()
          << QStringLiteral("| PERIODO: ") + data(inicio) + QStringLiteral(" a ") + data(fimPeriodo)
                 + QStringLiteral("               GOZO:                                    |");
        faltas(l, d.faltas, inicio, QDate(fimPeriodo.year(), fimPeriodo.month(), 1).addMonths(1).addDays(-1));
        inicio = inicio.addDays(365);
    }

    l << regua() << regua()
      << QStringLiteral("| OBSERVACOES                                                                             |")
      << reguaInterna() << vazia() << vazia() << vazia() << regua() << regua()
      << QStringLiteral("| Recebi os seguintes documentos que me pertencem : ..................................... |")
      << QStringLiteral("| ....................................................................................... |");
    if (d.demissao.isValid())
        l << QStringLiteral("|                                 Data da Demissao: ") + ajusta(data(d.demissao), 37)
                 + QStringLiteral(" |");
    else
        l << QStringLiteral("|                                 Data da Demissao: ..................................... |");
    l << vazia()
      << QStringLiteral("|                                       Assinatura: ..................................... |")
      << regua();
    for (QString &linha : l)
        linha.prepend(Margem);
    return l;
}

void imprimeResumo(kx::print::TextPrintJob &job, const QStringList &linhas)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.setCopies(1);
    job.setFoldAccents(true);
    kx::print::TextPageLayout pagina(job);
    pagina.start();
    for (const QString &l : linhas)
        pagina.put(l);
}

} // namespace kx::payroll::rescisao
