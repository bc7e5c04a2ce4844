#include "payroll/EmployeeRegister.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace kx::payroll {

namespace {

QString textoRegistro(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

// A date edit counts as typed when any digit is left of its mask.
bool temDigito(const QString &s)
{
    return s.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

} // namespace

FaltaCadastro faltaNoCadastro(const CadastroDigitado &c)
{
    using C = CampoCadastro;
    const struct
    {
        bool ok;
        C campo;
        const char *mensagem;
        bool informacao;
    } checks[] = {
        {!c.matricula.trimmed().isEmpty(), C::Matricula,
         "Matrícula é campo obrigatório, digite letras ou números Ex: 01-02(Livro - página do Livro)", false},
        {!c.nome.trimmed().isEmpty(), C::Nome, "Nome do Empregado é campo obrigatório)", false},
        {temDigito(c.nascimento), C::Nascimento, "Data de Nascimento é campo obrigatório)", false},
        {temDigito(c.admissao), C::Admissao, "Data de Admissão é campo obrigatório)", false},
        {c.admissional, C::Admissional, "Código de Admissão não foi preenchido", true},
        {c.vinculo, C::Vinculo, "Vinculo não foi preenchido", true},
        {c.categoria, C::Categoria, "Categoria não foi preenchido", true},
        {c.cbo, C::Cbo, "CBO não foi preenchido", true},
        {c.nacionalidade, C::Nacionalidade, "Nacionalidade não foi preenchido", true},
        {c.grauInstrucao, C::GrauInstrucao, "Grau de Instrução não foi preenchido", true},
        {c.raca, C::Raca, "Raça/Côr não foi preenchido", true},
        {c.ocorrencia, C::Ocorrencia, "Ocorrência não foi preenchido", true},
        {c.sexo, C::Sexo, "Sexo não foi preenchido", true},
        {c.tipoSalario, C::TipoSalario, "Salário por ... não foi preenchido", true},
    };
    for (const auto &k : checks)
        if (!k.ok)
            return {k.campo, QString::fromUtf8(k.mensagem), k.informacao};
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate admissao = QDate::fromString(c.admissao.trimmed(), formato);
    const QDate demissao = QDate::fromString(c.demissao.trimmed(), formato);
    if (admissao.isValid() && demissao.isValid() && demissao < admissao)
        return {C::Demissao, MsgDemissaoAntesAdmissao, false};
    return {};
}

bool admissaoAposCompetencia(const QString &admissao, const QString &competencia)
{
    bool okAdmissao = false, okCompetencia = false;
    const int ano = admissao.mid(6, 4).toInt(&okAdmissao);
    const int anoCompetencia = competencia.mid(3, 4).toInt(&okCompetencia);
    return okAdmissao && okCompetencia && admissao.mid(6, 4).trimmed().size() == 4 && ano > anoCompetencia;
}

QString avisoPis(const CadastroDigitado &c)
{
    if (temDigito(c.pis))
        return {};
    return QStringLiteral("O PIS não foi preenchido, providencie imprimindo em relatórios DCT - Cadastro de PIS)");
}

QString itemSalarioInicial(const QString &categoria, const QString &codSalario)
{
    bool ok = false;
    const int cat = categoria.trimmed().toInt(&ok);
    if (!ok)
        return {};
    if (cat < 700)
        return codSalario.trimmed() == QLatin1String("M") ? QStringLiteral("100") : QStringLiteral("102");
    if (cat == 722)
        return QStringLiteral("108");
    if (cat < 800)
        return QStringLiteral("110");
    // Contributors of 800 and above have no salary item of their own.
    return {};
}

bool contribuinteNaoEmpregado(const QString &categoria)
{
    const QString c = categoria.trimmed();
    return c > QLatin1String("700") && c < QLatin1String("780");
}

QString outroComMatricula(TDM &dm, const QString &mat, const QString &empregado)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT mat, empregado FROM P_FOLHA WHERE cod_emp = :emp AND mat = :mat "
                            "AND empregado <> :nome"));
    q.setParams({{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                 {QStringLiteral("mat"), mat.trimmed()},
                 {QStringLiteral("nome"), empregado}});
    q.open();
    return q.eof() ? QString() : q.value(1).toString().trimmed();
}

int pesquisaCbo(TDM &dm, const QString &texto)
{
    const QString t = texto.trimmed();
    const QString coluna = !t.isEmpty() && t.at(0).isDigit() ? QStringLiteral("cod_cbo") : QStringLiteral("descricao");
    const kx::data::SqlCondition c = kx::data::containsText(coluna, QStringLiteral("txt"), t);
    kx::data::reabre(dm.TS_Cbo, {QStringLiteral("select * from T_CBO\nWHERE %1\nORDER BY %2").arg(c.sql, coluna),
                                 c.params});
    return dm.TS_Cbo->recordCount();
}

