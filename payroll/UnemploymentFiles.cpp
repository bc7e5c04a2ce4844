#include "payroll/UnemploymentFiles.h"

#include "common/FileRoutines.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"

namespace kx::payroll::seguro {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

const Layout Cabecalho = {
    {1, 2, Formato::Fixo, QStringLiteral("00")},
    {3, 1, Formato::Exato, QStringLiteral("Tipo de Inscrição")},
    {4, 14, Formato::Exato, QStringLiteral("Inscrição")},
    {18, 3, Formato::Fixo, QStringLiteral("001")},
    {21, 280, Formato::Brancos, {}},
};

const Layout Trabalhador = {
    {1, 2, Formato::Fixo, QStringLiteral("01")},
    {3, 11, Formato::Digitos, QStringLiteral("CPF")},
    {14, 40, Formato::Texto, QStringLiteral("Nome")},
    {54, 40, Formato::Texto, QStringLiteral("Endereço")},
    {94, 16, Formato::Texto, QStringLiteral("Complemento")},
    {110, 8, Formato::Texto, QStringLiteral("CEP")},
    {118, 2, Formato::Texto, QStringLiteral("UF")},
    {120, 2, Formato::Zeros, QStringLiteral("DDD")},
    {122, 9, Formato::Zeros, QStringLiteral("Telefone")},
    {131, 40, Formato::Texto, QStringLiteral("Nome da Mãe")},
    {171, 11, Formato::Digitos, QStringLiteral("PIS")},
    {182, 8, Formato::Numero, QStringLiteral("CTPS")},
    {190, 5, Formato::Numero, QStringLiteral("Série da CTPS")},
    {195, 2, Formato::Numero, QStringLiteral("UF da CTPS")},
    {197, 6, Formato::Digitos, QStringLiteral("CBO")},
    {203, 8, Formato::DataDma, QStringLiteral("Admissão")},
    {211, 8, Formato::DataDma, QStringLiteral("Demissão")},
    {219, 1, Formato::Exato, QStringLiteral("Sexo")},
    {220, 2, Formato::Digitos, QStringLiteral("Grau de Instrução")},
    {222, 8, Formato::DataDma, QStringLiteral("Nascimento")},
    {230, 2, Formato::Digitos, QStringLiteral("Meses Trabalhados")},
    {232, 10, Formato::Digitos, QStringLiteral("Antepenúltimo Salário")},
    {242, 10, Formato::Digitos, QStringLiteral("Penúltimo Salário")},
    {252, 10, Formato::Digitos, QStringLiteral("Último Salário")},
    {262, 3, Formato::Fixo, QStringLiteral("000")},
    {265, 1, Formato::Exato, QStringLiteral("Aviso")},
    {266, 3, Formato::Exato, QStringLiteral("Banco")},
    {269, 4, Formato::Exato, QStringLiteral("Agência")},
    {273, 1, Formato::Fixo, QStringLiteral("0")},
    {274, 27, Formato::Brancos, {}},
};

const Layout Rodape = {
    {1, 2, Formato::Fixo, QStringLiteral("99")},
    {3, 5, Formato::Fixo, QStringLiteral("00001")},
    {8, 293, Formato::Brancos, {}},
};

QString digitos(const QString &texto)
{
    return PreparaSefip(texto.trimmed());
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString naoCabem(const QStringList &nomes)
{
    return QStringLiteral("Arquivo não gerado: não cabe nas posições do arquivo:\r\n") + nomes.join(QStringLiteral(", "));
}

// A field of the benefit file: quoted, a quote inside doubled.
QString aspas(const QString &valor)
{
    return QLatin1Char('"') + QString(valor).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString linhaCsv(const QStringList &campos)
{
    QStringList q;
    for (const QString &c : campos)
        q << aspas(c);
    return q.join(QLatin1Char(';'));
}

} // namespace

std::optional<Inscricao> inscricaoSeguro(const EmpresaSeguro &e, bool usaCartorio)
{
    const QString cartorio = digitos(e.cartorio);
    if (usaCartorio && cartorio.size() == 12)
        return Inscricao{QStringLiteral("2"), QStringLiteral("00") + cartorio};
    const QString numero = digitos(e.cpfCnpj);
    if (numero.size() == 14)
        return Inscricao{QStringLiteral("1"), numero};
    if (numero.size() == 12)
        return Inscricao{QStringLiteral("2"), QStringLiteral("00") + numero};
    return std::nullopt;
}

ArquivoSeguro requerimentoSD(const EmpresaSeguro &e, const EmpregadoSeguro &f, const CamposSeguro &c)
{
    ArquivoSeguro a;
    const std::optional<Inscricao> inscricao = inscricaoSeguro(e, true);
    if (!inscricao) {
        a.erro = MsgInscricao;
        return a;
    }
    const QString fone = digitos(f.fone);
    const QString banco = f.banco.trimmed();
    const QString agencia = f.agencia.trimmed();
    const Valores v = {
        {QStringLiteral("Tipo de Inscrição"), inscricao->tipo},
        {QStringLiteral("Inscrição"), inscricao->numero},
        {QStringLiteral("CPF"), f.cpf.trimmed()},
        {QStringLiteral("Nome"), f.nome.trimmed()},
        {QStringLiteral("Endereço"), f.endereco.trimmed()},
        {QStringLiteral("Complemento"), f.complemento.trimmed().isEmpty() ? QStringLiteral("CASA") : f.complemento.trimmed()},
        {QStringLiteral("CEP"), f.cep.trimmed()},
        {QStringLiteral("UF"), f.uf.trimmed()},
        {QStringLiteral("DDD"), fone.left(2)},
        {QStringLiteral("Telefone"), fone.mid(2, 9).trimmed()},
        {QStringLiteral("Nome da Mãe"), f.mae.trimmed()},
        {QStringLiteral("PIS"), f.pis.trimmed()},
        {QStringLiteral("CTPS"), f.nctps.trimmed()},
        {QStringLiteral("Série da CTPS"), f.sctps.trimmed()},
        {QStringLiteral("UF da CTPS"), f.ectps.trimmed()},
        {QStringLiteral("CBO"), f.cbo.trimmed()},
        {QStringLiteral("Admissão"), f.admissao},
        {QStringLiteral("Demissão"), f.demissao},
        {QStringLiteral("Sexo"), f.sexo},
        {QStringLiteral("Grau de Instrução"), f.gi.trimmed()},
        {QStringLiteral("Nascimento"), f.nascimento},
        {QStringLiteral("Meses Trabalhados"), c.meses.trimmed()},
        {QStringLiteral("Antepenúltimo Salário"), c.antepenultimo.trimmed()},
        {QStringLiteral("Penúltimo Salário"), c.penultimo.trimmed()},
        {QStringLiteral("Último Salário"), c.ultimo.trimmed()},
        // "1" an indemnified notice, else "2"
        {QStringLiteral("Aviso"), f.aviso.trimmed() == QLatin1String("I") ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("Banco"), banco.isEmpty() ? QStringLiteral("000") : banco.left(3)},
        {QStringLiteral("Agência"), agencia.isEmpty() ? QStringLiteral("0000") : agencia},
    };
    QStringList foraDoLugar;
    for (const auto &[layout, tamanho] : {std::pair{Cabecalho, 300}, {Trabalhador, 300}, {Rodape, 300}}) {
        const kx::arquivo::Registro r = kx::arquivo::monta(layout, v, tamanho);
        foraDoLugar << r.naoCabem;
        a.linhas << r.texto;
    }
    if (!foraDoLugar.isEmpty()) {
        a.linhas.clear();
        a.erro = naoCabem(foraDoLugar);
    }
    return a;
}

ArquivoSeguro beneficioBEM(const EmpresaSeguro &e, const EmpregadoSeguro &f, const CamposSeguro &c,
                           const AcordoBem &a)
{
    ArquivoSeguro arq;
    const std::optional<Inscricao> inscricao = inscricaoSeguro(e, false);
    if (!inscricao) {
        arq.erro = MsgInscricao;
        return arq;
    }
    const QString inicio = a.aficaInicio.trimmed();
    const QString retorno = a.affcaRetorno.trimmed();
    QString dias = a.diasDuracao.trimmed();
    if (dias.isEmpty() && (retorno == QLatin1String("91") || retorno == QLatin1String("92")) && a.afi.isValid()
        && a.aff.isValid())
        dias = QString::number(a.afi.daysTo(a.aff) + 1);
    const QString conta = f.conta.trimmed();
    const bool temConta = !conta.isEmpty();
    const QStringList titulos = {
        "Tipo Inscricao", "CNPJ/CEI", "CNO", "Data Admissao", "CPF Trabalhador", "PIS/PASEP Trabalhador",
        "Nome Trabalhador", "Nome Mae Trabalhador", "Data Nascimento Trabalhador", "Tipo Adesao", "Data Acordo",
        "Percentual Reducao Carga Horaria", "Dias Duracao", "Codigo Banco", "Agencia Bancaria",
        "DV Agencia Bancaria", "Conta Bancaria", "DV Conta Bancaria", "Tipo Conta", "Ultimo Salario",
        "Penultimo Salario", "Antepenultimo Salario"};
    const QStringList valores = {
        inscricao->tipo,
        inscricao->numero,
        QString(),
        data(f.admissao),
        StrZero(digitos(f.cpf), 11),
        StrZero(digitos(f.pis), 11),
        PreparaSefip(f.nome.trimmed()),
        PreparaSefip(f.mae.trimmed()),
        data(f.nascimento),
        inicio == QLatin1String("81") ? QStringLiteral("0") : inicio == QLatin1String("82") ? QStringLiteral("1") : QString(),
        data(a.afi),
        a.percReducao.trimmed(),
        dias,
        temConta ? f.banco.left(3) : QString(),
        temConta ? f.agencia.trimmed() : QString(),
        temConta ? QStringLiteral("0") : QString(),
        temConta ? conta.left(std::max<qsizetype>(0, conta.size() - 2)) : QString(),
        temConta ? conta.right(1) : QString(),
        temConta ? f.tipoConta.trimmed() : QString(),
        StrZero(digitos(c.ultimo), 10),
        StrZero(digitos(c.penultimo), 10),
        StrZero(digitos(c.antepenultimo), 10),
    };
    arq.linhas << linhaCsv(titulos) << linhaCsv(valores);
    return arq;
}

QString nomeRequerimento(const QString &razaoSocial, const QString &empregado)
{
    return NomeArquivoSeguro(QStringLiteral("SEGU_") + razaoSocial.trimmed().left(15) + QLatin1Char('_')
                             + empregado.trimmed().left(15) + QStringLiteral(".SD"));
}

QString nomeBeneficio(const QDate &afi, const QString &empregado)
{
    return NomeArquivoSeguro(QStringLiteral("BEM_") + afi.toString(QStringLiteral("dd")) + QLatin1Char('_')
                             + afi.toString(QStringLiteral("MM")) + QLatin1Char('_') + empregado.trimmed().left(30)
                             + QStringLiteral(".CSV"));
}

} // namespace kx::payroll::seguro
