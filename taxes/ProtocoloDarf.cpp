#include "taxes/ProtocoloDarf.h"

#include "taxes/AcumuladoDarf.h"
#include "taxes/ImpostosDarf.h"
#include "taxes/LinhaAtual.h"
#include "common/DateRoutines.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "registers/UEmpresasPesquisa.h"

#include <QDateTime>

#include <cmath>

namespace kx::taxes {

namespace {

QString texto(Dataset *ds, const char *coluna)
{
    return ds->value(QLatin1String(coluna)).toString().trimmed();
}

// The company condition of each regime item, applied when nothing is typed.
kx::data::SqlCondition condicaoRegime(int item)
{
    static const char *const regimes[] = {nullptr, "Y", "P", "R", "C"};
    if (item >= SimplesNacional && item <= SemFinsLucrativos)
        return {QStringLiteral("cod_trib = :regime\nAND cnpj2 = '0001'"),
                {{QStringLiteral("regime"), QString::fromLatin1(regimes[item])}}};
    if (item == DesoneracaoFolha)
        return {QStringLiteral("per_desfol > 0\nAND per_desfol < 100\nAND cnpj2 = '0001'"), {}};
    return {};
}

} // namespace

ProtocoloDarf::ProtocoloDarf(TDM &dm, QObject *parent)
    : QObject(parent), m_dm(dm), m_blocos(std::make_unique<BlocosAcumulado>(dm, std::make_unique<BlocosImpostos>(dm))),
      m_livros(std::make_unique<BasesNosLivros>(dm))
{
    IBQuery1 = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("IBQuery1"), this);
    IBQuery1->setTableName(QStringLiteral("O_EMPRESA"));
    IBQuery3 = new Dataset(dm.DB_Main, dm.Tran_Main, QStringLiteral("IBQuery3"), this);
    IBQuery3->setTableName(QStringLiteral("O_EMPRESA"));
    for (const QString &nome : nomesCaixas())
        m_caixas.insert(nome, QStringLiteral("0,00"));
    m_caixas.insert(QStringLiteral("edtVenc"), QString());
    m_caixas.insert(QStringLiteral("edtRef"), QString());
    m_caixas.insert(QStringLiteral("edtObs"), QString());
    for (const QString &nome : nomesMoeda())
        m_moeda.insert(nome, 0);
}

ProtocoloDarf::~ProtocoloDarf() = default;

const QStringList &ProtocoloDarf::nomesCaixas()
{
    static const QStringList nomes = caixasBase() + resumo() + QStringList{QStringLiteral("edtCic"),
                                                                           QStringLiteral("edtCis")};
    return nomes;
}

const QStringList &ProtocoloDarf::resumo()
{
    static const QStringList nomes{QStringLiteral("edtVMes"), QStringLiteral("edtVtrim"), QStringLiteral("edtVacm"),
                                   QStringLiteral("edtSmes"), QStringLiteral("edtStrim"), QStringLiteral("edtSacm"),
                                   QStringLiteral("edtPic"),  QStringLiteral("edtPis"),   QStringLiteral("edtTacm"),
                                   QStringLiteral("edtAlc"),  QStringLiteral("edtAls")};
    return nomes;
}

const QStringList &ProtocoloDarf::nomesMoeda()
{
    static const QStringList nomes{QStringLiteral("edtDepo"),  QStringLiteral("edtVira"),
                                   QStringLiteral("edtMulta"), QStringLiteral("edtJuros"),
                                   QStringLiteral("edtTotal"), QStringLiteral("edtCompras"),
                                   QStringLiteral("edtDed_Real")};
    return nomes;
}

QString ProtocoloDarf::caixa(const QString &nome) const
{
    return m_caixas.value(nome);
}

void ProtocoloDarf::setCaixa(const QString &nome, const QString &texto)
{
    m_caixas.insert(nome, texto);
}

double ProtocoloDarf::valorCaixa(const QString &nome) const
{
    return leCaixa(caixa(nome));
}

qint64 ProtocoloDarf::valor(const QString &nome) const
{
    return m_moeda.value(nome);
}

void ProtocoloDarf::setValor(const QString &nome, qint64 valor)
{
    m_moeda.insert(nome, valor);
}

