#include "taxes/CagedArquivo.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

namespace kx::taxes::caged {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Registro;
using kx::arquivo::Valores;

namespace {

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QDate ultimoDia(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

bool noMes(const QDate &d, const QDate &inicio)
{
    return d.isValid() && d.year() == inicio.year() && d.month() == inicio.month();
}

QString juntos(std::initializer_list<QString> partes)
{
    QStringList l;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l.join(QLatin1Char(' '));
}

QString texto(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

// Office and establishments: a CNPJ of 14 digits, or two blanks and a CEI of 12.
QString inscricaoDeclarante(const QString &inscricao)
{
    const QString n = PreparaSefip(inscricao);
    return n.size() == 12 ? QStringLiteral("  ") + n : n;
}

} // namespace

const Layout &layoutA()
{
    static const Layout l{{1, 8, Formato::Fixo, QStringLiteral("AL2009  ")},
                          {9, 1, Formato::Fixo, QStringLiteral("1")},
                          {10, 6, Formato::Exato, QStringLiteral("competencia")},
                          {16, 1, Formato::Fixo, QStringLiteral("1")},
                          {17, 5, Formato::Zeros, QStringLiteral("sequencia")},
                          {22, 1, Formato::Exato, QStringLiteral("tipoInscricao")},
                          {23, 14, Formato::Exato, QStringLiteral("inscricao")},
                          {37, 35, Formato::Texto, QStringLiteral("razaoSocial")},
                          {72, 40, Formato::Esquerda, QStringLiteral("endereco")},
                          {112, 8, Formato::Texto, QStringLiteral("cep")},
                          {120, 2, Formato::Texto, QStringLiteral("estado")},
                          {122, 12, Formato::DireitaCorta, QStringLiteral("telefone")},
                          {134, 5, Formato::Fixo, QStringLiteral("00000")},
                          {139, 5, Formato::Zeros, QStringLiteral("estabelecimentos")},
                          {144, 5, Formato::Zeros, QStringLiteral("movimentos")},
                          {149, 92, Formato::Brancos, {}}};
    return l;
}

const Layout &layoutB()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("B")},
                          {2, 15, Formato::Par, QStringLiteral("inscricao")},
                          {17, 5, Formato::Zeros, QStringLiteral("sequencia")},
                          {22, 2, Formato::Fixo, QStringLiteral("22")},
                          {24, 8, Formato::Texto, QStringLiteral("cep")},
                          {32, 5, Formato::Brancos, {}},
                          {37, 40, Formato::Texto, QStringLiteral("razaoSocial")},
                          {77, 40, Formato::Texto, QStringLiteral("endereco")},
                          {117, 20, Formato::Texto, QStringLiteral("bairro")},
                          {137, 2, Formato::Texto, QStringLiteral("estado")},
                          {139, 5, Formato::Zeros, QStringLiteral("primeiroDia")},
                          {144, 1, Formato::Exato, QStringLiteral("porte")},
                          {145, 7, Formato::Exato, QStringLiteral("cnae")},
                          {152, 12, Formato::Esquerda, QStringLiteral("telefone")},
                          {164, 50, Formato::Esquerda, QStringLiteral("email")},
                          {214, 27, Formato::Brancos, {}}};
    return l;
}

const Layout &layoutC()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("C")},
                          {2, 15, Formato::Par, QStringLiteral("inscricao")},
                          {17, 5, Formato::Zeros, QStringLiteral("sequencia")},
                          {22, 11, Formato::Digitos, QStringLiteral("pis")},
                          {33, 1, Formato::Exato, QStringLiteral("sexo")},
                          {34, 8, Formato::DataDma, QStringLiteral("nascimento")},
                          {42, 2, Formato::Digitos, QStringLiteral("grau")},
                          {44, 4, Formato::Brancos, {}},
                          {48, 8, Formato::Centavos, QStringLiteral("salario")},
                          {56, 2, Formato::Exato, QStringLiteral("horas")},
                          {58, 8, Formato::DataDma, QStringLiteral("admissao")},
                          {66, 2, Formato::Exato, QStringLiteral("tipo")},
                          {68, 2, Formato::Exato, QStringLiteral("diaDesligamento")},
                          {70, 40, Formato::Texto, QStringLiteral("nome")},
                          {110, 8, Formato::Numero, QStringLiteral("ctps")},
                          {118, 4, Formato::Numero, QStringLiteral("serie")},
                          {122, 7, Formato::Brancos, {}},
                          {129, 1, Formato::Exato, QStringLiteral("raca")},
                          {130, 1, Formato::Exato, QStringLiteral("deficiencia")},
                          {131, 6, Formato::Digitos, QStringLiteral("cbo")},
                          {137, 1, Formato::Exato, QStringLiteral("aprendiz")},
                          {138, 2, Formato::Esquerda, QStringLiteral("ufCtps")},
                          {140, 1, Formato::Exato, QStringLiteral("deficiente")},
                          {141, 11, Formato::Digitos, QStringLiteral("cpf")},
                          {152, 8, Formato::Texto, QStringLiteral("cep")},
                          {160, 17, Formato::Exato, QStringLiteral("exame")},
                          {177, 8, Formato::Digitos, QStringLiteral("dataExame")},
                          {185, 14, Formato::Digitos, QStringLiteral("laboratorio")},
                          {199, 2, Formato::Esquerda, QStringLiteral("ufCrm")},
                          {201, 10, Formato::Esquerda, QStringLiteral("registroMedico")},
                          {211, 3, Formato::Fixo, QStringLiteral("222")},
                          {214, 27, Formato::Brancos, {}}};
    return l;
}

