#include "fiscal/ImportaXmlSaida.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace kx::fiscal {

using kx::data::executa;
using kx::data::geraChave;

qint64 ItemSaida::valorDe(double base, double quantidade, double unitario)
{
    return centavos(RoundHalfEven(base > 0 ? base : quantidade * unitario, 2));
}

std::optional<QString> GeraSitrSaida::situacao(double aliquota, const QString &cfop)
{
    if (aliquota == 0)
        return cfop.mid(2, 1) == QLatin1String("4") ? QStringLiteral("F   ") : QStringLiteral("N   ");
    const double centesimos = aliquota * 100.0;
    const qint64 n = std::llround(centesimos);
    if (n <= 0 || n >= 10000 || std::abs(centesimos - double(n)) > 1e-6)
        return std::nullopt;
    return QString::number(n).rightJustified(4, QLatin1Char('0'));
}

LinhaSaida *GeraSitrSaida::procura(const QString &st, const QString &cf)
{
    for (LinhaSaida &l : m_linhas)
        if (l.st == st && l.cf == cf)
            return &l;
    return nullptr;
}

// A cancelled document keeps one line per item, none carrying ICMS, and
// gives no revenue base.
GeraSitrSaida::GeraSitrSaida(const QList<ItemSaida> &itens, bool cancelada, qint64 desconto,
                             std::optional<qint64> total)
{
    static const QString Canc = QStringLiteral("CANC");
    qint64 corrente = 0;
    for (const ItemSaida &item : itens) {
        const std::optional<QString> st = situacao(item.aliquota, item.cfop);
        if (!st)
            throw std::invalid_argument("alíquota de ICMS sem código de situação");
        corrente += item.valor;
        const double icms = item.aliquota / 100.0 * (double(item.valor) / 100.0);
        if (cancelada) {
            m_linhas << LinhaSaida{Canc, item.cfop.left(1) + QStringLiteral(".949"), item.valor, {}, {}};
            continue;
        }
        if (LinhaSaida *l = procura(*st, item.cfop)) {
            l->vap += item.valor;
            if (item.aliquota != 0)
                l->icm = l->icm.value_or(0) + icms;
            continue;
        }
        LinhaSaida l{*st, item.cfop, item.valor, {}, {}};
        if (item.aliquota != 0) {
            l.al = item.aliquota;
            l.icm = icms;
        }
        m_linhas << l;
    }
    m_bcimp = corrente;

    const QString reserva = (itens.isEmpty() ? QStringLiteral("5") : itens.first().cfop.left(1)) + QStringLiteral(".949");
    if (desconto > 0) {
        m_linhas << LinhaSaida{cancelada ? Canc : QStringLiteral("DESC"), reserva, desconto, {}, {}};
        m_bcimp -= desconto;
    }
    if (total && corrente > 0 && corrente < *total) {
        const qint64 resto = *total - corrente;
        LinhaSaida *l = cancelada ? nullptr : procura(QStringLiteral("N   "), reserva);
        if (l)
            l->vap += resto;
        else
            m_linhas << LinhaSaida{cancelada ? Canc : QStringLiteral("N   "), reserva, resto, {}, {}};
        m_bcimp = *total;
    }
    if (cancelada)
        m_bcimp = 0;
    for (const LinhaSaida &l : std::as_const(m_linhas))
        m_valorc += l.vap;
}

