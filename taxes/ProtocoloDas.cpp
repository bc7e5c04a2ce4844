#include "taxes/ProtocoloDas.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "taxes/DarfBases.h"
#include "taxes/LinhaAtual.h"
#include "taxes/Browser.h"
#include "taxes/ProtocoloGps.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace kx::taxes {

namespace {

int chaveMes(const QDate &d)
{
    return d.year() * 100 + d.month();
}

// Amounts of a company's documents by month: the services provided (a
// service taken never counts) or the exits.
struct Documento
{
    QDate data;
    double valor = 0;
    double bcimp = 0;
    QString codIr;
};

// The documents of a company between two days, read by the select given
// (its first column the date).
QList<Documento> documentos(TDM &dm, const QString &sql, int emp, const QDate &de, const QDate &ate,
                            const std::function<Documento(Query &)> &le)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("de"), de.startOfDay());
    q.setParam(QStringLiteral("depois"), ate.addDays(1).startOfDay());
    QList<Documento> r;
    for (q.open(); !q.eof(); q.next()) {
        Documento d = le(q);
        d.data = q.value(0).toDateTime().date();
        r.append(d);
    }
    return r;
}

QList<Documento> servicosPrestados(TDM &dm, int emp, const QDate &de, const QDate &ate)
{
    return documentos(dm,
                      QStringLiteral("SELECT DATA, VALOR, BCIMP FROM O_SERVICO\n"
                                     "WHERE COD_EMP = :emp AND DATA >= :de AND DATA < :depois\n"
                                     "AND (TOM_PRE <> 'T' OR TOM_PRE IS NULL)\n"
                                     "ORDER BY DATA"),
                      emp, de, ate, [](Query &q) {
                          return Documento{{}, q.asDouble(QStringLiteral("VALOR")), q.asDouble(QStringLiteral("BCIMP")), {}};
                      });
}

QList<Documento> saidas(TDM &dm, int emp, const QDate &de, const QDate &ate)
{
    return documentos(dm,
                      QStringLiteral("SELECT DATAS, BCIMP, COD_IR FROM F_SAIDA\n"
                                     "WHERE COD_EMP = :emp AND DATAS >= :de AND DATAS < :depois\n"
                                     "ORDER BY DATAS"),
                      emp, de, ate, [](Query &q) {
                          return Documento{{}, 0, q.asDouble(QStringLiteral("BCIMP")), q.asString(QStringLiteral("COD_IR"))};
                      });
}

// The gross payroll by month: earnings of active employees not dismissed
// before the window and admitted by its end; advances and lines without a
// calculation type are left out.
QHash<int, double> folhaBruta(TDM &dm, int emp, const QDate &de, const QDate &ate)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P.DATAP, P.VALOR, P.TIPO, T.RD FROM P_PROVENTOS P\n"
                            "INNER JOIN P_FOLHA F ON F.COD_EMP = P.COD_EMP AND F.MAT = P.MAT\n"
                            "LEFT OUTER JOIN P_PTRD T ON T.CODCH = P.CODCH\n"
                            "WHERE P.COD_EMP = :emp AND F.ATIVO = 'S' AND F.ADMISSAO < :depois\n"
                            "AND (F.DEMISSAO IS NULL OR F.DEMISSAO >= :de)\n"
                            "AND P.DATAP >= :de AND P.DATAP < :depois\n"
                            "ORDER BY P.DATAP, P.CODCH"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("de"), de.startOfDay());
    q.setParam(QStringLiteral("depois"), ate.addDays(1).startOfDay());
    QHash<int, double> r;
    for (q.open(); !q.eof(); q.next()) {
        const QString tipo = q.asString(QStringLiteral("TIPO")).trimmed();
        if (q.asString(QStringLiteral("RD")).trimmed() != QLatin1String("R") || tipo.isEmpty()
            || tipo == QLatin1String("A"))
            continue;
        r[chaveMes(q.asDateTime(QStringLiteral("DATAP")).date())] += q.asDouble(QStringLiteral("VALOR"));
    }
    return r;
}

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

} // namespace

