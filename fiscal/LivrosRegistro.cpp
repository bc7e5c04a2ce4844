#include "fiscal/LivrosRegistro.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "fiscal/EfdBlocoE.h"
#include "fiscal/ImpressaoApuracao.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QMap>

#include <cmath>

namespace kx::fiscal {

// Named, so that the columns' names meet no other file's of the batch.
namespace livro_texto {

constexpr int LarguraLivro = 160;
// The body runs down to here; below it the carried totals close the page.
constexpr int UltimaLinhaCorpo = 84;

const QString Rotulo = QStringLiteral("dd/MM/yy");

struct ColunaLivro
{
    QString titulo1, titulo2;
    int largura = 0;
    bool direita = false;
};

// The columns of a register line, by what they hold.
enum Campo { Data, Especie, Serie, Numero, Emissao, Emitente, Uf, Valor, Cfop, Imposto, Base, Aliquota, ImpostoValor,
             Isentas, Outras, Observacoes, NumeroDeCampos };

class LivroEntradaSaida
{
public:
    LivroEntradaSaida(kx::print::TextPrintJob &job, const DadosLivroRegistro &d) : m_layout(job), m_d(d)
    {
        const bool e = d.entrada;
        m_colunas[Data] = {QStringLiteral("DATA"), e ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA"), 8};
        m_colunas[Especie] = {QStringLiteral("ESP."), QString(), 4};
        m_colunas[Serie] = {QStringLiteral("SERIE"), QStringLiteral("SUBSER"), 6};
        m_colunas[Numero] = {e ? QStringLiteral("NUMERO") : QStringLiteral("NUMEROS"), QString(), e ? 9 : 21};
        m_colunas[Emissao] = {QStringLiteral("DATA"), QStringLiteral("EMISSAO"), e ? 8 : 0};
        m_colunas[Emitente] = {QStringLiteral("COD."), QStringLiteral("EMIT."), e ? 6 : 0};
        m_colunas[Uf] = {QStringLiteral("UF"), QString(), 2};
        m_colunas[Valor] = {QStringLiteral("VALOR"), QStringLiteral("CONTABIL"), 14, true};
        m_colunas[Cfop] = {QStringLiteral("CFOP"), QString(), 5};
        m_colunas[Imposto] = {QStringLiteral("IMP."), QString(), d.ipi ? 4 : 0};
        m_colunas[Base] = {QStringLiteral("BASE DE"), QStringLiteral("CALCULO"), 14, true};
        m_colunas[Aliquota] = {QStringLiteral("ALIQ."), QStringLiteral("%"), 5, true};
        m_colunas[ImpostoValor] = {QStringLiteral("IMPOSTO"),
                                   e ? QStringLiteral("CREDITADO") : QStringLiteral("DEBITADO"), 14, true};
        m_colunas[Isentas] = {QStringLiteral("ISENTAS OU"), QStringLiteral("NAO TRIBUT."), 14, true};
        m_colunas[Outras] = {QString(), QStringLiteral("OUTRAS"), 14, true};
        m_colunas[Observacoes] = {QStringLiteral("OBSERVACOES"), QString(), 18};
        m_layout.setTopLine(1);
    }

    ResultadoLivro imprime()
    {
        ResultadoLivro r;
        const CabecalhoLivro &c = m_d.cabecalho;
        for (int via = 1; via <= qMax(1, c.vias); ++via) {
            r = ResultadoLivro();
            m_layout.setFirstPage(c.primeiraPagina);
            m_layout.setHeader([this](kx::print::TextPageLayout &l) { cabecalho(l); });
            via == 1 ? m_layout.start() : m_layout.startCopy();
            for (QDate mes(c.inicio.year(), c.inicio.month(), 1); mes <= c.fim; mes = mes.addMonths(1))
                r.meses.append(imprimeMes(mes));
            r.resumo = resumo();
            r.proximaPagina = m_layout.page() + 1;
        }
        return r;
    }

private:
    QString titulo() const
    {
        if (m_d.entrada)
            return m_d.ipi ? QStringLiteral("REGISTRO DE ENTRADAS - MODELO 1")
                           : QStringLiteral("REGISTRO DE ENTRADAS - MODELO 1-A");
        return m_d.ipi ? QStringLiteral("REGISTRO DE SAIDAS - MODELO 2") : QStringLiteral("REGISTRO DE SAIDAS - MODELO 2-A");
    }

    using Celulas = QString[NumeroDeCampos];

    void cabecalho(kx::print::TextPageLayout &l)
    {
        cabecalhoLivro(l, m_d.cabecalho, titulo());
        Celulas t1, t2;
        for (int i = 0; i < NumeroDeCampos; ++i) {
            t1[i] = m_colunas[i].titulo1;
            t2[i] = m_colunas[i].titulo2;
        }
        l.put(linha(t1));
        l.put(linha(t2));
        l.put(Replica(QLatin1Char('-'), LarguraLivro));
    }

    // The cells from a column on, each in its width, one blank between them.
    QString linha(const Celulas &cells, int desde = Data) const
    {
        QStringList partes;
        for (int i = desde; i < NumeroDeCampos; ++i) {
            const ColunaLivro &c = m_colunas[i];
            if (c.largura > 0)
                partes << (c.direita ? AlinhaDir(cells[i], c.largura) : AlinhaEsq(cells[i], c.largura));
        }
        return partes.join(QLatin1Char(' '));
    }

    static QString valorOuBranco(qint64 v) { return v == 0 ? QString() : valorCentavos(v); }

    // The columns of amounts of a line; totals print their zeros.
    static void valores(Celulas &cells, const ColunasLivro &v, bool total, bool valor)
    {
        const auto mostra = [total](qint64 x) { return total ? valorCentavos(x) : valorOuBranco(x); };
        if (valor)
            cells[Valor] = mostra(v.valor);
        cells[Base] = mostra(v.base);
        cells[ImpostoValor] = mostra(v.imposto);
        cells[Isentas] = mostra(v.isentas);
        cells[Outras] = mostra(v.outras);
    }

    void poe(const Celulas &cells)
    {
        if (m_layout.line() > UltimaLinhaCorpo)
            transporta();
        m_layout.put(linha(cells));
    }

    // Lines of totals: the ICMS and, in models 1 and 2, the IPI.
    void totais(const QString &rotulo, const TotaisMes &t)
    {
        Celulas cells;
        cells[Data] = rotulo;
        valores(cells, t.icms, true, true);
        if (m_d.ipi)
            cells[Imposto] = QStringLiteral("ICMS");
        m_layout.put(linhaDeTotal(cells));
        if (m_d.ipi) {
            Celulas ipi;
            ipi[Imposto] = QStringLiteral("IPI");
            valores(ipi, t.ipi, true, false);
            m_layout.put(linhaDeTotal(ipi));
        }
    }

    // A total's caption runs over the document's columns.
    QString linhaDeTotal(const Celulas &cells) const
    {
        const QString valores = linha(cells, Valor);
        return AlinhaEsq(cells[Data], linha(cells).size() - valores.size()) + valores;
    }

    void transporta()
    {
        totais(QStringLiteral("A TRANSPORTAR"), m_mes);
        m_layout.newPage();
        totais(QStringLiteral("TRANSPORTE"), m_mes);
    }

    TotaisMes imprimeMes(const QDate &mes)
    {
        m_mes = TotaisMes();
        m_mes.mes = mes;
        const QDate ate = qMin(mes.addMonths(1).addDays(-1), m_d.cabecalho.fim);
        const QDate de = qMax(mes, m_d.cabecalho.inicio);
        bool algum = false;
        for (const DocumentoLivro &doc : m_d.documentos) {
            if (doc.data < de || doc.data > ate)
                continue;
            algum = true;
            documento(doc);
        }
        if (!algum) {
            if (m_layout.line() > UltimaLinhaCorpo)
                transporta();
            m_layout.put(QStringLiteral("MES ") + mes.toString(QStringLiteral("MM/yyyy")) +
                         QStringLiteral(" - NAO HOUVE MOVIMENTO"));
            m_layout.skip();
            return m_mes;
        }
        if (m_layout.line() + (m_d.ipi ? 1 : 0) > UltimaLinhaCorpo)
            transporta();
        m_layout.put(Replica(QLatin1Char('-'), LarguraLivro));
        totais(QStringLiteral("TOTAL DO MES ") + mes.toString(QStringLiteral("MM/yyyy")), m_mes);
        m_layout.skip();
        return m_mes;
    }

    void documento(const DocumentoLivro &doc)
    {
        Celulas cells;
        cells[Data] = doc.data.toString(Rotulo);
        cells[Especie] = doc.enf;
        cells[Serie] = doc.ssnf.isEmpty() ? doc.snf : doc.snf + QLatin1Char('-') + doc.ssnf;
        cells[Numero] = doc.nnff.isEmpty() || doc.nnff == doc.nnf ? doc.nnf : doc.nnf + QStringLiteral(" a ") + doc.nnff;
        cells[Emissao] = doc.emissao.toString(Rotulo);
        cells[Emitente] = doc.participante;
        cells[Uf] = doc.uf;
        cells[Valor] = valorCentavos(emCentavos(doc.valorc));
        cells[Observacoes] = doc.obs;
        // A line counts once printed: a page that breaks before it does not
        // carry it.
        ColunasLivro valor;
        valor.valor = emCentavos(doc.valorc);
        if (doc.linhas.isEmpty()) {
            poe(cells);
            m_mes.icms.soma(valor);
        }
        for (int i = 0; i < doc.linhas.size(); ++i) {
            const LinhaLivro &l = doc.linhas.at(i);
            if (i > 0)
                for (QString &c : cells)
                    c.clear();
            const ColunasLivro v = colunasDaLinha(l, m_d.classes);
            cells[Cfop] = l.cf;
            if (m_d.ipi)
                cells[Imposto] = QStringLiteral("ICMS");
            valores(cells, v, false, false);
            if (v.base != 0 && l.al > 0)
                cells[Aliquota] = FormatFloat(QStringLiteral("0.00"), l.al);
            poe(cells);
            m_mes.icms.soma(v);
            if (i == 0)
                m_mes.icms.soma(valor);
        }
        if (!m_d.ipi || (doc.bcipi == 0 && doc.ipi == 0 && doc.isipi == 0 && doc.ouipi == 0))
            return;
        Celulas ipi;
        ipi[Imposto] = QStringLiteral("IPI");
        const ColunasLivro v{0, emCentavos(doc.bcipi), emCentavos(doc.ipi), emCentavos(doc.isipi), emCentavos(doc.ouipi)};
        valores(ipi, v, false, false);
        poe(ipi);
        m_mes.ipi.soma(v);
    }

    // The period's lines by CFOP through the assessment register's grouping.
    QList<SomaCfop> resumo()
    {
        QHash<QString, QString> classes;
        QList<DocumentoLivro> doPeriodo;
        for (const DocumentoLivro &d : m_d.documentos) {
            if (d.data < m_d.cabecalho.inicio || d.data > m_d.cabecalho.fim)
                continue;
            doPeriodo << d;
            for (const LinhaLivro &l : d.linhas)
                classes.insert(l.st, classeDaSituacao(l.st, m_d.classes));
        }
        const QList<SomaCfop> somas = somaPorCfop(linhasPorCfop(doPeriodo), classes, ValorContabil::BaseIsentasOutras,
                                                  [](const QString &cf) { return cf; });
        if (m_layout.line() + 5 > UltimaLinhaCorpo)
            m_layout.newPage();
        m_layout.put(QStringLiteral("RESUMO POR CFOP DO PERIODO"));
        m_layout.put(Replica(QLatin1Char('-'), LarguraLivro));
        ColunasLivro total;
        for (const SomaCfop &s : somas) {
            Celulas cells;
            const ColunasLivro v{emCentavos(s.valorContabil), emCentavos(s.base), emCentavos(s.icms), emCentavos(s.isentas),
                                 emCentavos(s.outras)};
            total.soma(v);
            cells[Cfop] = s.codigo;
            valores(cells, v, true, true);
            if (m_layout.line() > UltimaLinhaCorpo + 2)
                m_layout.newPage();
            m_layout.put(linha(cells));
        }
        Celulas cells;
        cells[Data] = QStringLiteral("TOTAL");
        valores(cells, total, true, true);
        m_layout.put(Replica(QLatin1Char('-'), LarguraLivro));
        m_layout.put(linhaDeTotal(cells));
        return somas;
    }

    kx::print::TextPageLayout m_layout;
    const DadosLivroRegistro &m_d;
    ColunaLivro m_colunas[NumeroDeCampos];
    TotaisMes m_mes;
};

// The IPI register, model 8.
class LivroIpi
{
public:
    LivroIpi(kx::print::TextPrintJob &job, const DadosLivroIpi &d) : m_layout(job), m_d(d) { m_layout.setTopLine(1); }

