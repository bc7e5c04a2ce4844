#include "taxes/ProtocoloGps.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/OU_AvulsoRegras.h"
#include "registers/UEmpresasPesquisa.h"
#include "taxes/LinhaAtual.h"

#include <QDateTime>
#include <QScopeGuard>

namespace kx::taxes {

namespace {

using kx::ui::dialogs;

QString coluna(Dataset *ds, const char *nome)
{
    return temLinha(ds) ? ds->value(QLatin1String(nome)).toString().trimmed() : QString();
}

QDate ultimoDia(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QString textoSql(const QDate &d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

QString valorTexto(double v)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), v);
}

// The first day of a "MM/YYYY" text; EConvertError when it is none.
QDate primeiroDiaDe(const QString &mesAno)
{
    return StrToDate(QStringLiteral("01/") + mesAno.trimmed());
}

const QStringList &moedas()
{
    static const QStringList nomes{
        QStringLiteral("edtVrInss"), QStringLiteral("edtVrRetInss"), QStringLiteral("edtVrInssRet"),
        QStringLiteral("edtVrCompRest"), QStringLiteral("edtOutEnt"),   QStringLiteral("edtOutVr1"),
        QStringLiteral("edtOutVr2"),  QStringLiteral("edtMulta"),     QStringLiteral("edtJuros"),
        QStringLiteral("edtTotal"),   QStringLiteral("edtSalEmp"),    QStringLiteral("edtSalAut"),
        QStringLiteral("edtSeg"),     QStringLiteral("edtEmp"),       QStringLiteral("edtDed"),
        QStringLiteral("edtComp"),    QStringLiteral("valor_fd"),     QStringLiteral("fatu")};
    return nomes;
}

} // namespace

ProtocoloGps::ProtocoloGps(TDM &dm, QObject *parent)
    : QObject(parent), m_dm(dm)
{
    QEmp = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("QEmp"), this);
    QEmp->setTableName(QStringLiteral("O_EMPRESA"));
    QTomProv = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("QTomProv"), this);
    QTomProv->setTableName(QStringLiteral("P_TOMADOR"));
    IBQuery2 = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("IBQuery2"), this);
    IBQuery2->setTableName(QStringLiteral("P_FOLHA"));
    for (const QString &nome : moedas())
        m_moeda.insert(nome, 0);
}

ProtocoloGps::~ProtocoloGps() = default;

const QStringList &ProtocoloGps::nomesMoeda()
{
    return moedas();
}

qint64 ProtocoloGps::valor(const QString &nome) const
{
    return m_moeda.value(nome);
}

void ProtocoloGps::setValor(const QString &nome, qint64 v)
{
    m_moeda.insert(nome, v);
}

QString ProtocoloGps::texto(const QString &nome) const
{
    return m_textos.value(nome);
}

void ProtocoloGps::setTexto(const QString &nome, const QString &t)
{
    m_textos.insert(nome, t);
}

QString ProtocoloGps::siteReceita()
{
    return QStringLiteral("www.gov.br/receitafederal");
}

EmpresaGps ProtocoloGps::empresa() const
{
    return EmpresaGps::de(QEmp);
}

void ProtocoloGps::enderecoGuia(Dataset *ds, const char *fone, const char *estado)
{
    GuiaEndereco = coluna(ds, "ENDERECO") + QStringLiteral(", ") + coluna(ds, "NUMERO") + QStringLiteral("-") +
                   coluna(ds, "COMPLEMENTO");
    GuiaFone = coluna(ds, fone);
    GuiaBairro = coluna(ds, "BAIRRO");
    GuiaCidade = coluna(ds, "CIDADE");
    GuiaEstado = coluna(ds, estado);
    GuiaCep = coluna(ds, "CEP");
}

QVariant ProtocoloGps::codEmp() const
{
    return temLinha(QEmp) ? QEmp->value(QStringLiteral("COD_EMP")) : QVariant();
}

void ProtocoloGps::datasDe(const QString &mesAno)
{
    InicioMes = primeiroDiaDe(mesAno);
    FimMes = ultimoDia(InicioMes);
    InicioMesSQL = textoSql(InicioMes);
    FimMesSQL = textoSql(FimMes);
}

const Feriados &ProtocoloGps::feriados()
{
    if (!m_feriadosLidos) {
        m_feriados = Feriados::carrega(m_dm.DB_Main, m_dm.Tran_Main);
        m_feriadosLidos = true;
    }
    return m_feriados;
}

QDate ProtocoloGps::vencimento()
{
    const QDate inicio = primeiroDiaDe(cp);
    return vencimentoGps(inicio.month(), inicio.year(), coluna(m_dm.TS_CRInss, "COD_RINSS"),
                         RadioGroup2 == DecimoTerceiro, feriados());
}

void ProtocoloGps::carregaTabelas()
{
    using kx::data::reabre;
    reabre(m_dm.TS_Ocorr, {QStringLiteral("select * from T_Ocor\nORDER BY cod_ocor"), {}});
    reabre(m_dm.PS_Ptrd, {QStringLiteral("select * from P_PTRD\nORDER BY codch"), {}});
    reabre(m_dm.TS_Fpas, {QStringLiteral("select * from T_Fpas\nORDER BY cod_fpas"), {}});
    reabre(m_dm.TS_Caf, {QStringLiteral("select * from T_Caf\nORDER BY cod_caf"), {}});
    // The items, FPAS and exposure codes are read once into memory: every
    // payroll line looks its item up.
    m_itens.clear();
    for (m_dm.PS_Ptrd->first(); !m_dm.PS_Ptrd->eof(); m_dm.PS_Ptrd->next())
        m_itens.insert(coluna(m_dm.PS_Ptrd, "CODCH"),
                       {coluna(m_dm.PS_Ptrd, "INSS"), coluna(m_dm.PS_Ptrd, "FGTS"), coluna(m_dm.PS_Ptrd, "GPROV")});
    m_fpas.clear();
    for (m_dm.TS_Fpas->first(); !m_dm.TS_Fpas->eof(); m_dm.TS_Fpas->next())
        m_fpas.insert(coluna(m_dm.TS_Fpas, "COD_FPAS"),
                      {true, m_dm.TS_Fpas->value(QStringLiteral("PERC_EMP")).toDouble(),
                       m_dm.TS_Fpas->value(QStringLiteral("PERC_TERC")).toDouble()});
    m_ocorrencias.clear();
    for (m_dm.TS_Ocorr->first(); !m_dm.TS_Ocorr->eof(); m_dm.TS_Ocorr->next())
        m_ocorrencias.insert(m_dm.TS_Ocorr->value(QStringLiteral("COD_OCOR")).toInt(),
                             m_dm.TS_Ocorr->value(QStringLiteral("PERC")).toDouble());
    m_tabelas = true;
}

void ProtocoloGps::FormShow()
{
    BitBtn1 = true;
    if (Tag == 0) {
        const QDate base = kx::clock::today().addDays(-22);
        cp = base.toString(QStringLiteral("MM/yyyy"));
        setTexto(QStringLiteral("edtVenc"),
                 vencimentoGps(base.month(), base.year(), QString(), false, feriados()).toString(QStringLiteral("dd/MM/yyyy")));
    }
    kx::data::reabre(m_dm.TS_CRInss, {QStringLiteral("Select * from T_CRINSS\n"
                                                     "Where cod_rinss in (Select DISTINCT CODGPS from O_empresa)"),
                                      {}});
    carregaTabelas();
    Atualiza_cr();
    if (Tag != 0) {
        edtFgtsVisivel = true;
        ModoTomador = QStringLiteral("T");
        Rd_calemp = empresa().calculaParteEmpresa() ? 0 : 1;
    } else {
        foco = QStringLiteral("cp");
    }
}

