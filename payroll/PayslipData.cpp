#include "payroll/PayslipData.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::payroll::recibo {

namespace {

QString campo(const Dataset &ds, const char *nome)
{
    const Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

QDate data(const Dataset &ds, const char *nome)
{
    const Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asDate() : QDate();
}

void intervalo(kx::data::ConsultaSql &c, int empresa, const QDate &inicio, const QDate &fim)
{
    c.params.insert(QStringLiteral("emp"), empresa);
    c.params.insert(QStringLiteral("vmesi"), inicio);
    c.params.insert(QStringLiteral("vmesf"), fim);
}

} // namespace

QString letraTipo(int tipo)
{
    static const char *const letras[] = {"M", "P", "D", "A", "Q", "B", "E", "S"};
    return tipo >= Mensal && tipo <= Afastamento ? QString::fromLatin1(letras[tipo]) : QString();
}

QString clausulaCategoria(int tipo, bool separa)
{
    switch (tipo) {
    case SemTipo:
        return {};
    case Mensal:
        return separa ? QStringLiteral("AND P_folha.cat < 700") : QString();
    case ProLaboreAutonomo:
        return separa ? QStringLiteral("AND P_folha.cat > 700") : QString();
    default:
        return QStringLiteral("AND P_folha.cat < 700");
    }
}

kx::data::ConsultaSql consultaFolha(const SelecaoContraCheque &s)
{
    kx::data::ConsultaSql c;
    intervalo(c, s.empresa, s.inicio, s.fim);
    QString tomador;
    if (!s.tomador.trimmed().isEmpty()) {
        tomador = QStringLiteral("AND P_proventos.cod_tomador = :tom\n");
        c.params.insert(QStringLiteral("tom"), s.tomador.trimmed());
    }
    const QString categoria = clausulaCategoria(s.tipo, s.separa);
    // One row per employee: the order can only name the register's columns.
    c.sql = QStringLiteral(
                "SELECT DISTINCT P_folha.mat, P_folha.empregado, P_folha.cbo, P_folha.cargo, P_folha.admissao, "
                "P_folha.cat, P_folha.dat_nas, P_folha.obs1, P_folha.obs2, P_folha.obs3, P_folha.obs4, "
                "P_folha.msind, P_folha.cdsind, P_folha.cdpiso, P_folha.qtd_sal, P_folha.nctps, P_folha.sctps, "
                "P_folha.ectps, P_folha.cod_ccusto, P_folha.kordex, P_folha.pis_agencia, P_folha.pis_banco, "
                "COALESCE(P_folha.ativo, 'S') AS ativo, P_folha.TPADESAO, P_folha.DATA_ACORDO, "
                "P_folha.PERC_REDUCAO, P_folha.MESES_DURACAO\n"
                "FROM P_proventos\n"
                "INNER JOIN P_folha ON P_proventos.cod_emp = P_folha.cod_emp AND P_proventos.mat = P_folha.mat\n"
                "WHERE P_proventos.cod_emp = :emp\n"
                "%1"
                "AND P_folha.admissao <= :vmesf\n"
                "AND (P_folha.demissao IS NULL OR P_folha.demissao >= :vmesi)\n"
                "AND P_proventos.datap BETWEEN :vmesi AND :vmesf\n"
                "%2\n")
                .arg(tomador, categoria);
    c.sql += s.ordemMatricula ? QStringLiteral("ORDER BY P_folha.mat")
                              : QStringLiteral("ORDER BY P_folha.empregado, P_folha.mat");
    return c;
}

kx::data::ConsultaSql consultaTomadores(int empresa, const QDate &inicio, const QDate &fim)
{
    kx::data::ConsultaSql c;
    intervalo(c, empresa, inicio, fim);
    c.sql = QStringLiteral(
        "SELECT P_proventos.cod_tomador, P_Tomador.RAZAO_SOCIAL, P_Tomador.CEI_CNPJ, "
        "COUNT(DISTINCT P_proventos.mat) AS tot_emp\n"
        "FROM P_PROVENTOS\n"
        "INNER JOIN P_Tomador ON P_Tomador.cod_emp = P_proventos.cod_emp "
        "AND P_Tomador.cod_tomador = P_proventos.cod_tomador\n"
        "WHERE P_proventos.cod_emp = :emp\n"
        "AND COALESCE(P_Tomador.ativo, 'S') <> 'N'\n"
        "AND P_proventos.datap BETWEEN :vmesi AND :vmesf\n"
        "GROUP BY P_proventos.cod_tomador, P_Tomador.RAZAO_SOCIAL, P_Tomador.CEI_CNPJ\n"
        "ORDER BY P_proventos.cod_tomador");
    return c;
}

kx::data::ConsultaSql consultaResultados(const SelecaoContraCheque &s)
{
    kx::data::ConsultaSql c;
    intervalo(c, s.empresa, s.inicio, s.fim);
    c.params.insert(QStringLiteral("tipo"), letraTipo(s.tipo));
    c.sql = QStringLiteral("SELECT * FROM P_PROVENTOS\n"
                           "WHERE cod_emp = :emp\n"
                           "AND datap >= :vmesi\n"
                           "AND datap <= :vmesf\n");
    if (!s.tomador.trimmed().isEmpty()) {
        c.sql += QStringLiteral("AND cod_tomador = :tom\n");
        c.params.insert(QStringLiteral("tom"), s.tomador.trimmed());
    }
    c.sql += QStringLiteral("AND tipo = :tipo\n"
                            "ORDER BY mat, tipo, codch");
    return c;
}

kx::data::ConsultaSql consultaEntradas(int empresa, const QDate &inicio, const QDate &fim)
{
    kx::data::ConsultaSql c;
    intervalo(c, empresa, inicio, fim);
    c.sql = QStringLiteral("SELECT * FROM P_MOVIMENTACAO\n"
                           "WHERE cod_emp = :emp\n"
                           "AND datam >= :vmesi\n"
                           "AND datam <= :vmesf\n"
                           "ORDER BY mat, codch");
    return c;
}

bool EmpregadoContraCheque::temObservacao() const
{
    for (const QString &o : obs)
        if (!o.trimmed().isEmpty())
            return true;
    return false;
}

EmpregadoContraCheque empregadoDaLista(const Dataset &l)
{
    EmpregadoContraCheque e;
    e.mat = campo(l, "MAT").trimmed();
    e.empregado = campo(l, "EMPREGADO");
    e.cbo = campo(l, "CBO");
    e.cargo = campo(l, "CARGO");
    e.cat = campo(l, "CAT").trimmed();
    e.admissao = data(l, "ADMISSAO");
    e.nascimento = data(l, "DAT_NAS");
    const char *const obs[] = {"OBS1", "OBS2", "OBS3", "OBS4"};
    for (int i = 0; i < 4; ++i)
        e.obs[i] = campo(l, obs[i]);
    e.salario.msind = campo(l, "MSIND").trimmed() == QLatin1String("S");
    e.salario.cdsind = campo(l, "CDSIND").trimmed();
    e.salario.cdpiso = campo(l, "CDPISO").trimmed();
    e.salario.qtdSal = campo(l, "QTD_SAL").isEmpty() ? 0 : l.findField(QStringLiteral("QTD_SAL"))->asDouble();
    e.nctps = campo(l, "NCTPS");
    e.sctps = campo(l, "SCTPS");
    e.ectps = campo(l, "ECTPS");
    e.codCcusto = campo(l, "COD_CCUSTO");
    e.conta = campo(l, "KORDEX");
    e.agencia = campo(l, "PIS_AGENCIA");
    e.banco = campo(l, "PIS_BANCO");
    e.tpadesao = campo(l, "TPADESAO").trimmed();
    e.dataAcordo = data(l, "DATA_ACORDO");
    e.percReducao = campo(l, "PERC_REDUCAO").toInt();
    e.diasAcordo = campo(l, "MESES_DURACAO").toInt();
    return e;
}

QString EmpresaContraCheque::textoEndereco() const
{
    return endereco.trimmed() + QStringLiteral(", ") + numero.trimmed() + QLatin1Char(' ') + complemento.trimmed()
           + QStringLiteral(" - ") + bairro.trimmed() + QStringLiteral(" - ") + cidade.trimmed() + QLatin1Char('-')
           + estado.trimmed() + QLatin1Char('.');
}

bool EmpresaContraCheque::porSetor() const
{
    return codrec.trimmed() == QLatin1String("115") && marcaCcusto.trimmed() == QLatin1String("S");
}

EmpresaContraCheque empresaDoCadastro(const Dataset &d)
{
    EmpresaContraCheque e;
    e.razaoSocial = campo(d, "RAZAO_SOCIAL");
    e.cpfCnpj = campo(d, "CPF_CNPJ");
    e.endereco = campo(d, "ENDERECO");
    e.numero = campo(d, "NUMERO");
    e.complemento = campo(d, "COMPLEMENTO");
    e.bairro = campo(d, "BAIRRO");
    e.cidade = campo(d, "CIDADE");
    e.estado = campo(d, "ESTADO");
    e.codrec = campo(d, "CODREC");
    e.marcaCcusto = campo(d, "MARCA_CCUSTO");
    return e;
}

QString MesContraCheque::tomadorDe(const QString &mat) const
{
    for (const EntradaMes &e : entradas.value(mat.trimmed()))
        if (!e.codTomador.trimmed().isEmpty())
            return e.codTomador.trimmed();
    return {};
}

LinhaResultado linhaDaConsulta(const Query &q)
{
    LinhaResultado l;
    l.mat = q.asString(QStringLiteral("MAT")).trimmed();
    l.tipo = q.asString(QStringLiteral("TIPO"));
    l.codch = q.asString(QStringLiteral("CODCH")).trimmed();
    l.valor = q.asDouble(QStringLiteral("VALOR"));
    l.referencia = q.asString(QStringLiteral("REFERENCIA"));
    l.comp = q.asString(QStringLiteral("COMP"));
    l.codTomador = q.asString(QStringLiteral("COD_TOMADOR"));
    return l;
}

EntradaMes entradaDaConsulta(const Query &q)
{
    EntradaMes e;
    e.mat = q.asString(QStringLiteral("MAT")).trimmed();
    e.codch = q.asString(QStringLiteral("CODCH")).trimmed();
    e.qtd = q.asDouble(QStringLiteral("QTD"));
    e.codTomador = q.asString(QStringLiteral("COD_TOMADOR"));
    return e;
}

QHash<QString, QList<EntradaMes>> carregaEntradas(Database *db, Transaction *tr, int empresa, const QDate &inicio,
                                                   const QDate &fim)
{
    QHash<QString, QList<EntradaMes>> entradas;
    const kx::data::ConsultaSql c = consultaEntradas(empresa, inicio, fim);
    Query q(db, tr);
    q.setSql(c.sql);
    q.setParams(c.params);
    for (q.open(); !q.eof(); q.next()) {
        const EntradaMes e = entradaDaConsulta(q);
        entradas[e.mat].append(e);
    }
    return entradas;
}

double aliquotaFgtsDoMes(Database *db, Transaction *tr, const QDate &mes)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT ALFGTS FROM O_IM WHERE ANO = :a AND MES = :m"));
    q.setParam(QStringLiteral("a"), mes.year());
    q.setParam(QStringLiteral("m"), mes.month());
    q.open();
    return q.eof() ? 0 : q.asDouble(QStringLiteral("ALFGTS"));
}