    int imprime()
    {
        const CabecalhoLivro &c = m_d.cabecalho;
        for (int via = 1; via <= qMax(1, c.vias); ++via) {
            m_layout.setFirstPage(c.primeiraPagina);
            m_layout.setHeader([this](kx::print::TextPageLayout &l) {
                cabecalhoLivro(l, m_d.cabecalho, QStringLiteral("REGISTRO DE APURACAO DO IPI - MODELO 8"));
            });
            via == 1 ? m_layout.start() : m_layout.startCopy();
            for (int i = 0; i < m_d.apuracoes.size(); ++i) {
                if (i > 0)
                    m_layout.newPage();
                periodo(m_d.apuracoes.at(i));
            }
        }
        return m_layout.page() + 1;
    }

private:
    static QString celulas(const QString &cfop, const ColunasLivro &v)
    {
        return AlinhaEsq(cfop, 12) + QLatin1Char(' ') + valorCentavos(v.valor, 18) + QLatin1Char(' ') +
               valorCentavos(v.base, 18) + QLatin1Char(' ') + valorCentavos(v.imposto, 18) + QLatin1Char(' ') +
               valorCentavos(v.isentas, 18) + QLatin1Char(' ') + valorCentavos(v.outras, 18);
    }

    void lado(bool entrada, const QList<SomaIpi> &somas)
    {
        m_layout.keepTogether(6);
        m_layout.put(entrada ? QStringLiteral("E N T R A D A S") : QStringLiteral("S A I D A S"));
        m_layout.put(AlinhaEsq(QStringLiteral("CODIFICACAO"), 12) + QLatin1Char(' ') +
                     AlinhaDir(QStringLiteral("VALOR CONTABIL"), 18) + QLatin1Char(' ') +
                     AlinhaDir(QStringLiteral("BASE DE CALCULO"), 18) + QLatin1Char(' ') +
                     AlinhaDir(entrada ? QStringLiteral("IMPOSTO CREDITADO") : QStringLiteral("IMPOSTO DEBITADO"), 18) +
                     QLatin1Char(' ') + AlinhaDir(QStringLiteral("ISENTAS/NAO TRIB."), 18) + QLatin1Char(' ') +
                     AlinhaDir(QStringLiteral("OUTRAS"), 18));
        m_layout.put(Replica(QLatin1Char('-'), 107));
        ColunasLivro total;
        for (const SomaIpi &s : somas) {
            m_layout.put(celulas(s.cfop.isEmpty() ? QStringLiteral("-") : s.cfop, s.colunas));
            total.soma(s.colunas);
        }
        if (somas.isEmpty())
            m_layout.put(QStringLiteral("NAO HOUVE MOVIMENTO"));
        m_layout.put(Replica(QLatin1Char('-'), 107));
        m_layout.put(celulas(QStringLiteral("TOTAIS"), total));
        m_layout.skip();
    }

