#include "fiscal/LeituraXml.h"

#include "common/DateRoutines.h"
#include "common/DocumentValidation.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace kx::fiscal {

using kx::xml::ElementoXml;

GrupoXml::GrupoXml(ElementoXml elemento)
    : m_elemento(std::move(elemento))
    , m_vazio(false)
{
}

QString GrupoXml::valor(const QString &tag) const
{
    const ElementoXml *e = m_elemento.procura(tag, true);
    return e ? e->texto.trimmed() : QString();
}

GrupoXml GrupoXml::grupo(const QString &nomeGrupo) const
{
    return grupo(QStringList{nomeGrupo});
}

GrupoXml GrupoXml::grupo(const QStringList &nomes) const
{
    const ElementoXml *e = m_elemento.procura(nomes);
    return e ? GrupoXml(*e) : GrupoXml();
}

QList<GrupoXml> GrupoXml::grupos(const QString &nomeGrupo) const
{
    QList<GrupoXml> lista;
    for (const ElementoXml *e : m_elemento.todos(nomeGrupo))
        lista.append(GrupoXml(*e));
    return lista;
}

QString ItemXml::valor(const QString &tag) const
{
    return tag == QLatin1String("BCICMS") ? bcIcms : det.valor(tag);
}

QString DocumentoEletronico::dataEmissao() const
{
    const QString dEmi = valor(QStringLiteral("dEmi"));
    return DataXML(dEmi.isEmpty() ? valor(QStringLiteral("dhEmi")) : dEmi);
}

namespace {

const QRegularExpression &quarentaEQuatro()
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{44}$"));
    return re;
}

// The Id attribute ("NFe" or "CTe" and the 44 digits) wherever it stands in
// the tag; else the key the authorisation protocol repeats.
QString chaveDe(const GrupoXml &doc)
{
    const GrupoXml info = doc.grupo(QStringList{QStringLiteral("infNFe"), QStringLiteral("infCte")});
    const QString id = info.atributo(QStringLiteral("Id")).trimmed().mid(3);
    if (quarentaEQuatro().match(id).hasMatch())
        return id;
    for (const char *tag : {"chNFe", "chCTe"}) {
        const QString ch = doc.valor(QString::fromLatin1(tag));
        if (quarentaEQuatro().match(ch).hasMatch())
            return ch;
    }
    return {};
}

ItemXml itemDe(const GrupoXml &det, int posicao)
{
    ItemXml item;
    bool ok = false;
    const int n = det.atributo(QStringLiteral("nItem")).trimmed().toInt(&ok);
    item.numero = ok ? n : posicao;
    item.bcIcms = det.grupo(QStringLiteral("ICMS")).valor(QStringLiteral("vBC"));
    item.det = det;
    return item;
}

// The instalment's own number, else the document's number and the count:
// glued when the number element is there but empty, with a hyphen when it
// is missing.
ParcelaXml parcelaDe(const GrupoXml &dup, int contagem, const QString &numeroDocumento)
{
    ParcelaXml p;
    const bool temNumero = dup.elemento().procura(QStringLiteral("nDup"), true) != nullptr;
    p.numero = dup.valor(QStringLiteral("nDup"));
    if (p.numero.isEmpty())
        p.numero = numeroDocumento.trimmed() + (temNumero ? QString() : QStringLiteral("-"))
                   + QString::number(contagem);
    p.vencimento = DataXML(dup.valor(QStringLiteral("dVenc")));
    p.valor = ValorVirgula(dup.valor(QStringLiteral("vDup")));
    return p;
}

} // namespace

DocumentoEletronico leDocumentoXml(const QByteArray &conteudo, const QString &arquivo)
{
    DocumentoEletronico doc;
    doc.arquivo = arquivo;
    kx::xml::LeituraXml leitura = kx::xml::leXml(conteudo);
    if (!leitura.lida()) {
        doc.erro = leitura.erro;
        doc.grandeDemais = leitura.grandeDemais;
        return doc;
    }
    doc.documento = GrupoXml(std::move(leitura.raiz));

    doc.modelo = doc.valor(QStringLiteral("mod"));
    doc.numero = doc.valor(QStringLiteral("nNF"));
    // The number counts only inside the information group of the layout's
    // own namespace: a look-alike of another namespace is no fiscal document.
    const auto noEspaco = [&doc](const char *grupo, const char *espaco) {
        const GrupoXml g = doc.grupo(QString::fromLatin1(grupo));
        return !g.vazio() && g.elemento().espaco == QLatin1String(espaco);
    };
    if (!doc.numero.isEmpty()) {
        if (noEspaco("infNFe", EspacoNFe))
            doc.tipo = doc.modelo == QLatin1String("65") ? TipoXml::NFCe : TipoXml::NFe;
    } else {
        doc.numero = doc.valor(QStringLiteral("nCT"));
        if (!doc.numero.isEmpty() && noEspaco("infCte", EspacoCTe))
            doc.tipo = TipoXml::CTe;
    }
    doc.chave = chaveDe(doc.documento);

    const QList<GrupoXml> dets = doc.documento.grupos(QStringLiteral("det"));
    for (int i = 0; i < dets.size(); ++i)
        doc.itens.append(itemDe(dets.at(i), i + 1));

    const QList<GrupoXml> dups = doc.cobranca().grupos(QStringLiteral("dup"));
    try {
        for (int i = 0; i < dups.size(); ++i)
            doc.parcelas.append(parcelaDe(dups.at(i), i + 1, doc.numero));
    } catch (const EConvertError &e) {
        doc.erro = QStringLiteral("parcela %1: %2").arg(doc.parcelas.size() + 1).arg(QString::fromUtf8(e.what()));
        doc.parcelas.clear();
    }
    return doc;
}