const Layout &layoutZ()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("Z")},
                          {2, 40, Formato::Texto, QStringLiteral("contato")},
                          {42, 50, Formato::Esquerda, QStringLiteral("email")},
                          {92, 18, Formato::Digitos, QStringLiteral("cpfCnpj")},
                          {110, 122, Formato::Brancos, {}},
                          {232, 9, Formato::Exato, QStringLiteral("autorizacao")}};
    return l;
}

QString tipoAdmissao(const QString &coda)
{
    const QString c = coda.trimmed();
    if (c == QLatin1String("01"))
        return QStringLiteral("10");
    if (c == QLatin1String("03") || c == QLatin1String("04"))
        return QStringLiteral("70");
    if (c == QLatin1String("05"))
        return QStringLiteral("35");
    return QStringLiteral("20");
}

bool exigeExame(const QString &cbo)
{
    const QString c = PreparaSefip(cbo);
    return c.startsWith(QLatin1String("7823")) || c.startsWith(QLatin1String("7824")) ||
           c.startsWith(QLatin1String("7825"));
}

// A floor the union does not have leaves the salary at zero, so that the
// admission is refused for want of a salary rather than declared with
// another floor's value.
double salarioCaged(const EntradaSalario &e)
{
    if (!e.temEntrada || e.qtdEntrada <= 0)
        return 0;
    if (e.cdpiso.trimmed().isEmpty())
        return e.qtdEntrada;
    if (!e.valorPiso || !e.itemSalario)
        return 0;
    if (e.tipoPiso.trimmed() != QLatin1String("H"))
        return *e.valorPiso > 0 ? *e.valorPiso : 0;
    return *e.valorPiso * (e.qtdSal > 0 ? e.qtdSal : 220);
}

Registro registroA(const Declarante &d, const QDate &inicio, int estabelecimentos, int movimentos)
{
    const QString inscricao = inscricaoDeclarante(d.inscricao);
    const Valores v{{QStringLiteral("competencia"), inicio.toString(QStringLiteral("MMyyyy"))},
                    {QStringLiteral("sequencia"), 1},
                    {QStringLiteral("tipoInscricao"), inscricao.startsWith(QLatin1Char(' ')) ? QStringLiteral("2")
                                                                                              : QStringLiteral("1")},
                    {QStringLiteral("inscricao"), inscricao},
                    {QStringLiteral("razaoSocial"), d.razaoSocial},
                    {QStringLiteral("endereco"),
                     juntos({PreparaSefip(d.endereco), PreparaSefip(d.numero), PreparaSefip(d.complemento),
                             PreparaSefip(d.bairro), PreparaSefip(d.cidade)})},
                    {QStringLiteral("cep"), d.cep},
                    {QStringLiteral("estado"), d.estado},
                    {QStringLiteral("telefone"), PreparaSefip(d.telefones).left(10)},
                    {QStringLiteral("estabelecimentos"), estabelecimentos},
                    {QStringLiteral("movimentos"), movimentos}};
    return kx::arquivo::monta(layoutA(), v, Tamanho);
}