void ProtocoloGps::Atualiza_cr()
{
    registers::FiltroEmpresas filtro;
    if (Tag != 0) {
        filtro.restrita = Tag;
        filtro.ordem = -1;
    } else {
        if (RadioGroup1 == 0)
            filtro.semPesquisa = {QStringLiteral("CODGPS = :codgps"),
                                  {{QStringLiteral("codgps"), coluna(m_dm.TS_CRInss, "COD_RINSS")}}};
        filtro.ordem = temLinha(m_dm.OS_Variavel) ? m_dm.OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")).toInt() : 0;
    }
    kx::data::reabre(QEmp, registers::consultaEmpresas(filtro));
    QEmp->first();
}

void ProtocoloGps::Pesquisa()
{
    registers::FiltroEmpresas filtro;
    const bool buscou = Tag == 0 && !edtPesEmp.trimmed().isEmpty();
    if (Tag != 0) {
        filtro.restrita = Tag;
        filtro.ordem = -1;
    } else {
        filtro.pesquisa = edtPesEmp;
        if (RadioGroup1 == 0)
            filtro.semPesquisa = {QStringLiteral("CODGPS = :codgps"),
                                  {{QStringLiteral("codgps"), coluna(m_dm.TS_CRInss, "COD_RINSS")}}};
        filtro.ordem = temLinha(m_dm.OS_Variavel) ? m_dm.OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")).toInt() : 0;
    }
    kx::data::reabre(QEmp, registers::consultaEmpresas(filtro));
    const int linhas = QEmp->recordCount();
    QEmp->first();
    if (buscou && linhas == 0)
        dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
    if (linhas > 0) {
        kx::data::reabre(m_dm.TS_CRInss, {QStringLiteral("Select * from T_CRINSS\nWHERE cod_rinss = :codgps"),
                                          {{QStringLiteral("codgps"), coluna(QEmp, "CODGPS")}}});
        RadioGroup5Visivel = QTomProv->isOpen() && !QTomProv->isEmpty();
        ModoTomador = QStringLiteral("T");
    }
    edtPesEmp.clear();
    if (Tag == 0)
        foco = QStringLiteral("BitBtn1");
}

void ProtocoloGps::cpExit()
{
    datasDe(cp);
    const kx::data::ConsultaSql indices{QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"),
                                        {{QStringLiteral("mes"), InicioMes.month()},
                                         {QStringLiteral("ano"), InicioMes.year()}}};
    kx::data::reabre(m_dm.OS_Im, indices);
    if (m_dm.OS_Im->isEmpty() && Tag == 0) {
        kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TTF_im"), nullptr);
        kx::data::reabre(m_dm.OS_Im, indices);
    }
    setTexto(QStringLiteral("edtVenc"), vencimento().toString(QStringLiteral("dd/MM/yyyy")));
}

// ---------------------------------------------------------------------------
// The accumulation rows of the company: the competence and the eleven months
// before it, newest first.

void ProtocoloGps::garanteLinhaAcm(const QDate &data)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, COD_USUARIO)\n"
                            "select :emp, :dataa, :usuario from RDB$DATABASE\n"
                            "where not exists (select 1 from O_ACM_MES where COD_EMP = :emp and DATAA = :dataa)"));
    q.setParam(QStringLiteral("emp"), codEmp());
    q.setParam(QStringLiteral("dataa"), meiaNoite(data));
    q.setParam(QStringLiteral("usuario"), temLinha(m_dm.OS_Usuario) ? m_dm.OS_Usuario->value(QStringLiteral("COD_USUARIO"))
                                                                    : QVariant());
    kx::data::insereSeFaltar(q, m_dm.Tran_Main);
}

void ProtocoloGps::abreJanela()
{
    const QDate fim = ultimoDia(primeiroDiaDe(cp));
    const QDate antes = fim.addDays(-350);
    const QDate inicio(antes.year(), antes.month(), 1);
    JanelaFim = textoSql(fim);
    JanelaInicio = textoSql(inicio);
    garanteLinhaAcm(fim);
    kx::data::reabre(m_dm.OS_Acm, {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp\n"
                                                  "AND dataa >= :inicio\nAND dataa < :depois\nORDER BY dataa DESC"),
                                   {{QStringLiteral("emp"), codEmp()},
                                    {QStringLiteral("inicio"), meiaNoite(inicio)},
                                    {QStringLiteral("depois"), meiaNoite(fim.addDays(1))}}});
    m_janela.clear();
    for (m_dm.OS_Acm->first(); !m_dm.OS_Acm->eof(); m_dm.OS_Acm->next()) {
        LinhaAcm l;
        l.data = m_dm.OS_Acm->value(QStringLiteral("DATAA")).toDateTime().date();
        l.gpsa = m_dm.OS_Acm->value(QStringLiteral("GPSA")).toDouble();
        l.gpsa1 = m_dm.OS_Acm->value(QStringLiteral("GPSA1")).toString();
        l.gpsComp = m_dm.OS_Acm->value(QStringLiteral("GPS_COMP")).toDouble();
        l.existe = true;
        m_janela.append(l);
    }
    m_janelaEmp = codEmp().toInt();
    m_janelaInicio = inicio;
    m_janelaFim = fim;
    posicionaAcm(fim);
}

int ProtocoloGps::linhaJanela(const QDate &data) const
{
    for (int i = 0; i < m_janela.size(); ++i)
        if (m_janela[i].data == data)
            return i;
    return -1;
}

void ProtocoloGps::posicionaAcm(const QDate &data)
{
    if (m_dm.OS_Acm->isOpen())
        m_dm.OS_Acm->locate(QStringLiteral("DATAA"), meiaNoite(data));
}

// Written by key, never through whatever row the dataset stands on: the
// figures are recomputed, so the last calculation wins.
void ProtocoloGps::gravaAcm(const QDate &data, const QVariantMap &colunas)
{
    QStringList sets;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update O_ACM_MES set ") + sets.join(QStringLiteral(", ")) +
             QStringLiteral("\nwhere COD_EMP = :emp_chave and DATAA = :data_chave"));
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.setParam(QStringLiteral("emp_chave"), codEmp());
    q.setParam(QStringLiteral("data_chave"), meiaNoite(data));
    q.exec();
    m_dm.Tran_Main->commitRetaining();

    const int i = linhaJanela(data);
    if (i >= 0) {
        LinhaAcm &l = m_janela[i];
        if (colunas.contains(QStringLiteral("GPSA")))
            l.gpsa = colunas.value(QStringLiteral("GPSA")).toDouble();
        if (colunas.contains(QStringLiteral("GPSA1")))
            l.gpsa1 = colunas.value(QStringLiteral("GPSA1")).toString();
        if (colunas.contains(QStringLiteral("GPS_COMP")))
            l.gpsComp = colunas.value(QStringLiteral("GPS_COMP")).toDouble();
    }
    if (m_dm.OS_Acm->isOpen())
        m_dm.OS_Acm->refresh();
}