MesContraCheque carregaMes(Database *db, Transaction *tr, const SelecaoContraCheque &s)
{
    MesContraCheque m;
    m.itens = TabelaItens::carrega(db, tr);
    m.pisos = TabelaPisos::carrega(db, tr);
    const auto abre = [&](Query &q, const kx::data::ConsultaSql &c) {
        q.setSql(c.sql);
        q.setParams(c.params);
        q.open();
    };
    {
        Query q(db, tr);
        for (abre(q, consultaResultados(s)); !q.eof(); q.next()) {
            const LinhaResultado l = linhaDaConsulta(q);
            m.linhas[l.mat].append(l);
        }
    }
    m.entradas = carregaEntradas(db, tr, s.empresa, s.inicio, s.fim);
    {
        Query q(db, tr);
        q.setSql(QStringLiteral("SELECT COD_TOMADOR, CEI_CNPJ FROM P_TOMADOR WHERE COD_EMP = :emp "
                                "AND COALESCE(ATIVO, 'S') <> 'N'"));
        q.setParam(QStringLiteral("emp"), s.empresa);
        for (q.open(); !q.eof(); q.next())
            m.cnpjTomador.insert(q.asString(QStringLiteral("COD_TOMADOR")).trimmed(),
                                 q.asString(QStringLiteral("CEI_CNPJ")));
    }
    m.aliquotaFgts = aliquotaFgtsDoMes(db, tr, s.inicio);
    return m;
}

