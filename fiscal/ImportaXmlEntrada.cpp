#include "fiscal/ImportaXmlEntrada.h"

#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kx::fiscal {

using kx::data::executa;
using kx::data::geraChave;

namespace {

// The rows of the entry CFOP table: for the company's IPI regime, when the
// exit CFOP's digits c (c1 c2 c3 c4) match, the digits after "P." and
// whether the table of CFOPs must have the candidate. The first row that
// matches decides.
struct RegraCfop
{
    bool mipi;
    bool (*casa)(const QString &c);
    QString (*digitos)(const QString &c);
    bool consulta;
};

const RegraCfop RegrasCfop[] = {
    {true, [](const QString &) { return true; }, [](const QString &c) { return c.mid(1, 3); }, true},
    {false, [](const QString &c) { return c.mid(1, 2) == QLatin1String("40"); },
     [](const QString &) { return QStringLiteral("403"); }, false},
    {false, [](const QString &c) { return c.at(1) == QLatin1Char('4'); },
     [](const QString &c) { return QLatin1Char('1') + c.mid(2, 2); }, true},
    {false, [](const QString &c) { return c.at(3) == QLatin1Char('1'); },
     [](const QString &c) { return c.mid(1, 2) + QLatin1Char('2'); }, true},
    {false, [](const QString &) { return true; }, [](const QString &c) { return c.mid(1, 3); }, true},
};

// The parties a freight bill may be addressed to: sender, recipient and
// the taker, named by its code or given in full.
QStringList partesCte(const DocumentoEletronico &doc)
{
    QStringList partes;
    for (const char *g : {"rem", "dest"})
        partes << SoNumeros(cnpjOuCpf(doc.grupo(QString::fromLatin1(g))));
    const GrupoXml toma3 = doc.grupo({QStringLiteral("toma3"), QStringLiteral("toma03")});
    const QString toma = toma3.valor(QStringLiteral("toma"));
    static const char *const tomadores[] = {"rem", "exped", "receb", "dest"};
    bool ok = false;
    const int n = toma.toInt(&ok);
    if (!toma3.vazio() && ok && n >= 0 && n < 4)
        partes << SoNumeros(cnpjOuCpf(doc.grupo(QString::fromLatin1(tomadores[n]))));
    const GrupoXml toma4 = doc.grupo(QStringLiteral("toma4"));
    if (!toma4.vazio())
        partes << SoNumeros(cnpjOuCpf(toma4));
    partes.removeAll(QString());
    return partes;
}

// The memo's line for the entry the query stands on.
QString linhaJaLancada(const Query &q)
{
    return QStringLiteral("Nota já lançada-> Entrada: ") + q.asDate(QStringLiteral("DATAE")).toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" Nota: ") + q.asString(QStringLiteral("ENF")).trimmed() + QLatin1Char(' ')
           + q.asString(QStringLiteral("SNF")).trimmed() + QLatin1Char(' ') + q.asString(QStringLiteral("NNF"));
}

} // namespace

QString cfopEntrada(const QString &cfopItem, bool mipi, const CfopExiste &existe)
{
    const QString c = cfopItem.trimmed().leftJustified(4, QLatin1Char(' '));
    const QString p = c.at(0) == QLatin1Char('5') ? QStringLiteral("1") : QStringLiteral("2");
    for (const RegraCfop &r : RegrasCfop) {
        if (r.mipi != mipi || !r.casa(c))
            continue;
        const QString candidato = p + QLatin1Char('.') + r.digitos(c);
        return !r.consulta || existe(candidato) ? candidato : p + QStringLiteral(".949");
    }
    return p + QStringLiteral(".949");
}

