#include "payroll/TerminationSetup.h"

#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "common/TextRoutines.h"
#include "data/Savepoint.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace kx::payroll::rescisao {

namespace {

QDate proximoDiaUtil(const QDate &d)
{
    switch (d.dayOfWeek()) {
    case Qt::Saturday:
        return d.addDays(2);
    case Qt::Sunday:
        return d.addDays(1);
    default:
        return d;
    }
}

// The number the first two characters of a reference hold: "5/12" gives 5,
// "11/12" 11; none gives 0.
int avosDaReferencia(const QString &referencia)
{
    return SoNumeros(referencia.left(2)).toInt();
}

} // namespace

QDate dataQuitacao(const QDate &demissao, const QString &aviso, const QDate &dtaviso)
{
    QDate d = demissao;
    const QString tipo = aviso.trimmed();
    if (tipo == QLatin1String("T") && dtaviso.isValid())
        d = dtaviso.addDays(30);
    else if (tipo == QLatin1String("I") && demissao.isValid())
        d = demissao.addDays(10);
    return d.isValid() ? proximoDiaUtil(d) : d;
}

QString liquidoPorExtenso(const QString &liquido)
{
    double valor = 0;
    if (!TryStrToFloat(RemovePontos(liquido), valor) || valor < 0)
        return {};
    QString palavras = extenso(valor);
    if (palavras.startsWith(QLatin1String(" e ")))
        palavras = palavras.mid(3);
    return palavras;
}

Signatario signatario(const QList<Socio> &socios)
{
    Signatario s;
    for (const Socio &socio : socios) {
        if (!socio.assina)
            continue;
        s.nome = socio.nome;
        s.qualificacao = socio.cargo;
    }
    return s;
}

QString tipoDispensa(const QString &descricaoCausa, const QString &aviso, const QDate &dtaviso)
{
    QString t = descricaoCausa;
    if (aviso.trimmed() == QLatin1String("I"))
        t += QStringLiteral(" (AVISO INDENIZADO)");
    else if (aviso.trimmed() == QLatin1String("T") && dtaviso.isValid())
        t += QStringLiteral(" (AVISO TRABALHADO)");
    return t;
}

MesRescisao mesDe(const QDate &qualquerDia)
{
    const QDate primeiro(qualquerDia.year(), qualquerDia.month(), 1);
    return {primeiro, primeiro.addMonths(1).addDays(-1)};
}

double remuneracaoAnterior(const EmpregadoSalario &empregado, const QList<recibo::EntradaMes> &entradas,
                           const recibo::TabelaItens &itens, const recibo::TabelaPisos &pisos)
{
    recibo::SalarioEmpregado s;
    s.msind = !empregado.cdpiso.trimmed().isEmpty();
    s.cdsind = empregado.cdsind;
    s.cdpiso = empregado.cdpiso;
    s.qtdSal = empregado.qtdSal;
    double valor = recibo::salarioBase(s, entradas, itens, pisos);
    if (valor == 0 && !entradas.isEmpty() && entradas.last().qtd > 0)
        valor = entradas.last().qtd;
    if (empregado.media > 0)
        valor += empregado.media;
    return valor;
}

QString textoRemuneracao(double valor)
{
    if (!(valor > 0))
        return RemuneracaoVazia;
    return AlinhaDir(FormatFloat(QStringLiteral("###,###,##0.00"), valor).trimmed(), 18);
}

QString Avos::maiores() const
{
    if (soma < 1)
        return QStringLiteral("0");
    if (soma == 1)
        return QStringLiteral("1");
    return QString::number(soma / 2);
}

Avos avosDoGrupo(const QList<recibo::LinhaResultado> &linhas, const recibo::TabelaItens &itens,
                 const QString &grupo)
{
    Avos a;
    for (const recibo::LinhaResultado &l : linhas) {
        const recibo::ItemFolha *item = itens.busca(l.codch);
        if (item && item->gprov == grupo && !l.referencia.trimmed().isEmpty())
            a.soma += avosDaReferencia(l.referencia);
    }
    return a;
}

