#include "taxes/ProtocoloDas.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "taxes/DarfBases.h"
#include "taxes/LinhaAtual.h"
#include "taxes/Browser.h"
#include "taxes/ProtocoloGps.h"
#include "common/DateRoutines.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace kx::taxes {

using kx::ui::dialogs;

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

QString textoDas(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

} // namespace

EmpresaDas EmpresaDas::de(Dataset *e)
{
    EmpresaDas r;
    r.COD_EMP = e->value(QStringLiteral("COD_EMP")).toInt();
    r.RAZAO_SOCIAL = textoDas(e, "RAZAO_SOCIAL");
    r.CPF_CNPJ = textoDas(e, "CPF_CNPJ");
    r.CPF_RESP = textoDas(e, "CPF_RESP");
    r.COD_ACESSO = textoDas(e, "COD_ACESSO");
    r.COD_SN = textoDas(e, "COD_SN");
    r.COD_SN_SEC = textoDas(e, "COD_SN_SEC");
    r.MICMS = textoDas(e, "MICMS");
    r.MISS = textoDas(e, "MISS");
    r.DATAF = e->value(QStringLiteral("DATAF")).toDate();
    return r;
}

Rbt12 rbt12DaEmpresa(TDM &dm, int codEmp, const QDate &mes, const QDate &inicioAtividade)
{
    const QDate primeiro(mes.year(), mes.month(), 1);
    const QDate janela = primeiro.addMonths(-12);
    const QDate ultimo = primeiro.addMonths(1).addDays(-1);
    QHash<int, qint64> centavos;
    for (const Documento &d : saidas(dm, codEmp, janela, ultimo))
        centavos[chaveMes(d.data)] += emCentavos(d.bcimp);
    for (const Documento &d : servicosPrestados(dm, codEmp, janela, ultimo))
        centavos[chaveMes(d.data)] += emCentavos(d.valor);
    QList<double> meses;
    for (QDate m = janela; m < primeiro; m = m.addMonths(1))
        meses << centavos.value(chaveMes(m)) / 100.0;
    return calculaRbt12(meses, centavos.value(chaveMes(primeiro)) / 100.0, mesesDeAtividade(inicioAtividade, primeiro));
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
        r.cpp = g.Figuras.ParteEmpresa;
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

QDate ProtocoloDas::inicioAtividade(const EmpresaDas &emp)
{
    if (emp.DATAF.isValid())
        return emp.DATAF;
    if (m_inicios.contains(emp.COD_EMP))
        return m_inicios.value(emp.COD_EMP);
    auto gravada = [this, &emp] {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select DATAF from O_EMPRESA where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), emp.COD_EMP);
        q.open();
        return q.eof() ? QDate() : q.value(0).toDate();
    };
    QDate inicio = gravada();
    while (!inicio.isValid()) {
        QString texto;
        if (!dialogs().inputQuery(QStringLiteral("Início de atividade"),
                                  QStringLiteral("A empresa ") + QString::number(emp.COD_EMP) + QStringLiteral(" - ")
                                      + emp.RAZAO_SOCIAL
                                      + QStringLiteral(" não tem a data de início de atividade no cadastro.\r\n"
                                                       "Nos 12 primeiros meses o RBT12 do Simples Nacional depende "
                                                       "dela (LC 123/2006, art. 18, § 2º).\r\n\r\n"
                                                       "Data de início de atividade (dd/mm/aaaa):"),
                                  texto))
            break;
        try {
            const QDate dada = StrToDate(texto.trimmed());
            // Another desk may have filled it meanwhile: its date stands.
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("update O_EMPRESA set DATAF = :dataf where COD_EMP = :emp and DATAF is null"));
            q.setParam(QStringLiteral("dataf"), dada.startOfDay());
            q.setParam(QStringLiteral("emp"), emp.COD_EMP);
            q.exec();
            m_dm.Tran_Main->commitRetaining();
            inicio = gravada();
        } catch (const EConvertError &e) {
            dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
        }
    }
    m_inicios.insert(emp.COD_EMP, inicio);
    return inicio;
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

namespace {

QString semInicioAtividade()
{
    return QStringLiteral("Sem a data de início de atividade da empresa o Simples Nacional não foi calculado.");
}

} // namespace

void ProtocoloDas::Calcula_Servico()
{
    const Competencia comp = competencia(cp);
    const EmpresaDas emp = empresa();
    ValorDAS = 0;
    const QDate inicio = inicioAtividade(emp);
    if (!inicio.isValid()) {
        Memo1 << semInicioAtividade();
        return;
    }
    const QDate janelaIni = comp.DataIni.addMonths(-12);
    const QDate janelaFim = comp.DataIni.addDays(-1);
    const QHash<int, double> folha = folhaBruta(m_dm, emp.COD_EMP, janelaIni, janelaFim);

    EntradaServico e;
    e.cp = cp;
    e.Anexo = Anexo;
    e.inicio = comp.DataIni;
    e.fim = comp.DataFim;
    e.rbt12 = rbt12DaEmpresa(m_dm, emp.COD_EMP, comp.DataIni, inicio);
    int i = 0;
    for (QDate m = janelaIni; m < comp.DataIni; m = m.addMonths(1), ++i) {
        MesDas mes;
        mes.mes = m;
        mes.faturamento = e.rbt12.meses.value(i);
        mes.folha = folha.value(chaveMes(m));
        const GpsDoMes gps = m_gps(emp.COD_EMP, m);
        mes.cpp = gps.cpp;
        mes.fgts = gps.fgts;
        e.meses.append(mes);
    }
    for (const Documento &d : servicosPrestados(m_dm, emp.COD_EMP, comp.DataIni, comp.DataFim))
        e.receitaMes += d.valor;
    // A first month of activity weighs the month's own payroll.
    if (e.rbt12.mesesAtividade == 0) {
        e.periodo.mes = comp.DataIni;
        e.periodo.faturamento = e.rbt12.doMes;
        e.periodo.folha = folhaBruta(m_dm, emp.COD_EMP, comp.DataIni, comp.DataFim).value(chaveMes(comp.DataIni));
        const GpsDoMes gps = m_gps(emp.COD_EMP, comp.DataIni);
        e.periodo.cpp = gps.cpp;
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
    if (e.vendas || e.servicos) {
        const auto docs = e.vendas ? saidas(m_dm, emp.COD_EMP, inicioAno, comp.DataFim)
                                   : servicosPrestados(m_dm, emp.COD_EMP, inicioAno, comp.DataFim);
        for (const Documento &d : docs) {
            if (e.vendas && d.bcimp != 0 && d.codIr.contains(QLatin1Char('S')))
                e.meses[d.data.month() - 1] += d.bcimp;
            if (e.servicos && d.valor != 0)
                e.meses[d.data.month() - 1] += d.valor;
            if (d.bcimp != 0 && d.data >= comp.DataIni)
                e.base += d.bcimp;
        }
    }
    ValorDAS = 0;
    if (emCentavos(e.base) > 0) {
        const QDate inicio = inicioAtividade(emp);
        if (!inicio.isValid()) {
            Memo1 << semInicioAtividade();
            return;
        }
        e.rbt12 = rbt12DaEmpresa(m_dm, emp.COD_EMP, comp.DataIni, inicio);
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