// Family allowance and maternity pay of the window into each month's row.
// Payroll lines are dated on the 15th and the rows on the last day, so they
// meet by month.
void ProtocoloGps::salarioMaternidade()
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P_PROVENTOS.datap, P_PROVENTOS.valor FROM P_PROVENTOS\n"
                            "LEFT OUTER JOIN P_PTRD\nON P_PROVENTOS.codch = P_PTRD.codch\n"
                            "WHERE P_PROVENTOS.cod_emp = :emp\nAND P_PTRD.gprov IN ('AM', 'SF')\n"
                            "AND P_PROVENTOS.datap >= :inicio\nAND P_PROVENTOS.datap < :depois\n"
                            "ORDER BY P_PROVENTOS.datap"));
    q.setParam(QStringLiteral("emp"), codEmp());
    q.setParam(QStringLiteral("inicio"), meiaNoite(m_janelaInicio));
    q.setParam(QStringLiteral("depois"), meiaNoite(m_janelaFim.addDays(1)));
    QHash<int, double> porMes;
    for (q.open(); !q.eof(); q.next()) {
        const QDate d = q.asDateTime(QStringLiteral("DATAP")).date();
        porMes[d.year() * 100 + d.month()] += q.asDouble(QStringLiteral("VALOR"));
    }
    q.close();
    for (const LinhaAcm &l : QList<LinhaAcm>(m_janela)) {
        const double soma = porMes.value(l.data.year() * 100 + l.data.month());
        if (soma > 0)
            gravaAcm(l.data, {{QStringLiteral("SALMAT"), RoundHalfEven(soma, 2)}});
    }
}

void ProtocoloGps::btnCalcularClick()
{
    if (Tag == 0 && !empresaEscolhida) {
        dialogs().showMessage(QStringLiteral(
            "Nenhuma empresa foi escolhida, escolha clicando no GRID(empresas) e depois retorne"));
        foco = QStringLiteral("DBGrid2");
        return;
    }
    if (!temLinha(QEmp))
        return;
    if (!m_tabelas)
        carregaTabelas();
    datasDe(cp);
    abreJanela();
    salarioMaternidade();
    posicionaAcm(FimMes);
    setTexto(QStringLiteral("edtVenc"), vencimento().toString(QStringLiteral("dd/MM/yyyy")));
    QtdTrabalhadores = 0;
    UltimaMatricula.clear();
    Calcula();
    setTexto(QStringLiteral("edtQtdEmp"), QString::number(QtdTrabalhadores));
}

// ---------------------------------------------------------------------------

void ProtocoloGps::Calculad()
{
    if (!m_tabelas)
        carregaTabelas();
    const EmpresaGps emp = empresa();
    datasDe(MesCalculo);
    kx::data::reabre(m_dm.OS_Im, {QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"),
                                  {{QStringLiteral("mes"), InicioMes.month()}, {QStringLiteral("ano"), InicioMes.year()}}});

    const bool porTomador = ModoTomador == QLatin1String("I");
    QString sql = QStringLiteral(
        "SELECT P_proventos.mat, P_proventos.codch, P_proventos.valor, P_proventos.tipo, P_folha.cat, P_folha.agno\n"
        "FROM P_proventos\nINNER JOIN P_folha\nON P_proventos.cod_emp = P_folha.cod_emp\n"
        "AND P_proventos.mat = P_folha.mat\nWhere P_proventos.cod_emp = :emp\n");
    if (porTomador)
        sql += QStringLiteral("AND P_proventos.cod_tomador = :tomador\n");
    sql += QStringLiteral("AND (P_folha.demissao IS NULL OR P_folha.demissao >= :inicio)\n"
                          "AND P_folha.admissao < :depois\n"
                          "AND (P_folha.ativo IS NULL OR P_folha.ativo <> 'N')\n");
    if (RadioGroup2 == SomenteEmpregados)
        sql += QStringLiteral("AND P_folha.cat < 700\n");
    if (InicioMes.month() == 12 && Tag == 0)
        sql += RadioGroup2 == DecimoTerceiro ? QStringLiteral("AND P_proventos.tipo = 'D'\n")
                                             : QStringLiteral("AND (P_proventos.tipo IS NULL OR P_proventos.tipo <> 'D')\n");
    sql += QStringLiteral("AND P_proventos.datap >= :inicio AND P_proventos.datap < :depois\n"
                          "ORDER BY P_proventos.mat,P_proventos.codch");
    QList<QVariantList> linhas;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(sql);
        q.setParam(QStringLiteral("emp"), emp.codEmp);
        if (porTomador)
            q.setParam(QStringLiteral("tomador"), tomadorAtual());
        q.setParam(QStringLiteral("inicio"), meiaNoite(InicioMes));
        q.setParam(QStringLiteral("depois"), meiaNoite(FimMes.addDays(1)));
        for (q.open(); !q.eof(); q.next())
            linhas.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)});
    }
    for (int i = 0; i < linhas.size(); ++i) {
        const QVariantList &l = linhas[i];
        Gauge1 = (i + 1) * 100 / linhas.size();
        emit progresso(Gauge1);
        const QString mat = l[0].toString();
        if (mat != UltimaMatricula)
            ++QtdTrabalhadores;
        UltimaMatricula = mat;
        const auto item = m_itens.constFind(l[1].toString().trimmed());
        if (item == m_itens.cend())
            continue;
        const QString agno = l[5].toString().trimmed();
        double perc = 0;
        if (!agno.isEmpty() && agno != QLatin1String("0")) {
            bool ok = false;
            const int codigo = agno.toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(agno).toStdString());
            perc = m_ocorrencias.value(codigo, 0);
        }
        acumulaLinha(Bases, item.value(), l[4].toInt(), l[3].toString().trimmed(), l[2].toDouble(), perc);
    }
    Gauge1 = 0;
    emit progresso(0);

    const TaxasFpas fpas = m_fpas.value(emp.fpas);
    calculaPartes(Bases, emp, fpas, Rd_calemp == 0, RadioGroup2, Figuras);
    setValor(QStringLiteral("edtSalEmp"), paraMoeda(Bases.baseEmpregados()));
    setValor(QStringLiteral("edtSalAut"), paraMoeda(Bases.BaseAutonomos));
    setValor(QStringLiteral("edtSeg"), paraMoeda(Bases.ValorSegurado));
    setValor(QStringLiteral("edtEmp"), paraMoeda(Figuras.ParteEmpresa));
    setValor(QStringLiteral("edtDed"), paraMoeda(Figuras.TotalDeducoes));
    setValor(QStringLiteral("edtVrInss"), paraMoeda(Figuras.InssMes));

    // The month's accumulation row, found by its key: a computation that
    // comes before any window was opened opens the competence's.
    if (m_janelaEmp != emp.codEmp || m_janelaFim != ultimoDia(primeiroDiaDe(cp)))
        abreJanela();
    if (linhaJanela(FimMes) < 0) {
        garanteLinhaAcm(FimMes);
        LinhaAcm nova;
        nova.data = FimMes;
        nova.existe = true;
        int i = 0;
        while (i < m_janela.size() && m_janela[i].data > FimMes)
            ++i;
        m_janela.insert(i, nova);
    }
    double saldoAnterior = 0;
    for (const LinhaAcm &l : m_janela)
        if (l.data < FimMes) {
            saldoAnterior = l.gpsComp;
            break;
        }
    QVariantMap acm{{QStringLiteral("GPSA"), Figuras.InssMes},
                    {QStringLiteral("GPS_COMP"), novoSaldoCompensacao(saldoAnterior, Figuras.InssMes)}};
    if (Bases.ValorSegurado + Figuras.ParteEmpresa > 0)
        acm.insert(QStringLiteral("GRPS"), Bases.ValorSegurado + Figuras.ParteEmpresa);
    gravaAcm(FimMes, acm);
    setValor(QStringLiteral("edtVrInssRet"), paraMoeda(Figuras.InssMes));

    if (!ModoTomador.isEmpty())
        retencaoServicos();

    double saldoMesAnterior = 0;
    if (emp.codTrib != QLatin1String("M")) {
        const int anterior = linhaJanela(primeiroDiaDe(cp).addDays(-1));
        if (anterior >= 0 && m_janela[anterior].gpsComp > 0)
            saldoMesAnterior = m_janela[anterior].gpsComp;
        datasDe(cp);
        posicionaAcm(FimMes);
    }
    compensa(Bases, emp, saldoMesAnterior, deMoeda(valor(QStringLiteral("valor_fd"))), Figuras);
    setValor(QStringLiteral("edtVrInssRet"), paraMoeda(Figuras.InssLiquido));
    setValor(QStringLiteral("edtVrCompRest"), paraMoeda(Figuras.SaldoCompensar));
    setValor(QStringLiteral("edtOutEnt"), paraMoeda(Figuras.OutrasEntidades));
    mostraTotal(totalRegraA(campos(), Figuras.InssLiquido > 0, emp, RadioGroup2));
}

