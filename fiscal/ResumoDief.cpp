#include "fiscal/ResumoDief.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "fiscal/ArquivoDief.h"
#include "fiscal/ImpressaoApuracao.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::fiscal {

namespace {

constexpr int Margem = 10;
constexpr int UltimaLinha = 85;
const int ColunasGrupo[5] = {33, 57, 80, 102, 124};

double valorDoTexto(const QString &texto)
{
    double v = 0;
    TryStrToFloat(texto.trimmed(), v);
    return v;
}

QString valorNaColuna(double v)
{
    return AlinhaDir(FormatFloat(QStringLiteral("###,###,##0.00;;0.00"), v), 14);
}

class Resumo
{
public:
    Resumo(kx::print::TextPrintJob &job, const ResumoGerado &r, const DadosResumoDief &d)
        : m_layout(job), m_r(r), m_d(d)
    {
    }

    void imprime()
    {
        m_layout.setTopLine(1);
        m_layout.setHeader([this](kx::print::TextPageLayout &l) {
            texto(QString(128, QLatin1Char('-')));
            texto(AlinhaEsq(QStringLiteral("| RESUMO DIEF                        Mês/ano de Referência: ") + m_r.referencia +
                                QStringLiteral("                               Pagina: ") + l.pageNumber(4),
                            127) +
                  QLatin1Char('|'));
            texto(QLatin1Char('|') + QString(126, QLatin1Char(' ')) + QLatin1Char('|'));
            texto(AlinhaEsq(QStringLiteral("| EMPRESA: ") + m_r.empresa, 127) + QLatin1Char('|'));
            texto(AlinhaEsq(QStringLiteral("|           INSCRICAO ESTADUAL: ") + m_r.inscricao, 127) + QLatin1Char('|'));
            texto(QString(128, QLatin1Char('-')));
            l.setLine(8);
        });
        m_layout.start();
        m_d.debitoCredito ? debitoCredito() : estimativa();
        const int linhasOd = despesas();
        m_layout.setLine(23 + linhasOd);
        texto(QStringLiteral(" COD. FISCAL    -- VALOR CONTÁBIL --    - BASE DE CALCULO --    ----- IMPOSTO -----    "
                             "---- ISENTAS -----    ----- OUTRAS -----"),
              false);
        grupos();
    }

private:
    // A text line from behind the margin; the row moves on unless told not to.
    void texto(const QString &t, bool desce = true)
    {
        m_layout.place(Margem + 1, t);
        if (desce)
            m_layout.skip();
    }
    void naLinha(int linha, const QString &t, int coluna = Margem + 1)
    {
        m_layout.setLine(linha);
        m_layout.place(coluna, t);
    }
    void avanca(int linhas)
    {
        if (m_layout.line() + linhas > UltimaLinha)
            m_layout.newPage();
        else
            m_layout.skip(linhas);
    }
    double rap(const QString &c) const
    {
        const QVariant v = m_d.rap.value(c);
        return v.isNull() ? 0.0 : v.toDouble();
    }

    void estimativa()
    {
        naLinha(8, QStringLiteral(" DIEF Estimativa                                 ---- Valor ----"));
        const QStringList rotulos = rotulosEstimativa(m_d.os1, m_d.oe1);
        for (int i = 0; i < rotulos.size(); ++i)
            naLinha(10 + i, rotulos.at(i) + valorRegistro(i < 10 ? valorDoTexto(m_d.estimativa[i]) : m_d.aRecolher));
    }

    void debitoCredito()
    {
        // The same sums as the declaration file: only positive slots count.
        const double outrosDebitos = somaPositivos(m_d.rap, QStringLiteral("DEBITO_VOD"));
        const double estornoCreditos = somaPositivos(m_d.rap, QStringLiteral("DEBITO_VEC"));
        const double outrosCreditos = somaPositivos(m_d.rap, QStringLiteral("CREDITO_VOC"));
        const double estornoDebitos = somaPositivos(m_d.rap, QStringLiteral("CREDITO_VED"));
        const double deb = qMax(0.0, rap(QStringLiteral("DEB"))), cred = qMax(0.0, rap(QStringLiteral("CRED")));
        naLinha(8, QStringLiteral(" DÉBITO / CRÉDITO                                ---- Valor ----"));
        const struct
        {
            int linha;
            const char *rotulo;
            double valor;
        } linhas[] = {
            {10, " Débito do Período ..........................:", deb},
            {11, " Outros Débitos .............................:", outrosDebitos},
            {12, " Estorno de Créditos ........................:", estornoCreditos},
            {13, " TOTAL DÉBITO ...............................:", deb + outrosDebitos + estornoCreditos},
            {15, " Crédito do Período .........................:", cred},
            {16, " Outros Créditos ............................:", outrosCreditos},
            {17, " Estorno de Débitos .........................:", estornoDebitos},
            {18, " TOTAL CRÉDITO ..............................:", cred + outrosCreditos + estornoDebitos},
            {20, " IMPOSTO A RECOLHER .........................:", qMax(0.0, rap(QStringLiteral("IREC")))},
        };
        for (const auto &l : linhas) {
            naLinha(l.linha, QString::fromUtf8(l.rotulo));
            m_layout.place(61, valorNaColuna(l.valor));
        }
    }

