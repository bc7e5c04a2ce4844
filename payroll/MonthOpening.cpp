#include "payroll/MonthOpening.h"

#include "payroll/TributosFolha.h"

#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

namespace kx::payroll {

namespace {

QString textoAbertura(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

qint64 executa(TDM &dm, const QString &sql, const QVariantMap &params)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(params);
    q.exec();
    return q.rowsAffected();
}

// "hhmm" or "h:mm" as minutes; nothing for any other text.
std::optional<int> minutosDoHorario(const QString &h)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):?(\\d{2})$"));
    const auto m = re.match(h);
    if (!m.hasMatch())
        return std::nullopt;
    const int hh = m.captured(1).toInt(), mm = m.captured(2).toInt();
    if (hh > 23 || mm > 59)
        return std::nullopt;
    return hh * 60 + mm;
}

QString semBrancosRepetidos(const QString &s)
{
    return s.simplified();
}

} // namespace

AberturaMes::AberturaMes(TDM &dm, EstadoCalculo &estado)
    : m_dm(dm)
    , m_e(estado)
{
}

QVariant AberturaMes::empresa() const
{
    return m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

bool AberturaMes::calendario(const QString &cp, int mesesDemitidos)
{
    m_e.cp_informado = QStringLiteral("N");
    m_e.base_he = m_e.base_an = m_e.salario_adic = 0;
    if (!abreCalendario(m_e, cp, mesesDemitidos))
        return false;
    m_e.data_pagto = pagamentoMensalSugerido(m_e.mes_fim, textoAbertura(m_dm.OS_Empresas, "ATIVICO"));
    return true;
}

bool AberturaMes::tomadores()
{
    Dataset *tom = m_dm.PS_Tomador;
    // a taker without the flag is active: "<> 'N'" alone would leave it out
    kx::data::reabre(tom, {QStringLiteral("select * from P_Tomador where cod_emp = :emp "
                                          "AND (ativo is null or ativo <> 'N') ORDER BY cod_tomador"),
                           {{QStringLiteral("emp"), empresa()}}});
    for (tom->first(); !tom->eof(); tom->next()) {
        if (!textoAbertura(tom, "ATIVO").isEmpty())
            continue;
        tom->edit();
        tom->setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
        tom->post();
        m_dm.Tran_Main->commitRetaining();
    }
    tom->first();
    return !tom->isEmpty();
}

int AberturaMes::datasDePagamento(const QString &cp, const QDate &pgtoMensal, const std::function<void()> &aviso)
{
    if (m_e.mes_ini < QDate(2019, 1, 1))
        return 0;
    QString filtro = QStringLiteral(" from P_PROVENTOS where cod_emp = :emp AND datap >= :ini AND datap <= :fim");
    if (cp.trimmed() == QLatin1String("01/2019"))
        filtro += QStringLiteral(" AND P_PROVENTOS.tipo<> 'M' AND P_PROVENTOS.tipo<> 'P' AND P_PROVENTOS.tipo<> ' '");
    filtro += QStringLiteral(" AND gpsp IS NULL");
    const QVariantMap params = {{QStringLiteral("emp"), empresa()},
                                {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)},
                                {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}};
    Query conta(m_dm.DB_Main, m_dm.Tran_Main);
    conta.setSql(QStringLiteral("select count(*)") + filtro);
    conta.setParams(params);
    conta.open();
    if (conta.value(0).toInt() == 0)
        return 0;
    // told first: the caller may reopen the employee list the dates are read from
    if (aviso)
        aviso();
    Dataset *prov = m_dm.PS_Prov;
    kx::data::reabre(prov, {QStringLiteral("select *") + filtro + QStringLiteral(" ORDER BY tipo,codch"), params});

    int datadas = 0;
    Dataset *folha = m_dm.PS_Folha;
    for (prov->first(); !prov->eof(); prov->next()) {
        const QString tipo = prov->field(QStringLiteral("TIPO"))->asString();
        const QString mat = prov->field(QStringLiteral("MAT"))->asString();
        QDate data;
        if (tipo == QLatin1String("R") || tipo == QLatin1String("T")) {
            const QVariant v = folha->isOpen()
                                   ? folha->lookup(QStringLiteral("MAT"), {mat}, QStringLiteral("DEMISSAO;AVISO"))
                                   : QVariant();
            const QVariantList dem = v.toList();
            if (dem.size() == 2 && dem.at(0).toDate().isValid()) {
                data = pagamentoRescisao(dem.at(0).toDate(), dem.at(1).toString().trimmed());
                m_e.data_pagto = data;
            }
        } else if (tipo == QLatin1String("F")) {
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("select DFI from P_FERIAS where cod_emp = :emp AND mat = :mat "
                                    "ORDER BY pfi DESC, dfi DESC"));
            q.setParams({{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat}});
            q.open();
            if (!q.eof()) {
                data = pagamentoFerias(q.value(0).toDate());
                m_e.data_pagto = data;
            }
        } else if (tipo == QLatin1String("A")) {
            data = QDate(m_e.mes_ini.year(), m_e.mes_ini.month(), 15);
        } else if (tipo == QLatin1String("D")) {
            data = QDate(m_e.mes_ini.year(), m_e.mes_ini.month(), 20);
        } else if (m_e.mes_ini >= QDate(2019, 2, 1)) {
            data = pgtoMensal;
        }
        if (!data.isValid())
            continue;
        prov->edit();
        prov->setValue(QStringLiteral("GPSP"), inicioDoDia(data));
        prov->post();
        ++datadas;
    }
    m_dm.Tran_Main->commitRetaining();
    return datadas;
}

