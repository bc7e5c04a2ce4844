#include "taxes/RaisGeracao.h"

#include "common/DateRoutines.h"
#include "common/FileRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"

#include <algorithm>

namespace kx::taxes::rais {

namespace {

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QString texto(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna));
}

QDate data(const Query &q, const char *coluna)
{
    return q.asDate(QLatin1String(coluna));
}

// State and city as the municipality table is searched by.
QString chave(const QString &s)
{
    return PreparaSefip(s.toUpper()).toUpper();
}

QString codigo4(const Empresa &e)
{
    return StrZero(QString::number(e.codEmp), 4);
}

void avisa(const std::function<void(int)> &f, int valor)
{
    if (f)
        f(valor);
}

} // namespace

struct GeracaoRais::Execucao
{
    Leiaute leiaute = Leiaute::Rais;
    OpcoesRais opcoes;
    int ano = 0;
    QDate inicio, fim;
    QDate hoje;
    Escritorio escritorio;
    QStringList registros;
    int sequencia = 1;
    int estabelecimentos = 0;
    int empregados = 0;
    QString ultimaIdentificacao;
};

GeracaoRais::GeracaoRais(Database *db, Transaction *tr)
    : m_db(db)
    , m_tr(tr)
{
}

QString GeracaoRais::nomeArquivo(Leiaute l, const OpcoesRais &o, const QString &ultimaEmpresa)
{
    // A company's name or the typed year never leads the file out of the folder proposed.
    const QString ano = o.ano.trimmed();
    if (o.individual)
        return NomeArquivoSeguro(QStringLiteral("RAIS_") + ano + QLatin1Char('_') + ultimaEmpresa.trimmed().left(13)
                                 + QStringLiteral(".DEC"));
    static const char *const sufixos[] = {"_CSMOV", "_CMOV", "_SMOV"};
    return NomeArquivoSeguro((l == Leiaute::Rais ? QStringLiteral("RAIS_") : QStringLiteral("RAIS_GEN_")) + ano
                             + QStringLiteral("_TODASEMPRESAS") + QLatin1String(sufixos[int(o.movimento)])
                             + QStringLiteral(".DEC"));
}

QStringList GeracaoRais::geraEditorTxt(Leiaute l, const OpcoesRais &o)
{
    const QStringList registros = gera(l, o);
    kx::arquivo::gravaEditorTxt(registros);
    return registros;
}

void GeracaoRais::leTabelas(const QDate &inicio, const QDate &fim, int ano)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT sm FROM O_IM WHERE mes = 12 AND ano = :ano"));
    q.setParam(QStringLiteral("ano"), ano);
    q.open();
    m_salarioMinimo.reset();
    if (!q.eof() && !q.isNull(QStringLiteral("SM")))
        m_salarioMinimo = q.asDouble(QStringLiteral("SM"));
    q.close();

    m_causaRais.clear();
    m_causaFgtsRais.clear();
    q.setSql(QStringLiteral("SELECT cod_caf, cd_fgts, cd_rais FROM T_CAF ORDER BY cod_caf"));
    for (q.open(); !q.eof(); q.next()) {
        const QString rais = texto(q, "CD_RAIS");
        m_causaRais.insert(texto(q, "COD_CAF").trimmed(), rais);
        const QString fgts = texto(q, "CD_FGTS").trimmed();
        if (!fgts.isEmpty() && !m_causaFgtsRais.contains(fgts))
            m_causaFgtsRais.insert(fgts, rais);
    }
    q.close();

    m_sindicatos.clear();
    q.setSql(QStringLiteral("SELECT cdsind, cnpjent FROM O_SIND ORDER BY cdsind"));
    for (q.open(); !q.eof(); q.next())
        m_sindicatos.insert(texto(q, "CDSIND").trimmed(), PreparaSefip(texto(q, "CNPJENT")));
    q.close();

    m_pisos.clear();
    q.setSql(QStringLiteral("SELECT cdsind, cdpiso, tipopg, valor FROM O_PISO ORDER BY cdsind, cdpiso"));
    for (q.open(); !q.eof(); q.next())
        m_pisos.insert(texto(q, "CDSIND").trimmed() + QLatin1Char('|') + texto(q, "CDPISO").trimmed(),
                       Piso{texto(q, "TIPOPG").trimmed(), q.asDouble(QStringLiteral("VALOR"))});
    q.close();

    // Ordered by their lowest capital, so that the band found does not hang
    // on the order the rows happen to come in.
    m_faixas = faixasGrcs(m_db, m_tr, inicio, fim);
    m_municipios.clear();
}

