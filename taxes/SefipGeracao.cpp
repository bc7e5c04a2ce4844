#include "taxes/SefipGeracao.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <optional>

namespace kx::taxes::sefip {

namespace {

using kx::ui::MessageKind;

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QString texto(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

QDate data(const Query &q, const char *coluna)
{
    return q.asDate(QLatin1String(coluna));
}

// Groups of conditions joined by OR.

QString grupos(const QList<QStringList> &gs)
{
    QStringList partes;
    for (const QStringList &g : gs)
        partes << QLatin1Char('(') + g.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" OR "));
}

// The type filter of the result lines, in December only.
QString filtroMes(const Periodo &p, Mes12 m, const QString &tabela = QString())
{
    if (!p.dezembro() || m == Mes12::ComTreze)
        return QString();
    const QString coluna = tabela.isEmpty() ? QStringLiteral("tipo") : tabela + QStringLiteral(".tipo");
    return m == Mes12::SemTreze ? coluna + QStringLiteral(" <> 'D'") : coluna + QStringLiteral(" = 'D'");
}

const QString ColunasFolha = QStringLiteral(
    "SELECT DISTINCT F.cat, F.mat, F.empregado, F.dat_nas, F.pis, F.causa, F.admissao, F.nctps, F.sctps, "
    "F.demissao, F.cbo, F.agno, F.cargo, F.ativo, F.tipo_contr "
    "FROM P_Folha F INNER JOIN P_Proventos P ON P.cod_emp = F.cod_emp AND P.mat = F.mat");

Trabalhador trabalhadorDe(const Query &q)
{
    Trabalhador w;
    w.mat = texto(q, "MAT");
    w.empregado = texto(q, "EMPREGADO");
    w.pis = texto(q, "PIS");
    w.nctps = texto(q, "NCTPS");
    w.sctps = texto(q, "SCTPS");
    w.cbo = texto(q, "CBO");
    w.agno = texto(q, "AGNO");
    w.causa = texto(q, "CAUSA");
    w.cargo = texto(q, "CARGO");
    w.admissao = data(q, "ADMISSAO");
    w.datNas = data(q, "DAT_NAS");
    w.demissao = data(q, "DEMISSAO");
    w.cat = q.asInteger(QStringLiteral("CAT"));
    return w;
}

bool escreve(const QString &caminho, const QStringList &registros)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray dados = kx::win1252::encode(registros.join(QStringLiteral("\r\n")));
    return f.write(dados) == dados.size() && f.flush();
}

} // namespace

Mes12 OpcoesGeracao::mes12Efetivo() const
{
    return Periodo::de(cp).dezembro() ? mes12 : Mes12::ComTreze;
}

QString Recusa::texto() const
{
    const QString quem = mat.isEmpty() ? QStringLiteral("Empresa %1 - %2").arg(codEmp).arg(nome)
                                       : QStringLiteral("Empresa %1, empregado %2 - %3").arg(codEmp).arg(mat, nome);
    return quem + QStringLiteral(": ") + motivo;
}

QString GeracaoSefip::editorTxt(const QString &unidade)
{
    return QDir(unidade).filePath(QStringLiteral("Editor.txt"));
}

QString GeracaoSefip::sefipRe(const QString &unidade)
{
    return QDir(unidade).filePath(QStringLiteral("Sefip/SEFIP.RE"));
}

QString GeracaoSefip::sefipReModalidade1(const QString &unidade)
{
    return QDir(unidade).filePath(QStringLiteral("Sefip/Modalidade1/SEFIP.RE"));
}

GeracaoSefip::GeracaoSefip(Database *db, Transaction *tr) : m_db(db), m_tr(tr) {}

QList<Tomador> GeracaoSefip::abreTomador(int codEmp, const OpcoesGeracao &o)
{
    Query e(m_db, m_tr);
    e.setSql(QStringLiteral("SELECT marca_ccusto FROM O_Empresa WHERE cod_emp = :emp"));
    e.setParam(QStringLiteral("emp"), codEmp);
    e.open();
    if (!e.eof() && texto(e, "MARCA_CCUSTO") == QLatin1String("S"))
        return {}; // such a company has no service takers
    e.close();
    QList<Tomador> lista = leTomadores(codEmp, o, QStringLiteral(" AND P.tipo <> 'A' AND T.ativo <> 'N'"), {});
    if (o.cbEmpregado && !lista.isEmpty())
        lista = leTomadores(codEmp, o, QStringLiteral(" AND P.mat = :mat"),
                            {{QStringLiteral("mat"), o.empregadoCorrente}});
    return lista;
}