namespace {

bool estaEm(const QString &valor, std::initializer_list<const char *> lista)
{
    for (const char *v : lista)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

// 5102 as 5.102; a CFOP already written so is kept.
QString cfopComPonto(const QString &cfop)
{
    const QString c = cfop.trimmed();
    return c.size() == 4 && !c.contains(QLatin1Char('.')) ? c.left(1) + QLatin1Char('.') + c.mid(1) : c.left(5);
}

QString naoImportado(const QString &motivo, const QString &nome)
{
    return QStringLiteral("Não foi importado(") + motivo + QStringLiteral("): ") + nome;
}

} // namespace

bool documentoCancelado(const DocumentoEletronico &doc)
{
    for (const kx::xml::ElementoXml *e : doc.documento.elemento().todos(QStringLiteral("cStat")))
        if (estaEm(e->texto.trimmed(), {"101", "151"}))
            return true;
    for (const GrupoXml &evento : doc.documento.grupos(QStringLiteral("infEvento"))) {
        const QString chave = evento.valor(QStringLiteral("chNFe"));
        if (evento.valor(QStringLiteral("tpEvento")) == QLatin1String("110111")
            && estaEm(evento.valor(QStringLiteral("cStat")), {"135", "136", "155"})
            && (chave.isEmpty() || doc.chave.isEmpty() || chave == doc.chave))
            return true;
    }
    return false;
}

QString nomeLimpo(const QString &nome)
{
    QString t = nome;
    for (QString (*quebra)(const QString &) : {&RetiraEnter1, &RetiraEnter2, &RetiraEnter3})
        t = RemoveEspaco(quebra(PreparaSefip(t).trimmed()));
    return t.trimmed();
}

ImportaXmlSaida::ImportaXmlSaida(TDM &dm)
    : m_dm(dm), m_cadastros(dm),
      m_mipi(dm.OS_Empresas->value(QStringLiteral("MIPI")).toString().trimmed() == QLatin1String("S")),
      m_codIr(dm.OS_Empresas->value(QStringLiteral("COD_TRIB")).toString().trimmed() == QLatin1String("Y")
                  ? QStringLiteral("S")
                  : QStringLiteral("PCLI"))
{
}

ResultadoXml ImportaXmlSaida::importa(const QString &caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    try {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError(f.errorString().toStdString());
        const QByteArray conteudo = f.readAll();
        if (conteudo.trimmed().isEmpty())
            return resultadoXml(ResultadoXml::Situacao::Vazio, QString());
        return importa(leDocumentoXml(conteudo, caminho));
    } catch (const std::exception &e) {
        return resultadoXml(ResultadoXml::Situacao::Erro, QStringLiteral("Erro na leitura-> Arquivo: ") + nome
                                                              + QStringLiteral(" (") + QString::fromUtf8(e.what())
                                                              + QLatin1Char(')'));
    }
}

ResultadoXml ImportaXmlSaida::importa(const DocumentoEletronico &doc)
{
    using S = ResultadoXml::Situacao;
    const QString nome = nomeArquivo(doc);
    if (!doc.lido())
        return resultadoXml(S::NaoFiscal, naoImportado(motivoNaoImportavel(doc), nome));
    const QDate data = primeiraData(doc, {"dEmi", "dhEmi"});
    if (!data.isValid() || doc.numero.isEmpty())
        return resultadoXml(S::NaoFiscal, naoImportado(QStringLiteral("Sem dados"), nome));
    if (doc.tipo == TipoXml::Desconhecido)
        return resultadoXml(S::NaoFiscal, naoImportado(motivoNaoImportavel(doc), nome));
    const QString empresa = m_cadastros.documentoEmpresa();
    if (empresa.isEmpty() || SoNumeros(cnpjOuCpf(doc.emitente())) != empresa)
        return resultadoXml(S::OutroEmitente, naoImportado(QStringLiteral("Não emitido pela empresa"), nome));

    const bool cte = doc.tipo == TipoXml::CTe;
    const QString enf = cte ? QStringLiteral("CTE") : doc.tipo == TipoXml::NFCe ? QStringLiteral("NFC") : QStringLiteral("NFE");
    ResultadoXml r;
    try {
        // A rate the situation code can't hold refuses the document rather
        // than being cut.
        if (!cte && !documentoCancelado(doc))
            for (const ItemXml &item : doc.itens) {
                const QString pIcms = item.valor(QStringLiteral("pICMS"));
                const std::optional<double> al = ValorDecimais(pIcms);
                if (!al || !GeraSitrSaida::situacao(*al, cfopComPonto(item.valor(QStringLiteral("CFOP")))))
                    return resultadoXml(S::Recusado,
                                        naoImportado(QStringLiteral("Alíquota de ICMS inválida: ") + pIcms, nome));
            }
        gravaDocumento(m_dm, m_cadastros.empresa(), QStringLiteral("KX_XML_SAIDA"), [&] {
            r = ResultadoXml();
            const QString lancada = jaLancado(doc, enf, data);
            if (!lancada.isEmpty()) {
                r = resultadoXml(S::JaLancado, lancada);
                return;
            }
            r.situacao = S::Lancado;
            r.id = cte ? gravaCte(doc, data, r.avisos) : gravaNfe(doc, enf, data, r.avisos);
        });
    } catch (const std::exception &e) {
        // The customer dataset may still show a row the savepoint undid.
        m_dm.FS_Cliente->close();
        return resultadoXml(S::Erro, QStringLiteral("Erro ao lançar-> Arquivo: ") + nome + QStringLiteral(" (")
                                         + QString::fromUtf8(e.what()) + QLatin1Char(')'));
    }
    return r;
}

// Any of the company's exits: the same access key, else the same kind,
// number and date of one recorded without a key of its own.
QString ImportaXmlSaida::jaLancado(const DocumentoEletronico &doc, const QString &enf, const QDate &data) const
{
    const QVariant chave = textoColuna(doc.chave, 44);
    const QVariant emp = m_cadastros.empresa();
    const QString selecao = QStringLiteral("select first 1 DATAS, ENF, SNF, NNF from F_SAIDA where COD_EMP = :emp and ");
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    if (!chave.isNull()) {
        q.setSql(selecao + QStringLiteral("CHAVE = :chave order by ID_SAIDA"));
        q.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("chave"), chave}});
        q.open();
    }
    if (chave.isNull() || q.eof()) {
        q.close();
        q.setSql(selecao + QStringLiteral("DATAS = :datas and ENF = :enf and SNF = '1' and NNF = :nnf ")
                 + (chave.isNull() ? QString() : QStringLiteral("and CHAVE is null ")) + QStringLiteral("order by ID_SAIDA"));
        q.setParams({{QStringLiteral("emp"), emp},
                     {QStringLiteral("datas"), diaXml(data)},
                     {QStringLiteral("enf"), enf},
                     {QStringLiteral("nnf"), doc.numero.left(9)}});
        q.open();
    }
    if (q.eof())
        return {};
    return QStringLiteral("Nota já lançada -> Saida..: ")
           + q.asDate(QStringLiteral("DATAS")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Nota: ")
           + q.asString(QStringLiteral("ENF")).trimmed() + QLatin1Char(' ') + q.asString(QStringLiteral("SNF")).trimmed()
           + QLatin1Char(' ') + q.asString(QStringLiteral("NNF"));
}