Registro registroB(const Estabelecimento &e, int sequencia, int primeiroDia)
{
    const QString cnae = PreparaSefip(e.ativi);
    const Valores v{{QStringLiteral("inscricao"), e.cpfCnpj},
                    {QStringLiteral("sequencia"), sequencia},
                    {QStringLiteral("cep"), e.cep},
                    {QStringLiteral("razaoSocial"), e.razaoSocial},
                    {QStringLiteral("endereco"), juntos({e.endereco, e.numero, e.complemento})},
                    {QStringLiteral("bairro"), e.bairro},
                    {QStringLiteral("estado"), e.estado},
                    {QStringLiteral("primeiroDia"), primeiroDia},
                    {QStringLiteral("porte"), e.codTrib.trimmed() == QLatin1String("S") && !e.porte.trimmed().isEmpty()
                                                  ? QStringLiteral("1")
                                                  : QStringLiteral("2")},
                    // Without a CNAE the field goes blank (the user was told).
                    {QStringLiteral("cnae"), cnae.isEmpty() ? Espacos(7) : cnae},
                    {QStringLiteral("telefone"), QStringLiteral("00") + PreparaSefip(e.telefones).left(10)},
                    {QStringLiteral("email"), e.email.trimmed()}};
    return kx::arquivo::monta(layoutB(), v, Tamanho);
}

Registro registroC(const Estabelecimento &e, const Trabalhador &t, bool admissao, const QDate &inicio, int sequencia)
{
    const QString gi = PreparaSefip(t.gi);
    Valores v{{QStringLiteral("inscricao"), e.cpfCnpj},
              {QStringLiteral("sequencia"), sequencia},
              {QStringLiteral("pis"), t.pis},
              {QStringLiteral("sexo"), t.sexo.trimmed()},
              {QStringLiteral("nascimento"), t.datNas},
              // Two digits in both records: the grades run from 1 to 9.
              {QStringLiteral("grau"), gi.isEmpty() ? QStringLiteral("5") : gi},
              {QStringLiteral("salario"), admissao && t.sb > 0 ? t.sb : t.salario},
              {QStringLiteral("horas"), t.cat.trimmed() == QLatin1String("103") ? QStringLiteral("33")
                                                                               : QStringLiteral("44")},
              {QStringLiteral("admissao"), t.admissao},
              {QStringLiteral("nome"), t.empregado},
              {QStringLiteral("ctps"), t.nctps},
              {QStringLiteral("serie"), t.sctps},
              {QStringLiteral("raca"), t.raca.trimmed().isEmpty() ? QStringLiteral("8") : t.raca.trimmed()},
              {QStringLiteral("deficiencia"), t.dfisico.trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                                       : QStringLiteral("2")},
              {QStringLiteral("cbo"), t.cbo},
              {QStringLiteral("aprendiz"), t.vinculo.trimmed() == QLatin1String("55") ? QStringLiteral("1")
                                                                                     : QStringLiteral("2")},
              {QStringLiteral("ufCtps"), t.ectps.trimmed()},
              {QStringLiteral("deficiente"), t.dfisico.trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                                      : QStringLiteral(" ")},
              {QStringLiteral("cpf"), t.cpf},
              {QStringLiteral("cep"), t.cep}};
    const bool desligado = noMes(t.demissao, inicio);
    if (admissao) {
        v.insert(QStringLiteral("tipo"), tipoAdmissao(t.coda));
        v.insert(QStringLiteral("diaDesligamento"),
                 desligado ? t.demissao.toString(QStringLiteral("dd")) : QStringLiteral("  "));
    } else {
        // A cause without its CAGED code does not fit.
        v.insert(QStringLiteral("tipo"),
                 t.causaEncontrada ? t.tipoDesligamento.trimmed().leftJustified(2, QLatin1Char(' ')) : QString());
        v.insert(QStringLiteral("diaDesligamento"), t.demissao.isValid() ? t.demissao.toString(QStringLiteral("dd"))
                                                                         : QString());
    }
    if (t.exame) {
        v.insert(QStringLiteral("exame"), t.exame->codigo.trimmed());
        v.insert(QStringLiteral("dataExame"), t.exame->data.toString(QStringLiteral("dd/MM/yyyy")));
        v.insert(QStringLiteral("laboratorio"), t.exame->cnpjLab);
        v.insert(QStringLiteral("ufCrm"), t.exame->ufCrm.trimmed());
        v.insert(QStringLiteral("registroMedico"), SoNumeros(t.exame->registro));
    } else {
        v.insert(QStringLiteral("exame"), Espacos(17));
        v.insert(QStringLiteral("dataExame"), QStringLiteral("0"));
        v.insert(QStringLiteral("laboratorio"), QStringLiteral("0"));
        v.insert(QStringLiteral("ufCrm"), QString());
        v.insert(QStringLiteral("registroMedico"), QString());
    }
    return kx::arquivo::monta(layoutC(), v, Tamanho);
}