QList<Tomador> GeracaoSefip::leTomadores(int codEmp, const OpcoesGeracao &o, const QString &condicoes,
                                         QVariantMap params)
{
    const Periodo p = Periodo::de(o.cp);
    params.insert(QStringLiteral("emp"), codEmp);
    params.insert(QStringLiteral("vmesi"), meiaNoite(p.ini));
    params.insert(QStringLiteral("vmesf"), meiaNoite(p.fim));
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral(
                 "SELECT DISTINCT T.cod_tomador, T.razao_social, T.cei_cnpj, T.endereco, T.numero, T.complemento, "
                 "T.bairro, T.cep, T.cidade, T.uf, T.cod_rec_fgts, T.tip_insct FROM P_Tomador T "
                 "INNER JOIN P_Proventos P ON T.cod_emp = P.cod_emp AND T.cod_tomador = P.cod_tomador "
                 "WHERE T.cod_emp = :emp AND P.cod_emp = :emp AND P.datap >= :vmesi AND P.datap <= :vmesf")
             + condicoes + QStringLiteral(" ORDER BY T.tip_insct, T.cei_cnpj, T.cod_tomador"));
    q.setParams(params);
    QList<Tomador> lista;
    for (q.open(); !q.eof(); q.next())
        lista.push_back({texto(q, "COD_TOMADOR"), texto(q, "RAZAO_SOCIAL"), texto(q, "CEI_CNPJ"), texto(q, "ENDERECO"),
                         texto(q, "NUMERO"), texto(q, "COMPLEMENTO"), texto(q, "BAIRRO"), texto(q, "CEP"),
                         texto(q, "CIDADE"), texto(q, "UF"), texto(q, "COD_REC_FGTS")});
    return lista;
}

QList<Trabalhador> GeracaoSefip::abreFolha(int codEmp, int passada, const QString &codTomador, const OpcoesGeracao &o)
{
    const Periodo p = Periodo::de(o.cp);
    const Mes12 m = o.mes12Efetivo();
    const bool so13 = m == Mes12::SoTrezeFgts || m == Mes12::Comp13;
    QStringList inicio{QStringLiteral("P.cod_emp = :emp"), QStringLiteral("F.cod_emp = :emp")};
    if (!codTomador.isEmpty())
        inicio << QStringLiteral("P.cod_tomador = :tom");
    const QStringList admissaoAtivoPeriodo{QStringLiteral("F.admissao <= :vmesf"), QStringLiteral("F.ativo <> 'N'"),
                                           QStringLiteral("P.datap BETWEEN :vmesi AND :vmesf")};
    QStringList cauda = admissaoAtivoPeriodo;
    if (so13)
        cauda << QStringLiteral("F.cat < 700");
    const QString empregados = QStringLiteral("F.cat < 700");

    QList<QStringList> gs;
    if (o.modalidade != 0 || o.cbEmpregado) {
        const bool colchetes = o.modalidade == 0 || o.modalidade == 1;
        QStringList g1 = inicio, g2 = inicio, g3 = inicio;
        if (colchetes) {
            g1 << QStringLiteral("F.demissao IS NULL");
            g2 << QStringLiteral("F.demissao > :vmesf");
            g3 << QStringLiteral("F.demissao BETWEEN :vmesi AND :vmesf");
        }
        if (o.modalidade == 0)
            g3 << QStringLiteral("F.causa >= '10'");
        else if (o.modalidade == 1)
            g3 << QStringLiteral("F.causa < '10'");
        gs = {g1 + cauda, g2 + cauda, g3 + cauda};
    } else if (passada == 1) {
        gs = {inicio + QStringList{QStringLiteral("F.demissao IS NULL")} + admissaoAtivoPeriodo + QStringList{empregados},
              inicio + admissaoAtivoPeriodo + QStringList{empregados, QStringLiteral("F.demissao > :vmesf")},
              inicio + QStringList{QStringLiteral("F.demissao >= :vmesi"), QStringLiteral("F.causa >= '10'")} + cauda};
    } else if (passada == 2) {
        gs = {inicio + QStringList{QStringLiteral("F.demissao BETWEEN :vmesi AND :vmesf"), QStringLiteral("F.causa < '10'")}
                  + cauda,
              inicio + QStringList{QStringLiteral("F.ativo <> 'N'"), QStringLiteral("P.datap BETWEEN :vmesi AND :vmesf"),
                                   m == Mes12::Comp13 ? empregados : QStringLiteral("F.cat > 700")}};
    } else {
        gs = {inicio + QStringList{QStringLiteral("F.demissao IS NULL")} + admissaoAtivoPeriodo + QStringList{empregados},
              inicio + admissaoAtivoPeriodo + QStringList{empregados, QStringLiteral("F.demissao > :dia20")}};
    }
    Query q(m_db, m_tr);
    q.setSql(ColunasFolha + grupos(gs) + QStringLiteral(" ORDER BY F.pis"));
    const QVariantMap valores{{QStringLiteral("EMP"), codEmp},
                              {QStringLiteral("TOM"), codTomador},
                              {QStringLiteral("VMESI"), meiaNoite(p.ini)},
                              {QStringLiteral("VMESF"), meiaNoite(p.fim)},
                              {QStringLiteral("DIA20"), meiaNoite(QDate(p.ano(), 12, 20))}};
    for (const QString &nome : q.paramNames())
        q.setParam(nome, valores.value(nome));
    QList<Trabalhador> lista;
    for (q.open(); !q.eof(); q.next())
        lista.push_back(trabalhadorDe(q));
    return lista;
}