    void periodo(const ApuracaoIpi &a)
    {
        m_layout.put(QStringLiteral("PERIODO DE APURACAO: ") + a.periodo.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" A ") + a.periodo.fim.toString(QStringLiteral("dd/MM/yyyy")));
        m_layout.skip();
        lado(true, a.entradas);
        lado(false, a.saidas);
        m_layout.keepTogether(10);
        m_layout.put(QStringLiteral("RESUMO DA APURACAO DO IMPOSTO"));
        m_layout.put(Replica(QLatin1Char('-'), 107));
        const auto item = [this](const QString &rotulo, qint64 v) {
            m_layout.put(AlinhaEsq(rotulo, 88) + QLatin1Char(' ') + valorCentavos(v, 18));
        };
        item(QStringLiteral("DEBITOS - POR SAIDAS COM DEBITO DO IMPOSTO"), a.debitos);
        item(QStringLiteral("CREDITOS - POR ENTRADAS COM CREDITO DO IMPOSTO"), a.creditos);
        item(QStringLiteral("SALDO CREDOR DO PERIODO ANTERIOR"), a.saldoAnterior);
        item(QStringLiteral("TOTAL DOS CREDITOS"), a.creditos + a.saldoAnterior);
        item(QStringLiteral("SALDO DEVEDOR - IMPOSTO A RECOLHER"), a.aRecolher);
        item(QStringLiteral("SALDO CREDOR A TRANSPORTAR PARA O PERIODO SEGUINTE"), a.transportar);
        m_layout.put(Replica(QLatin1Char('-'), 107));
    }

