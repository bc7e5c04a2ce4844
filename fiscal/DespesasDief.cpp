#include "fiscal/DespesasDief.h"

#include "fiscal/RegistroApuracao.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "taxes/AcumuladoDarf.h"
#include "taxes/GpsCalculo.h"
#include "taxes/ProtocoloDarf.h"
#include "taxes/ProtocoloGps.h"

namespace kx::fiscal {

DatasDief DatasDief::de(const QDate &inicio)
{
    DatasDief d;
    d.inicio = inicio;
    const QDate depois = inicio.addDays(45);
    d.fimMes = depois.addDays(-depois.day());
    const QDate meio = inicio.addDays(15);
    d.fimAnterior = meio.addDays(-meio.day());
    const QDate recuo = meio.addDays(-30);
    d.inicioAnterior = QDate(recuo.year(), recuo.month(), 1);
    return d;
}

const QList<QString> &DespesasMes::colunas()
{
    static const QList<QString> c = {QStringLiteral("AGUA"), QStringLiteral("LUZ"), QStringLiteral("FONE"),
                                     QStringLiteral("ALUGUEL"), QStringLiteral("ESTOQUE")};
    return c;
}

double &DespesasMes::operator[](int i)
{
    double *const v[] = {&AGUA, &LUZ, &FONE, &ALUGUEL, &ESTOQUE};
    return *v[i];
}

double DespesasMes::operator[](int i) const
{
    return const_cast<DespesasMes &>(*this)[i];
}

void aplicaMes(DespesasMes &d, const QList<DespesasMes> &linhas)
{
    for (const DespesasMes &l : linhas)
        for (int i = 0; i < 5; ++i)
            if (l[i] > 0)
                d[i] = l[i];
}

void aplicaAnterior(DespesasMes &d, const QList<DespesasMes> &linhas)
{
    for (const DespesasMes &l : linhas)
        for (int i = 0; i < 5; ++i)
            if (d[i] == 0 && l[i] > 0)
                d[i] = l[i];
}

SomaFolha somaFolha(const QList<LinhaFolha> &linhas)
{
    SomaFolha s;
    for (const LinhaFolha &l : linhas) {
        if (!(l.tipo > QLatin1String("A")) || l.rd != QLatin1String("R"))
            continue;
        (kx::taxes::categoriaAutonomo(l.cat) ? s.proLabore : s.folha) += l.valor;
    }
    return s;
}

double issDoMes(double baseServicos, const QVariant &aliss)
{
    if (!(baseServicos > 0))
        return 0;
    const double aliquota = positivo(aliss);
    return aliquota > 0 ? baseServicos * aliquota / 100 : baseServicos * 0.05;
}

QStringList codigosDarf(Database *db, Transaction *tr, const QString &codTrib)
{
    const bool comuns = codTrib == QLatin1String("P") || codTrib == QLatin1String("R");
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_DARF from T_CRDARF\nwhere cod_trib = :trib") +
             (comuns ? QStringLiteral(" or cod_trib = 'X'") : QString()) + QStringLiteral("\nORDER BY cod_darf"));
    q.setParam(QStringLiteral("trib"), codTrib);
    QStringList codigos;
    for (q.open(); !q.eof(); q.next())
        codigos << q.asString(QStringLiteral("COD_DARF"));
    return codigos;
}

DespesasDief::DespesasDief(TDM &dm) : m_dm(dm) {}

QList<DespesasMes> DespesasDief::linhas(int codEmp, const QDate &de, const QDate &ate, QDateTime *primeira)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select DATAA, AGUA, LUZ, FONE, ALUGUEL, ESTOQUE from O_ACM_MES\n"
                            "where COD_EMP = :emp and DATAA >= :de and DATAA < :depois\norder by DATAA"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("de"), meiaNoite(de));
    q.setParam(QStringLiteral("depois"), meiaNoite(ate.addDays(1)));
    QList<DespesasMes> r;
    for (q.open(); !q.eof(); q.next()) {
        if (primeira && r.isEmpty())
            *primeira = q.asDateTime(QStringLiteral("DATAA"));
        DespesasMes d;
        for (int i = 0; i < 5; ++i)
            d[i] = positivo(q.value(DespesasMes::colunas()[i]));
        r.append(d);
    }
    return r;
}

DespesasMes DespesasDief::despesas(int codEmp, const DatasDief &datas, QDateTime *linhaDoMes,
                                   DespesasMes *lidosDoMes)
{
    kx::taxes::AcumuladoMes acm(m_dm.DB_Main, m_dm.Tran_Main, codEmp);
    const QVariant usuario = m_dm.OS_Usuario->isOpen() && m_dm.OS_Usuario->hasCurrentRow()
        ? m_dm.OS_Usuario->value(QStringLiteral("COD_USUARIO"))
        : QVariant();
    acm.garanteMes(datas.fimMes, usuario);
    DespesasMes d;
    const QList<DespesasMes> doMes = linhas(codEmp, datas.inicio, datas.fimMes, linhaDoMes);
    if (lidosDoMes)
        *lidosDoMes = doMes.value(0);
    aplicaMes(d, doMes);
    acm.garanteMes(datas.fimAnterior, usuario);
    aplicaAnterior(d, linhas(codEmp, datas.inicioAnterior, datas.fimAnterior, nullptr));
    return d;
}