// The state of one run.
struct GeracaoSefip::Execucao
{
    GeracaoSefip &g;
    const OpcoesGeracao &o;
    Periodo p;
    Mes12 mes12 = Mes12::ComTreze;
    bool comp13 = false;
    Escritorio escritorio;
    QString cnpjFornecedor;
    QHash<QString, ItemFolha> itens;
    TabelaMotivos motivos;
    QHash<int, QVariant> categorias;

    // Of the company being written.
    Empresa empresa;
    QString codRecolhimento;
    QList<Tomador> tomadores;
    double gpsComp = 0;
    QList<Trabalhador> folhaDoFormulario; // the employee list when the run is narrowed to it
    QHash<QString, QList<Afastamento>> afastamentos;

    Execucao(GeracaoSefip &ger, const OpcoesGeracao &op) : g(ger), o(op) {}

    void prepara(Query &q, const QString &sql, const QVariantMap &params = {}) const
    {
        q.setDatabase(g.m_db);
        q.setTransaction(g.m_tr);
        q.setSql(sql);
        q.setParams(params);
    }

    QVariantMap periodo(int codEmp) const
    {
        return {{QStringLiteral("emp"), codEmp},
                {QStringLiteral("vmesi"), meiaNoite(p.ini)},
                {QStringLiteral("vmesf"), meiaNoite(p.fim)}};
    }

    double soma(const QString &sql, const QVariantMap &params) const
    {
        Query q(g.m_db, g.m_tr);
        q.setSql(sql);
        q.setParams(params);
        q.open();
        return q.eof() ? 0 : q.value(0).toDouble();
    }

    void progresso(const char *barra, int posicao) const
    {
        if (g.progresso)
            g.progresso(QLatin1String(barra), posicao);
    }

    void recusa(const QString &mat, const QString &nome, const QString &motivo)
    {
        g.m_recusas.push_back({empresa.codEmp, mat, nome, motivo});
    }

    void carregaTabelas()
    {
        Query v(g.m_db, g.m_tr);
        v.setSql(QStringLiteral("SELECT razao_social, contato, endereco, numero, complemento, bairro, cep, cidade, "
                                "estado, telefones, contador, cpf_cnpj_contador, cei_cnpj_val FROM O_Variavel"));
        v.open();
        if (!v.eof())
            escritorio = {texto(v, "RAZAO_SOCIAL"), texto(v, "CONTATO"), texto(v, "ENDERECO"), texto(v, "NUMERO"),
                          texto(v, "COMPLEMENTO"), texto(v, "BAIRRO"), texto(v, "CEP"), texto(v, "CIDADE"),
                          texto(v, "ESTADO"), texto(v, "TELEFONES"), texto(v, "CONTADOR"),
                          texto(v, "CPF_CNPJ_CONTADOR"), texto(v, "CEI_CNPJ_VAL")};
        Query i(g.m_db, g.m_tr);
        i.setSql(QStringLiteral("SELECT codch, inss, fgts, rd, gprov FROM P_PTRD"));
        for (i.open(); !i.eof(); i.next())
            itens.insert(texto(i, "CODCH"), {texto(i, "INSS"), texto(i, "FGTS"), texto(i, "RD"), texto(i, "GPROV")});
        Query m(g.m_db, g.m_tr);
        m.setSql(QStringLiteral("SELECT cod_caf, cd_fgts, codsaque FROM T_CAF ORDER BY cod_caf"));
        for (m.open(); !m.eof(); m.next())
            motivos.insere(texto(m, "COD_CAF"), {texto(m, "CD_FGTS"), texto(m, "CODSAQUE")});
        Query c(g.m_db, g.m_tr);
        c.setSql(QStringLiteral("SELECT cod_cat, cod_cat_ant FROM T_CAT"));
        for (c.open(); !c.eof(); c.next())
            categorias.insert(c.asInteger(QStringLiteral("COD_CAT")), c.value(QStringLiteral("COD_CAT_ANT")));
    }