    // The expense column; the number of free expense lines printed.
    int despesas()
    {
        naLinha(8, QStringLiteral(" Descrição de Despesas / Custos    ---- Valor ----"), 88);
        const QStringList &rotulos = rotulosDespesas();
        for (int i = 0; i < rotulos.size(); ++i)
            naLinha(10 + i, rotulos.at(i) + valorRegistro(m_d.despesas[i]), 88);
        int linha = 10 + int(rotulos.size());
        for (const auto &[od, vod] : {std::pair{m_d.od1, m_d.vod1}, std::pair{m_d.od2, m_d.vod2}})
            if (!od.trimmed().isEmpty())
                naLinha(linha++, QStringLiteral("  ") + AlinhaEsq(od, 30) + QLatin1Char(' ') + valorRegistro(vod), 88);
        return linha - 19;
    }

    void linhaDeValores(const QString &rotulo, const double (&v)[5])
    {
        m_layout.place(12, rotulo);
        for (int k = 0; k < 5; ++k)
            m_layout.place(ColunasGrupo[k], valorNaColuna(v[k]));
    }

    void grupos()
    {
        double sub[5] = {}, tot[5] = {};
        bool entradasImpressas = false;
        const QList<GrupoResumo> &g = m_r.grupos;
        QChar atual = g.isEmpty() ? QChar() : g.first().codigo.at(0);
        int i = 0;
        while (!g.isEmpty()) {
            const bool fim = i == g.size();
            if (!fim && g.at(i).codigo.at(0) == atual) {
                for (int k = 0; k < 5; ++k)
                    sub[k] += g.at(i).valores[k];
                avanca(2);
                linhaDeValores(g.at(i).codigo, g.at(i).valores);
                ++i;
                continue;
            }
            avanca(2);
            linhaDeValores(QString(atual), sub);
            for (int k = 0; k < 5; ++k)
                tot[k] += sub[k];
            if (atual < QLatin1Char('5') && !entradasImpressas && (fim || g.at(i).codigo.at(0) >= QLatin1Char('5'))) {
                avanca(2);
                linhaDeValores(QStringLiteral("TOT"), tot);
                avanca(2);
                std::fill(std::begin(tot), std::end(tot), 0.0);
                entradasImpressas = true;
            }
            std::fill(std::begin(sub), std::end(sub), 0.0);
            if (fim)
                break;
            atual = g.at(i).codigo.at(0);
        }
        avanca(2);
        linhaDeValores(QStringLiteral("TOT"), tot);
    }

    kx::print::TextPageLayout m_layout;
    const ResumoGerado &m_r;
    const DadosResumoDief &m_d;
};

} // namespace

ResumoGerado leResumoGerado(const QStringList &linhas)
{
    ResumoGerado r;
    const auto depois = [&](int linha, int caracteres) { return linhas.value(linha - 1).trimmed().mid(caracteres).trimmed(); };
    r.empresa = depois(4, 13);
    r.inscricao = depois(6, 45);
    r.referencia = depois(8, 22);
    for (int i = 21; i < linhas.size(); ++i) {
        const QString l = linhas.at(i).trimmed();
        if (l.isEmpty())
            break;
        GrupoResumo g;
        g.codigo = l.left(5);
        for (int k = 0; k < 5; ++k)
            g.valores[k] = valorDoTexto(l.mid(7 + 16 * k, 14));
        r.grupos << g;
    }
    return r;
}

CampoNaoNumerico::CampoNaoNumerico(const QString &texto)
    : std::runtime_error(("'" + texto.trimmed() + "' não é um valor numérico válido.").toStdString())
{
}

void configuraResumoDief(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(17);
    job.setFoldAccents(true);
    job.setPreview(true);
    job.setTitle(QStringLiteral("Impressão do Resumo DIEF"));
}

void imprimeResumoDief(kx::print::TextPrintJob &job, const ResumoGerado &resumo, const DadosResumoDief &dados)
{
    if (!dados.debitoCredito)
        for (const QString &t : dados.estimativa) {
            double v = 0;
            if (!TryStrToFloat(t, v))
                throw CampoNaoNumerico(t);
        }
    Resumo(job, resumo, dados).imprime();
}

} // namespace kx::fiscal
