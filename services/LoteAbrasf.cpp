#include "services/LoteAbrasf.h"

#include "common/FileRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "services/RetencaoLei10833.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <memory>

namespace kx::services {

namespace {

const char *const NsAbrasf = "http://www.abrasf.org.br/nfse.xsd";

QString limpoLote(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

QString valorPonto(double v)
{
    return VirgulaParaPonto(FloatToStrF(v, FloatFormat::Fixed, 15, 2));
}

const xmlChar *x(const char *t)
{
    return reinterpret_cast<const xmlChar *>(t);
}

// The elements of a path ("Servico/Valores") are made once per parent, in the
// order they are first asked for.
class Arvore
{
public:
    explicit Arvore(xmlNsPtr ns) : m_ns(ns) {}

    xmlNodePtr no(xmlNodePtr pai, const QString &caminho)
    {
        xmlNodePtr atual = pai;
        for (const QString &nome : caminho.split(QLatin1Char('/'))) {
            const QByteArray n = nome.toUtf8();
            xmlNodePtr achado = nullptr;
            for (xmlNodePtr c = atual->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, x(n.constData())))
                    achado = c;
            atual = achado ? achado : xmlNewChild(atual, m_ns, x(n.constData()), nullptr);
        }
        return atual;
    }

    void texto(xmlNodePtr pai, const QString &caminho, const QString &valor)
    {
        const int barra = caminho.lastIndexOf(QLatin1Char('/'));
        xmlNodePtr dono = barra < 0 ? pai : no(pai, caminho.left(barra));
        xmlNewTextChild(dono, m_ns, x(caminho.mid(barra + 1).toUtf8().constData()), x(valor.toUtf8().constData()));
    }

    // The schema refuses these elements empty and lets them be left out.
    void seHouver(xmlNodePtr pai, const QString &caminho, const QString &valor)
    {
        if (!valor.isEmpty())
            texto(pai, caminho, valor);
    }

private:
    xmlNsPtr m_ns;
};

// Under Cnpj or Cpf by the document's length; a document of neither length
// is left out, as the schema takes no other.
void documentoLote(Arvore &a, xmlNodePtr pai, const QString &caminho, const QString &doc)
{
    if (doc.size() == 14)
        a.texto(pai, caminho + QStringLiteral("/Cnpj"), doc);
    else if (doc.size() == 11)
        a.texto(pai, caminho + QStringLiteral("/Cpf"), doc);
}

QString enderecoTomador(const ClienteArquivo &c)
{
    // The schema takes at most 125 characters.
    return (limpoLote(c.endereco) + QStringLiteral(", ") + limpoLote(c.numero) + QStringLiteral(" - ") + limpoLote(c.complemento)
            + QLatin1Char(' ') + limpoLote(c.cep) + QStringLiteral(" - ") + limpoLote(c.bairro) + QStringLiteral(" - ")
            + limpoLote(c.cidade) + QLatin1Char('/') + limpoLote(c.estado))
        .left(125);
}

// The schema takes at most 2.000 characters; the register keeps the whole.
QString descricaoServico(const NotaArquivo &n)
{
    if (!n.itens.empty() && n.itens.front().produtoExiste && !n.itens.front().descricao.trimmed().isEmpty())
        return n.itens.front().descricao.trimmed().left(2000).trimmed();
    return QStringLiteral("Serviço Prestado");
}

} // namespace

QString nomeArquivoLote(const QString &razaoSocial, const QString &fimPeriodo)
{
    return NomeArquivoSeguro(razaoSocial.trimmed().left(13) + QLatin1Char('_') + PreparaSefip(fimPeriodo)
                             + QStringLiteral(".xml"));
}

LoteRps loteAbrasf(const EmpresaArquivo &e, const std::vector<NotaArquivo> &notas, const QDate &fimPeriodo)
{
    LoteRps lote;
    std::vector<const NotaArquivo *> lista;
    for (const NotaArquivo &n : notas) {
        if (n.tomada)
            continue;
        if (n.codCliente > 0 && n.cliente.existe)
            lista.push_back(&n);
        else
            lote.semCliente << n.nota;
    }
    lote.quantidade = int(lista.size());

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlNewDoc(x("1.0")), &xmlFreeDoc);
    xmlNodePtr raiz = xmlNewNode(nullptr, x("EnviarLoteRpsEnvio"));
    xmlDocSetRootElement(doc.get(), raiz);
    xmlNsPtr ns = xmlNewNs(raiz, x(NsAbrasf), nullptr);
    xmlSetNs(raiz, ns);
    xmlNewNs(raiz, x("http://www.w3.org/2001/XMLSchema-instance"), x("xsi"));
    xmlNewNs(raiz, x("http://www.w3.org/2001/XMLSchema"), x("xsd"));
    Arvore a(ns);