    QList<Empresa> empresas() const
    {
        QStringList condicoes;
        QVariantMap params;
        for (int i = 0; i < o.empresasMarcadas.size(); ++i) {
            condicoes << QStringLiteral("cod_emp = :e%1").arg(i);
            params.insert(QStringLiteral("e%1").arg(i), o.empresasMarcadas.at(i));
        }
        QList<Empresa> lista;
        if (condicoes.isEmpty())
            return lista;
        Query q;
        prepara(q, QStringLiteral("SELECT * FROM O_Empresa WHERE ") + condicoes.join(QStringLiteral(" OR "))
                               + QStringLiteral(" ORDER BY cpf_cnpj"),
                           params);
        for (q.open(); !q.eof(); q.next()) {
            Empresa e;
            e.codEmp = q.asInteger(QStringLiteral("COD_EMP"));
            e.razaoSocial = texto(q, "RAZAO_SOCIAL");
            e.cpfCnpj = texto(q, "CPF_CNPJ");
            e.cartorio = texto(q, "CARTORIO");
            e.endereco = texto(q, "ENDERECO");
            e.numero = texto(q, "NUMERO");
            e.complemento = texto(q, "COMPLEMENTO");
            e.bairro = texto(q, "BAIRRO");
            e.cep = texto(q, "CEP");
            e.cidade = texto(q, "CIDADE");
            e.estado = texto(q, "ESTADO");
            e.telefones = texto(q, "TELEFONES");
            e.ativi = texto(q, "ATIVI");
            e.codTrib = texto(q, "COD_TRIB");
            e.codGps = texto(q, "CODGPS");
            e.codSn = q.asString(QStringLiteral("COD_SN"));
            e.sat = texto(q, "SAT");
            e.fpas = texto(q, "FPAS");
            e.codTer = texto(q, "CODTER");
            e.codRec = texto(q, "CODREC");
            e.marcaCcusto = texto(q, "MARCA_CCUSTO");
            e.pat = q.asDouble(QStringLiteral("PAT"));
            lista.push_back(e);
        }
        return lista;
    }

    // GPS_COMP of the company's row of the month; none without that row.
    double compensacao() const
    {
        return soma(QStringLiteral("SELECT gps_comp FROM O_Acm_Mes WHERE cod_emp = :emp AND dataa >= :fim "
                                   "AND dataa < :depois"),
                    {{QStringLiteral("emp"), empresa.codEmp},
                     {QStringLiteral("fim"), meiaNoite(p.fim)},
                     {QStringLiteral("depois"), meiaNoite(p.fim.addDays(1))}});
    }

    // The company's service takers, for each company of the run.
    void preparaTomadores()
    {
        codRecolhimento = o.codRecolhimento;
        tomadores = g.abreTomador(empresa.codEmp, o);
        // The code filter is offered only for a company with takers.
        if (!tomadores.isEmpty() && empresa.marcaCcusto != QLatin1String("S") && !o.tomadorIndividual
            && (o.cnpjCei == 1 || o.cnpjCei == 2)) {
            codRecolhimento = o.cnpjCei == 1 ? QStringLiteral("150") : QStringLiteral("155");
            tomadores = g.leTomadores(empresa.codEmp, o, QStringLiteral(" AND T.ativo <> 'N' AND T.cod_rec_fgts = :rec"),
                                      {{QStringLiteral("rec"), codRecolhimento}});
        }
    }

    // The taker under the list's cursor: the one the user stands on, or the first.
    QString tomadorCorrente() const
    {
        if (tomadores.isEmpty())
            return QString();
        for (const Tomador &t : tomadores)
            if (t.codTomador == o.tomadorCorrente)
                return t.codTomador;
        return tomadores.first().codTomador;
    }

