#include "taxes/DirfBeneficiarios.h"

#include "data/PesquisaMatricula.h"
#include "platform/db/Dataset.h"
#include "registers/UEmpresasPesquisa.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kx::taxes::dirf {

std::optional<AnoBase> AnoBase::de(const QString &texto)
{
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (!quatroDigitos.match(texto).hasMatch())
        return std::nullopt;
    const int ano = texto.toInt();
    if (ano < 1900 || ano > 2099)
        return std::nullopt;
    return AnoBase{texto, QDate(ano, 1, 1), QDate(ano, 12, 31)};
}

QString msgAnoBaseInvalido(const QString &texto)
{
    return QStringLiteral("Ano Base inválido: \"") + texto
           + QStringLiteral("\".\r\nDigite o ano com quatro algarismos, entre 1900 e 2099.");
}

QString raizCnpj(const QString &cpfCnpj)
{
    return cpfCnpj.trimmed().isEmpty() ? QString() : cpfCnpj.left(10).toUpper();
}

kx::data::ConsultaSql consultaBeneficiarios(const FiltroBeneficiarios &f)
{
    kx::data::ConsultaSql c;
    const QString raiz = raizCnpj(f.cpfCnpj);
    // A company without a document has no group but itself.
    if (f.grupo && !raiz.isEmpty()) {
        c.sql = QStringLiteral("SELECT P_FOLHA.*, O_EMPRESA.CPF_CNPJ FROM P_FOLHA\n"
                               "INNER JOIN O_EMPRESA ON P_FOLHA.COD_EMP = O_EMPRESA.COD_EMP\n"
                               "WHERE substring(upper(O_EMPRESA.CPF_CNPJ) from 1 for 10) = :raiz\n"
                               "AND coalesce(O_EMPRESA.ATIVA, '') <> 'N'");
        c.params.insert(QStringLiteral("raiz"), raiz);
    } else {
        c.sql = QStringLiteral("SELECT P_FOLHA.* FROM P_FOLHA\nWHERE P_FOLHA.COD_EMP = :emp");
        c.params.insert(QStringLiteral("emp"), f.codEmp);
    }
    if (f.rendimento == Rendimento::Assalariado)
        c.sql += QStringLiteral("\nAND P_FOLHA.CAT < 700");
    else if (f.rendimento == Rendimento::Autonomo)
        c.sql += QStringLiteral("\nAND P_FOLHA.CAT > 700");
    c.sql += QStringLiteral("\nAND P_FOLHA.ADMISSAO <= :fimAno"
                            "\nAND (P_FOLHA.DEMISSAO IS NULL OR P_FOLHA.DEMISSAO >= :inicioAno)"
                            "\nAND coalesce(P_FOLHA.ATIVO, '') <> 'N'");
    c.params.insert(QStringLiteral("inicioAno"), QDateTime(f.ano.inicioAno, QTime(0, 0)));
    c.params.insert(QStringLiteral("fimAno"), QDateTime(f.ano.fimAno, QTime(0, 0)));
    const kx::data::SqlCondition pesquisa =
        kx::data::registrationOrName(QStringLiteral("P_FOLHA.MAT"), QStringLiteral("P_FOLHA.EMPREGADO"), f.pesquisa);
    if (!pesquisa.sql.isEmpty()) {
        c.sql += QStringLiteral("\nAND ") + pesquisa.sql;
        c.params.insert(pesquisa.params);
    }
    // Company and registration keep the order of one person's rows fixed.
    c.sql += QStringLiteral("\nORDER BY P_FOLHA.CPF, P_FOLHA.COD_EMP, P_FOLHA.MAT");
    return c;
}

void atualizaBeneficiarios(Dataset *lista, Dataset *socios, const FiltroBeneficiarios &f)
{
    kx::data::reabre(socios, kx::registers::consultaSocios(f.codEmp));
    kx::data::reabre(lista, consultaBeneficiarios(f));
    lista->first();
}

} // namespace kx::taxes::dirf
