#include "taxes/SefipRegistros.h"

#include "common/TextRoutines.h"

namespace kx::taxes::sefip {

using kx::arquivo::Formato;
using kx::arquivo::junta;
using kx::arquivo::Layout;
using kx::arquivo::Registro;
using kx::arquivo::Valores;

namespace {

const QString S = QStringLiteral("S");
const QString Y = QStringLiteral("Y");

QString enderecoCompleto(const QString &endereco, const QString &numero, const QString &complemento)
{
    return endereco.trimmed() + QLatin1Char(' ') + numero.trimmed() + QLatin1Char(' ') + complemento.trimmed();
}

QString telefone(const QString &telefones)
{
    return PreparaSefip(telefones).left(10);
}

QString dataOuVazio(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

bool anexoIVouV(const Empresa &e)
{
    return e.codSn.left(5) == QLatin1String("AX IV") || e.codSn.left(4) == QLatin1String("AX V");
}

bool anexoV(const Empresa &e)
{
    return e.codSn.left(4) == QLatin1String("AX V");
}

bool comSat(const Empresa &e)
{
    return e.sat.left(1) == S;
}

// PAT x 10 as a number, its last two characters: 2 gives "20", 1,5 "15".
QString taxaPat(double pat)
{
    QString texto = QString::number(pat * 10, 'g', 15);
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return Right(PreparaSefip(texto), 2);
}

QString rat(const Empresa &e, const Periodo &p)
{
    if (e.codTrib != Y)
        return e.fpas == QLatin1String("868") ? QStringLiteral("00") : taxaPat(e.pat);
    if ((anexoIVouV(e) && comSat(e)) || (anexoV(e) && p.aaaamm() < 200901))
        return taxaPat(e.pat);
    return QStringLiteral("00");
}

QString outrasEntidades(const Empresa &e, const Periodo &p)
{
    const bool gps2100 = e.codGps == QLatin1String("2100");
    if (e.codTrib != Y) {
        if (!e.codTer.trimmed().isEmpty() && p.aaaamm() >= 199810)
            return e.codTrib == QLatin1String("M") ? QStringLiteral("0000") : AlinhaEsq(e.codTer, 4);
        return Espacos(4);
    }
    if (anexoV(e) && p.aaaamm() < 200901)
        return gps2100 ? AlinhaEsq(e.codTer, 4) : Espacos(4);
    return gps2100 ? QStringLiteral("0000") : Espacos(4);
}

QString codigoGps(const Empresa &e, const Periodo &p, const QString &codRecolhimento)
{
    if (codRecolhimento == QLatin1String("155") || p.aaaamm() < 199810)
        return Espacos(4);
    if (e.codTrib != Y)
        return e.codGps;
    if ((anexoIVouV(e) && comSat(e)) || (anexoV(e) && p.aaaamm() < 200901))
        return e.codGps;
    return e.codGps.isEmpty() ? QStringLiteral("2003") : e.codGps;
}

QString categoria(const QVariant &codCatAnt)
{
    return codCatAnt.isNull() ? QString() : StrZero(QString::number(codCatAnt.toInt()), 2);
}

QString inscricaoTomador(const Tomador *t)
{
    return t ? t->ceiCnpj : QString();
}

Registro monta(const Layout &l, const Valores &v)
{
    return kx::arquivo::monta(l, v, TamanhoRegistro);
}

const Layout &layout00()
{
    static const Layout l{
        {1, 2, Formato::Fixo, QStringLiteral("00")},
        {3, 51, Formato::Brancos, {}},
        {54, 1, Formato::Fixo, QStringLiteral("1")},
        {55, 15, Formato::Par, QStringLiteral("inscrição do responsável")},
        {70, 30, Formato::Texto, QStringLiteral("nome do responsável")},
        {100, 20, Formato::Texto, QStringLiteral("contato")},
        {120, 50, Formato::Texto, QStringLiteral("endereço")},
        {170, 20, Formato::Texto, QStringLiteral("bairro")},
        {190, 8, Formato::Texto, QStringLiteral("CEP")},
        {198, 20, Formato::Texto, QStringLiteral("cidade")},
        {218, 2, Formato::Texto, QStringLiteral("UF")},
        {220, 12, Formato::DireitaCorta, QStringLiteral("telefone")},
        {232, 60, Formato::Brancos, {}},
        {292, 6, Formato::Zeros, QStringLiteral("competência")},
        {298, 3, Formato::Zeros, QStringLiteral("código de recolhimento")},
        {301, 1, Formato::Exato, QStringLiteral("indicador de recolhimento do FGTS")},
        {302, 1, Formato::Exato, QStringLiteral("modalidade")},
        {303, 8, Formato::Exato, QStringLiteral("data de pagamento do FGTS")},
        {311, 1, Formato::Exato, QStringLiteral("indicador de recolhimento da Previdência")},
        {312, 8, Formato::Exato, QStringLiteral("data de pagamento do INSS")},
        {320, 7, Formato::Brancos, {}},
        {327, 1, Formato::Fixo, QStringLiteral("1")},
        {328, 14, Formato::Digitos, QStringLiteral("CNPJ do fornecedor da folha")},
        {342, 18, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    };
    return l;
}

// Name and address of the company or of the taker (positions 54 to 193).
Layout nomeEEndereco(const QString &de)
{
    return {
        {54, 40, Formato::Texto, QStringLiteral("razão social") + de},
        {94, 50, Formato::Texto, QStringLiteral("endereço") + de},
        {144, 20, Formato::Texto, QStringLiteral("bairro") + de},
        {164, 8, Formato::Texto, QStringLiteral("CEP") + de},
        {172, 20, Formato::Texto, QStringLiteral("cidade") + de},
        {192, 2, Formato::Texto, QStringLiteral("UF") + de},
    };
}

Valores valoresNomeEEndereco(const QString &de, const QString &nome, const QString &endereco, const QString &numero,
                             const QString &complemento, const QString &bairro, const QString &cep,
                             const QString &cidade, const QString &uf)
{
    return {
        {QStringLiteral("razão social") + de, nome},
        {QStringLiteral("endereço") + de, enderecoCompleto(endereco, numero, complemento)},
        {QStringLiteral("bairro") + de, bairro},
        {QStringLiteral("CEP") + de, cep},
        {QStringLiteral("cidade") + de, cidade},
        {QStringLiteral("UF") + de, uf},
    };
}

const QString DoTomador = QStringLiteral(" do tomador");

const Layout &layout10()
{
    static const Layout l = junta({
        {{1, 2, Formato::Fixo, QStringLiteral("10")},
         {3, 15, Formato::Par, QStringLiteral("inscrição da empresa")},
         {18, 36, Formato::Fixo, QString(36, QLatin1Char('0'))}},
        nomeEEndereco(QString()),
        {{194, 12, Formato::DireitaCorta, QStringLiteral("telefone")},
        {206, 1, Formato::Fixo, QStringLiteral("N")},
        {207, 7, Formato::DireitaCorta, QStringLiteral("CNAE")},
        {214, 1, Formato::Exato, QStringLiteral("indicador do CNAE")},
        {215, 2, Formato::Exato, QStringLiteral("alíquota RAT")},
        {217, 1, Formato::Fixo, QStringLiteral("0")},
        {218, 1, Formato::Exato, QStringLiteral("indicador do Simples")},
        {219, 3, Formato::Exato, QStringLiteral("FPAS")},
        {222, 4, Formato::Exato, QStringLiteral("código de outras entidades")},
        {226, 4, Formato::Exato, QStringLiteral("código de pagamento da GPS")},
        {230, 5, Formato::Exato, QStringLiteral("percentual de isenção de filantropia")},
        {235, 15, Formato::Centavos, QStringLiteral("salário-família")},
        {250, 15, Formato::Centavos, QStringLiteral("salário-maternidade")},
        {265, 15, Formato::Fixo, QString(15, QLatin1Char('0'))},
        {280, 1, Formato::Fixo, QStringLiteral("0")},
        {281, 14, Formato::Fixo, QString(14, QLatin1Char('0'))},
        {295, 16, Formato::Brancos, {}},
        {311, 45, Formato::Fixo, QString(45, QLatin1Char('0'))},
        {356, 4, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")}},
    });
    return l;
}

const Layout &layout12()
{
    static const Layout l{
        {1, 2, Formato::Fixo, QStringLiteral("12")},
        {3, 15, Formato::Par, QStringLiteral("inscrição da empresa")},
        {18, 36, Formato::Fixo, QString(36, QLatin1Char('0'))},
        {54, 15, Formato::Centavos, QStringLiteral("dedução do 13º salário-maternidade")},
        {69, 15, Formato::Fixo, QString(15, QLatin1Char('0'))},
        {84, 1, Formato::Brancos, {}},
        {85, 30, Formato::Fixo, QString(30, QLatin1Char('0'))},
        {115, 32, Formato::Brancos, {}},
        {147, 15, Formato::Fixo, QString(15, QLatin1Char('0'))},
        {162, 12, Formato::Brancos, {}},
        {174, 135, Formato::Fixo, QString(135, QLatin1Char('0'))},
        {309, 45, Formato::Fixo, QString(45, QLatin1Char('0'))},
        {354, 6, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    };
    return l;
}

const Layout &layout20()
{
    static const Layout l = junta({
        {{1, 2, Formato::Fixo, QStringLiteral("20")},
         {3, 15, Formato::Par, QStringLiteral("inscrição da empresa")},
         {18, 15, Formato::ParCnpjCei, QStringLiteral("inscrição do tomador")},
         {33, 21, Formato::Fixo, QString(21, QLatin1Char('0'))}},
        nomeEEndereco(DoTomador),
        {{194, 4, Formato::Exato, QStringLiteral("código de pagamento da GPS do tomador")},
        {198, 15, Formato::Centavos, QStringLiteral("salário-família do tomador")},
        {213, 15, Formato::Fixo, QString(15, QLatin1Char('0'))},
        {228, 1, Formato::Fixo, QStringLiteral("0")},
        {229, 14, Formato::Fixo, QString(14, QLatin1Char('0'))},
        {243, 15, Formato::Centavos, QStringLiteral("retenção do tomador")},
        {258, 60, Formato::Fixo, QString(60, QLatin1Char('0'))},
        {318, 42, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")}},
    });
    return l;
}

const Layout &layout21()
{
    static const Layout l{
        {1, 2, Formato::Fixo, QStringLiteral("21")},
        {3, 15, Formato::Par, QStringLiteral("inscrição da empresa")},
        {18, 15, Formato::ParCnpjCei, QStringLiteral("inscrição do tomador")},
        {33, 21, Formato::Fixo, QString(21, QLatin1Char('0'))},
        {54, 15, Formato::Centavos, QStringLiteral("valor da compensação")},
        {69, 6, Formato::Zeros, QStringLiteral("início da compensação")},
        {75, 6, Formato::Zeros, QStringLiteral("fim da compensação")},
        {81, 75, Formato::Fixo, QString(75, QLatin1Char('0'))},
        {156, 204, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    };
    return l;
}

// The beginning shared by the worker records: company, taker, PIS,
// admission, category and name. The taker's pair is blank without one.
Layout inicioTrabalhador(bool comTomador, Formato pis, bool semAdmissao)
{
    return {
        {1, 2, Formato::Exato, QStringLiteral("tipo")},
        {3, 15, Formato::Par, QStringLiteral("inscrição da empresa")},
        comTomador ? kx::arquivo::Campo{18, 15, Formato::ParCnpjCei, QStringLiteral("inscrição do tomador")}
                   : kx::arquivo::Campo{18, 15, Formato::Brancos, {}},
        {33, 11, pis, QStringLiteral("PIS")},
        semAdmissao ? kx::arquivo::Campo{44, 8, Formato::Brancos, {}}
                    : kx::arquivo::Campo{44, 8, Formato::DataDma, QStringLiteral("data de admissão")},
        {52, 2, Formato::Exato, QStringLiteral("categoria")},
        {54, 70, Formato::Texto, QStringLiteral("nome")},
    };
}

Layout layout30(bool comTomador, bool contribuinte, bool semAdmissao)
{
    Layout l = inicioTrabalhador(comTomador, Formato::Digitos, semAdmissao);
    if (contribuinte) {
        l.push_back({124, 39, Formato::Brancos, {}});
    } else {
        l.insert(l.end(), {
            {124, 11, Formato::DireitaCorta, QStringLiteral("matrícula")},
            {135, 7, Formato::Numero, QStringLiteral("número da CTPS")},
            {142, 5, Formato::Digitos, QStringLiteral("série da CTPS")},
            {147, 8, Formato::DataDma, QStringLiteral("data de opção")},
            {155, 8, Formato::DataDma, QStringLiteral("data de nascimento")},
        });
    }
    l.insert(l.end(), {
        {163, 1, Formato::Fixo, QStringLiteral("0")},
        {164, 4, Formato::Texto, QStringLiteral("CBO")},
        {168, 15, Formato::Centavos, QStringLiteral("remuneração sem 13º")},
        {183, 15, Formato::Centavos, QStringLiteral("remuneração do 13º")},
        {198, 2, Formato::Brancos, {}},
        {200, 2, Formato::Exato, QStringLiteral("ocorrência")},
        {202, 15, Formato::Fixo, QString(15, QLatin1Char('0'))},
        {217, 15, Formato::Centavos, QStringLiteral("base durante o afastamento")},
        {232, 15, Formato::Centavos, QStringLiteral("base do 13º da movimentação")},
        {247, 15, Formato::Centavos, QStringLiteral("base do 13º para a GPS")},
        {262, 98, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    });
    return l;
}

Layout layout32(bool comTomador)
{
    Layout l = inicioTrabalhador(comTomador, Formato::Exato, false);
    l.insert(l.end(), {
        {124, 2, Formato::Exato, QStringLiteral("código de movimentação")},
        {126, 8, Formato::DataDma, QStringLiteral("data de movimentação")},
        {134, 1, Formato::Exato, QStringLiteral("indicativo de recolhimento do FGTS")},
        {135, 225, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    });
    return l;
}

Valores valoresTrabalhador(const char *tipo, const Empresa &empresa, const Tomador *tomador, const Trabalhador &w,
                           const QVariant &codCatAnt)
{
    return {
        {QStringLiteral("tipo"), QLatin1String(tipo)},
        {QStringLiteral("inscrição da empresa"), empresa.inscricao()},
        {QStringLiteral("inscrição do tomador"), inscricaoTomador(tomador)},
        {QStringLiteral("data de admissão"), w.admissao},
        {QStringLiteral("categoria"), categoria(codCatAnt)},
        {QStringLiteral("nome"), w.empregado},
    };
}

} // namespace

Periodo Periodo::de(const QString &cp)
{
    Periodo p;
    p.cp = cp;
    p.ini = QDate::fromString(QStringLiteral("01/") + cp.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (p.ini.isValid())
        p.fim = p.ini.addDays(p.ini.daysInMonth() - 1);
    return p;
}

QDate Periodo::janela12Ini() const
{
    return ini.addMonths(-11);
}

QString Empresa::inscricao() const
{
    const QString cei = PreparaSefip(cartorio);
    return cei.size() == 12 ? cei : cpfCnpj;
}

bool Tomador::temCnpj() const
{
    return PreparaSefip(ceiCnpj).size() == 14;
}

bool Trabalhador::demitidoNoMes(const Periodo &p) const
{
    return demissao.isValid() && demissao.year() == p.ano() && demissao.month() == p.mes();
}

QString modalidade(const OpcoesCabecalho &o, const Periodo &p, int passada, const QString &fpas)
{
    if (p.dezembro() && o.mes12 == Mes12::Comp13)
        return QStringLiteral("1");
    if (o.modalidade == 1)
        return QStringLiteral("1");
    if (o.modalidade == 2)
        return QStringLiteral("9");
    if (passada == 1)
        return QStringLiteral(" ");
    const bool fpas868 = fpas == QLatin1String("868");
    if (p.dezembro() && o.mes12 == Mes12::SoTrezeFgts)
        return fpas868 ? QStringLiteral("9") : QStringLiteral(" ");
    return fpas868 ? QStringLiteral("9") : QStringLiteral("1");
}

Remetente remetente(const OpcoesCabecalho &o, const Escritorio &e, const Empresa &empresa)
{
    if (!o.responsavel)
        return {empresa.inscricao(), empresa.razaoSocial};
    Remetente r;
    const QString cei = PreparaSefip(e.ceiCnpjVal);
    if (cei.isEmpty())
        r.inscricao = e.cpfCnpjContador;
    else if (cei.size() == 14 || cei.size() == 12)
        r.inscricao = cei;
    else
        r.inscricao = cei.left(11); // written as a CPF, cut to its 11 places
    r.nome = e.contador.trimmed().isEmpty() ? e.razaoSocial : e.contador;
    return r;
}

Registro registro00(const OpcoesCabecalho &o, const Periodo &p, int passada, const Escritorio &e, const Empresa &empresa)
{
    const bool comp13 = p.dezembro() && o.mes12 == Mes12::Comp13;
    QString indicadorFgts = QStringLiteral("1");
    if (!o.fgtsNoPrazo)
        indicadorFgts = QStringLiteral("2");
    else if (comp13 || o.codRecolhimento == QLatin1String("211"))
        indicadorFgts = QStringLiteral(" ");
    QString indicadorInss = QStringLiteral("3");
    if (!o.inssNoPrazo)
        indicadorInss = QStringLiteral("2");
    else if (p.aaaamm() >= 199810)
        indicadorInss = QStringLiteral("1");
    const Remetente r = remetente(o, e, empresa);
    return monta(layout00(), {
        {QStringLiteral("inscrição do responsável"), r.inscricao},
        {QStringLiteral("nome do responsável"), r.nome},
        {QStringLiteral("contato"), e.contato},
        {QStringLiteral("endereço"), enderecoCompleto(e.endereco, e.numero, e.complemento)},
        {QStringLiteral("bairro"), e.bairro},
        {QStringLiteral("CEP"), e.cep},
        {QStringLiteral("cidade"), e.cidade},
        {QStringLiteral("UF"), e.estado},
        {QStringLiteral("telefone"), telefone(e.telefones)},
        {QStringLiteral("competência"),
         QString::number(p.ano()) + (comp13 ? QStringLiteral("13") : StrZero(QString::number(p.mes()), 2))},
        {QStringLiteral("código de recolhimento"), o.codRecolhimento},
        {QStringLiteral("indicador de recolhimento do FGTS"), indicadorFgts},
        {QStringLiteral("modalidade"), modalidade(o, p, passada, empresa.fpas)},
        {QStringLiteral("data de pagamento do FGTS"), o.fgtsNoPrazo ? Espacos(8) : dataOuVazio(o.dataFgts)},
        {QStringLiteral("indicador de recolhimento da Previdência"), indicadorInss},
        {QStringLiteral("data de pagamento do INSS"), o.inssNoPrazo ? Espacos(8) : dataOuVazio(o.dataInss)},
        {QStringLiteral("CNPJ do fornecedor da folha"), o.cnpjFornecedor},
    });
}

Registro registro10(const Empresa &e, const Periodo &p, Mes12 mes12, const QString &codRecolhimento,
                    const SomasEmpresa &somas, bool temTomadores)
{
    const bool comp13 = p.dezembro() && mes12 == Mes12::Comp13;
    Valores v = valoresNomeEEndereco(QString(), e.razaoSocial, e.endereco, e.numero, e.complemento, e.bairro, e.cep,
                                     e.cidade, e.estado);
    v.insert({
        {QStringLiteral("inscrição da empresa"), e.inscricao()},
        {QStringLiteral("telefone"), telefone(e.telefones)},
        {QStringLiteral("CNAE"), e.ativi},
        {QStringLiteral("indicador do CNAE"), p.aaaamm() > 200811 && !comp13 ? QStringLiteral("P") : QStringLiteral("N")},
        {QStringLiteral("alíquota RAT"), rat(e, p)},
        {QStringLiteral("indicador do Simples"),
         e.codTrib == Y && e.codGps != QLatin1String("2100") ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("FPAS"), e.fpas.isEmpty() ? Espacos(3) : e.fpas},
        {QStringLiteral("código de outras entidades"), outrasEntidades(e, p)},
        {QStringLiteral("código de pagamento da GPS"), codigoGps(e, p, codRecolhimento)},
        {QStringLiteral("percentual de isenção de filantropia"),
         e.fpas == QLatin1String("639") ? QStringLiteral("10000") : Espacos(5)},
        {QStringLiteral("salário-família"), temTomadores ? 0.0 : somas.salFamilia},
        {QStringLiteral("salário-maternidade"), p.aaaamm() <= 200308 ? 0.0 : somas.salMaternidade},
    });
    return monta(layout10(), v);
}

Registro registro12(const Empresa &e, double deducao13Maternidade)
{
    return monta(layout12(), {
        {QStringLiteral("inscrição da empresa"), e.inscricao()},
        {QStringLiteral("dedução do 13º salário-maternidade"), deducao13Maternidade},
    });
}

Registro registro20(const Empresa &e, const Tomador &t, const QString &codRecolhimento, double salFamiliaTomador,
                    double retencaoTomador)
{
    QString gps = Espacos(4);
    if (codRecolhimento == QLatin1String("155"))
        gps = t.temCnpj() ? AlinhaEsq(PreparaSefip(e.codGps), 4) : QStringLiteral("2208");
    Valores v = valoresNomeEEndereco(DoTomador, t.razaoSocial, t.endereco, t.numero, t.complemento, t.bairro, t.cep,
                                     t.cidade, t.uf);
    v.insert({
        {QStringLiteral("inscrição da empresa"), e.inscricao()},
        {QStringLiteral("inscrição do tomador"), t.ceiCnpj},
        {QStringLiteral("código de pagamento da GPS do tomador"), gps},
        {QStringLiteral("salário-família do tomador"), salFamiliaTomador},
        {QStringLiteral("retenção do tomador"), retencaoTomador},
    });
    return monta(layout20(), v);
}

Registro registro21(const Empresa &e, const Tomador &t, double compensacao, const Periodo &p)
{
    return monta(layout21(), {
        {QStringLiteral("inscrição da empresa"), e.inscricao()},
        {QStringLiteral("inscrição do tomador"), t.ceiCnpj},
        {QStringLiteral("valor da compensação"), compensacao},
        {QStringLiteral("início da compensação"), QString::number(p.aaaamm())},
        {QStringLiteral("fim da compensação"), QString::number(p.fim.year() * 100 + p.fim.month())},
    });
}

QString registro90()
{
    static const Layout l{
        {1, 2, Formato::Fixo, QStringLiteral("90")},
        {3, 51, Formato::Fixo, QString(51, QLatin1Char('9'))},
        {54, 306, Formato::Brancos, {}},
        {360, 1, Formato::Fixo, QStringLiteral("*")},
    };
    return monta(l, {}).texto;
}

Registro registro30(const Empresa &empresa, const Tomador *tomador, const Trabalhador &w, const QVariant &codCatAnt,
                    const Valores30 &v)
{
    const bool contribuinte = w.cat >= 700;
    Valores valores = valoresTrabalhador("30", empresa, tomador, w, codCatAnt);
    valores.insert({
        {QStringLiteral("PIS"), w.pis},
        {QStringLiteral("matrícula"),
         empresa.fpas == QLatin1String("868") ? QString() : SoNumeros(w.mat.left(49))},
        {QStringLiteral("número da CTPS"), w.nctps},
        {QStringLiteral("série da CTPS"), Right(w.sctps, 5)},
        {QStringLiteral("data de opção"), w.admissao},
        {QStringLiteral("data de nascimento"), w.datNas},
        {QStringLiteral("CBO"), w.cbo},
        {QStringLiteral("remuneração sem 13º"), v.remSem13},
        {QStringLiteral("remuneração do 13º"), v.rem13},
        {QStringLiteral("ocorrência"), w.agno.trimmed().toInt() > 0 ? StrZero(w.agno.trimmed(), 2) : Espacos(2)},
        {QStringLiteral("base durante o afastamento"), v.baseAfastamento},
        {QStringLiteral("base do 13º da movimentação"), v.base13Movimento},
        {QStringLiteral("base do 13º para a GPS"), v.base13Gps},
    });
    return monta(layout30(tomador != nullptr, contribuinte, w.cat == 701), valores);
}

Registro registro32(const Empresa &empresa, const Tomador *tomador, const Trabalhador &w, const QVariant &codCatAnt,
                    const Movimento &m)
{
    QString codigo = AlinhaDir(PreparaSefip(m.codigo), 2);
    if (codigo == QLatin1String("I5"))
        codigo = QStringLiteral("I2");
    if (codigo.trimmed().isEmpty())
        codigo.clear(); // a movement without a code is refused
    Valores valores = valoresTrabalhador("32", empresa, tomador, w, codCatAnt);
    valores.insert({
        {QStringLiteral("PIS"), PreparaSefip(w.pis)},
        {QStringLiteral("código de movimentação"), codigo},
        {QStringLiteral("data de movimentação"), m.data},
        {QStringLiteral("indicativo de recolhimento do FGTS"), m.saque ? S : QStringLiteral(" ")},
    });
    return monta(layout32(tomador != nullptr), valores);
}

} // namespace kx::taxes::sefip
