#include "registers/PU_tomadorRegras.h"

#include "common/UFuncoes.h"
#include "data/GravacaoComum.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "registers/OU_LotacaoRegras.h"

namespace kx::registers {

QString codigoTomadorInicial(const QString &cpfCnpj)
{
    return PreparaSefip(cpfCnpj).trimmed().left(8);
}

kx::data::ConsultaSql consultaTomadores(const QVariant &codEmp, int ordem)
{
    static const char *const ordens[] = {"cod_tomador", "razao_social", "cei_cnpj", "uf,cidade,bairro,endereco"};
    const char *ordemSql = ordens[(ordem >= 0 && ordem < 4) ? ordem : 0];
    return {QStringLiteral("select * from P_Tomador where cod_emp = :emp ORDER BY %1").arg(QLatin1String(ordemSql)),
            {{QStringLiteral("emp"), codEmp}}};
}

bool garanteTomadorInicial(TDM &dm)
{
    Dataset *tom = dm.PS_Tomador;
    if (!tom->isEmpty())
        return false;
    Dataset *emp = dm.OS_Empresas;
    const QString cpfCnpj = emp->field(QStringLiteral("CPF_CNPJ"))->asString();
    // Another desk opening the same company may be making the same row.
    const bool criou = kx::data::incluiComoAsOutrasMesas(
        tom, {{QStringLiteral("ATIVO"), QStringLiteral("N")},
              {QStringLiteral("COD_TOMADOR"), codigoTomadorInicial(cpfCnpj)},
              // P_TOMADOR's name is shorter than the company's.
              {QStringLiteral("RAZAO_SOCIAL"), emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString().left(40)},
              {QStringLiteral("CEI_CNPJ"), cpfCnpj}});
    dm.Tran_Main->commitRetaining();
    tom->first();
    return criou;
}

bool tomadorTemFolha(Database *db, Transaction *tr, const QVariant &codEmp, const QString &codTomador)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select first 1 p.COD_ID from P_PROVENTOS p join P_TOMADOR t on t.COD_EMP = p.COD_EMP "
                            "and t.COD_TOMADOR = p.COD_TOMADOR where p.COD_EMP = :emp and p.COD_TOMADOR = :tom"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("tom"), codTomador);
    q.open();
    const bool tem = !q.eof();
    q.close();
    return tem;
}

bool faltaEnderecoTomador(const QStringList &endereco)
{
    for (const QString &s : endereco)
        if (s.trimmed().isEmpty())
            return true;
    return false;
}

int itemInscricaoTomador(const QString &armazenado)
{
    switch (tipoInscricao(armazenado)) {
    case TipoInscricao::CNPJ:
        return 0;
    case TipoInscricao::CPF:
        return 1;
    case TipoInscricao::CAEPF:
        return 2;
    case TipoInscricao::CNO:
    case TipoInscricao::Nenhum:
        break;
    }
    // 14 digits with the "/" in neither place are taken as CAEPF here.
    if (PreparaSefip(armazenado).trimmed().size() == 14)
        return 2;
    return 3;
}

int itemInscricaoContratante(const QString &armazenado)
{
    switch (tipoInscricao(armazenado)) {
    case TipoInscricao::CNPJ:
        return 0;
    case TipoInscricao::CPF:
        return 1;
    default:
        return -1;
    }
}

const std::vector<TipoLotacao> &tiposLotacao()
{
    static const std::vector<TipoLotacao> tipos = [] {
        const QString naoPreencher = QStringLiteral(" Não preencher");
        std::vector<TipoLotacao> t{
            {QStringLiteral("01"),
             QStringLiteral("01 Classificação da atividade econômica exercida pela Pessoa Jurídica para fins de "
                            "atribuição de código FPAS"),
             {}},
            {QStringLiteral("02"),
             QStringLiteral("02 Obra de Construção Civil - Empreitada Parcial ou Subempreitada CNO da Obra - A "
                            "informação do CNPJ do Contratante/Proprietário do CNO é prestada nos sub-registros"),
             {}},
            {QStringLiteral("03"),
             QStringLiteral("03 Pessoa Física Tomadora de Serviços prestados mediante cessão de mão de obra, exceto "
                            "contratante de cooperativa CPF do contratante"),
             {}},
            {QStringLiteral("04"),
             QStringLiteral("04 Pessoa Jurídica Tomadora de Serviços prestados mediante cessão de mão de obra, "
                            "exceto contratante de cooperativa, nos termos da lei 8.212/1991 CNPJ do Estabelecimento "
                            "Contratante"),
             {}},
            {QStringLiteral("05"),
             QStringLiteral("05 Pessoa Jurídica Tomadora de Serviços prestados por cooperados por intermédio de "
                            "cooperativa de trabalho, exceto aqueles prestados a entidade beneficente/isenta CNPJ do "
                            "Estabelecimento Contratante"),
             {}},
            {QStringLiteral("06"),
             QStringLiteral("06 Entidade beneficente/isenta Tomadora de Serviços prestados por cooperados por "
                            "intermédio de cooperativa de trabalho CNPJ do Estabelecimento Contratante"),
             {}},
            {QStringLiteral("07"),
             QStringLiteral("07 Pessoa Física tomadora de Serviços prestados por Cooperados por intermédio de "
                            "Cooperativa de Trabalho CPF do contratante"),
             {}},
            {QStringLiteral("08"),
             QStringLiteral("08 Operador Portuário tomador de serviços de trabalhadores avulsos CNPJ do Operador "
                            "Portuário"),
             {}},
            {QStringLiteral("09"),
             QStringLiteral("09 Contratante de trabalhadores avulsos não portuários por intermédio de Sindicato CNPJ "
                            "ou CPF do Contratante"),
             {}},
            {QStringLiteral("10"), QStringLiteral("10 Embarcação inscrita no Registro Especial Brasileiro - REB"), {}},
            {QStringLiteral("21"),
             QStringLiteral("21 Classificação da atividade econômica ou obra própria de construção civil da Pessoa "
                            "Física"),
             {}},
            {QStringLiteral("24"), QStringLiteral("24 Empregador Doméstico"), {}},
            {QStringLiteral("90"),
             QStringLiteral("90 Atividades desenvolvidas no exterior por trabalhador vinculado ao Regime Geral de "
                            "Previdência Social (expatriados)"),
             {}},
            {QStringLiteral("91"),
             QStringLiteral("91 Atividades desenvolvidas por trabalhador estrangeiro vinculado a Regime de "
                            "Previdência Social Estrangeiro"),
             {}},
        };
        for (TipoLotacao &tipo : t) {
            tipo.longo = tipo.curto;
            if (tipo.codigo == QLatin1String("01"))
                tipo.longo += QStringLiteral(
                    ", inclusive obras de construção civil própria, exceto: a) empreitada parcial ou sub-empreitada "
                    "de obra de construção civil (utilizar opção 02); b) prestação de serviços em instalações de "
                    "terceiros (utilizar opções 03 a 09); c) Embarcação inscrita no Registro Especial Brasileiro - "
                    "REB(utilizar opção 10).");
            else if (QStringList{"10", "21", "24", "90", "91"}.contains(tipo.codigo))
                tipo.longo += naoPreencher;
        }
        return t;
    }();
    return tipos;
}

QString textoCurtoLotacao(const QString &codigo)
{
    const QString c = codigo.trimmed();
    for (const TipoLotacao &t : tiposLotacao())
        if (t.codigo == c)
            return t.curto;
    return QString();
}

} // namespace kx::registers