DiscriminacaoEntrada discriminaEntrada(const QList<ItemEntrada> &itens, const QString &flag, qint64 total,
                                       const CfopExiste &existe)
{
    QList<ItemEntrada> ordem = itens;
    std::stable_sort(ordem.begin(), ordem.end(), [](const ItemEntrada &a, const ItemEntrada &b) {
        return a.aliquota != b.aliquota ? a.aliquota < b.aliquota : a.cfop < b.cfop;
    });
    DiscriminacaoEntrada d;
    qint64 soma = 0; // S
    QString atual;   // the current CFOP
    auto acrescenta = [&](LinhaEntrada l) {
        d.valorc += l.vap;
        d.linhas << l;
    };

    // Items without a rate leave their value to the remainder line.
    for (qsizetype i = 0; i < ordem.size();) {
        const double r = ordem.at(i).aliquota;
        atual = ordem.at(i).cfop;
        qint64 base = 0;
        if (r > 0) {
            for (; i < ordem.size() && ordem.at(i).aliquota == r && ordem.at(i).cfop == atual; ++i)
                if (ordem.at(i).base > 0)
                    base += ordem.at(i).base;
        } else {
            ++i;
        }
        if (base <= 0)
            continue;
        LinhaEntrada l;
        l.st = QString::number(std::llround(r * 100.0)).rightJustified(4, QLatin1Char('0')).left(4);
        if (!existe(atual))
            atual = atual.left(2) + QStringLiteral("949");
        l.cf = atual;
        l.vap = base;
        l.al = r;
        l.icm = r / 100.0 * (double(base) / 100.0);
        l.cfopNatureza = atual;
        l.naturezaSempre = true;
        acrescenta(l);
        soma += base;
        atual.clear();
    }

    qint64 ipi = 0;
    for (const ItemEntrada &item : std::as_const(ordem))
        if (item.ipi > 0) {
            atual = item.cfop;
            ipi += item.ipi;
        }
    if (ipi > 0) {
        LinhaEntrada l;
        l.st = QStringLiteral("IPI ");
        l.cf = atual.left(2) + QStringLiteral("949");
        l.vap = ipi;
        l.cfopNatureza = atual;
        l.naturezaSempre = true;
        acrescenta(l);
        soma += ipi;
        atual.clear();
    }

    // The remainder line takes the current CFOP, or the side's ".949".
    if (soma < total) {
        if (!existe(atual))
            atual = flag + QStringLiteral(".949");
        LinhaEntrada l;
        l.st = QStringLiteral("N   ");
        l.cf = atual;
        l.vap = total - soma;
        l.cfopNatureza = atual;
        acrescenta(l);
    }
    return d;
}

ImportaXmlEntrada::ImportaXmlEntrada(TDM &dm)
    : m_dm(dm), m_cadastros(dm),
      m_mipi(dm.OS_Empresas->value(QStringLiteral("MIPI")).toString().trimmed() == QLatin1String("S"))
{
}

ResultadoXml ImportaXmlEntrada::importa(const QString &caminho)
{
    try {
        return importa(leArquivoXml(caminho));
    } catch (const std::exception &e) {
        return resultadoXml(ResultadoXml::Situacao::Erro, QStringLiteral("Erro na leitura-> Arquivo: ")
                                                           + QFileInfo(caminho).fileName() + QStringLiteral(" (")
                                                           + QString::fromUtf8(e.what()) + QLatin1Char(')'));
    }
}

