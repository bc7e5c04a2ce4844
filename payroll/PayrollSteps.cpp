#include "payroll/PayrollSteps.h"

#include "data/UDados.h"
#include "payroll/ContribuicaoInss.h"
#include "payroll/FgtsRescisao.h"
#include "payroll/ImpostoRenda.h"
#include "payroll/InputEvaluation.h"
#include "payroll/LiquidoFolha.h"
#include "payroll/MonthBlock.h"
#include "payroll/MonthSalary.h"
#include "payroll/SalarioFamilia.h"
#include "payroll/ThirteenthSalary.h"
#include "payroll/VacationStep.h"
#include "payroll/VariableAverages.h"
#include "payroll/WorkedDays.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::payroll {

namespace {

QString texto(Dataset *ds, const char *coluna)
{
    Field *f = ds->findField(QLatin1String(coluna));
    return f ? f->asString().trimmed() : QString();
}

QString textoQ(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

bool linhaAtual(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

QVariant empresa(TDM &dm)
{
    return dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

TabelaItens leItens(TDM &dm)
{
    TabelaItens t;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CODCH, DESCRICAO, UN, GPROV, RD, CODCHR, ACMHE, PERC, INSS, IR, FGTS, RSR, SBAN, "
                            "SBSI, SAL, FE13 from P_PTRD order by CODCH"));
    auto sim = [&q](const char *c) { return textoQ(q, c) == QLatin1String("S"); };
    for (q.open(); !q.eof(); q.next()) {
        ItemCalculo i;
        i.codch = textoQ(q, "CODCH");
        i.descricao = q.asString(QStringLiteral("DESCRICAO"));
        i.un = textoQ(q, "UN");
        i.gprov = textoQ(q, "GPROV");
        i.rd = textoQ(q, "RD");
        i.codchr = q.asString(QStringLiteral("CODCHR"));
        i.acmhe = textoQ(q, "ACMHE");
        i.fe13 = textoQ(q, "FE13");
        i.perc = q.asDouble(QStringLiteral("PERC"));
        i.inss = sim("INSS");
        i.ir = sim("IR");
        i.fgts = sim("FGTS");
        i.rsr = sim("RSR");
        i.sban = sim("SBAN");
        i.sbsi = sim("SBSI");
        i.sal = sim("SAL");
        t.adiciona(i);
    }
    return t;
}

EmpregadoCalculo leEmpregado(Dataset *folha)
{
    EmpregadoCalculo emp;
    emp.mat = texto(folha, "MAT");
    emp.nome = texto(folha, "EMPREGADO");
    emp.msind = texto(folha, "MSIND");
    emp.codSalario = texto(folha, "COD_SALARIO");
    emp.cdsind = texto(folha, "CDSIND");
    emp.cdpiso = texto(folha, "CDPISO");
    emp.tipoContr = texto(folha, "TIPO_CONTR");
    emp.aviso = folha->field(QStringLiteral("AVISO"))->asString();
    emp.causa = texto(folha, "CAUSA");
    emp.isind = texto(folha, "ISIND");
    emp.cat = texto(folha, "CAT").toInt();
    emp.qtdSal = folha->field(QStringLiteral("QTD_SAL"))->asDouble();
    emp.admissao = folha->field(QStringLiteral("ADMISSAO"))->asDate();
    emp.demissao = folha->field(QStringLiteral("DEMISSAO"))->asDate();
    emp.diasAviso = folha->field(QStringLiteral("DIAS_AVISO"))->asInteger();
    emp.exp1 = folha->field(QStringLiteral("EXP1"))->asInteger();
    emp.exp2 = folha->field(QStringLiteral("EXP2"))->asInteger();
    return emp;
}

std::optional<SindicatoCalculo> leSindicato(TDM &dm, const QString &cdsind)
{
    if (cdsind.isEmpty())
        return std::nullopt;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select * from O_SIND where CDSIND = :s"));
    q.setParam(QStringLiteral("s"), cdsind);
    q.open();
    if (q.eof())
        return std::nullopt;
    SindicatoCalculo s;
    s.piso = q.asDouble(QStringLiteral("PISO"));
    s.crsr = q.asDouble(QStringLiteral("CRSR"));
    s.tipoAdic = textoQ(q, "TIPOADIC");
    if (!q.isNull(QStringLiteral("DATALIMITE")))
        s.dataLimite = q.asDate(QStringLiteral("DATALIMITE"));
    for (int k = 0; k < 6; ++k) {
        s.fi[k] = q.asInteger(QStringLiteral("ATSFI%1").arg(k + 1));
        s.p[k] = q.asDouble(QStringLiteral("ATSP%1").arg(k + 1));
        if (k != 2 && k != 5)
            s.fs[k] = q.asInteger(QStringLiteral("ATSFS%1").arg(k + 1));
    }
    return s;
}

std::optional<PisoCalculo> lePisoEmpregado(TDM &dm, const EmpregadoCalculo &emp)
{
    if (emp.cdsind.isEmpty() || emp.cdpiso.isEmpty())
        return std::nullopt;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select VALOR, TIPOPG from O_PISO where CDSIND = :s AND CDPISO = :p"));
    q.setParams({{QStringLiteral("s"), emp.cdsind}, {QStringLiteral("p"), emp.cdpiso}});
    q.open();
    if (q.eof())
        return std::nullopt;
    return PisoCalculo{q.asDouble(QStringLiteral("VALOR")), textoQ(q, "TIPOPG")};
}

IndicesMes leIndices(TDM &dm, const QDate &mesIni)
{
    IndicesMes im;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select SM, DUM, ALFGTS, ADFGTS, MUFGTS from O_IM where ANO = :a AND MES = :m"));
    q.setParams({{QStringLiteral("a"), mesIni.year()}, {QStringLiteral("m"), mesIni.month()}});
    q.open();
    if (!q.eof())
        im = {q.asDouble(QStringLiteral("SM")), q.asDouble(QStringLiteral("DUM")), q.asDouble(QStringLiteral("ALFGTS")),
              q.asDouble(QStringLiteral("ADFGTS")), q.asDouble(QStringLiteral("MUFGTS"))};
    return im;
}

LinhaDoMes linhaDe(const LinhaComItem &l)
{
    return {l.codch, l.tipo, l.referencia.trimmed(), l.comp, l.valor, l.datap};
}

// The tax routines of the payroll run on its state and lines.
class ImpostosDaExecucao : public RotinasImpostos
{
public:
    explicit ImpostosDaExecucao(ExecucaoFolha &x) : m_x(x) {}
    void cal_sal_fam() override { kx::payroll::cal_sal_fam(m_x); }
    void cal_inss() override { kx::payroll::cal_inss(m_x); }
    void cal_fgts_resc() override { kx::payroll::cal_fgts_resc(m_x); }
    void liquido() override { kx::payroll::liquido(m_x); }
    void cal_pensao() override { kx::payroll::cal_pensao(m_x); }
    void cal_ir() override { kx::payroll::cal_ir(m_x); }

private:
    ExecucaoFolha &m_x;
};

} // namespace

TabelaItens itensDaExecucao(TDM &dm, ExecucaoFolha *x)
{
    auto le = [&dm] { return leItens(dm); };
    return x ? x->lidaUmaVez<TabelaItens>(QStringLiteral("P_PTRD"), le) : le();
}

Passagem lePassagem(TDM &dm, const EstadoCalculo &e, ExecucaoFolha *x)
{
    auto umaVez = [x](const QString &chave, auto le) {
        using T = decltype(le());
        return x ? x->lidaUmaVez<T>(chave, le) : le();
    };
    Passagem p;
    p.itens = itensDaExecucao(dm, x);
    p.emp = leEmpregado(dm.PS_Folha);
    p.sindicato = leSindicato(dm, p.emp.cdsind);
    if (!p.emp.cdsind.isEmpty() && linhaAtual(dm.OS_Piso))
        p.piso = PisoCalculo{dm.OS_Piso->field(QStringLiteral("VALOR"))->asDouble(), texto(dm.OS_Piso, "TIPOPG")};
    p.pisoEmpregado = lePisoEmpregado(dm, p.emp);
    p.im = umaVez(QStringLiteral("O_IM ") + e.mes_ini.toString(Qt::ISODate), [&] { return leIndices(dm, e.mes_ini); });
    if (linhaAtual(dm.OS_Variavel)) {
        p.cfg.calSaldoSal = texto(dm.OS_Variavel, "CAL_SALDO_SAL");
        p.cfg.calFeriasProp = texto(dm.OS_Variavel, "CAL_FERIAS_PROP");
        p.cfg.calsia = texto(dm.OS_Variavel, "CALSIA");
        p.cfg.tcf = texto(dm.OS_Variavel, "TCF");
        p.cfg.mediaProp = texto(dm.OS_Variavel, "MEDIA_PROP");
    }
    p.cfg.razaoSocial = texto(dm.OS_Empresas, "RAZAO_SOCIAL");
    p.cfg.arred = texto(dm.OS_Empresas, "ARRED");
    p.cfg.fpas = texto(dm.OS_Empresas, "FPAS");
    p.cfg.mesDissidio = texto(dm.OS_Empresas, "MESDISSIDIO");
    p.cp = e.mes_ini.toString(QStringLiteral("MM/yyyy"));

    if (Dataset *mov = dm.PS_Mov; mov->isOpen())
        for (mov->first(); !mov->eof(); mov->next())
            p.entradas.append({texto(mov, "CODCH"), mov->field(QStringLiteral("QTD"))->asDouble(), texto(mov, "ACMHE")});

    const QDate antIni = e.mes_ini.addMonths(-1), antFim = e.mes_ini.addDays(-1);
    const QDate anoIni(e.mes_ini.year(), 1, 1), anoFim(e.mes_ini.year(), 12, 31);
    const QVector<LinhaComItem> *lidas = x ? x->linhasPassadasLidas() : nullptr;
    const QVector<LinhaComItem> passadas =
        lidas ? *lidas
              : linhasComItem(dm, p.emp.mat, inicioDasLinhasPassadas(e.mes_ini), fimDasLinhasPassadas(e.mes_ini));
    for (const LinhaComItem &l : passadas) {
        if (l.entre(antIni, antFim) && l.gprov == QLatin1String("LR") && l.tipoE(""))
            p.licencasMesAnterior.append(linhaDe(l));
        if (l.entre(anoIni, anoFim) && l.tipoE("E"))
            p.complementares13.append({l.valor, l.datap, l.rd});
        if (l.entre(anoIni, anoFim) && l.tipoE("D"))
            p.decimos13.append({l.valor, l.datap, l.rd});
        if (l.entre(antIni, antFim) && l.gprov == QLatin1String("WR") && !p.arredondamentoAnterior)
            p.arredondamentoAnterior = l.valor;
    }
    if (e.tipo_calc == QLatin1String("R") && p.emp.admissao.isValid())
        for (const LinhaComItem &l : linhasComItem(dm, p.emp.mat, p.emp.admissao, antFim))
            if (l.fgts == QLatin1String("S")) {
                const QDate d = l.datap;
                p.basesFgts[QDate(d.year(), d.month(), 1)] += l.rd == QLatin1String("R") ? l.valor : -l.valor;
            }

    if (Dataset *af = dm.PS_Afast; af->isOpen()) {
        for (af->first(); !af->eof(); af->next()) {
            p.causasAfastamento << texto(af, "AFICA");
            Afastamento a;
            a.afi = af->field(QStringLiteral("AFI"))->asDate();
            a.aff = af->field(QStringLiteral("AFF"))->asDate();
            a.afica = texto(af, "AFICA");
            a.affca = texto(af, "AFFCA");
            if (dm.TS_Caf->isOpen())
                a.cdFgts = dm.TS_Caf->lookup(QStringLiteral("COD_CAF"), {a.afica}, QStringLiteral("CD_FGTS")).toString();
            p.afastamentos.append(a);
        }
        af->last();
    }
    p.tabelaFaltas =
        umaVez(QStringLiteral("T_FALTASI"), [&dm] { return carregaTabelaFaltas(dm.DB_Main, dm.Tran_Main); });
    const QString mat = p.emp.mat;
    p.gravaFerias = [&dm](const LinhaFerias &l, const QDate &anterior) {
        Dataset *fer = dm.PS_Ferias;
        const bool achou = anterior.isValid() ? fer->locate(QStringLiteral("DFI"), inicioDoDia(anterior))
                                              : fer->locate(QStringLiteral("DFI"), inicioDoDia(l.dfi));
        if (achou)
            fer->edit();
        else {
            fer->append();
            fer->setValue(QStringLiteral("COD_EMP"), empresa(dm));
            fer->setValue(QStringLiteral("MAT"), dm.PS_Folha->field(QStringLiteral("MAT"))->asString());
        }
        auto dia = [](const QDate &d) { return d.isValid() ? QVariant(inicioDoDia(d)) : QVariant(); };
        fer->setValue(QStringLiteral("DFI"), dia(l.dfi));
        fer->setValue(QStringLiteral("DFF"), dia(l.dff));
        fer->setValue(QStringLiteral("PFI"), dia(l.pfi));
        fer->setValue(QStringLiteral("PFF"), dia(l.pff));
        fer->setValue(QStringLiteral("FALTAS"), l.faltas);
        fer->setValue(QStringLiteral("DIASREMU"), l.diasRemu);
        fer->post();
    };
    p.gravaFaltasFicha = [&dm](int faltas) {
        Dataset *folha = dm.PS_Folha;
        folha->edit();
        folha->setValue(QStringLiteral("FALTASI"), faltas);
        folha->post();
    };
    p.resultadosParaMedia = [&dm, mat](const QDate &ini, const QDate &fim) {
        QVector<ResultadoMedia> r;
        for (const LinhaComItem &l : linhasComItem(dm, mat, ini, fim))
            if (l.fe13 == QLatin1String("M") && l.rd == QLatin1String("R") && !l.tipoNulo && !l.tipoE("D"))
                r.append({l.codch, l.referencia, l.valor, l.datap});
        return r;
    };
    p.faltas = [&dm, mat](const QDate &ini, const QDate &fim, bool soDias) {
        QVector<LinhaFalta> r;
        for (const LinhaComItem &l : linhasComItem(dm, mat, ini, fim))
            if (l.gprov == QLatin1String("FA") && (!soDias || l.un == QLatin1String("D")))
                r.append({l.referencia, l.un, l.descricao, l.datap});
        return r;
    };
    if (Dataset *fer = dm.PS_Ferias; fer->isOpen()) {
        for (fer->first(); !fer->eof(); fer->next()) {
            LinhaFerias l;
            l.dfi = fer->field(QStringLiteral("DFI"))->asDate();
            l.dff = fer->field(QStringLiteral("DFF"))->asDate();
            l.pfi = fer->field(QStringLiteral("PFI"))->asDate();
            l.pff = fer->field(QStringLiteral("PFF"))->asDate();
            l.diasVendidos = fer->field(QStringLiteral("DIASVENDIDOS"))->asInteger();
            l.faltas = fer->field(QStringLiteral("FALTAS"))->asInteger();
            l.diasRemu = fer->field(QStringLiteral("DIASREMU"))->asInteger();
            p.ferias.append(l);
            const QDate dfi = fer->field(QStringLiteral("DFI"))->asDate();
            if (dfi.isValid() && dfi.year() == e.mes_ini.year() && dfi.month() == e.mes_ini.month())
                p.diasRemunerados += fer->field(QStringLiteral("DIASREMU"))->asDouble();
        }
        fer->first();
    }
    return p;
}

QStringList relatorioDeMedias(TDM &dm, EstadoCalculo &e)
{
    e.em_calculo = QStringLiteral("N");
    e.media_calculada = QStringLiteral("N");
    e.tipo_calc.clear();
    e.media_total = 0;
    calculaDiasTrabalhados(e, leDadosDoMes(dm));
    Passagem p = lePassagem(dm, e);
    salarioDaPassagem(e, p);
    cal_media(e, p);
    return p.relatorioMedias;
}

PassosFolha::PassosFolha(RotinasImpostos *impostos, RotinaMedias medias)
    : m_impostos(impostos)
    , m_medias(std::move(medias))
{
}

bool PassosFolha::disponivel(const QString &t) const
{
    static const QStringList tipos = {"A", "1", "2", "3", "4", "M", "Q", "B", "D", "E", "F", "R", "T"};
    return tipos.contains(t);
}

template <class Passo> void PassosFolha::comImpostos(ExecucaoFolha &x, Passo passo)
{
    ImpostosDaExecucao daExecucao(x);
    passo(m_impostos ? *m_impostos : static_cast<RotinasImpostos &>(daExecucao));
}

void PassosFolha::salarioDoMes(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    m_p = lePassagem(x.dm(), e, &x);
    EscritorLinhas &escritor = x.escritor();
    m_p.grava = [&escritor](const LinhaProvento &l) { escritor.escreve(l); };
    m_p.pergunta = [&x](const QString &caption, const QString &prompt, QString &valor) {
        x.pergunta(caption, prompt, valor);
        return true;
    };
    m_p.aviso = [](const QString &texto) { kx::ui::dialogs().message(kx::ui::MessageKind::Information, texto); };
    const ParametrosExecucao &par = x.parametros();
    m_p.opcoes.percAdiantamento = par.percAdiantamento;
    m_p.opcoes.formaCalculo = par.formaCalculoAdiantamento;
    m_p.opcoes.arredondamento = par.arredondamentoAdiantamento;
    m_p.opcoes.descontaAvisoSemAviso = par.descontaAvisoSemAviso;
    m_p.opcoes.percDecimo = par.percDecimo;
    m_p.opcoes.mediaDecimo = par.mediaDecimo;
    m_p.opcoes.confirmaMediaDecimo = par.confirmaMediaDecimo;
    m_p.opcoes.decimoComplementar = par.decimoComplementar;
    m_p.opcoes.coletivas = par.tipo == 8;
    m_p.opcoes.inicioFerias = par.inicioFerias;
    m_p.opcoes.fimFerias = par.fimFerias;
    m_p.opcoes.inicioPeriodo = par.inicioPeriodo;
    m_p.opcoes.fimPeriodo = par.fimPeriodo;
    m_p.confirma = [&x](const QString &caption, const QString &prompt, QString &valor) {
        x.confirma(caption, prompt, valor);
    };
    Dataset *folha = x.dm().PS_Folha;
    m_p.gravaMedia = [folha](double media) {
        folha->edit();
        folha->setValue(QStringLiteral("MEDIA"), media);
        folha->post();
    };
    m_p.modoMarcados = e.modo_calc == QLatin1String("M");
    salarioDaPassagem(e, m_p);
}

void PassosFolha::leLinhasDoMes(ExecucaoFolha &x)
{
    // what the removal of the earlier lines left
    m_p.linhas.clear();
    Dataset *prov = x.dm().PS_Prov;
    if (!prov->isOpen())
        return;
    for (prov->first(); !prov->eof(); prov->next())
        m_p.linhas.append({texto(prov, "CODCH"), prov->field(QStringLiteral("TIPO"))->asString(), texto(prov, "REFERENCIA"),
                           prov->field(QStringLiteral("COMP"))->asString(), prov->field(QStringLiteral("VALOR"))->asDouble(),
                           prov->field(QStringLiteral("DATAP"))->asDate()});
    m_p.opcoes.baseAdiantamento = x.base_adiantamento;
    m_p.opcoes.descontaAviso = x.desconta_aviso;
}

void PassosFolha::adiantamento(ExecucaoFolha &x)
{
    leLinhasDoMes(x);
    calculaAdiantamento(x.estado(), m_p);
}

void PassosFolha::diferencaSalarial(ExecucaoFolha &x)
{
    leLinhasDoMes(x);
    comImpostos(x, [&](RotinasImpostos &impostos) { calculaDiferencaSalarial(x.estado(), m_p, impostos); });
}

void PassosFolha::linhasTransportadas(ExecucaoFolha &x)
{
    leLinhasDoMes(x);
    kx::payroll::linhasTransportadas(x.estado(), m_p);
    ordemDeAvaliacao(m_p);
    // the order is kept on the inputs, as the grid of the month shows it
    Dataset *mov = x.dm().PS_Mov;
    if (!mov->isOpen())
        return;
    int i = 0;
    for (mov->first(); !mov->eof() && i < m_p.entradas.size(); mov->next(), ++i) {
        const QString chave = m_p.entradas.at(i).acmhe;
        if (texto(mov, "ACMHE") == chave)
            continue;
        mov->edit();
        mov->setValue(QStringLiteral("ACMHE"), chave.isEmpty() ? QVariant() : QVariant(chave));
        mov->post();
    }
}

void PassosFolha::avaliacao(ExecucaoFolha &x)
{
    avaliaEntradas(x.estado(), m_p);
}

RotinaMedias PassosFolha::medias(ExecucaoFolha &x)
{
    if (m_medias)
        return m_medias;
    return [this, &x] { cal_media(x.estado(), m_p); };
}

void PassosFolha::fechamento(ExecucaoFolha &x)
{
    comImpostos(x, [&](RotinasImpostos &impostos) { fechaPassagem(x.estado(), m_p, impostos, medias(x)); });
}

void PassosFolha::ferias(ExecucaoFolha &x)
{
    if (x.estado().tipo_calc == QLatin1String("F"))
        leLinhasDoMes(x);
    comImpostos(x, [&](RotinasImpostos &impostos) { calculaFerias(x.estado(), m_p, impostos, medias(x)); });
}

void PassosFolha::decimoTerceiro(ExecucaoFolha &x)
{
    const QString &t = x.estado().tipo_calc;
    if (t == QLatin1String("D") || t == QLatin1String("E"))
        leLinhasDoMes(x);
    comImpostos(x, [&](RotinasImpostos &impostos) { calculaDecimoTerceiro(x.estado(), m_p, impostos, medias(x)); });
}

} // namespace kx::payroll
