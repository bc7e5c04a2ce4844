#include "payroll/ContributionList.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDateTime>
#include <QHash>

namespace kx::payroll::contribuicao {

namespace {

constexpr int LinhasPagina = 66;
const QString Margem(13, QLatin1Char(' '));
// The columns of an employee's lines and of the total line: where each
// starts, its width, and whether it is an amount (right-aligned, never cut;
// the contribution is 12 wide so that 100.000,00 and more print whole).
struct Coluna
{
    int inicio;
    int largura;
    bool valor;
};
constexpr Coluna Nome{14, 35, false}, Admissao{50, 10, false}, Funcao{61, 24, false}, Ctps{85, 10, false},
    SalarioBase{94, 14, true}, MesAno{109, 7, false}, Contribuicao{117, 12, true}, Tomador{130, 10, false};

void poe(QString &linha, const Coluna &c, const QString &texto)
{
    const QString t = c.valor ? texto.rightJustified(c.largura) : texto.left(c.largura).leftJustified(c.largura);
    if (linha.size() < c.inicio - 1 + t.size())
        linha = linha.leftJustified(c.inicio - 1 + t.size());
    linha.replace(c.inicio - 1, t.size(), t);
}

} // namespace

double salarioBase(const PessoaLista &p)
{
    if (!p.temSalario)
        return 0;
    double base = 0;
    for (const EntradaSalario &e : p.entradas) {
        if ((e.gprov != QLatin1String("SM") && e.gprov != QLatin1String("SH")) || e.qtd <= 0)
            continue;
        if (p.pisoSindical && p.piso) {
            if (p.piso->tipopg != QLatin1String("H")) {
                if (p.piso->valor > 0)
                    base = p.piso->valor;
            } else {
                base = p.piso->valor * (p.horasMes > 0 ? p.horasMes : 220);
            }
        } else {
            base = e.qtd;
        }
    }
    return base;
}

bool listado(const PessoaLista &p)
{
    for (const LinhaItem &l : p.linhas)
        if (l.valor > 0)
            return true;
    return false;
}

void preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasPagina);
    job.setColumns(140);
    job.setLinesPerInch(6);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Relatório - Lista de Contribuição"));
}

int imprimeLista(kx::print::TextPrintJob &job, const DadosLista &dados, int vias)
{
    const inss::CabecalhoRelacao &e = dados.empresa;
    kx::print::TextPageLayout pagina(job);
    pagina.setTopLine(2);
    auto escreve = [&pagina](const QString &texto) { pagina.put(Margem + texto); };
    pagina.setHeader([&](kx::print::TextPageLayout &) {
        escreve(QStringLiteral("LISTA DE CONTRIBUICAO DOS EMPREGADOS                           PERIODO: ") + dados.cpi
                + QStringLiteral(" a ") + dados.cpf);
        escreve(QStringLiteral("------------------------------------"));
        escreve(QStringLiteral("Empresa.: ") + e.empresa);
        escreve(QStringLiteral("CNPJ/CEI: ") + e.cnpj);
        escreve(QStringLiteral("Endereco: ") + e.rua.trimmed() + QStringLiteral(", ") + e.numero.trimmed()
                + QLatin1Char(' ') + e.complemento.trimmed() + QStringLiteral(", ") + e.bairro.trimmed()
                + QStringLiteral(", ") + e.cidade.trimmed() + QStringLiteral(", ") + e.estado.trimmed());
        escreve(QString());
        escreve(QStringLiteral("CONTRIBUIÇÃO: ") + dados.descricao);
        const QString titulos = QStringLiteral("NOME                                ADMISSAO    FUNÇÃO                 "
                                               "No CTPS   SALARIO BASE   MM/AA     VR.CONTR.");
        const QString traco = QStringLiteral("----------------------------------- ---------- ----------------------- "
                                             "------- --------------- ------- ------------");
        if (dados.temTomadores) {
            escreve(QString(126, QLatin1Char('-')));
            escreve(titulos + QStringLiteral(" TOMADOR"));
            escreve(traco + QStringLiteral(" ----------"));
        } else {
            escreve(QString(115, QLatin1Char('-')));
            escreve(titulos);
            escreve(traco);
        }
    });

    int listados = 0;
    for (int via = 0; via < vias; ++via) {
        if (via == 0)
            pagina.start();
        else
            pagina.startCopy();
        listados = 0;
        double totalSalario = 0, totalContribuicao = 0;
        for (const PessoaLista &p : dados.pessoas) {
            pagina.newPageIfPast(LinhasPagina - 3);
            if (!listado(p))
                continue;
            ++listados;
            const double base = salarioBase(p);
            totalSalario += base;
            bool primeira = true;
            for (const LinhaItem &l : p.linhas) {
                QString t;
                if (primeira) {
                    poe(t, Nome, p.nome.trimmed());
                    poe(t, Admissao, p.admissao.toString(QStringLiteral("dd/MM/yyyy")));
                    poe(t, Funcao, p.cargo);
                    poe(t, Ctps, p.nctps);
                    poe(t, SalarioBase, inss::valorRelacao(base));
                }
                poe(t, MesAno, l.datap.toString(QStringLiteral("MM/yyyy")));
                poe(t, Contribuicao, inss::valorRelacao(l.valor));
                if (dados.temTomadores)
                    poe(t, Tomador, l.tomador);
                pagina.put(t);
                totalContribuicao += l.valor;
                primeira = false;
            }
        }
        pagina.skip();
        escreve(QString::number(listados) + (listados < 2 ? QStringLiteral(" FUNCIONÁRIO") : QStringLiteral(" FUNCIONÁRIOS")));
        QString total = Margem + QStringLiteral("TOTAL");
        poe(total, SalarioBase, inss::valorRelacao(totalSalario));
        poe(total, Contribuicao, inss::valorRelacao(totalContribuicao));
        pagina.put(total);
    }
    return listados;
}