Registro registroZ(const Declarante &d, const QString &autorizacao)
{
    const Valores v{{QStringLiteral("contato"), d.contador.trimmed().isEmpty() ? d.razaoSocial : d.contador},
                    {QStringLiteral("email"), d.email.trimmed()},
                    {QStringLiteral("cpfCnpj"), d.cpfCnpjContador.trimmed()},
                    {QStringLiteral("autorizacao"), autorizacao.trimmed()}};
    return kx::arquivo::monta(layoutZ(), v, Tamanho);
}

QString nomeArquivo(const QDate &inicio)
{
    return QStringLiteral("CGED") + inicio.toString(QStringLiteral("yyyy")) + QStringLiteral(".M") +
           inicio.toString(QStringLiteral("MM"));
}

QString problemaDeclarante(const Declarante &d)
{
    const QString n = PreparaSefip(d.inscricao);
    if (n.isEmpty())
        return QStringLiteral("IMPORTANTE !!, falta preencher o campo\r\nTipo de Inscrição para validação em SEFIP, GRRF, "
                              "RAIS, CAGED, SINTEGRA, etc...\r\nAcertar em Utilitários/Tabelas >> Parâmetros do Sistema.");
    if (n.size() != 14 && n.size() != 12)
        return QStringLiteral("IMPORTANTE !!\r\nTipo de inscrição só pode ser CEI ou CNPJ!!\r\nAcertar em "
                              "Utilitários/Tabelas >> Parâmetros do Sistema.");
    return {};
}

// ---------------------------------------------------------------------------

GeracaoCaged::GeracaoCaged(Database *db, Transaction *tr)
    : m_db(db), m_tr(tr)
{
}

Declarante GeracaoCaged::leDeclarante()
{
    Declarante d;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select * from O_VARIAVEL"));
    q.open();
    if (q.eof())
        return d;
    d.inscricao = texto(q, "CEI_CNPJ_VAL");
    d.razaoSocial = texto(q, "RAZAO_SOCIAL");
    d.endereco = texto(q, "ENDERECO");
    d.numero = texto(q, "NUMERO");
    d.complemento = texto(q, "COMPLEMENTO");
    d.bairro = texto(q, "BAIRRO");
    d.cidade = texto(q, "CIDADE");
    d.cep = texto(q, "CEP");
    d.estado = texto(q, "ESTADO");
    d.telefones = texto(q, "TELEFONES");
    d.contador = texto(q, "CONTADOR");
    d.email = texto(q, "EMAIL");
    d.cpfCnpjContador = texto(q, "CPF_CNPJ_CONTADOR");
    return d;
}

std::optional<Estabelecimento> GeracaoCaged::leEstabelecimento(int codEmp)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    if (q.eof())
        return std::nullopt;
    Estabelecimento e;
    e.codEmp = codEmp;
    e.razaoSocial = texto(q, "RAZAO_SOCIAL");
    e.cpfCnpj = texto(q, "CPF_CNPJ");
    e.cep = texto(q, "CEP");
    e.endereco = texto(q, "ENDERECO");
    e.numero = texto(q, "NUMERO");
    e.complemento = texto(q, "COMPLEMENTO");
    e.bairro = texto(q, "BAIRRO");
    e.estado = texto(q, "ESTADO");
    e.codTrib = texto(q, "COD_TRIB");
    e.porte = texto(q, "PORTE");
    e.ativi = texto(q, "ATIVI");
    e.telefones = texto(q, "TELEFONES");
    e.email = texto(q, "EMAIL");
    return e;
}

QList<Trabalhador> GeracaoCaged::leTrabalhadores(int codEmp, const QString &condicao, const QVariantMap &params)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select * from P_FOLHA\nwhere COD_EMP = :emp\nand CAT < 700\n"
                            "and (ATIVO is null or ATIVO <> 'N')\nand (") +
             condicao + QStringLiteral(")\norder by MAT"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    QList<Trabalhador> l;
    for (q.open(); !q.eof(); q.next()) {
        Trabalhador t;
        t.mat = texto(q, "MAT");
        t.empregado = texto(q, "EMPREGADO");
        t.pis = texto(q, "PIS");
        t.sexo = texto(q, "SEXO");
        t.gi = texto(q, "GI");
        t.coda = texto(q, "CODA");
        t.causa = texto(q, "CAUSA");
        t.nctps = texto(q, "NCTPS");
        t.sctps = texto(q, "SCTPS");
        t.raca = texto(q, "RACA");
        t.dfisico = texto(q, "DFISICO");
        t.cbo = texto(q, "CBO");
        t.vinculo = texto(q, "VINCULO");
        t.ectps = texto(q, "ECTPS");
        t.cpf = texto(q, "CPF");
        t.cep = texto(q, "CEP");
        t.cat = texto(q, "CAT");
        t.datNas = q.asDateTime(QStringLiteral("DAT_NAS")).date();
        t.admissao = q.asDateTime(QStringLiteral("ADMISSAO")).date();
        t.demissao = q.asDateTime(QStringLiteral("DEMISSAO")).date();
        t.sb = q.asDouble(QStringLiteral("SB"));
        t.cdsind = texto(q, "CDSIND");
        t.cdpiso = texto(q, "CDPISO");
        t.qtdSal = q.asDouble(QStringLiteral("QTD_SAL"));
        l << t;
    }
    return l;
}