    bool temDemitidosOuContribuintes() const
    {
        QStringList inicio{QStringLiteral("P.cod_emp = :emp"), QStringLiteral("F.cod_emp = :emp")};
        QVariantMap params = periodo(empresa.codEmp);
        if (o.tomadorIndividual && !tomadores.isEmpty()) {
            inicio << QStringLiteral("P.cod_tomador = :tom");
            params.insert(QStringLiteral("tom"), tomadorCorrente());
        }
        QStringList g1 = inicio + QStringList{QStringLiteral("F.demissao >= :vmesi"), QStringLiteral("F.demissao <= :vmesf"),
                                              QStringLiteral("F.causa < '10'"), QStringLiteral("F.admissao <= :vmesf"),
                                              QStringLiteral("F.ativo = 'S'"),
                                              QStringLiteral("P.datap BETWEEN :vmesi AND :vmesf")};
        if (mes12 == Mes12::SoTrezeFgts || mes12 == Mes12::Comp13)
            g1 << QStringLiteral("F.cat < 700");
        const QStringList g2 = inicio + QStringList{QStringLiteral("F.ativo <> 'N'"),
                                                    QStringLiteral("P.datap BETWEEN :vmesi AND :vmesf"),
                                                    mes12 == Mes12::Comp13 ? QStringLiteral("F.cat < 700")
                                                                           : QStringLiteral("F.cat > 700")};
        Query q;
        prepara(q, ColunasFolha + grupos({g1, g2}), params);
        q.open();
        return !q.eof();
    }

    void somasEmpresa(SomasEmpresa &s) const
    {
        const QString mesFiltro = filtroMes(p, mes12, QStringLiteral("P"));
        const QString filtro = mesFiltro.isEmpty() ? QString() : QStringLiteral(" AND ") + mesFiltro;
        const QString sql = QStringLiteral(
            "SELECT I.gprov, SUM(P.valor) AS total FROM P_Proventos P "
            "LEFT OUTER JOIN P_Folha F ON P.mat = F.mat AND P.cod_emp = F.cod_emp "
            "INNER JOIN P_PTRD I ON P.codch = I.codch "
            "WHERE P.cod_emp = :emp AND P.datap BETWEEN :vmesi AND :vmesf AND (%1)%2 GROUP BY I.gprov");
        QVariantMap params = periodo(empresa.codEmp);
        QString condicao;
        if (o.cbEmpregado) {
            condicao = QStringLiteral("I.gprov IN ('SF', 'AM', 'DM') AND P.mat = :mat");
        } else {
            QString tomador;
            if (o.tomadorIndividual && !tomadores.isEmpty()) {
                tomador = QStringLiteral(" AND P.cod_tomador = :tom");
                params.insert(QStringLiteral("tom"), tomadorCorrente());
            }
            condicao = QStringLiteral("(I.gprov = 'SF' AND F.ativo <> 'N'") + tomador
                       + QStringLiteral(") OR (I.gprov IN ('AM', 'DM')") + tomador + QLatin1Char(')');
        }
        auto acumula = [&](const QVariantMap &valores) {
            Query q;
            prepara(q, sql.arg(condicao, filtro), valores);
            for (q.open(); !q.eof(); q.next()) {
                const double total = q.asDouble(QStringLiteral("TOTAL"));
                if (texto(q, "GPROV") == QLatin1String("SF"))
                    s.salFamilia += total;
                else
                    s.salMaternidade += total;
            }
        };
        if (o.cbEmpregado) {
            for (const Trabalhador &w : folhaDoFormulario)
                if (o.empregadosMarcados.contains(w.mat)) {
                    params.insert(QStringLiteral("mat"), w.mat);
                    acumula(params);
                }
        } else {
            acumula(params);
        }
        if (comp13)
            s.deducao13Maternidade =
                soma(QStringLiteral("SELECT SUM(P.valor) FROM P_Proventos P INNER JOIN P_PTRD I ON P.codch = I.codch "
                                    "WHERE P.cod_emp = :emp AND P.datap BETWEEN :vmesi AND :vmesf AND P.tipo = ' ' "
                                    "AND I.gprov = 'DM'"),
                     periodo(empresa.codEmp));
    }