    const QString docEmpresa = limpoLote(e.cpfCnpj), imEmpresa = limpoLote(e.inscricaoMunicipal);
    const QString municipio = limpoLote(e.codMunir);
    xmlNodePtr loteRps = a.no(raiz, QStringLiteral("LoteRps"));
    xmlNewProp(loteRps, x("Id"), x("1"));
    xmlNewProp(loteRps, x("versao"), x("2.01"));
    a.texto(loteRps, QStringLiteral("NumeroLote"), fimPeriodo.toString(QStringLiteral("yyyyMMdd")));
    documentoLote(a, loteRps, QStringLiteral("CpfCnpj"), docEmpresa);
    a.seHouver(loteRps, QStringLiteral("InscricaoMunicipal"), imEmpresa);
    a.texto(loteRps, QStringLiteral("QuantidadeRps"), QString::number(lote.quantidade));
    xmlNodePtr listaRps = a.no(loteRps, QStringLiteral("ListaRps"));

    for (const NotaArquivo *n : lista) {
        xmlNodePtr rps = xmlNewChild(listaRps, ns, x("Rps"), nullptr);
        xmlNodePtr inf = a.no(rps, QStringLiteral("InfDeclaracaoPrestacaoServico"));
        xmlNodePtr infRps = a.no(inf, QStringLiteral("Rps"));
        xmlNewProp(infRps, x("Id"), x(n->nota.toUtf8().constData()));
        a.texto(infRps, QStringLiteral("IdentificacaoRps/Numero"), n->nota);
        a.texto(infRps, QStringLiteral("IdentificacaoRps/Serie"), QStringLiteral("NFE"));
        a.texto(infRps, QStringLiteral("IdentificacaoRps/Tipo"), QStringLiteral("1"));
        a.texto(infRps, QStringLiteral("DataEmissao"), n->data.toString(QStringLiteral("yyyy-MM-dd")));
        a.texto(infRps, QStringLiteral("Status"), n->valor > 0 ? QStringLiteral("1") : QStringLiteral("2"));
        a.texto(inf, QStringLiteral("Competencia"), n->data.toString(QStringLiteral("yyyy-MM-01")));

        // The shares of what the invoice says was withheld, as its journal lot has them.
        const RetencaoLei10833 ret = parcelasDoRetido(n->valorIra, n->valor);
        const QString v = QStringLiteral("Servico/Valores/");
        a.texto(inf, v + QStringLiteral("ValorServicos"), valorPonto(n->valor));
        a.texto(inf, v + QStringLiteral("ValorDeducoes"), valorPonto(n->vmater));
        a.texto(inf, v + QStringLiteral("ValorPis"), valorPonto(ret.valorPis()));
        a.texto(inf, v + QStringLiteral("ValorCofins"), valorPonto(ret.valorCofins()));
        a.texto(inf, v + QStringLiteral("ValorInss"), valorPonto(n->valorRti));
        a.texto(inf, v + QStringLiteral("ValorIr"), valorPonto(n->valord));
        a.texto(inf, v + QStringLiteral("ValorCsll"), valorPonto(ret.valorCsll()));
        a.texto(inf, v + QStringLiteral("OutrasRetencoes"), QStringLiteral("0.00"));
        a.texto(inf, v + QStringLiteral("ValorIss"), valorPonto(n->iss));
        a.texto(inf, v + QStringLiteral("Aliquota"), valorPonto(e.aliss));
        a.texto(inf, v + QStringLiteral("DescontoIncondicionado"), QStringLiteral("0.00"));
        a.texto(inf, v + QStringLiteral("DescontoCondicionado"), QStringLiteral("0.00"));
        a.texto(inf, QStringLiteral("Servico/IssRetido"), n->issRetido > 0 ? QStringLiteral("1") : QStringLiteral("2"));
        a.texto(inf, QStringLiteral("Servico/ItemListaServico"), e.codServ.trimmed());
        a.seHouver(inf, QStringLiteral("Servico/CodigoCnae"), limpoLote(e.ativi));
        a.texto(inf, QStringLiteral("Servico/Discriminacao"), descricaoServico(*n));
        a.texto(inf, QStringLiteral("Servico/CodigoMunicipio"), municipio);
        a.texto(inf, QStringLiteral("Servico/ExigibilidadeISS"), QStringLiteral("1"));
        a.texto(inf, QStringLiteral("Servico/MunicipioIncidencia"), municipio);

        documentoLote(a, inf, QStringLiteral("Prestador/CpfCnpj"), docEmpresa);
        a.seHouver(inf, QStringLiteral("Prestador/InscricaoMunicipal"), imEmpresa);

        const ClienteArquivo &c = n->cliente;
        documentoLote(a, inf, QStringLiteral("Tomador/IdentificacaoTomador/CpfCnpj"), limpoLote(c.cpfCnpj));
        a.seHouver(inf, QStringLiteral("Tomador/RazaoSocial"), limpoLote(c.razaoSocial));
        a.texto(inf, QStringLiteral("Tomador/Endereco/Endereco"), enderecoTomador(c));
        a.seHouver(inf, QStringLiteral("Tomador/Endereco/CodigoMunicipio"), limpoLote(c.codMunir));
        a.texto(inf, QStringLiteral("OptanteSimplesNacional"),
                e.codTrib.trimmed() == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("2"));
        a.texto(inf, QStringLiteral("IncentivoFiscal"), QStringLiteral("2"));
    }

    xmlChar *saida = nullptr;
    int tamanho = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &saida, &tamanho, "utf-8", 1);
    lote.xml = QByteArray(reinterpret_cast<const char *>(saida), tamanho);
    xmlFree(saida);
    return lote;
}

} // namespace kx::services
