#include "cash/PlanilhaOrcamentaria.h"

#include "cash/CondominioMes.h"
#include "common/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::cash {

namespace {

const QString Margem(7, QLatin1Char(' '));
const int ColunaItens = 45;

QVariantMap doMes(int empresa, const MesCondominio &mes)
{
    return {{QStringLiteral("emp"), empresa},
            {QStringLiteral("vmesi"), mes.primeiro.startOfDay()},
            {QStringLiteral("vmesf"), mes.ultimo.startOfDay()}};
}

} // namespace

PlanilhaOrcamentaria::PlanilhaOrcamentaria(Database *database, Transaction *transaction, int empresa,
                                           const MesCondominio &mes, int largura)
    : m_db(database), m_tr(transaction), m_empresa(empresa), m_mes(mes), m_largura(std::max(largura, 1))
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select DESCRICAO, OPCAOC from M_ORCAMENTO where COD_EMP = :emp "
                            "and DATAL between :vmesi and :vmesf order by ITEM"));
    q.setParams(doMes(m_empresa, m_mes));
    for (q.open(); !q.eof(); q.next())
        m_itens.append({q.asString(QStringLiteral("DESCRICAO")),
                        q.asString(QStringLiteral("OPCAOC")).trimmed().toUpper() == QLatin1String("L")});
    Query e(m_db, m_tr);
    e.setSql(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, COEF_COND from O_EMPRESA where COD_EMP = :emp"));
    e.setParam(QStringLiteral("emp"), m_empresa);
    e.open();
    if (!e.eof()) {
        m_razaoSocial = e.asString(QStringLiteral("RAZAO_SOCIAL"));
        m_cnpj = e.asString(QStringLiteral("CPF_CNPJ"));
        m_coeficiente = e.asDouble(QStringLiteral("COEF_COND"));
    }
}

void PlanilhaOrcamentaria::configura(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setCharsPerInch(20);
    job.setTitle(QStringLiteral("Planilha Orçamentária"));
    job.setFoldAccents(true);
    job.setPreview(true);
}

QString PlanilhaOrcamentaria::celula(const QString &texto) const
{
    return texto.leftJustified(m_largura, QLatin1Char(' '), true) + QLatin1Char('|');
}

QString PlanilhaOrcamentaria::valor(double v, int decimais) const
{
    // Nothing, not even the bar, for a value not above zero.
    return v > 0 ? NumberField(v, 15, m_largura, decimais) + QLatin1Char('|') : QString();
}

void PlanilhaOrcamentaria::celulas(kx::print::TextPageLayout &layout, const QStringList &textos) const
{
    int coluna = ColunaItens;
    for (const QString &t : textos) {
        if (!t.isEmpty())
            layout.place(coluna, t);
        coluna += m_largura + 1;
    }
}

void PlanilhaOrcamentaria::titulo(kx::print::TextPageLayout &layout) const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    layout.put(Margem + QStringLiteral("PLANILHA ORÇAMENTÁRIA                              Período: ")
               + m_mes.primeiro.toString(formato) + QStringLiteral(" a ") + m_mes.ultimo.toString(formato)
               + QStringLiteral("                   Pagina: ") + layout.pageNumber(4));
    layout.put(Margem + QStringLiteral("CONDOMINIO: ") + m_razaoSocial + QStringLiteral("         CNPJ/CPF: ") + m_cnpj);

    QStringList tracos, nomes, divisas;
    const QString traco(m_largura + 1, QLatin1Char('-'));
    const QString divisa = QString(std::min(m_largura, 38), QLatin1Char('-')) + QLatin1Char('|');
    for (const Item &i : m_itens) {
        if (i.gas)
            nomes << celula(QStringLiteral(" Leitura Ant")) << celula(QStringLiteral(" Leitura Atu"))
                  << celula(QStringLiteral(" Consumo m3")) << celula(QStringLiteral(" Coef. ") + FloatToStr(m_coeficiente))
                  << celula(QStringLiteral(" Valor Gas"));
        else
            nomes << celula(QLatin1Char(' ') + i.descricao);
        for (int k = 0; k < colunasDoItem(i); ++k) {
            tracos << traco;
            divisas << divisa;
        }
    }
    tracos << traco;
    nomes << celula(QStringLiteral(" Total"));
    divisas << divisa;

    layout.place(1, Margem + QString(37, QLatin1Char('-')));
    celulas(layout, tracos);
    layout.skip();
    layout.place(1, Margem + QLatin1Char('|') + QStringLiteral(" Apartamento").leftJustified(35) + QLatin1Char('|'));
    celulas(layout, nomes);
    layout.skip();
    layout.place(1, Margem + QLatin1Char('|') + QString(35, QLatin1Char('-')) + QLatin1Char('|'));
    celulas(layout, divisas);
    layout.skip();
}