EmpresaDas EmpresaDas::de(Dataset *e)
{
    EmpresaDas r;
    r.COD_EMP = e->value(QStringLiteral("COD_EMP")).toInt();
    r.RAZAO_SOCIAL = texto(e, "RAZAO_SOCIAL");
    r.CPF_CNPJ = texto(e, "CPF_CNPJ");
    r.CPF_RESP = texto(e, "CPF_RESP");
    r.COD_ACESSO = texto(e, "COD_ACESSO");
    r.COD_SN = texto(e, "COD_SN");
    r.COD_SN_SEC = texto(e, "COD_SN_SEC");
    r.MICMS = texto(e, "MICMS");
    r.MISS = texto(e, "MISS");
    return r;
}

GpsMensal gpsPeloServico(TDM &dm)
{
    return [&dm](int codEmp, const QDate &mes) {
        ProtocoloGps g(dm);
        g.Tag = codEmp;
        g.cp = mes.toString(QStringLiteral("MM/yyyy"));
        g.FormShow();
        g.cp = mes.toString(QStringLiteral("MM/yyyy"));
        g.Pesquisa();
        g.btnCalcularClick();
        GpsDoMes r;
        r.inss = g.valor(QStringLiteral("edtTotal")) / 10000.0;
        r.fgts = StrToFloatDef(TiraPontos(g.texto(QStringLiteral("edtFgts"))).trimmed(), 0);
        return r;
    };
}

ProtocoloDas::ProtocoloDas(TDM &dm, QObject *parent) : QObject(parent), m_dm(dm), m_gps(gpsPeloServico(dm))
{
    IBQuery1 = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("IBQuery1"), this);
    IBQuery1->setTableName(QStringLiteral("O_EMPRESA"));
}

ProtocoloDas::~ProtocoloDas() = default;

void ProtocoloDas::FormShow()
{
    cp = kx::clock::today().addDays(-25).toString(QStringLiteral("MM/yyyy"));
    const QVariant ordem = temLinha(m_dm.OS_Variavel) ? m_dm.OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")) : QVariant(0);
    kx::data::reabre(IBQuery1,
                     {QStringLiteral("select * From O_Empresa\nWhere cod_trib = 'Y'") + kx::data::ordemEmpresas(ordem), {}});
    IBQuery1->first();
    QVariant procurada;
    if (Tag == 1 && temLinha(m_dm.OS_Empresas))
        procurada = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    else if (Tag == 2)
        procurada = EmpresaDarf;
    if (procurada.isValid() && !IBQuery1->locate(QStringLiteral("COD_EMP"), procurada))
        IBQuery1->first();
}

bool ProtocoloDas::naEmpresaDoChamador() const
{
    if (!temLinha(IBQuery1))
        return false;
    QVariant procurada;
    if (Tag == 1 && temLinha(m_dm.OS_Empresas))
        procurada = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    else if (Tag == 2)
        procurada = EmpresaDarf;
    return procurada.isValid() && IBQuery1->value(QStringLiteral("COD_EMP")).toInt() == procurada.toInt();
}

EmpresaDas ProtocoloDas::empresa() const
{
    return EmpresaDas::de(IBQuery1);
}