ResultadoXml ImportaXmlEntrada::importa(const DocumentoEletronico &doc)
{
    using S = ResultadoXml::Situacao;
    const QString nome = nomeArquivo(doc);
    const QString motivo = motivoNaoImportavel(doc);
    if (!motivo.isEmpty())
        return resultadoXml(S::NaoFiscal, motivo + QStringLiteral("-> Arquivo: ") + nome);
    if (!destinadoAEmpresa(doc))
        return resultadoXml(S::OutroDestinatario, QStringLiteral("Documento não destinado à empresa-> Arquivo: ") + nome);

    const bool cte = doc.tipo == TipoXml::CTe;
    const QDate datad = cte ? primeiraData(doc, {"dhEmi"}) : primeiraData(doc, {"dEmi", "dhEmi"});
    QDate datae = cte ? datad : primeiraData(doc, {"dSaiEnt", "dhSaiEnt"});
    if (!datae.isValid())
        datae = datad;
    if (!datae.isValid())
        return resultadoXml(S::Erro, QStringLiteral("Documento sem data de emissão-> Arquivo: ") + nome);

    ResultadoXml r;
    try {
        gravaDocumento(m_dm, m_cadastros.empresa(), QStringLiteral("KX_XML_ENTRADA"), [&] {
            const QString lancada = jaLancado(doc, datae);
            if (!lancada.isEmpty()) {
                r = resultadoXml(S::JaLancado, lancada);
                return;
            }
            r = resultadoXml(S::Lancado, QString());
            r.id = cte ? gravaCte(doc, datae) : gravaNfe(doc, datad, datae);
        });
    } catch (const std::exception &e) {
        // The supplier dataset may still show a row the savepoint undid.
        m_dm.FS_Fornecedor->close();
        return resultadoXml(S::Erro, QStringLiteral("Erro ao lançar-> Arquivo: ") + nome + QStringLiteral(" (")
                                      + QString::fromUtf8(e.what()) + QLatin1Char(')'));
    }
    return r;
}

bool ImportaXmlEntrada::destinadoAEmpresa(const DocumentoEletronico &doc) const
{
    const QString empresa = m_cadastros.documentoEmpresa();
    if (empresa.isEmpty())
        return false;
    if (doc.tipo == TipoXml::CTe)
        return partesCte(doc).contains(empresa);
    return SoNumeros(cnpjOuCpf(doc.destinatario())) == empresa;
}

QString ImportaXmlEntrada::jaLancadaPelaChave(const QString &chave) const
{
    if (chave.trimmed().isEmpty())
        return {};
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 DATAE, ENF, SNF, NNF from F_ENTRADA where COD_EMP = :emp and "
                            "CHAVE = :chave order by ID_ENTRADA"));
    q.setParams({{QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("chave"), textoColuna(chave, 44)}});
    q.open();
    return q.eof() ? QString() : linhaJaLancada(q);
}

// The same number, kind and date, or the same access key.
QString ImportaXmlEntrada::jaLancado(const DocumentoEletronico &doc, const QDate &datae) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 DATAE, ENF, SNF, NNF from F_ENTRADA where COD_EMP = :emp and "
                            "((DATAE = :datae and ENF = :enf and SNF = '1' and NNF = :nnf) or CHAVE = :chave) "
                            "order by ID_ENTRADA"));
    q.setParams({{QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("datae"), diaXml(datae)},
                 {QStringLiteral("enf"), doc.tipo == TipoXml::CTe ? QStringLiteral("CTE") : QStringLiteral("NFE")},
                 {QStringLiteral("nnf"), doc.numero.left(9)},
                 {QStringLiteral("chave"), textoColuna(doc.chave, 44)}});
    q.open();
    return q.eof() ? QString() : linhaJaLancada(q);
}

namespace {

QVariantMap cabecalho(TDM &dm, const QVariant &emp, int id, const DocumentoEletronico &doc, const QString &enf,
                      const QDate &datad, const QDate &datae, const Parceiro &fornecedor)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("emp"), emp},
            {QStringLiteral("usu"), kx::data::usuarioAtual(dm)},
            {QStringLiteral("nnf"), doc.numero.left(9)},
            {QStringLiteral("enf"), enf},
            {QStringLiteral("datad"), diaXml(datad)},
            {QStringLiteral("datae"), diaXml(datae)},
            {QStringLiteral("chave"), textoColuna(doc.chave, 44)},
            {QStringLiteral("forn"), fornecedor.codigo},
            {QStringLiteral("uf"), textoColuna(fornecedor.estado, 2)}};
}

