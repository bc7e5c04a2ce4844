#include "taxes/GrrfArquivo.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <QDateTime>

namespace kx::taxes::grrf {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

const QString Zeros15 = QStringLiteral("000000000000000");

const Layout Layout00 = {
    {1, 2, Formato::Fixo, QStringLiteral("00")},
    {3, 51, Formato::Brancos, {}},
    {54, 1, Formato::Exato, QStringLiteral("tipo de remessa")},
    {55, 15, Formato::Exato, QStringLiteral("inscrição do remetente")},
    {70, 30, Formato::Texto, QStringLiteral("nome do remetente")},
    {100, 20, Formato::Texto, QStringLiteral("contato")},
    {120, 50, Formato::Texto, QStringLiteral("endereço do remetente")},
    {170, 20, Formato::Texto, QStringLiteral("bairro do remetente")},
    {190, 8, Formato::Texto, QStringLiteral("CEP do remetente")},
    {198, 20, Formato::Texto, QStringLiteral("cidade do remetente")},
    {218, 2, Formato::Texto, QStringLiteral("UF do remetente")},
    {220, 12, Formato::Esquerda, QStringLiteral("telefone do remetente")},
    {232, 60, Formato::Brancos, {}},
    {292, 8, Formato::DataDma, QStringLiteral("data de pagamento da GRRF")},
    {300, 60, Formato::Brancos, {}},
    {360, 1, Formato::Fixo, QStringLiteral("*")},
};

const Layout Layout10 = {
    {1, 2, Formato::Fixo, QStringLiteral("10")},
    {3, 15, Formato::Exato, QStringLiteral("inscrição da empresa")},
    {18, 36, Formato::Fixo, QStringLiteral("000000000000000000000000000000000000")},
    {54, 40, Formato::Texto, QStringLiteral("razão social")},
    {94, 50, Formato::Texto, QStringLiteral("endereço da empresa")},
    {144, 20, Formato::Texto, QStringLiteral("bairro da empresa")},
    {164, 8, Formato::Texto, QStringLiteral("CEP da empresa")},
    {172, 20, Formato::Texto, QStringLiteral("cidade da empresa")},
    {192, 2, Formato::Texto, QStringLiteral("UF da empresa")},
    {194, 12, Formato::DireitaCorta, QStringLiteral("telefone da empresa")},
    {206, 7, Formato::Direita, QStringLiteral("CNAE")},
    {213, 1, Formato::Exato, QStringLiteral("indicador do Simples")},
    {214, 3, Formato::Exato, QStringLiteral("FPAS")},
    {217, 143, Formato::Brancos, {}},
    {360, 1, Formato::Fixo, QStringLiteral("*")},
};

const Layout Layout40 = {
    {1, 2, Formato::Fixo, QStringLiteral("40")},
    {3, 15, Formato::Exato, QStringLiteral("inscrição da empresa")},
    {18, 15, Formato::Exato, QStringLiteral("inscrição do tomador")},
    {33, 11, Formato::Digitos, QStringLiteral("PIS")},
    {44, 8, Formato::DataDma, QStringLiteral("data de admissão")},
    {52, 2, Formato::Digitos, QStringLiteral("categoria")},
    {54, 70, Formato::Texto, QStringLiteral("nome do empregado")},
    {124, 7, Formato::Exato, QStringLiteral("número da CTPS")},
    {131, 5, Formato::Exato, QStringLiteral("série da CTPS")},
    {136, 1, Formato::Exato, QStringLiteral("sexo")},
    {137, 2, Formato::Zeros, QStringLiteral("grau de instrução")},
    {139, 8, Formato::Esquerda, QStringLiteral("data de nascimento")},
    {147, 2, Formato::Fixo, QStringLiteral("44")},
    {149, 6, Formato::Zeros, QStringLiteral("CBO")},
    {155, 8, Formato::DataDma, QStringLiteral("data de admissão")},
    {163, 2, Formato::Digitos, QStringLiteral("código de movimentação")},
    {165, 8, Formato::Esquerda, QStringLiteral("data de demissão")},
    {173, 3, Formato::Esquerda, QStringLiteral("código de saque")},
    {176, 1, Formato::Exato, QStringLiteral("indicador de aviso prévio")},
    {177, 8, Formato::Esquerda, QStringLiteral("data do aviso prévio")},
    {185, 1, Formato::Fixo, QStringLiteral("S")},
    {186, 8, Formato::Brancos, {}},
    {194, 15, Formato::Fixo, Zeros15},
    {209, 15, Formato::Centavos, QStringLiteral("remuneração do mês anterior")},
    {224, 15, Formato::Centavos, QStringLiteral("remuneração do mês da rescisão")},
    {239, 15, Formato::Centavos, QStringLiteral("aviso prévio indenizado")},
    {254, 1, Formato::Exato, QStringLiteral("pensão alimentícia")},
    {255, 5, Formato::Centavos, QStringLiteral("percentual da pensão alimentícia")},
    {260, 15, Formato::Fixo, Zeros15},
    {275, 11, Formato::Exato, QStringLiteral("CPF")},
    {286, 3, Formato::Fixo, QStringLiteral("000")},
    {289, 4, Formato::Fixo, QStringLiteral("0000")},
    {293, 13, Formato::Fixo, QStringLiteral("0000000000000")},
    {306, 15, Formato::Centavos, QStringLiteral("saldo para fins rescisórios")},
    {321, 39, Formato::Brancos, {}},
    {360, 1, Formato::Fixo, QStringLiteral("*")},
};

const Layout Layout90 = {
    {1, 2, Formato::Fixo, QStringLiteral("90")},
    {3, 51, Formato::Fixo, QString(51, QLatin1Char('9'))},
    {54, 306, Formato::Brancos, {}},
    {360, 1, Formato::Fixo, QStringLiteral("*")},
};

QString digitos(const QString &texto)
{
    return PreparaSefip(texto.trimmed());
}

QString endereco(const QString &rua, const QString &numero, const QString &complemento)
{
    return rua.trimmed() + QLatin1Char(' ') + numero.trimmed() + QLatin1Char(' ') + complemento.trimmed();
}

// Only the digits: a blank or a letter of the typed phone would shift the number.
QString telefone(const QString &telefones)
{
    return QStringLiteral("00") + SoNumeros(digitos(telefones)).left(10);
}

QString data8(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString indicadorSimples(const Empresa &e)
{
    if (e.codTrib != QLatin1String("Y"))
        return QStringLiteral("1");
    return e.sat.left(1) == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("2");
}

// A worked notice, or one within the experience periods, counts as given.
QString indicadorAviso(const Empregado &f)
{
    if (f.aviso == QLatin1String("T"))
        return QStringLiteral("1");
    if (f.aviso != QLatin1String("I"))
        return QStringLiteral("3");
    const QDate fimExp1 = f.admissao.addDays(f.exp1);
    if (f.demissao <= fimExp1 || f.demissao <= fimExp1.addDays(f.exp2))
        return QStringLiteral("3");
    return QStringLiteral("2");
}

QString s(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

bool abre(Query &q, const QString &sql, const QVariantMap &params)
{
    q.close();
    q.setSql(sql);
    q.setParams(params);
    q.open();
    return !q.eof();
}

} // namespace

Cadastro leCadastro(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &competencia)
{
    Cadastro c;
    Query q(db, tr);
    const QVariantMap chave = {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}};
    if (abre(q,
             QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, CARTORIO, CONTATO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, "
                            "CEP, CIDADE, ESTADO, TELEFONES, ATIVI, COD_TRIB, COD_SN, SAT, FPAS "
                            "from O_EMPRESA where COD_EMP = :emp"),
             {{QStringLiteral("emp"), codEmp}}))
        c.empresa = {s(q, "RAZAO_SOCIAL"), s(q, "CPF_CNPJ"),    s(q, "CARTORIO"), s(q, "CONTATO"), s(q, "ENDERECO"),
                     s(q, "NUMERO"),       s(q, "COMPLEMENTO"), s(q, "BAIRRO"),   s(q, "CEP"),     s(q, "CIDADE"),
                     s(q, "ESTADO"),       s(q, "TELEFONES"),   s(q, "ATIVI"),    s(q, "COD_TRIB"), s(q, "COD_SN"),
                     s(q, "SAT"),          q.asString(QStringLiteral("FPAS"))};
    if (abre(q,
             QStringLiteral("select first 1 CEI_CNPJ_VAL, CONTADOR, RAZAO_SOCIAL, CONTATO, ENDERECO, NUMERO, "
                            "COMPLEMENTO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONES from O_VARIAVEL"),
             {}))
        c.escritorio = remetenteEscritorio(s(q, "CEI_CNPJ_VAL"), s(q, "CONTADOR"), s(q, "RAZAO_SOCIAL"),
                                           s(q, "CONTATO"), s(q, "ENDERECO"), s(q, "NUMERO"), s(q, "COMPLEMENTO"),
                                           s(q, "BAIRRO"), s(q, "CEP"), s(q, "CIDADE"), s(q, "ESTADO"),
                                           s(q, "TELEFONES"));
    QString causa;
    std::optional<int> cat;
    if (abre(q,
             QStringLiteral("select PIS, EMPREGADO, NCTPS, SCTPS, SEXO, GI, CBO, CPF, AVISO, ADMISSAO, DAT_NAS, "
                            "DEMISSAO, DTAVISO, CAT, EXP1, EXP2, CAUSA from P_FOLHA where COD_EMP = :emp and MAT = :mat"),
             chave)) {
        Empregado &f = c.empregado;
        f.pis = s(q, "PIS");
        f.nome = s(q, "EMPREGADO");
        f.nctps = s(q, "NCTPS");
        f.sctps = s(q, "SCTPS");
        f.sexo = q.asString(QStringLiteral("SEXO"));
        f.gi = s(q, "GI");
        f.cbo = s(q, "CBO");
        f.cpf = s(q, "CPF");
        f.aviso = s(q, "AVISO");
        f.admissao = q.asDate(QStringLiteral("ADMISSAO"));
        f.nascimento = q.asDate(QStringLiteral("DAT_NAS"));
        f.demissao = q.asDate(QStringLiteral("DEMISSAO"));
        f.dataAviso = q.asDate(QStringLiteral("DTAVISO"));
        f.cat = q.asInteger(QStringLiteral("CAT"));
        f.exp1 = q.asInteger(QStringLiteral("EXP1"));
        f.exp2 = q.asInteger(QStringLiteral("EXP2"));
        causa = s(q, "CAUSA");
        if (!q.value(QStringLiteral("CAT")).isNull())
            cat = f.cat;
    }
    if (!causa.isEmpty()
        && abre(q, QStringLiteral("select CD_FGTS, CODSAQUE from T_CAF where COD_CAF = :caf"),
                {{QStringLiteral("caf"), causa}}))
        c.causa = Causa{q.asString(QStringLiteral("CD_FGTS")), q.asString(QStringLiteral("CODSAQUE"))};
    if (cat
        && abre(q, QStringLiteral("select COD_CAT_ANT from T_CAT where COD_CAT = :cat"), {{QStringLiteral("cat"), *cat}}))
        c.categoria = q.asString(QStringLiteral("COD_CAT_ANT"));