QString pensaoAlimenticia(const QList<recibo::LinhaResultado> &linhas, const recibo::TabelaItens &itens)
{
    QString p = QStringLiteral("0,00");
    for (const recibo::LinhaResultado &l : linhas) {
        const recibo::ItemFolha *item = itens.busca(l.codch);
        if (item && item->gprov == QLatin1String("PA") && !l.referencia.trimmed().isEmpty())
            p = l.referencia.trimmed();
    }
    return p;
}

QString rubricaFixa(const QString &gprov, const QString &descricao)
{
    if (gprov == QLatin1String("SM"))
        return QStringLiteral("001");
    if (gprov == QLatin1String("SH"))
        return QStringLiteral("005");
    static const std::pair<const char *, const char *> porDescricao[] = {
        {"HORA EXTRA", "004"},
        {"HORAS EXTRA", "004"},
        {"ADICIONAL NOTURNO", "012"},
        {"INSALUBRIDADE", "013"},
        {"PERICULOSIDADE", "014"},
        {"ADICIONAL TEMPO SER", "018"},
        {"ADICIONAL DE TRANSF", "019"},
        {"ADICIONAL TRANSF", "019"},
        {"QUEBRA DE CAIXA", "026"},
        {"VIAGENS", "010"},
        {"AJUDA DE CUSTO", "023"},
        {"GRATIFICA", "017"},
    };
    const QString d = descricao.toUpper();
    for (const auto &[prefixo, codigo] : porDescricao)
        if (d.startsWith(QString::fromUtf8(prefixo)))
            return QString::fromLatin1(codigo);
    return {};
}

int inicioListaEmpregador(const QStringList &codigos)
{
    int maior = 99;
    for (const QString &c : codigos) {
        bool ok = false;
        const int n = c.trimmed().toInt(&ok);
        if (ok && n > maior)
            maior = n;
    }
    return maior;
}

int numeraRubricas(Database *db, Transaction *tr)
{
    int codificados = 0;
    kx::data::inSavepointRetried(db, tr, QStringLiteral("RUBRICAS_HOMOLOGNET"), 20, 150, [&] {
        codificados = 0;
        struct Item
        {
            QString codch, gprov, descricao, rubrica;
        };
        QList<Item> semCodigo;
        {
            // The lock makes a second desk wait until this one's codes are
            // committed, and then read them in the highest code in use.
            Query q(db, tr);
            q.setSql(QStringLiteral("select CODCH, GPROV, DESCRICAO, RUBRICA from P_PTRD "
                                    "where RUBRICA <= '000' or RUBRICA is null order by CODCH with lock"));
            for (q.open(); !q.eof(); q.next())
                semCodigo.append({q.asString(QStringLiteral("CODCH")), q.asString(QStringLiteral("GPROV")).trimmed(),
                                  q.asString(QStringLiteral("DESCRICAO")), q.asString(QStringLiteral("RUBRICA"))});
        }
        if (semCodigo.isEmpty())
            return;
        QStringList emUso;
        {
            Query q(db, tr);
            q.setSql(QStringLiteral("select distinct RUBRICA from P_PTRD where RUBRICA > '000'"));
            for (q.open(); !q.eof(); q.next())
                emUso << q.asString(QStringLiteral("RUBRICA"));
        }
        int contador = inicioListaEmpregador(emUso);
        Query grava(db, tr);
        grava.setSql(QStringLiteral("update P_PTRD set RUBRICA = :rubrica where CODCH = :codch"));
        for (const Item &item : semCodigo) {
            QString codigo = rubricaFixa(item.gprov, item.descricao);
            if (codigo.isEmpty() && item.rubrica.trimmed().isEmpty()) {
                // Three digits is all the column holds: past 999 the item stays without a code.
                if (contador >= 999)
                    continue;
                codigo = StrZero(QString::number(++contador), 3);
            }
            if (codigo.isEmpty())
                continue;
            grava.setParam(QStringLiteral("rubrica"), codigo);
            grava.setParam(QStringLiteral("codch"), item.codch);
            grava.exec();
            ++codificados;
        }
    });
    tr->commitRetaining();
    return codificados;
}

} // namespace kx::payroll::rescisao