const QString InsereCabecalho = QStringLiteral(
    "insert into F_ENTRADA (ID_ENTRADA, COD_EMP, COD_USUARIO, NNF, ENF, SNF, DATAD, DATAE, CHAVE, COD_FOR, UF, "
    "VALORC, BCIPI, ICIPI, CIF_FOB, COD_NATU) values (:id, :emp, :usu, :nnf, :enf, '1', :datad, :datae, :chave, "
    ":forn, :uf, :valorc, :bcipi, :icipi, :cif, :natu)");

} // namespace

QVariant ImportaXmlEntrada::gravaNfe(const DocumentoEletronico &doc, const QDate &datad, const QDate &datae)
{
    const Parceiro fornecedor = m_cadastros.fornecedor(ParceiroXml::de(doc.emitente()));
    QString flag = !fornecedor.estado.isEmpty() && fornecedor.estado != m_cadastros.estadoEmpresa()
                       ? QStringLiteral("2")
                       : QStringLiteral("1");
    const int id = geraChave(m_dm, "GEN_F_ENTRADA");
    QVariantMap cab = cabecalho(m_dm, m_cadastros.empresa(), id, doc, QStringLiteral("NFE"), datad, datae, fornecedor);

    const auto existe = [this](const QString &cfop) { return m_cadastros.cfopExiste(cfop); };
    QList<ItemEntrada> itens;
    QList<QVariantMap> linhasItens;
    for (const ItemXml &item : doc.itens) {
        const ProdutoXml produto = ProdutoXml::de(item);
        m_cadastros.gravaProduto(produto, true);
        ItemEntrada e;
        e.cfop = cfopEntrada(item.valor(QStringLiteral("CFOP")), m_mipi, existe);
        flag = e.cfop.left(1);
        const std::optional<double> aliquota = ValorDecimais(item.valor(QStringLiteral("pICMS")));
        e.aliquota = aliquota.value_or(0);
        e.base = centavos(ValorCentesimos(item.valor(QStringLiteral("BCICMS"))));
        // The IPI is part of what the document costs whatever the company's
        // IPI books: the breakdown and the EFD's analytical lines add it.
        const double ipi = ValorCentesimos(item.valor(QStringLiteral("vIPI")));
        e.ipi = centavos(ipi);
        itens << e;
        const QString situacao = situacaoItem(item);
        executa(m_dm,
                QStringLiteral("insert into F_ENTRADA_PRODUTOS (ID, ID_ENTRADA, COD_EMP, ITEM, COD_PRODUTO, COD_CFOP, "
                               "QTD, VALOR, VALORIPI, AL_ICMS, BCICMS, BCICMSR, FRETE, OUTRAS, DESCONTO, SITR) values "
                               "(gen_id(GEN_F_ENTRADA_PRODUTOS, 1), :id, :emp, :item, :prod, :cfop, :qtd, :valor, "
                               ":ipi, :al, :bc, :bcst, :frete, :outras, :desc, :sitr)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("item"), item.numero},
                 {QStringLiteral("prod"), textoColuna(produto.codigo, 14)},
                 {QStringLiteral("cfop"), e.cfop},
                 {QStringLiteral("qtd"), opcional(ValorDecimais(item.valor(QStringLiteral("qCom"))))},
                 {QStringLiteral("valor"), valorUnitario(item.valor(QStringLiteral("vUnCom")))},
                 {QStringLiteral("ipi"), ipi},
                 {QStringLiteral("al"), opcional(aliquota)},
                 {QStringLiteral("bc"), reais(e.base)},
                 {QStringLiteral("bcst"), ValorCentesimos(item.valor(QStringLiteral("vICMSST")))},
                 {QStringLiteral("frete"), ValorCentesimos(item.valor(QStringLiteral("vFrete")))},
                 {QStringLiteral("outras"), ValorCentesimos(item.valor(QStringLiteral("vOutro")))},
                 {QStringLiteral("desc"), ValorCentesimos(item.valor(QStringLiteral("vDesc")))},
                 {QStringLiteral("sitr"), situacao.isEmpty() ? QVariant() : QVariant(situacao)}});
    }

    const GrupoXml total = doc.total();
    const std::optional<double> valorNota = ValorVirgula(total.valor(QStringLiteral("vNF")));
    const DiscriminacaoEntrada d = discriminaEntrada(itens, flag, centavos(valorNota), existe);

    QVariant natu;
    for (const LinhaEntrada &l : d.linhas) {
        gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_ENTRADA_SITR", "ID_ENTRADA", id, l);
        if (l.naturezaSempre || natu.isNull()) {
            const QVariant n = m_cadastros.natureza(l.cfopNatureza);
            if (!n.isNull())
                natu = n;
        }
    }
    // The accounting value is the document's total, as the books and the
    // EFD's C100 carry it.
    cab.insert(QStringLiteral("valorc"), valorNota ? reais(centavos(valorNota)) : reais(d.valorc));
    cab.insert(QStringLiteral("bcipi"), m_mipi ? opcional(ValorVirgula(total.valor(QStringLiteral("vBC")))) : QVariant());
    cab.insert(QStringLiteral("icipi"), m_mipi ? opcional(ValorVirgula(total.valor(QStringLiteral("vIPI")))) : QVariant());
    cab.insert(QStringLiteral("cif"), QVariant());
    cab.insert(QStringLiteral("natu"), natu);
    executa(m_dm, InsereCabecalho, cab);
    gravaParcelasXml(m_dm, m_cadastros.empresa(), "F_ENTRADA_DUPL", "ID_ENTRADA", id, doc.parcelas);
    return id;
}

