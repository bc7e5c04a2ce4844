#include "payroll/ProvisaoRelatorio.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <functional>

namespace kx::payroll::provisao {

namespace {

using kx::print::TextPageLayout;

constexpr int Margem = 6; // report column c is printer column 6 + c

QString campo(const QString &texto, int largura)
{
    return texto.left(largura).leftJustified(largura, QLatin1Char(' '));
}

QString dataCurta(const QDate &d)
{
    if (!d.isValid())
        return QString(8, QLatin1Char(' '));
    const QString t = d.toString(QStringLiteral("dd/MM/yyyy"));
    return t.left(6) + t.right(2);
}

QString dataLonga(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString valor14(double v)
{
    return NumberField(v, 12, 14);
}

QString valor10(double v)
{
    return NumberField(v, 8, 10);
}

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void poe(TextPageLayout &p, int coluna, const QString &texto)
{
    p.place(Margem + coluna, texto);
}

// A row of a table: the column each field starts at and its text.
struct Coluna
{
    int coluna;
    std::function<QString(const EmpregadoRelatorio &)> texto;
};

void poeLinha(TextPageLayout &p, const QList<Coluna> &colunas, const EmpregadoRelatorio &e)
{
    for (const Coluna &c : colunas)
        poe(p, c.coluna, c.texto(e));
}

QDate proximoVencimento(const EmpregadoRelatorio &e)
{
    return e.ferias.isEmpty() ? e.admissao.addDays(365) : e.ferias.first().pff.addDays(365);
}

// The 24 slots of the month row, a month each, from a year before.
QDate slot(const QDate &dia15, int k)
{
    return dia15.addDays(-365 + 30 * (k - 1));
}

QString faixaAnos(const QDate &dia15)
{
    QString faixa;
    QDate data = dia15;
    int passo = 1, rotulo = 0;
    while (passo < 25) {
        const int m = data.month();
        const QString yy = doisDigitos(data.year() % 100);
        const int j = rotulo < 2 ? m : 13 - m;
        ++rotulo;
        if (j >= 1 && j <= 11) {
            const QString tracos(11 - j, QLatin1Char('-'));
            faixa += QLatin1Char('|') + tracos + yy + tracos + QLatin1Char('|');
        } else {
            faixa += yy;
        }
        do {
            data = data.addDays(30);
            ++passo;
        } while (data.month() != 1 && passo < 25);
    }
    return faixa;
}

QString linhaMeses(const QDate &dia15)
{
    QString linha;
    for (int k = 1; k <= 24; ++k)
        linha += doisDigitos(slot(dia15, k).month());
    return linha;
}

class Escritor
{
public:
    Escritor(kx::print::TextPrintJob &job, const DadosRelatorio &d) : m_p(job), m_d(d)
    {
        m_dia15 = QDate(d.primeiroDia.year(), d.primeiroDia.month(), 15);
        m_fimMes = QDate(d.primeiroDia.year(), d.primeiroDia.month(), d.primeiroDia.daysInMonth());
        m_empresa = campo(QString::number(d.codEmp) + QStringLiteral(" - ") + d.razaoSocial, 60);
    }

    void escreve()
    {
        m_p.start(1);
        if (m_d.secoes != Secoes::Decimo) {
            escala();
            provisaoFerias();
        }
        if (m_d.secoes != Secoes::Ferias)
            provisao13();
    }

private:
    // A section's heading on every page it starts, from the top line.
    void novaPagina(int topo, TextPageLayout::Header cabecalho)
    {
        m_p.setTopLine(topo);
        m_p.setHeader(std::move(cabecalho));
        m_p.newPage();
    }

    void tituloEscala()
    {
        m_p.setLine(2);
        poe(m_p, 1, QString(133, QLatin1Char('=')));
        m_p.setLine(3);
        const QString titulo = MostraMes(m_dia15) + QLatin1Char('/') + QString::number(m_dia15.year());
        poe(m_p, 1, campo(QStringLiteral("ESCALA DE FERIAS"), 93) + campo(titulo, 13));
        m_p.setLine(5);
        poe(m_p, 1, m_empresa + QStringLiteral("    CNPJ: ") + m_d.cnpj);
        m_p.setLine(6);
        poe(m_p, 1, QString(133, QLatin1Char('-')));
        m_p.setLine(7);
        poe(m_p, 1, QStringLiteral("                                                 --DATA-- --PERIODO ULTIMA- DATA INI "));
        poe(m_p, 92, faixaAnos(m_dia15));
        m_p.setLine(8);
        poe(m_p, 1, QStringLiteral("-MAT- ----NOME DO FUNCIONARIO----- ----CARGO---- ADMISSAO -INICIO- ---FIM-- -PROXIMA "));
        poe(m_p, 86, linhaMeses(m_dia15));
        m_p.setLine(9);
    }

    void escala()
    {
        m_p.setTopLine(2);
        m_p.setHeader([this](TextPageLayout &) { tituloEscala(); });
        tituloEscala();
        const QList<Coluna> colunas = {
            {1, [](const EmpregadoRelatorio &e) { return campo(e.mat, 5) + QLatin1Char(' '); }},
            {7, [](const EmpregadoRelatorio &e) { return campo(e.empregado, 28) + QLatin1Char(' '); }},
            {36, [](const EmpregadoRelatorio &e) { return campo(e.cargo, 13) + QLatin1Char(' '); }},
            {50, [](const EmpregadoRelatorio &e) { return dataCurta(e.admissao) + QLatin1Char(' '); }},
            {59, [](const EmpregadoRelatorio &e) {
                 return e.ferias.isEmpty() ? QString(9, QLatin1Char(' '))
                                           : dataCurta(e.ferias.first().pfi) + QLatin1Char(' ');
             }},
            {68, [](const EmpregadoRelatorio &e) {
                 return e.ferias.isEmpty() ? QString(9, QLatin1Char(' '))
                                           : dataCurta(e.ferias.first().pff) + QLatin1Char(' ');
             }},
            {77, [](const EmpregadoRelatorio &e) { return dataCurta(proximoVencimento(e)) + QLatin1Char(' '); }},
        };
        for (const EmpregadoRelatorio &e : m_d.empregados) {
            if (m_p.line() > 84)
                m_p.newPage();
            if (e.demissao.isValid())
                continue;
            poeLinha(m_p, colunas, e);
            const QDate venc = proximoVencimento(e);
            int barra = 0;
            for (int k = 1; k <= 24; ++k) {
                const QDate s = slot(m_dia15, k);
                if (s.month() == venc.month() && s.year() == venc.year())
                    barra = k;
            }
            if (barra > 0)
                poe(m_p, 86, QString(2 * barra, QLatin1Char('-')));
            m_p.skip();
            if (m_d.periodosAnteriores) {
                for (const RegistroFerias &r : e.ferias) {
                    poe(m_p, 1, QStringLiteral("      GOZO:") + dataLonga(r.dfi) + QStringLiteral(" a ") + dataLonga(r.dff)
                                    + QStringLiteral("   PER:") + dataLonga(r.pfi) + QStringLiteral(" a ")
                                    + dataLonga(r.pff));
                    m_p.skip();
                }
            }
        }
        m_p.skip();
        poe(m_p, 1, QStringLiteral("OBS: Quanto menor a quantidade de pontilhados no histograma, sera a prioridade p/ gozar ferias"));
        m_p.skip(3);
        if (m_p.line() > 82)
            novaPagina(1, {});
    }

    // The heading of a provision section: `largura` columns wide.
    void tituloProvisao(int largura, const QString &titulo, const QStringList &colunas, int colunaTaxa,
                        const QString &rotuloTaxa, const QString &regua)
    {
        auto linha = [this](const QString &texto) {
            poe(m_p, 1, texto);
            m_p.skip();
        };
        linha(QString(largura, QLatin1Char('=')));
        linha(campo(titulo + m_fimMes.toString(QStringLiteral("dd/MM/yyyy")), largura - 1) + QLatin1Char('|'));
        linha(campo(QStringLiteral("|"), largura - 1) + QLatin1Char('|'));
        linha(campo(QStringLiteral("| ") + m_empresa + QStringLiteral("    CNPJ: ") + m_d.cnpj, largura - 1)
              + QLatin1Char('|'));
        linha(QLatin1Char('|') + QString(largura - 2, QLatin1Char('-')) + QLatin1Char('|'));
        for (const QString &c : colunas)
            linha(c);
        poe(m_p, 1, rotuloTaxa);
        poe(m_p, colunaTaxa, NumberField(m_d.aliquotaInss, 2, 5) + QStringLiteral(" %  |     8 %    |"));
        m_p.skip();
        linha(regua);
    }

    void tituloFerias()
    {
        tituloProvisao(
            133, QStringLiteral("| Ferias Vencidas e Proporcionais ate "),
            {QStringLiteral("|                                    | DATA DE  | DATA ULT |    SALARIO     |FER.|FERIAS | SALARIO FERIAS |INSS EMPRESA|   FGTS     |")},
            111,
            QStringLiteral("| FUNCIONARIOS                       | ADMISSAO | FERIAS   |  C/ADICIONAIS  |VENC| PROP. |    COM 1/3     |   "),
            QStringLiteral("| -----------------------------------| -------- | -------- | -------------- | -- | ----- | -------------- | ---------- | ---------- |"));
    }

    void titulo13()
    {
        tituloProvisao(
            117, QStringLiteral("| Décimo Terceiro Proporcional ate "),
            {QStringLiteral("|                                    | DATA DE  |    SALARIO     |       |                |INSS EMPRESA|   FGTS     |")},
            95,
            QStringLiteral("| FUNCIONARIOS                       | ADMISSAO |  C/ADICIONAIS  | PROP. |      VALOR     |   "),
            QStringLiteral("| -----------------------------------| -------- | -------------- | ----- | -------------- | ---------- | ---------- |"));
    }

    struct Totais
    {
        double salario = 0, total = 0, inss = 0, fgts = 0;
    };

    void secaoProvisao(int largura, const std::function<void()> &titulo, const QList<Coluna> &colunas,
                       const std::function<void(Totais &, const EmpregadoRelatorio &)> &soma,
                       const QList<Coluna> &linhaTotais, int avancoFinal)
    {
        m_p.setTopLine(1);
        m_p.setHeader([titulo](TextPageLayout &) { titulo(); });
        titulo();
        Totais t;
        for (const EmpregadoRelatorio &e : m_d.empregados) {
            if (m_p.line() > 84) {
                poe(m_p, 1, QString(largura, QLatin1Char('-')));
                m_p.newPage();
            }
            poeLinha(m_p, colunas, e);
            m_p.skip();
            soma(t, e);
        }
        // Sums of cents stay cents: the total is the printed lines' sum.
        for (double *v : {&t.salario, &t.total, &t.inss, &t.fgts})
            *v = RoundHalfEven(*v, 2);
        poe(m_p, 1, QLatin1Char('|') + QString(largura - 2, QLatin1Char('-')) + QLatin1Char('|'));
        m_p.skip();
        for (const Coluna &c : linhaTotais) {
            EmpregadoRelatorio soma;
            soma.provisaoFerias.salarioAdicionais = t.salario;
            soma.provisaoFerias.total = t.total;
            soma.provisaoFerias.inss = t.inss;
            soma.provisaoFerias.fgts = t.fgts;
            poe(m_p, c.coluna, c.texto(soma));
        }
        m_p.skip();
        poe(m_p, 1, QString(largura, QLatin1Char('=')));
        m_p.skip(avancoFinal);
    }

    void provisaoFerias()
    {
        const auto &barra = QStringLiteral(" | ");
        const QList<Coluna> colunas = {
            {1, [](const EmpregadoRelatorio &) { return QStringLiteral("| "); }},
            {3, [barra](const EmpregadoRelatorio &e) { return campo(e.mat, 5) + barra; }},
            {11, [barra](const EmpregadoRelatorio &e) { return campo(e.empregado, 26) + barra; }},
            {40, [barra](const EmpregadoRelatorio &e) { return dataCurta(e.admissao) + barra; }},
            {51, [barra](const EmpregadoRelatorio &e) {
                 return e.ferias.isEmpty() ? QStringLiteral("         | ") : dataCurta(e.ferias.first().pff) + barra;
             }},
            {62, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.salarioAdicionais) + barra; }},
            {79, [barra](const EmpregadoRelatorio &e) { return doisDigitos(e.provisaoFerias.vencidos) + barra; }},
            {84, [](const EmpregadoRelatorio &e) { return doisDigitos(e.provisaoFerias.meses) + QStringLiteral("/12 | "); }},
            {92, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.total) + barra; }},
            {109, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.inss) + barra; }},
            {122, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.fgts) + barra; }},
        };
        const QList<Coluna> totais = {
            {1, [](const EmpregadoRelatorio &) {
                 return QStringLiteral("|                        T O T A L                         | ");
             }},
            {62, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.salarioAdicionais) + barra; }},
            {79, [](const EmpregadoRelatorio &) { return QStringLiteral("           | "); }},
            {92, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.total) + barra; }},
            {109, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.inss) + barra; }},
            {122, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.fgts) + barra; }},
        };
        secaoProvisao(
            133, [this] { tituloFerias(); }, colunas,
            [](Totais &t, const EmpregadoRelatorio &e) {
                t.salario += e.provisaoFerias.salarioAdicionais;
                t.total += e.provisaoFerias.total;
                t.inss += e.provisaoFerias.inss;
                t.fgts += e.provisaoFerias.fgts;
            },
            totais, 3);
        if (m_p.line() > 82)
            novaPagina(1, {});
    }

    void provisao13()
    {
        const auto &barra = QStringLiteral(" | ");
        const QList<Coluna> colunas = {
            {1, [](const EmpregadoRelatorio &) { return QStringLiteral("| "); }},
            {3, [barra](const EmpregadoRelatorio &e) { return campo(e.mat, 5) + barra; }},
            {11, [barra](const EmpregadoRelatorio &e) { return campo(e.empregado, 26) + barra; }},
            {40, [barra](const EmpregadoRelatorio &e) { return dataCurta(e.admissao) + barra; }},
            {51, [barra](const EmpregadoRelatorio &e) { return valor14(e.salario13) + barra; }},
            {68, [](const EmpregadoRelatorio &e) { return doisDigitos(e.meses13) + QStringLiteral("/12 | "); }},
            {76, [barra](const EmpregadoRelatorio &e) { return valor14(e.total13) + barra; }},
            {93, [barra](const EmpregadoRelatorio &e) { return valor10(e.inss13) + barra; }},
            {106, [barra](const EmpregadoRelatorio &e) { return valor10(e.fgts13) + barra; }},
        };
        // The totals ride in the vacation fields of a blank employee.
        const QList<Coluna> totais = {
            {1, [](const EmpregadoRelatorio &) {
                 return QStringLiteral("|                  T O T A L                    | ");
             }},
            {51, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.salarioAdicionais) + barra; }},
            {68, [](const EmpregadoRelatorio &) { return QStringLiteral("      | "); }},
            {76, [barra](const EmpregadoRelatorio &e) { return valor14(e.provisaoFerias.total) + barra; }},
            {93, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.inss) + barra; }},
            {106, [barra](const EmpregadoRelatorio &e) { return valor10(e.provisaoFerias.fgts) + barra; }},
        };
        secaoProvisao(
            117, [this] { titulo13(); }, colunas,
            [](Totais &t, const EmpregadoRelatorio &e) {
                t.salario += e.salario13;
                t.total += e.total13;
                t.inss += e.inss13;
                t.fgts += e.fgts13;
            },
            totais, 1);
    }

    TextPageLayout m_p;
    const DadosRelatorio &m_d;
    QDate m_dia15, m_fimMes;
    QString m_empresa;
};

} // namespace

