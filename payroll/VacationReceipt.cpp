#include "payroll/VacationReceipt.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::ferias {

using namespace kx::payroll::recibo;

namespace {

QString ddmmyyyy(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate dataDe(const Dataset &ds, const char *coluna)
{
    const QVariant v = ds.value(QLatin1String(coluna));
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

PeriodoFerias periodoDoCadastro(const Dataset &f)
{
    PeriodoFerias p;
    p.dfi = dataDe(f, "DFI");
    p.dff = dataDe(f, "DFF");
    p.pfi = dataDe(f, "PFI");
    p.pff = dataDe(f, "PFF");
    p.faltas = f.value(QStringLiteral("FALTAS")).toInt();
    return p;
}

JanelaFerias janelaFerias(const QDate &dfi)
{
    if (!dfi.isValid())
        return {};
    const QDate inicio(dfi.year(), dfi.month(), 1);
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

QDate dataAvisoSugerida(const QDate &dfi)
{
    return dfi.isValid() ? dfi.addDays(-31) : QDate();
}

bool avisoTardio(const QDate &aviso, const QDate &dfi)
{
    return aviso.isValid() && dfi.isValid() && aviso.daysTo(dfi) < 30;
}

kx::data::ConsultaSql consultaLinhasFerias(const SelecaoFerias &s)
{
    kx::data::ConsultaSql c;
    const QString base = QStringLiteral("P_PROVENTOS.cod_emp = :emp\n"
                                        "AND P_PROVENTOS.mat = :mat\n"
                                        "AND P_PROVENTOS.tipo = 'F'\n")
                         + (s.porPagamento ? QStringLiteral("AND P_PROVENTOS.GPSP BETWEEN :vmesi AND :vmesf\n")
                                           : QStringLiteral("AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf\n"));
    QString filtro = QStringLiteral("WHERE ") + base;
    if (s.vendidos == SomenteNormais)
        filtro = QStringLiteral("WHERE ") + base
                 + QStringLiteral("AND P_PTRD.gprov <> 'AP'\nAND P_PTRD.gprov <> 'A1'\n");
    else if (s.vendidos == SomenteVendidos)
        filtro = QStringLiteral("WHERE (") + base + QStringLiteral("AND P_PTRD.gprov IN ('AP', 'A1'))\n");
    c.sql = QStringLiteral("SELECT P_PROVENTOS.* FROM P_PROVENTOS\n"
                           "LEFT OUTER JOIN P_PTRD\n"
                           "ON P_PROVENTOS.codch = P_PTRD.codch\n")
            + filtro + QStringLiteral("ORDER BY P_PROVENTOS.codch, P_PROVENTOS.cod_id");
    c.params.insert(QStringLiteral("emp"), s.empresa);
    c.params.insert(QStringLiteral("mat"), s.mat);
    if (s.porPagamento) {
        c.params.insert(QStringLiteral("vmesi"), s.periodo.dfi.addDays(-5));
        c.params.insert(QStringLiteral("vmesf"), s.periodo.dfi);
    } else {
        const QDate fim = s.periodo.dff.isValid() ? s.periodo.dff : s.periodo.dfi;
        c.params.insert(QStringLiteral("vmesi"), janelaFerias(s.periodo.dfi).inicio);
        c.params.insert(QStringLiteral("vmesf"), QDate(fim.year(), fim.month(), fim.daysInMonth()));
    }
    return c;
}

int diasDoComp(const QString &comp)
{
    const QString dois = comp.left(2).trimmed();
    if (dois.isEmpty() || !dois.at(0).isDigit())
        return 0;
    int n = 0;
    for (const QChar ch : dois) {
        if (!ch.isDigit())
            break;
        n = n * 10 + ch.digitValue();
    }
    return n;
}

QList<CodigoFerias> agrupaCodigos(const QList<LinhaResultado> &linhas, const TabelaItens &itens)
{
    QList<CodigoFerias> codigos;
    QString anterior;
    QString refInicial;
    for (const LinhaResultado &l : linhas) {
        const QString codch = l.codch.trimmed();
        if (codch.isEmpty())
            continue;
        if (codigos.isEmpty() || codch != anterior) {
            CodigoFerias c;
            c.codch = codch;
            const ItemFolha *item = itens.busca(codch);
            c.semItem = !item;
            if (item) {
                c.descricao = item->descricao.trimmed();
                c.desconto = item->desconto();
                c.informativo = item->informativo;
                c.gprov = item->gprov;
                if (c.informativo)
                    c.descricao += QStringLiteral("(Informativo)");
            }
            c.referencia = l.referencia.trimmed();
            refInicial = c.referencia;
            codigos.append(c);
            anterior = codch;
        }
        CodigoFerias &c = codigos.last();
        c.valor += l.valor;
        if (!c.desconto && !c.semItem && !l.comp.trimmed().isEmpty())
            c.dias += diasDoComp(l.comp);
        if (c.desconto && l.referencia.trimmed() != refInicial)
            c.referencia.clear();
    }
    return codigos;
}

ReciboFerias reciboFerias(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                          const QList<EntradaMes> &entradas, const TabelaItens &itens, const TabelaPisos &pisos,
                          double aliquotaFgtsMes, const QHash<QString, QString> &cnpjTomadores)
{
    ReciboFerias r;
    r.empregado = e;
    QList<LinhaResultado> comCodigo;
    for (const LinhaResultado &l : linhas)
        if (!l.codch.trimmed().isEmpty())
            comCodigo << l;
    r.codigos = agrupaCodigos(comCodigo, itens);
    r.figuras = figurasA4(e, comCodigo, entradas, itens, pisos, aliquotaFgtsMes);
    r.itensAusentes = r.figuras.figuras.itensAusentes;
    for (const EntradaMes &m : entradas) {
        if (!m.codTomador.trimmed().isEmpty()) {
            r.tomador = m.codTomador.trimmed();
            r.cnpjTomador = cnpjTomadores.value(r.tomador);
            break;
        }
    }
    return r;
}

// --- the dot-matrix receipt and notice -------------------------------------------

namespace {

const int Linhas = 66;
const int Colunas = 96;
const int CodigosMinimos = 11;
const QString Margem(5, QLatin1Char(' '));
const QString Regra(90, QLatin1Char('='));
const QString Separador = QStringLiteral(
    "|----------------------------------------------------------------------------------------|");
const QString RegraDupla = QStringLiteral(
    "|========================================================================================|");
const QString Vazia = QStringLiteral(
    "|                                                                                        |");
const QString ItemVazio = QStringLiteral(
    "|     |                                        |       |                |                |");
const QString Corte = QStringLiteral(
    ">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - <");

QString caixa(const QString &texto)
{
    return AlinhaEsq(texto, 89) + QLatin1Char('|');
}

QString valor(double v, int largura)
{
    return AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), v), largura);
}

QString linhaCodigo(const CodigoFerias &c)
{
    QString descricao = TextoImpressora(c.descricao);
    if (!c.desconto && c.dias >= 1)
        descricao += QLatin1Char(' ') + QString::number(c.dias) + QStringLiteral(" d");
    const QString inicio = QStringLiteral("| ") + c.codch + QStringLiteral(" | ") + AlinhaEsq(descricao, 38)
                           + QStringLiteral(" | ") + AlinhaEsq(c.referencia.trimmed(), 5);
    if (!c.desconto)
        return caixa(inicio + QStringLiteral(" | ") + valor(c.valor, 14) + QStringLiteral(" |") + Espacos(16));
    return caixa(inicio + QStringLiteral(" |") + Espacos(15) + QStringLiteral(" | ") + valor(c.valor, 14));
}

} // namespace

ReciboFeriasTexto::ReciboFeriasTexto(kx::print::TextPrintJob &job, const EmpresaContraCheque &empresa,
                                     const OpcoesReciboFerias &opcoes)
    : m_job(job)
    , m_empresa(empresa)
    , m_o(opcoes)
{
}

void ReciboFeriasTexto::preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(Linhas);
    job.setColumns(Colunas);
    job.setCharsPerInch(12);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
}