    bool registro12Devido(const SomasEmpresa &s) const
    {
        if (!tomadores.isEmpty())
            return false;
        const bool propria = empresa.codRec != QLatin1String("150") && empresa.codRec != QLatin1String("155");
        return ((gpsComp > 0 || codRecolhimento == QLatin1String("650") || codRecolhimento == QLatin1String("660"))
                && propria)
               || (gpsComp > 0 && empresa.codTrib == QLatin1String("M"))
               || (comp13 && s.deducao13Maternidade > 0);
    }

    double salFamiliaTomador(const Tomador &t) const
    {
        const QString mesFiltro = filtroMes(p, mes12, QStringLiteral("P"));
        QString sql = QStringLiteral("SELECT SUM(P.valor) FROM P_Proventos P "
                                     "LEFT OUTER JOIN P_Folha F ON P.mat = F.mat AND P.cod_emp = F.cod_emp "
                                     "LEFT OUTER JOIN P_PTRD I ON P.codch = I.codch "
                                     "WHERE P.cod_emp = :emp AND P.datap BETWEEN :vmesi AND :vmesf AND I.gprov = 'SF'");
        if (!mesFiltro.isEmpty())
            sql += QStringLiteral(" AND ") + mesFiltro;
        QVariantMap params = periodo(empresa.codEmp);
        if (!t.codTomador.isEmpty()) {
            sql += QStringLiteral(" AND P.cod_tomador = :tom");
            params.insert(QStringLiteral("tom"), t.codTomador);
        }
        if (!o.cbEmpregado)
            return soma(sql + QStringLiteral(" AND F.ativo <> 'N'"), params);
        double total = 0;
        for (const Trabalhador &w : folhaDoFormulario)
            if (o.empregadosMarcados.contains(w.mat)) {
                params.insert(QStringLiteral("mat"), w.mat);
                total += soma(sql + QStringLiteral(" AND P.mat = :mat"), params);
            }
        return total;
    }

    double retencaoTomador(const Tomador &t) const
    {
        QVariantMap params = periodo(empresa.codEmp);
        params.insert(QStringLiteral("tom"), t.codTomador);
        return soma(QStringLiteral("SELECT SUM(valor_rti) FROM O_Servico WHERE cod_emp = :emp AND cod_tomador = :tom "
                                   "AND data >= :vmesi AND data <= :vmesf AND valor_rti > 0 "
                                   "AND (tom_pre <> 'T' OR tom_pre IS NULL)"),
                    params);
    }

    // The first retention of the taker's slips in the month (GPS above zero).
    std::optional<double> retencaoGps(const Tomador &t) const
    {
        Query q;
        prepara(q, QStringLiteral("SELECT gps FROM P_Tomador_Ret WHERE cod_emp = :emp AND cod_tomador = :tom "
                                          "AND datat >= :ini AND datat <= :fim AND gps > 0 ORDER BY datat"),
                           {{QStringLiteral("emp"), empresa.codEmp},
                            {QStringLiteral("tom"), t.codTomador},
                            {QStringLiteral("ini"), p.ini},
                            {QStringLiteral("fim"), p.fim}});
        q.open();
        if (q.eof())
            return std::nullopt;
        return q.asDouble(QStringLiteral("GPS"));
    }

    void carregaAfastamentos()
    {
        afastamentos.clear();
        Query q;
        prepara(q, QStringLiteral("SELECT mat, afi, aff, afica, affca FROM P_Afastamento WHERE cod_emp = :emp "
                                          "ORDER BY mat, afi DESC"),
                           {{QStringLiteral("emp"), empresa.codEmp}});
        for (q.open(); !q.eof(); q.next())
            afastamentos[texto(q, "MAT")].push_back(
                {data(q, "AFI"), data(q, "AFF"), texto(q, "AFICA"), texto(q, "AFFCA")});
    }