void ProtocoloGps::retencaoServicos()
{
    const bool porTomador = ModoTomador == QLatin1String("I");
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT valor_rti FROM O_Servico\nwhere cod_emp = :emp\n") +
             (porTomador ? QStringLiteral("AND cod_tomador = :tomador\n") : QString()) +
             QStringLiteral("AND data >= :inicio\nAND data < :depois\nAND valor_rti > 0\n"
                            "AND (TOM_PRE IS NULL OR TOM_PRE <> 'T')"));
    q.setParam(QStringLiteral("emp"), codEmp());
    if (porTomador)
        q.setParam(QStringLiteral("tomador"), tomadorAtual());
    q.setParam(QStringLiteral("inicio"), meiaNoite(InicioMes));
    q.setParam(QStringLiteral("depois"), meiaNoite(FimMes.addDays(1)));
    for (q.open(); !q.eof(); q.next())
        Bases.RetencaoServicos += q.asDouble(QStringLiteral("VALOR_RTI"));
    setValor(QStringLiteral("edtVrRetInss"), paraMoeda(Bases.RetencaoServicos));
}

CamposGuia ProtocoloGps::campos() const
{
    CamposGuia c;
    c.vrInss = valor(QStringLiteral("edtVrInss"));
    c.vrInssRet = valor(QStringLiteral("edtVrInssRet"));
    c.outVr1 = valor(QStringLiteral("edtOutVr1"));
    c.outVr2 = valor(QStringLiteral("edtOutVr2"));
    c.outEnt = valor(QStringLiteral("edtOutEnt"));
    c.multa = valor(QStringLiteral("edtMulta"));
    c.juros = valor(QStringLiteral("edtJuros"));
    c.compRest = valor(QStringLiteral("edtVrCompRest"));
    return c;
}

void ProtocoloGps::mostraTotal(const TotalCodigo &t)
{
    setValor(QStringLiteral("edtTotal"), t.total);
    setTexto(QStringLiteral("edtCodRec"), t.codigo);
}

double ProtocoloGps::ligps() const
{
    // Without the month's indices nothing is below the minimum.
    return temLinha(m_dm.OS_Im) ? m_dm.OS_Im->value(QStringLiteral("LIGPS")).toDouble() : 0;
}

// ---------------------------------------------------------------------------
// The service taker's carried amounts.

QString ProtocoloGps::tomadorAtual() const
{
    return coluna(QTomProv, "COD_TOMADOR");
}

void ProtocoloGps::garanteLinhaTomador(const QString &tomador, const QDate &data)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("insert into P_TOMADOR_RET (COD_EMP, COD_TOMADOR, DATAT)\n"
                            "select :emp, :tomador, :datat from RDB$DATABASE\n"
                            "where not exists (select 1 from P_TOMADOR_RET where COD_EMP = :emp\n"
                            "and COD_TOMADOR = :tomador and DATAT >= :inicio and DATAT <= :datat)"));
    q.setParam(QStringLiteral("emp"), codEmp());
    q.setParam(QStringLiteral("tomador"), tomador);
    q.setParam(QStringLiteral("datat"), data);
    q.setParam(QStringLiteral("inicio"), QDate(data.year(), data.month(), 1));
    kx::data::insereSeFaltar(q, m_dm.Tran_Main);
}

QList<QDate> ProtocoloGps::mesesTomadorMarcados(const QString &tomador, const QDate &antesDe)
{
    kx::data::reabre(m_dm.PS_Tomador_Ret,
                     {QStringLiteral("select * from P_Tomador_Ret\nwhere cod_emp = :emp\nAND cod_tomador = :tomador\n"
                                     "AND GPS1 = '*'\nAND datat < :antes\nORDER BY datat DESC"),
                      {{QStringLiteral("emp"), codEmp()},
                       {QStringLiteral("tomador"), tomador},
                       {QStringLiteral("antes"), antesDe}}});
    QList<QDate> meses;
    for (m_dm.PS_Tomador_Ret->first(); !m_dm.PS_Tomador_Ret->eof(); m_dm.PS_Tomador_Ret->next())
        meses << m_dm.PS_Tomador_Ret->value(QStringLiteral("DATAT")).toDate();
    m_dm.PS_Tomador_Ret->first();
    return meses;
}

void ProtocoloGps::gravaTomador(const QString &tomador, const QDate &data, const QVariantMap &colunas)
{
    QStringList sets;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update P_TOMADOR_RET set ") + sets.join(QStringLiteral(", ")) +
             QStringLiteral("\nwhere COD_EMP = :emp_chave and COD_TOMADOR = :tomador_chave\n"
                            "and DATAT >= :inicio_chave and DATAT <= :fim_chave"));
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.setParam(QStringLiteral("emp_chave"), codEmp());
    q.setParam(QStringLiteral("tomador_chave"), tomador);
    q.setParam(QStringLiteral("inicio_chave"), QDate(data.year(), data.month(), 1));
    q.setParam(QStringLiteral("fim_chave"), ultimoDia(data));
    q.exec();
    m_dm.Tran_Main->commitRetaining();
}

QVariantMap ProtocoloGps::figurasDoMes(const QDate &data)
{
    const QStringList colunas{QStringLiteral("GPSA"), QStringLiteral("GPS_COMP"), QStringLiteral("GRPS")};
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select GPSA, GPS_COMP, GRPS from O_ACM_MES where COD_EMP = :emp and DATAA = :dataa"));
    q.setParam(QStringLiteral("emp"), codEmp());
    q.setParam(QStringLiteral("dataa"), meiaNoite(data));
    q.open();
    QVariantMap figuras;
    for (const QString &c : colunas)
        figuras.insert(c, q.eof() ? QVariant(QMetaType::fromType<double>()) : q.value(c));
    return figuras;
}

bool ProtocoloGps::tomaCarregado(const QString &tomador, const QDate &data)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    if (tomador.isEmpty()) {
        q.setSql(QStringLiteral("update O_ACM_MES set GPSA1 = ' '\n"
                                "where COD_EMP = :emp and DATAA = :dataa and GPSA1 = '*'"));
        q.setParam(QStringLiteral("dataa"), meiaNoite(data));
    } else {
        q.setSql(QStringLiteral("update P_TOMADOR_RET set GPS1 = ' '\n"
                                "where COD_EMP = :emp and COD_TOMADOR = :tomador\n"
                                "and DATAT >= :inicio and DATAT <= :fim and GPS1 = '*'"));
        q.setParam(QStringLiteral("tomador"), tomador);
        q.setParam(QStringLiteral("inicio"), QDate(data.year(), data.month(), 1));
        q.setParam(QStringLiteral("fim"), ultimoDia(data));
    }
    q.setParam(QStringLiteral("emp"), codEmp());
    q.exec();
    const bool meu = q.rowsAffected() > 0;
    m_dm.Tran_Main->commitRetaining();
    if (tomador.isEmpty()) {
        const int i = linhaJanela(data);
        if (i >= 0)
            m_janela[i].gpsa1 = QStringLiteral(" ");
        if (m_dm.OS_Acm->isOpen())
            m_dm.OS_Acm->refresh();
    }
    return meu;
}