void ProtocoloDarf::zeraResumo()
{
    for (const QString &nome : resumo())
        setCaixa(nome, QStringLiteral("0,00"));
}

void ProtocoloDarf::Mostra()
{
    MatrizFilial = QStringLiteral("N");
    cp = competenciaPadrao(kx::clock::today());
    setCaixa(QStringLiteral("edtVenc"), vencimentoProvisorio(cp).toString(QStringLiteral("dd/MM/yyyy")));
    kx::data::reabre(m_dm.OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
}

void ProtocoloDarf::Pesquisa()
{
    registers::FiltroEmpresas filtro;
    if (Tag == 1) {
        // Without a working company the list stays empty.
        filtro.restrita = temLinha(m_dm.OS_Empresas) ? m_dm.OS_Empresas->value(QStringLiteral("COD_EMP")) : QVariant(-1);
        filtro.ordem = -1;
    } else {
        filtro.pesquisa = edtPesEmp;
        filtro.semPesquisa = condicaoRegime(RadioGroup2);
        filtro.ordem = temLinha(m_dm.OS_Variavel) ? m_dm.OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")).toInt() : 0;
    }
    kx::data::reabre(IBQuery1, registers::consultaEmpresas(filtro));
    IBQuery1->first();
    const bool buscou = Tag != 1 && !edtPesEmp.trimmed().isEmpty();
    if (buscou && IBQuery1->isEmpty())
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
    edtPesEmp.clear();

    kx::data::ConsultaSql codigos{QStringLiteral("select * from T_CRDARF"), {}};
    if (RadioGroup2 == DesoneracaoFolha) {
        codigos.sql += QStringLiteral("\nWHERE cod_trib = 'F'");
    } else if (RadioGroup2 != Todas) {
        codigos.sql += QStringLiteral("\nWHERE cod_trib = :trib");
        codigos.params.insert(QStringLiteral("trib"),
                              temLinha(IBQuery1) ? IBQuery1->value(QStringLiteral("COD_TRIB")) : QVariant());
    }
    codigos.sql += QStringLiteral("\nORDER BY cod_darf");
    kx::data::reabre(m_dm.TS_CRDarf, codigos);
    m_dm.TS_CRDarf->first();
    kx::data::reabre(m_dm.TS_Lp, {QStringLiteral("select * from T_LP\nORDER BY cod_darf"), {}});
}

void ProtocoloDarf::Atualiza()
{
    if (!temLinha(IBQuery1))
        return;
    const Competencia comp = competencia(cp);

    // Presumption percentages of the company's commerce and service activity.
    if (temLinha(m_dm.TS_Lp)) {
        auto presuncao = [&](const char *coluna, const QString &irpj, const QString &csll) {
            const QString codigo = texto(IBQuery1, coluna);
            if (codigo.isEmpty() || !m_dm.TS_Lp->locate(QStringLiteral("COD_LP"), codigo))
                return;
            setCaixa(irpj, textoPercentual(m_dm.TS_Lp->value(QStringLiteral("ALBC")).toDouble()));
            setCaixa(csll, textoPercentual(m_dm.TS_Lp->value(QStringLiteral("ALBC_CSLL")).toDouble()));
        };
        presuncao("CODIRPJM", QStringLiteral("edtPic"), QStringLiteral("edtCic"));
        presuncao("CODIRPJS", QStringLiteral("edtPis"), QStringLiteral("edtCis"));
    }

    // The Simples bands: the whole table up to June 2007, then the code's own.
    const QVariant codDarf = temLinha(m_dm.TS_CRDarf) ? m_dm.TS_CRDarf->value(QStringLiteral("COD_DARF")) : QVariant();
    if (texto(IBQuery1, "COD_TRIB") == QLatin1String("Y")) {
        kx::data::ConsultaSql simples{QStringLiteral("select * from T_SIMPLES"), {}};
        if (comp.DataIni > QDate(2007, 6, 1)) {
            simples.sql += QStringLiteral("\nWHERE cod_darf = :darf");
            simples.params.insert(QStringLiteral("darf"), codDarf);
        }
        simples.sql += QStringLiteral("\nORDER BY cod_darf");
        kx::data::reabre(m_dm.TS_Simples, simples);
    } else {
        m_dm.TS_Simples->close();
    }

    DataIni = comp.DataIni;
    DataFim = comp.DataFim;
    IniMesSQL = comp.IniMesSQL;
    FimMesSQL = comp.FimMesSQL;
    IniAnoSQL = comp.IniAnoSQL;

    const QVariant codEmp = IBQuery1->value(QStringLiteral("COD_EMP"));
    abreAcumulados(m_dm, codEmp, DataFim.addDays(1));

    const int dvc = temLinha(m_dm.TS_CRDarf) ? m_dm.TS_CRDarf->value(QStringLiteral("DVC")).toInt() : 0;
    Vencimento = vencimentoDarf(DataFim, dvc);
    CodigoVencimento = temLinha(m_dm.TS_CRDarf) ? texto(m_dm.TS_CRDarf, "COD_DARF") : QString();
    setCaixa(QStringLiteral("edtVenc"), Vencimento.data.toString(QStringLiteral("dd/MM/yyyy")));

    // Head office and branches share the CNPJ root and are computed as one;
    // a company without a root is a group of its own.
    const QVariant cnpj1 = texto(IBQuery1, "CNPJ1");
    if (cnpj1.toString().isEmpty())
        kx::data::reabre(IBQuery3, {QStringLiteral("select * from O_Empresa\nWHERE cod_emp = :emp"),
                                    {{QStringLiteral("emp"), codEmp}}});
    else
        kx::data::reabre(IBQuery3, {QStringLiteral("select * from O_Empresa\nWHERE cnpj1 = :cnpj1\nORDER BY cod_emp"),
                                    {{QStringLiteral("cnpj1"), cnpj1}}});
    MatrizFilial = IBQuery3->recordCount() > 1 ? QStringLiteral("S") : QStringLiteral("N");
    if (MatrizFilial == QLatin1String("S") && Tag == 0)
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("Existe matriz e filial cadastrada.\nO sistema irá centralizá-las "
                                                 "para o cálculo do DARF."));

    BasesDoAno bases;
    for (IBQuery3->first(); !IBQuery3->eof(); IBQuery3->next())
        acumulaEmpresa(m_dm.DB_Main, m_dm.Tran_Main, IBQuery3->value(QStringLiteral("COD_EMP")).toInt(), comp, bases);
    BaseMes = bases.base;
    m_lidasEmp = codEmp.toInt();
    m_lidasCp = cp;
    VendasMes = bases.VendasMes;
    ServicosMes = bases.ServicosMes;
    TemServico = bases.TemServico;
    escreveBases();
}

