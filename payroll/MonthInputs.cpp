#include "payroll/MonthInputs.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace kx::payroll {

namespace {

QDate inicioDoMes(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

QString promptQuantidade(const QString &un, const QString &gprov, bool editando)
{
    const QString u = un.trimmed(), g = gprov.trimmed();
    if (g == QLatin1String("SM"))
        return QStringLiteral("Digite o Salario:");
    if (u == QLatin1String("V"))
        return QStringLiteral("  Digite o Valor:");
    if (g == QLatin1String("SH"))
        return QStringLiteral("Qtd Horas Trabal:");
    if (u == QLatin1String("H"))
        return QStringLiteral("Quantidade Horas:");
    if (u == QLatin1String("D") || u == QLatin1String("F"))
        return QStringLiteral(" Quantidade Dias:");
    if (u == QLatin1String("4") || u == QLatin1String("5") || u == QLatin1String("J")
        || (editando && u == QLatin1String("3") && g == QLatin1String("HE")))
        return QStringLiteral("QTD Horas(hh:mm):");
    if (u == QLatin1String("8") || u == QLatin1String("9"))
        return QStringLiteral("QTD Horas(hh,mm):");
    return QStringLiteral("Percentual(%)...:");
}

bool unidadeComQuantidadePadrao(const QString &un)
{
    static const QStringList unidades = {"0", "1", "2", "3", "6", "7", "B", "S"};
    return unidades.contains(un.trimmed());
}

QString semPontos(const QString &texto)
{
    QString s = texto;
    return s.remove(QLatin1Char('.'));
}

std::optional<double> quantidadeDigitada(const QString &texto, const QString &un)
{
    double v = 0;
    if (!TryStrToFloat(semPontos(texto), v))
        return std::nullopt;
    if (un.trimmed() == QLatin1String("D"))
        v = std::trunc(v);
    return v;
}

std::optional<QuantidadePiso> quantidadePeloPiso(const QString &codch, bool usaPiso, const QString &cdpiso,
                                                 const QString &tipopg, double valorPiso)
{
    const QString c = codch.trimmed();
    if (c != QLatin1String("100") && c != QLatin1String("101") && c != QLatin1String("102"))
        return std::nullopt;
    if (!usaPiso || cdpiso.trimmed().isEmpty() || !(valorPiso > 0))
        return std::nullopt;
    if (tipopg.trimmed() == QLatin1String("M"))
        return QuantidadePiso{QStringLiteral("Qtd. Sal. (Piso):"), 1, false};
    return QuantidadePiso{QStringLiteral("Qtd. Horas(Piso):"), 220, true};
}

namespace {

void capturaEmpregados(TDM &dm, const Captura &c, const ConfirmaSubstituicao &confirma, ResultadoCaptura &r)
{
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const QDate fonteIni = inicioDoMes(c.mesFonte);
    const QDate fonteFim = fonteIni.addDays(45).addDays(-fonteIni.addDays(45).day());
    const QDate mesIni = inicioDoMes(c.fimMes);

    struct Fonte
    {
        QString mat;
        QList<QVariantList> linhas; // FIXO, CODCH, COD_TOMADOR, QTD
        bool temDigitadas = false;
    };
    QList<Fonte> fontes;
    Query q(dm.DB_Main, dm.Tran_Main);
    for (const QString &mat : c.matriculas) {
        q.setSql(QStringLiteral("SELECT FIXO, CODCH, COD_TOMADOR, QTD FROM P_MOVIMENTACAO WHERE cod_emp = :emp "
                                "AND datam BETWEEN :vmesi AND :vmesf AND mat = :mat")
                 + (c.soFixos ? QStringLiteral(" AND fixo = 'S'") : QString()) + QStringLiteral(" ORDER BY COD_ID"));
        q.setParams({{QStringLiteral("emp"), emp},
                     {QStringLiteral("vmesi"), QDateTime(fonteIni, QTime())},
                     {QStringLiteral("vmesf"), fimDoDia(fonteFim)},
                     {QStringLiteral("mat"), mat}});
        seguraEmpregado(dm, mat);
        Fonte f{mat, {}, false};
        for (q.open(); !q.eof(); q.next())
            f.linhas.append({q.value(0), q.value(1), q.value(2), q.value(3)});
        q.close();
        if (f.linhas.isEmpty())
            continue; // nothing to capture: the month's inputs stay
        q.setSql(QStringLiteral("select count(*) from P_MOVIMENTACAO where cod_emp = :emp and mat = :mat "
                                "and datam >= :ini and datam <= :fim"));
        q.setParams({{QStringLiteral("emp"), emp},
                     {QStringLiteral("mat"), mat},
                     {QStringLiteral("ini"), QDateTime(mesIni, QTime())},
                     {QStringLiteral("fim"), fimDoDia(c.fimMes)}});
        q.open();
        f.temDigitadas = q.value(0).toInt() > 0;
        q.close();
        fontes.append(f);
    }

    QStringList comDigitadas;
    for (const Fonte &f : std::as_const(fontes))
        if (f.temDigitadas)
            comDigitadas.append(f.mat);
    const bool substitui = comDigitadas.isEmpty() || (confirma && confirma(comDigitadas));

    for (const Fonte &f : std::as_const(fontes)) {
        if (f.temDigitadas && !substitui) {
            r.mantidos.append(f.mat);
            continue;
        }
        if (f.temDigitadas) {
            q.setSql(QStringLiteral("delete from P_MOVIMENTACAO where cod_emp = :emp and mat = :mat "
                                    "and datam >= :ini and datam <= :fim"));
            q.setParams({{QStringLiteral("emp"), emp},
                         {QStringLiteral("mat"), f.mat},
                         {QStringLiteral("ini"), QDateTime(mesIni, QTime())},
                         {QStringLiteral("fim"), fimDoDia(c.fimMes)}});
            q.exec();
            r.substituidos.append(f.mat);
        }
        q.setSql(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, COD_USUARIO, MAT, FIXO, CODCH, "
                                "COD_TOMADOR, QTD, DATAM) values (gen_id(GEN_P_MOVIMENTACAO, 1), :emp, :usu, :mat, "
                                ":fixo, :codch, :tomador, :qtd, :datam)"));
        for (const QVariantList &l : f.linhas) {
            q.setParams({{QStringLiteral("emp"), emp},
                         {QStringLiteral("usu"), dm.OS_Usuario->value(QStringLiteral("COD_USUARIO"))},
                         {QStringLiteral("mat"), f.mat},
                         {QStringLiteral("fixo"), l[0]},
                         {QStringLiteral("codch"), l[1]},
                         {QStringLiteral("tomador"), l[2]},
                         {QStringLiteral("qtd"), l[3]},
                         {QStringLiteral("datam"), QDateTime(c.fimMes, QTime())}});
            q.exec();
            ++r.copiadas;
        }
    }
}

} // namespace

ResultadoCaptura capturaMovimentacao(TDM &dm, const Captura &c, const ConfirmaSubstituicao &confirma)
{
    ResultadoCaptura r;
    // All or nothing: a failure half-way leaves no inputs half replaced for a
    // later commit to keep.
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("KX_CAPTURA"),
                              [&] { capturaEmpregados(dm, c, confirma, r); });
    } catch (const ErroEntrada &e) {
        r = {};
        r.recusa = e.mensagem();
        return r;
    }
    dm.Tran_Main->commitRetaining();
    return r;
}