    const QDate ini(competencia.year(), competencia.month(), 1);
    const QVariantMap mes = {{QStringLiteral("emp"), codEmp},
                             {QStringLiteral("mat"), mat},
                             {QStringLiteral("ini"), QDateTime(ini, QTime(0, 0))},
                             {QStringLiteral("fim"), QDateTime(ini.addMonths(1).addDays(-1), QTime(23, 59, 59, 999))}};
    if (abre(q,
             QStringLiteral("select first 1 T.CEI_CNPJ from P_MOVIMENTACAO M left join P_TOMADOR T "
                            "on T.COD_EMP = M.COD_EMP and T.COD_TOMADOR = M.COD_TOMADOR "
                            "where M.COD_EMP = :emp and M.MAT = :mat and M.DATAM between :ini and :fim "
                            "order by M.COD_TOMADOR, M.CODCH"),
             mes))
        c.inscricaoTomador = s(q, "CEI_CNPJ");
    if (abre(q,
             QStringLiteral("select first 1 M.QTD from P_MOVIMENTACAO M "
                            "where M.COD_EMP = :emp and M.MAT = :mat and M.DATAM between :ini and :fim "
                            "and M.CODCH = (select first 1 P.CODCH from P_PTRD P where P.GPROV = 'PA' order by P.CODCH)"),
             mes))
        c.pensao = q.asDouble(QStringLiteral("QTD"));
    return c;
}