void ProtocoloDarf::escreveBases()
{
    for (int c = 0; c < NumColunasBase; ++c)
        for (int mes = 1; mes <= 12; ++mes)
            setCaixa(nomeCaixa(ColunaBase(c), mes), textoBase(BaseMes(ColunaBase(c), mes)));
}

void ProtocoloDarf::setBlocos(std::unique_ptr<BlocosDarf> blocos)
{
    m_blocos = std::move(blocos);
}

EntradaDarf ProtocoloDarf::entrada() const
{
    EntradaDarf e;
    e.Tag = Tag;
    e.cp = cp;
    Dataset *emp = IBQuery1;
    auto t = [](Dataset *ds, const char *coluna) { return ds->field(QLatin1String(coluna))->asString(); };
    e.empresa.COD_EMP = emp->value(QStringLiteral("COD_EMP")).toInt();
    e.empresa.COD_TRIB = t(emp, "COD_TRIB");
    e.empresa.CODIRPJM = t(emp, "CODIRPJM");
    e.empresa.CODIRPJS = t(emp, "CODIRPJS");
    e.empresa.MICMS = t(emp, "MICMS");
    e.empresa.MISS = t(emp, "MISS");
    e.empresa.PMIC = t(emp, "PMIC");
    e.empresa.MAINV = t(emp, "MAINV");
    e.empresa.ALISS = emp->field(QStringLiteral("ALISS"))->asDouble();
    e.empresa.RAZAO_SOCIAL = t(emp, "RAZAO_SOCIAL");
    Dataset *cod = m_dm.TS_CRDarf;
    e.codigo.COD_DARF = t(cod, "COD_DARF");
    e.codigo.DESCRICAO = t(cod, "DESCRICAO");
    e.codigo.AL_COM = cod->field(QStringLiteral("AL_COM"))->asDouble();
    e.codigo.AL_SER = cod->field(QStringLiteral("AL_SER"))->asDouble();
    e.codigo.DVC = cod->value(QStringLiteral("DVC")).toInt();
    Dataset *lp = m_dm.TS_Lp;
    if (lp->isOpen()) {
        const Dataset::Bookmark aqui = lp->bookmark();
        for (lp->first(); !lp->eof(); lp->next())
            e.lp.append({t(lp, "COD_LP"), lp->field(QStringLiteral("ALBC"))->asDouble(),
                         lp->field(QStringLiteral("ALBC_CSLL"))->asDouble()});
        if (lp->bookmarkValid(aqui))
            lp->gotoBookmark(aqui);
    }
    for (int c = 0; c < NumColunasBase; ++c)
        for (int mes = 1; mes <= 12; ++mes)
            e.caixas(ColunaBase(c), mes) = valorCaixa(nomeCaixa(ColunaBase(c), mes));
    e.edtPic = caixa(QStringLiteral("edtPic"));
    e.edtPis = caixa(QStringLiteral("edtPis"));
    e.edtCic = caixa(QStringLiteral("edtCic"));
    e.edtCis = caixa(QStringLiteral("edtCis"));
    e.edtAlc = caixa(QStringLiteral("edtAlc"));
    e.edtVira = valor(QStringLiteral("edtVira")) / 10000.0;
    e.MatrizFilial = MatrizFilial;
    e.TemServico = TemServico;
    e.VendasMes = VendasMes;
    e.ServicosMes = ServicosMes;
    e.faixasSimples = m_dm.TS_Simples->isOpen() && !m_dm.TS_Simples->isEmpty();
    return e;
}

