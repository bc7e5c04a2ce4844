#include "taxes/RaisRegistros.h"

#include "common/TextRoutines.h"

namespace kx::taxes::rais {

using kx::arquivo::Formato;
using kx::arquivo::junta;
using kx::arquivo::Layout;
using kx::arquivo::Registro;
using kx::arquivo::Valores;

namespace {

QString zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}

QString ddmmaaaa(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString mesNome(int m)
{
    return StrZero(QString::number(m), 2);
}

// Amounts are 9 characters wide in the yearly layout, 12 in the generic one.
int larguraValor(Leiaute l)
{
    return l == Leiaute::Rais ? 9 : 12;
}

// Sequence, identification, "00" and the type: positions 1 to 23.
Layout inicio(const char *tipo)
{
    return {
        {1, 6, Formato::Zeros, QStringLiteral("sequência")},
        {7, 14, Formato::Exato, QStringLiteral("identificação")},
        {21, 2, Formato::Fixo, QStringLiteral("00")},
        {23, 1, Formato::Fixo, QLatin1String(tipo)},
    };
}

Layout responsavel(Leiaute l)
{
    const bool rais = l == Leiaute::Rais;
    return junta({
        inicio("0"),
        {{24, 1, Formato::Esquerda, QStringLiteral("indicador de envio")},
         {25, 14, Formato::Digitos, QStringLiteral("documento do responsável")},
         {39, 1, Formato::Esquerda, QStringLiteral("tipo do documento do responsável")},
         {40, 40, Formato::Texto, QStringLiteral("nome do responsável")},
         {80, 40, Formato::Texto, QStringLiteral("endereço do responsável")},
         {120, 6, Formato::Digitos, QStringLiteral("número do responsável")},
         {126, 21, Formato::Texto, QStringLiteral("complemento do responsável")},
         {147, 19, Formato::Texto, QStringLiteral("bairro do responsável")},
         {166, 8, Formato::Texto, QStringLiteral("CEP do responsável")},
         {174, 7, Formato::Esquerda, QStringLiteral("município do responsável")},
         {181, 30, Formato::Texto, QStringLiteral("cidade do responsável")},
         {211, 2, Formato::Texto, QStringLiteral("UF do responsável")},
         {213, 2, Formato::Zeros, QStringLiteral("DDD do responsável")},
         {215, 9, Formato::Zeros, QStringLiteral("telefone do responsável")},
         {224, 1, Formato::Exato, QStringLiteral("retificação")},
         {225, 8, Formato::Exato, QStringLiteral("data da retificação")},
         {233, 8, Formato::Exato, QStringLiteral("data de geração")},
         {241, 45, Formato::Esquerda, QStringLiteral("e-mail do responsável")},
         {286, 52, Formato::Texto, QStringLiteral("contador")}},
        rais ? Layout{{338, 24, Formato::Brancos, {}}}
             : Layout{{338, 3, Formato::Fixo, QStringLiteral("G14")},
                      {341, 17, Formato::Brancos, {}},
                      {358, 4, Formato::Fixo, QStringLiteral("0428")}},
        {{362, 11, Formato::ZerosCorta, QStringLiteral("CPF do contador")},
         {373, 12, Formato::Fixo, zeros(12)},
         {385, 8, Formato::Texto, QStringLiteral("nascimento do responsável")},
         {393, rais ? 192 : 36, Formato::Brancos, {}}},
    });
}

// Positions 1 to 219 of the establishment: the same in both layouts.
Layout estabelecimentoEndereco()
{
    return junta({
        inicio("1"),
        {{24, 52, Formato::Texto, QStringLiteral("razão social")},
         {76, 40, Formato::Texto, QStringLiteral("endereço")},
         {116, 6, Formato::Digitos, QStringLiteral("número")},
         {122, 21, Formato::Texto, QStringLiteral("complemento")},
         {143, 19, Formato::Texto, QStringLiteral("bairro")},
         {162, 8, Formato::Texto, QStringLiteral("CEP")},
         {170, 7, Formato::Esquerda, QStringLiteral("município")},
         {177, 30, Formato::Texto, QStringLiteral("cidade")},
         {207, 2, Formato::Texto, QStringLiteral("UF")},
         {209, 2, Formato::Zeros, QStringLiteral("DDD")},
         {211, 9, Formato::Zeros, QStringLiteral("telefone")}},
    });
}

Layout estabelecimento(Leiaute l)
{
    if (l == Leiaute::Generico)
        return junta({
            estabelecimentoEndereco(),
            {{220, 1, Formato::Exato, QStringLiteral("tipo de inscrição")},
             {221, 1, Formato::Exato, QStringLiteral("sem empregados")},
             {222, 2, Formato::Fixo, QStringLiteral("00")},
             {224, 12, Formato::Fixo, zeros(12)},
             {236, 4, Formato::Exato, QStringLiteral("ano-base")},
             {240, 1, Formato::Esquerda, QStringLiteral("encerrada no ano")},
             {241, 8, Formato::Exato, QStringLiteral("data de encerramento")},
             {249, 4, Formato::Texto, QStringLiteral("natureza jurídica")},
             {253, 176, Formato::Brancos, {}}},
        });
    return junta({
        estabelecimentoEndereco(),
        {{220, 45, Formato::Esquerda, QStringLiteral("e-mail")},
         {265, 7, Formato::DireitaCorta, QStringLiteral("CNAE")},
         {272, 4, Formato::Texto, QStringLiteral("natureza jurídica")},
         {276, 4, Formato::Zeros, QStringLiteral("sócios")},
         {280, 2, Formato::ZerosCorta, QStringLiteral("mês da data-base")},
         {282, 1, Formato::Exato, QStringLiteral("tipo de inscrição")},
         {283, 1, Formato::Exato, QStringLiteral("sem empregados")},
         {284, 2, Formato::Fixo, QStringLiteral("00")},
         {286, 12, Formato::Fixo, zeros(12)},
         {298, 4, Formato::Exato, QStringLiteral("ano-base")},
         {302, 1, Formato::Exato, QStringLiteral("regime tributário")},
         {303, 1, Formato::Exato, QStringLiteral("optante do Simples")},
         {304, 1, Formato::Fixo, QStringLiteral("2")},
         {305, 30, Formato::Fixo, zeros(30)},
         {335, 1, Formato::Exato, QStringLiteral("encerrada no ano")},
         {336, 8, Formato::Exato, QStringLiteral("data de encerramento")},
         {344, 14, Formato::Zeros, QStringLiteral("CNPJ da contribuição associativa")},
         {358, 9, Formato::Fixo, zeros(9)},
         {367, 14, Formato::Zeros, QStringLiteral("CNPJ da contribuição sindical")},
         {381, 9, Formato::Centavos, QStringLiteral("contribuição sindical")},
         {390, 46, Formato::Fixo, zeros(46)},
         {436, 1, Formato::Exato, QStringLiteral("ativa")},
         {437, 1, Formato::Fixo, QStringLiteral("2")},
         {438, 14, Formato::Fixo, zeros(14)},
         {452, 1, Formato::Exato, QStringLiteral("filiada a sindicato")},
         {453, 2, Formato::Esquerda, QStringLiteral("sistema de ponto")},
         {455, 130, Formato::Brancos, {}}},
    });
}

// Twelve monthly fields named prefix + "01" to "12".
Layout meses(int inicio, int largura, Formato f, const QString &prefixo)
{
    Layout l;
    for (int m = 1; m <= 12; ++m)
        l.push_back({inicio + (m - 1) * largura, largura, f, prefixo + mesNome(m)});
    return l;
}

Layout empregado(Leiaute l)
{
    const Layout cabeca = junta({
        inicio("2"),
        {{24, 11, Formato::Texto, QStringLiteral("PIS")},
         {35, 52, Formato::Texto, QStringLiteral("empregado")},
         {87, 8, Formato::Exato, QStringLiteral("nascimento")}},
    });
    const QString remuneracao = QStringLiteral("remuneração ");
    if (l == Leiaute::Generico)
        return junta({
            cabeca,
            {{95, 11, Formato::Digitos, QStringLiteral("CPF")},
             {106, 1, Formato::Brancos, {}},
             {107, 8, Formato::Digitos, QStringLiteral("CTPS")},
             {115, 5, Formato::Digitos, QStringLiteral("série da CTPS")},
             {120, 8, Formato::DataDma, QStringLiteral("admissão")},
             {128, 2, Formato::Esquerda, QStringLiteral("tipo de admissão")},
             {130, 12, Formato::Centavos, QStringLiteral("salário contratual")},
             {142, 1, Formato::Exato, QStringLiteral("tipo de salário")},
             {143, 2, Formato::Fixo, QStringLiteral("44")},
             {145, 6, Formato::Texto, QStringLiteral("CBO")},
             {151, 2, Formato::Esquerda, QStringLiteral("vínculo")},
             {153, 6, Formato::Exato, QStringLiteral("desligamento")}},
            meses(159, 12, Formato::Centavos, remuneracao),
            {{303, 12, Formato::Centavos, QStringLiteral("adiantamento do 13º")},
             {315, 2, Formato::Zeros, QStringLiteral("mês do adiantamento do 13º")},
             {317, 12, Formato::Centavos, QStringLiteral("13º salário")},
             {329, 2, Formato::Zeros, QStringLiteral("mês do 13º salário")},
             {331, 12, Formato::Centavos, QStringLiteral("aviso prévio indenizado")},
             {343, 1, Formato::Exato, QStringLiteral("deficiente")},
             {344, 1, Formato::Esquerda, QStringLiteral("tipo de deficiência")},
             {345, 30, Formato::Exato, QStringLiteral("afastamentos")},
             {375, 3, Formato::ZerosCorta, QStringLiteral("dias de afastamento")},
             {378, 8, Formato::Centavos, QStringLiteral("férias indenizadas")},
             {386, 30, Formato::Fixo, zeros(30)},
             {416, 8, Formato::Centavos, QStringLiteral("multa do FGTS")},
             {424, 5, Formato::Brancos, {}}},
        });
    return junta({
        cabeca,
        {{95, 2, Formato::Esquerda, QStringLiteral("nacionalidade")},
         {97, 4, Formato::Fixo, QStringLiteral("0000")},
         {101, 2, Formato::Zeros, QStringLiteral("grau de instrução")},
         {103, 11, Formato::Digitos, QStringLiteral("CPF")},
         {114, 8, Formato::Digitos, QStringLiteral("CTPS")},
         {122, 5, Formato::Digitos, QStringLiteral("série da CTPS")},
         {127, 8, Formato::DataDma, QStringLiteral("admissão")},
         {135, 2, Formato::Esquerda, QStringLiteral("tipo de admissão")},
         {137, 9, Formato::Centavos, QStringLiteral("salário contratual")},
         {146, 1, Formato::Exato, QStringLiteral("tipo de salário")},
         {147, 2, Formato::Fixo, QStringLiteral("44")},
         {149, 6, Formato::Texto, QStringLiteral("CBO")},
         {155, 2, Formato::Esquerda, QStringLiteral("vínculo")},
         {157, 6, Formato::Exato, QStringLiteral("desligamento")}},
        meses(163, 9, Formato::Centavos, remuneracao),
        {{271, 9, Formato::Centavos, QStringLiteral("adiantamento do 13º")},
         {280, 2, Formato::Zeros, QStringLiteral("mês do adiantamento do 13º")},
         {282, 9, Formato::Centavos, QStringLiteral("13º salário")},
         {291, 2, Formato::Zeros, QStringLiteral("mês do 13º salário")},
         {293, 1, Formato::Esquerda, QStringLiteral("raça")},
         {294, 1, Formato::Exato, QStringLiteral("deficiente")},
         {295, 1, Formato::Esquerda, QStringLiteral("tipo de deficiência")},
         {296, 1, Formato::Fixo, QStringLiteral("2")},
         {297, 9, Formato::Centavos, QStringLiteral("aviso prévio indenizado")},
         {306, 1, Formato::Esquerda, QStringLiteral("sexo")},
         {307, 30, Formato::Exato, QStringLiteral("afastamentos")},
         {337, 3, Formato::ZerosCorta, QStringLiteral("dias de afastamento")},
         {340, 8, Formato::Centavos, QStringLiteral("férias indenizadas")},
         {348, 30, Formato::Fixo, zeros(30)},
         {378, 8, Formato::Centavos, QStringLiteral("multa do FGTS")},
         {386, 14, Formato::Zeros, QStringLiteral("CNPJ da contribuição associativa")},
         {400, 8, Formato::Centavos, QStringLiteral("contribuição associativa")},
         {408, 22, Formato::Fixo, zeros(22)},
         {430, 14, Formato::Zeros, QStringLiteral("CNPJ da contribuição sindical")},
         {444, 8, Formato::Centavos, QStringLiteral("contribuição sindical")},
         {452, 44, Formato::Fixo, zeros(44)},
         {496, 7, Formato::Esquerda, QStringLiteral("município")}},
        meses(503, 3, Formato::Zeros, QStringLiteral("horas extras ")),
        {{539, 1, Formato::Exato, QStringLiteral("sindicalizado")},
         {540, 3, Formato::Fixo, QStringLiteral("222")},
         {543, 1, Formato::Exato, QStringLiteral("contrato por prazo")},
         {544, 41, Formato::Brancos, {}}},
    });
}

Layout encerramento(Leiaute l)
{
    return junta({
        inicio("9"),
        {{24, 6, Formato::Zeros, QStringLiteral("estabelecimentos")},
         {30, 6, Formato::Zeros, QStringLiteral("empregados")},
         {36, l == Leiaute::Rais ? 549 : 393, Formato::Brancos, {}}},
    });
}

// The kind of a document by its cleaned length.
QString tipoDocumento(const QString &limpo, const QString &outro)
{
    switch (limpo.size()) {
    case 14:
        return QStringLiteral("1");
    case 12:
        return QStringLiteral("3");
    case 11:
        return QStringLiteral("4");
    default:
        return outro;
    }
}

} // namespace

int tamanhoRegistro(Leiaute l)
{
    return l == Leiaute::Rais ? 584 : 428;
}

#define KX_LAYOUT(nome, gerador)                                                                                     \
    const Layout &nome(Leiaute l)                                                                                    \
    {                                                                                                                \
        static const Layout rais = gerador(Leiaute::Rais);                                                           \
        static const Layout generico = gerador(Leiaute::Generico);                                                   \
        return l == Leiaute::Rais ? rais : generico;                                                                 \
    }
KX_LAYOUT(layoutResponsavel, responsavel)
KX_LAYOUT(layoutEstabelecimento, estabelecimento)
KX_LAYOUT(layoutEmpregado, empregado)
KX_LAYOUT(layoutEncerramento, encerramento)
#undef KX_LAYOUT

QString Empresa::cei() const
{
    const QString limpo = PreparaSefip(cartorio);
    return limpo.size() == 12 ? limpo : QString();
}

QString Empresa::identificacaoPorDocumento() const
{
    return StrZero(PreparaSefip(cpfCnpj), 14);
}

QString Empresa::identificacao(Leiaute l) const
{
    const QString c = cei();
    if (c.isEmpty())
        return identificacaoPorDocumento();
    return (l == Leiaute::Rais ? QStringLiteral("00") : QStringLiteral("  ")) + c;
}

QString Empresa::tipoInscricao() const
{
    return cei().isEmpty() ? tipoDocumento(PreparaSefip(cpfCnpj), QStringLiteral("0")) : QStringLiteral("3");
}

Telefone Telefone::de(const QString &telefones)
{
    const QString limpo = PreparaSefip(telefones);
    return {limpo.left(2), limpo.mid(2, 9).trimmed()};
}

Registro registroResponsavel(Leiaute l, const Escritorio &e, const DadosResponsavel &d)
{
    const QString documento = e.cpfCnpj.left(2).trimmed().isEmpty() ? e.cpfCnpjContador : e.cpfCnpj;
    const Telefone fone = Telefone::de(e.telefones);
    const QString hoje = ddmmaaaa(d.hoje);
    QString envio = QStringLiteral("1");
    if (l == Leiaute::Generico)
        envio = d.envioResponsavel ? QStringLiteral("X") : QStringLiteral(" ");
    const Valores v{
        {QStringLiteral("sequência"), QString::number(d.sequencia)},
        {QStringLiteral("identificação"), d.identificacao},
        {QStringLiteral("indicador de envio"), envio},
        {QStringLiteral("documento do responsável"), documento},
        // No kind for a document of another length: a blank keeps the record's width.
        {QStringLiteral("tipo do documento do responsável"), tipoDocumento(PreparaSefip(documento), QString())},
        {QStringLiteral("nome do responsável"), e.razaoSocial},
        {QStringLiteral("endereço do responsável"), e.endereco},
        {QStringLiteral("número do responsável"), e.numero},
        {QStringLiteral("complemento do responsável"), e.complemento},
        {QStringLiteral("bairro do responsável"), e.bairro},
        {QStringLiteral("CEP do responsável"), e.cep},
        {QStringLiteral("município do responsável"), d.municipio},
        {QStringLiteral("cidade do responsável"), e.cidade},
        {QStringLiteral("UF do responsável"), e.estado},
        {QStringLiteral("DDD do responsável"), fone.ddd},
        {QStringLiteral("telefone do responsável"), fone.numero},
        {QStringLiteral("retificação"), d.retificacao ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("data da retificação"), d.retificacao ? hoje : zeros(8)},
        {QStringLiteral("data de geração"), hoje},
        {QStringLiteral("e-mail do responsável"), e.email.trimmed()},
        {QStringLiteral("contador"), e.contador},
        {QStringLiteral("CPF do contador"), PreparaSefip(e.cpfCnpjContador)},
        {QStringLiteral("nascimento do responsável"), ddmmaaaa(e.dtResp)},
    };
    return kx::arquivo::monta(layoutResponsavel(l), v, tamanhoRegistro(l));
}

Registro registroEstabelecimento(Leiaute l, const Empresa &e, const DadosEstabelecimento &d)
{
    const Telefone fone = Telefone::de(e.telefones);
    const bool encerrada = e.deati.isValid() && e.deati.year() == d.ano;
    const bool rais = l == Leiaute::Rais;
    Valores v{
        {QStringLiteral("sequência"), QString::number(d.sequencia)},
        {QStringLiteral("identificação"), e.identificacao(l)},
        {QStringLiteral("razão social"), e.razaoSocial},
        {QStringLiteral("endereço"), e.endereco},
        {QStringLiteral("número"), e.numero},
        {QStringLiteral("complemento"), e.complemento},
        {QStringLiteral("bairro"), e.bairro},
        {QStringLiteral("CEP"), e.cep},
        {QStringLiteral("município"), d.municipio},
        {QStringLiteral("cidade"), e.cidade},
        {QStringLiteral("UF"), e.estado},
        {QStringLiteral("DDD"), fone.ddd},
        {QStringLiteral("telefone"), fone.numero},
        {QStringLiteral("tipo de inscrição"), e.tipoInscricao()},
        {QStringLiteral("sem empregados"), d.semEmpregados ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("ano-base"), QString::number(d.ano)},
        {QStringLiteral("natureza jurídica"), e.natuj},
        {QStringLiteral("data de encerramento"), encerrada ? ddmmaaaa(e.deati) : zeros(8)},
    };
    if (!rais) {
        v.insert(QStringLiteral("encerrada no ano"), encerrada ? QStringLiteral("X") : QString());
        return kx::arquivo::monta(layoutEstabelecimento(l), v, tamanhoRegistro(l));
    }
    const QString email = e.email.trimmed().isEmpty() ? d.emailEscritorio : e.email;
    QString regime = QStringLiteral("2");
    if (e.codTrib == QLatin1String("S"))
        regime = QStringLiteral("1");
    else if (e.codTrib == QLatin1String("N"))
        regime = QStringLiteral("3");
    const bool sindicalizada = e.sindicalizada == QLatin1String("S");
    QString ponto;
    if (!d.semEmpregados) {
        ponto = AlinhaEsq(e.ponto.trimmed(), 2);
        if (ponto == QLatin1String("00"))
            ponto = QStringLiteral("01");
    } else {
        ponto = QStringLiteral("00");
    }
    const QString semCnpj = zeros(14);
    v.insert(Valores{
        {QStringLiteral("e-mail"), email.trimmed()},
        {QStringLiteral("CNAE"), PreparaSefip(e.ativi)},
        {QStringLiteral("sócios"), QString::number(d.socios)},
        {QStringLiteral("mês da data-base"),
         e.mesDissidio.isNull() ? QStringLiteral("11") : QString::number(e.mesDissidio.toInt())},
        {QStringLiteral("regime tributário"), regime},
        // "1" marks the company that opts for the Simples Nacional.
        {QStringLiteral("optante do Simples"), e.codTrib == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("encerrada no ano"), encerrada ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("CNPJ da contribuição associativa"),
         sindicalizada && d.sindicatoPatronal ? *d.sindicatoPatronal : semCnpj},
        {QStringLiteral("CNPJ da contribuição sindical"), d.sindicatoPatronal ? *d.sindicatoPatronal : semCnpj},
        {QStringLiteral("contribuição sindical"), d.sindicatoPatronal ? d.contribuicaoSindical : 0.0},
        {QStringLiteral("ativa"), e.ativa != QLatin1String("N") ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("filiada a sindicato"), sindicalizada ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("sistema de ponto"), ponto},
    });
    return kx::arquivo::monta(layoutEstabelecimento(l), v, tamanhoRegistro(l));
}

Registro registroEmpregado(Leiaute l, const Empregado &w, const SomasEmpregado &s, const DadosEmpregado &d)
{
    QString desligamento = zeros(6);
    if (!w.causa.trimmed().isEmpty() && w.demissao.isValid() && w.demissao.year() == d.ano)
        desligamento = AlinhaEsq(d.codigoRaisDesligamento.left(2), 2) + w.demissao.toString(QStringLiteral("ddMM"));
    QString admissao = w.coda.left(2);
    if (w.coda.trimmed().isEmpty())
        admissao = QStringLiteral("02");
    else if (admissao == QLatin1String("10"))
        admissao = QStringLiteral("01");
    else if (admissao == QLatin1String("20"))
        admissao = QStringLiteral("02");
    QString vinculo = AlinhaEsq(w.vinculo.left(2), 2);
    if (w.vinculo.trimmed().isEmpty())
        vinculo = QStringLiteral("10");
    else if (w.cat == 722)
        vinculo = QStringLiteral("80");
    const QString nascimento = PreparaSefip(ddmmaaaa(w.datNas));
    const QString dfisico = w.dfisico.trimmed();
    Valores v{
        {QStringLiteral("sequência"), QString::number(d.sequencia)},
        {QStringLiteral("identificação"), d.identificacao},
        {QStringLiteral("PIS"), w.pis},
        {QStringLiteral("empregado"), w.empregado},
        {QStringLiteral("nascimento"), nascimento.isEmpty() ? ddmmaaaa(d.hoje) : nascimento},
        {QStringLiteral("CPF"), w.cpf},
        {QStringLiteral("CTPS"), Right(w.nctps.trimmed(), 8)},
        {QStringLiteral("série da CTPS"), Right(w.sctps.trimmed(), 5)},
        {QStringLiteral("admissão"), w.admissao},
        {QStringLiteral("tipo de admissão"), admissao},
        {QStringLiteral("salário contratual"), d.salarioContratual},
        {QStringLiteral("tipo de salário"), w.codSalario == QLatin1String("H") ? QStringLiteral("5") : QStringLiteral("1")},
        {QStringLiteral("CBO"), w.cbo},
        {QStringLiteral("vínculo"), vinculo},
        {QStringLiteral("desligamento"), desligamento},
        {QStringLiteral("adiantamento do 13º"), s.adiantamento13},
        {QStringLiteral("mês do adiantamento do 13º"), QString::number(s.mesAdiantamento13)},
        {QStringLiteral("13º salário"), s.decimoTerceiro},
        {QStringLiteral("mês do 13º salário"), QString::number(s.mes13)},
        {QStringLiteral("aviso prévio indenizado"), s.avisoIndenizado},
        {QStringLiteral("deficiente"), dfisico == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("tipo de deficiência"),
         dfisico.isEmpty() || dfisico == QLatin1String("2") ? QStringLiteral("0") : w.dfisico},
        {QStringLiteral("afastamentos"), s.textoAfastamentos()},
        {QStringLiteral("dias de afastamento"), QString::number(s.diasAfastamento)},
        {QStringLiteral("férias indenizadas"), s.feriasIndenizadas},
        {QStringLiteral("multa do FGTS"), s.multaFgts},
    };
    for (int m = 1; m <= 12; ++m)
        v.insert(QStringLiteral("remuneração ") + mesNome(m), s.remuneracao[m - 1]);
    if (l == Leiaute::Rais) {
        v.insert(Valores{
            {QStringLiteral("nacionalidade"), w.codnac.trimmed().isEmpty() ? QStringLiteral("10") : w.codnac},
            {QStringLiteral("grau de instrução"), w.gi.trimmed()},
            {QStringLiteral("raça"), w.raca.trimmed().isEmpty() ? QStringLiteral("8") : w.raca},
            {QStringLiteral("sexo"), w.sexo.trimmed().isEmpty() ? QStringLiteral("1") : w.sexo},
            {QStringLiteral("CNPJ da contribuição associativa"), d.sindicais.cnpjAssociativa},
            {QStringLiteral("contribuição associativa"), d.sindicais.mensalidades},
            {QStringLiteral("CNPJ da contribuição sindical"), d.sindicais.cnpjSindical},
            {QStringLiteral("contribuição sindical"), d.sindicais.contribuicao},
            {QStringLiteral("município"), d.municipio},
            {QStringLiteral("sindicalizado"),
             w.sindicalizado == QLatin1String("S") && s.mensalidades > 0 ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("contrato por prazo"),
             w.tipoContr == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("2")},
        });
        for (int m = 1; m <= 12; ++m)
            v.insert(QStringLiteral("horas extras ") + mesNome(m), QString::number(s.horasDoMes(m)));
    }
    return kx::arquivo::monta(layoutEmpregado(l), v, tamanhoRegistro(l));
}

Registro registroEncerramento(Leiaute l, int sequencia, const QString &identificacao, int estabelecimentos,
                              int empregados)
{
    const Valores v{
        {QStringLiteral("sequência"), QString::number(sequencia)},
        {QStringLiteral("identificação"), identificacao.isEmpty() ? zeros(14) : identificacao},
        {QStringLiteral("estabelecimentos"), QString::number(estabelecimentos)},
        {QStringLiteral("empregados"), QString::number(empregados)},
    };
    return kx::arquivo::monta(layoutEncerramento(l), v, tamanhoRegistro(l));
}

} // namespace kx::taxes::rais