bool cboExiste(TDM &dm, const QString &codigo)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select count(*) from T_CBO where COD_CBO = :c"));
    q.setParams({{QStringLiteral("c"), codigo.trimmed()}});
    q.open();
    return q.value(0).toInt() > 0;
}

void atribuiCboAoCargo(TDM &dm, const QString &cargo, const QString &codigo)
{
    if (cargo.trimmed().isEmpty())
        return;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("update P_CARGO set CBO = :c where CARGO = :cargo"));
    q.setParams({{QStringLiteral("c"), codigo}, {QStringLiteral("cargo"), cargo}});
    q.exec();
    dm.Tran_Main->commitRetaining();
}

QString nomeMunicipio(TDM &dm, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CIDADE from T_MUNI where COD_MUNIR = :c"));
    q.setParams({{QStringLiteral("c"), codigo.trimmed()}});
    q.open();
    return q.eof() ? QString() : q.value(0).toString().trimmed();
}

bool lancaSalarioInicial(TDM &dm, const QString &mat, const QDate &fimMes)
{
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CAT, COD_SALARIO, SB from P_FOLHA where COD_EMP = :emp and MAT = :mat with lock"));
    q.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat}});
    q.open();
    if (q.eof())
        return false;
    const QString codch = itemSalarioInicial(q.value(0).toString(), q.value(1).toString());
    const double sb = q.value(2).toDouble();
    q.close();
    if (codch.isEmpty())
        return false;

    q.setSql(QStringLiteral("select count(*) from P_MOVIMENTACAO where COD_EMP = :emp and MAT = :mat "
                            "and DATAM >= :ini and DATAM <= :fim"));
    q.setParams({{QStringLiteral("emp"), emp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("ini"), QDate(fimMes.year(), fimMes.month(), 1)},
                 {QStringLiteral("fim"), QDateTime(fimMes, QTime(23, 59, 59, 999))}});
    q.open();
    const bool temEntrada = q.value(0).toInt() > 0;
    q.close();
    if (temEntrada)
        return false;

    q.setSql(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, COD_USUARIO, MAT, CODCH, QTD, FIXO, DATAM) "
                            "values (gen_id(GEN_P_MOVIMENTACAO, 1), :emp, :usu, :mat, :codch, :qtd, 'S', :datam)"));
    q.setParams({{QStringLiteral("emp"), emp},
                 {QStringLiteral("usu"), dm.OS_Usuario->value(QStringLiteral("COD_USUARIO"))},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("codch"), codch},
                 {QStringLiteral("qtd"), sb > 0 ? QVariant(sb) : QVariant(QMetaType(QMetaType::Double))},
                 {QStringLiteral("datam"), QDateTime(fimMes, QTime())}});
    q.exec();
    return true;
}

void CadastroEmpregado::novo()
{
    m_novo = true;
    m_dependentesNovos.clear();
    Dataset *f = dm().PS_Folha;
    f->append();
    const std::pair<const char *, QVariant> padroes[] = {
        {"TIPO_CONTR", "1"}, {"CODA", "02"},   {"VINCULO", "10"}, {"CAT", 101},         {"CODNAC", "10"},
        {"GI", "5"},         {"RACA", "8"},    {"AGNO", "0"},     {"ATIVO", "S"},       {"DFISICO", "2"},
        {"MSIND", "N"},      {"QTD_SAL", 220}, {"COD_SALARIO", "M"}, {"IDEPE", "N"}, {"CAL_INSS_DIF", "N"},
    };
    for (const auto &[coluna, valor] : padroes)
        f->setValue(QLatin1String(coluna), valor);
}

void CadastroEmpregado::edita()
{
    m_novo = false;
    m_dependentesNovos.clear();
    // The company row is shared by every desk: opening an employee writes
    // nothing there, so other desks editing other employees are never stopped.
    Dataset *f = dm().PS_Folha;
    f->edit();
    for (const char *coluna : {"AUTO_MATRICULA", "AUTO_INFOCOMPLCONT", "IDEPE", "CAL_INSS_DIF"})
        if (textoRegistro(f, coluna) != QLatin1String("S"))
            f->setValue(QLatin1String(coluna), QStringLiteral("N"));
}