QList<FaixaSimples> ProtocoloDas::faixas(const QDate &inicio, const QDate &fim) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_SN, PERIODOI, PERIODOF, RI, RS, AL, PD from T_AL_SN\n"
                            "Where periodoi <= :inicio AND (periodof >= :fim OR periodof IS NULL)\n"
                            "ORDER BY cod_sn, rs"));
    q.setParam(QStringLiteral("inicio"), inicio);
    q.setParam(QStringLiteral("fim"), fim);
    QList<FaixaSimples> r;
    for (q.open(); !q.eof(); q.next()) {
        FaixaSimples f;
        f.COD_SN = q.asString(QStringLiteral("COD_SN")).trimmed();
        f.PERIODOI = q.value(QStringLiteral("PERIODOI")).toDate();
        f.PERIODOF = q.value(QStringLiteral("PERIODOF")).toDate();
        f.RI = q.asDouble(QStringLiteral("RI"));
        f.RS = q.asDouble(QStringLiteral("RS"));
        f.AL = q.asDouble(QStringLiteral("AL"));
        f.PD = q.asDouble(QStringLiteral("PD"));
        r.append(f);
    }
    return r;
}

void ProtocoloDas::Calcula_Servico()
{
    const Competencia comp = competencia(cp);
    const EmpresaDas emp = empresa();
    const QDate janelaIni = comp.DataIni.addMonths(-12);
    const QDate janelaFim = comp.DataIni.addDays(-1);

    QHash<int, double> faturamento;
    for (const Documento &d : servicosPrestados(m_dm, emp.COD_EMP, janelaIni, janelaFim))
        faturamento[chaveMes(d.data)] += d.valor;
    const QHash<int, double> folha = folhaBruta(m_dm, emp.COD_EMP, janelaIni, janelaFim);

    EntradaServico e;
    e.cp = cp;
    e.Anexo = Anexo;
    e.inicio = comp.DataIni;
    e.fim = comp.DataFim;
    for (QDate m = janelaIni; m < comp.DataIni; m = m.addMonths(1)) {
        MesDas mes;
        mes.mes = m;
        mes.faturamento = faturamento.value(chaveMes(m));
        mes.folha = folha.value(chaveMes(m));
        const GpsDoMes gps = m_gps(emp.COD_EMP, m);
        mes.inss = gps.inss;
        mes.fgts = gps.fgts;
        e.meses.append(mes);
    }
    for (const Documento &d : servicosPrestados(m_dm, emp.COD_EMP, comp.DataIni, comp.DataFim))
        e.receitaMes += d.valor;
    // A first month of activity weighs the month's own payroll.
    double revenue12 = 0;
    for (const MesDas &m : e.meses)
        revenue12 += m.faturamento;
    if (emCentavos(revenue12) <= 0 && emCentavos(e.receitaMes) > 0) {
        e.periodo.mes = comp.DataIni;
        e.periodo.faturamento = e.receitaMes;
        e.periodo.folha = folhaBruta(m_dm, emp.COD_EMP, comp.DataIni, comp.DataFim).value(chaveMes(comp.DataIni));
        const GpsDoMes gps = m_gps(emp.COD_EMP, comp.DataIni);
        e.periodo.inss = gps.inss;
        e.periodo.fgts = gps.fgts;
    }
    e.faixas = faixas(comp.DataIni, comp.DataFim);
    const ApuracaoDas a = apuraServico(e);
    Anexo = a.Anexo;
    ValorDAS = a.ValorDAS;
    Memo1 += a.linhas;
}

void ProtocoloDas::Calcula_Comercio()
{
    const Competencia comp = competencia(cp);
    const EmpresaDas emp = empresa();
    const QString anexo = Anexo.trimmed();
    EntradaComercio e;
    e.cp = cp;
    e.Anexo = anexo;
    e.inicio = comp.DataIni;
    e.fim = comp.DataFim;
    e.vendas = emp.MICMS == QLatin1String("S") && (anexo == QLatin1String("AX I") || anexo == QLatin1String("AX II"));
    e.servicos = emp.MISS == QLatin1String("S")
        && (anexo == QLatin1String("AX III") || anexo == QLatin1String("AX IV") || anexo == QLatin1String("AX VI"));
    const QDate inicioAno(comp.ano, 1, 1);
    const QDate janelaIni = comp.DataIni.addMonths(-12);
    if (e.vendas || e.servicos) {
        const auto docs = e.vendas ? saidas(m_dm, emp.COD_EMP, janelaIni, comp.DataFim)
                                   : servicosPrestados(m_dm, emp.COD_EMP, janelaIni, comp.DataFim);
        for (const Documento &d : docs) {
            if (d.data >= inicioAno) {
                if (e.vendas && d.bcimp != 0 && d.codIr.contains(QLatin1Char('S')))
                    e.meses[d.data.month() - 1] += d.bcimp;
                if (e.servicos && d.valor != 0)
                    e.meses[d.data.month() - 1] += d.valor;
            }
            if (d.bcimp == 0)
                continue;
            if (d.data >= comp.DataIni)
                e.base += d.bcimp;
            else if (d.data >= janelaIni)
                e.rbt12 += d.bcimp;
        }
    }
    e.faixas = faixas(comp.DataIni, comp.DataFim);
    const ApuracaoDas a = apuraComercio(e);
    ValorDAS = a.ValorDAS;
    Memo1 += a.linhas;
}