// The salary, the dismissal cause's code and the exam of one employee.
void GeracaoCaged::completa(int codEmp, Trabalhador &t, const QDate &inicio)
{
    EntradaSalario e;
    e.cdpiso = t.cdpiso;
    e.qtdSal = t.qtdSal;
    {
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("select first 1 QTD from P_MOVIMENTACAO where COD_EMP = :emp and MAT = :mat\n"
                                "and DATAM >= :inicio and DATAM < :depois\norder by CODCH"));
        q.setParam(QStringLiteral("emp"), codEmp);
        q.setParam(QStringLiteral("mat"), t.mat);
        q.setParam(QStringLiteral("inicio"), meiaNoite(inicio));
        q.setParam(QStringLiteral("depois"), meiaNoite(ultimoDia(inicio).addDays(1)));
        q.open();
        e.temEntrada = !q.eof();
        e.qtdEntrada = e.temEntrada ? q.asDouble(QStringLiteral("QTD")) : 0;
    }
    if (e.temEntrada && e.qtdEntrada > 0 && !e.cdpiso.trimmed().isEmpty()) {
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("select VALOR, TIPOPG from O_PISO where CDSIND = :sind and CDPISO = :piso"));
        q.setParam(QStringLiteral("sind"), t.cdsind);
        q.setParam(QStringLiteral("piso"), e.cdpiso.trimmed());
        q.open();
        if (!q.eof()) {
            e.valorPiso = q.asDouble(QStringLiteral("VALOR"));
            e.tipoPiso = texto(q, "TIPOPG");
        }
        Query item(m_db, m_tr);
        item.setSql(QStringLiteral("select count(*) from P_PTRD where GPROV in ('SM', 'SH')"));
        item.open();
        e.itemSalario = item.value(0).toInt() > 0;
    }
    t.salario = salarioCaged(e);

    if (!t.causa.isEmpty()) {
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("select CD_CAGED from T_CAF where COD_CAF = :causa"));
        q.setParam(QStringLiteral("causa"), t.causa);
        q.open();
        t.causaEncontrada = !q.eof();
        if (t.causaEncontrada)
            t.tipoDesligamento = texto(q, "CD_CAGED");
    }
}