std::optional<QString> GeracaoRais::sindicato(const QString &cdsind) const
{
    const auto it = m_sindicatos.constFind(cdsind.trimmed());
    if (cdsind.trimmed().isEmpty() || it == m_sindicatos.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> GeracaoRais::codigoRais(const QString &causa, bool tambemFgts) const
{
    const QString c = causa.trimmed();
    if (const auto it = m_causaRais.constFind(c); it != m_causaRais.constEnd())
        return *it;
    if (tambemFgts)
        if (const auto it = m_causaFgtsRais.constFind(c); it != m_causaFgtsRais.constEnd())
            return *it;
    return std::nullopt;
}

// The municipality by the cleaned state and city, matched exactly: a part of
// a name ("SERRA") must not find another city that holds it.
QString GeracaoRais::municipio(const QString &uf, const QString &cidade)
{
    const QString estado = chave(uf);
    auto it = m_municipios.find(estado);
    if (it == m_municipios.end()) {
        QHash<QString, QString> cidades;
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("SELECT cidade, cod_munir FROM T_MUNI WHERE UPPER(uf) = :uf"));
        q.setParam(QStringLiteral("uf"), estado);
        for (q.open(); !q.eof(); q.next()) {
            const QString nome = chave(texto(q, "CIDADE"));
            if (!cidades.contains(nome))
                cidades.insert(nome, PreparaSefip(texto(q, "COD_MUNIR")));
        }
        it = m_municipios.insert(estado, cidades);
    }
    return estado.isEmpty() ? QString() : it->value(chave(cidade));
}

Escritorio GeracaoRais::leEscritorio()
{
    Escritorio e;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT * FROM O_VARIAVEL"));
    q.open();
    if (q.eof())
        return e;
    e.razaoSocial = texto(q, "RAZAO_SOCIAL");
    e.cpfCnpj = texto(q, "CPF_CNPJ");
    e.endereco = texto(q, "ENDERECO");
    e.numero = texto(q, "NUMERO");
    e.complemento = texto(q, "COMPLEMENTO");
    e.bairro = texto(q, "BAIRRO");
    e.cep = texto(q, "CEP");
    e.cidade = texto(q, "CIDADE");
    e.estado = texto(q, "ESTADO");
    e.telefones = texto(q, "TELEFONES");
    e.email = texto(q, "EMAIL");
    e.contador = texto(q, "CONTADOR");
    e.cpfCnpjContador = texto(q, "CPF_CNPJ_CONTADOR");
    e.dtResp = data(q, "DT_RESP");
    return e;
}

std::optional<Empresa> GeracaoRais::leEmpresa(int codEmp)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT * FROM O_EMPRESA WHERE cod_emp = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    if (q.eof())
        return std::nullopt;
    Empresa e;
    e.codEmp = codEmp;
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
    e.email = texto(q, "EMAIL");
    e.ativi = texto(q, "ATIVI");
    e.natuj = texto(q, "NATUJ");
    e.codTrib = texto(q, "COD_TRIB").trimmed();
    e.ativa = texto(q, "ATIVA").trimmed();
    e.sindicalizada = texto(q, "SINDICALIZADA").trimmed();
    e.cdsind = texto(q, "CDSIND").trimmed();
    e.cdsindTrab = texto(q, "CDSIND_TRAB").trimmed();
    e.ponto = texto(q, "PONTO");
    e.mesDissidio = q.value(QStringLiteral("MESDISSIDIO"));
    e.deati = data(q, "DEATI");
    e.capital = q.asDouble(QStringLiteral("CAPITAL"));
    return e;
}

