#include "taxes/DirfValores.h"

#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <QDateTime>

namespace kx::taxes::dirf {

namespace valores_dirf {

QDateTime inicioDoDia(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The year's lines: from its first day up to, not including, the next year.
void limitesDoAno(Query &q, const AnoBase &ano)
{
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(ano.inicioAno));
    q.setParam(QStringLiteral("vmesf"), inicioDoDia(ano.fimAno.addDays(1)));
}

const QString LinhasSql = QStringLiteral(
    "SELECT P_PROVENTOS.MAT, P_PROVENTOS.CODCH, P_PROVENTOS.TIPO, P_PROVENTOS.VALOR, P_PROVENTOS.DATAP "
    "FROM P_PROVENTOS\nWHERE P_PROVENTOS.COD_EMP = :emp\n");
const QString DoAnoSql = QStringLiteral("AND P_PROVENTOS.DATAP >= :vmesi AND P_PROVENTOS.DATAP < :vmesf\n");

} // namespace valores_dirf

using namespace valores_dirf;

bool Registro::semCpf() const
{
    return SoDigitos(cpf).isEmpty();
}

QList<Registro> leRegistros(Database *db, Transaction *tr, const FiltroBeneficiarios &f)
{
    const kx::data::ConsultaSql c = consultaBeneficiarios(f);
    Query q(db, tr);
    q.setSql(c.sql);
    q.setParams(c.params);
    QList<Registro> r;
    for (q.open(); !q.eof(); q.next()) {
        Registro x;
        x.codEmp = q.value(QStringLiteral("COD_EMP")).toInt();
        x.mat = q.asString(QStringLiteral("MAT")).trimmed();
        x.cpf = q.asString(QStringLiteral("CPF")).trimmed();
        x.empregado = q.asString(QStringLiteral("EMPREGADO")).trimmed();
        x.pis = q.asString(QStringLiteral("PIS")).trimmed();
        x.cat = q.value(QStringLiteral("CAT")).toInt();
        x.admissao = q.asDate(QStringLiteral("ADMISSAO"));
        x.demissao = q.asDate(QStringLiteral("DEMISSAO"));
        r << x;
    }
    return r;
}

int mesesTrabalhados0561(const QDate &admissao, const QDate &demissao, int ano)
{
    const bool admitido = admissao.isValid() && admissao.year() == ano;
    const bool demitido = demissao.isValid() && demissao.year() == ano;
    if (admitido && demitido)
        return demissao.month() + 1 - admissao.month();
    if (demitido)
        return demissao.month();
    if (admitido)
        return 13 - admissao.month();
    return 12;
}

int mesesTrabalhados0588(const QDate &demissao)
{
    return demissao.isValid() ? demissao.month() : 12;
}

bool inclui(Inclusao opcao, double limite, int mesesTrab, double rendimentos, double irrf)
{
    const bool noLimite = rendimentos >= limite / 12 * mesesTrab;
    switch (opcao) {
    case Inclusao::Individual:
    case Inclusao::Todos: return true;
    case Inclusao::ComIrrf: return irrf > 0;
    case Inclusao::Limite: return noLimite;
    case Inclusao::IrrfOuLimite: return noLimite || irrf > 0;
    }
    return false;
}

ValoresDirf::ValoresDirf(Database *db, Transaction *tr, const OpcoesValores &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_opcoes(opcoes)
{
}

void ValoresDirf::leItens()
{
    if (m_itensLidos)
        return;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT CODCH, GPROV, IR, RD, DESCRICAO, CNPJ_PS, ANS_PS, RAZAO_SOCIAL_PS FROM P_PTRD"));
    for (q.open(); !q.eof(); q.next()) {
        m_itens.insert(q.asString(QStringLiteral("CODCH")).trimmed(),
                       Item{q.asString(QStringLiteral("GPROV")).trimmed(), q.asString(QStringLiteral("IR")).trimmed(),
                            q.asString(QStringLiteral("RD")).trimmed(), q.asString(QStringLiteral("DESCRICAO")),
                            q.asString(QStringLiteral("CNPJ_PS")).trimmed(),
                            q.asString(QStringLiteral("ANS_PS")).trimmed(),
                            q.asString(QStringLiteral("RAZAO_SOCIAL_PS")).trimmed()});
    }
    m_itensLidos = true;
}

namespace valores_dirf {

LinhaResultado linhaDe(const Query &q)
{
    LinhaResultado l;
    l.codch = q.asString(QStringLiteral("CODCH")).trimmed();
    l.tipo = q.asString(QStringLiteral("TIPO")).trimmed();
    l.valor = q.asDouble(QStringLiteral("VALOR"));
    l.datap = q.asDate(QStringLiteral("DATAP"));
    return l;
}

} // namespace valores_dirf

void ValoresDirf::marcaItem(LinhaResultado &l) const
{
    const auto it = m_itens.constFind(l.codch);
    if (it == m_itens.constEnd())
        return;
    l.gprov = it->gprov;
    l.ir = it->ir;
    l.rd = it->rd;
    l.descricao = it->descricao;
}

QList<LinhaResultado> ValoresDirf::linhas(int codEmp, const QString &mat)
{
    const auto empresa = m_carregadas.constFind(codEmp);
    if (empresa != m_carregadas.constEnd())
        return empresa->value(mat.trimmed());
    leItens();
    QList<LinhaResultado> r;
    Query q(m_db, m_tr);
    q.setSql(LinhasSql + DoAnoSql + QStringLiteral("AND P_PROVENTOS.MAT = :mat\nORDER BY P_PROVENTOS.DATAP, P_PROVENTOS.COD_ID"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    limitesDoAno(q, m_opcoes.ano);
    for (q.open(); !q.eof(); q.next()) {
        LinhaResultado l = linhaDe(q);
        marcaItem(l);
        r << l;
    }
    return r;
}

void ValoresDirf::preCarrega(int codEmp)
{
    if (m_carregadas.contains(codEmp))
        return;
    leItens();
    QHash<QString, QList<LinhaResultado>> porMat;
    Query q(m_db, m_tr);
    q.setSql(LinhasSql + DoAnoSql + QStringLiteral("ORDER BY P_PROVENTOS.MAT, P_PROVENTOS.DATAP, P_PROVENTOS.COD_ID"));
    q.setParam(QStringLiteral("emp"), codEmp);
    limitesDoAno(q, m_opcoes.ano);
    for (q.open(); !q.eof(); q.next()) {
        LinhaResultado l = linhaDe(q);
        marcaItem(l);
        porMat[q.asString(QStringLiteral("MAT")).trimmed()] << l;
    }
    m_carregadas.insert(codEmp, porMat);

    QHash<QString, int> dependentes;
    q.close();
    q.setSql(QStringLiteral("SELECT MAT, count(*) FROM P_DEPENDENTE WHERE COD_EMP = :emp GROUP BY MAT"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (q.open(); !q.eof(); q.next())
        dependentes.insert(q.asString(QStringLiteral("MAT")).trimmed(), q.value(1).toInt());
    m_dependentes.insert(codEmp, dependentes);
}

void ValoresDirf::esquece()
{
    m_carregadas.clear();
    m_dependentes.clear();
}

int ValoresDirf::numDep(int codEmp, const QString &mat)
{
    const auto empresa = m_dependentes.constFind(codEmp);
    if (empresa != m_dependentes.constEnd())
        return empresa->value(mat.trimmed());
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT count(*) FROM P_DEPENDENTE WHERE COD_EMP = :emp AND MAT = :mat"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    q.open();
    return q.eof() ? 0 : q.value(0).toInt();
}

std::optional<Dependente> ValoresDirf::primeiroDependente(int codEmp, const QString &mat)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT CPF, NOME FROM P_DEPENDENTE WHERE COD_EMP = :emp AND MAT = :mat ORDER BY NOME"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    q.open();
    if (q.eof())
        return std::nullopt;
    return Dependente{q.asString(QStringLiteral("CPF")).trimmed(), q.asString(QStringLiteral("NOME")).trimmed()};
}

bool ValoresDirf::decide(const Valores &v, int mesesTrab) const
{
    if (m_opcoes.inclusao == Inclusao::IrrfOuLimite && !m_opcoes.opcao5Filtra)
        return true;
    return inclui(m_opcoes.inclusao, m_opcoes.limite, mesesTrab, v[Alvo::RendTrib].somaMeses(),
                  v[Alvo::IrRetido].somaMeses());
}

QList<Beneficiario> ValoresDirf::beneficiarios(const QList<Registro> &lista, bool socios)
{
    QList<Beneficiario> r;
    Classificador c(socios ? regrasDirf0588() : m_opcoes.regras0561 ? *m_opcoes.regras0561 : regrasDirf0561());
    const int ano = m_opcoes.ano.ano();
    for (qsizetype i = 0; i < lista.size();) {
        const Registro &primeiro = lista.at(i);
        // Rows without a CPF are never summed into one person.
        qsizetype fim = i + 1;
        if (!primeiro.semCpf())
            while (fim < lista.size() && !lista.at(fim).semCpf() && lista.at(fim).cpf == primeiro.cpf)
                ++fim;
        Beneficiario b;
        b.cpf = primeiro.cpf;
        b.nome = primeiro.empregado;
        b.semCpf = primeiro.semCpf();
        b.codCat = primeiro.cat;
        b.mesesTrab = socios || m_opcoes.mesesPelaDemissao
                          ? mesesTrabalhados0588(primeiro.demissao)
                          : mesesTrabalhados0561(primeiro.admissao, primeiro.demissao, ano);
        b.primeiro = primeiro;
        c.zera();
        for (qsizetype k = i; k < fim; ++k) {
            const Registro &reg = lista.at(k);
            b.numDep = numDep(reg.codEmp, reg.mat);
            b.ultimo = reg;
            // Only the registrations of a partner or self-employed have 0588 income.
            if (socios && reg.cat <= 700)
                continue;
            if (!socios && m_opcoes.exigePis && SoDigitos(reg.pis).isEmpty()) {
                b.semPis << reg;
                continue;
            }
            for (const LinhaResultado &l : linhas(reg.codEmp, reg.mat))
                c.soma(l);
        }
        b.valores = c.valores();
        b.decisao = decide(b.valores, b.mesesTrab);
        if (socios) {
            if (b.lucros() > 0)
                b.decisao = true;
            b.escrito = b.codCat > 700 && b.decisao;
        } else {
            b.escrito = b.codCat < 700 && b.decisao;
        }
        r << b;
        i = fim;
    }
    return r;
}

Valores ValoresDirf::comprovante(int codEmp, const QString &mat)
{
    Classificador c(regrasComprovante());
    for (const LinhaResultado &l : linhas(codEmp, mat))
        c.soma(l);
    return c.valores();
}

QList<Beneficiario> ValoresDirf::beneficiarios0561(const QList<Registro> &lista)
{
    return beneficiarios(lista, false);
}

QList<Beneficiario> ValoresDirf::beneficiarios0588(const QList<Registro> &lista)
{
    return beneficiarios(lista, true);
}

namespace valores_dirf {

const QString PlanosSql = QStringLiteral(
    "SELECT P_PROVENTOS.MAT, P_PROVENTOS.CODCH, P_PROVENTOS.VALOR, P_PTRD.CNPJ_PS, P_FOLHA.CPF, P_FOLHA.EMPREGADO, "
    "P_FOLHA.ADMISSAO, P_FOLHA.DEMISSAO\n"
    "FROM P_PROVENTOS\nINNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
    "INNER JOIN P_FOLHA ON P_PROVENTOS.COD_EMP = P_FOLHA.COD_EMP AND P_PROVENTOS.MAT = P_FOLHA.MAT\n"
    "WHERE P_PROVENTOS.COD_EMP = :emp\n");

} // namespace valores_dirf

bool ValoresDirf::temPlano(const QList<Registro> &lista)
{
    leItens();
    for (const Registro &reg : lista)
        for (const LinhaResultado &l : linhas(reg.codEmp, reg.mat))
            if (l.gprov == QLatin1String("PS"))
                return true;
    return false;
}

QList<TitularPlano> ValoresDirf::titularesPlano(int codEmp)
{
    leItens();
    struct Plano
    {
        QString mat, codch, cnpj, cpf, nome;
        QDate admissao, demissao;
        double valor;
    };
    QList<Plano> planos;
    Query q(m_db, m_tr);
    q.setSql(PlanosSql + DoAnoSql
             + QStringLiteral("AND P_PTRD.GPROV = 'PS'\n"
                              "ORDER BY P_PTRD.CNPJ_PS, P_FOLHA.CPF, P_PROVENTOS.DATAP, P_PROVENTOS.COD_ID"));
    q.setParam(QStringLiteral("emp"), codEmp);
    limitesDoAno(q, m_opcoes.ano);
    for (q.open(); !q.eof(); q.next())
        planos << Plano{q.asString(QStringLiteral("MAT")).trimmed(),
                        q.asString(QStringLiteral("CODCH")).trimmed(),
                        q.asString(QStringLiteral("CNPJ_PS")).trimmed(),
                        q.asString(QStringLiteral("CPF")).trimmed(),
                        q.asString(QStringLiteral("EMPREGADO")).trimmed(),
                        q.asDate(QStringLiteral("ADMISSAO")),
                        q.asDate(QStringLiteral("DEMISSAO")),
                        q.asDouble(QStringLiteral("VALOR"))};
    q.close();

    // Every registration of the company by CPF, for the holder's whole income.
    QHash<QString, QStringList> matsPorCpf;
    q.setSql(QStringLiteral("SELECT MAT, CPF FROM P_FOLHA WHERE COD_EMP = :emp ORDER BY MAT"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (q.open(); !q.eof(); q.next())
        matsPorCpf[q.asString(QStringLiteral("CPF")).trimmed()] << q.asString(QStringLiteral("MAT")).trimmed();
    q.close();

    QList<TitularPlano> r;
    Classificador c(regrasDirfRendimento());
    const int ano = m_opcoes.ano.ano();
    for (qsizetype i = 0; i < planos.size();) {
        const Plano &p = planos.at(i);
        qsizetype fim = i + 1;
        while (fim < planos.size() && planos.at(fim).cnpj == p.cnpj && planos.at(fim).cpf == p.cpf)
            ++fim;
        TitularPlano t;
        t.cpf = p.cpf;
        t.nome = p.nome;
        t.cnpjPs = p.cnpj;
        const Item item = m_itens.value(p.codch);
        t.ansPs = item.ansPs;
        t.razaoSocialPs = item.razaoSocialPs;
        t.codch = planos.at(fim - 1).codch;
        // The plan of the holder's first registration.
        for (qsizetype k = i; k < fim; ++k)
            if (planos.at(k).mat == p.mat)
                t.totPlano += planos.at(k).valor;
        c.zera();
        // A CPF left blank is no person: only that registration's own lines.
        const QStringList mats = SoDigitos(p.cpf).isEmpty() ? QStringList{p.mat} : matsPorCpf.value(p.cpf);
        for (const QString &mat : mats)
            for (const LinhaResultado &l : linhas(codEmp, mat))
                c.soma(l);
        t.decisao = decide(c.valores(), mesesTrabalhados0561(p.admissao, p.demissao, ano));
        r << t;
        i = fim;
    }
    return r;
}

QList<Descontos> ValoresDirf::descontos(const QList<Registro> &lista)
{
    QList<Descontos> r;
    Classificador c(regrasDirfRendimento());
    const int ano = m_opcoes.ano.ano();
    for (const Registro &reg : lista) {
        Descontos d;
        d.registro = reg;
        c.zera();
        for (const LinhaResultado &l : linhas(reg.codEmp, reg.mat)) {
            if (l.gprov == QLatin1String("ME")) {
                d.totDescontos += l.valor;
                d.descDescontos = l.descricao;
            }
            c.soma(l);
        }
        d.decisao = decide(c.valores(), mesesTrabalhados0561(reg.admissao, reg.demissao, ano));
        r << d;
    }
    return r;
}

bool ValoresDirf::empresaTemPlano(int codEmp)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT count(*) FROM P_PROVENTOS\nINNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp\n")
             + DoAnoSql + QStringLiteral("AND P_PTRD.GPROV = 'PS'"));
    q.setParam(QStringLiteral("emp"), codEmp);
    limitesDoAno(q, m_opcoes.ano);
    q.open();
    return !q.eof() && q.value(0).toInt() > 0;
}

QList<TitularPlano> ValoresDirf::planosPorRegistro(int codEmp)
{
    leItens();
    Query q(m_db, m_tr);
    q.setSql(PlanosSql + DoAnoSql
             + QStringLiteral("AND P_PTRD.GPROV = 'PS'\n"
                              "ORDER BY P_PTRD.CNPJ_PS, P_FOLHA.CPF, P_PROVENTOS.MAT, P_PROVENTOS.DATAP, "
                              "P_PROVENTOS.COD_ID"));
    q.setParam(QStringLiteral("emp"), codEmp);
    limitesDoAno(q, m_opcoes.ano);
    QList<TitularPlano> r;
    QString mat;
    for (q.open(); !q.eof(); q.next()) {
        const QString cnpj = q.asString(QStringLiteral("CNPJ_PS")).trimmed();
        const QString esta = q.asString(QStringLiteral("MAT")).trimmed();
        if (r.isEmpty() || r.last().cnpjPs != cnpj || esta != mat) {
            TitularPlano t;
            t.cpf = q.asString(QStringLiteral("CPF")).trimmed();
            t.nome = q.asString(QStringLiteral("EMPREGADO")).trimmed();
            t.cnpjPs = cnpj;
            t.codch = q.asString(QStringLiteral("CODCH")).trimmed();
            const Item item = m_itens.value(t.codch);
            t.ansPs = item.ansPs;
            t.razaoSocialPs = item.razaoSocialPs;
            t.decisao = true;
            r << t;
            mat = esta;
        }
        r.last().totPlano += q.asDouble(QStringLiteral("VALOR"));
    }
    return r;
}

QList<Descontos> ValoresDirf::descontosMe(const QList<Registro> &lista)
{
    QList<Descontos> r;
    for (const Registro &reg : lista) {
        Descontos d;
        d.registro = reg;
        d.decisao = true;
        for (const LinhaResultado &l : linhas(reg.codEmp, reg.mat))
            if (l.gprov == QLatin1String("ME")) {
                d.totDescontos += l.valor;
                d.descDescontos = l.descricao;
            }
        r << d;
    }
    return r;
}

QList<Descontos> ValoresDirf::descontosMeEmpresa(int codEmp)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT DISTINCT P_FOLHA.MAT, P_FOLHA.CPF, P_FOLHA.EMPREGADO FROM P_PROVENTOS\n"
                            "INNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "INNER JOIN P_FOLHA ON P_PROVENTOS.COD_EMP = P_FOLHA.COD_EMP AND P_PROVENTOS.MAT = P_FOLHA.MAT\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp\n")
             + DoAnoSql + QStringLiteral("AND P_PTRD.GPROV = 'ME'\nORDER BY P_FOLHA.CPF, P_FOLHA.MAT"));
    q.setParam(QStringLiteral("emp"), codEmp);
    limitesDoAno(q, m_opcoes.ano);
    QList<Registro> lista;
    for (q.open(); !q.eof(); q.next()) {
        Registro reg;
        reg.codEmp = codEmp;
        reg.mat = q.asString(QStringLiteral("MAT")).trimmed();
        reg.cpf = q.asString(QStringLiteral("CPF")).trimmed();
        reg.empregado = q.asString(QStringLiteral("EMPREGADO")).trimmed();
        lista << reg;
    }
    return descontosMe(lista);
}

double ValoresDirf::deducaoDep()
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT VDIR FROM O_IM WHERE MES = 12 AND ANO = :ano"));
    q.setParam(QStringLiteral("ano"), m_opcoes.ano.ano());
    q.open();
    const double v = q.eof() ? 0 : q.asDouble(QStringLiteral("VDIR"));
    return v > 0 ? v : 0;
}

} // namespace kx::taxes::dirf
