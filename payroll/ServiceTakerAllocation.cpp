#include "payroll/ServiceTakerAllocation.h"

#include "data/Savepoint.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace kx::payroll {

namespace {

QVariantMap parametros(TDM &dm, const QString &mat, const QDate &iniMes, const QDate &fimMes)
{
    return {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
            {QStringLiteral("mat"), mat},
            {QStringLiteral("ini"), QDateTime(iniMes, QTime())},
            {QStringLiteral("fim"), QDateTime(fimMes, QTime(23, 59, 59, 999))}};
}

LinhasDoTomador leLinhasTomador(Query &q)
{
    LinhasDoTomador l;
    for (q.open(); !q.eof(); q.next()) {
        const QString tomador = q.value(0).toString().trimmed();
        if (!l.temLinhas) {
            l.temLinhas = true;
            l.primeiro = tomador;
        }
        const QString grupo = q.value(1).toString().trimmed();
        if (!l.temSalario && (grupo == QLatin1String("SM") || grupo == QLatin1String("SH"))) {
            l.temSalario = true;
            l.tomadorSalario = tomador;
        }
    }
    q.close();
    return l;
}

// One set's outcome: decided, asked and refused, or nothing to decide.
enum class Caso { Decidido, Seguir, Parar };

} // namespace

MesTomador leMesTomador(TDM &dm, const QString &mat, const QDate &iniMes, const QDate &fimMes)
{
    MesTomador m;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select m.COD_TOMADOR, p.GPROV from P_MOVIMENTACAO m left join P_PTRD p on p.CODCH = m.CODCH "
                            "where m.cod_emp = :emp and m.mat = :mat and m.datam >= :ini and m.datam <= :fim "
                            "order by m.cod_tomador, m.codch"));
    q.setParams(parametros(dm, mat, iniMes, fimMes));
    m.entradas = leLinhasTomador(q);
    q.setSql(QStringLiteral("select r.COD_TOMADOR, p.GPROV from P_PROVENTOS r left join P_PTRD p on p.CODCH = r.CODCH "
                            "where r.cod_emp = :emp and r.mat = :mat and r.datap >= :ini and r.datap <= :fim "
                            "order by r.cod_tomador, r.tipo, r.codch"));
    q.setParams(parametros(dm, mat, iniMes, fimMes));
    m.resultados = leLinhasTomador(q);
    return m;
}

DecisaoTomador decideAlocacao(const MesTomador &m, const QString &escolhido, const Pergunta &pergunta)
{
    const QString chosen = escolhido.trimmed();
    for (const LinhasDoTomador *l : {&m.entradas, &m.resultados}) {
        if (!l->temSalario || l->tomadorSalario == chosen)
            continue;
        if (l->tomadorSalario.isEmpty() || pergunta(QStringLiteral("Quer Trocar de Tomador ?")))
            return {true, chosen};
        return {};
    }
    return {};
}

TrocaTomador decideTrocaTomador(const MesTomador &m, const std::function<QString()> &escolhe,
                                const Pergunta &pergunta)
{
    if (!pergunta(PerguntaTrocarOuZerar)) {
        // Clearing the whole month is asked for on its own: a No alone
        // changes nothing.
        if (pergunta(PerguntaConfirmaZerar))
            return {{true, QString()}, false};
        return {};
    }
    const QString chosen = escolhe().trimmed();

    // Inputs first; the result lines only when the inputs decided nothing.
    auto caso = [&](const LinhasDoTomador &l, bool resultados, DecisaoTomador &d) -> Caso {
        if (!l.temSalario)
            return Caso::Seguir;
        const bool calculado = resultados || m.resultados.temLinhas;
        if (!l.tomadorSalario.isEmpty() && l.tomadorSalario != chosen) {
            if (!pergunta(QStringLiteral("Quer Trocar de Tomador ?")))
                return Caso::Seguir;
            if (calculado && !pergunta(QStringLiteral("Já está calculado neste mês com outro tomador, quer mudar ?")))
                return resultados ? Caso::Parar : Caso::Seguir;
            d = {true, chosen};
            return Caso::Decidido;
        }
        if (l.tomadorSalario == chosen) {
            if (!pergunta(resultados ? QStringLiteral("Quer Excluir este Tomador ?")
                                     : QStringLiteral("Quer Excluir este Tomador da Movimentação/Proventos ?")))
                return Caso::Seguir;
            if (calculado
                && !pergunta(resultados
                                 ? QStringLiteral("Já está calculado neste mês com outro tomador, quer limpar ?")
                                 : QStringLiteral("Já está calculado neste mês com outro tomador, quer deixar em "
                                                  "branco na Movimentação/Proventos ?")))
                return Caso::Parar;
            d = {true, QString()};
            return Caso::Decidido;
        }
        if (calculado && !pergunta(QStringLiteral("Já está calculado neste mês, quer colocar este tomador ?")))
            return Caso::Parar;
        d = {true, chosen};
        return Caso::Decidido;
    };

    TrocaTomador t;
    for (const bool resultados : {false, true}) {
        const Caso c = caso(resultados ? m.resultados : m.entradas, resultados, t.decisao);
        if (c == Caso::Parar)
            return {};
        if (c == Caso::Decidido)
            break;
    }
    t.avanca = true;
    return t;
}

void gravaTomadorDoMes(TDM &dm, const QString &mat, const QDate &iniMes, const QDate &fimMes, const QString &codigo)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    QVariantMap p = parametros(dm, mat, iniMes, fimMes);
    p.insert(QStringLiteral("tomador"),
             codigo.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codigo.trimmed()));
    // The inputs and the lines change together, never while another desk
    // calculates the employee.
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("KX_TOMADOR"), [&] {
            seguraEmpregado(dm, mat);
            q.setSql(QStringLiteral("update P_MOVIMENTACAO set COD_TOMADOR = :tomador where cod_emp = :emp "
                                    "and mat = :mat and datam >= :ini and datam <= :fim"));
            q.setParams(p);
            q.exec();
            q.setSql(QStringLiteral("update P_PROVENTOS set COD_TOMADOR = :tomador where cod_emp = :emp "
                                    "and mat = :mat and datap >= :ini and datap <= :fim"));
            q.setParams(p);
            q.exec();
        });
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        throw ErroEntrada(MsgEmpregadoEmUso.arg(mat.trimmed()));
    }
    dm.Tran_Main->commitRetaining();
}

} // namespace kx::payroll