// ---------------------------------------------------------------------------

void ProtocoloGps::Calcula()
{
    const EmpresaGps emp = empresa();

    // The identity on the slip.
    if (RadioGroup2 != Avulso) {
        GuiaCpfCnpj = coluna(QEmp, "CPF_CNPJ");
        GuiaIdentificador = GuiaCpfCnpj;
        GuiaNome = coluna(QEmp, "RAZAO_SOCIAL");
        enderecoGuia(QEmp, "TELEFONES", "ESTADO");
        if (RadioGroup2 == SociosEmpresa) {
            GuiaCpfCnpj = coluna(m_dm.OS_Socios, "CPF");
            GuiaIdentificador = coluna(m_dm.OS_Socios, "INSC_INSS");
            GuiaNome = coluna(m_dm.OS_Socios, "NOME_SOCIO");
        } else if (RadioGroup2 == SociosFolha) {
            GuiaCpfCnpj = coluna(IBQuery2, "CPF");
            GuiaIdentificador = coluna(IBQuery2, "PIS");
            GuiaNome = coluna(IBQuery2, "EMPREGADO");
        }
    }

    setTexto(QStringLiteral("edtQtdEmp"), QStringLiteral("0"));
    for (const QString &nome : {QStringLiteral("edtSalEmp"), QStringLiteral("edtSalAut"), QStringLiteral("edtSeg"),
                                QStringLiteral("edtEmp"), QStringLiteral("edtDed"), QStringLiteral("edtVrInss"),
                                QStringLiteral("edtVrRetInss"), QStringLiteral("edtVrInssRet"),
                                QStringLiteral("edtVrCompRest"), QStringLiteral("edtOutEnt"), QStringLiteral("edtMulta"),
                                QStringLiteral("edtJuros"), QStringLiteral("edtTotal"), QStringLiteral("edtOutVr1"),
                                QStringLiteral("edtOutVr2")})
        setValor(nome, 0);
    datasDe(cp);
    Bases = {};
    Figuras = {};
    TotalMesProprio = TotalAcumulado = ValorFgts = 0;
    PercMulta = ValorMulta = PercJuros = ValorJuros = 0;

    const bool porTomador = ModoTomador == QLatin1String("I");
    const QString tomador = porTomador ? tomadorAtual() : QString();
    const QDate competencia = FimMes;
    auto pergunta = [](const QString &texto) {
        return dialogs().ask(kx::ui::MessageKind::Confirmation, texto, kx::ui::Button::Yes | kx::ui::Button::No) ==
               kx::ui::Button::Yes;
    };
    // A carried month is taken from the other desks as it is added; one
    // another desk took first stays out of this slip. Unless this slip is
    // paid, those taken wait again with the figures they had: computing them
    // into this slip rewrote their rows.
    QList<QPair<QDate, QVariantMap>> tomados;
    auto toma = [&](const QDate &data) {
        if (tomaCarregado(tomador, data)) {
            tomados.append({data, figurasDoMes(data)});
            return true;
        }
        dialogs().message(kx::ui::MessageKind::Warning,
                          QStringLiteral("O acumulado do mês ") + data.toString(QStringLiteral("MM/yyyy")) +
                              QStringLiteral(" já foi acrescentado a uma GPS em outro terminal e não entra nesta."));
        return false;
    };
    bool pago = false;
    const auto devolve = qScopeGuard([&] {
        if (pago)
            return;
        try {
            for (auto [data, figuras] : tomados) {
                if (porTomador)
                    gravaTomador(tomador, data, {{QStringLiteral("GPS1"), QStringLiteral("*")}});
                else
                    figuras.insert(QStringLiteral("GPSA1"), QStringLiteral("*"));
                gravaAcm(data, figuras);
            }
        } catch (...) {
            // The error that stopped the calculation is the one reported.
        }
    });

    if (!porTomador) {
        MesCalculo = cp;
        Calculad();
        TotalMesProprio = TotalAcumulado = Figuras.TotalGuia;
        // The competence's own row is not offered again: its lines are already in.
        for (const LinhaAcm &l : QList<LinhaAcm>(m_janela)) {
            if (l.gpsa1 == QLatin1String("*") && l.data != competencia && Tag == 0) {
                const QString mes = l.data.toString(QStringLiteral("MM/yyyy"));
                if (pergunta(QStringLiteral("GPS MÊS ") + cp + QStringLiteral("\n\nQuer acrescentar o acumulado do mês ") +
                             mes + QStringLiteral(" no valor de ") + valorTexto(l.gpsa) + QStringLiteral(" ?\n"))
                    && toma(l.data)) {
                    setTexto(QStringLiteral("edtObs"), QStringLiteral("ACM  ") + l.data.toString(QStringLiteral("MM")));
                    MesCalculo = mes;
                    Calculad();
                }
            }
            TotalAcumulado = Figuras.TotalGuia;
        }
    } else if (tomadorMarcado) {
        GuiaIdentificador = coluna(QTomProv, "CEI_CNPJ");
        garanteLinhaTomador(tomador, competencia);
        const QList<QDate> carregados = mesesTomadorMarcados(tomador, InicioMes);
        MesCalculo = cp;
        Calculad();
        TotalMesProprio = TotalAcumulado = Figuras.TotalGuia;
        setTexto(QStringLiteral("edtObs"), QStringLiteral("ACM "));
        for (const QDate &data : carregados) {
            if (Tag == 0) {
                const QString mes = data.toString(QStringLiteral("MM/yyyy"));
                if (pergunta(QStringLiteral("GPS MES ") + cp + QStringLiteral("\nTomador: ") + ModoTomador +
                             QStringLiteral("\n\n\nQuer acrescentar o acumulado do mês ") + mes + QStringLiteral(" ?"))
                    && toma(data)) {
                    setTexto(QStringLiteral("edtObs"),
                             texto(QStringLiteral("edtObs")) + QLatin1Char(' ') + data.toString(QStringLiteral("MM")));
                    MesCalculo = mes;
                    Calculad();
                }
            }
            TotalAcumulado = Figuras.TotalGuia;
        }
    }

    // At or below the minimum the month waits for a later slip.
    const double limite = ligps();
    if (TotalAcumulado > 0 && TotalAcumulado <= limite && Tag == 0) {
        const QString prefixo = porTomador ? QStringLiteral("Tomador: ") + ModoTomador + QStringLiteral("\n\n") : QString();
        if (pergunta(prefixo + QStringLiteral("Acumulado: ") + valorTexto(TotalAcumulado) + QStringLiteral(" <= Limite: ") +
                     valorTexto(limite) + QStringLiteral("\n\nQuer acumular o valor: ") + valorTexto(TotalMesProprio) +
                     QStringLiteral(" do mês: ") + cp + QStringLiteral(" p/ recolhimento futuro"))) {
            if (porTomador)
                gravaTomador(tomador, competencia,
                             {{QStringLiteral("GPS"), Figuras.InssMes}, {QStringLiteral("GPS1"), QStringLiteral("*")}});
            else
                gravaAcm(competencia, {{QStringLiteral("GPSA"), TotalMesProprio}, {QStringLiteral("GPSA1"), QStringLiteral("*")}});
        }
    }

    datasDe(cp);
    posicionaAcm(FimMes);
    MesCalculo = cp;

    if (TotalAcumulado > limite) {
        if (Tag == 0 && kx::clock::today() > StrToDate(texto(QStringLiteral("edtVenc")))) {
            if (!atraso()) {
                setValor(QStringLiteral("edtTotal"), 0);
                return;
            }
        }
        // Paid now: the months added were taken already, and the competence
        // itself is no longer waiting either. A month the user declined keeps
        // its amount to pay.
        pago = true;
        if (porTomador)
            gravaTomador(tomador, competencia, {{QStringLiteral("GPS1"), QStringLiteral(" ")}});
        else if (linhaJanela(competencia) >= 0 && m_janela[linhaJanela(competencia)].gpsa1 == QLatin1String("*"))
            gravaAcm(competencia, {{QStringLiteral("GPSA1"), QStringLiteral(" ")}});
        if (texto(QStringLiteral("edtObs")).trimmed() == QLatin1String("ACM"))
            setTexto(QStringLiteral("edtObs"), QString());
        setTexto(QStringLiteral("edtPmulta"), FloatToStr(PercMulta).trimmed());
        setTexto(QStringLiteral("edtPjuros"), FloatToStr(PercJuros).trimmed());
        setValor(QStringLiteral("edtMulta"), paraMoeda(ValorMulta));
        setValor(QStringLiteral("edtJuros"), paraMoeda(ValorJuros));
    }

    if (emp.codTrib == QLatin1String("M"))
        Figuras.TotalGuia = Figuras.InssLiquido + Figuras.OutrasEntidades + ValorMulta + ValorJuros;
    else if (Figuras.InssLiquido > 0)
        Figuras.TotalGuia = Figuras.InssLiquido + Figuras.OutrasEntidades + ValorMulta + ValorJuros - Figuras.SaldoCompensar;
    else
        Figuras.TotalGuia = Figuras.OutrasEntidades + ValorMulta + ValorJuros;
    setValor(QStringLiteral("edtTotal"), paraMoeda(Figuras.TotalGuia));
    if (emp.codTrib == QLatin1String("M")) {
        const CamposGuia c = campos();
        setValor(QStringLiteral("edtTotal"),
                 c.vrInss + c.outVr1 + c.outVr2 + c.outEnt + c.multa + c.juros - c.compRest);
    }

    const double total = deMoeda(valor(QStringLiteral("edtTotal")));
    if (total > limite)
        BitBtn1 = true;
    else if (Tag == 0 && total > 0 && pergunta(QStringLiteral("Deseja imprimir mesmo com valor menor que o permitido ?")))
        BitBtn1 = true;

    const double alFgts = temLinha(m_dm.OS_Im) ? m_dm.OS_Im->value(QStringLiteral("ALFGTS")).toDouble() : 0;
    const double adFgts = temLinha(m_dm.OS_Im) ? m_dm.OS_Im->value(QStringLiteral("ADFGTS")).toDouble() : 0;
    ValorFgts = valorFgts(Bases, emp, alFgts, adFgts);
    setTexto(QStringLiteral("edtFgts"), AlinhaDirB(FormatFloat(QStringLiteral("0.00"), ValorFgts), 25));

    datasDe(cp);
    posicionaAcm(FimMes);

    if (porTomador && valor(QStringLiteral("edtVrCompRest")) > 0) {
        CompensacaoTomador = deMoeda(valor(QStringLiteral("edtVrCompRest")));
        garanteLinhaTomador(tomador, FimMes);
        gravaTomador(tomador, FimMes, {{QStringLiteral("BINSS"), CompensacaoTomador}});
    }
    if (Tag == 0)
        foco = QStringLiteral("edtVenc");
}

