#include "services/ArquivosServico.h"

#include "common/FileRoutines.h"
#include "common/NumberFormat.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"

namespace kx::services {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

const QString AcerteRetorne = QStringLiteral("\r\nAcerte e retorne");

QString limpo(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

QString ddmmaaaa(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// Amounts of the fixed-width file go as cents, ties to the even cent; the
// record writer refuses a negative or over-long one.
double centavos(double v)
{
    return RoundHalfEven(v, 2);
}

// Quantities carry four decimals: the same digits as hundredths of the
// quantity times 100.
double decimilesimos(double q)
{
    return RoundHalfEven(q * 100, 2);
}

QString naoCabe(const QString &onde, const QStringList &campos)
{
    return onde + QStringLiteral(" não cabe(m) no layout do arquivo: ") + campos.join(QStringLiteral(", "))
           + AcerteRetorne;
}

const Layout &cabecalhoPms()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("0")},
                          {2, 1, Formato::Esquerda, QStringLiteral("tipo")},
                          {3, 14, Formato::Esquerda, QStringLiteral("CNPJ/CPF")},
                          {17, 8, Formato::Zeros, QStringLiteral("Inscrição Municipal")},
                          {25, 2, Formato::Fixo, QStringLiteral("02")},
                          {27, 124, Formato::Brancos, QString()}};
    return l;
}

const Layout &rpsDaNota()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("1")},
                          {2, 8, Formato::Fixo, QStringLiteral("00000001")},
                          {10, 8, Formato::Zeros, QStringLiteral("número da nota")},
                          {18, 1, Formato::Fixo, QStringLiteral("1")},
                          {19, 8, Formato::Esquerda, QStringLiteral("data")},
                          {27, 6, Formato::Zeros, QStringLiteral("atividade da empresa")},
                          {33, 3, Formato::Zeros, QStringLiteral("código do serviço")},
                          {36, 2, Formato::Fixo, QStringLiteral("00")},
                          {38, 14, Formato::Zeros, QStringLiteral("CNPJ/CPF do cliente")},
                          {52, 100, Formato::Esquerda, QStringLiteral("razão social")},
                          {152, 8, Formato::Zeros, QStringLiteral("CEP")},
                          {160, 100, Formato::Esquerda, QStringLiteral("endereço")},
                          {260, 50, Formato::Esquerda, QStringLiteral("bairro")},
                          {310, 60, Formato::Esquerda, QStringLiteral("cidade")},
                          {370, 2, Formato::Esquerda, QStringLiteral("estado")},
                          {372, 100, Formato::Esquerda, QStringLiteral("endereço")},
                          {472, 80, Formato::Esquerda, QStringLiteral("e-mail")},
                          {552, 1, Formato::Fixo, QStringLiteral("N")},
                          {553, 1, Formato::Esquerda, QStringLiteral("retido")},
                          {554, 14, Formato::Valor, QStringLiteral("valor")},
                          {568, 14, Formato::Valor, QStringLiteral("valor do material")},
                          {582, 14, Formato::Valor, QStringLiteral("ISS")},
                          {596, 5, Formato::Fixo, QStringLiteral("00500")},
                          {601, 14, Formato::Valor, QStringLiteral("valor")},
                          {615, 14, Formato::Fixo, QStringLiteral("00000000000000")},
                          {629, 14, Formato::Fixo, QStringLiteral("00000000000000")},
                          {643, 14, Formato::Valor, QStringLiteral("IRRF")},
                          {657, 14, Formato::Valor, QStringLiteral("INSS retido")},
                          {671, 14, Formato::Fixo, QStringLiteral("00000000000000")},
                          {685, 8, Formato::Zeros, QStringLiteral("número da nota")},
                          {693, 1, Formato::Esquerda, QStringLiteral("faturada")},
                          {694, 255, Formato::Esquerda, QStringLiteral("observação")},
                          {949, 8, Formato::Esquerda, QStringLiteral("data")},
                          {957, 1, Formato::Esquerda, QStringLiteral("pessoa")},
                          {958, 20, Formato::Esquerda, QStringLiteral("inscrição estadual")},
                          {978, 132, Formato::Brancos, QString()}};
    return l;
}

