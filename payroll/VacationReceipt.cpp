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

QList<FaixaFaltas> carregaFaixasFaltas(Database *db, Transaction *tr)
{
    QList<FaixaFaltas> faixas;
    Query q(db, tr);
    q.setSql(QStringLiteral("select FAI, FAS, DI12 from T_FALTASI order by FAI, FAS"));
    for (q.open(); !q.eof(); q.next())
        faixas << FaixaFaltas{q.asInteger(QStringLiteral("FAI")), q.asInteger(QStringLiteral("FAS")),
                              int(q.asDouble(QStringLiteral("DI12")))};
    return faixas;
}

const FaixaFaltas *faixaDasFaltas(const QList<FaixaFaltas> &faixas, int faltas)
{
    for (const FaixaFaltas &f : faixas)
        if (f.fai <= faltas && faltas <= f.fas)
            return &f;
    return faixas.isEmpty() ? nullptr : &faixas.last();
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
              + StrZero(QString::number(t.di12), 2) + QStringLiteral(" DIAS   |"));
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
