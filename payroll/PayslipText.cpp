#include "payroll/PayslipText.h"

#include "common/FloatField.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>
#include <iterator>

namespace kx::payroll::recibo {

namespace {

const QString Mascara14 = QStringLiteral("###,###,##0.00;;0.00");
const QString Mascara10 = QStringLiteral("###,##0.00;;0.00");

const int LinhasContinuo = 33;
const int LinhasAvulso = 88;
const int ColunasRecibo = 96;

QString ddmm(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM"));
}

QString ddmmyyyyRecibo(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool imprimeConta(const EmpregadoContraCheque &e, const OpcoesContraCheque &o)
{
    return o.imprimeConta && !e.conta.trimmed().isEmpty();
}

// The company document by the length of its text: CNPJ, CEI or CPF.
QString rotuloDocumento(const QString &doc)
{
    switch (doc.trimmed().size()) {
    case 18: return QStringLiteral("CNPJ");
    case 16: return QStringLiteral("CEI");
    case 14: return QStringLiteral("CPF");
    default: return {};
    }
}

} // namespace

const QList<ModeloContinuo> &modelosPadrao()
{
    // code, maker, first line, after month, after admission, body lines,
    // after body, final lines, start, reference, earnings, deductions
    static const QList<ModeloContinuo> modelos = {
        {QStringLiteral("J"), QStringLiteral("JANDAIA"), 2, 2, 3, 17, 0, 5, 5, 47, 56, 73},
        {QStringLiteral("G"), QStringLiteral("GRAMULLI"), 1, 2, 3, 17, 0, 5, 5, 47, 56, 73},
        {QStringLiteral("M"), QStringLiteral("MODERNOS"), 1, 2, 3, 16, 0, 5, 5, 47, 56, 73},
        {QStringLiteral("I"), QStringLiteral("INFORM"), 1, 2, 3, 17, 0, 4, 5, 49, 56, 73},
        {QStringLiteral("P"), QStringLiteral("POLICROMO"), 2, 2, 3, 16, 0, 5, 4, 47, 56, 73},
        {QStringLiteral("O"), QStringLiteral("OUTROS"), 2, 2, 3, 16, 0, 5, 6, 47, 56, 73},
    };
    return modelos;
}

ModeloContinuo modeloDoCadastro(const Dataset &t)
{
    const auto inteiro = [&t](const char *nome) {
        const Field *f = t.findField(QLatin1String(nome));
        return f ? f->asInteger() : 0;
    };
    ModeloContinuo m;
    m.codigo = t.value(QStringLiteral("COD_FABRICANTE")).toString().trimmed();
    m.fabricante = t.value(QStringLiteral("FABRICANTE")).toString();
    m.linhaInicial = inteiro("LINHA_INICIAL");
    m.pulaAposMes = inteiro("PULA_APOS_MES");
    m.pulaAposAdm = inteiro("PULA_APOS_ADM");
    m.qtdLinhasCorpo = inteiro("QTD_LINHAS_CORPO");
    m.pulaAposCorpo = inteiro("PULA_APOS_CORPO");
    m.pulaFinal = inteiro("PULA_FINAL_CH");
    m.colInicio = inteiro("COL_INICIO");
    m.colRef = inteiro("COL_REF");
    m.colVenc = inteiro("COL_VENC");
    m.colDesc = inteiro("COL_DESC");
    return m;
}

bool semeiaModelos(Database *db, Transaction *tr)
{
    {
        Query q(db, tr);
        q.setSql(QStringLiteral("SELECT FIRST 1 COD_FABRICANTE FROM O_TIPOCH"));
        q.open();
        if (!q.eof())
            return false;
    }
    Query ins(db, tr);
    ins.setSql(QStringLiteral(
        "INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, LINHA_INICIAL, PULA_APOS_MES, PULA_APOS_ADM, "
        "QTD_LINHAS_CORPO, PULA_FINAL_CH, COL_INICIO, COL_REF, COL_VENC, COL_DESC) "
        "VALUES (:cod, :fab, :li, :pm, :pa, :qc, :pf, :ci, :cr, :cv, :cd)"));
    for (const ModeloContinuo &m : modelosPadrao()) {
        ins.setParams({{QStringLiteral("cod"), m.codigo},
                       {QStringLiteral("fab"), m.fabricante},
                       {QStringLiteral("li"), m.linhaInicial},
                       {QStringLiteral("pm"), m.pulaAposMes},
                       {QStringLiteral("pa"), m.pulaAposAdm},
                       {QStringLiteral("qc"), m.qtdLinhasCorpo},
                       {QStringLiteral("pf"), m.pulaFinal},
                       {QStringLiteral("ci"), m.colInicio},
                       {QStringLiteral("cr"), m.colRef},
                       {QStringLiteral("cv"), m.colVenc},
                       {QStringLiteral("cd"), m.colDesc}});
        ins.exec();
    }
    return true;
}

QString modeloForaDaPagina(const ModeloContinuo &m)
{
    const int t = m.linhaInicial + 2 + m.pulaAposMes + 1 + m.pulaAposAdm + m.qtdLinhasCorpo + m.pulaAposCorpo;
    const int menor = std::min({m.linhaInicial, m.pulaAposMes, m.pulaAposAdm, m.pulaAposCorpo});
    const int colunaMenor = std::min({m.colInicio - 2, m.colRef, m.colVenc, m.colDesc});
    const int colunaMaior = std::max({m.colInicio + 56, m.colRef, m.colVenc, m.colDesc}) + 13;
    if (menor < 0 || m.linhaInicial < 1 || m.qtdLinhasCorpo < 1 || t + 4 > LinhasContinuo || colunaMenor < 1
        || colunaMaior > ColunasRecibo)
        return QStringLiteral("O modelo \"%1\" não cabe no formulário contínuo (%2 linhas por %3 colunas); "
                              "corrija as linhas e colunas do modelo.")
            .arg(m.codigo)
            .arg(LinhasContinuo)
            .arg(ColunasRecibo);
    return {};
}

namespace {

QDate referenciaAniversario(const OpcoesContraCheque &o)
{
    const QDate dia15(o.competencia.year(), o.competencia.month(), 15);
    return o.aniversarioMesAnterior ? dia15.addDays(30) : dia15;
}

} // namespace

bool mesDoAniversario(const QDate &nascimento, const OpcoesContraCheque &o)
{
    return nascimento.isValid() && nascimento.month() == referenciaAniversario(o).month();
}

bool aniversarioNoMes(const QDate &nascimento, const OpcoesContraCheque &o)
{
    return mesDoAniversario(nascimento, o) && !o.maniv.trimmed().isEmpty();
}

QString contaBancaria(const EmpregadoContraCheque &e)
{
    return QStringLiteral("Conta Bancária: ") + e.banco.trimmed() + QStringLiteral(" - ") + e.agencia.trimmed()
           + QStringLiteral(" / ") + e.conta.trimmed();
}

QString itemAusente(const EmpregadoContraCheque &e, const QString &codigo)
{
    return QStringLiteral("%1 - %2: item %3")
        .arg(e.mat, e.empregado.trimmed(), codigo.isEmpty() ? QStringLiteral("(sem código)") : codigo);
}

bool acordoVigente(const EmpregadoContraCheque &e, const QDate &mes)
{
    if (!e.dataAcordo.isValid())
        return false;
    const QDate fim = e.dataAcordo.addDays(e.diasAcordo);
    return fim.year() * 12 + fim.month() >= mes.year() * 12 + mes.month();
}

QString notaAcordo(const EmpregadoContraCheque &e, const QDate &competencia)
{
    if (!acordoVigente(e, competencia))
        return {};
    const QString data = ddmmyyyyRecibo(e.dataAcordo);
    if (e.tpadesao == QLatin1String("1"))
        return QStringLiteral("Acordo(Covid19): Redução carga horária-Data:") + data + QStringLiteral("-Dias:")
               + QString::number(e.diasAcordo) + QStringLiteral("-Red:") + QString::number(e.percReducao)
               + QLatin1Char('%');
    if (e.tpadesao == QLatin1String("0"))
        return QStringLiteral("Acordo(Covid19): Suspensão-Data:") + data + QStringLiteral(" - Dias:")
               + QString::number(e.diasAcordo);
    return {};
}

QList<LinhaCorpo> linhasCorpo(const QList<LinhaResultado> &linhas, const TabelaItens &itens)
{
    QList<LinhaCorpo> corpo;
    double descontos = 0;
    for (const LinhaResultado &l : linhas) {
        const ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : itens.busca(l.codch);
        LinhaCorpo c;
        c.codch = l.codch.trimmed();
        c.referencia = l.referencia.trimmed();
        c.valor = l.valor;
        c.desconto = !item || item->desconto();
        if (item) {
            c.descricao = item->descricao.trimmed() + QLatin1Char(' ') + l.comp.trimmed();
            if (item->informativo)
                c.descricao += QStringLiteral("(Informativo)");
        }
        if (c.desconto && descontos == 0)
            corpo.append(LinhaCorpo{true, {}, {}, {}, 0, false});
        if (c.desconto && item && !item->informativo)
            descontos += l.valor;
        corpo.append(c);
    }
    return corpo;
}

DadosContraCheque dadosContraCheque(const EmpregadoContraCheque &e, const MesContraCheque &mes)
{
    DadosContraCheque d;
    d.empregado = e;
    const QList<LinhaResultado> linhas = mes.linhas.value(e.mat);
    d.corpo = linhasCorpo(linhas, mes.itens);
    OpcoesFiguras o;
    o.inssMenosFaltas = true;
    o.fgtsMenosFaltas = true;
    o.fgtsMenosDesconto13 = true;
    d.figuras = calculaFiguras(linhas, mes.itens, e.cat, o);
    d.salarioBase = salarioBase(e.salario, mes.entradas.value(e.mat), mes.itens, mes.pisos);
    d.deposito = depositoFgts(d.figuras.baseFgts, e.cat, mes.aliquotaFgts);
    d.tomador = mes.tomadorDe(e.mat);
    d.cnpjTomador = mes.cnpjTomador.value(d.tomador);
    return d;
}

// --- continuous forms --------------------------------------------------------

ContraChequeContinuo::ContraChequeContinuo(kx::print::TextPrintJob &job, const ModeloContinuo &modelo,
                                           const EmpresaContraCheque &empresa, const OpcoesContraCheque &opcoes)
    : m_job(job)
    , m_m(modelo)
    , m_empresa(empresa)
    , m_o(opcoes)
{
}

void ContraChequeContinuo::preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasContinuo);
    job.setColumns(ColunasRecibo);
    job.setCharsPerInch(12);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
}