const Layout &itemDaNota()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("2")},
                          {2, 8, Formato::Zeros, QStringLiteral("número da nota")},
                          {10, 8, Formato::Zeros, QStringLiteral("item")},
                          {18, 14, Formato::Valor, QStringLiteral("quantidade")},
                          {32, 2, Formato::Esquerda, QStringLiteral("unidade")},
                          {34, 14, Formato::Valor, QStringLiteral("valor unitário")},
                          {48, 14, Formato::Valor, QStringLiteral("valor do item")},
                          {62, 255, Formato::Esquerda, QStringLiteral("descrição")},
                          {317, 172, Formato::Brancos, QString()}};
    return l;
}

const Layout &parcelaDaNota()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("3")},
                          {2, 8, Formato::Zeros, QStringLiteral("número da nota")},
                          {10, 2, Formato::Zeros, QStringLiteral("parcela")},
                          {12, 8, Formato::Esquerda, QStringLiteral("vencimento")},
                          {20, 14, Formato::Valor, QStringLiteral("valor da parcela")}};
    return l;
}

const Layout &trailerPms()
{
    static const Layout l{{1, 1, Formato::Fixo, QStringLiteral("9")},
                          {2, 4, Formato::Zeros, QStringLiteral("quantidade de RPS")},
                          {6, 14, Formato::Valor, QStringLiteral("total do valor")},
                          {20, 14, Formato::Valor, QStringLiteral("total do material")},
                          {34, 14, Formato::Valor, QStringLiteral("total do ISS")},
                          {48, 53, Formato::Brancos, QString()}};
    return l;
}

// A customer with a customer code and a row in the register; the others are
// left out of the files that identify the taker.
bool temCliente(const NotaArquivo &n)
{
    return n.codCliente > 0 && n.cliente.existe;
}