void AberturaMes::abreRubricas()
{
    kx::data::reabre(m_dm.PS_Ptrd, {QStringLiteral("select * from P_PTRD ORDER BY codch"), {}});
}

bool AberturaMes::mesAcumulado()
{
    Dataset *acm = m_dm.OS_Acm;
    kx::data::reabre(acm, {QStringLiteral("select * from O_Acm_Mes WHERE cod_emp = :emp "
                                          "AND dataa >= :ini AND dataa <= :fim"),
                           {{QStringLiteral("emp"), empresa()},
                            {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)},
                            {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}}});
    if (acm->isEmpty()) {
        acm->append();
        acm->setValue(QStringLiteral("DATAA"), inicioDoDia(m_e.mes_fim));
        acm->setValue(QStringLiteral("COD_EMP"), empresa());
        acm->post();
        m_dm.Tran_Main->commitRetaining();
    }
    return textoAbertura(acm, "FECHA_FOLHA") == QLatin1String("*");
}

void AberturaMes::tabelasDoMes()
{
    abreTabelasDoMes(m_dm, m_e.mes_ini, m_e.mes_fim);
}

void AberturaMes::feriadosMunicipais()
{
    m_e.dias_repouso = 0;
    Dataset *muni = m_dm.TS_Muni;
    kx::data::reabre(muni, {QStringLiteral("select * from T_Muni Where UF = :uf AND cidade = :cidade ORDER BY uf,cidade"),
                            {{QStringLiteral("uf"), textoAbertura(m_dm.OS_Empresas, "ESTADO")},
                             {QStringLiteral("cidade"), textoAbertura(m_dm.OS_Empresas, "CIDADE")}}});
    if (muni->isEmpty())
        return;
    const int fm = muni->field(QStringLiteral("FM%1").arg(m_e.mes_ini.month(), 2, 10, QLatin1Char('0')))->asInteger();
    if (fm > 0)
        m_e.dias_repouso = fm;
}

bool AberturaMes::indices()
{
    Dataset *im = m_dm.OS_Im;
    kx::data::reabre(im, {QStringLiteral("select * from O_IM WHERE mes = :mes AND ano = :ano"),
                          {{QStringLiteral("mes"), m_e.mes_ini.month()}, {QStringLiteral("ano"), m_e.mes_ini.year()}}});
    if (im->isEmpty())
        return false;
    const int dfm = im->field(QStringLiteral("DFM"))->asInteger();
    if (dfm > 0)
        m_e.dias_repouso += dfm;
    return true;
}