QList<Empregado> GeracaoRais::leEmpregados(int codEmp, const QDate &inicio, const QDate &fim)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral(
        "SELECT * FROM P_FOLHA WHERE cod_emp = :emp AND admissao <= :fim AND cat < 700 AND ativo <> 'N' "
        "AND (demissao IS NULL OR demissao >= :ini) ORDER BY empregado"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("ini"), meiaNoite(inicio));
    q.setParam(QStringLiteral("fim"), meiaNoite(fim));
    QList<Empregado> lista;
    for (q.open(); !q.eof(); q.next()) {
        Empregado w;
        w.mat = texto(q, "MAT").trimmed();
        w.empregado = texto(q, "EMPREGADO");
        w.pis = texto(q, "PIS");
        w.cpf = texto(q, "CPF");
        w.nctps = texto(q, "NCTPS");
        w.sctps = texto(q, "SCTPS");
        w.codnac = texto(q, "CODNAC");
        w.gi = texto(q, "GI");
        w.coda = texto(q, "CODA");
        w.codSalario = texto(q, "COD_SALARIO").trimmed();
        w.cbo = texto(q, "CBO");
        w.vinculo = texto(q, "VINCULO");
        w.causa = texto(q, "CAUSA");
        w.raca = texto(q, "RACA");
        w.dfisico = texto(q, "DFISICO");
        w.sexo = texto(q, "SEXO");
        w.tipoContr = texto(q, "TIPO_CONTR").trimmed();
        w.sindicalizado = texto(q, "SINDICALIZADO").trimmed();
        w.cdsind = texto(q, "CDSIND").trimmed();
        w.cdpiso = texto(q, "CDPISO").trimmed();
        w.datNas = data(q, "DAT_NAS");
        w.admissao = data(q, "ADMISSAO");
        w.demissao = data(q, "DEMISSAO");
        w.cat = q.asInteger(QStringLiteral("CAT"));
        w.sb = q.asDouble(QStringLiteral("SB"));
        w.qtdSal = q.asDouble(QStringLiteral("QTD_SAL"));
        lista << w;
    }
    if (lista.isEmpty())
        return lista;

    // The year's lines, inputs and leaves of the whole company at once; each
    // employee takes those of his own stretch of the year.
    m_linhas.clear();
    m_entradas.clear();
    m_afastamentos.clear();
    const QVariantMap periodo{{QStringLiteral("emp"), codEmp},
                              {QStringLiteral("ini"), meiaNoite(inicio)},
                              {QStringLiteral("fim"), meiaNoite(fim)}};
    q.close();
    q.setSql(QStringLiteral(
        "SELECT P.mat, P.datap, P.valor, P.tipo, T.rais, T.gprov, T.rd FROM P_PROVENTOS P INNER JOIN P_PTRD T "
        "ON P.codch = T.codch WHERE P.cod_emp = :emp AND P.datap BETWEEN :ini AND :fim AND P.valor > 0 "
        "ORDER BY P.mat, P.datap, P.cod_id"));
    q.setParams(periodo);
    for (q.open(); !q.eof(); q.next())
        m_linhas[texto(q, "MAT").trimmed()] << LinhaRais{data(q, "DATAP"), texto(q, "GPROV").trimmed(),
                                                         texto(q, "RAIS").trimmed() == QLatin1String("S"),
                                                         texto(q, "RD").trimmed() == QLatin1String("R"),
                                                         texto(q, "TIPO").trimmed(), q.asDouble(QStringLiteral("VALOR"))};
    q.close();
    q.setSql(QStringLiteral(
        "SELECT M.mat, M.datam, M.codch, M.qtd, T.gprov FROM P_MOVIMENTACAO M INNER JOIN P_PTRD T "
        "ON M.codch = T.codch WHERE M.cod_emp = :emp AND M.datam BETWEEN :ini AND :fim "
        "AND T.gprov IN ('SM', 'SH', 'HE') ORDER BY M.mat, M.datam, M.codch, M.cod_id"));
    q.setParams(periodo);
    for (q.open(); !q.eof(); q.next())
        m_entradas[texto(q, "MAT").trimmed()] << Entrada{data(q, "DATAM"), texto(q, "CODCH").trimmed(),
                                                          texto(q, "GPROV").trimmed(), q.asDouble(QStringLiteral("QTD"))};
    q.close();
    q.setSql(QStringLiteral(
        "SELECT mat, afi, aff, afica FROM P_AFASTAMENTO WHERE cod_emp = :emp AND (afi BETWEEN :ini AND :fim "
        "OR aff BETWEEN :ini AND :fim OR aff IS NULL) ORDER BY mat, afi"));
    q.setParams(periodo);
    for (q.open(); !q.eof(); q.next())
        m_afastamentos[texto(q, "MAT").trimmed()] << Afastamento{data(q, "AFI"), data(q, "AFF"), texto(q, "AFICA")};
    return lista;
}

void GeracaoRais::anota(const Empresa &e, const QString &texto)
{
    m_inconsistencias << codigo4(e) + QStringLiteral(" - ") + texto;
}

void GeracaoRais::anota(const Empresa &e, const Empregado &w, const QString &texto)
{
    anota(e, w.empregado.trimmed() + QStringLiteral(" - ") + texto);
}