void ReciboFeriasTexto::pagina()
{
    if (!m_job.isOpen())
        m_job.open();
    else
        m_job.newPage();
    m_linha = 1;
}

// Rows past the page's last go on at the top of the next.
void ReciboFeriasTexto::linha(const QString &texto)
{
    if (m_linha > Linhas)
        pagina();
    if (!texto.isEmpty())
        m_job.print(m_linha, 1, Margem + texto);
    ++m_linha;
}

void ReciboFeriasTexto::escreve(const ReciboFerias &r)
{
    for (int via = 0; via < m_o.vias; ++via)
        copia(r);
}

void ReciboFeriasTexto::copia(const ReciboFerias &r)
{
    const EmpregadoContraCheque &e = r.empregado;
    const PeriodoFerias &p = m_o.periodo;
    const FigurasFolha &f = r.figuras.figuras;
    const QString cp = m_o.competencia.toString(QStringLiteral("MM/yyyy"));
    pagina();
    linha(Regra);
    linha(caixa(QStringLiteral("| RECIBO DE FERIAS                                      MES: ") + cp));
    linha(Separador);
    linha(caixa(QStringLiteral("|           Gozo:") + ddmmyyyy(p.dfi) + QStringLiteral(" a ") + ddmmyyyy(p.dff)
                + QStringLiteral("            Periodo:") + ddmmyyyy(p.pfi) + QStringLiteral(" a ")
                + ddmmyyyy(p.pff)));
    linha(Separador);
    linha(caixa(QStringLiteral("| Fonte Pagadora:") + m_empresa.razaoSocial));
    linha(caixa(QStringLiteral("|                                                CNPJ/CEI: ") + m_empresa.cpfCnpj));
    if (!r.tomador.isEmpty())
        linha(caixa(QStringLiteral("| Tomador........:") + r.tomador + QStringLiteral("     CNPJ/CEI do Tomador:")
                    + r.cnpjTomador));
    linha(caixa(QStringLiteral("| Matricula.....:") + e.mat + QStringLiteral("     Nome:") + e.empregado
                + QStringLiteral("     CBO:") + e.cbo));
    linha(caixa(QStringLiteral("| Cargo.........:") + e.cargo + QStringLiteral("   CTPS:") + e.nctps.trimmed()
                + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed()
                + QStringLiteral("   ADM:") + ddmmyyyy(e.admissao)));
    linha(Separador);
    linha(QStringLiteral("| COD |         DESCRICAO                      | REF.  |   VENCIMENTOS  |    DESCONTOS   |"));
    linha(QStringLiteral("|----------------------------------------------|-------|----------------|----------------|"));
    for (const CodigoFerias &c : r.codigos)
        linha(linhaCodigo(c));
    for (qsizetype i = r.codigos.size(); i < CodigosMinimos; ++i)
        linha(ItemVazio);
    linha(QStringLiteral("|------------------------------------------------------|----------------|----------------|"));
    linha(caixa(QStringLiteral("|          SALARIO BASE: ") + valor(r.figuras.salarioBase, 15)
                + QStringLiteral("               |") + valor(f.proventos, 15) + QStringLiteral(" | ")
                + valor(f.descontos, 14) + QStringLiteral(" |")));
    linha(QStringLiteral("|  BASE DE CALCULO INSS: ") + valor(f.baseInss, 15)
          + QStringLiteral("               ----------------------------------|"));
    linha(QStringLiteral("|  BASE DE CALCULO FGTS: ") + valor(r.figuras.baseFgts(), 15) + Espacos(49)
          + QLatin1Char('|'));
    linha(QStringLiteral("|   Valor Deposito FGTS: ") + valor(r.figuras.fgtsMes, 15)
          + QStringLiteral("    Liquido a Receber:") + valor(f.liquido(), 15) + QStringLiteral("            |"));
    linha(QStringLiteral("|  BASE DE CALCULO IRRF: ") + valor(f.baseIrrf, 15) + Espacos(49) + QLatin1Char('|'));
    linha(RegraDupla);
    OpcoesContraCheque aniversario;
    aniversario.competencia = m_o.competencia;
    aniversario.maniv = m_o.maniv;
    if (aniversarioNoMes(e.nascimento, aniversario))
        linha(QStringLiteral("|  Especialmente no dia: ") + e.nascimento.toString(QStringLiteral("dd/MM"))
              + QStringLiteral(" |"));
    for (const QString &obs : e.obs)
        if (!obs.trimmed().isEmpty())
            linha(caixa(QStringLiteral("| ") + obs));
    linha(Vazia);
    linha(Vazia);
    linha(QStringLiteral("|       DATA: ____/____/______          ---------------------------------------------    |"));
    linha(caixa(QStringLiteral("|                                       ") + m_empresa.razaoSocial));
    linha(Separador);
    if (p.faltas > 0) {
        linha(caixa(QStringLiteral("| OBS.: ") + StrZero(QString::number(p.faltas), 2)
                    + QStringLiteral(" FALTA(S) INJUSTIFICADA(S) NO PERÍODO DE FÉRIAS.")));
        const FaixaFaltas *faixa = faixaDasFaltas(m_o.faixasFaltas, p.faltas);
        const FaixaFaltas zero;
        const FaixaFaltas &t = faixa ? *faixa : zero;
        linha(QStringLiteral("| DE ACORDO COM A TABELA DE FALTAS NAS FÉRIAS, DE ") + StrZero(QString::number(t.fai), 2)
              + QStringLiteral(" À ") + StrZero(QString::number(t.fas), 2) + QStringLiteral(" FALTAS = DESCONTO DE ")
              + StrZero(QString::number(int(t.di[11])), 2) + QStringLiteral(" DIAS   |"));
    }
    linha(QStringLiteral("| CONFIRMO  COMO  EXATOS TODOS OS REGISTROS                                              |"));
    linha(QStringLiteral("| ACIMA, QUE CONFERI,  DECLARO TER RECEBIDO                                              |"));
    linha(QStringLiteral("| O VALOR CONSTANTE DESTE RECIBO DE FERIAS.                                              |"));
    linha(QStringLiteral("|                                              ----------------------------------------- |"));
    linha(QStringLiteral("|       DATA: ____/____/______                          ASSINATURA DO EMPREGADO          |"));
    linha(Regra);
    linha(m_o.nota ? AlinhaEsq(m_o.textoNota, 85) : QString());
    if (m_o.covidRecibo) {
        linha(AlinhaEsq(m_o.textoCovid, 85));
    } else {
        linha(QString());
        linha(QString());
    }
    if (m_o.juntos) {
        linha(Corte);
        linha(QString());
    } else {
        pagina();
    }
    linha(Regra);
    linha(QStringLiteral("| AVISO DE FERIAS                                                                        |"));
    linha(caixa(QStringLiteral("|                     Comunicacao a(o) Sr.(a) ") + e.empregado));
    linha(Separador);
    linha(QStringLiteral("|              De acordo com o artigo 135 do Decreto-Lei n. 1535, de 13/04/77, fica V.Sa |"));
    linha(caixa(QStringLiteral("| avisado(a) de que sairá de ferias no dia ") + ddmmyyyy(p.dfi)
                + QStringLiteral(" e que terminara no dia ") + ddmmyyyy(p.dff) + QLatin1Char(',')));
    linha(caixa(QStringLiteral("| referente ao periodo de: ") + ddmmyyyy(p.pfi) + QStringLiteral(" a ")
                + ddmmyyyy(p.pff)));
    linha(RegraDupla);
    linha(m_o.covidAviso ? caixa(QStringLiteral("| ") + m_o.textoCovid.left(85)) : Vazia);
    linha(Vazia);
    linha(caixa(QStringLiteral("|    ") + m_empresa.cidade.trimmed() + QStringLiteral(" - ") + m_empresa.estado.trimmed()
                + QStringLiteral(", ") + m_o.aviso + QStringLiteral("           ---------------------------------------------")));
    linha(caixa(QStringLiteral("|                                          ") + m_empresa.razaoSocial));
    linha(Separador);
    linha(QStringLiteral("| Ciente                                                                                 |"));
    linha(Vazia);
    linha(QStringLiteral("|                                            -----------------------------------------   |"));
    linha(QStringLiteral("|            DATA: ____/____/______                   ASSINATURA DO EMPREGADO            |"));
    linha(Regra);
}

} // namespace kx::payroll::ferias

