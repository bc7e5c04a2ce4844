#include "fiscal/LivrosCiap.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "fiscal/RegistroApuracao.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::fiscal {

// Named, so that its names meet no other file's of the batch.
namespace livro_ciap {

constexpr int LarguraCiap = 160;

// a × b / c rounded to the nearest whole, halves to even.
qint64 proporcao(qint64 a, qint64 b, qint64 c)
{
    if (c <= 0)
        return 0;
    const __int128 n = __int128(a) * b;
    qint64 q = qint64(n / c);
    const __int128 r = n % c;
    if (2 * r > c || (2 * r == c && q % 2 != 0))
        ++q;
    return q;
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString documento(const BemCiapLivro &b)
{
    return (b.especie + QLatin1Char(' ') + b.serie + QLatin1Char(' ') + b.numero).simplified() +
           (b.dataEntrada.isValid() ? QStringLiteral(" DE ") + data(b.dataEntrada) : QString());
}

class LivroCiap
{
public:
    LivroCiap(kx::print::TextPrintJob &job, const DadosCiap &d) : m_layout(job), m_d(d)
    {
        m_layout.setTopLine(1);
        m_layout.setLastLine(86);
    }

    template <class Corpo>
    qint64 imprime(const QString &titulo, const QString &colunas, Corpo corpo)
    {
        qint64 total = 0;
        for (int via = 1; via <= qMax(1, m_d.cabecalho.vias); ++via) {
            m_layout.setFirstPage(m_d.cabecalho.primeiraPagina);
            m_layout.setHeader([this, titulo, colunas](kx::print::TextPageLayout &l) {
                cabecalhoLivro(l, m_d.cabecalho, titulo);
                if (!colunas.isEmpty()) {
                    l.put(colunas);
                    l.put(Replica(QLatin1Char('-'), LarguraCiap));
                }
            });
            via == 1 ? m_layout.start() : m_layout.startCopy();
            total = corpo();
        }
        return total;
    }

    qint64 modelo(ModeloCiap modelo)
    {
        const bool d = modelo == ModeloCiap::D;
        qint64 total = 0;
        bool algum = false;
        for (const BemCiapLivro &b : m_d.bens) {
            if (!doModelo(b, modelo))
                continue;
            algum = true;
            m_layout.keepTogether(8);
            m_layout.put(QStringLiteral("BEM ") + QString::number(b.ordem).rightJustified(4, QLatin1Char('0')) +
                         QStringLiteral("   CODIGO: ") + b.codBem + QStringLiteral("   AQUISICAO: ") + data(b.aquisicao) +
                         QStringLiteral("   VALOR DE AQUISICAO: ") + valorCentavos(emCentavos(b.valorAquisicao)).trimmed() +
                         QStringLiteral("   ICMS DO BEM: ") +
                         (b.credito ? valorCentavos(emCentavos(*b.credito)).trimmed() : QStringLiteral("NAO INFORMADO")) +
                         (b.baixa.isValid() ? QStringLiteral("   BAIXA: ") + data(b.baixa) : QString()));
            m_layout.put(QStringLiteral("    DESCRICAO: ") + b.descricao.simplified().left(140));
            m_layout.put(QStringLiteral("    DOCUMENTO: ") + documento(b) + QStringLiteral("   FORNECEDOR: ") + b.fornecedor);
            const QList<ParcelaCiap> parcelas = parcelasCiap(b, modelo, m_d.meses);
            if (!b.credito || !(*b.credito > 0)) {
                m_layout.put(QStringLiteral("    SEM VALOR DE CREDITO: NENHUMA PARCELA A APROPRIAR"));
                m_layout.skip();
                continue;
            }
            const int de = d ? 48 : 60;
            qint64 doBem = 0;
            for (const ParcelaCiap &p : parcelas) {
                const qint64 base = d ? p.saidas.tributadas + p.saidas.exportacao
                                      : p.saidas.total - p.saidas.tributadas - p.saidas.exportacao;
                m_layout.put(QStringLiteral("    ") + p.mes.toString(QStringLiteral("MM/yyyy")) +
                             AlinhaDir(QString::number(p.numero) + QLatin1Char('/') + QString::number(de), 8) +
                             valorCentavos(p.fracao, 18) + valorCentavos(base, 20) + valorCentavos(p.saidas.total, 20) +
                             AlinhaDir(FormatFloat(QStringLiteral("0.0000"),
                                                   d ? p.saidas.coeficiente() : p.saidas.coeficienteNaoTributado()),
                                       14) +
                             valorCentavos(p.valor, 20));
                doBem += p.valor;
            }
            if (parcelas.isEmpty())
                m_layout.put(QStringLiteral("    NENHUMA PARCELA NO PERIODO"));
            m_layout.put(AlinhaEsq(QStringLiteral("    TOTAL DO BEM NO PERIODO"), 91) + valorCentavos(doBem, 20));
            m_layout.skip();
            total += doBem;
        }
        if (!algum)
            m_layout.put(QStringLiteral("NAO HA BENS NESTE MODELO"));
        m_layout.put(Replica(QLatin1Char('-'), LarguraCiap));
        m_layout.put(AlinhaEsq(d ? QStringLiteral("TOTAL DOS CREDITOS DO PERIODO") : QStringLiteral("TOTAL DOS ESTORNOS DO PERIODO"),
                               91) +
                     valorCentavos(total, 20));
        return total;
    }

    qint64 lista()
    {
        qint64 total = 0;
        for (const BemCiapLivro &b : m_d.bens) {
            m_layout.put(AlinhaEsq(QString::number(b.ordem).rightJustified(4, QLatin1Char('0')), 6) +
                         AlinhaEsq(b.codBem, 11) + AlinhaEsq(data(b.aquisicao), 11) +
                         valorCentavos(emCentavos(b.valorAquisicao), 16) +
                         (b.credito ? valorCentavos(emCentavos(*b.credito), 16) : AlinhaDir(QStringLiteral("SEM CREDITO"), 16)) +
                         QStringLiteral("  ") + AlinhaEsq(documento(b), 30) + QLatin1Char(' ') +
                         b.descricao.simplified().left(67));
            if (b.credito)
                total += emCentavos(*b.credito);
        }
        if (m_d.bens.isEmpty())
            m_layout.put(QStringLiteral("NAO HA BENS CADASTRADOS"));
        m_layout.put(Replica(QLatin1Char('-'), LarguraCiap));
        m_layout.put(AlinhaEsq(QStringLiteral("TOTAL"), 44) + AlinhaDir(valorCentavos(total, 16), 16));
        return total;
    }

    qint64 resumo()
    {
        qint64 total = 0;
        for (const SaidasMes &s : m_d.meses) {
            qint64 doMes = 0;
            for (const BemCiapLivro &b : m_d.bens)
                for (const ParcelaCiap &p : parcelasCiap(b, ModeloCiap::D, {s}))
                    doMes += p.valor;
            m_layout.put(AlinhaEsq(s.mes.toString(QStringLiteral("MM/yyyy")), 10) + valorCentavos(s.total, 20) +
                         valorCentavos(s.tributadas, 20) + valorCentavos(s.exportacao, 20) +
                         AlinhaDir(FormatFloat(QStringLiteral("0.0000"), s.coeficiente()), 14) + valorCentavos(doMes, 20));
            total += doMes;
        }
        m_layout.put(Replica(QLatin1Char('-'), LarguraCiap));
        m_layout.put(AlinhaEsq(QStringLiteral("TOTAL"), 84) + valorCentavos(total, 20));
        return total;
    }

private:
    kx::print::TextPageLayout m_layout;
    const DadosCiap &m_d;
};

} // namespace livro_ciap

QList<BemCiapLivro> leBensCiap(Database *db, Transaction *tr, int codEmp)
{
    Query q(db, tr);
    q.setSql(QStringLiteral(
        "select b.ORDEM, b.COD_BEM, b.DESCRICAO, b.DATA_AQUISICAO, b.DATA_BAIXA, b.VALOR_AQUISICAO, b.VALOR_CREDITO,\n"
        "e.ENF, e.SNF, e.NNF, e.DATAE, e.COD_FOR, f.RAZAO_SOCIAL\n"
        "from F_ENTRADA_BEM b\n"
        "left join F_ENTRADA e on e.ID_ENTRADA = b.ID_ENTRADA\n"
        "left join F_FORNECEDOR f on f.COD_FORNECEDOR = e.COD_FOR and f.COD_EMP = e.COD_EMP\n"
        "where b.COD_EMP = :emp and b.ID_ENTRADA is not null\norder by b.ORDEM, b.COD_BEM"));
    q.setParam(QStringLiteral("emp"), codEmp);
    QList<BemCiapLivro> bens;
    const auto texto = [&q](const char *c) { return q.asString(QLatin1String(c)).trimmed(); };
    for (q.open(); !q.eof(); q.next()) {
        BemCiapLivro b;
        b.ordem = q.value(QStringLiteral("ORDEM")).toInt();
        b.codBem = texto("COD_BEM");
        b.descricao = texto("DESCRICAO");
        b.aquisicao = q.asDate(QStringLiteral("DATA_AQUISICAO"));
        b.baixa = q.asDate(QStringLiteral("DATA_BAIXA"));
        b.valorAquisicao = q.isNull(QStringLiteral("VALOR_AQUISICAO")) ? 0 : q.asDouble(QStringLiteral("VALOR_AQUISICAO"));
        if (!q.isNull(QStringLiteral("VALOR_CREDITO")))
            b.credito = q.asDouble(QStringLiteral("VALOR_CREDITO"));
        b.especie = texto("ENF");
        b.serie = texto("SNF");
        b.numero = texto("NNF");
        b.dataEntrada = q.asDate(QStringLiteral("DATAE"));
        const QString cod = texto("COD_FOR");
        b.fornecedor = cod.isEmpty() ? QString() : (cod + QStringLiteral(" - ") + texto("RAZAO_SOCIAL")).trimmed();
        bens << b;
    }
    return bens;
}

QList<qint64> fracoesCiap(qint64 credito, int parcelas)
{
    QList<qint64> f;
    if (parcelas <= 0)
        return f;
    const qint64 fracao = credito / parcelas;
    for (int i = 1; i < parcelas; ++i)
        f << fracao;
    f << credito - fracao * (parcelas - 1);
    return f;
}

double SaidasMes::coeficiente() const
{
    return total > 0 ? double(tributadas + exportacao) / double(total) : 0.0;
}

double SaidasMes::coeficienteNaoTributado() const
{
    return total > 0 ? double(qMax<qint64>(0, total - tributadas - exportacao)) / double(total) : 0.0;
}

qint64 SaidasMes::parte(qint64 valor) const
{
    return livro_ciap::proporcao(valor, tributadas + exportacao, total);
}

qint64 SaidasMes::parteNaoTributada(qint64 valor) const
{
    return livro_ciap::proporcao(valor, qMax<qint64>(0, total - tributadas - exportacao), total);
}

QList<SaidasMes> saidasPorMes(const QDate &inicio, const QDate &fim, const QList<DocumentoLivro> &saidas,
                              const QHash<QString, QString> &classes)
{
    QList<SaidasMes> meses;
    for (QDate mes(inicio.year(), inicio.month(), 1); mes <= fim; mes = mes.addMonths(1)) {
        QList<DocumentoLivro> doMes;
        SaidasMes s;
        s.mes = mes;
        for (const DocumentoLivro &d : saidas) {
            if (d.data.year() != mes.year() || d.data.month() != mes.month())
                continue;
            doMes << d;
            for (const LinhaLivro &l : d.linhas) {
                const auto classe = classes.constFind(l.st);
                const bool tributada = classe != classes.constEnd() && *classe == QLatin1String("TR");
                if (l.vap > 0 && !tributada && l.cf.startsWith(QLatin1Char('7')))
                    s.exportacao += emCentavos(l.vap);
            }
        }
        QStringList memo;
        const SomasLivro somas = somaLivro(false, doMes, classes, memo);
        s.total = emCentavos(somas.valorContabil);
        s.tributadas = emCentavos(somas.base);
        meses << s;
    }
    return meses;
}

bool doModelo(const BemCiapLivro &bem, ModeloCiap modelo)
{
    if (!bem.aquisicao.isValid())
        return false;
    return modelo == ModeloCiap::D ? bem.aquisicao >= InicioCiapD : bem.aquisicao < InicioCiapD;
}

QList<ParcelaCiap> parcelasCiap(const BemCiapLivro &bem, ModeloCiap modelo, const QList<SaidasMes> &meses)
{
    QList<ParcelaCiap> r;
    if (!doModelo(bem, modelo) || !bem.credito || !(*bem.credito > 0))
        return r;
    const int parcelas = modelo == ModeloCiap::D ? 48 : 60;
    const QList<qint64> fracoes = fracoesCiap(emCentavos(*bem.credito), parcelas);
    const BemCiap janela{bem.aquisicao, bem.baixa, *bem.credito};
    for (const SaidasMes &s : meses) {
        if (!bemNoPeriodo(janela, s.mes, parcelas))
            continue;
        ParcelaCiap p;
        p.mes = s.mes;
        p.numero = (s.mes.year() - bem.aquisicao.year()) * 12 + s.mes.month() - bem.aquisicao.month() + 1;
        p.fracao = fracoes.at(p.numero - 1);
        p.valor = modelo == ModeloCiap::D ? s.parte(p.fracao) : s.parteNaoTributada(p.fracao);
        p.saidas = s;
        r << p;
    }
    return r;
}

qint64 imprimeCiap(kx::print::TextPrintJob &job, const DadosCiap &dados, ModeloCiap modelo)
{
    livro_ciap::LivroCiap l(job, dados);
    const bool d = modelo == ModeloCiap::D;
    const QString colunas =
        QStringLiteral("    MES/ANO PARCELA") + AlinhaDir(QStringLiteral("FRACAO MENSAL"), 18) +
        AlinhaDir(d ? QStringLiteral("TRIBUT.+EXPORTACAO") : QStringLiteral("ISENTAS/NAO TRIB."), 20) +
        AlinhaDir(QStringLiteral("TOTAL DAS SAIDAS"), 20) + AlinhaDir(QStringLiteral("COEFICIENTE"), 14) +
        AlinhaDir(d ? QStringLiteral("CREDITO DO MES") : QStringLiteral("ESTORNO DO MES"), 20);
    return l.imprime(d ? QStringLiteral("CONTROLE DE CREDITO DE ICMS DO ATIVO PERMANENTE - CIAP - MODELO D")
                       : QStringLiteral("CONTROLE DE CREDITO DE ICMS DO ATIVO PERMANENTE - CIAP - MODELO C"),
                     colunas, [&l, modelo] { return l.modelo(modelo); });
}

qint64 imprimeListaBensCiap(kx::print::TextPrintJob &job, const DadosCiap &dados)
{
    livro_ciap::LivroCiap l(job, dados);
    const QString colunas = QStringLiteral("ORDEM CODIGO     AQUISICAO   VALOR AQUISICAO  ICMS A CREDITAR  "
                                           "DOCUMENTO                      DESCRICAO");
    return l.imprime(QStringLiteral("LISTA DOS BENS CADASTRADOS - CIAP"), colunas, [&l] { return l.lista(); });
}

qint64 imprimeResumoCiap(kx::print::TextPrintJob &job, const DadosCiap &dados)
{
    livro_ciap::LivroCiap l(job, dados);
    const QString colunas = AlinhaEsq(QStringLiteral("MES/ANO"), 10) + AlinhaDir(QStringLiteral("TOTAL DAS SAIDAS"), 20) +
                            AlinhaDir(QStringLiteral("SAIDAS TRIBUTADAS"), 20) +
                            AlinhaDir(QStringLiteral("SAIDAS EXPORTACAO"), 20) + AlinhaDir(QStringLiteral("COEFICIENTE"), 14) +
                            AlinhaDir(QStringLiteral("CREDITOS DO MES"), 20);
    return l.imprime(QStringLiteral("RESUMO MENSAL DOS CREDITOS - CIAP"), colunas, [&l] { return l.resumo(); });
}

} // namespace kx::fiscal
