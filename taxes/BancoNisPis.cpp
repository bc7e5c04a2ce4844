#include "taxes/BancoNisPis.h"

#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::taxes::nispis {

namespace {

const QString MascaraCpf = QStringLiteral("999.999.999-99");
const QString MascaraPis = QStringLiteral("999.99999.99-9");
const QString MascaraCnpj = QStringLiteral("99.999.999/9999-99");

// Positions counted from 1, as the bank's layout gives them.
QString posicoes(const QString &linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

} // namespace

kx::data::ConsultaSql consultaSemPis()
{
    return {QStringLiteral("SELECT O_Empresa.cod_emp,O_Empresa.razao_social,O_Empresa.cpf_cnpj,P_Folha.* FROM O_Empresa\n"
                           "LEFT OUTER JOIN P_folha\n"
                           "ON O_Empresa.cod_emp = P_folha.cod_emp\n"
                           "WHERE pis IS NULL\n"
                           "AND P_folha.ativo <> 'N'\n"
                           "OR pis = :vazio\n"
                           "AND P_folha.ativo <> 'N'\n"
                           "ORDER BY O_Empresa.cod_emp, P_Folha.mat"),
            {{QStringLiteral("vazio"), PisVazio}}};
}

kx::data::ConsultaSql consultaSemPis(int codEmp)
{
    return {QStringLiteral("SELECT O_Empresa.cod_emp,O_Empresa.razao_social,O_Empresa.cpf_cnpj,P_Folha.* FROM O_Empresa\n"
                           "LEFT OUTER JOIN P_folha\n"
                           "ON O_Empresa.cod_emp = P_folha.cod_emp\n"
                           "WHERE P_Folha.cod_emp = :emp\n"
                           "AND pis IS NULL\n"
                           "AND P_folha.ativo <> 'N'\n"
                           "OR P_Folha.cod_emp = :emp\n"
                           "AND pis = :vazio\n"
                           "AND P_folha.ativo <> 'N'\n"
                           "ORDER BY O_Empresa.cod_emp, P_Folha.mat"),
            {{QStringLiteral("emp"), codEmp}, {QStringLiteral("vazio"), PisVazio}}};
}

kx::data::ConsultaSql consultaEmpresas(const QVariant &ordemEmpresa)
{
    static const QStringList ordens = {QStringLiteral("\nORDER BY cod_emp"), QStringLiteral("\nORDER BY razao_social"),
                                       QStringLiteral("\nORDER BY cpf_cnpj"), QStringLiteral("\nORDER BY cidade,bairro")};
    bool ok = false;
    const int ordem = ordemEmpresa.toInt(&ok);
    return {QStringLiteral("SELECT * from O_Empresa\nWHERE ativa <> 'N'") + (ok ? ordens.value(ordem) : QString()), {}};
}

BuscaMunicipio municipiosDoCadastro(Database *db, Transaction *tr)
{
    return [db, tr](const QString &uf, const QString &cidade) -> std::optional<QString> {
        Query q(db, tr);
        q.setSql(QStringLiteral("select first 1 COD_MUNIR from T_MUNI where upper(UF) like cast(:uf as varchar(60)) and upper(CIDADE) like cast(:cidade as varchar(60))"));
        q.setParam(QStringLiteral("uf"), QStringLiteral("%") + uf + QStringLiteral("%"));
        q.setParam(QStringLiteral("cidade"), QStringLiteral("%") + cidade + QStringLiteral("%"));
        q.open();
        if (q.eof())
            return std::nullopt;
        return q.asString(QStringLiteral("COD_MUNIR"));
    };
}

QString aplicaMascara(const QString &texto, const QString &mascara)
{
    QString r;
    qsizetype i = 0;
    for (const QChar m : mascara) {
        if (m == QLatin1Char('9'))
            r += i < texto.size() ? texto.at(i++) : QLatin1Char(' ');
        else
            r += m;
    }
    return r;
}

QList<LinhaRetorno> leRetorno(const QByteArray &conteudo, Database *db, Transaction *tr)
{
    QList<LinhaRetorno> linhas;
    QStringList texto = kx::win1252::decode(conteudo).split(QLatin1Char('\n'));
    for (qsizetype n = 1; n < texto.size(); ++n) {
        QString linha = texto.at(n);
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const QString campo = posicoes(linha, 46, 51);
        if (campo == QLatin1String("037000")) {
            LinhaRetorno r;
            r.cpf = aplicaMascara(posicoes(linha, 54, 64), MascaraCpf);
            r.pis = aplicaMascara(posicoes(linha, 266, 276), MascaraPis);
            Query q(db, tr);
            q.setSql(QStringLiteral("select first 1 EMPREGADO from P_FOLHA where CPF = :cpf"));
            q.setParam(QStringLiteral("cpf"), r.cpf);
            q.open();
            if (!q.eof())
                r.empregado = q.asString(QStringLiteral("EMPREGADO"));
            linhas << r;
        } else if (campo == QLatin1String("029201")) {
            Query q(db, tr);
            q.setSql(QStringLiteral("select first 1 COD_EMP, RAZAO_SOCIAL from O_EMPRESA where CPF_CNPJ = :cnpj"));
            q.setParam(QStringLiteral("cnpj"), aplicaMascara(posicoes(linha, 54, 67), MascaraCnpj));
            q.open();
            const int codEmp = q.eof() ? 0 : q.asInteger(QStringLiteral("COD_EMP"));
            const QString razao = q.eof() ? QString() : q.asString(QStringLiteral("RAZAO_SOCIAL"));
            for (LinhaRetorno &r : linhas)
                if (r.codEmp.isNull()) {
                    r.codEmp = codEmp;
                    r.razaoSocial = razao;
                }
        }
    }
    return linhas;
}

int gravaPisRetornado(const QList<LinhaRetorno> &linhas, Database *db, Transaction *tr, QStringList *emUso)
{
    int gravados = 0;
    for (const LinhaRetorno &r : linhas) {
        const QString digitos = SoNumeros(r.pis);
        if (!r.marcado || r.codEmp.isNull() || digitos.size() != 11 || digitos == QLatin1String("00000000000"))
            continue;
        Query q(db, tr);
        q.setSql(QStringLiteral("select first 1 MAT from P_FOLHA where COD_EMP = :emp and CPF = :cpf order by MAT"));
        q.setParam(QStringLiteral("emp"), r.codEmp);
        q.setParam(QStringLiteral("cpf"), r.cpf);
        q.open();
        if (q.eof())
            continue;
        const QString mat = q.asString(QStringLiteral("MAT"));
        q.close();
        Query u(db, tr);
        u.setSql(QStringLiteral("update P_FOLHA set PIS = :pis where COD_EMP = :emp and MAT = :mat"));
        u.setParam(QStringLiteral("pis"), r.pis);
        u.setParam(QStringLiteral("emp"), r.codEmp);
        u.setParam(QStringLiteral("mat"), mat);
        try {
            u.exec();
        } catch (const DbError &e) {
            // Held by another desk (its payroll run, say): the others are stored.
            if (!e.isLockConflict() || !emUso)
                throw;
            *emUso << QStringLiteral("Empresa %1, matrícula %2 %3")
                          .arg(r.codEmp.toString(), mat.trimmed(), r.empregado.trimmed())
                          .trimmed();
            continue;
        }
        gravados += int(u.rowsAffected());
    }
    tr->commitRetaining();
    return gravados;
}

} // namespace kx::taxes::nispis