// --- the A4 page ------------------------------------------------------------------

namespace kx::payroll::ferias {

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

QList<PaginaFerias> distribuiCodigos(const QList<CodigoFerias> &codigos)
{
    QList<PaginaFerias> paginas(1);
    int slot = 1;
    int lado = -1; // 0 earnings, 1 deductions; -1 at the top of the receipt
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        const CodigoFerias &c = codigos.at(i);
        const int esteLado = c.desconto ? 1 : 0;
        int alvo = slot + (lado >= 0 && esteLado != lado ? 1 : 0);
        const bool ultimo = i == codigos.size() - 1;
        // Slot 19 holds a code only when nothing follows it.
        if (alvo > SlotsA4 || (alvo == SlotsA4 && !ultimo)) {
            paginas.last().vagas[SlotsA4 - 1] = SlotA4{{}, QStringLiteral("Continua..."), {}, {}, {}};
            paginas.append(PaginaFerias{});
            paginas.last().vagas[0].descricao = QStringLiteral("Continuação...");
            alvo = 2;
        }
        SlotA4 &s = paginas.last().vagas[alvo - 1];
        s.codigo = c.codch;
        s.descricao = c.descricao;
        // The INSS rate is not shown; the IRRF bracket has a figure of its own.
        const bool inss = c.gprov == QLatin1String("IN") || c.gprov == QLatin1String("IA");
        s.referencia = inss ? QString() : c.referencia;
        // An informative item is listed outside the money columns' sums.
        const QString v = valorA4(c.informativo ? 0 : c.valor);
        (c.desconto ? s.desconto : s.vencimento) = v;
        slot = alvo + 1;
        lado = esteLado;
    }
    paginas.last().comRodape = true;
    return paginas;
}