void ProtocoloDarf::Calcula()
{
    if (!temLinha(IBQuery1) || !temLinha(m_dm.TS_CRDarf))
        return;
    const EntradaDarf e = entrada();
    const bool lidas = m_lidasEmp == e.empresa.COD_EMP && m_lidasCp == cp;
    CalculoDarf calculo(*m_blocos,
                        [&](const EntradaDarf &x) { return m_livros->grava(x, lidas ? &BaseMes : nullptr); });
    ultimoCalculo = calculo.calcula(e);
    const ResultadoDarf &r = ultimoCalculo;
    Vencimento = r.vencimento;
    CodigoVencimento = e.codigo.COD_DARF.trimmed();
    for (auto it = r.caixas.cbegin(); it != r.caixas.cend(); ++it)
        setCaixa(it.key(), it.value());
    for (auto it = r.moeda.cbegin(); it != r.moeda.cend(); ++it)
        setValor(it.key(), std::llround(it.value() * 10000));
}

QString ProtocoloDarf::edtVencExit()
{
    const QDate digitado = StrToDate(caixa(QStringLiteral("edtVenc")));
    if (Vencimento.data.isValid() && digitado != Vencimento.data && !CodigoVencimento.isEmpty()) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("update T_CRDARF set DVC = :dvc where COD_DARF = :cod"));
        q.setParam(QStringLiteral("dvc"), diaDeVencimento(Vencimento, digitado));
        q.setParam(QStringLiteral("cod"), CodigoVencimento);
        q.exec();
        m_dm.Tran_Main->commitRetaining();
        if (m_dm.TS_CRDarf->isOpen())
            m_dm.TS_CRDarf->refresh();
    }
    return DiaSemana(digitado);
}

bool ProtocoloDarf::indicesDoMes()
{
    Competencia comp;
    try {
        comp = competencia(cp);
    } catch (const EConvertError &) {
        return true; // no month to look for
    }
    kx::data::reabre(m_dm.OS_Im, {QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"),
                                  {{QStringLiteral("mes"), comp.mes}, {QStringLiteral("ano"), comp.ano}}});
    return !m_dm.OS_Im->isEmpty();
}

void ProtocoloDarf::Total()
{
    setValor(QStringLiteral("edtTotal"), valor(QStringLiteral("edtDepo")) - valor(QStringLiteral("edtVira")) +
                                             valor(QStringLiteral("edtMulta")) + valor(QStringLiteral("edtJuros")));
}

} // namespace kx::taxes