QStringList GeracaoRais::gera(Leiaute l, const OpcoesRais &o)
{
    Execucao x;
    x.leiaute = l;
    x.opcoes = o;
    x.inicio = StrToDate(QStringLiteral("01/01/") + o.ano.trimmed());
    x.fim = StrToDate(QStringLiteral("31/12/") + o.ano.trimmed());
    x.ano = x.inicio.year();
    x.hoje = kx::clock::today();
    m_inconsistencias.clear();
    m_ultimaEmpresa.clear();
    leTabelas(x.inicio, x.fim, x.ano);
    x.escritorio = leEscritorio();

    const int total = int(o.empresas.size());
    int feitas = 0;
    avisa(progressoEmpresas, 0);
    for (int codEmp : o.empresas) {
        const std::optional<Empresa> e = leEmpresa(codEmp);
        if (e) {
            m_ultimaEmpresa = e->razaoSocial.trimmed();
            const QList<Empregado> empregados = leEmpregados(codEmp, x.inicio, x.fim);
            bool escreve = e->temDocumento();
            if (!o.individual && o.movimento == Movimento::ComMovimento && empregados.isEmpty())
                escreve = false;
            if (!o.individual && o.movimento == Movimento::SemMovimento && !empregados.isEmpty())
                escreve = false;
            if (escreve)
                escreveEmpresa(x, *e, empregados);
        }
        avisa(progressoEmpresas, ++feitas * 100 / std::max(1, total));
    }
    x.registros << registroEncerramento(l, x.sequencia, x.ultimaIdentificacao, x.estabelecimentos, x.empregados).texto;
    avisa(progressoEmpresas, 0);
    avisa(progressoEmpregados, 0);
    return x.registros;
}

void GeracaoRais::escreveEmpresa(Execucao &x, const Empresa &e, const QList<Empregado> &empregados)
{
    const Leiaute l = x.leiaute;
    if (x.estabelecimentos == 0) {
        if (x.escritorio.cpfCnpjContador.trimmed().size() != 14) {
            m_inconsistencias << QStringLiteral("CPF do Responsável de envio inválido! - Acertar em Utilitários/Tabelas ")
                              << QStringLiteral("Parâmetros do Sistema / Responsável pela Contabilidade / Preecher com CPF.");
        }
        DadosResponsavel d;
        d.sequencia = x.sequencia;
        d.identificacao = l == Leiaute::Rais ? e.identificacao(l) : e.identificacaoPorDocumento();
        d.municipio = municipio(x.escritorio.estado, x.escritorio.cidade);
        d.retificacao = x.opcoes.retificacao;
        d.envioResponsavel = x.opcoes.envioResponsavel;
        d.hoje = x.hoje;
        guarda(x, e, nullptr, registroResponsavel(l, x.escritorio, d));
    }

    const QString municipioEmpresa = municipio(e.estado, e.cidade);
    if (municipioEmpresa.isEmpty())
        anota(e, QStringLiteral("Município não encontrado na tabela de municípios: ") + e.cidade.trimmed() +
                     QStringLiteral(" - ") + e.estado.trimmed());
    DadosEstabelecimento d;
    d.sequencia = x.sequencia;
    d.municipio = municipioEmpresa;
    d.emailEscritorio = x.escritorio.email;
    d.semEmpregados = empregados.isEmpty();
    d.ano = x.ano;
    if (l == Leiaute::Rais) {
        if (PreparaSefip(e.ativi).isEmpty())
            anota(e, QStringLiteral("Atividade Econômica(CNAE) não preenchida."));
        if (e.ponto.trimmed().isEmpty())
            anota(e, QStringLiteral("\"Tipo de Sistema de Controle de Ponto\" não preenchido! - Acertar em Cadastro "
                                    "de Empresas / Aba PESSOAL"));
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM O_SOCIOS WHERE cod_emp = :emp"));
        q.setParam(QStringLiteral("emp"), e.codEmp);
        q.open();
        d.socios = q.value(0).toInt();
        d.sindicatoPatronal = sindicato(e.cdsind);
        if (d.sindicatoPatronal && e.capital > 0)
            if (const FaixaGrcs *f = faixaDoCapital(e.capital, m_faixas))
                d.contribuicaoSindical = f->al > 0 ? e.capital * f->al / 100 + f->adic : std::max(0.0, f->adic);
    }
    guarda(x, e, nullptr, registroEstabelecimento(l, e, d));
    ++x.estabelecimentos;
    x.ultimaIdentificacao = l == Leiaute::Rais ? e.identificacao(l) : e.identificacaoPorDocumento();

    int feitos = 0;
    avisa(progressoEmpregados, 0);
    for (const Empregado &w : empregados) {
        escreveEmpregado(x, e, w, municipioEmpresa);
        ++x.empregados;
        avisa(progressoEmpregados, ++feitos * 100 / int(empregados.size()));
    }
}