QStringList notasFerias(const EmpregadoContraCheque &e, const OpcoesReciboFerias &o)
{
    QStringList notas;
    if (o.imprimeConta && !e.conta.trimmed().isEmpty())
        notas << contaBancaria(e);
    OpcoesContraCheque aniversario;
    aniversario.competencia = o.competencia;
    aniversario.maniv = o.maniv;
    if (aniversarioNoMes(e.nascimento, aniversario))
        notas << QStringLiteral("Especialmente no dia: ") + e.nascimento.toString(QStringLiteral("dd/MM"))
                     + QStringLiteral(", ") + o.maniv;
    for (const QString &obs : e.obs)
        if (!obs.trimmed().isEmpty())
            notas << obs.trimmed();
    return notas;
}

QString socioAssinante(Database *db, Transaction *tr, int empresa)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select NOME_SOCIO, CARGO, ASSINA from O_SOCIOS where COD_EMP = :emp order by COD_SOCIO"));
    q.setParams({{QStringLiteral("emp"), empresa}});
    QString assinante;
    for (q.open(); !q.eof(); q.next())
        if (q.asString(QStringLiteral("ASSINA")).trimmed() == QLatin1String("S"))
            assinante = PreparaSefip(q.asString(QStringLiteral("NOME_SOCIO"))).trimmed() + QStringLiteral(" (")
                        + PreparaSefip(q.asString(QStringLiteral("CARGO"))).trimmed() + QLatin1Char(')');
    return assinante;
}