Resultado GeracaoCaged::gera(const Opcoes &o, const std::function<void(int, int)> &progresso,
                             const std::function<void(const QString &)> &aviso)
{
    Resultado r;
    const Declarante declarante = leDeclarante();
    r.parada = problemaDeclarante(declarante);
    if (!r.parada.isEmpty())
        return r;
    const QDate inicio(o.inicio.year(), o.inicio.month(), 1);
    const QDate depois = ultimoDia(inicio).addDays(1);

    struct Bloco
    {
        Estabelecimento estabelecimento;
        int primeiroDia = 0;
        QList<QPair<Trabalhador, bool>> movimentos; // the employee and whether an admission
    };
    QList<Bloco> blocos;
    auto frame = [](const Estabelecimento &e, const Trabalhador &t, const QString &texto) {
        return QStringLiteral("Empresa: ") + e.razaoSocial.trimmed() + QStringLiteral("\r\nFuncionário: ") +
               t.empregado.trimmed() + QStringLiteral("\r\n") + texto;
    };

    int feitas = 0;
    for (int codEmp : o.empresas) {
        const std::optional<Estabelecimento> est = leEstabelecimento(codEmp);
        if (progresso)
            progresso(++feitas, int(o.empresas.size()));
        if (!est)
            continue;
        Bloco b;
        b.estabelecimento = *est;
        QList<Trabalhador> lista;
        const QVariantMap mes{{QStringLiteral("inicio"), meiaNoite(inicio)}, {QStringLiteral("depois"), meiaNoite(depois)}};
        if (o.matriculas) {
            QStringList marcas;
            QVariantMap params;
            for (int i = 0; i < o.matriculas->size(); ++i) {
                marcas << QStringLiteral(":m%1").arg(i);
                params.insert(QStringLiteral("m%1").arg(i), o.matriculas->at(i));
            }
            if (!marcas.isEmpty())
                lista = leTrabalhadores(codEmp, QStringLiteral("MAT in (") + marcas.join(QLatin1Char(',')) +
                                                    QLatin1Char(')'),
                                        params);
            b.primeiroDia = int(lista.size());
        } else {
            lista = leTrabalhadores(codEmp,
                                    QStringLiteral("(ADMISSAO >= :inicio and ADMISSAO < :depois) or "
                                                   "(DEMISSAO >= :inicio and DEMISSAO < :depois)"),
                                    mes);
            Query q(m_db, m_tr);
            q.setSql(QStringLiteral("select count(*) from P_FOLHA where COD_EMP = :emp and CAT < 700\n"
                                    "and (ATIVO is null or ATIVO <> 'N') and ADMISSAO < :inicio\n"
                                    "and (DEMISSAO is null or DEMISSAO >= :inicio)"));
            q.setParam(QStringLiteral("emp"), codEmp);
            q.setParam(QStringLiteral("inicio"), meiaNoite(inicio));
            q.open();
            b.primeiroDia = q.value(0).toInt();
        }
        for (Trabalhador &t : lista) {
            const bool admitido = noMes(t.admissao, inicio);
            const bool desligado = noMes(t.demissao, inicio);
            if (!admitido && !desligado)
                continue;
            completa(codEmp, t, inicio);
            if (t.pis.isEmpty()) {
                r.parada = frame(b.estabelecimento, t, QStringLiteral("Nº de PIS não preenchido! Acerte e Retorne."));
                return r;
            }
            if (admitido && t.sb <= 0 && t.salario == 0) {
                r.parada = frame(b.estabelecimento, t, QStringLiteral("Remuneração em branco ou zerado! Acerte e Retorne."));
                return r;
            }
            if (t.ectps.isEmpty()) {
                r.parada = frame(b.estabelecimento, t,
                                 QStringLiteral("UF da Carteira de Trabalho em branco! Acerte e Retorne."));
                return r;
            }
            if (exigeExame(t.cbo)) {
                Query ex(m_db, m_tr);
                ex.setSql(QStringLiteral("select first 1 * from P_EXAMES where COD_EMP = :emp and MAT = :mat order by DATAE"));
                ex.setParam(QStringLiteral("emp"), codEmp);
                ex.setParam(QStringLiteral("mat"), t.mat);
                ex.open();
                if (ex.eof()) {
                    r.parada = frame(b.estabelecimento, t,
                                     QStringLiteral("Exame não cadastrado inclua na aba PPP! Acerte e Retorne."));
                    return r;
                }
                Exame exame;
                exame.codigo = texto(ex, "COD_EXAME");
                exame.data = ex.asDateTime(QStringLiteral("DATAE")).date();
                exame.registro = texto(ex, "REGISTRO");
                Query rb(m_db, m_tr);
                rb.setSql(QStringLiteral("select * from P_RESPBIO where COD_EMP = :emp and REGISTRO = :registro"));
                rb.setParam(QStringLiteral("emp"), codEmp);
                rb.setParam(QStringLiteral("registro"), exame.registro);
                rb.open();
                if (rb.eof()) {
                    r.parada = frame(b.estabelecimento, t,
                                     QStringLiteral("Responsável pelo exame não cadastrado inclua na aba PPP! Acerte e Retorne."));
                    return r;
                }
                if (exame.codigo.size() != 17) {
                    r.parada = frame(b.estabelecimento, t,
                                     QStringLiteral("O tamanho do código do exame tem que ter 17 dígitos! Acerte e Retorne."));
                    return r;
                }
                exame.cnpjLab = texto(rb, "CNPJ_LAB");
                exame.ufCrm = texto(rb, "UF_CRM");
                t.exame = exame;
            }
            if (admitido)
                b.movimentos.append({t, true});
            if (desligado)
                b.movimentos.append({t, false});
        }
        if (!b.movimentos.isEmpty())
            blocos << b;
    }

    // Records that do not fit are listed, never written short or long; the
    // counts of record A are those of what is written.
    QStringList corpo;
    int sequencia = 2;
    for (const Bloco &b : blocos) {
        const Estabelecimento &e = b.estabelecimento;
        const Registro rb = registroB(e, sequencia, b.primeiroDia);
        if (!rb.cabe()) {
            r.recusados << QStringLiteral("Empresa: ") + e.razaoSocial + QStringLiteral(" - campos inválidos: ") +
                               rb.naoCabem.join(QStringLiteral(", "));
            continue;
        }
        if (PreparaSefip(e.ativi).isEmpty() && aviso)
            aviso(QStringLiteral("IMPORTANTE !!\r\nAtividade Econômica(CNAE) não preenchida.\r\nAcertar no Cadastro da Empresa"));
        QStringList registros;
        int seq = sequencia + 1;
        for (const auto &[t, admissao] : b.movimentos) {
            const Registro rc = registroC(e, t, admissao, inicio, seq);
            if (!rc.cabe()) {
                r.recusados << QStringLiteral("Empresa: ") + e.razaoSocial + QStringLiteral(" - Funcionário: ") +
                                   t.empregado + QStringLiteral(" - campos inválidos: ") +
                                   rc.naoCabem.join(QStringLiteral(", "));
                continue;
            }
            registros << rc.texto;
            ++seq;
        }
        if (registros.isEmpty())
            continue;
        corpo << registroB(e, sequencia, b.primeiroDia).texto << registros;
        r.movimentos += int(registros.size());
        ++r.estabelecimentos;
        sequencia = seq;
    }
    if (r.movimentos == 0)
        return r;
    r.registros << registroA(declarante, inicio, r.estabelecimentos, r.movimentos).texto << corpo
                << registroZ(declarante, o.autorizacao).texto;
    return r;
}

