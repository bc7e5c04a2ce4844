#include "services/LeituraNfse.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QLocale>
#include <QRegularExpression>

#include <memory>

namespace kx::services {

namespace {

// How a layout tells a CPF from a CNPJ.
enum class RegraDocumento {
    CpfSenaoCnpj,     // the Cpf element, else the Cnpj one
    CnpjSenaoCpf,     // the Cnpj element, else the Cpf one
    Indicacao,        // CpfCnpj, a CNPJ when IndicacaoCpfCnpj is "2"
    PeloTamanho,      // one element; 14 digits make a CNPJ
};

// Where a layout keeps a person (taker or customer). A null block is the note itself.
struct CamposPessoa
{
    const char *bloco;
    RegraDocumento regra;
    const char *documento; // the single element of Indicacao and PeloTamanho
    const char *nome;
    const char *endereco;
    const char *numero;
    const char *bairro;
    const char *codMunicipio;
    const char *cidade;
    const char *uf;
    bool nomeSoDobrado; // the name only folded, not cleaned further
};

// One layout: the names of the elements each value of a note is read from.
struct CamposLayout
{
    QStringList notas;
    // The note's own data, whose children are its number and date; the Nfse
    // element itself when it has none.
    const char *infoNota;
    const char *numero;
    const char *data;
    const char *cancelamento;
    const char *blocoValores;
    const char *valor;   // VALOR and BCIMP
    const char *valorBc; // VALORBC
    const char *vmater;
    const char *iss;
    const char *issRetido;
    const char *ir;
    const char *contribuicoes[3]; // CSLL, PIS, COFINS
    const char *inss;
    CamposPessoa tomador;
    CamposPessoa cliente;
    const char *blocoDescricao;
    const char *descricao;
    bool descricaoLimpa;
    bool diversos; // an empty description makes the code "Diversos " and the number
    const char *blocoItem;
    const char *valorItem;
    const char *valorProduto; // the new service code's value; null: the item amount
    QStringList prestador;    // the issuer's blocks
};

const CamposLayout &campos(LayoutNfse layout)
{
    static const CamposPessoa tomadorPmv{"Tomador", RegraDocumento::CpfSenaoCnpj, nullptr, "RazaoSocial", "Endereco",
                                         nullptr, "Bairro", "CodigoMunicipio", nullptr, "Uf", false};
    static const CamposPessoa tomadorPmc{nullptr, RegraDocumento::PeloTamanho, "ClienteCNPJCPF",
                                         "ClienteNomeRazaoSocial", "ClienteEndereco", nullptr, "ClienteBairro",
                                         nullptr, "ClienteCidade", "ClienteUF", false};
    static const CamposPessoa tomadorAracruz{"DadosTomador", RegraDocumento::Indicacao, "CpfCnpj", "RazaoSocial",
                                             "Logradouro", "LogradouroNumero", "Bairro", "CodigoMunicipio",
                                             "Municipio", "Uf", false};
    static const CamposPessoa tomadorAbrasf{"TomadorServico", RegraDocumento::CnpjSenaoCpf, nullptr, "RazaoSocial",
                                            "Endereco", nullptr, "Bairro", "CodigoMunicipio", "Municipio", "Uf",
                                            false};
    static const char *const federais[3] = {"ValorCsll", "ValorPis", "ValorCofins"};
    static const CamposLayout pmv{{QStringLiteral("Nfse"), QStringLiteral("CompNfse")}, "InfNfse",
                                  "Numero", "DataEmissao", "NfseCancelamento", "Servico", "ValorServicos",
                                  "ValorServicos", "ValorDeducoes", "ValorIss", nullptr, "ValorIr",
                                  {federais[0], federais[1], federais[2]}, "ValorInss", tomadorPmv, tomadorPmv,
                                  nullptr, "Discriminacao", true, false, nullptr, "ValorServicos", nullptr, {}};
    static const CamposLayout pmc{{QStringLiteral("NOTA_FISCAL")}, nullptr,
                                  "NumeroNota", "DataEmissao", nullptr, nullptr, "BaseCalculo", "BaseCalculo",
                                  nullptr, "ISSQNSemRetencao", "ISSQNCliente", "Irrf", {"Csll", "Pis", "Cofins"},
                                  "Inss", tomadorPmc,
                                  CamposPessoa{tomadorPmc.bloco, tomadorPmc.regra, tomadorPmc.documento,
                                               tomadorPmc.nome, tomadorPmc.endereco, nullptr, tomadorPmc.bairro,
                                               nullptr, tomadorPmc.cidade, tomadorPmc.uf, true},
                                  "ITENS", "Servico", false, false, "ITENS", "ValorUnitario", "valor_unitario", {}};
    static const CamposLayout aracruz{{QStringLiteral("Nfse")}, nullptr,
                                      "Numero", "DataEmissao", "NfseCancelamento", "Valores", "ValorServicos",
                                      "ValorServico", "ValorDeducoes", "ValorIss", nullptr, "ValorIr",
                                      {federais[0], federais[1], federais[2]}, "ValorInss", tomadorAracruz,
                                      tomadorAracruz, "Servicos", "Descricao", true, false, "Valores",
                                      "ValorServicos", nullptr, {}};
    // The customer of an issued note is its taker; the issuer is the company itself.
    static const CamposLayout abrasf{{QStringLiteral("Nfse"), QStringLiteral("CompNfse")}, "InfNfse",
                                     "Numero", "DataEmissao", "NfseCancelamento", "Valores", "ValorServicos",
                                     "ValorServico", "ValorDeducoes", "ValorIss", nullptr, "ValorIr",
                                     {federais[0], federais[1], federais[2]}, "ValorInss", tomadorAbrasf,
                                     CamposPessoa{"TomadorServico", RegraDocumento::CnpjSenaoCpf, nullptr,
                                                  "RazaoSocial", "Endereco", "Numero", "Bairro", "CodigoMunicipio",
                                                  "Municipio", "Uf", false},
                                     "Servico", "Discriminacao", true, true, "Valores", "ValorServicos", nullptr,
                                     {QStringLiteral("PrestadorServico"), QStringLiteral("Prestador")}};
    switch (layout) {
    case LayoutNfse::Pmv:
        return pmv;
    case LayoutNfse::Pmc:
        return pmc;
    case LayoutNfse::Aracruz:
        return aracruz;
    case LayoutNfse::Abrasf204:
        break;
    }
    return abrasf;
}

QString nomeDe(const xmlNode *no)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(no->name));
}