QString chaveSemLer(const QByteArray &conteudo)
{
    // The first Id of an NF-e or CT-e is its information group's; the
    // signature refers to it by URI, not by Id.
    for (const char *marca : {"Id=\"NFe", "Id=\"CTe", "Id='NFe", "Id='CTe"}) {
        const qsizetype p = conteudo.indexOf(marca);
        if (p < 0)
            continue;
        const QString chave = QString::fromLatin1(conteudo.mid(p + 7, 44));
        const QChar fecho = p + 51 < conteudo.size() ? QChar::fromLatin1(conteudo.at(p + 51)) : QChar();
        if (quarentaEQuatro().match(chave).hasMatch() && (fecho == QLatin1Char('"') || fecho == QLatin1Char('\'')))
            return chave;
    }
    return {};
}

DocumentoEletronico leArquivoXml(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                              .arg(caminho, f.errorString())
                              .toStdString());
    return leDocumentoXml(f.readAll(), caminho);
}

QString DataXML(const QString &valor)
{
    const QString t = valor.trimmed();
    if (t.size() < 10)
        return {};
    return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.mid(0, 4);
}

QDate dataXml(const QString &valor)
{
    return QDate::fromString(DataXML(valor), QStringLiteral("dd/MM/yyyy"));
}

namespace {

[[noreturn]] void naoNumerico(const QString &valor)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(valor).toStdString());
}

// A decimal with the point as separator, as the layouts write amounts.
double decimal(const QString &valor)
{
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(valor).hasMatch())
        naoNumerico(valor);
    return valor.toDouble();
}

} // namespace

std::optional<double> ValorVirgula(const QString &valor)
{
    const QString t = valor.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return decimal(t);
}

// The layouts give these amounts two decimals or none ("100" is a hundred,
// not one): the value is read as written and kept to the cent.
double ValorCentesimos(const QString &valor)
{
    const QString t = valor.trimmed();
    if (t.isEmpty())
        return 0.0;
    return RoundHalfAway(decimal(t), 2);
}

std::optional<double> ValorDecimais(const QString &valor)
{
    const QString t = valor.trimmed().isEmpty() ? QStringLiteral("0.00") : valor.trimmed();
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    QString digitos = t;
    digitos.remove(QLatin1Char('.'));
    bool ok = false;
    const qlonglong inteiro = digitos.toLongLong(&ok);
    if (!ok)
        naoNumerico(valor);
    if (ponto <= 0)
        return double(inteiro);
    const qsizetype decimais = t.size() - ponto - 1;
    if (decimais > 4)
        return std::nullopt;
    return double(inteiro) / std::pow(10.0, double(decimais));
}

double valorUnitario(const QString &valor)
{
    const QString t = valor.trimmed();
    return t.isEmpty() ? 0.0 : decimal(t);
}

QString formataCep(const QString &valor)
{
    return valor.mid(0, 5) + QLatin1Char('-') + valor.mid(5, 3);
}

// Ten digits make a fixed line; eleven a mobile line, whose extra digit
// belongs to the number.
QString formataFone(const QString &valor)
{
    const int meio = valor.size() >= 11 ? 5 : 4;
    return QLatin1Char('(') + valor.mid(0, 2) + QLatin1Char(')') + valor.mid(2, meio) + QLatin1Char('-')
           + valor.mid(2 + meio, 4);
}

QString cnpjOuCpf(const GrupoXml &grupo)
{
    const QString cnpj = grupo.valor(QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? mascaraCpf(grupo.valor(QStringLiteral("CPF"))) : mascaraCnpj(cnpj);
}

QString codigoProduto(const QString &valor)
{
    return Right(valor.trimmed(), 14).trimmed();
}

QString cstItem(const QString &valor)
{
    return QLatin1Char('0') + valor;
}

QString situacaoItem(const ItemXml &item)
{
    const GrupoXml icms = item.det.grupo(QStringLiteral("ICMS"));
    const QString cst = icms.valor(QStringLiteral("CST"));
    if (cst.isEmpty())
        return {};
    const QString origem = icms.valor(QStringLiteral("orig"));
    return (origem.isEmpty() ? QStringLiteral("0") : origem.left(1)) + cst.right(2).rightJustified(2, QLatin1Char('0'));
}

QString unidadeItem(const QString &valor)
{
    return valor.toUpper();
}

} // namespace kx::fiscal