void CadastroEmpregado::salva(const GravacaoCadastro &g)
{
    Dataset *f = dm().PS_Folha;
    if (f->state() == Dataset::State::Browse)
        f->edit();
    bool ok = false;
    if (f->field(QStringLiteral("TPADESAO"))->asString().trimmed().toInt(&ok) != 1 || !ok)
        f->setValue(QStringLiteral("PERC_REDUCAO"), 0);
    if (!g.usaPiso)
        f->setValue(QStringLiteral("CDPISO"), QVariant());
    if (textoRegistro(f, "CDSIND").isEmpty() || textoRegistro(f, "CDPISO").isEmpty()) {
        f->setValue(QStringLiteral("MSIND"), QVariant());
        f->setValue(QStringLiteral("CDPISO"), QVariant());
    }
    if (!g.centroCusto.trimmed().isEmpty())
        f->setValue(QStringLiteral("COD_CCUSTO"), g.centroCusto.trimmed());
    const QString mat = textoRegistro(f, "MAT");
    f->post();

    // Dependants typed before the registration number was final follow it.
    Query q(dm().DB_Main, dm().Tran_Main);
    for (const DependenteNovo &d : std::as_const(m_dependentesNovos)) {
        if (d.mat == mat)
            continue;
        q.setSql(QStringLiteral("update P_DEPENDENTE set MAT = :novo where COD_EMP = :emp and MAT = :mat and NOME = :nome"));
        q.setParams({{QStringLiteral("novo"), mat},
                     {QStringLiteral("emp"), dm().OS_Empresas->value(QStringLiteral("COD_EMP"))},
                     {QStringLiteral("mat"), d.mat},
                     {QStringLiteral("nome"), d.nome}});
        q.exec();
    }
    dm().Tran_Main->commitRetaining();
    m_dependentesNovos.clear();

    if (lancaSalarioInicial(dm(), mat, g.fimMes))
        dm().Tran_Main->commitRetaining();
}

void CadastroEmpregado::cancela()
{
    Dataset *f = dm().PS_Folha;
    if (f->state() != Dataset::State::Browse && f->state() != Dataset::State::Inactive)
        f->cancel();
    if (m_novo && !m_dependentesNovos.isEmpty()) {
        // Only dependants of a number no employee holds: another desk may
        // have registered the same number meanwhile.
        Query q(dm().DB_Main, dm().Tran_Main);
        for (const DependenteNovo &d : std::as_const(m_dependentesNovos)) {
            q.setSql(QStringLiteral("delete from P_DEPENDENTE where COD_EMP = :emp and MAT = :mat and NOME = :nome "
                                    "and not exists (select 1 from P_FOLHA where COD_EMP = :emp and MAT = :mat)"));
            q.setParams({{QStringLiteral("emp"), dm().OS_Empresas->value(QStringLiteral("COD_EMP"))},
                         {QStringLiteral("mat"), d.mat},
                         {QStringLiteral("nome"), d.nome}});
            q.exec();
        }
        dm().Tran_Main->commitRetaining();
    }
    m_dependentesNovos.clear();
    if (dm().PS_Depe->isOpen())
        dm().PS_Depe->refresh();
}

void CadastroEmpregado::reabreDependentes(const QString &mat)
{
    Dataset *d = dm().PS_Depe;
    d->close();
    d->setSelectSql(QStringLiteral("select * from P_DEPENDENTE where cod_emp = :emp AND mat = :mat"));
    d->setParam(QStringLiteral("emp"), dm().OS_Empresas->value(QStringLiteral("COD_EMP")));
    d->setParam(QStringLiteral("mat"), mat);
    d->open();
}

void CadastroEmpregado::incluiDependente(const QString &matriculaDigitada)
{
    Dataset *d = dm().PS_Depe;
    if (!d->isOpen())
        reabreDependentes(matriculaDigitada.trimmed());
    d->append();
    d->setValue(QStringLiteral("MAT"), matriculaDigitada.trimmed());
}

void CadastroEmpregado::alteraDependente()
{
    dm().PS_Depe->edit();
}

void CadastroEmpregado::salvaDependente()
{
    Dataset *d = dm().PS_Depe;
    const bool inclusao = d->state() == Dataset::State::Insert;
    const QString mat = textoRegistro(d, "MAT"), nome = textoRegistro(d, "NOME");
    d->post();
    dm().Tran_Main->commitRetaining();
    if (inclusao && m_novo)
        m_dependentesNovos.append({mat, nome});
}

void CadastroEmpregado::cancelaDependente()
{
    Dataset *d = dm().PS_Depe;
    if (d->state() == Dataset::State::Insert || d->state() == Dataset::State::Edit)
        d->cancel();
    d->close();
    d->open();
}

void CadastroEmpregado::excluiDependente()
{
    Dataset *d = dm().PS_Depe;
    const QString mat = textoRegistro(d, "MAT"), nome = textoRegistro(d, "NOME");
    d->remove();
    dm().Tran_Main->commitRetaining();
    m_dependentesNovos.removeIf([&](const DependenteNovo &x) { return x.mat == mat && x.nome == nome; });
}

} // namespace kx::payroll