void ContraChequeContinuo::novaForma()
{
    if (!m_job.isOpen())
        m_job.open();
    else if (m_formas > 0)
        m_job.newPage();
    ++m_formas;
}

void ContraChequeContinuo::cabecalho(const DadosContraCheque &d)
{
    const int l = m_m.linhaInicial;
    const int c = m_m.colInicio;
    const bool comTitulo = m_o.enderecoCh == QLatin1String("C");
    const EmpregadoContraCheque &e = d.empregado;
    m_job.print(l, c + 1, (comTitulo ? QStringLiteral("Fonte Pagadora:") : QString()) + m_empresa.razaoSocial);
    const QString doc = m_empresa.cpfCnpj.trimmed();
    const QString rotulo = rotuloDocumento(doc);
    if (!rotulo.isEmpty()) {
        if (comTitulo)
            m_job.print(l + 1, c + 1, rotulo.leftJustified(14, QLatin1Char('.')) + QLatin1Char(':') + doc);
        else
            m_job.print(l + 1, 40, rotulo + QStringLiteral(": ") + doc);
    }
    m_job.print(l + 1, 74, QStringLiteral("MES:"));
    m_job.print(l + 1, 79, m_o.competencia.toString(QStringLiteral("MM/yyyy")));
    const QString endereco = m_empresa.textoEndereco().left(82);
    if (m_o.enderecoCh == QLatin1String("S"))
        m_job.print(l + 2, c + 1, endereco);
    else if (comTitulo)
        m_job.print(l + 2, c + 1, QStringLiteral("ENDEREÇO......:") + endereco);

    const int a = l + 2 + m_m.pulaAposMes;
    m_job.print(a, c + 1, e.mat);
    m_job.print(a, c + 7, e.empregado);
    m_job.print(a, 50, e.cbo);
    m_job.print(a, 58, e.cargo);
    if (!d.tomador.isEmpty()) {
        if (m_empresa.porSetor()) {
            m_job.print(a + 1, 25, QStringLiteral("  Setor:") + e.codCcusto);
        } else {
            m_job.print(a + 1, 25, QStringLiteral("Tomador:") + d.tomador);
            const QString cnpj = d.cnpjTomador.trimmed();
            if (cnpj.size() == 18)
                m_job.print(a + 1, 45, QStringLiteral("CNPJ:") + cnpj);
            else if (cnpj.size() == 16)
                m_job.print(a + 1, 45, QStringLiteral("CEI:") + cnpj);
        }
    }
    m_job.print(a + 1, 71, QStringLiteral("ADM:"));
    m_job.print(a + 1, 76, ddmmyyyyRecibo(e.admissao));
}