void PlanilhaOrcamentaria::escreve(kx::print::TextPrintJob &job, const QList<Apartamento> &apartamentos) const
{
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(4);
    layout.setLastLine(job.linesPerPage() - 3);
    layout.setHeader([this](kx::print::TextPageLayout &l) {
        if (l.firstPage())
            titulo(l);
    });
    layout.start(2);

    // An item the unit has no line for: its blank, one more blank and a bar
    // that the next cell covers.
    const QString semLinha = QString(m_largura + 1, QLatin1Char(' ')) + QLatin1Char('|');
    const QString branca = QString(m_largura, QLatin1Char(' ')) + QLatin1Char('|');
    const MesCondominio anterior = mesAnterior(m_mes);

    for (const Apartamento &a : apartamentos) {
        QList<std::pair<QString, double>> linhas;
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("select DESCRICAO, VALOR from M_ORCA_MES where COD_EMP = :emp and NUMAPT = :numapt "
                                "and DATAL >= :vmesi and DATAL <= :vmesf order by ITEM"));
        QVariantMap p = doMes(m_empresa, m_mes);
        p.insert(QStringLiteral("numapt"), a.numapt);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            linhas.append({q.asString(QStringLiteral("DESCRICAO")).trimmed(), q.asDouble(QStringLiteral("VALOR"))});

        QStringList textos;
        double total = 0;
        for (const Item &i : m_itens) {
            const auto achada = std::find_if(linhas.cbegin(), linhas.cend(),
                                             [&](const auto &l) { return l.first == i.descricao.trimmed(); });
            if (achada == linhas.cend()) {
                for (int k = 0; k < colunasDoItem(i); ++k)
                    textos << semLinha;
                continue;
            }
            total += achada->second;
            if (!i.gas) {
                textos << valor(achada->second, 2);
                continue;
            }
            const std::optional<double> antes = leituraGas(m_db, m_tr, m_empresa, a.numapt, anterior);
            const double agora = leituraGas(m_db, m_tr, m_empresa, a.numapt, m_mes).value_or(0);
            const double consumo = antes ? agora - *antes : 0;
            textos << valor(antes.value_or(0), 3) << valor(agora, 3) << valor(consumo, 3)
                   << valor(consumo * m_coeficiente, 2) << valor(achada->second, 2);
        }
        textos << NumberField(total, 15, m_largura, 2) + QLatin1Char('|');
        layout.place(1, Margem + QStringLiteral("| ")
                            + (a.numapt.trimmed().leftJustified(6) + QLatin1Char(' ') + a.razaoSocial.trimmed())
                                  .leftJustified(34, QLatin1Char(' '), true)
                            + QLatin1Char('|'));
        celulas(layout, textos);
        layout.skip();
    }

    QStringList brancas, totais;
    double geral = 0;
    for (const Item &i : m_itens) {
        for (int k = 0; k < colunasDoItem(i); ++k)
            brancas << branca;
        if (i.gas)
            totais << branca << branca << branca << branca;
        // Over every unit of the building, whatever the list shows.
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("select sum(VALOR) from M_ORCA_MES where COD_EMP = :emp "
                                "and DATAL between :vmesi and :vmesf and DESCRICAO = :descricao"));
        QVariantMap p = doMes(m_empresa, m_mes);
        p.insert(QStringLiteral("descricao"), i.descricao);
        q.setParams(p);
        q.open();
        const double tot = q.eof() ? 0 : q.value(0).toDouble();
        totais << valor(tot, 2);
        if (tot > 0)
            geral += tot;
    }
    brancas << branca;
    totais << valor(geral, 2);
    QStringList iguais;
    for (int k = 0; k < brancas.size(); ++k)
        iguais << QString(m_largura + 1, QLatin1Char('='));

    layout.place(1, Margem + QStringLiteral("| ") + QString(34, QLatin1Char(' ')) + QLatin1Char('|'));
    celulas(layout, brancas);
    layout.skip();
    layout.place(1, Margem + QStringLiteral("| TOTAL").leftJustified(36) + QLatin1Char('|'));
    celulas(layout, totais);
    layout.skip();
    layout.place(1, Margem + QString(37, QLatin1Char('=')));
    celulas(layout, iguais);
    layout.skip();
}

} // namespace kx::cash