void AberturaMes::movimentoDoMes()
{
    kx::data::reabre(m_dm.PS_Mov, {QStringLiteral("select * from P_MOVIMENTACAO where cod_emp = :emp "
                                                  "AND datam >= :ini AND datam <= :fim ORDER BY mat,codch"),
                                   {{QStringLiteral("emp"), empresa()},
                                    {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)},
                                    {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}}});
}

int AberturaMes::copiaFixos()
{
    const QVariantMap mes = {{QStringLiteral("emp"), empresa()},
                             {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)},
                             {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}};
    Query pendentes(m_dm.DB_Main, m_dm.Tran_Main);
    pendentes.setSql(QStringLiteral("select count(*) from P_FOLHA where cod_emp = :emp AND tpadesao in ('0', '1')"));
    pendentes.setParam(QStringLiteral("emp"), empresa());
    pendentes.open();
    if (pendentes.value(0).toInt() > 0) {
        executa(m_dm, QStringLiteral("update O_ACM_MES set MACM_FOLHA = ' ' where cod_emp = :emp "
                                     "AND dataa >= :ini AND dataa <= :fim"),
                mes);
        m_dm.Tran_Main->commitRetaining();
    }

    int copiados = 0;
    bool copiou = false;
    Dataset *folha = m_dm.PS_Folha;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_FIXOS"), [&] {
            // Marking the month first claims the copy: a second desk finds
            // it marked, or the row held, and copies nothing.
            if (executa(m_dm,
                        QStringLiteral("update O_ACM_MES set MACM_FOLHA = '*' where cod_emp = :emp AND dataa >= :ini "
                                       "AND dataa <= :fim AND (MACM_FOLHA is null OR MACM_FOLHA <> '*')"),
                        mes)
                == 0)
                return;
            copiou = true;
            const Dataset::Bookmark volta = folha->hasCurrentRow() ? folha->bookmark() : -1;
            for (folha->first(); folha->hasCurrentRow() && !folha->eof(); folha->next())
                copiados += copiaDoEmpregado(textoAbertura(folha, "MAT"));
            if (volta >= 0 && folha->bookmarkValid(volta))
                folha->gotoBookmark(volta);
        });
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        return 0; // another desk is copying this month now
    }
    if (copiou) {
        m_dm.Tran_Main->commitRetaining();
        if (m_dm.PS_Mov->isOpen())
            m_dm.PS_Mov->refresh();
        if (m_dm.OS_Acm->isOpen())
            m_dm.OS_Acm->refresh();
    }
    return copiados;
}

int AberturaMes::copiaDoEmpregado(const QString &mat)
{
    const QVariant emp = empresa();
    Query atuais(m_dm.DB_Main, m_dm.Tran_Main);
    atuais.setSql(QStringLiteral("select codch from P_MOVIMENTACAO where cod_emp = :emp AND mat = :mat "
                                 "AND datam >= :ini AND datam <= :fim"));
    atuais.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat},
                      {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)}, {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}});
    QSet<QString> codigos;
    for (atuais.open(); !atuais.eof(); atuais.next())
        codigos.insert(atuais.value(0).toString().trimmed());

    Query anteriores(m_dm.DB_Main, m_dm.Tran_Main);
    anteriores.setSql(QStringLiteral("select codch, qtd, cod_tomador, fixo from P_MOVIMENTACAO where cod_emp = :emp "
                                     "AND mat = :mat AND datam BETWEEN :vmesi AND :vmesf ORDER BY codch"));
    anteriores.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat},
                          {QStringLiteral("vmesi"), inicioDoDia(m_e.mes_ant_ini)},
                          {QStringLiteral("vmesf"), fimDoDia(m_e.mes_ant_fim)}});
    int copiados = 0;
    for (anteriores.open(); !anteriores.eof(); anteriores.next()) {
        if (anteriores.value(3).toString().trimmed() != QLatin1String("S"))
            continue;
        const QString codch = anteriores.value(0).toString().trimmed();
        if (codigos.contains(codch))
            continue;
        executa(m_dm,
                QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, COD_TOMADOR, DATAM, FIXO, "
                               "COD_USUARIO) values (gen_id(GEN_P_MOVIMENTACAO, 1), :emp, :mat, :codch, :qtd, "
                               ":tomador, :datam, 'S', :usuario)"),
                {{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat}, {QStringLiteral("codch"), codch},
                 {QStringLiteral("qtd"), anteriores.value(1)}, {QStringLiteral("tomador"), anteriores.value(2)},
                 {QStringLiteral("datam"), inicioDoDia(m_e.mes_fim)},
                 {QStringLiteral("usuario"), m_dm.OS_Usuario->isOpen() && m_dm.OS_Usuario->hasCurrentRow()
                                                 ? m_dm.OS_Usuario->value(QStringLiteral("COD_USUARIO"))
                                                 : QVariant()}});
        ++copiados;
    }
    acordoParaAfastamento(mat);
    return copiados;
}