void ContraChequeContinuo::rodape(const DadosContraCheque &d, int t)
{
    const int c = m_m.colInicio;
    const EmpregadoContraCheque &e = d.empregado;
    const FigurasFolha &f = d.figuras;
    const bool aniversario = aniversarioNoMes(e.nascimento, m_o);
    if (imprimeConta(e, m_o))
        m_job.print(t, c + 1, contaBancaria(e));
    m_job.print(t, c + 1, aniversario ? QStringLiteral("Especialmente no dia: ") + ddmm(e.nascimento) : e.obs[0]);
    m_job.print(t, m_m.colVenc, FormatFloatField(Mascara14, f.proventos));
    m_job.print(t, m_m.colDesc, FormatFloatField(Mascara14, f.descontos));
    if (aniversario)
        m_job.print(t + 1, c + 1, m_o.maniv);
    else if (!mesDoAniversario(e.nascimento, m_o))
        m_job.print(t + 1, c + 1, e.obs[1]);
    const QString acordo = notaAcordo(e, m_o.competencia);
    m_job.print(t + 2, c + 1, acordo.isEmpty() ? e.obs[2] : acordo);
    m_job.print(t + 2, m_m.colDesc, FormatFloatField(Mascara14, f.liquido()));
    m_job.print(t + 3, c + 1, e.obs[3]);
    m_job.print(t + 4, c - 2, FormatFloatField(Mascara14, d.salarioBase));
    m_job.print(t + 4, c + 15, FormatFloatField(Mascara14, f.baseInss));
    if (categoriaEmpregado(e.cat)) {
        m_job.print(t + 4, c + 29, FormatFloatField(Mascara14, std::max(f.baseFgts, 0.0)));
        m_job.print(t + 4, c + 46, FormatFloatField(Mascara10, std::max(d.deposito, 0.0)));
    }
    m_job.print(t + 4, c + 56, FormatFloatField(Mascara14, f.baseIrrf));
}