    // The worker records of the company, or of one service taker (gdetalhe).
    void detalhe(const Tomador *tomador, int passada, const QList<Trabalhador> &folhaTomador, QStringList &linhas)
    {
        const QList<Trabalhador> folha =
            o.cbEmpregado ? folhaDoFormulario
                          : (tomador ? folhaTomador : g.abreFolha(empresa.codEmp, passada, QString(), o));
        QString sql = QStringLiteral("SELECT mat, codch, valor, tipo FROM P_Proventos WHERE cod_emp = :emp "
                                     "AND datap BETWEEN :vmesi AND :vmesf");
        QVariantMap params = periodo(empresa.codEmp);
        if (tomador) {
            sql += QStringLiteral(" AND cod_tomador = :tom");
            params.insert(QStringLiteral("tom"), tomador->codTomador);
        }
        const QString mesFiltro = filtroMes(p, mes12);
        if (!mesFiltro.isEmpty())
            sql += QStringLiteral(" AND ") + mesFiltro;
        QHash<QString, QList<LinhaResultado>> linhasPorMat;
        Query q;
        prepara(q, sql + QStringLiteral(" ORDER BY mat, codch"), params);
        for (q.open(); !q.eof(); q.next())
            linhasPorMat[texto(q, "MAT")].push_back({texto(q, "CODCH"), q.asDouble(QStringLiteral("VALOR")),
                                                    texto(q, "TIPO")});

        const ContextoTrabalhador c{&empresa, tomador, p, comp13, &itens, &motivos, &categorias};
        int feitos = 0;
        for (const Trabalhador &w : folha) {
            progresso("Empregado", folha.isEmpty() ? 0 : ++feitos * 100 / int(folha.size()));
            if (o.cbEmpregado && !o.empregadosMarcados.contains(w.mat))
                continue;
            const BlocoTrabalhador bloco =
                blocoTrabalhador(c, {w, linhasPorMat.value(w.mat), afastamentos.value(w.mat)});
            if (!bloco.recusa.isEmpty())
                recusa(w.mat, w.empregado, bloco.recusa);
            linhas += bloco.registros;
        }
    }

    // One pass: the file's lines, or nothing when a company record is refused.
    std::optional<QStringList> passada(int n)
    {
        QStringList linhas;
        QStringList falhas;
        auto acrescenta = [&](const kx::arquivo::Registro &r) {
            if (r.cabe())
                linhas << r.texto;
            else
                for (const QString &campo : r.naoCabem)
                    if (!falhas.contains(campo))
                        falhas << campo;
        };
        OpcoesCabecalho cab;
        cab.responsavel = o.responsavel;
        cab.fgtsNoPrazo = o.fgtsNoPrazo;
        cab.dataFgts = o.dataFgts;
        cab.inssNoPrazo = o.inssNoPrazo;
        cab.dataInss = o.dataInss;
        cab.modalidade = o.modalidade;
        cab.mes12 = mes12;
        cab.codRecolhimento = codRecolhimento;
        cab.cnpjFornecedor = cnpjFornecedor;
        acrescenta(registro00(cab, p, n, escritorio, empresa));

        SomasEmpresa somas;
        somasEmpresa(somas);
        acrescenta(registro10(empresa, p, mes12, codRecolhimento, somas, !tomadores.isEmpty()));
        if (registro12Devido(somas))
            acrescenta(registro12(empresa, somas.deducao13Maternidade));
        if (!falhas.isEmpty()) {
            recusa(QString(), empresa.razaoSocial, falhas.join(QStringLiteral(", ")));
            return std::nullopt;
        }

        if (tomadores.isEmpty()) {
            detalhe(nullptr, n, {}, linhas);
        } else {
            int feitos = 0;
            for (const Tomador &t : tomadores) {
                progresso("Tomador", ++feitos * 100 / int(tomadores.size()));
                if (!o.tomadorIndividual || o.tomadoresMarcados.contains(t.codTomador)) {
                    const double salFamilia = salFamiliaTomador(t);
                    const QList<Trabalhador> folha =
                        o.cbEmpregado ? folhaDoFormulario : g.abreFolha(empresa.codEmp, n, t.codTomador, o);
                    if (!folha.isEmpty()) {
                        acrescenta(registro20(empresa, t, codRecolhimento, salFamilia, retencaoTomador(t)));
                        const std::optional<double> retencao = retencaoGps(t);
                        if ((retencao && empresa.codRec != QLatin1String("115"))
                            || (gpsComp > 0 && p.dezembro() && comp13)) {
                            if (empresa.codTrib == QLatin1String("M") && gpsComp <= 0) {
                                kx::ui::dialogs().message(
                                    MessageKind::Error,
                                    QStringLiteral("Não existe valor de compensação para o MEI.\r\n\r\nVá na tela de GPS e "
                                                   "calcule a GPS para gerar o valor de compensação."));
                                falhas << QStringLiteral("compensação do MEI não calculada");
                            } else {
                                acrescenta(registro21(empresa, t, gpsComp > 0 ? gpsComp : retencao.value_or(0), p));
                            }
                        }
                        if (!falhas.isEmpty()) {
                            recusa(QString(), empresa.razaoSocial, falhas.join(QStringLiteral(", ")));
                            return std::nullopt;
                        }
                        detalhe(&t, n, folha, linhas);
                    }
                }
                if (o.cbEmpregado)
                    break;
            }
        }
        linhas << registro90();
        return linhas;
    }