ValorLinha leValorLinha(const QString &texto, double &valor)
{
    valor = 0;
    const QString t = semPontos(texto).trimmed();
    if (t.isEmpty())
        return ValorLinha::Vazio;
    if (!TryStrToFloat(t, valor))
        return ValorLinha::Invalido;
    return valor < 0 ? ValorLinha::Negativo : ValorLinha::Ok;
}

ValorLinha confirmaLinha(TDM &dm, const QString &valorDigitado, const QDate &fimMes)
{
    Dataset *prov = dm.PS_Prov;
    double valor = 0;
    const ValorLinha lido = leValorLinha(valorDigitado, valor);
    if (lido == ValorLinha::Negativo || lido == ValorLinha::Invalido)
        return lido;
    if (lido == ValorLinha::Vazio) {
        prov->cancel();
        dm.Tran_Main->commitRetaining();
        return lido;
    }
    if (prov->state() == Dataset::State::Browse)
        prov->edit();
    prov->setValue(QStringLiteral("VALOR"), valor);
    prov->setValue(QStringLiteral("DATAP"), QDateTime(fimMes, QTime()));
    prov->setValue(QStringLiteral("MAT"), dm.PS_Folha->value(QStringLiteral("MAT")));
    prov->setValue(QStringLiteral("CODCH"), dm.PS_Ptrd->value(QStringLiteral("CODCH")));
    prov->post();
    dm.Tran_Main->commitRetaining();
    return lido;
}

double quantidadeReajustada(double qtd, const Reajuste &r)
{
    return r.porcentagem ? RoundHalfAway(qtd + qtd * r.valor / 100, 2) : RoundHalfAway(r.valor, 2);
}

int efetuaReajuste(TDM &dm, const QStringList &matriculas, const QDate &iniMes, const QDate &fimMes,
                   const Reajuste &r)
{
    int alteradas = 0;
    QString atual;
    Query q(dm.DB_Main, dm.Tran_Main), u(dm.DB_Main, dm.Tran_Main);
    u.setSql(QStringLiteral("update P_MOVIMENTACAO set QTD = :qtd where COD_ID = :id"));
    auto reajusta = [&](const QString &mat) {
        q.setSql(QStringLiteral("select m.COD_ID, m.QTD from P_MOVIMENTACAO m join P_PTRD p on p.CODCH = m.CODCH "
                                "where m.cod_emp = :emp and m.mat = :mat and m.datam >= :ini and m.datam <= :fim "
                                "and p.GPROV = 'SM' and m.QTD is not null order by m.codch"));
        q.setParams({{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                     {QStringLiteral("mat"), mat},
                     {QStringLiteral("ini"), QDateTime(iniMes, QTime())},
                     {QStringLiteral("fim"), fimDoDia(fimMes)}});
        QList<std::pair<QVariant, double>> linhas;
        for (q.open(); !q.eof(); q.next())
            linhas.append({q.value(0), q.value(1).toDouble()});
        q.close();
        for (const auto &[id, qtd] : linhas) {
            u.setParams({{QStringLiteral("qtd"), quantidadeReajustada(qtd, r)}, {QStringLiteral("id"), id}});
            u.exec();
            ++alteradas;
        }
    };
    // All or nothing: run again after a failure, a half-done readjustment
    // would raise the employees already done a second time.
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("KX_REAJUSTE"), [&] {
            for (const QString &mat : matriculas) {
                atual = mat;
                reajusta(mat);
            }
        });
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        throw ErroEntrada(MsgReajusteEmUso.arg(atual.trimmed()));
    }
    dm.Tran_Main->commitRetaining();
    return alteradas;
}

} // namespace kx::payroll
