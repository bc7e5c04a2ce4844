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
    return QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The type filter of the result lines, in December only.
QString filtroMes(const Periodo &p, Mes12 m, const QString &tabela = QString())
{
    if (!p.dezembro() || m == Mes12::ComTreze)
        return QString();
    const QString coluna = tabela.isEmpty() ? QStringLiteral("tipo") : tabela + QStringLiteral(".tipo");
    return m == Mes12::SemTreze ? coluna + QStringLiteral(" <> 'D'") : coluna + QStringLiteral(" = 'D'");
}

// The workers of the company with result lines in the period; the caller
// may narrow the lines and closes the subquery.
const QString ColunasFolha = QStringLiteral(
    "SELECT F.cat, F.mat, F.empregado, F.dat_nas, F.pis, F.causa, F.admissao, F.nctps, F.sctps, F.demissao, F.cbo, "
    "F.agno, F.cargo, F.ativo, F.tipo_contr FROM P_Folha F WHERE F.cod_emp = :emp AND EXISTS (SELECT 1 FROM "
    "P_Proventos P WHERE P.cod_emp = F.cod_emp AND P.mat = F.mat AND P.datap BETWEEN :vmesi AND :vmesf");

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
    QList<Tomador> lista =
        leTomadores(codEmp, o, QStringLiteral(" AND T.ativo <> 'N'"), QStringLiteral(" AND tipo <> 'A'"), {});
    if (o.cbEmpregado && !lista.isEmpty())
        lista = leTomadores(codEmp, o, QString(), QStringLiteral(" AND mat = :mat"),
                            {{QStringLiteral("mat"), o.empregadoCorrente}});
    return lista;
}

QList<Tomador> GeracaoSefip::leTomadores(int codEmp, const OpcoesGeracao &o, const QString &doTomador,
                                         const QString &dasLinhas, QVariantMap params)
{
    const Periodo p = Periodo::de(o.cp);
    params.insert(QStringLiteral("emp"), codEmp);
    Query t(m_db, m_tr);
    t.setSql(QStringLiteral("SELECT T.cod_tomador, T.razao_social, T.cei_cnpj, T.endereco, T.numero, T.complemento, "
                            "T.bairro, T.cep, T.cidade, T.uf, T.cod_rec_fgts FROM P_Tomador T WHERE T.cod_emp = :emp")
             + doTomador + QStringLiteral(" ORDER BY T.tip_insct, T.cei_cnpj, T.cod_tomador"));
    for (const QString &nome : t.paramNames())
        t.setParam(nome, params.value(nome.toLower()));
    // The takers with result lines in the period.
    Query l(m_db, m_tr);
    l.setSql(QStringLiteral("SELECT DISTINCT cod_tomador FROM P_Proventos WHERE cod_emp = :emp AND datap >= :vmesi "
                            "AND datap <= :vmesf")
             + dasLinhas);
    params.insert(QStringLiteral("vmesi"), meiaNoite(p.ini));
    params.insert(QStringLiteral("vmesf"), meiaNoite(p.fim));
    for (const QString &nome : l.paramNames())
        l.setParam(nome, params.value(nome.toLower()));
    QSet<QString> comLinhas;
    for (l.open(); !l.eof(); l.next())
        comLinhas.insert(texto(l, "COD_TOMADOR"));
    QList<Tomador> lista;
    for (t.open(); !t.eof(); t.next())
        if (comLinhas.contains(texto(t, "COD_TOMADOR")))
            lista.push_back({texto(t, "COD_TOMADOR"), texto(t, "RAZAO_SOCIAL"), texto(t, "CEI_CNPJ"),
                             texto(t, "ENDERECO"), texto(t, "NUMERO"), texto(t, "COMPLEMENTO"), texto(t, "BAIRRO"),
                             texto(t, "CEP"), texto(t, "CIDADE"), texto(t, "UF"), texto(t, "COD_REC_FGTS")});
    return lista;
}

