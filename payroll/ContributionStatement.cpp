#include "payroll/ContributionStatement.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::payroll::inss {

namespace {

constexpr int LinhasPagina = 88;
constexpr int Borda = 148;
const QString Margem(6, QLatin1Char(' '));

QString regua()
{
    return QStringLiteral("|") + QString(140, QLatin1Char('-')) + QStringLiteral("|");
}

// A text closed by the right border; a text too long keeps the border.
QString moldura(const QString &texto)
{
    return texto.left(141).leftJustified(141) + QStringLiteral("|");
}

// A line built by columns of the page (from 1, the margin included).
class Linha
{
public:
    Linha() : m_texto(Borda, QLatin1Char(' ')) {}
    Linha &em(int coluna, const QString &texto)
    {
        const int i = coluna - 1;
        if (m_texto.size() < i + texto.size())
            m_texto = m_texto.leftJustified(i + texto.size());
        m_texto.replace(i, texto.size(), texto);
        return *this;
    }
    Linha &direita(int coluna, int largura, const QString &texto) { return em(coluna, texto.rightJustified(largura)); }
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

bool inssOuRetencao(const QString &gprov)
{
    return gprov == QLatin1String("IN") || gprov == QLatin1String("IA");
}

QDate inicioMes(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

// Where the slots after the item columns start and end.
struct Colunas
{
    int c, n;
    int item(int k) const { return 18 + k * (c + 2); }
    int total() const { return item(n); }                // c+2 wide
    int inss() const { return total() + c + 2; }          // c+1 wide
    int faltas() const { return inss() + c + 1; }         // c+1 wide
    int fim() const { return faltas() + c; }
};

} // namespace

QString valorRelacao(double valor)
{
    return FloatToStrF(RoundHalfAway(valor, 2), FloatFormat::Number, 15, 2);
}

QuadroRelacao montaQuadro(const DadosRelacao &dados, int largura)
{
    QuadroRelacao q;
    for (const ItemRelacao &i : dados.itens)
        if (!inssOuRetencao(i.gprov))
            q.colunas << i;
    if (dados.itens.size() < 11)
        largura = 8;
    QMap<QString, int> coluna;
    for (int k = 0; k < q.colunas.size(); ++k)
        coluna.insert(q.colunas.at(k).codch, k);
    q.totaisItem = QList<double>(q.colunas.size(), 0.0);

    // One line per month, whatever day the lines of the month are dated.
    QMap<QDate, MesRelacao> meses;
    for (const LinhaRelacao &l : dados.linhas) {
        const QDate m = inicioMes(l.datap);
        MesRelacao &mes = meses[m];
        if (mes.valores.isEmpty()) {
            mes.mes = m;
            mes.valores = QList<double>(q.colunas.size(), 0.0);
            mes.faltas = std::max(0.0, dados.faltas.value(m));
        }
        if (inssOuRetencao(l.gprov))
            mes.inss += l.valor;
        const auto k = coluna.constFind(l.codch);
        if (k == coluna.constEnd())
            continue;
        mes.valores[*k] += l.valor;
        q.totaisItem[*k] += l.valor;
    }
    auto somaItens = [&q](const QList<double> &valores) {
        double s = 0;
        for (int k = 0; k < valores.size(); ++k)
            s += q.colunas.at(k).gprov == QLatin1String("FA") ? -valores.at(k) : valores.at(k);
        return RoundHalfAway(s, 2);
    };
    int largo = largura;
    auto alarga = [&largo](double v, int folga) {
        largo = std::max(largo, int(valorRelacao(v).size()) - folga);
    };
    for (MesRelacao mes : std::as_const(meses)) {
        mes.total = somaItens(mes.valores);
        for (double v : mes.valores)
            alarga(v, 0);
        alarga(mes.total, 2);
        alarga(mes.inss, 1);
        alarga(mes.faltas, 1);
        q.meses << mes;
    }
    q.totalGeral = somaItens(q.totaisItem);
    for (double v : q.totaisItem)
        alarga(v, 2);
    alarga(q.totalGeral, 4);
    q.largura = largo;
    return q;
}

bool cabeNaPagina(const QuadroRelacao &quadro)
{
    return Colunas{quadro.largura, int(quadro.colunas.size())}.fim() < Borda;
}

void preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasPagina);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Teste da Nova Versão"));
}