namespace {

ReportFont fonte(int altura, bool negrito = false)
{
    return {QStringLiteral("Arial"), altura, negrito, false};
}

const double Esquerda = 57;
const double Largura = 718;
const double Direita = Esquerda + Largura;
const double Centro = Esquerda + Largura / 2;
const int Campo = 11;
const int Bloco = 13;
const QString Assinatura = QStringLiteral("________________________________________________________");
const QString LinhaCorte = QStringLiteral(
    ">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - <");

// A caption ending just before the value that follows it at x.
void rotulo(ReportDocument &doc, double x, double y, const QString &texto, int altura = Campo)
{
    doc.text(x - 4, y, texto, fonte(altura, true), TextAlign::Right);
}

void moldura(ReportDocument &doc, double topo, double base)
{
    doc.box(QRectF(Esquerda, topo, Largura, base - topo));
}

void assina(ReportDocument &doc, double y, const QString &papel, const QString &nome)
{
    doc.text(Centro + 110, y, Assinatura, fonte(Bloco), TextAlign::Center);
    doc.text(Centro + 110, y + 16, papel, fonte(Bloco), TextAlign::Center);
    doc.text(Centro + 110, y + 32, nome, fonte(Bloco, true), TextAlign::Center);
}

} // namespace

void desenhaReciboFeriasA4(ReportDocument &doc, const EmpresaA4 &empresa, const ReciboFerias &r,
                           const QList<EntradaMes> &entradas, const OpcoesReciboFerias &o)
{
    const EmpregadoContraCheque &e = r.empregado;
    const PeriodoFerias &p = o.periodo;
    CabecalhoA4 c = cabecalhoA4(empresa, e, o.competencia, o.comLogo);
    tomadorA4(c, empresa, e, entradas);
    const QString empregador = o.assinante.isEmpty() ? PreparaSefip(empresa.cadastro.razaoSocial).trimmed()
                                                     : o.assinante;
    const QString trabalhador = PreparaSefip(e.empregado).trimmed();
    const QString gozo = ddmmyyyy(p.dfi) + QStringLiteral(" a ") + ddmmyyyy(p.dff);
    const QString periodo = ddmmyyyy(p.pfi) + QStringLiteral(" a ") + ddmmyyyy(p.pff);
    const FigurasA4 &f = r.figuras;

    for (const PaginaFerias &pagina : distribuiCodigos(r.codigos)) {
        doc.newPage();
        // The company.
        moldura(doc, 19, 107);
        doc.text(Centro, 22, QStringLiteral("Recibo de Pagamento de Férias"), fonte(21, true), TextAlign::Center);
        const double deslocamento = o.comLogo ? 69 : 0;
        if (o.comLogo && !c.logotipo.isNull())
            doc.image(QRectF(Esquerda + 3, 24, 66, 78), c.logotipo);
        rotulo(doc, 130 + deslocamento, 46, QStringLiteral("Empresa :"));
        doc.text(130 + deslocamento, 46, c.razaoSocial, fonte(Campo));
        rotulo(doc, 130 + deslocamento, 64, QStringLiteral("Endereço :"));
        doc.text(130 + deslocamento, 64, c.endereco, fonte(Campo));
        rotulo(doc, 130 + deslocamento, 82, QStringLiteral("CNPJ :"));
        doc.text(130 + deslocamento, 82, c.cnpj, fonte(Campo));
        rotulo(doc, 395, 82, QStringLiteral("Inscrição :"));
        doc.text(395, 82, c.inscricao, fonte(Campo));
        rotulo(doc, 640, 82, QStringLiteral("Mês de Referência :"));
        doc.text(640, 82, c.mesReferencia, fonte(Campo));
        if (!c.tomador.isEmpty()) {
            rotulo(doc, 662, 46, c.rotuloTomador);
            doc.text(662, 46, c.tomador, fonte(Campo));
        }
        // The employee and the vacation.
        moldura(doc, 107, 149);
        rotulo(doc, 142, 112, QStringLiteral("Empregado :"));
        doc.text(142, 112, c.empregado, fonte(Campo, true));
        rotulo(doc, 585, 112, QStringLiteral("Matrícula :"));
        doc.text(585, 112, c.mat, fonte(Campo));
        rotulo(doc, 685, 112, QStringLiteral("CBO :"));
        doc.text(685, 112, c.cbo, fonte(Campo));
        rotulo(doc, 142, 130, QStringLiteral("Cargo :"));
        doc.text(142, 130, c.cargo, fonte(Campo));
        rotulo(doc, 445, 130, QStringLiteral("CTPS :"));
        doc.text(445, 130, c.ctps, fonte(Campo));
        rotulo(doc, 665, 130, QStringLiteral("Admissão :"));
        doc.text(665, 130, c.admissao, fonte(Campo));
        moldura(doc, 148, 176);
        rotulo(doc, 110, 154, QStringLiteral("Gozo :"), Bloco);
        doc.text(110, 154, gozo, fonte(Bloco, true));
        rotulo(doc, 485, 154, QStringLiteral("Período :"), Bloco);
        doc.text(485, 154, periodo, fonte(Bloco, true));
        // The items.
        doc.text(62, 178, QStringLiteral("CÓD"), fonte(Campo, true));
        doc.text(98, 178, QStringLiteral("DESCRIÇÃO"), fonte(Campo, true));
        doc.text(505, 178, QStringLiteral("REFERÊNCIA"), fonte(Campo, true), TextAlign::Center);
        doc.text(641, 178, QStringLiteral("VENCIMENTOS"), fonte(Campo, true), TextAlign::Right);
        doc.text(756, 178, QStringLiteral("DESCONTOS"), fonte(Campo, true), TextAlign::Right);
        moldura(doc, 194, 464);
        for (double x : {94.0, 482.0, 528.0, 646.0})
            doc.line(QPointF(x, 194), QPointF(x, 464));
        for (int i = 0; i < SlotsA4; ++i) {
            const SlotA4 &s = pagina.vagas.at(i);
            const double y = 196 + i * 14;
            doc.text(65, y, s.codigo, fonte(Campo));
            doc.text(98, y, s.descricao, fonte(Campo));
            doc.text(505, y, s.referencia, fonte(Campo), TextAlign::Center);
            doc.text(641, y, s.vencimento, fonte(Campo), TextAlign::Right);
            doc.text(756, y, s.desconto, fonte(Campo), TextAlign::Right);
        }
        // Notes, totals and figures: on the receipt's last page only.
        doc.text(545, 468, QStringLiteral("Total Vencimentos"), fonte(Campo, true));
        doc.text(660, 468, QStringLiteral("Total Descontos"), fonte(Campo, true));
        doc.text(545, 508, QStringLiteral("Valor Líquido"), fonte(Bloco, true));
        const char *const rotulos[] = {"Salário Base", "Sal Contr INSS", "Base Calc FGTS",
                                       "FGTS do mês",  "Base Calc IRRF", "Faixa IRRF"};
        const double coluna = Largura / 6;
        for (int i = 0; i < 6; ++i)
            doc.text(Esquerda + coluna * (i + 1) - 6, 540, QString::fromUtf8(rotulos[i]), fonte(Campo),
                     TextAlign::Right);
        if (pagina.comRodape) {
            doc.memo(QRectF(62, 466, 476, 70), notasFerias(e, o), fonte(Campo));
            doc.text(641, 484, valorA4(f.figuras.proventos), fonte(Campo), TextAlign::Right);
            doc.text(756, 484, valorA4(f.figuras.descontos), fonte(Campo), TextAlign::Right);
            doc.text(756, 508, valorA4(f.figuras.liquido()), fonte(20, true), TextAlign::Right);
            const double irrf = f.figuras.baseIrrf >= 1 ? f.figuras.baseIrrf : 0;
            const QString valores[] = {valorA4(f.salarioBase), valorA4(f.figuras.baseInss), valorA4(f.baseFgts()),
                                       valorA4(f.fgtsMes),     valorA4(irrf),               f.faixaIrrf};
            for (int i = 0; i < 6; ++i)
                doc.text(Esquerda + coluna * (i + 1) - 6, 554, valores[i], fonte(Campo, true), TextAlign::Right);
        }
        // The receipt's signatures.
        moldura(doc, 572, 659);
        doc.text(70, 600, QStringLiteral("DATA: ____/____/______"), fonte(Bloco));
        assina(doc, 596, QStringLiteral("Assinatura do empregador"), empregador);
        moldura(doc, 658, 760);
        doc.memo(QRectF(62, 662, 708, 34),
                 {QStringLiteral("Confirmo como exatos todos os registros acima, que conferi, declaro ter recebido o "
                                 "valor constante deste recibo de férias.")},
                 fonte(Bloco));
        if (o.covidRecibo)
            doc.text(62, 694, o.textoCovid, fonte(Campo));
        doc.text(70, 724, QStringLiteral("DATA: ____/____/______"), fonte(Bloco));
        assina(doc, 708, QStringLiteral("Assinatura do trabalhador"), trabalhador);
        if (o.nota)
            doc.text(62, 763, o.textoNota, fonte(Campo));
        doc.text(Centro, 778, LinhaCorte, fonte(Campo), TextAlign::Center);
        // The notice.
        moldura(doc, 803, 846);
        doc.text(Centro, 808, QStringLiteral("AVISO DE FERIAS"), fonte(Bloco, true), TextAlign::Center);
        doc.text(Centro, 826, QStringLiteral("Comunicação a(o) Sr.(a) ") + trabalhador, fonte(Bloco),
                 TextAlign::Center);
        moldura(doc, 845, 882);
        doc.memo(QRectF(62, 848, 708, 34),
                 {QStringLiteral("De acordo com o artigo 135 do Decreto-Lei n. 1535, de 13/04/77, fica V.Sa avisado(a) "
                                 "de que sairá de ferias no dia ")
                  + ddmmyyyy(p.dfi) + QStringLiteral(" e que terminará no dia ") + ddmmyyyy(p.dff)
                  + QStringLiteral(", referente ao período de: ") + periodo},
                 fonte(Campo + 1));
        moldura(doc, 881, 981);
        if (o.covidAviso)
            doc.text(62, 886, o.textoCovid, fonte(Campo));
        doc.text(70, 924,
                 empresa.cadastro.cidade.trimmed() + QStringLiteral(" - ") + empresa.cadastro.estado.trimmed()
                     + QStringLiteral(", ") + o.aviso,
                 fonte(Bloco));
        assina(doc, 916, QStringLiteral("Assinatura do empregador"), empregador);
        moldura(doc, 980, 1063);
        doc.text(62, 986, QStringLiteral("Ciente"), fonte(Bloco, true));
        doc.text(70, 1030, QStringLiteral("DATA: ____/____/______"), fonte(Bloco));
        assina(doc, 1010, QStringLiteral("Assinatura do trabalhador"), trabalhador);
    }
}

} // namespace kx::payroll::ferias