QVariant ImportaXmlEntrada::gravaCte(const DocumentoEletronico &doc, const QDate &data)
{
    // The carrier is the emitter; the first CNPJ of the file may be the
    // taker's, that is the company's own.
    const Parceiro fornecedor = m_cadastros.fornecedor(ParceiroXml::de(doc.emitente()));
    const int id = geraChave(m_dm, "GEN_F_ENTRADA");
    QVariantMap cab = cabecalho(m_dm, m_cadastros.empresa(), id, doc, QStringLiteral("CTE"), data, data, fornecedor);

    const QString forPag = doc.valor(QStringLiteral("forPag"));
    QVariant cif;
    if (!forPag.isEmpty())
        cif = forPag == QLatin1String("0") ? QStringLiteral("1")
              : forPag == QLatin1String("1") ? QStringLiteral("2")
                                             : QStringLiteral("0");
    const std::optional<double> valor = ValorVirgula(doc.valoresPrestacao().valor(QStringLiteral("vTPrest")));
    const GrupoXml imp = doc.impostos();
    const std::optional<double> aliquota = ValorVirgula(imp.valor(QStringLiteral("pICMS")));
    const double icms = ValorVirgula(imp.valor(QStringLiteral("vICMS"))).value_or(0);

    LinhaEntrada l;
    l.st = icms > 0 ? QStringLiteral("TR  ") : QStringLiteral("N   ");
    l.cf = !fornecedor.estado.isEmpty() && fornecedor.estado != m_cadastros.estadoEmpresa() ? QStringLiteral("2.353")
                                                                                              : QStringLiteral("1.353");
    l.vap = centavos(valor);
    l.al = aliquota;
    l.icm = icms;
    gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_ENTRADA_SITR", "ID_ENTRADA", id, l);

    cab.insert(QStringLiteral("valorc"), opcional(valor));
    cab.insert(QStringLiteral("bcipi"), QVariant());
    cab.insert(QStringLiteral("icipi"), QVariant());
    cab.insert(QStringLiteral("cif"), cif);
    cab.insert(QStringLiteral("natu"), m_cadastros.natureza(l.cf));
    executa(m_dm, InsereCabecalho, cab);
    if (forPag == QLatin1String("1"))
        gravaParcelasXml(m_dm, m_cadastros.empresa(), "F_ENTRADA_DUPL", "ID_ENTRADA", id, doc.parcelas);
    return id;
}

} // namespace kx::fiscal