void imprimeRelacao(kx::print::TextPrintJob &job, const DadosRelacao &dados, const QuadroRelacao &quadro)
{
    const CabecalhoRelacao &e = dados.cabecalho;
    const Colunas col{quadro.largura, int(quadro.colunas.size())};
    const int c = quadro.largura;
    kx::print::TextPageLayout pagina(job);
    auto escreve = [&pagina](const QString &texto) { pagina.put(Margem + texto); };
    auto escreveLinha = [&pagina](const Linha &l) { pagina.put(l.texto()); };
    auto data = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };

    pagina.setHeader([&](kx::print::TextPageLayout &) {
        escreve(QString(142, QLatin1Char('=')));
        escreve(QStringLiteral("| INSS - RELACAO DOS SALARIOS DE CONTRIBUICAO") + QString(63, QLatin1Char(' '))
                + QStringLiteral("|OL           |E   |NB           |"));
        escreve(regua());
        escreve(moldura(QStringLiteral("|  Empresa: ") + e.empresa));
        escreve(moldura(QStringLiteral("|                                                CNPJ/CEI: ") + e.cnpj));
        escreve(moldura(QStringLiteral("| Endereco: ") + e.rua.trimmed() + QStringLiteral(", ") + e.numero.trimmed()
                        + QLatin1Char(' ') + e.complemento.trimmed() + QStringLiteral(", ") + e.bairro.trimmed()
                        + QStringLiteral(", ") + e.cidade.trimmed() + QStringLiteral(", ") + e.estado.trimmed()));
        escreve(regua());
        if (!e.tomador.trimmed().isEmpty())
            escreve(moldura(QStringLiteral("| Tomador........: ") + e.tomador + QStringLiteral("     CNPJ/CEI do Tomador: ")
                            + e.cnpjTomador));
        escreve(moldura(QStringLiteral("| Matricula......: ") + e.mat + QStringLiteral("     Nome: ") + e.empregado
                        + QStringLiteral("     CBO: ") + e.cbo));
        escreve(moldura(QStringLiteral("| Função.........: ") + e.funcao + QStringLiteral("    CTPS: ") + e.nctps.trimmed()
                        + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed()
                        + QStringLiteral("      ADM: ") + data(e.admissao)));
        escreve(moldura(QStringLiteral("| PIS............: ") + e.pis
                        + (e.demissao.isValid() ? QStringLiteral("    Demissão: ") + data(e.demissao) : QString())));
        escreve(regua());
        escreve(QStringLiteral("|  1  |                     48 ULTIMOS SALARIOS DE CONTRIBUICAO") + QString(78, QLatin1Char(' '))
                + QStringLiteral("|"));
        escreve(regua());
        Linha titulos;
        titulos.em(7, QStringLiteral("| MES/ANO "));
        for (int k = 0; k < quadro.colunas.size(); ++k)
            titulos.direita(col.item(k), c, quadro.colunas.at(k).descr.trimmed().left(c));
        titulos.direita(col.total(), c + 2, QStringLiteral("TOT.REC"));
        titulos.direita(col.inss(), c + 1, QStringLiteral("INSS"));
        titulos.direita(col.faltas(), c + 1, QStringLiteral("Faltas"));
        titulos.em(Borda, QStringLiteral("|"));
        escreveLinha(titulos);
    });
    pagina.start();

    for (const MesRelacao &mes : quadro.meses) {
        pagina.newPageIfPast(LinhasPagina - 2);
        Linha l;
        l.em(7, QStringLiteral("| ") + mes.mes.toString(QStringLiteral("MM/yyyy")) + QLatin1Char(' '));
        for (int k = 0; k < mes.valores.size(); ++k)
            if (mes.valores.at(k) != 0)
                l.direita(col.item(k), c, valorRelacao(mes.valores.at(k)));
        l.direita(col.total(), c + 2, valorRelacao(mes.total));
        if (mes.inss > 0)
            l.direita(col.inss(), c + 1, valorRelacao(mes.inss));
        if (mes.faltas > 0)
            l.direita(col.faltas(), c + 1, valorRelacao(mes.faltas));
        l.em(Borda, QStringLiteral("|"));
        escreveLinha(l);
        if (pagina.line() >= LinhasPagina - 4) {
            escreve(regua());
            pagina.newPage();
        }
    }

    escreve(regua());
    Linha total;
    total.em(7, QStringLiteral("|  TOTAL  "));
    for (int k = 0; k < quadro.totaisItem.size(); ++k) {
        QString v = valorRelacao(quadro.totaisItem.at(k));
        if (c <= 6)
            v.remove(QLatin1Char('.'));
        total.direita(col.item(k) - 2, c + 2, v);
    }
    total.direita(col.total() - 2, c + 4, valorRelacao(quadro.totalGeral));
    total.em(Borda, QStringLiteral("|"));
    escreveLinha(total);
    escreve(regua());

    pagina.newPageIfPast(LinhasPagina - 17);
    escreve(regua());
    escreve(moldura(QStringLiteral("|  2  |     AUMENTOS SALARIAIS               |")));
    escreve(moldura(QStringLiteral("|--------------------------------------------|")));
    escreve(moldura(QStringLiteral("| MES/ANO | MOTIVO               |   S.BASE  |                           "
                                   "______________________     ____/____/_______")));
    escreve(moldura(QStringLiteral("|--------------------------------------------|                                 "
                                   "LOCALIDADE        E       DATA")));
    const int linhasQuadro = std::max(8, int(dados.historico.size()));
    for (int i = 0; i < linhasQuadro; ++i) {
        Linha l;
        if (i < dados.historico.size()) {
            const SalarioHistorico &h = dados.historico.at(i);
            l.em(7, QStringLiteral("| ") + h.data.toString(QStringLiteral("MM/yyyy")) + QStringLiteral(" | "));
            l.em(19, h.descricao.left(20).leftJustified(20) + QStringLiteral(" | "));
            l.em(43, (h.valor > 0 ? valorRelacao(h.valor) : QStringLiteral("0,00")).rightJustified(8)
                         + QStringLiteral(" | "));
        } else {
            l.em(7, QStringLiteral("|         |                      |           | "));
        }
        // The signature stays on the box's 6th and 7th rows, beside history
        // rows as well.
        if (i == 5)
            l.em(78, QString(46, QLatin1Char('_')));
        if (i == 6)
            l.em(78, QStringLiteral("ASSINATURA DO RESPONSAVEL E CARIMBO DA EMPRESA"));
        l.em(Borda, QStringLiteral("|"));
        escreveLinha(l);
    }
    escreve(regua());
    escreve(moldura(QStringLiteral("| A INEXATIDAO DAS DECLARACOES CONSTANTES NESTE DOCUMENTO CONSTITUI CRIME (Art.171/229)")));
    escreve(QString(142, QLatin1Char('-')));
}