SomaFolha DespesasDief::folha(int codEmp, const DatasDief &datas)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral(
        "select f.CAT, p.TIPO, t.RD, p.VALOR from P_PROVENTOS p\n"
        "join P_FOLHA f on f.COD_EMP = p.COD_EMP and f.MAT = p.MAT\n"
        "join P_PTRD t on t.CODCH = p.CODCH\n"
        "where p.COD_EMP = :emp and p.DATAP >= :ini and p.DATAP < :depois\n"
        "and f.ADMISSAO <= :fim and (f.ATIVO is null or f.ATIVO <> 'N')\n"
        "and (f.DEMISSAO is null or f.DEMISSAO >= :ini)"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("ini"), meiaNoite(datas.inicio));
    q.setParam(QStringLiteral("fim"), meiaNoite(datas.fimMes));
    q.setParam(QStringLiteral("depois"), meiaNoite(datas.fimMes.addDays(1)));
    QList<LinhaFolha> linhas;
    for (q.open(); !q.eof(); q.next())
        linhas.append({q.asInteger(QStringLiteral("CAT")), q.asString(QStringLiteral("TIPO")).trimmed(),
                       q.asString(QStringLiteral("RD")).trimmed(), q.asDouble(QStringLiteral("VALOR"))});
    return somaFolha(linhas);
}

double DespesasDief::previdencia(int codEmp, const QDate &inicio)
{
    const QString cp = inicio.toString(QStringLiteral("MM/yyyy"));
    kx::taxes::ProtocoloGps gps(m_dm);
    gps.Tag = codEmp;
    gps.cp = cp;
    gps.FormShow();
    gps.cp = cp;
    gps.Pesquisa();
    gps.btnCalcularClick();
    const qint64 total = gps.valor(QStringLiteral("edtTotal"));
    return total > 0 ? kx::taxes::deMoeda(total) : 0;
}

double DespesasDief::federais(const QString &codTrib, const QDate &inicio)
{
    const QString cp = inicio.toString(QStringLiteral("MM/yyyy"));
    kx::taxes::ProtocoloDarf darf(m_dm);
    darf.Tag = 1;
    darf.cp = cp;
    darf.Mostra();
    darf.cp = cp;
    darf.Pesquisa();

    const QStringList codigos = codigosDarf(m_dm.DB_Main, m_dm.Tran_Main, codTrib);
    // The calculation reads the code current in the data module's table.
    kx::data::reabre(m_dm.TS_CRDarf, {QStringLiteral("select * from T_CRDARF\nORDER BY cod_darf"), {}});
    double soma = 0;
    for (const QString &codigo : codigos) {
        if (!m_dm.TS_CRDarf->locate(QStringLiteral("COD_DARF"), codigo))
            continue;
        darf.Atualiza();
        darf.Calcula();
        const qint64 depositado = darf.valor(QStringLiteral("edtDepo"));
        if (depositado > 0)
            soma += kx::taxes::deMoeda(depositado);
    }
    return soma;
}

double DespesasDief::municipais(const EmpresaDief &empresa, const DatasDief &datas)
{
    if (empresa.MISS != QLatin1String("S"))
        return 0;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select sum(VALORBC) from O_SERVICO\n"
                            "where COD_EMP = :emp and DATA >= :ini and DATA < :depois and VALORBC > 0\n"
                            "and (TOM_PRE is null or TOM_PRE <> 'T')"));
    q.setParam(QStringLiteral("emp"), empresa.codEmp);
    q.setParam(QStringLiteral("ini"), meiaNoite(datas.inicio));
    q.setParam(QStringLiteral("depois"), meiaNoite(datas.fimMes.addDays(1)));
    q.open();
    return issDoMes(q.value(0).isNull() ? 0 : q.value(0).toDouble(), empresa.ALISS);
}

FigurasDief DespesasDief::calcula(const EmpresaDief &empresa, const QDate &inicio)
{
    const DatasDief datas = DatasDief::de(inicio);
    FigurasDief f;
    f.despesas = despesas(empresa.codEmp, datas, &f.linhaDoMes, &f.lidosDoMes);
    const SomaFolha s = folha(empresa.codEmp, datas);
    f.proLabore = s.proLabore;
    f.folha = s.folha;
    f.previdencia = previdencia(empresa.codEmp, inicio);
    f.federais = federais(empresa.COD_TRIB, inicio);
    f.municipais = municipais(empresa, datas);
    return f;
}

void DespesasDief::grava(int codEmp, const QDateTime &linhaDoMes, const DespesasMes &lidos, const DespesasMes &d)
{
    if (!linhaDoMes.isValid())
        return;
    // The columns are compared as they were read: empty and negative as 0.
    QStringList sets;
    QVariantMap params{{QStringLiteral("emp"), codEmp}, {QStringLiteral("dataa"), linhaDoMes}};
    for (int i = 0; i < 5; ++i) {
        const QString c = DespesasMes::colunas()[i];
        sets << QStringLiteral("%1 = case when (case when %1 > 0 then %1 else 0 end) = :lido%2 then :novo%2 else %1 end")
                    .arg(c)
                    .arg(i);
        params.insert(QStringLiteral("lido%1").arg(i), lidos[i]);
        params.insert(QStringLiteral("novo%1").arg(i), d[i]);
    }
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update O_ACM_MES set %1\nwhere COD_EMP = :emp and DATAA = :dataa").arg(sets.join(QStringLiteral(",\n"))));
    q.setParams(params);
    q.exec();
    m_dm.Tran_Main->commitRetaining();
}

} // namespace kx::fiscal