bool temLinhas(TDM &dm, const QString &codch, const QDate &inicio, const QDate &fim)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT FIRST 1 COD_ID FROM P_PROVENTOS WHERE COD_EMP = :emp AND CODCH = :cod\n"
                            "AND DATAP >= :ini AND DATAP <= :fim"));
    q.setParams({{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                 {QStringLiteral("cod"), codch},
                 {QStringLiteral("ini"), inicio},
                 {QStringLiteral("fim"), QDateTime(fim, QTime(23, 59, 59))}});
    q.open();
    return !q.eof();
}

QList<PessoaLista> carregaPessoas(TDM &dm, const QStringList &mats, const QString &codch, const QDate &inicio,
                                  const QDate &fim)
{
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const QVariantMap params = {{QStringLiteral("emp"), emp},
                                {QStringLiteral("cod"), codch},
                                {QStringLiteral("ini"), inicio},
                                {QStringLiteral("fim"), QDateTime(fim, QTime(23, 59, 59))}};
    QHash<QString, PessoaLista> porMat;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT F.MAT, F.EMPREGADO, F.ADMISSAO, F.CARGO, F.NCTPS, F.MSIND, F.QTD_SAL,\n"
                            "  S.TIPOPG, S.VALOR AS PISO, S.CDSIND AS ACHOU\n"
                            "FROM P_FOLHA F LEFT JOIN O_PISO S ON S.CDSIND = F.CDSIND AND S.CDPISO = F.CDPISO\n"
                            "WHERE F.COD_EMP = :emp"));
    q.setParams({{QStringLiteral("emp"), emp}});
    for (q.open(); !q.eof(); q.next()) {
        PessoaLista p;
        p.mat = q.asString(QStringLiteral("MAT"));
        p.nome = q.asString(QStringLiteral("EMPREGADO"));
        p.admissao = q.asDate(QStringLiteral("ADMISSAO"));
        p.cargo = q.asString(QStringLiteral("CARGO"));
        p.nctps = q.asString(QStringLiteral("NCTPS"));
        p.pisoSindical = q.asString(QStringLiteral("MSIND")).trimmed() == QLatin1String("S");
        p.horasMes = q.asDouble(QStringLiteral("QTD_SAL"));
        if (!q.value(QStringLiteral("ACHOU")).isNull())
            p.piso = PisoSindical{q.asString(QStringLiteral("TIPOPG")).trimmed(), q.asDouble(QStringLiteral("PISO"))};
        porMat.insert(p.mat, p);
    }
    q.close();
    q.setSql(QStringLiteral("SELECT MAT, CODCH, DATAP, VALOR, COD_TOMADOR FROM P_PROVENTOS\n"
                            "WHERE COD_EMP = :emp AND DATAP >= :ini AND DATAP <= :fim AND (CODCH = :cod OR CODCH = '100')\n"
                            "ORDER BY MAT, CODCH, DATAP"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next()) {
        auto p = porMat.find(q.asString(QStringLiteral("MAT")));
        if (p == porMat.end())
            continue;
        if (q.asString(QStringLiteral("CODCH")).trimmed() == QLatin1String("100"))
            p->temSalario = true;
        if (q.asString(QStringLiteral("CODCH")).trimmed() == codch.trimmed())
            p->linhas << LinhaItem{q.asDate(QStringLiteral("DATAP")), q.asDouble(QStringLiteral("VALOR")),
                                   q.asString(QStringLiteral("COD_TOMADOR"))};
    }
    q.close();
    q.setSql(QStringLiteral("SELECT M.MAT, T.GPROV, M.QTD FROM P_MOVIMENTACAO M\n"
                            "LEFT JOIN P_PTRD T ON T.CODCH = M.CODCH\n"
                            "WHERE M.COD_EMP = :emp AND M.DATAM >= :ini AND M.DATAM <= :fim\n"
                            "ORDER BY M.MAT, M.CODCH"));
    q.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("ini"), params.value(QStringLiteral("ini"))},
                 {QStringLiteral("fim"), params.value(QStringLiteral("fim"))}});
    for (q.open(); !q.eof(); q.next()) {
        auto p = porMat.find(q.asString(QStringLiteral("MAT")));
        if (p != porMat.end())
            p->entradas << EntradaSalario{q.asString(QStringLiteral("GPROV")).trimmed(), q.asDouble(QStringLiteral("QTD"))};
    }
    QList<PessoaLista> pessoas;
    for (const QString &m : mats)
        if (porMat.contains(m))
            pessoas << porMat.value(m);
    return pessoas;
}

} // namespace kx::payroll::contribuicao