CabecalhoRelacao carregaCabecalho(TDM &dm)
{
    CabecalhoRelacao c;
    auto texto = [](Dataset *ds, const char *campo) {
        return ds && ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(campo))->asString() : QString();
    };
    auto dataDe = [](Dataset *ds, const char *campo) {
        return ds && ds->isOpen() && ds->hasCurrentRow() && !ds->field(QLatin1String(campo))->isNull()
                   ? ds->field(QLatin1String(campo))->asDate()
                   : QDate();
    };
    Dataset *emp = dm.OS_Empresas;
    Dataset *folha = dm.PS_Folha;
    c.empresa = texto(emp, "RAZAO_SOCIAL");
    c.cnpj = texto(emp, "CPF_CNPJ");
    c.rua = texto(emp, "ENDERECO");
    c.numero = texto(emp, "NUMERO");
    c.complemento = texto(emp, "COMPLEMENTO");
    c.bairro = texto(emp, "BAIRRO");
    c.cidade = texto(emp, "CIDADE");
    c.estado = texto(emp, "ESTADO");
    c.mat = texto(folha, "MAT");
    c.empregado = texto(folha, "EMPREGADO");
    c.cbo = texto(folha, "CBO");
    c.funcao = texto(folha, "FUNCAO");
    c.nctps = texto(folha, "NCTPS");
    c.sctps = texto(folha, "SCTPS");
    c.ectps = texto(folha, "ECTPS");
    c.pis = texto(folha, "PIS");
    c.admissao = dataDe(folha, "ADMISSAO");
    c.demissao = dataDe(folha, "DEMISSAO");
    c.tomador = texto(folha, "COD_TOMADOR").trimmed();
    if (!c.tomador.isEmpty()) {
        Query t(dm.DB_Main, dm.Tran_Main);
        t.setSql(QStringLiteral("SELECT CEI_CNPJ FROM P_TOMADOR WHERE COD_EMP = :emp AND COD_TOMADOR = :tom"));
        t.setParams({{QStringLiteral("emp"), emp->value(QStringLiteral("COD_EMP"))}, {QStringLiteral("tom"), c.tomador}});
        t.open();
        if (!t.eof())
            c.cnpjTomador = t.asString(QStringLiteral("CEI_CNPJ"));
    }
    return c;
}