void GeracaoRais::escreveEmpregado(Execucao &x, const Empresa &e, const Empregado &w, const QString &municipioEmpresa)
{
    const Leiaute l = x.leiaute;
    const bool rais = l == Leiaute::Rais;
    if (PreparaSefip(w.pis).isEmpty())
        anota(e, w, QStringLiteral("O código PIS/PASEP é obrigatório."));
    if (PreparaSefip(w.datNas.isValid() ? w.datNas.toString(QStringLiteral("dd/MM/yyyy")) : QString()).isEmpty())
        anota(e, w, QStringLiteral("A Data de Nascimento é obrigatória."));
    if (PreparaSefip(w.cpf).isEmpty())
        anota(e, w, QStringLiteral("O código CPF é obrigatório."));

    const PeriodoEmpregado p = PeriodoEmpregado::de(w.admissao, w.demissao, x.ano);
    SomasEmpregado s;

    std::optional<double> primeiraEntrada;
    QString menorCodigo;
    const QList<Entrada> entradas = m_entradas.value(w.mat);
    for (const Entrada &en : entradas) {
        if (!p.contem(en.datam))
            continue;
        if ((en.gprov == QLatin1String("SM") || en.gprov == QLatin1String("SH")) &&
            (!primeiraEntrada || en.codch < menorCodigo)) {
            primeiraEntrada = en.qtd;
            menorCodigo = en.codch;
        }
    }
    const auto piso = m_pisos.constFind(w.cdsind + QLatin1Char('|') + w.cdpiso);
    const double salario = SomasEmpregado::salarioContratual(
        primeiraEntrada, w.cdpiso, piso == m_pisos.constEnd() ? std::nullopt : std::optional<Piso>(*piso), w.qtdSal,
        w.sb, m_salarioMinimo);

    for (const LinhaRais &linha : m_linhas.value(w.mat))
        if (p.contem(linha.data))
            s.somaLinha(linha);
    for (int mes : s.fecha())
        anota(e, w, QStringLiteral("Remuneração de %1/%2 negativa (faltas maiores que os proventos): gravada zerada.")
                        .arg(mes, 2, 10, QLatin1Char('0'))
                        .arg(x.ano));

    QList<Afastamento> afastamentos = m_afastamentos.value(w.mat);
    for (Afastamento &a : afastamentos) {
        const std::optional<QString> codigo = codigoRais(a.codigoRais, true);
        if (!codigo)
            anota(e, w, QStringLiteral("Causa de afastamento ") + a.codigoRais.trimmed() +
                            QStringLiteral(" sem código RAIS na tabela de causas."));
        a.codigoRais = codigo.value_or(QString());
    }
    s.afastamentos(afastamentos, x.ano);

    if (rais) {
        for (const Entrada &en : entradas)
            if (p.contem(en.datam) && en.gprov == QLatin1String("HE") && !s.somaHoraExtra(en.datam, en.qtd))
                anota(e, w, en.datam.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Cód ") + en.codch +
                                QStringLiteral(" -> ") + QStringLiteral(" com Valor Zerado na movimentação."));
    }

    DadosEmpregado d;
    d.sequencia = x.sequencia;
    d.identificacao = e.identificacao(l);
    d.municipio = municipioEmpresa;
    d.ano = x.ano;
    d.hoje = x.hoje;
    d.salarioContratual = salario;
    if (!w.causa.trimmed().isEmpty() && w.demissao.isValid() && w.demissao.year() == x.ano) {
        const std::optional<QString> codigo = codigoRais(w.causa, false);
        if (!codigo)
            anota(e, w, QStringLiteral("Causa de desligamento ") + w.causa.trimmed() +
                            QStringLiteral(" sem código RAIS na tabela de causas."));
        d.codigoRaisDesligamento = codigo.value_or(QString());
    }
    if (rais)
        d.sindicais = camposSindicais(w.sindicalizado == QLatin1String("S"), sindicato(w.cdsind),
                                      sindicato(e.cdsindTrab), s.mensalidades, s.contribuicaoAnual);
    guarda(x, e, &w, registroEmpregado(l, w, s, d));
}

// A field too long is cut so that the record keeps its width, and listed.
void GeracaoRais::guarda(Execucao &x, const Empresa &e, const Empregado *w, const kx::arquivo::Registro &r)
{
    if (!r.cabe()) {
        const QString texto =
            QStringLiteral("Campo maior que o espaço do arquivo, gravado cortado: ") + r.naoCabem.join(QStringLiteral(", "));
        if (w)
            anota(e, *w, texto);
        else
            anota(e, texto);
    }
    x.registros << r.texto;
    ++x.sequencia;
}

} // namespace kx::taxes::rais