void ContraChequeContinuo::escreve(const DadosContraCheque &d)
{
    const int c = m_m.colInicio;
    const int n = m_m.qtdLinhasCorpo;
    int proxima = 0;
    do {
        const bool continuacao = proxima > 0;
        novaForma();
        cabecalho(d);
        const int b = m_m.linhaInicial + 2 + m_m.pulaAposMes + 1 + m_m.pulaAposAdm;
        int linha = b;
        int contador = 1;
        if (continuacao) {
            m_job.print(b, c + 5, QStringLiteral("Continuacao..."));
            ++linha;
            ++contador;
        }
        int nestaForma = 0;
        // A form holds at least one line, whatever the layout says.
        while (proxima < d.corpo.size() && (contador <= n || nestaForma == 0)) {
            const LinhaCorpo &l = d.corpo.at(proxima++);
            if (!l.separador) {
                m_job.print(linha, c, l.codch);
                m_job.print(linha, c + 5, l.descricao);
                m_job.print(linha, m_m.colRef, l.referencia);
                m_job.print(linha, l.desconto ? m_m.colDesc : m_m.colVenc, FormatFloatField(Mascara14, l.valor));
            }
            ++linha;
            ++contador;
            ++nestaForma;
        }
        const int t = b + n + m_m.pulaAposCorpo;
        if (proxima < d.corpo.size())
            m_job.print(t, c + 5, QStringLiteral("Continua..."));
        else
            rodape(d, t);
    } while (proxima < d.corpo.size());
}