// The fine and the interest of a slip paid after its due date.
bool ProtocoloGps::atraso()
{
    DataPagamento = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    DataPagamento = dialogs().inputBox(QStringLiteral("Confirme"), QStringLiteral("Data do Pagamento: "), DataPagamento);
    const QDate pagamento = StrToDate(DataPagamento);
    const QDate venc = StrToDate(texto(QStringLiteral("edtVenc")));
    PercMulta = percentualMulta(venc, pagamento);
    ValorMulta = RoundHalfEven(PercMulta / 100 * Figuras.TotalGuia, 2);
    if (venc.toString(QStringLiteral("MM/yyyy")) != pagamento.toString(QStringLiteral("MM/yyyy"))) {
        try {
            PercJuros = percentualJuros(m_dm.DB_Main, m_dm.Tran_Main, venc, pagamento);
        } catch (const SelicFaltante &e) {
            dialogs().message(kx::ui::MessageKind::Warning, e.mensagem());
            PercMulta = ValorMulta = PercJuros = ValorJuros = 0;
            return false;
        }
        const QDate inicio = primeiroDiaDe(cp);
        kx::data::reabre(m_dm.OS_Im, {QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"),
                                      {{QStringLiteral("mes"), inicio.month()}, {QStringLiteral("ano"), inicio.year()}}});
        const QString resposta = dialogs().inputBox(
            QStringLiteral("Visite o site ") + siteReceita() + QStringLiteral(",\rpara o período em atrazo\rPeríodo:") + cp +
                QStringLiteral(" ,Rec:") + DataPagamento,
            QStringLiteral("Confirme o percentual de juros, taxa selic(%) : "), FloatToStr(PercJuros));
        double lido = 0;
        if (!TryStrToFloat(resposta, lido))
            throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(resposta).toStdString());
        PercJuros = lido;
        ValorJuros = RoundHalfEven(PercJuros / 100 * Figuras.TotalGuia, 2);
    }
    return true;
}

void ProtocoloGps::edtMultaExit()
{
    mostraTotal(totalRegraB(campos(), empresa(), RadioGroup2));
    if (deMoeda(valor(QStringLiteral("edtTotal"))) > ligps())
        BitBtn1 = true;
}

void ProtocoloGps::edtJurosExit()
{
    edtMultaExit();
}

void ProtocoloGps::edtVrInssExit()
{
    setValor(QStringLiteral("edtVrInssRet"), valor(QStringLiteral("edtVrInss")) -
                                                 (valor(QStringLiteral("edtComp")) + valor(QStringLiteral("edtVrRetInss"))));
    setValor(QStringLiteral("edtTotal"), totalCampo7(campos()));
    if (deMoeda(valor(QStringLiteral("edtTotal"))) > ligps())
        BitBtn1 = true;
}

void ProtocoloGps::edtVencExit()
{
    setTexto(QStringLiteral("lblVenc"), DiaSemana(StrToDate(texto(QStringLiteral("edtVenc")))));
}

// ---------------------------------------------------------------------------
// Interactive use.