Dados dados(const Cadastro &c, const Campos &campos)
{
    Dados d;
    d.remetente = campos.estabelecimento ? remetenteEmpresa(c.empresa) : c.escritorio;
    d.empresa = c.empresa;
    d.empregado = c.empregado;
    d.causa = c.causa;
    d.categoria = c.categoria;
    d.inscricaoTomador = c.inscricaoTomador;
    d.pensao = c.pensao;
    d.campos = campos;
    return d;
}

Remetente remetenteEscritorio(const QString &ceiCnpjVal, const QString &contador, const QString &razaoSocial,
                              const QString &contato, const QString &endereco, const QString &numero,
                              const QString &complemento, const QString &bairro, const QString &cep,
                              const QString &cidade, const QString &estado, const QString &telefones)
{
    return {ceiCnpjVal, contador.trimmed().isEmpty() ? razaoSocial : contador, contato, endereco, numero,
            complemento, bairro, cep, cidade, estado, telefones};
}

Remetente remetenteEmpresa(const Empresa &e)
{
    return {e.cpfCnpj, e.razaoSocial, e.contato, e.endereco, e.numero, e.complemento, e.bairro, e.cep, e.cidade,
            e.estado, e.telefones};
}

QString inscricao(const QString &numero)
{
    const QString n = digitos(numero);
    if (n.size() == 14)
        return QLatin1Char('1') + n;
    if (n.size() == 12)
        return QStringLiteral("200") + n;
    return QString();
}