void ProtocoloDas::clicaEmpresa()
{
    ValorDAS = 0;
    TotalDAS = 0;
    Memo1.clear();
    if (!temLinha(IBQuery1))
        return;
    const EmpresaDas emp = empresa();
    Memo1 << QStringLiteral("RAZÃO SOCIAL.: ") + emp.RAZAO_SOCIAL << QStringLiteral("CNPJ.........: ") + emp.CPF_CNPJ
          << QStringLiteral("CPF RESP.....: ") + emp.CPF_RESP
          << QStringLiteral("CODIGO ACESSO: ") + PreparaSefip(emp.COD_ACESSO).trimmed() << QString();
    auto calcula = [this](const QString &anexo) {
        Anexo = anexo;
        if (anexoDeServicos(anexo))
            Calcula_Servico();
        else
            Calcula_Comercio();
        TotalDAS += ValorDAS;
    };
    calcula(emp.COD_SN);
    if (!emp.COD_SN_SEC.isEmpty())
        calcula(emp.COD_SN_SEC);
    if (emCentavos(TotalDAS) != emCentavos(ValorDAS)) {
        Memo1 << QString() << linhaTotalSimples(TotalDAS);
        ValorDAS = TotalDAS;
    }
}

double ProtocoloDas::valorDoMes()
{
    Memo1.clear();
    ValorDAS = 0;
    if (!naEmpresaDoChamador())
        return 0;
    const EmpresaDas emp = empresa();
    auto calcula = [this](const QString &anexo) {
        Anexo = anexo;
        if (anexo == QLatin1String("AX V"))
            Calcula_Servico();
        else
            Calcula_Comercio();
        return ValorDAS;
    };
    double valor = calcula(emp.COD_SN);
    if (!emp.COD_SN_SEC.isEmpty())
        valor += calcula(emp.COD_SN_SEC);
    return valor;
}

void ProtocoloDas::copiaCampos()
{
    if (!temLinha(IBQuery1))
        return;
    const EmpresaDas emp = empresa();
    CNPJ = PreparaSefip(emp.CPF_CNPJ).trimmed();
    CPFResp = PreparaSefip(emp.CPF_RESP).trimmed();
    CodigoAcesso = PreparaSefip(emp.COD_ACESSO).trimmed();
}

QString ProtocoloDas::enderecoPortal() const
{
    return entradaSimplesNacional();
}

void configuraDas(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.setFoldAccents(true);
    job.setPreview(true);
    job.setTitle(QStringLiteral("DAS - SIMPLES NACIONAL"));
}

void imprimeDas(kx::print::TextPrintJob &job, const QStringList &linhas)
{
    const int porPagina = job.linesPerPage() - 2;
    const QString margem(10, QLatin1Char(' '));
    for (int i = 0; i < linhas.size(); ++i) {
        if (i > 0 && i % porPagina == 0)
            job.newPage();
        job.print(2 + i % porPagina, 1, margem + linhas.at(i));
    }
}

} // namespace kx::taxes