void ProtocoloGps::DBGrid2CellClick()
{
    if (!temLinha(QEmp))
        return;
    empresaEscolhida = true;
    datasDe(cp);
    const QDate antes = FimMes.addDays(-350);
    const QDate inicio(antes.year(), antes.month(), 1);
    JanelaInicio = textoSql(inicio);
    JanelaFim = FimMesSQL;
    kx::data::reabre(m_dm.OS_Acm, {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp\n"
                                                  "AND dataa >= :inicio\nAND dataa < :depois\nORDER BY dataa DESC"),
                                   {{QStringLiteral("emp"), codEmp()},
                                    {QStringLiteral("inicio"), meiaNoite(inicio)},
                                    {QStringLiteral("depois"), meiaNoite(FimMes.addDays(1))}}});
    if (!m_dm.OS_Acm->locate(QStringLiteral("DATAA"), meiaNoite(FimMes)))
        m_dm.OS_Acm->first();

    const EmpresaGps emp = empresa();
    Rd_calemp = emp.calculaParteEmpresa() ? 0 : 1;
    FatorFap = emp.fap > 0 ? emp.fap : 1.0;
    setTexto(QStringLiteral("edtCodRec"), emp.codGps);
    if (m_dm.TS_CRInss->isOpen())
        m_dm.TS_CRInss->locate(QStringLiteral("COD_RINSS"), emp.codGps);

    GroupBox6Visivel = emp.perDesfol > 0;
    if (GroupBox6Visivel) {
        setTexto(QStringLiteral("Edit1"), FloatToStr(emp.perDesfol));
        FaturamentoMes = 0;
        const QVariantMap mes{{QStringLiteral("emp"), codEmp()},
                              {QStringLiteral("inicio"), meiaNoite(InicioMes)},
                              {QStringLiteral("depois"), meiaNoite(FimMes.addDays(1))}};
        for (const QString &sql :
             {QStringLiteral("SELECT bcimp FROM F_Saida\nwhere cod_emp = :emp\nAND datas >= :inicio\nAND datas < :depois"),
              QStringLiteral("SELECT bcimp FROM O_Servico\nwhere cod_emp = :emp\nAND data >= :inicio\nAND data < :depois\n"
                             "AND (TOM_PRE IS NULL OR TOM_PRE <> 'T')")}) {
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(sql);
            for (auto it = mes.cbegin(); it != mes.cend(); ++it)
                q.setParam(it.key(), it.value());
            for (q.open(); !q.eof(); q.next())
                FaturamentoMes += q.asDouble(QStringLiteral("BCIMP"));
        }
        setValor(QStringLiteral("fatu"), paraMoeda(FaturamentoMes));
        setValor(QStringLiteral("valor_fd"), paraMoeda(RoundHalfEven(FaturamentoMes * emp.perDesfol / 100, 2)));
    }

    QString sql = QStringLiteral(
        "SELECT P_proventos.cod_tomador,P_Tomador.RAZAO_SOCIAL,P_Tomador.CEI_CNPJ,COUNT(DISTINCT mat) as tot_emp "
        "FROM P_PROVENTOS\nINNER JOIN P_Tomador\nON P_Tomador.cod_emp = P_proventos.cod_emp\n"
        "AND P_Tomador.cod_tomador = P_proventos.cod_tomador\nWHERE P_Tomador.cod_emp = :emp\n"
        "AND P_proventos.cod_emp = :emp\nAND (P_Tomador.ativo IS NULL OR P_Tomador.ativo <> 'N')\n");
    if (InicioMes.month() == 12)
        sql += RadioGroup2 == DecimoTerceiro ? QStringLiteral("AND tipo = 'D'\n")
                                             : QStringLiteral("AND (tipo IS NULL OR tipo <> 'D')\n");
    sql += QStringLiteral("AND P_proventos.datap >= :vmesi AND P_proventos.datap < :depois\n"
                          "GROUP BY P_proventos.cod_tomador,P_Tomador.RAZAO_SOCIAL,P_Tomador.CEI_CNPJ\n"
                          "ORDER BY cod_tomador");
    kx::data::reabre(QTomProv, {sql,
                                {{QStringLiteral("emp"), codEmp()},
                                 {QStringLiteral("vmesi"), meiaNoite(InicioMes)},
                                 {QStringLiteral("depois"), meiaNoite(FimMes.addDays(1))}}});
    RadioGroup5Visivel = !QTomProv->isEmpty();
    ModoTomador = QStringLiteral("T");
}

void ProtocoloGps::RadioGroup1Click()
{
    QString sql = QStringLiteral("Select * from T_CRINSS\n");
    if (RadioGroup1 == 0 || RadioGroup1 == 2)
        sql += QStringLiteral("Where cod_rinss in (Select DISTINCT CODGPS from O_empresa)\n");
    kx::data::reabre(m_dm.TS_CRInss, {sql + QStringLiteral("ORDER BY cod_rinss"), {}});
    m_dm.TS_CRInss->first();
    if (RadioGroup1 != 2) {
        Atualiza_cr();
        foco = QStringLiteral("DBGrid1");
    }
}

void ProtocoloGps::DBGrid1KeyPress()
{
    setTexto(QStringLiteral("edtCodRec"), coluna(m_dm.TS_CRInss, "COD_RINSS"));
}

void ProtocoloGps::RadioGroup2Click()
{
    switch (RadioGroup2) {
    case Normal:
    case DecimoTerceiro:
        GroupBox2Visivel = GroupBox3Visivel = GroupBox4Visivel = false;
        break;
    case SociosEmpresa:
        GroupBox2Visivel = true;
        GroupBox4Visivel = false;
        kx::data::reabre(m_dm.OS_Socios, {QStringLiteral("SELECT * from O_Socios\nWhere cod_emp = :emp"),
                                          {{QStringLiteral("emp"), codEmp()}}});
        break;
    case SociosFolha:
        GroupBox3Visivel = true;
        GroupBox4Visivel = false;
        datasDe(cp);
        // Active partners and self-employed admitted by the month's end and
        // not dismissed before its first day.
        kx::data::reabre(IBQuery2, {QStringLiteral("SELECT * FROM P_folha\nWHERE cod_emp = :emp\nAND cat > 700\n"
                                                   "AND (demissao IS NULL OR demissao >= :inicio)\n"
                                                   "AND admissao <= :fim\nAND (ativo IS NULL OR ativo <> 'N')\n"
                                                   "ORDER BY empregado"),
                                    {{QStringLiteral("emp"), codEmp()},
                                     {QStringLiteral("inicio"), meiaNoite(InicioMes)},
                                     {QStringLiteral("fim"), meiaNoite(FimMes)}}});
        break;
    case SomenteEmpregados:
        break;
    case Avulso:
        GroupBox2Visivel = GroupBox3Visivel = false;
        GroupBox4Visivel = true;
        foco = QStringLiteral("edtAvulsoE");
        break;
    default:
        break;
    }
}

void ProtocoloGps::RadioGroup5Click()
{
    const bool individual = RadioGroup5 == 1;
    GroupBox1Visivel = GroupBox7Visivel = individual;
    ModoTomador = individual ? QStringLiteral("I") : QStringLiteral("T");
}

void ProtocoloGps::SMDBGrid1ChangeSelection()
{
    ModoTomador = QStringLiteral("I");
    kx::data::reabre(m_dm.PS_Tomador_Ret, {QStringLiteral("select * from P_Tomador_Ret\nwhere cod_emp = :emp\n"
                                                          "AND cod_tomador = :tomador\nORDER BY datat DESC"),
                                           {{QStringLiteral("emp"), codEmp()}, {QStringLiteral("tomador"), tomadorAtual()}}});
}