void AberturaMes::acordoParaAfastamento(const QString &mat)
{
    Query f(m_dm.DB_Main, m_dm.Tran_Main);
    f.setSql(QStringLiteral("select tpadesao, data_acordo, meses_duracao, perc_reducao from P_FOLHA "
                            "where cod_emp = :emp AND mat = :mat"));
    f.setParams({{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat}});
    f.open();
    if (f.eof())
        return;
    const QString adesao = f.value(0).toString().trimmed();
    if (adesao != QLatin1String("0") && adesao != QLatin1String("1"))
        return;
    const QDate acordo = f.value(1).toDate();
    const int meses = f.value(2).toInt();
    const int perc = f.value(3).toInt();
    // A leave needs its first day: without the agreement's date it waits.
    if (!acordo.isValid())
        return;
    const bool suspensao = adesao == QLatin1String("0");
    const QString causa = suspensao ? QStringLiteral("81") : QStringLiteral("82");
    Query existe(m_dm.DB_Main, m_dm.Tran_Main);
    existe.setSql(QStringLiteral("select count(*) from P_AFASTAMENTO where cod_emp = :emp AND mat = :mat AND afica = :c"));
    existe.setParams({{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat}, {QStringLiteral("c"), causa}});
    existe.open();
    if (existe.value(0).toInt() == 0) {
        QVariant aff;
        if (meses > 0)
            aff = inicioDoDia(acordo.addDays(meses + (suspensao ? 1 : 0)));
        executa(m_dm,
                QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, AFICA, AFFCA, DIAS_DURACAO, "
                               "PERC_REDUCAO) values (:emp, :mat, :afi, :aff, :afica, :affca, :dias, :perc)"),
                {{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat},
                 {QStringLiteral("afi"), inicioDoDia(acordo)}, {QStringLiteral("aff"), aff},
                 {QStringLiteral("afica"), causa}, {QStringLiteral("affca"), suspensao ? QStringLiteral("91") : QStringLiteral("92")},
                 {QStringLiteral("dias"), meses > 0 ? QVariant(meses) : QVariant()},
                 {QStringLiteral("perc"), !suspensao && perc > 0 ? QVariant(perc) : QVariant()}});
    }
    executa(m_dm, QStringLiteral("update P_FOLHA set TPADESAO = '5' where cod_emp = :emp AND mat = :mat"),
            {{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat}});
}