bool temFilhoElemento(const xmlNode *no)
{
    for (const xmlNode *f = no->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

// The first element so named under the block, in the file's order; with
// folha, only one that holds a value rather than other elements.
const xmlNode *procura(const xmlNode *bloco, const char *nome, bool folha)
{
    if (!bloco || !nome)
        return nullptr;
    for (const xmlNode *f = bloco->children; f; f = f->next) {
        // The stamp of a printed note repeats the note's values; it never counts.
        if (f->type != XML_ELEMENT_NODE || xmlStrncmp(f->name, reinterpret_cast<const xmlChar *>("Timbre"), 6) == 0)
            continue;
        if (xmlStrcmp(f->name, reinterpret_cast<const xmlChar *>(nome)) == 0 && (!folha || !temFilhoElemento(f)))
            return f;
        if (const xmlNode *achado = procura(f, nome, folha))
            return achado;
    }
    return nullptr;
}

// The element so named right under the given one.
const xmlNode *filho(const xmlNode *pai, const char *nome)
{
    if (!pai || !nome)
        return nullptr;
    for (const xmlNode *f = pai->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE && xmlStrcmp(f->name, reinterpret_cast<const xmlChar *>(nome)) == 0)
            return f;
    return nullptr;
}

QString textoDe(const xmlNode *no)
{
    if (!no)
        return {};
    xmlChar *t = xmlNodeGetContent(no);
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(t)).trimmed();
    xmlFree(t);
    return s;
}

QString valor(const xmlNode *bloco, const char *nome)
{
    return textoDe(procura(bloco, nome, true));
}

const xmlNode *bloco(const xmlNode *nota, const char *nome)
{
    return nome ? procura(nota, nome, false) : nota;
}

QString digitos(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

QString nomeLimpo(const QString &t)
{
    return RemoveEspaco(RetiraEnter(PreparaSefip(t.trimmed()).trimmed()));
}

QString documento(const xmlNode *b, const CamposPessoa &c)
{
    switch (c.regra) {
    case RegraDocumento::CpfSenaoCnpj: {
        const QString cpf = digitos(valor(b, "Cpf"));
        return cpf.isEmpty() ? mascaraCnpj(digitos(valor(b, "Cnpj"))) : mascaraCpf(cpf);
    }
    case RegraDocumento::CnpjSenaoCpf: {
        const QString cnpj = digitos(valor(b, "Cnpj"));
        return cnpj.isEmpty() ? mascaraCpf(digitos(valor(b, "Cpf"))) : mascaraCnpj(cnpj);
    }
    case RegraDocumento::Indicacao: {
        const QString d = digitos(valor(b, c.documento));
        return valor(b, "IndicacaoCpfCnpj") == QLatin1String("2") ? mascaraCnpj(d) : mascaraCpf(d);
    }
    case RegraDocumento::PeloTamanho:
        break;
    }
    const QString d = digitos(valor(b, c.documento));
    return d.size() == 14 ? mascaraCnpj(d) : mascaraCpf(d);
}

PessoaNfse pessoa(const xmlNode *nota, const CamposPessoa &c)
{
    const xmlNode *b = bloco(nota, c.bloco);
    PessoaNfse p;
    p.documento = documento(b, c);
    p.nome = c.nomeSoDobrado ? PreparaSefip(valor(b, c.nome)) : nomeLimpo(valor(b, c.nome));
    p.endereco = valor(b, c.endereco);
    p.numero = c.numero ? valor(b, c.numero) : QString();
    p.bairro = valor(b, c.bairro);
    p.codMunicipio = c.codMunicipio ? digitos(valor(b, c.codMunicipio)) : QString();
    p.cidade = c.cidade ? valor(b, c.cidade) : QString();
    p.uf = valor(b, c.uf);
    return p;
}

// The cleaning of a description: cut at a double blank or "&", then folded
// in three passes, each taking away one kind of line break.
QString descricaoLimpa(const QString &texto)
{
    QString d = texto.trimmed();
    const qsizetype duplo = d.indexOf(QLatin1String("  "));
    if (duplo >= 0)
        d.truncate(duplo);
    const qsizetype e = d.indexOf(QLatin1Char('&'));
    if (e >= 0)
        d.truncate(e);
    d = d.left(499).trimmed();
    d = RemoveEspaco(RetiraEnter1(PreparaSefip(d).trimmed()));
    d = RemoveEspaco(RetiraEnter2(PreparaSefip(d).trimmed()));
    return RemoveEspaco(RetiraEnter3(PreparaSefip(d).trimmed()));
}

class LeitorNota
{
public:
    LeitorNota(const xmlNode *nota, const CamposLayout &c) : m_nota(nota), m_c(c) {}

    NotaNfse le()
    {
        NotaNfse n;
        // Number and date from the note's own elements only: the addresses and
        // the receipt inside it have a Numero of their own.
        const xmlNode *info = m_nota;
        if (m_c.infoNota) {
            if (nomeDe(info) == QLatin1String("CompNfse"))
                info = filho(info, "Nfse");
            if (const xmlNode *inf = filho(info, m_c.infoNota))
                info = inf;
        }
        n.numero = textoDe(filho(info, m_c.numero));
        n.data = textoDe(filho(info, m_c.data));
        n.cancelada = m_c.cancelamento && !textoDe(procura(m_nota, m_c.cancelamento, false)).isEmpty();
        const xmlNode *valores = bloco(m_nota, m_c.blocoValores);
        if (!n.cancelada) {
            n.valor = quantia(valores, m_c.valor);
            n.bcImp = n.valor;
            n.valorBc = quantia(valores, m_c.valorBc);
            if (m_c.vmater)
                n.vmater = quantia(valores, m_c.vmater);
            n.iss = quantia(valores, m_c.iss);
            if (m_c.issRetido)
                n.issRetido = quantia(valores, m_c.issRetido);
            n.valord = quantia(valores, m_c.ir);
            for (const char *contribuicao : m_c.contribuicoes)
                n.valorIra += quantia(valores, contribuicao);
            n.valorRti = quantia(valores, m_c.inss);
        } else {
            if (m_c.vmater)
                n.vmater = 0.0;
            if (m_c.issRetido)
                n.issRetido = 0.0;
        }
        n.tomador = pessoa(m_nota, m_c.tomador);
        n.cliente = pessoa(m_nota, m_c.cliente);
        for (const QString &nome : m_c.prestador)
            if (const xmlNode *p = procura(m_nota, nome.toUtf8().constData(), false)) {
                n.documentoPrestador = digitos(valor(p, "Cnpj"));
                if (n.documentoPrestador.isEmpty())
                    n.documentoPrestador = digitos(valor(p, "Cpf"));
                break;
            }

        const QString descricao = valor(bloco(m_nota, m_c.blocoDescricao), m_c.descricao);
        n.descricao = m_c.descricaoLimpa ? descricaoLimpa(descricao) : descricao;
        n.codServico = n.descricao.left(14).trimmed();
        if (n.codServico.isEmpty() && m_c.diversos)
            n.codServico = (QStringLiteral("Diversos ") + n.numero).left(14).trimmed();
        const xmlNode *item = bloco(m_nota, m_c.blocoItem);
        n.valorItem = quantia(item, m_c.valorItem);
        const char *tagProduto = m_c.valorProduto ? m_c.valorProduto : m_c.valorItem;
        if (!valor(item, tagProduto).isEmpty())
            n.valorProduto = quantia(item, tagProduto);

        n.erro = m_erro;
        return n;
    }

private:
    double quantia(const xmlNode *b, const char *nome)
    {
        if (!nome)
            return 0;
        const QString t = valor(b, nome);
        bool ok = false;
        const double v = valorDecimal(t, &ok);
        if (!ok && m_erro.isEmpty())
            m_erro = QStringLiteral("valor inválido em %1: \"%2\"").arg(QString::fromLatin1(nome), t.left(40));
        if (ok && v < 0 && m_erro.isEmpty())
            m_erro = QStringLiteral("valor negativo em %1: %2").arg(QString::fromLatin1(nome), t);
        return ok && v >= 0 ? v : 0;
    }

    const xmlNode *m_nota;
    const CamposLayout &m_c;
    QString m_erro;
};

// The notes of the file: the outermost elements the layout names a note.
void juntaNotas(const xmlNode *no, const CamposLayout &c, QList<const xmlNode *> &notas)
{
    for (const xmlNode *f = no; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE)
            continue;
        if (c.notas.contains(nomeDe(f)))
            notas << f;
        else
            juntaNotas(f->children, c, notas);
    }
}

QString textoDoNo(xmlDocPtr doc, const xmlNode *no)
{
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), doc, const_cast<xmlNode *>(no), 0, 1);
    return QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer.get())));
}

} // namespace