void ProtocoloGps::DBGrid5CellClick()
{
    if (!temLinha(IBQuery2) || !temLinha(QEmp))
        return;
    if (!m_tabelas)
        carregaTabelas();
    datasDe(cp);
    const EmpresaGps emp = empresa();

    QString sql = QStringLiteral("select codch, valor, tipo from P_PROVENTOS\nWHERE cod_emp = :emp\nAND mat = :mat\n");
    if (InicioMes.month() == 12)
        sql += RadioGroup2 == DecimoTerceiro ? QStringLiteral("AND tipo = 'D'\n")
                                             : QStringLiteral("AND (tipo IS NULL OR tipo <> 'D')\n");
    sql += QStringLiteral("AND datap >= :vmesi AND datap < :depois\nORDER BY codch");
    QList<LinhaPessoa> linhas;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(sql);
        q.setParam(QStringLiteral("emp"), emp.codEmp);
        q.setParam(QStringLiteral("mat"), IBQuery2->value(QStringLiteral("MAT")));
        q.setParam(QStringLiteral("vmesi"), meiaNoite(InicioMes));
        q.setParam(QStringLiteral("depois"), meiaNoite(FimMes.addDays(1)));
        for (q.open(); !q.eof(); q.next())
            linhas.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString()});
    }
    FatorFap = emp.fap > 0 ? emp.fap : 1.0;
    const CalculoPessoa p =
        calculaPessoa(linhas, m_itens, coluna(IBQuery2, "CAT"), emp, m_fpas.value(emp.fpas), Rd_calemp == 0);
    const double inss = p.inss();
    setTexto(QStringLiteral("edtQtdEmp"), p.temLinhas ? QStringLiteral("1") : QStringLiteral("0"));
    setValor(QStringLiteral("edtSalEmp"), 0);
    setValor(QStringLiteral("edtSalAut"), paraMoeda(p.baseAutonomos));
    setValor(QStringLiteral("edtSeg"), paraMoeda(p.segurado));
    setValor(QStringLiteral("edtEmp"), paraMoeda(p.parteEmpresa));
    setValor(QStringLiteral("edtDed"), 0);
    setValor(QStringLiteral("edtVrInss"), paraMoeda(inss));

    // The month's row: created when the company was not calculated yet, so
    // that another month's row is never touched. The credit comes from the
    // next older row of the window, or from the row itself when none is older.
    abreJanela();
    const int i = linhaJanela(FimMes);
    if (i < 0)
        return;
    const LinhaAcm &fonte = i + 1 < m_janela.size() ? m_janela[i + 1] : m_janela[i];
    const double credito = fonte.gpsComp > 0 ? fonte.gpsComp : 0;
    QVariantMap acm{{QStringLiteral("GPSA"), inss},
                    {QStringLiteral("GPS_COMP"), novoSaldoCompensacao(credito, inss)}};
    if (inss > 0)
        acm.insert(QStringLiteral("GRPS"), inss);
    gravaAcm(FimMes, acm);
    posicionaAcm(FimMes);

    setValor(QStringLiteral("edtVrInssRet"), paraMoeda(inss));
    setValor(QStringLiteral("edtTotal"), paraMoeda(inss));
    setTexto(QStringLiteral("edtCodRec"), QStringLiteral("1007"));

    GuiaNome = coluna(IBQuery2, "EMPREGADO");
    GuiaCpfCnpj = coluna(IBQuery2, "CPF");
    GuiaIdentificador = coluna(IBQuery2, "PIS");
    enderecoGuia(IBQuery2, "FONE", "UF");
    // Without an address of their own the company's is printed.
    if (PreparaSefip(GuiaEndereco).trimmed().isEmpty())
        enderecoGuia(QEmp, "TELEFONES", "ESTADO");
    if (inss > ligps())
        BitBtn1 = true;
}

// A payee is only taken for the payee's own slip: with any other kind the
// company's slip would go out under the payee's code.
void ProtocoloGps::edtAvulsoEExit(QWidget *parent)
{
    const QString texto = edtAvulsoE.trimmed();
    if (texto.isEmpty() || RadioGroup2 != Avulso)
        return;
    kx::data::reabre(m_dm.OS_Avulso, registers::consultaAvulsos(texto));
    if (m_dm.OS_Avulso->isEmpty())
        dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Cadastro de Autônomos/Avulsos"), parent, 1);
    setTexto(QStringLiteral("edtCodRec"), QStringLiteral("1007"));
    if (temLinha(m_dm.OS_Avulso)) {
        Dataset *av = m_dm.OS_Avulso;
        GuiaCpfCnpj = coluna(av, "CPF_CNPJ");
        GuiaIdentificador = coluna(av, "PIS_NIT");
        GuiaNome = coluna(av, "RAZAO_SOCIAL");
        enderecoGuia(av, "TELEFONE", "ESTADO");
        const double sm = temLinha(m_dm.OS_Im) ? m_dm.OS_Im->value(QStringLiteral("SM")).toDouble() : 0;
        const qint64 segurado = paraMoeda(RoundHalfEven(sm * 0.2, 2));
        setValor(QStringLiteral("edtSalAut"), paraMoeda(sm));
        setValor(QStringLiteral("edtSeg"), segurado);
        setValor(QStringLiteral("edtVrInss"), segurado);
        setValor(QStringLiteral("edtVrInssRet"), segurado);
        setValor(QStringLiteral("edtTotal"), segurado);
        if (deMoeda(segurado) > ligps())
            BitBtn1 = true;
    }
    GroupBox4Visivel = false;
}

void ProtocoloGps::edtOutVr1Exit()
{
    setValor(QStringLiteral("edtTotal"), totalCampo7(campos()));
    if (deMoeda(valor(QStringLiteral("edtTotal"))) > ligps())
        BitBtn1 = true;
}

void ProtocoloGps::edtOutEntExit()
{
    mostraTotal(totalCampo9(campos(), empresa()));
    if (deMoeda(valor(QStringLiteral("edtTotal"))) > ligps())
        BitBtn1 = true;
}

void ProtocoloGps::edtOutVr2Exit()
{
    edtOutVr1Exit();
}

GuiaGps ProtocoloGps::guia(TomadorGuia tomador)
{
    const bool porTomador = ModoTomador == QLatin1String("I") && temLinha(QTomProv);
    const QString documento = porTomador ? coluna(QTomProv, "CEI_CNPJ") : coluna(QEmp, "CPF_CNPJ");
    setTexto(QStringLiteral("edtCodRec"), codigoOutrasEntidades(valor(QStringLiteral("edtTotal")),
                                                                valor(QStringLiteral("edtOutEnt")), documento,
                                                                texto(QStringLiteral("edtCodRec"))));
    const CamposGuia c = campos();
    GuiaGps g;
    g.codigo = texto(QStringLiteral("edtCodRec"));
    g.competencia = competenciaImpressa(cp, RadioGroup2);
    g.identificador = GuiaIdentificador;
    g.cpfCnpj = GuiaCpfCnpj;
    g.nome = GuiaNome;
    g.endereco = GuiaEndereco;
    g.bairro = GuiaBairro;
    g.cidade = GuiaCidade;
    g.estado = GuiaEstado;
    g.cep = GuiaCep;
    g.fone = GuiaFone;
    g.vencimento = texto(QStringLiteral("edtVenc"));
    g.observacao = texto(QStringLiteral("edtObs"));
    g.descricao7 = texto(QStringLiteral("edtOutDesc1"));
    g.descricao8 = texto(QStringLiteral("edtOutDesc2"));
    g.campo6 = campo6(c);
    g.valor7 = deMoeda(c.outVr1);
    g.valor8 = deMoeda(c.outVr2);
    g.valor9 = deMoeda(c.outEnt);
    g.campo10 = campo10(c);
    g.total = deMoeda(valor(QStringLiteral("edtTotal")));
    g.tomador = temLinha(QTomProv) ? tomador : TomadorGuia::Nenhum;
    g.codTomador = coluna(QTomProv, "COD_TOMADOR");
    g.razaoTomador = coluna(QTomProv, "RAZAO_SOCIAL");
    return g;
}

void ProtocoloGps::impresso()
{
    if (temLinha(QEmp)) {
        QEmp->next();
        if (QEmp->eof())
            QEmp->last();
    }
    BitBtn1 = false;
}

} // namespace kx::taxes