QDate inicioPeriodoAtual(const EmpregadoBase &b)
{
    return b.ferias.isEmpty() ? b.admissao : b.ferias.first().pff.addDays(1);
}

EmpregadoRelatorio montaEmpregado(const EmpregadoBase &b, const ContextoProvisao &c)
{
    EmpregadoRelatorio e;
    e.mat = b.mat;
    e.empregado = b.empregado;
    e.cargo = b.cargo;
    e.admissao = b.admissao;
    e.demissao = b.demissao;
    e.ferias = b.ferias;
    const QDate fimMes(c.primeiroDia.year(), c.primeiroDia.month(), c.primeiroDia.daysInMonth());
    const PeriodoAtual periodo = regraPeriodo(inicioPeriodoAtual(b), fimMes);
    e.provisaoFerias = provisaoFerias(b.salarioAdicionais, periodo, b.faltasPeriodo, c.tabelaFaltas);
    e.provisaoFerias.inss = inssSobre(e.provisaoFerias.total, c.aliquotaInss);
    e.provisaoFerias.fgts = fgtsSobre(e.provisaoFerias.total, b.categoria, c.aliquotaFgts);
    e.salario13 = b.salarioAdicionais;
    e.meses13 = meses13(b.admissao, c.primeiroDia);
    e.total13 = total13(e.meses13, b.salarioAdicionais);
    e.inss13 = inssSobre(e.total13, c.aliquotaInss);
    e.fgts13 = fgtsSobre(e.total13, b.categoria, c.aliquotaFgts);
    return e;
}

void escreveProvisao(kx::print::TextPrintJob &job, const DadosRelatorio &d)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Provisão de Férias / 13º Salário"));
    Escritor(job, d).escreve();
}

} // namespace kx::payroll::provisao