// --- loose slips ---------------------------------------------------------------

namespace {

struct Avulso
{
    const DadosContraCheque &d;
    const EmpresaContraCheque &empresa;
    const OpcoesContraCheque &o;
};

// A line of the frame: printed when `quando` says so (always when null);
// a closed line is cut or padded to 89 characters and ends in "|".
struct LinhaMoldura
{
    bool fechada;
    QString (*texto)(const Avulso &);
    bool (*quando)(const Avulso &) = nullptr;
};

QString v15(double v)
{
    return AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), v), 15);
}

QString v14Recibo(double v)
{
    return AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), v), 14);
}

QString fechada(const QString &texto)
{
    return AlinhaEsq(texto, 89) + QLatin1Char('|');
}

const QString Igual90(90, QLatin1Char('='));
const QString Traco = QStringLiteral(
    "|----------------------------------------------------------------------------------------|");
const QString LinhaEmBranco = QStringLiteral(
    "|     |                                        |       |                |                |");

bool enderecoImpresso(const Avulso &a)
{
    return a.o.enderecoCh == QLatin1String("S") || a.o.enderecoCh == QLatin1String("C");
}

bool temTomador(const Avulso &a)
{
    return !a.d.tomador.isEmpty();
}

const LinhaMoldura CabecalhoRecibo[] = {
    {false, [](const Avulso &) { return Igual90; }},
    {true,
     [](const Avulso &a) {
         return QStringLiteral("| DEMONSTRATIVO DE PAGAMENTO DE SALARIO                      MES: ")
                + a.o.competencia.toString(QStringLiteral("MM/yyyy"));
     }},
    {false, [](const Avulso &) { return Traco; }},
    {true, [](const Avulso &a) { return QStringLiteral("| Fonte Pagadora: ") + a.empresa.razaoSocial; }},
    {true,
     [](const Avulso &a) {
         return QStringLiteral("|                                                CNPJ/CEI: ") + a.empresa.cpfCnpj;
     }},
    {true,
     [](const Avulso &a) { return QStringLiteral("| Endereco......: ") + TextoImpressora(a.empresa.textoEndereco()); },
     enderecoImpresso},
    {true,
     [](const Avulso &a) {
         if (a.empresa.porSetor())
             return QStringLiteral("|   Setor.......: ") + a.d.empregado.codCcusto;
         return QStringLiteral("| Tomador.......: ") + a.d.tomador + QStringLiteral("     CNPJ/CEI do Tomador: ")
                + a.d.cnpjTomador;
     },
     temTomador},
    {true,
     [](const Avulso &a) {
         const EmpregadoContraCheque &e = a.d.empregado;
         return QStringLiteral("| Nome..........: ") + e.empregado + QStringLiteral("     Matricula: ") + e.mat
                + QStringLiteral("     CBO: ") + e.cbo;
     }},
    {true,
     [](const Avulso &a) {
         const EmpregadoContraCheque &e = a.d.empregado;
         return QStringLiteral("| Cargo.........: ") + e.cargo + QStringLiteral("    CTPS: ") + e.nctps.trimmed()
                + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed()
                + QStringLiteral("      ADM: ") + ddmmyyyyRecibo(e.admissao);
     }},
    {false, [](const Avulso &) { return Traco; }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "| COD |         DESCRICAO                      | REF.  |   VENCIMENTOS  |    DESCONTOS   |");
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "|----------------------------------------------|-------|----------------|----------------|");
     }},
};

const QString FimCorpo = QStringLiteral(
    "|------------------------------------------------------|----------------|----------------|");