NotasImpressas notasImpressas(const EmpregadoContraCheque &e)
{
    NotasImpressas n;
    n.mat = e.mat;
    for (int i = 0; i < 4; ++i)
        n.obs[i] = e.obs[i];
    return n;
}

int esvaziaObservacoes(Database *db, Transaction *tr, int empresa, const QList<NotasImpressas> &impressas)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("UPDATE P_FOLHA SET OBS1 = NULL, OBS2 = NULL, OBS3 = NULL, OBS4 = NULL\n"
                            "WHERE COD_EMP = :emp AND MAT = :mat\n"
                            "AND COALESCE(PPP_BRPDH, 'N') <> 'S'\n"
                            "AND (OBS1 IS NOT NULL OR OBS2 IS NOT NULL OR OBS3 IS NOT NULL OR OBS4 IS NOT NULL)\n"
                            "AND TRIM(COALESCE(OBS1, '')) = :o1 AND TRIM(COALESCE(OBS2, '')) = :o2\n"
                            "AND TRIM(COALESCE(OBS3, '')) = :o3 AND TRIM(COALESCE(OBS4, '')) = :o4"));
    int n = 0;
    for (const NotasImpressas &impressa : impressas) {
        q.setParam(QStringLiteral("emp"), empresa);
        q.setParam(QStringLiteral("mat"), impressa.mat);
        for (int i = 0; i < 4; ++i)
            q.setParam(QStringLiteral("o%1").arg(i + 1), impressa.obs[i].trimmed());
        q.exec();
        n += int(q.rowsAffected());
    }
    return n;
}

} // namespace kx::payroll::recibo