DadosRelacao carregaRelacao(TDM &dm, const QDate &inicio, const QDate &fim)
{
    DadosRelacao d;
    d.cabecalho = carregaCabecalho(dm);
    const CabecalhoRelacao &c = d.cabecalho;
    Dataset *emp = dm.OS_Empresas;

    const QVariantMap params = {{QStringLiteral("emp"), emp->value(QStringLiteral("COD_EMP"))},
                                {QStringLiteral("mat"), c.mat},
                                {QStringLiteral("ini"), inicio},
                                {QStringLiteral("fim"), fim}};
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT DISTINCT P_PROVENTOS.CODCH, P_PTRD.DESCR, P_PTRD.GPROV FROM P_PROVENTOS\n"
                            "INNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat\n"
                            "AND P_PROVENTOS.DATAP BETWEEN :ini AND :fim\n"
                            "AND P_PROVENTOS.TIPO <> ' ' AND P_PROVENTOS.TIPO <> 'Q' AND P_PTRD.INSS = 'S'\n"
                            "ORDER BY P_PROVENTOS.CODCH"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        d.itens << ItemRelacao{q.asString(QStringLiteral("CODCH")).trimmed(), q.asString(QStringLiteral("DESCR")),
                               q.asString(QStringLiteral("GPROV")).trimmed()};
    q.close();

    q.setSql(QStringLiteral("SELECT P_PROVENTOS.DATAP, P_PROVENTOS.CODCH, P_PTRD.GPROV, P_PROVENTOS.VALOR\n"
                            "FROM P_PROVENTOS INNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat\n"
                            "AND P_PROVENTOS.DATAP BETWEEN :ini AND :fim\n"
                            "AND ((P_PROVENTOS.TIPO <> ' ' AND P_PROVENTOS.TIPO <> 'Q' AND P_PTRD.INSS = 'S')\n"
                            "  OR P_PTRD.GPROV IN ('IN', 'IA'))\n"
                            "ORDER BY P_PROVENTOS.DATAP, P_PROVENTOS.CODCH"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        d.linhas << LinhaRelacao{q.asDate(QStringLiteral("DATAP")), q.asString(QStringLiteral("CODCH")).trimmed(),
                                 q.asString(QStringLiteral("GPROV")).trimmed(), q.asDouble(QStringLiteral("VALOR"))};
    q.close();

    // Absences of every line type, Q included.
    q.setSql(QStringLiteral("SELECT P_PROVENTOS.DATAP, P_PROVENTOS.VALOR FROM P_PROVENTOS\n"
                            "INNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat\n"
                            "AND P_PROVENTOS.DATAP BETWEEN :ini AND :fim AND P_PTRD.GPROV = 'FA'"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        d.faltas[inicioMes(q.asDate(QStringLiteral("DATAP")))] += q.asDouble(QStringLiteral("VALOR"));
    q.close();

    Dataset *sb = dm.PS_SBASE;
    if (sb->isOpen()) {
        const Dataset::Bookmark marca = sb->hasCurrentRow() ? sb->bookmark() : -1;
        for (sb->first(); !sb->eof(); sb->next())
            d.historico << SalarioHistorico{sb->field(QStringLiteral("DATA"))->asDate(),
                                            sb->field(QStringLiteral("DESCRICAO"))->asString(),
                                            sb->field(QStringLiteral("VALOR"))->asDouble()};
        if (marca >= 0)
            sb->gotoBookmark(marca);
    }
    return d;
}

} // namespace kx::payroll::inss