// ---------------------------------------------------------------------------
// Conference print.

namespace {

QString grau(int codigo)
{
    static const char *const textos[] = {
        nullptr,
        "1 - Analfabeto, inclusive os que embora tenham recebido instrução",
        "2 - Até 4ª série incompleta do 1º grau (primário incompleto)",
        "3 - 4ª série completa do 1º grau (primário completo).",
        "4 - Da 5ª à 8ª série incompleta do 1º grau (primário completo).",
        "5 - 1º grau (ginasial) completo.",
        "6 - 2º grau (colegial) incompleto.",
        "7 - 2º grau (colegial) completo.",
        "8 - Superior incompleto.",
        "9 - Superior completo.",
    };
    if (codigo < 1 || codigo > 9)
        return {};
    return QStringLiteral("GRAU DE INSTRUCAO: ") + QString::fromUtf8(textos[codigo]);
}

QString movimento(const QString &codigo)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("10"), QStringLiteral("10 - Primeiro emprego")},
        {QStringLiteral("20"), QStringLiteral("20 - Reemprego")},
        {QStringLiteral("25"), QStringLiteral("25 - Contrato por prazo determinado")},
        {QStringLiteral("31"), QStringLiteral("31 - Dispensa sem justa causa")},
        {QStringLiteral("32"), QStringLiteral("32 - Dispensa por justa causa")},
        {QStringLiteral("35"), QStringLiteral("35 - Reintegração")},
        {QStringLiteral("40"), QStringLiteral("40 - A pedido (espontâneo)")},
        {QStringLiteral("43"), QStringLiteral("43 - Término de contrato por prazo determinado")},
        {QStringLiteral("45"), QStringLiteral("45 - Término de contrato")},
        {QStringLiteral("50"), QStringLiteral("50 - Aposentado")},
        {QStringLiteral("60"), QStringLiteral("60 - Morte")},
        {QStringLiteral("70"), QStringLiteral("70 - Transferência de entrada")},
        {QStringLiteral("80"), QStringLiteral("80 - Transferência de saída")}};
    if (codigo.trimmed().isEmpty())
        return QStringLiteral("TIPO DE MOVIMENTO: NAO PREENCHIDO NO ARQUIVO DO CAGED");
    const auto it = textos.constFind(codigo.trimmed());
    return it == textos.cend() ? QString() : QStringLiteral("TIPO DE MOVIMENTO: ") + *it;
}

QString raca(const QString &codigo)
{
    static const QHash<QString, QString> textos{{QStringLiteral("1"), QStringLiteral("1 - Indígena")},
                                                {QStringLiteral("2"), QStringLiteral("2 - Branca")},
                                                {QStringLiteral("4"), QStringLiteral("4 - Preta")},
                                                {QStringLiteral("6"), QStringLiteral("6 - Amarela")},
                                                {QStringLiteral("8"), QStringLiteral("8 - Parda")},
                                                {QStringLiteral("9"), QStringLiteral("9 - Não informado")}};
    const auto it = textos.constFind(codigo);
    return it == textos.cend() ? QString() : QStringLiteral("RAÇA/COR: ") + *it;
}

// Positions of the record tables, from 1.
QString pos(const QString &l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

} // namespace