// The customer of the recipient's CPF/CNPJ, found or created; without one,
// no customer, and the state the file gives.
Parceiro ImportaXmlSaida::cliente(const GrupoXml &grupo, bool cte, const QString &nome, QStringList &avisos)
{
    ParceiroXml p = ParceiroXml::de(grupo);
    p.razao = nomeLimpo(p.razao);
    if (cte)
        p.fone.clear();
    if (p.digitos().isEmpty()) {
        if (cte)
            avisos << QStringLiteral("CNPJ ou CPF em branco(Não foi importado dados do cliente): ") + nome;
        return Parceiro{QVariant(), p.uf.trimmed().left(2)};
    }
    if (p.razao.isEmpty())
        avisos << QStringLiteral("Razão Social em branco(importado como Clientes Diversos): ") + nome;
    return m_cadastros.cliente(p, true);
}

QVariant ImportaXmlSaida::gravaNfe(const DocumentoEletronico &doc, const QString &enf, const QDate &data,
                                   QStringList &avisos)
{
    const QString nome = nomeArquivo(doc);
    const Parceiro cli = cliente(doc.destinatario(), false, nome, avisos);
    const int id = geraChave(m_dm, "GEN_F_SAIDA");
    const bool cancelada = documentoCancelado(doc);

    QList<ItemSaida> itens;
    QVariant natu;
    for (const ItemXml &item : doc.itens) {
        ProdutoXml produto = ProdutoXml::de(item);
        produto.valor = ValorVirgula(item.valor(QStringLiteral("vUnCom")));
        m_cadastros.gravaProduto(produto, false);

        ItemSaida s;
        s.cfop = cfopComPonto(item.valor(QStringLiteral("CFOP")));
        s.aliquota = ValorDecimais(item.valor(QStringLiteral("pICMS"))).value_or(0);
        const std::optional<double> qtd = ValorDecimais(item.valor(QStringLiteral("qCom")));
        const double unitario = valorUnitario(item.valor(QStringLiteral("vUnCom")));
        const double base = ValorCentesimos(item.valor(QStringLiteral("BCICMS")));
        s.valor = ItemSaida::valorDe(base, qtd.value_or(0), unitario);
        itens << s;
        executa(m_dm,
                QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, ID_SAIDA, COD_EMP, ITEM, COD_PRODUTO, COD_CFOP, QTD, "
                               "VALOR, VALORIPI, AL_ICMS, BCICMS, BCICMSR, DESCONTO, SITR) values "
                               "(gen_id(GEN_F_SAIDA_PRODUTOS, 1), :id, :emp, :item, :prod, :cfop, :qtd, :valor, :ipi, "
                               ":al, :bc, :bcst, :desc, :sitr)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("item"), item.numero},
                 {QStringLiteral("prod"), textoColuna(produto.codigo, 14)},
                 {QStringLiteral("cfop"), textoColuna(s.cfop, 5)},
                 {QStringLiteral("qtd"), opcional(qtd)},
                 {QStringLiteral("valor"), unitario},
                 {QStringLiteral("ipi"), m_mipi ? QVariant(ValorCentesimos(item.valor(QStringLiteral("vIPI")))) : QVariant()},
                 {QStringLiteral("al"), s.aliquota},
                 {QStringLiteral("bc"), base},
                 {QStringLiteral("bcst"), ValorCentesimos(item.valor(QStringLiteral("vBCST")))},
                 {QStringLiteral("desc"), ValorCentesimos(item.valor(QStringLiteral("vDesc")))},
                 {QStringLiteral("sitr"), situacaoItem(item).isEmpty() ? QVariant() : QVariant(situacaoItem(item))}});
        const QVariant n = m_cadastros.natureza(s.cfop);
        if (!n.isNull())
            natu = n;
    }

    const GrupoXml total = doc.total();
    const std::optional<double> vnf = ValorVirgula(total.valor(QStringLiteral("vNF")));
    const GeraSitrSaida sitr(itens, cancelada, std::max<qint64>(0, centavos(ValorVirgula(total.valor(QStringLiteral("vDesc"))))),
                             vnf ? std::optional<qint64>(centavos(*vnf)) : std::nullopt);
    for (const LinhaSaida &l : sitr.linhas())
        gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_SAIDA_SITR", "ID_SAIDA", id, l);

    gravaCabecalho({{QStringLiteral("id"), id},
                    {QStringLiteral("nnf"), doc.numero.left(9)},
                    {QStringLiteral("enf"), enf},
                    {QStringLiteral("datas"), diaXml(data)},
                    {QStringLiteral("cif"), QVariant()},
                    {QStringLiteral("chave"), textoColuna(doc.chave, 44)},
                    {QStringLiteral("cli"), cli.codigo},
                    {QStringLiteral("uf"), textoColuna(cli.estado, 2)},
                    {QStringLiteral("valorc"), reais(sitr.valorc())},
                    {QStringLiteral("bcimp"), reais(sitr.bcimp())},
                    {QStringLiteral("bcipi"), m_mipi ? opcional(ValorVirgula(total.valor(QStringLiteral("vBC")))) : QVariant()},
                    {QStringLiteral("idipi"), m_mipi ? opcional(ValorVirgula(total.valor(QStringLiteral("vIPI")))) : QVariant()},
                    {QStringLiteral("natu"), natu},
                    {QStringLiteral("obs"), cancelada ? QVariant(QStringLiteral("Cancelada")) : QVariant()}});
    if (doc.valor(QStringLiteral("indPag")) == QLatin1String("1"))
        gravaParcelasXml(m_dm, m_cadastros.empresa(), "F_SAIDA_FATU", "ID_SAIDA", id, doc.parcelas);
    return id;
}