const LinhaMoldura Totais[] = {
    {false, [](const Avulso &) { return FimCorpo; }},
    {true,
     [](const Avulso &a) {
         return QStringLiteral("|          SALARIO BASE: ") + v15(a.d.salarioBase) + QStringLiteral("               |")
                + v15(a.d.figuras.proventos) + QStringLiteral(" | ") + v14Recibo(a.d.figuras.descontos) + QStringLiteral(" |");
     }},
    {false,
     [](const Avulso &a) {
         return QStringLiteral("|  BASE DE CALCULO INSS: ") + v15(a.d.figuras.baseInss)
                + QStringLiteral("               ----------------------------------|");
     }},
    {false,
     [](const Avulso &a) {
         return QStringLiteral("|  BASE DE CALCULO FGTS: ") + v15(a.d.figuras.baseFgts) + QString(49, QLatin1Char(' '))
                + QLatin1Char('|');
     }},
    {false,
     [](const Avulso &a) {
         return QStringLiteral("|   Valor Deposito FGTS: ") + v15(a.d.deposito) + QStringLiteral("    Liquido a Receber:")
                + v15(a.d.figuras.liquido()) + QStringLiteral("            |");
     }},
    {false,
     [](const Avulso &a) {
         return QStringLiteral("|  BASE DE CALCULO IRRF: ") + v15(a.d.figuras.baseIrrf) + QString(49, QLatin1Char(' '))
                + QLatin1Char('|');
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "|========================================================================================|");
     }},
    {true,
     [](const Avulso &a) {
         return QStringLiteral("|  Especialmente no dia: ") + ddmm(a.d.empregado.nascimento) + QLatin1Char(' ')
                + a.o.maniv.trimmed();
     },
     [](const Avulso &a) { return aniversarioNoMes(a.d.empregado.nascimento, a.o); }},
    {true, [](const Avulso &a) { return QStringLiteral("| ") + a.d.empregado.obs[0]; },
     [](const Avulso &a) { return !a.d.empregado.obs[0].trimmed().isEmpty(); }},
    {true, [](const Avulso &a) { return QStringLiteral("| ") + a.d.empregado.obs[1]; },
     [](const Avulso &a) { return !a.d.empregado.obs[1].trimmed().isEmpty(); }},
    {true, [](const Avulso &a) { return QStringLiteral("| ") + a.d.empregado.obs[2]; },
     [](const Avulso &a) { return !a.d.empregado.obs[2].trimmed().isEmpty(); }},
    {true, [](const Avulso &a) { return QStringLiteral("| ") + a.d.empregado.obs[3]; },
     [](const Avulso &a) { return !a.d.empregado.obs[3].trimmed().isEmpty(); }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "| DECLARO TER RECEBIDO A IMPORTANCIA                                                     |");
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "| LIQUIDA DISCRIMINADA NESTE RECIBO.                                                     |");
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "|                                                                                        |");
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "|                                              ----------------------------------------- |");
     }},
    {false,
     [](const Avulso &) {
         return QStringLiteral(
             "|       DATA: ____/____/______                          ASSINATURA DO EMPREGADO          |");
     }},
    {false, [](const Avulso &) { return Igual90; }},
};

// The totals block ends with the frame's bottom; the bank account goes
// right under it, outside the frame.
const int FimDosValores = 7;

const LinhaMoldura Continua[] = {
    {false, [](const Avulso &) { return FimCorpo; }},
    {true, [](const Avulso &) { return QStringLiteral("| Continua..."); }},
    {false, [](const Avulso &) { return Igual90; }},
};

QString linhaCorpoAvulso(const LinhaCorpo &l)
{
    if (l.separador)
        return LinhaEmBranco;
    const QString d = AlinhaEsq(TextoImpressora(l.descricao), 38);
    const QString f = AlinhaEsq(l.referencia, 5);
    const QString v = AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), l.valor), 14);
    const QString inicio = QStringLiteral("| ") + AlinhaEsq(l.codch, 3) + QStringLiteral(" | ") + d
                           + QStringLiteral(" | ") + f;
    if (l.desconto)
        return fechada(inicio + QStringLiteral(" |               ") + QStringLiteral(" | ") + v + QStringLiteral(" |"));
    return fechada(inicio + QStringLiteral(" | ") + v + QStringLiteral(" |                |"));
}

} // namespace