// Pipe-delimited fields: a "|" or a line break inside a text would split it.
QString campo(const QString &t)
{
    QString r = t;
    for (QChar &c : r)
        if (c == QLatin1Char('|') || c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return r.trimmed();
}

QString linhaPipe(const QStringList &campos)
{
    QString r;
    for (const QString &c : campos)
        r += campo(c) + QLatin1Char('|');
    return r;
}

QString dataBarra(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The company's registration in the municipal declarations: Vitória's own
// one when the company lies elsewhere and has it.
QString inscricaoDeclarada(const EmpresaArquivo &e)
{
    const QString vitoria = limpo(e.inscMunicipalVitoria);
    if (!cidadeVitoria(e.cidade) && !vitoria.isEmpty())
        return vitoria;
    return limpo(e.inscricaoMunicipal);
}

double positivo(double v)
{
    return v > 0 ? v : 0;
}

} // namespace

QString valorVirgula(double v)
{
    return TiraPontos(FloatToStrF(v, FloatFormat::Number, 15, 2));
}

bool cidadeVitoria(const QString &cidade)
{
    return limpo(cidade).toUpper() == QLatin1String("VITORIA");
}

bool documentoCnpj(const QString &cpfCnpj)
{
    return limpo(cpfCnpj).size() == 14;
}

QString avisoSemCliente(const QStringList &notas)
{
    if (notas.isEmpty())
        return QString();
    return QStringLiteral("As notas abaixo estão sem cliente cadastrado e ficaram fora do arquivo:\r\n")
           + notas.join(QStringLiteral(", ")) + AcerteRetorne;
}

Arquivo rpsPms(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas)
{
    Arquivo a;
    const QString doc = limpo(empresa.cpfCnpj);
    if (doc.size() != 14 && doc.size() != 11) {
        a.erro = QStringLiteral("O CNPJ/CPF da empresa não tem 14 nem 11 dígitos.") + AcerteRetorne;
        return a;
    }
    const auto cab = kx::arquivo::monta(cabecalhoPms(),
                                        {{QStringLiteral("tipo"), doc.size() == 14 ? QStringLiteral("1")
                                                                                   : QStringLiteral("2")},
                                         {QStringLiteral("CNPJ/CPF"), doc.size() == 14 ? doc : QStringLiteral("000") + doc},
                                         {QStringLiteral("Inscrição Municipal"), limpo(empresa.inscricaoMunicipal)}},
                                        150);
    if (!cab.cabe()) {
        a.erro = naoCabe(QStringLiteral("Dados da empresa"), cab.naoCabem);
        return a;
    }
    a.linhas << cab.texto;

    int quantidade = 0;
    double totValor = 0, totMaterial = 0, totIss = 0;
    for (const NotaArquivo &n : notas) {
        if (n.tomada)
            continue;
        if (!temCliente(n)) {
            a.semCliente << n.nota;
            continue;
        }
        const ClienteArquivo &c = n.cliente;
        const QString docCliente = limpo(c.cpfCnpj);
        Valores v{{QStringLiteral("número da nota"), n.nota},
                  {QStringLiteral("data"), ddmmaaaa(n.data)},
                  {QStringLiteral("atividade da empresa"), limpo(empresa.ativi)},
                  {QStringLiteral("código do serviço"), limpo(empresa.codServ)},
                  {QStringLiteral("CNPJ/CPF do cliente"), docCliente},
                  {QStringLiteral("razão social"), c.razaoSocial.trimmed()},
                  {QStringLiteral("CEP"), limpo(c.cep)},
                  {QStringLiteral("endereço"), c.endereco.trimmed()},
                  {QStringLiteral("bairro"), c.bairro.trimmed()},
                  {QStringLiteral("cidade"), c.cidade.trimmed()},
                  {QStringLiteral("estado"), c.estado.trimmed()},
                  {QStringLiteral("e-mail"), c.email.trimmed()},
                  {QStringLiteral("retido"), n.issRetido > 0 ? QStringLiteral("S") : QStringLiteral("N")},
                  {QStringLiteral("valor"), centavos(n.valor)},
                  {QStringLiteral("valor do material"), centavos(n.vmater)},
                  {QStringLiteral("ISS"), centavos(n.iss)},
                  {QStringLiteral("IRRF"), centavos(n.valord)},
                  {QStringLiteral("INSS retido"), centavos(n.valorRti)},
                  {QStringLiteral("faturada"), n.parcelas.empty() ? QStringLiteral("S") : QStringLiteral("F")},
                  {QStringLiteral("observação"), n.obs.trimmed()},
                  {QStringLiteral("pessoa"), docCliente.size() == 14   ? QStringLiteral("J")
                                             : docCliente.size() == 11 ? QStringLiteral("F")
                                                                       : QStringLiteral("O")},
                  {QStringLiteral("inscrição estadual"), c.inscricaoEstadual.trimmed()}};
        std::vector<kx::arquivo::Registro> registros{kx::arquivo::monta(rpsDaNota(), v, 1109)};
        for (const ItemArquivo &i : n.itens) {
            const Valores vi{{QStringLiteral("número da nota"), n.nota},
                             {QStringLiteral("item"), QString::number(i.item)},
                             {QStringLiteral("quantidade"), decimilesimos(i.quantidade)},
                             {QStringLiteral("unidade"), i.unidade.trimmed()},
                             {QStringLiteral("valor unitário"), centavos(i.valorUnitario)},
                             {QStringLiteral("valor do item"), centavos(i.quantidade * i.valorUnitario)},
                             {QStringLiteral("descrição"), i.descricao.trimmed()}};
            registros.push_back(kx::arquivo::monta(itemDaNota(), vi, 488));
        }
        int seq = 0;
        for (const ParcelaArquivo &p : n.parcelas) {
            const Valores vp{{QStringLiteral("número da nota"), n.nota},
                             {QStringLiteral("parcela"), QString::number(++seq)},
                             {QStringLiteral("vencimento"), ddmmaaaa(p.vencimento)},
                             {QStringLiteral("valor da parcela"), centavos(p.valor)}};
            registros.push_back(kx::arquivo::monta(parcelaDaNota(), vp, 33));
        }
        QStringList problemas;
        for (const auto &r : registros)
            for (const QString &nome : r.naoCabem)
                if (!problemas.contains(nome))
                    problemas << nome;
        if (!problemas.isEmpty()) {
            a.erro = naoCabe(QStringLiteral("A nota ") + n.nota, problemas);
            return a;
        }
        ++quantidade;
        totValor += n.valor;
        totMaterial += n.vmater;
        totIss += n.iss;
        a.linhas << registros.front().texto;
        if (n.itens.empty()) {
            a.erro = QStringLiteral("Não tem item do produto lançado da nota:") + n.nota
                     + QStringLiteral("  Acerte e retorne");
            a.semItem = true;
            return a;
        }
        for (size_t k = 1; k < registros.size(); ++k)
            a.linhas << registros[k].texto;
    }
    const auto trailer = kx::arquivo::monta(trailerPms(),
                                            {{QStringLiteral("quantidade de RPS"), QString::number(quantidade)},
                                             {QStringLiteral("total do valor"), centavos(totValor)},
                                             {QStringLiteral("total do material"), centavos(totMaterial)},
                                             {QStringLiteral("total do ISS"), centavos(totIss)}},
                                            100);
    if (!trailer.cabe()) {
        a.erro = naoCabe(QStringLiteral("O total do mês"), trailer.naoCabem);
        return a;
    }
    a.linhas << trailer.texto;
    return a;
}

Arquivo rpsPipe(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas, int mes, const QString &ano)
{
    Arquivo a;
    std::vector<const NotaArquivo *> lista;
    double totValor = 0, totRetido = 0;
    for (const NotaArquivo &n : notas) {
        if (n.tomada)
            continue;
        if (!temCliente(n)) {
            a.semCliente << n.nota;
            continue;
        }
        lista.push_back(&n);
        totValor += positivo(n.valor);
        totRetido += positivo(n.issRetido);
    }
    a.linhas << linhaPipe({QStringLiteral("RPS"), inscricaoDeclarada(empresa), QString::number(mes), ano,
                           QString::number(lista.size()), valorVirgula(totValor), valorVirgula(totRetido),
                           QStringLiteral("0,00"), valorVirgula(totValor - totRetido), QStringLiteral("Eletrônica"),
                           limpo(empresa.codMunip), QStringLiteral("0,00"), valorVirgula(totValor)});
    for (const NotaArquivo *n : lista) {
        const ClienteArquivo &c = n->cliente;
        const QString doc = limpo(c.cpfCnpj);
        const bool juridica = doc.size() == 14;
        QString cnpj = juridica ? doc : QString(), cpf = juridica ? QString() : doc, im;
        if (cidadeVitoria(c.cidade) && !limpo(c.inscricaoMunicipal).isEmpty()) {
            cnpj.clear();
            cpf.clear();
            if (juridica)
                im = limpo(c.inscricaoMunicipal);
        }
        a.linhas << linhaPipe({QStringLiteral("T2"), n->nota, dataBarra(n->data), c.razaoSocial,
                               juridica ? QStringLiteral("Jurídica") : QStringLiteral("Física"), cnpj, cpf, im,
                               c.endereco.trimmed() + QStringLiteral(", ") + c.numero.trimmed() + QStringLiteral(" - ")
                                   + c.bairro.trimmed(),
                               c.cidade, c.estado, limpo(c.cep), c.email, valorVirgula(n->valor),
                               valorVirgula(n->issRetido), QStringLiteral("0,00"),
                               valorVirgula(n->valor - n->issRetido), QStringLiteral("1"), QStringLiteral("0,00"),
                               valorVirgula(n->valorbc), n->obs});
    }
    for (const NotaArquivo *n : lista) {
        if (n->itens.empty()) {
            a.erro = QStringLiteral("Não tem item do produto lançado da nota:") + n->nota
                     + QStringLiteral("  Acerte e retorne");
            a.semItem = true;
            return a;
        }
        // A single item stands for the whole invoice, whatever its quantity.
        const bool unico = n->itens.size() == 1;
        for (const ItemArquivo &i : n->itens)
            a.linhas << linhaPipe({QStringLiteral("T3"), n->nota, QString::number(i.item), FloatToStr(i.quantidade),
                                   i.unidade, i.descricao, valorVirgula(unico ? n->valor : i.valorUnitario),
                                   valorVirgula(unico ? n->valor : i.subTotal)});
    }
    return a;
}

Arquivo dsp(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas, int mes, const QString &ano,
            const Aidf &aidf)
{
    Arquivo a;
    std::vector<const NotaArquivo *> lista;
    double totValor = 0, totBase = 0, totRetido = 0;
    for (const NotaArquivo &n : notas) {
        if (n.tomada)
            continue;
        lista.push_back(&n);
        totValor += positivo(n.valor);
        totBase += positivo(n.valorbc);
        totRetido += positivo(n.issRetido);
    }
    a.linhas << linhaPipe({QStringLiteral("DSP"), inscricaoDeclarada(empresa), QString::number(mes), ano,
                           QString::number(lista.size()), valorVirgula(totValor), valorVirgula(totBase),
                           valorVirgula(totRetido), limpo(empresa.codMunip)});
    const QString numeroAidf = limpo(aidf.numero);
    const QString anoAidf = aidf.emissao.isValid() ? QString::number(aidf.emissao.year()) : QString();
    for (const NotaArquivo *n : lista) {
        QString tipo = QStringLiteral("Física"), im, cnpj;
        if (n->codCliente > 0 && n->cliente.existe) {
            const QString doc = limpo(n->cliente.cpfCnpj);
            if (doc.size() == 14) {
                tipo = QStringLiteral("Jurídica");
                cnpj = doc;
            }
            const QString inscricao = limpo(n->cliente.inscricaoMunicipal);
            if (cidadeVitoria(n->cliente.cidade) && !inscricao.isEmpty()) {
                im = inscricao;
                cnpj.clear();
            }
        }
        a.linhas << linhaPipe({n->nota, numeroAidf, anoAidf, dataBarra(n->data),
                               n->valor > 0 ? QStringLiteral("Normal") : QStringLiteral("Cancelado"),
                               limpo(empresa.ativi), valorVirgula(n->valor), valorVirgula(n->valorbc), tipo,
                               valorVirgula(positivo(n->issRetido)), im, cnpj});
    }
    return a;
}

QString nomeArquivoDmed(int anoFimPeriodo, const QString &razaoSocial)
{
    return NomeArquivoSeguro(QStringLiteral("DMED") + QString::number(anoFimPeriodo) + QLatin1Char('_')
                             + razaoSocial.trimmed().left(15) + QStringLiteral(".TXT"));
}

namespace {

// The declaration program reads the file's layout from the header; an empty
// field is refused, so every year carries the identifier of the layout.
const QString LayoutDmed = QStringLiteral("S5830B");

QString nomeDmed(const QString &razaoSocial)
{
    QString t = RemoveEspaco(limpo(razaoSocial));
    for (auto passo : {&RetiraEnter, &RetiraEnter1, &RetiraEnter2, &RetiraEnter3})
        t = RemoveEspaco(limpo(passo(t)));
    return t;
}

} // namespace

Arquivo dmed(const DeclaracaoDmed &d, const std::vector<NotaDmed> &notas)
{
    Arquivo a;
    const QString cpf = limpo(d.responsavel.cpf);
    if (cpf.size() != 11) {
        a.erro = QStringLiteral("IMPORTANTE !!\r\nFalta cadastrar o CPF do responsável no Parametros !!\r\nAcerte e "
                                "retorne");
        return a;
    }
    const QString fone = limpo(d.responsavel.telefones);
    a.linhas << QStringLiteral("Dmed|") + d.anoReferencia + QLatin1Char('|') + d.anoCalendario
                    + QStringLiteral("|N||") + LayoutDmed + QLatin1Char('|');
    a.linhas << linhaPipe({QStringLiteral("RESPO"), cpf.left(11), limpo(d.responsavel.nome).left(60),
                           fone.left(2), fone.mid(2, 9), QString(), QString(),
                           d.responsavel.email.trimmed().left(50)});
    a.linhas << QStringLiteral("DECPJ|") + StrZero(limpo(d.cpfCnpjEmpresa), 14) + QLatin1Char('|')
                    + AlinhaEsq(limpo(d.razaoSocialEmpresa), 150) + QStringLiteral("|1|||")
                    + StrZero(limpo(d.cpfSocio), 11) + QStringLiteral("|N|||");
    a.linhas << QStringLiteral("PSS|");
    for (size_t i = 0; i < notas.size();) {
        const QString chave = notas[i].cpfCnpj;
        const QString nome = nomeDmed(notas[i].razaoSocial).left(60);
        double soma = 0;
        for (; i < notas.size() && notas[i].cpfCnpj == chave; ++i)
            soma += notas[i].valor;
        const QString doc = limpo(chave);
        // A CNPJ keeps its 14 digits: cut to 11 it would name another person.
        a.linhas << linhaPipe({QStringLiteral("RPPSS"), doc.size() == 14 ? doc : doc.left(11), nome,
                               QString::number(qint64(RoundHalfEven(soma * 100, 0)))});
    }
    a.linhas << QStringLiteral("FIMDmed|");
    return a;
}

} // namespace kx::services