double valorDecimal(const QString &texto, bool *ok)
{
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]{1,10})?$"));
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        *ok = true;
        return 0;
    }
    *ok = numero.match(t).hasMatch();
    return *ok ? QLocale::c().toDouble(t) : 0;
}

LeituraNfse leNfse(const QByteArray &conteudo, LayoutNfse layout)
{
    LeituraNfse r;
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctx(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!ctx) {
        r.erro = QStringLiteral("sem memória para ler o arquivo");
        return r;
    }
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlCtxtReadMemory(ctx.get(), conteudo.constData(), int(qMin<qsizetype>(conteudo.size(), INT_MAX)),
                          "nfse.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc || !ctx->wellFormed) {
        const xmlError *e = xmlCtxtGetLastError(ctx.get());
        r.erro = e && e->message ? QString::fromUtf8(e->message).trimmed()
                                 : QStringLiteral("o arquivo não é um XML bem formado");
        if (e && e->line > 0)
            r.erro += QStringLiteral(" (linha %1)").arg(e->line);
        return r;
    }
    const xmlNode *raiz = xmlDocGetRootElement(doc.get());
    if (!raiz) {
        r.erro = QStringLiteral("o arquivo está vazio");
        return r;
    }
    r.texto = textoDoNo(doc.get(), raiz);
    const CamposLayout &c = campos(layout);
    QList<const xmlNode *> notas;
    juntaNotas(raiz, c, notas);
    for (const xmlNode *n : std::as_const(notas)) {
        NotaNfse nota = LeitorNota(n, c).le();
        nota.texto = textoDoNo(doc.get(), n);
        r.notas << nota;
    }
    return r;
}

} // namespace kx::services