QList<Trabalhador> GeracaoSefip::leFolha(int codEmp, const QString &codTomador, const Periodo &p,
                                         const QList<QStringList> &gs)
{
    QString sql = ColunasFolha;
    if (!codTomador.isEmpty())
        sql += QStringLiteral(" AND P.cod_tomador = :tom");
    Query q(m_db, m_tr);
    q.setSql(sql + QStringLiteral(")") + grupos(gs) + QStringLiteral(" ORDER BY F.pis"));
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

QList<Trabalhador> GeracaoSefip::abreFolha(int codEmp, int passada, const QString &codTomador, const OpcoesGeracao &o)
{
    const Mes12 m = o.mes12Efetivo();
    const bool so13 = m == Mes12::SoTrezeFgts || m == Mes12::Comp13;
    // Every group also asks for result lines in the period (of the taker).
    const QStringList admissaoAtivo{QStringLiteral("F.admissao <= :vmesf"), QStringLiteral("F.ativo <> 'N'")};
    QStringList cauda = admissaoAtivo;
    if (so13)
        cauda << QStringLiteral("F.cat < 700");
    const QString empregados = QStringLiteral("F.cat < 700");

    QList<QStringList> gs;
    if (o.modalidade != 0 || o.cbEmpregado) {
        const bool colchetes = o.modalidade == 0 || o.modalidade == 1;
        QStringList g1, g2, g3;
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
        gs = {QStringList{QStringLiteral("F.demissao IS NULL")} + admissaoAtivo + QStringList{empregados},
              admissaoAtivo + QStringList{empregados, QStringLiteral("F.demissao > :vmesf")},
              QStringList{QStringLiteral("F.demissao >= :vmesi"), QStringLiteral("F.causa >= '10'")} + cauda};
    } else if (passada == 2) {
        gs = {QStringList{QStringLiteral("F.demissao BETWEEN :vmesi AND :vmesf"), QStringLiteral("F.causa < '10'")}
                  + cauda,
              QStringList{QStringLiteral("F.ativo <> 'N'"),
                          m == Mes12::Comp13 ? empregados : QStringLiteral("F.cat > 700")}};
    } else {
        gs = {QStringList{QStringLiteral("F.demissao IS NULL")} + admissaoAtivo + QStringList{empregados},
              admissaoAtivo + QStringList{empregados, QStringLiteral("F.demissao > :dia20")}};
    }
    return leFolha(codEmp, codTomador, Periodo::de(o.cp), gs);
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
                                      QString(), {{QStringLiteral("rec"), codRecolhimento}});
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

    // Workers dismissed in the month with a cause below "10", or
    // contributors: they go to a modality-1 file.
    bool temDemitidosOuContribuintes() const
    {
        QStringList g1{QStringLiteral("F.demissao >= :vmesi"), QStringLiteral("F.demissao <= :vmesf"),
                       QStringLiteral("F.causa < '10'"), QStringLiteral("F.admissao <= :vmesf"),
                       QStringLiteral("F.ativo = 'S'")};
        if (mes12 == Mes12::SoTrezeFgts || mes12 == Mes12::Comp13)
            g1 << QStringLiteral("F.cat < 700");
        const QStringList g2{QStringLiteral("F.ativo <> 'N'"),
                             mes12 == Mes12::Comp13 ? QStringLiteral("F.cat < 700") : QStringLiteral("F.cat > 700")};
        return !g.leFolha(empresa.codEmp, o.tomadorIndividual ? tomadorCorrente() : QString(), p, {g1, g2}).isEmpty();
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

    // Family allowance by service taker: of the active workers, or of the
    // marked employees when the run is narrowed to them.
    QHash<QString, double> salFamiliaPorTomador() const
    {
        const QString mesFiltro = filtroMes(p, mes12, QStringLiteral("P"));
        const QString sql =
            QStringLiteral("SELECT P.cod_tomador, SUM(P.valor) FROM P_Proventos P "
                           "LEFT OUTER JOIN P_Folha F ON P.mat = F.mat AND P.cod_emp = F.cod_emp "
                           "LEFT OUTER JOIN P_PTRD I ON P.codch = I.codch "
                           "WHERE P.cod_emp = :emp AND P.datap BETWEEN :vmesi AND :vmesf AND I.gprov = 'SF'")
            + (mesFiltro.isEmpty() ? QString() : QStringLiteral(" AND ") + mesFiltro);
        const QString porTomador = QStringLiteral(" GROUP BY P.cod_tomador");
        QVariantMap params = periodo(empresa.codEmp);
        if (!o.cbEmpregado)
            return somaPorTomador(sql + QStringLiteral(" AND F.ativo <> 'N'") + porTomador, params);
        QHash<QString, double> total;
        for (const Trabalhador &w : folhaDoFormulario)
            if (o.empregadosMarcados.contains(w.mat)) {
                params.insert(QStringLiteral("mat"), w.mat);
                const QHash<QString, double> doEmpregado =
                    somaPorTomador(sql + QStringLiteral(" AND P.mat = :mat") + porTomador, params);
                for (auto it = doEmpregado.cbegin(); it != doEmpregado.cend(); ++it)
                    total[it.key()] += it.value();
            }
        return total;
    }

    // The first retention of each taker's slips in the month (GPS above zero).
    QHash<QString, double> primeiraRetencaoGps() const
    {
        QHash<QString, double> primeira;
        Query q;
        prepara(q,
                QStringLiteral("SELECT cod_tomador, gps FROM P_Tomador_Ret WHERE cod_emp = :emp AND datat >= :ini "
                               "AND datat <= :fim AND gps > 0 ORDER BY cod_tomador, datat"),
                {{QStringLiteral("emp"), empresa.codEmp}, {QStringLiteral("ini"), p.ini}, {QStringLiteral("fim"), p.fim}});
        for (q.open(); !q.eof(); q.next()) {
            const QString tomador = texto(q, "COD_TOMADOR");
            if (!primeira.contains(tomador))
                primeira.insert(tomador, q.asDouble(QStringLiteral("GPS")));
        }
        return primeira;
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
    using LinhasPorMat = QHash<QString, QList<LinhaResultado>>;

    // The month's result lines of the company by service taker (all under ""
    // without takers) and worker, with the December type filter.
    QHash<QString, LinhasPorMat> linhasDoMes() const
    {
        QString sql = QStringLiteral("SELECT cod_tomador, mat, codch, valor, tipo FROM P_Proventos WHERE cod_emp = :emp "
                                     "AND datap BETWEEN :vmesi AND :vmesf");
        const QString mesFiltro = filtroMes(p, mes12);
        if (!mesFiltro.isEmpty())
            sql += QStringLiteral(" AND ") + mesFiltro;
        QHash<QString, LinhasPorMat> porTomador;
        Query q;
        prepara(q, sql + QStringLiteral(" ORDER BY mat, codch"), periodo(empresa.codEmp));
        for (q.open(); !q.eof(); q.next())
            porTomador[tomadores.isEmpty() ? QString() : texto(q, "COD_TOMADOR")][texto(q, "MAT")].push_back(
                {texto(q, "CODCH"), q.asDouble(QStringLiteral("VALOR")), texto(q, "TIPO")});
        return porTomador;
    }

    // The workers with result lines of each service taker in the period.
    QHash<QString, QSet<QString>> trabalhadoresPorTomador() const
    {
        QHash<QString, QSet<QString>> mats;
        Query q;
        prepara(q,
                QStringLiteral("SELECT DISTINCT cod_tomador, mat FROM P_Proventos WHERE cod_emp = :emp "
                               "AND datap BETWEEN :vmesi AND :vmesf"),
                periodo(empresa.codEmp));
        for (q.open(); !q.eof(); q.next())
            mats[texto(q, "COD_TOMADOR")].insert(texto(q, "MAT"));
        return mats;
    }

    // Sums of one select grouped by service taker in its first column.
    QHash<QString, double> somaPorTomador(const QString &sql, const QVariantMap &params) const
    {
        QHash<QString, double> somas;
        Query q;
        prepara(q, sql, params);
        for (q.open(); !q.eof(); q.next())
            somas.insert(q.value(0).toString().trimmed(), q.value(1).toDouble());
        return somas;
    }

    // The worker records of the company, or of one service taker (gdetalhe).
    void detalhe(const Tomador *tomador, const QList<Trabalhador> &folha, const LinhasPorMat &linhasPorMat,
                 QStringList &linhas)
    {
        const ContextoTrabalhador c{&empresa, tomador, p, comp13, &itens, &motivos, &categorias};
        int feitos = 0;
        for (const Trabalhador &w : folha) {
            progresso("Empregado", ++feitos * 100 / int(folha.size()));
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

        const QList<Trabalhador> folhaPassada =
            o.cbEmpregado ? folhaDoFormulario : g.abreFolha(empresa.codEmp, n, QString(), o);
        const QHash<QString, LinhasPorMat> linhasMes = linhasDoMes();
        if (tomadores.isEmpty()) {
            detalhe(nullptr, folhaPassada, linhasMes.value(QString()), linhas);
        } else {
            const QHash<QString, QSet<QString>> matsDoTomador = trabalhadoresPorTomador();
            const QVariantMap params = periodo(empresa.codEmp);
            const QHash<QString, double> salFamilia = salFamiliaPorTomador();
            const QHash<QString, double> retencao = somaPorTomador(
                QStringLiteral("SELECT cod_tomador, SUM(valor_rti) FROM O_Servico WHERE cod_emp = :emp "
                               "AND data >= :vmesi AND data <= :vmesf AND valor_rti > 0 "
                               "AND (tom_pre <> 'T' OR tom_pre IS NULL) GROUP BY cod_tomador"),
                params);
            const QHash<QString, double> retencaoGps = primeiraRetencaoGps();
            int feitos = 0;
            for (const Tomador &t : tomadores) {
                progresso("Tomador", ++feitos * 100 / int(tomadores.size()));
                if (!o.tomadorIndividual || o.tomadoresMarcados.contains(t.codTomador)) {
                    // The pass's workers who have lines of this taker.
                    QList<Trabalhador> folha;
                    if (o.cbEmpregado) {
                        folha = folhaDoFormulario;
                    } else {
                        const QSet<QString> mats = matsDoTomador.value(t.codTomador);
                        for (const Trabalhador &w : folhaPassada)
                            if (mats.contains(w.mat))
                                folha.push_back(w);
                    }
                    if (!folha.isEmpty()) {
                        acrescenta(registro20(empresa, t, codRecolhimento,
                                              salFamilia.value(t.codTomador),
                                              retencao.value(t.codTomador)));
                        const bool temRetencao = retencaoGps.contains(t.codTomador);
                        if ((temRetencao && empresa.codRec != QLatin1String("115"))
                            || (gpsComp > 0 && p.dezembro() && comp13)) {
                            if (empresa.codTrib == QLatin1String("M") && gpsComp <= 0) {
                                kx::ui::dialogs().message(
                                    MessageKind::Error,
                                    QStringLiteral("Não existe valor de compensação para o MEI.\r\n\r\nVá na tela de GPS e "
                                                   "calcule a GPS para gerar o valor de compensação."));
                                falhas << QStringLiteral("compensação do MEI não calculada");
                            } else {
                                acrescenta(registro21(empresa, t, gpsComp > 0 ? gpsComp : retencaoGps.value(t.codTomador),
                                                      p));
                            }
                        }
                        if (!falhas.isEmpty()) {
                            recusa(QString(), empresa.razaoSocial, falhas.join(QStringLiteral(", ")));
                            return std::nullopt;
                        }
                        detalhe(&t, folha, linhasMes.value(t.codTomador), linhas);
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
    m_empresas.clear();
    Execucao x(*this, o);
    x.p = Periodo::de(o.cp);
    if (!x.p.valido()) {
        kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Período inválido!"));
        return false;
    }
    // A late payment is declared with its date: a date that is none would go as blanks.
    if (!o.fgtsNoPrazo && !o.dataFgts.isValid()) {
        kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Data de pagamento do FGTS inválida!"));
        return false;
    }
    if (!o.inssNoPrazo && !o.dataInss.isValid()) {
        kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Data de pagamento do INSS inválida!"));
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

    m_empresas = x.empresas();
    const QList<Empresa> &empresas = m_empresas;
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
