#include "payroll/PppRecords.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

namespace kx::payroll {

namespace {

QString textoPppFichas(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

QString cortaPppFichas(const QString &t, Dataset *ds, const char *coluna)
{
    const int tamanho = ds->field(QLatin1String(coluna))->size();
    return tamanho > 0 ? t.left(tamanho) : t;
}

} // namespace

void abrePpp(TDM &dm)
{
    const QVariantMap empregado = {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                                   {QStringLiteral("mat"), dm.PS_Folha->value(QStringLiteral("MAT"))}};
    const QVariantMap empresa = {{QStringLiteral("emp"), empregado.value(QStringLiteral("emp"))}};
    kx::data::reabre(dm.PS_Atribuicao, {QStringLiteral("select * from P_Atribuicao where cod_emp = :emp\n"
                                                       "AND mat = :mat\nORDER BY periodoi"),
                                        empregado});
    kx::data::reabre(dm.PS_Exposicao, {QStringLiteral("select * from P_Exposicao where cod_emp = :emp\n"
                                                      "AND mat = :mat\nORDER BY periodoi"),
                                       empregado});
    kx::data::reabre(dm.PS_Exames, {QStringLiteral("select * from P_Exames where cod_emp = :emp\n"
                                                   "AND mat = :mat\nORDER BY datae"),
                                    empregado});
    kx::data::reabre(dm.PS_Agentes, {QStringLiteral("select * from P_Agentes\nORDER BY descricao"), {}});
    kx::data::reabre(dm.PS_Tecnica, {QStringLiteral("select * from P_Tecnica\nORDER BY descricao"), {}});
    kx::data::reabre(dm.PS_Natureza, {QStringLiteral("select * from P_Natureza\nORDER BY descricao"), {}});
    kx::data::reabre(dm.PS_RespAmb, {QStringLiteral("select * from P_RespAmb where cod_emp = :emp\nORDER BY nome"),
                                     empresa});
    kx::data::reabre(dm.PS_RespBio, {QStringLiteral("select * from P_RespBio where cod_emp = :emp\nORDER BY nome"),
                                     empresa});
}

void fechaPpp(TDM &dm)
{
    for (Dataset *ds : {dm.PS_Atribuicao, dm.PS_Exposicao, dm.PS_Exames, dm.PS_Agentes, dm.PS_Tecnica, dm.PS_Natureza,
                        dm.PS_RespAmb, dm.PS_RespBio})
        if (ds->state() == Dataset::State::Browse)
            ds->close();
}

void novaAtribuicao(TDM &dm, const QDate &hoje)
{
    Dataset *a = dm.PS_Atribuicao;
    Dataset *folha = dm.PS_Folha;
    // the dataset holds the new row only when the employee had none
    if (a->recordCount() <= 1) {
        a->setValue(QStringLiteral("PERIODOI"), folha->value(QStringLiteral("ADMISSAO")));
    } else {
        a->setValue(QStringLiteral("PERIODOI"), hoje);
        a->setValue(QStringLiteral("PERIODOF"), hoje);
    }
    a->setValue(QStringLiteral("CARGO"), cortaPppFichas(textoPppFichas(folha, "CARGO"), a, "CARGO"));
    a->setValue(QStringLiteral("CBO"), cortaPppFichas(textoPppFichas(folha, "CBO"), a, "CBO"));
    a->setValue(QStringLiteral("FUNCAO"), cortaPppFichas(textoPppFichas(folha, "FUNCAO"), a, "FUNCAO"));
    QString setor;
    Dataset *mov = dm.PS_Mov;
    if (mov->isOpen()) {
        for (mov->first(); !mov->eof() && setor.isEmpty(); mov->next())
            setor = textoPppFichas(mov, "COD_TOMADOR");
        mov->first();
    }
    a->setValue(QStringLiteral("SETOR"), cortaPppFichas(setor, a, "SETOR"));
    a->setValue(QStringLiteral("GFIP"), cortaPppFichas(textoPppFichas(folha, "AGNO"), a, "GFIP"));
}

void alteraAtribuicao(TDM &dm)
{
    const QVariant demissao = dm.PS_Folha->value(QStringLiteral("DEMISSAO"));
    if (!dm.PS_Folha->field(QStringLiteral("DEMISSAO"))->isNull())
        dm.PS_Atribuicao->setValue(QStringLiteral("PERIODOF"), demissao);
}

void novaExposicao(TDM &dm, const QDate &hoje)
{
    Dataset *e = dm.PS_Exposicao;
    e->setValue(QStringLiteral("PERIODOI"), hoje);
    e->setValue(QStringLiteral("PE_EPC"), QStringLiteral("N"));
    e->setValue(QStringLiteral("PE_EPI"), QStringLiteral("N"));
    e->setValue(QStringLiteral("CA_EPI"), QStringLiteral("NA"));
}

void novoExame(TDM &dm, const QDate &hoje)
{
    Dataset *e = dm.PS_Exames;
    e->setValue(QStringLiteral("DATAE"), hoje);
    if (e->recordCount() <= 1)
        e->setValue(QStringLiteral("TIPOEXAME"), QStringLiteral("A"));
    e->setValue(QStringLiteral("REF_SEQ"), QStringLiteral("R"));
    e->setValue(QStringLiteral("RESULTADO"), QStringLiteral("N"));
}

void novoResponsavel(Dataset *ds, const QDate &hoje)
{
    ds->setValue(QStringLiteral("PERIODOI"), hoje);
}

void cargoEscolhido(TDM &dm, const QString &cargo)
{
    const QVariant cbo = dm.PS_Cargo->isOpen()
                             ? dm.PS_Cargo->lookup(QStringLiteral("CARGO"), {cargo}, QStringLiteral("CBO"))
                             : QVariant();
    dm.PS_Atribuicao->setValue(QStringLiteral("CBO"), cortaPppFichas(cbo.toString().trimmed(), dm.PS_Atribuicao, "CBO"));
}

void funcaoEscolhida(TDM &dm, const QString &funcao)
{
    const QVariant atividade = dm.PS_Funcao->isOpen()
                                   ? dm.PS_Funcao->lookup(QStringLiteral("FUNCAO"), {funcao},
                                                          QStringLiteral("ATIVIDADE"))
                                   : QVariant();
    dm.PS_Atribuicao->setValue(QStringLiteral("ATIVIDADE"), atividade);
}

void agenteEscolhido(TDM &dm, const QString &agente)
{
    const QVariant v = dm.PS_Agentes->isOpen()
                           ? dm.PS_Agentes->lookup(QStringLiteral("DESCRICAO"), {agente},
                                                   QStringLiteral("GRUPO;INTENS_CONC"))
                           : QVariant();
    const QVariantList valores = v.toList();
    const QString grupo = valores.value(0).toString().trimmed();
    const QString intensidade = valores.value(1).toString().trimmed();
    dm.PS_Exposicao->setValue(QStringLiteral("TIPO"), grupo);
    dm.PS_Exposicao->setValue(QStringLiteral("INTENS_CONC"),
                              intensidade.isEmpty() ? QStringLiteral("NA") : intensidade);
}

FuncaoDigitada funcaoDigitada(const QString &textoDigitado)
{
    const QString t = textoDigitado.trimmed();
    FuncaoDigitada f;
    if (t.isEmpty())
        return f;
    f.altera = true;
    // the first of the last two characters tells a name with its code
    const QChar teste = t.size() == 1 ? t.at(0) : t.at(t.size() - 2);
    if (!teste.isDigit()) {
        f.funcao = t;
        f.registra = true;
    } else {
        f.funcao = t.size() < 8 ? QString() : t.left(t.size() - 7);
    }
    return f;
}

void gravaFuncao(TDM &dm, const QString &textoDigitado)
{
    const FuncaoDigitada f = funcaoDigitada(textoDigitado);
    Dataset *folha = dm.PS_Folha;
    folha->edit();
    if (f.altera)
        folha->setValue(QStringLiteral("FUNCAO"), f.funcao);
    folha->post();
    if (!f.registra)
        return;
    Dataset *funcoes = dm.PS_Funcao;
    if (!funcoes->isOpen())
        kx::data::reabre(funcoes, {QStringLiteral("select * from P_Funcao\nORDER BY funcao"), {}});
    if (!funcoes->locate(QStringLiteral("FUNCAO"), f.funcao.left(funcoes->field(QStringLiteral("FUNCAO"))->size()))) {
        funcoes->append();
        funcoes->setValue(QStringLiteral("FUNCAO"), cortaPppFichas(f.funcao, funcoes, "FUNCAO"));
        funcoes->post();
    }
}

void gravaObservacoesPpp(TDM &dm, const QString &observacoes)
{
    Dataset *folha = dm.PS_Folha;
    folha->edit();
    folha->setValue(QStringLiteral("OBSERVACOES_PPP"), observacoes);
    folha->post();
}

} // namespace kx::payroll