// A transport service the company provided: one service item and one line.
QVariant ImportaXmlSaida::gravaCte(const DocumentoEletronico &doc, const QDate &data, QStringList &avisos)
{
    // In the layout the receiver comes before the recipient: a CT-e with a
    // receiver is the receiver's.
    const Parceiro cli =
        cliente(doc.grupo(QStringList{QStringLiteral("receb"), QStringLiteral("dest")}), true, nomeArquivo(doc), avisos);
    const int id = geraChave(m_dm, "GEN_F_SAIDA");

    const QString forPag = doc.valor(QStringLiteral("forPag"));
    QVariant cif;
    if (!forPag.isEmpty())
        cif = forPag == QLatin1String("0") ? QStringLiteral("1")
              : forPag == QLatin1String("1") ? QStringLiteral("2")
                                             : QStringLiteral("0");
    const GrupoXml imp = doc.impostos();
    const double base = ValorVirgula(imp.valor(QStringLiteral("vBC"))).value_or(0);
    const double aliquota = ValorVirgula(imp.valor(QStringLiteral("pICMS"))).value_or(0);
    const double icms = ValorVirgula(imp.valor(QStringLiteral("vICMS"))).value_or(0);
    const GrupoXml prestacao = doc.valoresPrestacao();
    const std::optional<double> valor = ValorVirgula(prestacao.valor(QStringLiteral("vTPrest")));

    const QString servico = prestacao.valor(QStringLiteral("xNome"));
    ProdutoXml produto;
    produto.codigo = nomeLimpo(Right(servico, 14).trimmed());
    if (produto.codigo.isEmpty())
        produto.codigo = QStringLiteral("99999");
    produto.descricao = nomeLimpo(servico);
    if (produto.descricao.isEmpty())
        produto.descricao = QStringLiteral("PRESTAÇÃO DE SERVIÇO DE TRANSPORTE");
    produto.unidade = QStringLiteral("UN");
    produto.valor = valor;
    produto.situacao = QStringLiteral("000");
    m_cadastros.gravaProduto(produto, false);

    const QString cfop = !cli.estado.isEmpty() && cli.estado != m_cadastros.estadoEmpresa() ? QStringLiteral("6.353")
                                                                                            : QStringLiteral("5.353");
    executa(m_dm,
            QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, ID_SAIDA, COD_EMP, ITEM, COD_PRODUTO, COD_CFOP, QTD, VALOR, "
                           "AL_ICMS, BCICMS) values (gen_id(GEN_F_SAIDA_PRODUTOS, 1), :id, :emp, 1, :prod, :cfop, 1, "
                           ":valor, :al, :bc)"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("emp"), m_cadastros.empresa()},
             {QStringLiteral("prod"), textoColuna(produto.codigo, 14)},
             {QStringLiteral("cfop"), cfop},
             {QStringLiteral("valor"), opcional(valor)},
             {QStringLiteral("al"), aliquota},
             {QStringLiteral("bc"), base}});
    const qint64 vap = valor ? centavos(RoundHalfEven(*valor, 2)) : 0;
    const LinhaSaida linha{icms > 0 ? QStringLiteral("TR  ") : QStringLiteral("N   "), cfop, vap, aliquota, icms};
    gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_SAIDA_SITR", "ID_SAIDA", id, linha);

    gravaCabecalho({{QStringLiteral("id"), id},
                    {QStringLiteral("nnf"), doc.numero.left(9)},
                    {QStringLiteral("enf"), QStringLiteral("CTE")},
                    {QStringLiteral("datas"), diaXml(primeiraData(doc, {"dhEmi", "dEmi"}))},
                    {QStringLiteral("cif"), cif},
                    {QStringLiteral("chave"), textoColuna(doc.chave, 44)},
                    {QStringLiteral("cli"), cli.codigo},
                    {QStringLiteral("uf"), textoColuna(cli.estado, 2)},
                    {QStringLiteral("valorc"), opcional(valor)},
                    {QStringLiteral("bcimp"), opcional(valor)},
                    {QStringLiteral("bcipi"), QVariant()},
                    {QStringLiteral("idipi"), QVariant()},
                    {QStringLiteral("natu"), QVariant()},
                    {QStringLiteral("obs"), QVariant()}});
    if (forPag == QLatin1String("1"))
        gravaParcelasXml(m_dm, m_cadastros.empresa(), "F_SAIDA_FATU", "ID_SAIDA", id, doc.parcelas);
    return id;
}

void ImportaXmlSaida::gravaCabecalho(const QVariantMap &valores)
{
    QVariantMap v = valores;
    v.insert(QStringLiteral("emp"), m_cadastros.empresa());
    v.insert(QStringLiteral("usu"), kx::data::usuarioAtual(m_dm));
    v.insert(QStringLiteral("codir"), m_codIr);
    executa(m_dm,
            QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, COD_USUARIO, NNF, ENF, SNF, DATAS, CIF_FOB, COD_IR, "
                           "CHAVE, COD_CLI, UF, VALORC, BCIMP, BCIPI, IDIPI, COD_NATU, OBS) values (:id, :emp, :usu, "
                           ":nnf, :enf, '1', :datas, :cif, :codir, :chave, :cli, :uf, :valorc, :bcimp, :bcipi, :idipi, "
                           ":natu, :obs)"),
            v);
}

} // namespace kx::fiscal
