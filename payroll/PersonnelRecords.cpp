#include "payroll/PersonnelRecords.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::payroll {

namespace {

QString textoFichas(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

bool pesquisa(Dataset *ds, const QString &tabela, const QString &coluna, const QString &textoDigitado)
{
    const kx::data::SqlCondition c = kx::data::containsText(coluna, QStringLiteral("txt"), textoDigitado.trimmed());
    kx::data::reabre(ds, {QStringLiteral("select * from %1\nWHERE %2\nORDER BY %3").arg(tabela, c.sql, coluna),
                          c.params});
    return !ds->isEmpty();
}

} // namespace

void novoAfastamento(TDM &dm)
{
    Dataset *af = dm.PS_Afast;
    af->setValue(QStringLiteral("TPACIDTRANSITO"), QStringLiteral("4"));
    af->setValue(QStringLiteral("INFOMESMOMTV"), QStringLiteral("N"));
    af->setValue(QStringLiteral("IDEOC"), QStringLiteral("1"));
    af->setValue(QStringLiteral("UFOC"), textoFichas(dm.OS_Empresas, "ESTADO"));
}

void alteraAfastamento(TDM &dm)
{
    Dataset *af = dm.PS_Afast;
    if (textoFichas(af, "INFOMESMOMTV") != QLatin1String("S"))
        af->setValue(QStringLiteral("INFOMESMOMTV"), QStringLiteral("N"));
}

void limpaInicioAfastamento(TDM &dm)
{
    Dataset *af = dm.PS_Afast;
    af->setValue(QStringLiteral("AFICA"), QVariant(QMetaType(QMetaType::QString)));
    af->setValue(QStringLiteral("AFI"), QVariant(QMetaType(QMetaType::QDate)));
}

void limpaFimAfastamento(TDM &dm)
{
    Dataset *af = dm.PS_Afast;
    af->setValue(QStringLiteral("AFFCA"), QVariant(QMetaType(QMetaType::QString)));
    af->setValue(QStringLiteral("AFF"), QVariant(QMetaType(QMetaType::QDate)));
}

QStringList sugestoesDescricao(TDM &dm, ListaDescricao lista)
{
    const bool salario = lista != ListaDescricao::Eventos;
    static const QStringList padraoSalario = {
        QStringLiteral("REAJUSTE SALARIAL"), QStringLiteral("AUMENTO SALARIAL"), QStringLiteral("ALTERAÇÃO CONTRATUAL"),
        QStringLiteral("ALTERAÇÃO CONTRATO DE TRABALHO"), QStringLiteral("ALTERAÇÃO NO HORÁRIO DE TRABALHO")};
    static const QStringList padraoEventos = {
        QStringLiteral("AUDIOMETRIA"), QStringLiteral("EXAME DE SANGUE"), QStringLiteral("EXAME ADMISSIONAL"),
        QStringLiteral("EXAME MÉDICO CLINICO"), QStringLiteral("COAGULOGRAMA"), QStringLiteral("HEMOGRAMA"),
        QStringLiteral("PROVA DE FUNÇÃO HEPÁTICA")};
    static const QStringList padraoLancamento = {QStringLiteral("REAJUSTE"), QStringLiteral("AUMENTO"),
                                                 QStringLiteral("CONTRATUAL")};
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(salario ? QStringLiteral("select DISTINCT descricao\nfrom P_sbase")
                     : QStringLiteral("select DISTINCT descricao\nfrom P_Eventos"));
    QStringList itens;
    for (q.open(); !q.eof(); q.next())
        if (!q.value(0).isNull())
            itens << q.value(0).toString();
    q.close();
    const QStringList &padrao = lista == ListaDescricao::SalarioBase ? padraoSalario
                                : lista == ListaDescricao::SalarioBaseLancamento ? padraoLancamento
                                                                                 : padraoEventos;
    for (const QString &p : padrao)
        if (!itens.contains(p))
            itens << p;
    return itens;
}

bool pesquisaCargo(TDM &dm, const QString &textoDigitado)
{
    return pesquisa(dm.PS_Cargo, QStringLiteral("P_Cargo"), QStringLiteral("cargo"), textoDigitado);
}

bool pesquisaFuncao(TDM &dm, const QString &textoDigitado)
{
    return pesquisa(dm.PS_Funcao, QStringLiteral("P_Funcao"), QStringLiteral("funcao"), textoDigitado);
}

} // namespace kx::payroll