void AberturaMes::migraCadastros()
{
    Dataset *folha = m_dm.PS_Folha;
    const QVariantMap emp = {{QStringLiteral("emp"), empresa()}};
    const bool temPrimeiro = folha->isOpen() && !folha->isEmpty();
    const QString atual = folha->isOpen() && folha->hasCurrentRow() ? textoAbertura(folha, "MAT") : QString();
    if (temPrimeiro)
        folha->first();

    // Categories of one or two digits are the old codes.
    if (temPrimeiro && !folha->field(QStringLiteral("CAT"))->isNull() && folha->field(QStringLiteral("CAT"))->asInteger() < 100)
        executa(m_dm,
                QStringLiteral("update P_FOLHA set CAT = case when TIPO_CONTR = '4' then 111 when CAT = 1 then 101 "
                               "when CAT = 7 then 103 when CAT = 6 then 104 when CAT = 4 then 105 when CAT = 11 then 722 "
                               "when CAT = 13 then 701 else CAT end where cod_emp = :emp AND CAT < 100"),
                emp);

    // Each employee keeps his own workplace and day type; only the empty ones are filled.
    if (temPrimeiro && textoAbertura(folha, "CODLOTACAO").isEmpty()) {
        Query lot(m_dm.DB_Main, m_dm.Tran_Main);
        lot.setSql(QStringLiteral("select codlotacao from O_LOTACAO where cod_emp = :emp ORDER BY codlotacao"));
        lot.setParams(emp);
        lot.open();
        if (!lot.eof())
            executa(m_dm,
                    QStringLiteral("update P_FOLHA set CODLOTACAO = :lot where cod_emp = :emp "
                                   "AND (CODLOTACAO is null OR trim(CODLOTACAO) = '')"),
                    {{QStringLiteral("emp"), empresa()}, {QStringLiteral("lot"), lot.value(0)}});
    }
    const QString jornada = temPrimeiro ? textoAbertura(folha, "TPJORNADA") : QString();
    if (temPrimeiro && (jornada.isEmpty() || jornada == QLatin1String("1")))
        executa(m_dm,
                QStringLiteral("update P_FOLHA set TPJORNADA = '4' where cod_emp = :emp "
                               "AND (TPJORNADA is null OR TPJORNADA = ' ' OR TPJORNADA = '1')"),
                emp);

    migraHorarios();

    if (temPrimeiro && textoAbertura(folha, "LETRA2").isEmpty())
        executa(m_dm,
                QStringLiteral("update P_FOLHA set LETRA2 = LETRA, LETRA3 = LETRA, LETRA4 = LETRA, LETRA5 = LETRA, "
                               "LETRA6 = 'FG', LETRA7 = 'FG' where cod_emp = :emp AND (LETRA2 is null OR LETRA2 = '  ')"),
                emp);

    executa(m_dm, QStringLiteral("update P_FOLHA set VINCULO = '80' where cod_emp = :emp AND VINCULO = '10' AND CAT = 722"),
            emp);
    m_dm.Tran_Main->commitRetaining();
    if (folha->isOpen()) {
        folha->refresh();
        if (!atual.isEmpty())
            folha->locate(QStringLiteral("MAT"), atual);
    }
}

void AberturaMes::migraHorarios()
{
    Dataset *hor = m_dm.PS_Horario;
    kx::data::reabre(hor, {QStringLiteral("select * from P_Horario Order By Letra"), {}});
    if (hor->isEmpty() || !textoAbertura(hor, "PERHORFLEXIVEL").isEmpty())
        return;
    for (hor->first(); !hor->eof(); hor->next()) {
        const QString ent = semBrancosRepetidos(textoAbertura(hor, "HENT")), sai = semBrancosRepetidos(textoAbertura(hor, "HSAI"));
        if (ent.size() != 4 || sai.size() != 4)
            continue;
        hor->edit();
        const auto e = minutosDoHorario(ent), s = minutosDoHorario(sai);
        if (e && s) // an exit before the entry is on the next day
            hor->setValue(QStringLiteral("DURJORNADA"), *s >= *e ? *s - *e : *s + 24 * 60 - *e);
        const QString intervalo = textoAbertura(hor, "HINT");
        if (!intervalo.isEmpty() && intervalo != QLatin1String("0"))
            if (const auto i = minutosDoHorario(QStringLiteral("0") + intervalo))
                hor->setValue(QStringLiteral("DURINTERV"), *i);
        hor->setValue(QStringLiteral("PERHORFLEXIVEL"), QStringLiteral("N"));
        hor->setValue(QStringLiteral("TPINTERV"), QStringLiteral("2"));
        hor->post();
    }
    // The day-off schedule is created once.
    if (!hor->locate(QStringLiteral("LETRA"), QStringLiteral("FG"))) {
        executa(m_dm, QStringLiteral("insert into P_HORARIO (LETRA, PERHORFLEXIVEL, TPINTERV) values ('FG', 'N', '2')"), {});
    }
    m_dm.Tran_Main->commitRetaining();
    hor->refresh();
}

} // namespace kx::payroll