    kx::print::TextPageLayout m_layout;
    const DadosLivroIpi &m_d;
};

} // namespace livro_texto

void ColunasLivro::soma(const ColunasLivro &o)
{
    valor += o.valor;
    base += o.base;
    imposto += o.imposto;
    isentas += o.isentas;
    outras += o.outras;
}

qint64 emCentavos(double valor)
{
    return qint64(std::llround(RoundHalfEven(valor, 2) * 100));
}

QString valorCentavos(qint64 centavos, int largura)
{
    return valorRegistro(double(centavos) / 100, largura);
}

QString classeDaSituacao(const QString &st, const QHash<QString, QString> &classes)
{
    const QString codigo = st.trimmed();
    const QString classe = classes.value(codigo).trimmed();
    if (!classe.isEmpty())
        return classe;
    if (!codigo.isEmpty() && codigo.at(0).isDigit())
        return QStringLiteral("TR");
    return codigo == QLatin1String("IS") ? QStringLiteral("IS") : QStringLiteral("OU");
}

ColunasLivro colunasDaLinha(const LinhaLivro &linha, const QHash<QString, QString> &classes)
{
    ColunasLivro c;
    if (!(linha.vap > 0))
        return c;
    const QString classe = classeDaSituacao(linha.st, classes);
    if (classe == QLatin1String("TR")) {
        c.base = emCentavos(linha.vap);
        if (linha.icm > 0)
            c.imposto = emCentavos(linha.icm);
    } else if (classe == QLatin1String("IS")) {
        c.isentas = emCentavos(linha.vap);
    } else {
        c.outras = emCentavos(linha.vap);
    }
    return c;
}

void cabecalhoLivro(kx::print::TextPageLayout &layout, const CabecalhoLivro &c, const QString &titulo)
{
    const QString folha = QStringLiteral("FOLHA: ") + layout.pageNumber(4);
    layout.put(Replica(QLatin1Char('='), livro_texto::LarguraLivro));
    layout.put(AlinhaEsq(titulo, livro_texto::LarguraLivro - folha.size()) + folha);
    layout.put(QStringLiteral("EMPRESA: ") + c.razaoSocial);
    layout.put(QStringLiteral("INSCRICAO ESTADUAL: ") + c.inscricaoEstadual + QStringLiteral("    CNPJ: ") + c.cnpj);
    layout.put(QStringLiteral("MES OU PERIODO/ANO: ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" A ") + c.fim.toString(QStringLiteral("dd/MM/yyyy")));
    layout.put(Replica(QLatin1Char('='), livro_texto::LarguraLivro));
}

void configuraLivro(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(livro_texto::LarguraLivro);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
}

ResultadoLivro imprimeLivroRegistro(kx::print::TextPrintJob &job, const DadosLivroRegistro &dados)
{
    return livro_texto::LivroEntradaSaida(job, dados).imprime();
}

QList<PeriodoIpi> periodosIpi(const QDate &inicio, const QDate &fim, bool decendial)
{
    QList<PeriodoIpi> p;
    QDate de = inicio;
    while (de.isValid() && de <= fim) {
        const QDate fimDoMes(de.year(), de.month(), de.daysInMonth());
        QDate ate = fimDoMes;
        if (decendial && de.day() <= 10)
            ate = QDate(de.year(), de.month(), 10);
        else if (decendial && de.day() <= 20)
            ate = QDate(de.year(), de.month(), 20);
        ate = qMin(ate, fim);
        p.append({de, ate});
        de = ate.addDays(1);
    }
    return p;
}

QList<SomaIpi> ipiPorCfop(const QList<DocumentoLivro> &documentos)
{
    QMap<QString, ColunasLivro> porCfop;
    for (const DocumentoLivro &d : documentos) {
        const QString cfop = d.linhas.isEmpty() ? QString() : d.linhas.first().cf;
        porCfop[cfop].soma({emCentavos(d.valorc), emCentavos(d.bcipi), emCentavos(d.ipi), emCentavos(d.isipi),
                            emCentavos(d.ouipi)});
    }
    QList<SomaIpi> r;
    for (auto it = porCfop.cbegin(); it != porCfop.cend(); ++it)
        r.append({it.key(), it.value()});
    return r;
}

QList<ApuracaoIpi> apuraIpi(const QList<PeriodoIpi> &periodos, const QList<DocumentoLivro> &entradas,
                            const QList<DocumentoLivro> &saidas, double saldoAnterior)
{
    const auto doPeriodo = [](const QList<DocumentoLivro> &docs, const PeriodoIpi &p) {
        QList<DocumentoLivro> r;
        for (const DocumentoLivro &d : docs)
            if (d.data >= p.inicio && d.data <= p.fim)
                r << d;
        return r;
    };
    QList<ApuracaoIpi> r;
    qint64 anterior = emCentavos(saldoAnterior);
    for (const PeriodoIpi &p : periodos) {
        ApuracaoIpi a;
        a.periodo = p;
        a.entradas = ipiPorCfop(doPeriodo(entradas, p));
        a.saidas = ipiPorCfop(doPeriodo(saidas, p));
        for (const SomaIpi &s : a.entradas)
            a.creditos += s.colunas.imposto;
        for (const SomaIpi &s : a.saidas)
            a.debitos += s.colunas.imposto;
        a.saldoAnterior = anterior;
        const efd::ApuracaoEfd saldo = efd::apuraSaldo(double(a.debitos) / 100, double(a.creditos) / 100,
                                                       double(anterior) / 100);
        a.aRecolher = emCentavos(saldo.apurado);
        a.transportar = emCentavos(saldo.transportar);
        anterior = a.transportar;
        r << a;
    }
    return r;
}

int imprimeLivroIpi(kx::print::TextPrintJob &job, const DadosLivroIpi &dados)
{
    return livro_texto::LivroIpi(job, dados).imprime();
}

} // namespace kx::fiscal