ContraChequeAvulso::ContraChequeAvulso(kx::print::TextPrintJob &job, const ModeloContinuo &modelo,
                                       const EmpresaContraCheque &empresa, const OpcoesContraCheque &opcoes)
    : m_job(job)
    , m_m(modelo)
    , m_empresa(empresa)
    , m_o(opcoes)
    , m_margem(std::clamp(opcoes.margem, 0, 20), QLatin1Char(' '))
{
}

void ContraChequeAvulso::preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasAvulso);
    job.setColumns(ColunasRecibo);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.setFoldAccents(true);
}

void ContraChequeAvulso::linha(const QString &texto)
{
    m_job.print(m_linha++, 1, m_margem + texto);
}

void ContraChequeAvulso::posiciona()
{
    if (!m_job.isOpen()) {
        m_job.open();
    } else if (m_slipsNaPagina >= 2) {
        m_job.newPage();
        m_slipsNaPagina = 0;
    }
    if (m_slipsNaPagina == 0) {
        m_linha = 1;
    } else {
        m_linha = 42;
        if (m_o.vias == 2 || m_o.vias == 4) {
            linha(QStringLiteral(
                ">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - <"));
            m_linha = 45;
        } else {
            m_linha = 46;
        }
    }
    ++m_slipsNaPagina;
}

void ContraChequeAvulso::slip(const DadosContraCheque &d, int primeira, int ultima, bool continua, bool ultimaParte)
{
    const Avulso a{d, m_empresa, m_o};
    const EmpregadoContraCheque &e = d.empregado;
    int orcamento = 15;
    if (aniversarioNoMes(e.nascimento, m_o))
        --orcamento;
    for (const QString &o : e.obs)
        if (!o.trimmed().isEmpty())
            --orcamento;
    if (enderecoImpresso(a))
        --orcamento;
    if (temTomador(a))
        --orcamento;

    posiciona();
    const auto escreveTabela = [&](const LinhaMoldura *tabela, int de, int ate) {
        for (int i = de; i < ate; ++i) {
            const LinhaMoldura &l = tabela[i];
            if (l.quando && !l.quando(a))
                continue;
            const QString texto = l.texto(a);
            linha(l.fechada ? fechada(texto) : texto);
        }
    };
    escreveTabela(CabecalhoRecibo, 0, int(std::size(CabecalhoRecibo)));
    int contador = 1;
    if (continua) {
        linha(fechada(QStringLiteral("|     | ") + AlinhaEsq(QStringLiteral("Continuacao..."), 38)
                      + QStringLiteral(" |       |                |                |")));
        ++contador;
    }
    for (int i = primeira; i < ultima; ++i, ++contador)
        linha(linhaCorpoAvulso(d.corpo.at(i)));
    for (; contador <= orcamento; ++contador)
        linha(LinhaEmBranco);
    if (!ultimaParte) {
        escreveTabela(Continua, 0, int(std::size(Continua)));
        return;
    }
    escreveTabela(Totais, 0, FimDosValores);
    if (imprimeConta(e, m_o))
        m_job.print(m_linha++, 1, contaBancaria(e));
    escreveTabela(Totais, FimDosValores, int(std::size(Totais)));
}

void ContraChequeAvulso::escreve(const DadosContraCheque &d)
{
    const int n = std::max(m_m.qtdLinhasCorpo, 1);
    for (int via = 0; via < m_o.vias; ++via) {
        int primeira = 0;
        do {
            const bool continua = primeira > 0;
            // A continuing slip gives its first body line to "Continuacao...".
            const int cabem = continua ? std::max(n - 1, 1) : n;
            const int ultima = std::min(int(d.corpo.size()), primeira + cabem);
            slip(d, primeira, ultima, continua, ultima >= d.corpo.size());
            primeira = ultima;
        } while (primeira < d.corpo.size());
    }
}

} // namespace kx::payroll::recibo