    void copia(const QString &alvo) const
    {
        const QString origem = editorTxt(o.unidade);
        if (QFile::exists(alvo))
            QFile::remove(alvo);
        if (!QFile::copy(origem, alvo))
            kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + alvo);
    }

    void empresaDaExecucao(int ordem, int total)
    {
        progresso("Empresa", total ? ordem * 100 / total : 0);
        preparaTomadores();
        gpsComp = compensacao();
        carregaAfastamentos();
        folhaDoFormulario.clear();
        if (o.cbEmpregado)
            folhaDoFormulario = g.abreFolha(empresa.codEmp, 1, QString(), o);

        int primeira = 1;
        int ultima = 1;
        if (o.modalidade == 0 && !o.cbEmpregado && temDemitidosOuContribuintes())
            ultima = 2;
        if (mes12 == Mes12::SoTrezeFgts || mes12 == Mes12::Comp13)
            primeira = ultima = 3;

        for (int n = primeira; n <= ultima; ++n) {
            const std::optional<QStringList> linhas = passada(n);
            if (!linhas)
                break; // the same company records would be refused again
            if (!escreve(editorTxt(o.unidade), *linhas))
                throw EInOutError(("Não foi possível gravar " + editorTxt(o.unidade)).toStdString());
            QString marca = QStringLiteral("B");
            QString alvo = sefipRe(o.unidade);
            if (n > 1) {
                // A later pass without workers would only repeat the company.
                const bool temTrabalhador = std::any_of(linhas->cbegin(), linhas->cend(), [](const QString &l) {
                    return l.startsWith(QLatin1String("30"));
                });
                if (!temTrabalhador)
                    continue;
                if (!(p.dezembro() && mes12 == Mes12::SoTrezeFgts)) {
                    marca = QStringLiteral("1");
                    alvo = sefipReModalidade1(o.unidade);
                }
            }
            copia(alvo);
            if (g.jogaMemos)
                g.jogaMemos(marca);
        }
        progresso("Tomador", 0);
        progresso("Empregado", 0);
    }
};

bool GeracaoSefip::executa(const OpcoesGeracao &o)
{
    m_recusas.clear();
    Execucao x(*this, o);
    x.p = Periodo::de(o.cp);
    if (!x.p.valido()) {
        kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Período inválido!"));
        return false;
    }
    x.mes12 = o.mes12Efetivo();
    x.comp13 = x.mes12 == Mes12::Comp13;

    QDir(o.unidade).mkpath(QStringLiteral("Sefip/Modalidade1"));
    QFile::remove(sefipRe(o.unidade));
    QFile::remove(sefipReModalidade1(o.unidade));

    x.carregaTabelas();
    if (PreparaSefip(x.escritorio.ceiCnpjVal).isEmpty() && PreparaSefip(x.escritorio.cpfCnpjContador).size() != 11) {
        kx::ui::dialogs().message(MessageKind::Information,
                                  QStringLiteral("IMPORTANTE !!\r\nO CPF do contador é inválido!!\r\nAcertar no "
                                                 "Utilitário/Parâmetro do Sistema"));
        return false;
    }
    if (!o.empresaCorrenteMarcada) {
        kx::ui::dialogs().message(MessageKind::Error,
                                  QStringLiteral("Nenhuma empresa foi escolhida! Marque a empresa e retorne."));
        return false;
    }
    x.cnpjFornecedor = kx::KordexIni().cnpjFornecedorFolha();

    const QList<Empresa> empresas = x.empresas();
    for (int i = 0; i < empresas.size(); ++i) {
        x.empresa = empresas.at(i);
        x.empresaDaExecucao(i, int(empresas.size()));
    }
    x.progresso("Empresa", 100);
    if (geraRE && !empresas.isEmpty())
        geraRE(empresas.last().codEmp);
    if (!m_recusas.isEmpty()) {
        QStringList textos;
        for (const Recusa &r : m_recusas)
            textos << r.texto();
        kx::ui::dialogs().message(MessageKind::Warning,
                                  QStringLiteral("Registros não gerados (corrija o cadastro e gere novamente):\r\n")
                                      + textos.join(QStringLiteral("\r\n")));
    }
    return true;
}

} // namespace kx::taxes::sefip