QString inscricaoEmpresa(const Empresa &e)
{
    const QString cei = digitos(e.cartorio);
    return cei.size() == 12 ? QStringLiteral("200") + cei : inscricao(e.cpfCnpj);
}

QString recusa(const Empresa &e, const std::optional<Causa> &causa)
{
    if (e.codTrib == QLatin1String("Y") && e.codSn.trimmed().isEmpty())
        return MsgAnexoSimples;
    if (causa) {
        const QString c = causa->cdFgts.trimmed().left(1);
        if (c == QLatin1String("J") || c == QLatin1String("H"))
            return MsgJustaCausa;
    }
    return QString();
}

Arquivo monta(const Dados &d)
{
    Arquivo a;
    QStringList faltam;
    if (!d.causa)
        faltam << QStringLiteral("causa da rescisão sem linha na tabela de causas");
    if (!d.categoria)
        faltam << QStringLiteral("categoria do empregado sem linha na tabela de categorias");
    if (!faltam.isEmpty()) {
        a.erro = QStringLiteral("Arquivo GRRF não gerado:\r\n") + faltam.join(QStringLiteral("\r\n"));
        return a;
    }

    const Remetente &r = d.remetente;
    const Empresa &e = d.empresa;
    const Empregado &f = d.empregado;
    const Campos &c = d.campos;
    const QString inscEmpresa = inscricaoEmpresa(e);
    const bool comCtps = f.cat < 700;
    const QString gi = f.gi.trimmed();

    const Valores v = {
        {QStringLiteral("tipo de remessa"), c.tipoRemessa.trimmed().left(1)},
        {QStringLiteral("inscrição do remetente"), inscricao(r.inscricao)},
        {QStringLiteral("nome do remetente"), r.nome.trimmed()},
        {QStringLiteral("contato"), r.contato.trimmed()},
        {QStringLiteral("endereço do remetente"), endereco(r.endereco, r.numero, r.complemento)},
        {QStringLiteral("bairro do remetente"), r.bairro.trimmed()},
        {QStringLiteral("CEP do remetente"), r.cep.trimmed()},
        {QStringLiteral("cidade do remetente"), r.cidade.trimmed()},
        {QStringLiteral("UF do remetente"), r.estado.trimmed()},
        {QStringLiteral("telefone do remetente"), telefone(r.telefones)},
        {QStringLiteral("data de pagamento da GRRF"), c.dataPagamento},

        {QStringLiteral("inscrição da empresa"), inscEmpresa},
        {QStringLiteral("razão social"), e.razaoSocial.trimmed()},
        {QStringLiteral("endereço da empresa"), endereco(e.endereco, e.numero, e.complemento)},
        {QStringLiteral("bairro da empresa"), e.bairro.trimmed()},
        {QStringLiteral("CEP da empresa"), e.cep.trimmed()},
        {QStringLiteral("cidade da empresa"), e.cidade.trimmed()},
        {QStringLiteral("UF da empresa"), e.estado.trimmed()},
        {QStringLiteral("telefone da empresa"), telefone(e.telefones)},
        {QStringLiteral("CNAE"), digitos(e.ativi)},
        {QStringLiteral("indicador do Simples"), indicadorSimples(e)},
        {QStringLiteral("FPAS"), e.fpas.trimmed().isEmpty() ? Espacos(3) : e.fpas},

        {QStringLiteral("inscrição do tomador"),
         d.inscricaoTomador.trimmed().isEmpty() ? Zeros15 : inscricao(d.inscricaoTomador)},
        {QStringLiteral("PIS"), f.pis.trimmed()},
        {QStringLiteral("data de admissão"), f.admissao},
        {QStringLiteral("categoria"), d.categoria->trimmed()},
        {QStringLiteral("nome do empregado"), f.nome.trimmed()},
        {QStringLiteral("número da CTPS"), comCtps ? StrZero(digitos(f.nctps), 7) : Espacos(7)},
        {QStringLiteral("série da CTPS"), comCtps ? StrZero(digitos(Right(f.sctps, 5)), 5) : Espacos(5)},
        {QStringLiteral("sexo"), f.sexo.isEmpty() ? QStringLiteral(" ") : f.sexo.left(1)},
        {QStringLiteral("grau de instrução"), gi.isEmpty() ? QStringLiteral("05") : gi},
        {QStringLiteral("data de nascimento"), data8(f.nascimento)},
        {QStringLiteral("CBO"), QStringLiteral("00") + digitos(f.cbo).left(4)},
        {QStringLiteral("código de movimentação"), d.causa->cdFgts.trimmed()},
        {QStringLiteral("data de demissão"), data8(f.demissao)},
        {QStringLiteral("código de saque"), d.causa->codSaque},
        {QStringLiteral("indicador de aviso prévio"), indicadorAviso(f)},
        {QStringLiteral("data do aviso prévio"), f.aviso == QLatin1String("I") ? QString() : data8(f.dataAviso)},
        {QStringLiteral("remuneração do mês anterior"), c.remAnterior},
        {QStringLiteral("remuneração do mês da rescisão"), c.remMes},
        {QStringLiteral("aviso prévio indenizado"), c.remAviso},
        {QStringLiteral("pensão alimentícia"), d.pensao ? QStringLiteral("P") : QStringLiteral("N")},
        {QStringLiteral("percentual da pensão alimentícia"), d.pensao.value_or(0.0)},
        {QStringLiteral("CPF"), digitos(f.cpf).isEmpty() ? Espacos(11) : digitos(f.cpf)},
        {QStringLiteral("saldo para fins rescisórios"), c.saldo},
    };

    QStringList naoCabem;
    for (const Layout *l : {&Layout00, &Layout10, &Layout40, &Layout90}) {
        const kx::arquivo::Registro reg = kx::arquivo::monta(*l, v, TamanhoRegistro);
        for (const QString &n : reg.naoCabem)
            if (!naoCabem.contains(n))
                naoCabem << n;
        a.registros << reg.texto;
    }
    if (!naoCabem.isEmpty()) {
        a.registros.clear();
        a.erro = QStringLiteral("Arquivo GRRF não gerado: não cabe nas posições do arquivo:\r\n")
                 + naoCabem.join(QStringLiteral(", "));
    }
    return a;
}

} // namespace kx::taxes::grrf