void listaCaged(kx::print::TextPrintJob &job, const QStringList &linhas)
{
    job.setLinesPerPage(88);
    job.setColumns(100);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Lista CAGED"));
    job.open();
    int linha = 2;
    bool quebra = false;
    auto poe = [&](const QString &texto, bool negrito = false) {
        // Past line 73 the next record starts a page; a record never runs off one.
        if (quebra || linha > job.linesPerPage()) {
            job.newPage();
            linha = 2;
            quebra = false;
        }
        if (!texto.isEmpty())
            job.print(linha, 1, (Espacos(11) + texto).left(100), negrito);
        ++linha;
    };
    for (const QString &l : linhas) {
        switch (l.isEmpty() ? '\0' : l.at(0).toLatin1()) {
        case 'A':
            poe(QStringLiteral("COMPETENCIA: ") + pos(l, 10, 11) + QLatin1Char('/') + pos(l, 12, 15), true);
            poe(QStringLiteral("AUTORIZADO: ") + pos(l, 37, 71));
            poe(QStringLiteral("CPF/CNPJ: ") + pos(l, 23, 36));
            poe(QStringLiteral("ENDERECO: ") + pos(l, 72, 131).trimmed() + QStringLiteral(" - ") + pos(l, 120, 121).trimmed());
            poe(QStringLiteral("TOTAL DE ESTABELECIMENTOS INFORMADOS: ") + pos(l, 139, 143));
            poe(QStringLiteral("TOTAL DE MOVIMENTAÇÕES INFORMADAS: ") + pos(l, 144, 148));
            poe({});
            break;
        case 'B':
            poe(QString(80, QLatin1Char('=')));
            poe(QStringLiteral("EMPRESA: ") + pos(l, 37, 76));
            poe(QStringLiteral("ATIVIDADE ECONOMICA: ") + pos(l, 145, 151) + Espacos(9) + QStringLiteral("CPF/CNPJ: ") +
                pos(l, 3, 16));
            poe(QStringLiteral("ENDERECO: ") + pos(l, 77, 116).trimmed() + QStringLiteral(", ") + pos(l, 117, 136).trimmed() +
                QStringLiteral(" - ") + pos(l, 137, 138));
            poe(QStringLiteral("TOTAL DE EMPREGADOS EXISTENTES NO PRIMEIRO DIA :") + pos(l, 139, 143));
            poe({});
            break;
        case 'C':
            poe(QString(80, QLatin1Char('-')));
            poe(QStringLiteral("NOME DO EMPREGADO: ") + pos(l, 70, 109));
            poe(QStringLiteral("PIS/PASEP: ") + pos(l, 22, 32));
            poe(pos(l, 33, 33) == QLatin1String("1") ? QStringLiteral("SEXO: 1 - MASCULINO")
                                                     : QStringLiteral("SEXO: 2 - FEMININO"));
            poe(QStringLiteral("DATA DE NASCIMENTO: ") + pos(l, 34, 35) + QLatin1Char('/') + pos(l, 36, 37) +
                QLatin1Char('/') + pos(l, 38, 41));
            // The grade is written with two digits.
            poe(grau(pos(l, 42, 43).toInt()));
            poe(QStringLiteral("REMUNERAÇÃO: ") + pos(l, 48, 55));
            poe(QStringLiteral("HORAS TRABALHADAS: ") + pos(l, 56, 57));
            poe(QStringLiteral("ADMISSAO: ") + pos(l, 58, 59) + QLatin1Char('/') + pos(l, 60, 61) + QLatin1Char('/') +
                pos(l, 62, 65));
            poe(movimento(pos(l, 66, 67)));
            if (pos(l, 68, 69) != QLatin1String("  "))
                poe(QStringLiteral("DIA DE DESLIGAMENTO: ") + pos(l, 68, 69));
            poe(QStringLiteral("NUMERO DA CTPS: ") + pos(l, 110, 117) + Espacos(6) + QStringLiteral("SÉRIE: ") +
                pos(l, 118, 121) + QStringLiteral("    UF: ") + pos(l, 138, 139));
            poe(raca(pos(l, 129, 129)));
            poe(pos(l, 130, 130) == QLatin1String("1") ? QStringLiteral("PORTADOR DE DEFICIENCIA: 1 - SIM")
                                                       : QStringLiteral("PORTADOR DE DEFICIENCIA: 2 - NAO"));
            poe(QStringLiteral("CBO: ") + pos(l, 131, 136));
            poe(pos(l, 137, 137) == QLatin1String("1") ? QStringLiteral("APRENDIZ: 1 - SIM")
                                                       : QStringLiteral("APRENDIZ: 2 - NAO"));
            poe({});
            break;
        default:
            break;
        }
        if (linha > 73)
            quebra = true;
    }
}

} // namespace kx::taxes::caged
