#include "cash/BoletoA4.h"

#include "cash/CalculaBol.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/ReportDocument.h"

#include <QDir>

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::cash {

namespace {

QString texto(const Dataset &ds, const char *column)
{
    return ds.field(QLatin1String(column))->asString();
}

QDate data(const Dataset &ds, const char *column)
{
    return ds.field(QLatin1String(column))->asDate();
}

double valorDe(const Dataset &ds, const char *column)
{
    return ds.field(QLatin1String(column))->asDouble();
}

} // namespace

DadosBoleto DadosBoleto::daLinha(const Dataset &bol)
{
    DadosBoleto b;
    b.vencimento = data(bol, "VENCIMENTO");
    b.numDocumento = texto(bol, "NUM_DOCUMENTO");
    b.nossoNum = texto(bol, "NOSSO_NUM");
    b.barras = texto(bol, "LINHA_DIG");
    b.linha = texto(bol, "COD_BARRA");
    b.codBanco = texto(bol, "COD_BANCO");
    b.dvBanco = texto(bol, "DV_BANCO");
    b.agencia = texto(bol, "NUM_AGENCIA");
    b.numConta = texto(bol, "NUM_CONTA");
    b.dvConta = texto(bol, "DV_CONTA");
    b.carteira = texto(bol, "CODIGOCARTEIRA");
    b.especieDocumento = texto(bol, "ESPECIEDOCUMENTO");
    b.aceite = texto(bol, "ACEITE");
    b.codigoCedente = texto(bol, "CODIGOCEDENTE");
    b.emissao = data(bol, "EMISSAO");
    b.valor = valorDe(bol, "VALOR");
    b.acrescimos = valorDe(bol, "ACRESCIMOS");
    b.coment1 = texto(bol, "COMENT1");
    b.coment2 = texto(bol, "COMENT2");
    b.sacado = texto(bol, "SACADO");
    b.obsrec = texto(bol, "OBSREC");
    b.razaoSocial = texto(bol, "RAZAO_SOCIAL");
    b.cpfCnpj = texto(bol, "CPF_CNPJ");
    b.endereco = texto(bol, "ENDERECO");
    b.numero = texto(bol, "NUMERO");
    b.complemento = texto(bol, "COMPLEMENTO");
    b.bairro = texto(bol, "BAIRRO");
    b.cidade = texto(bol, "CIDADE");
    b.estado = texto(bol, "ESTADO");
    b.cep = texto(bol, "CEP");
    b.localPag1 = texto(bol, "LOCAL_PAG1");
    b.localPag2 = texto(bol, "LOCAL_PAG2");
    return b;
}

JanelaResumo janelaResumo(const QDate &inicioPeriodo)
{
    const QDate antes = inicioPeriodo.addDays(-15);
    const QDate depois = inicioPeriodo.addDays(15);
    return {QDate(antes.year(), antes.month(), 1), depois.addDays(-depois.day())};
}

QString valorNoBoleto(double valor)
{
    return FormatFloat(QStringLiteral("###,###,###0.00"), valor);
}

TextosDoBoleto::TextosDoBoleto(CondominioBoleto condominio)
    : m_condominio(std::move(condominio))
{
}

namespace {

const RecebivelDaLista *procura(const QList<RecebivelDaLista> &lista, QString RecebivelDaLista::*coluna,
                                const QString &valor)
{
    for (const RecebivelDaLista &r : lista)
        if (r.*coluna == valor)
            return &r;
    return nullptr;
}

} // namespace

TextosBoleto TextosDoBoleto::RLBand3BeforePrint(const DadosBoleto &b) const
{
    TextosBoleto t;
    for (int i = 0; i < TextosBoleto::SlotsResumo; ++i) {
        t.resumoTexto << QString();
        t.resumoValor << QString();
    }
    // The account columns are of fixed width: their blanks are no part of the number.
    const QString agencia = StrZero(b.agencia.trimmed(), 4);
    if (b.codBanco.trimmed() == QLatin1String("104"))
        t.agenciaCodigo = agencia + QLatin1Char('/') + b.codigoCedente.trimmed();
    else
        t.agenciaCodigo =
            agencia + QLatin1Char('/') + b.numConta.trimmed() + QLatin1Char('-') + b.dvConta.trimmed();
    t.carteiraNossoNum = b.carteira + QLatin1Char('/') + b.nossoNum;
    t.endereco1 = b.endereco.trimmed() + QStringLiteral(", ") + b.numero.trimmed() + QLatin1Char(' ')
                  + b.complemento.trimmed();
    t.endereco2 = b.cep.trimmed() + QString(7, QLatin1Char(' ')) + b.bairro.trimmed() + QStringLiteral(" - ")
                  + b.cidade.trimmed() + QStringLiteral(" - ") + b.estado.trimmed();
    if (b.acrescimos > 0) {
        t.acrescimos = valorNoBoleto(b.acrescimos);
        t.total = valorNoBoleto(b.valor + b.acrescimos);
    }
    if (!m_condominio.ativo)
        return t;

    // A receivable the list does not hold gets nothing: another unit's
    // reference or summary would be charged to this payer.
    if (const RecebivelDaLista *r = procura(m_condominio.lista, &RecebivelDaLista::nossoNum, b.nossoNum))
        t.refUnidade = QStringLiteral("REF. UNIDS: ") + r->numapt;
    if (!m_condominio.resumo || !m_condominio.orcamento)
        return t;
    const RecebivelDaLista *r = procura(m_condominio.lista, &RecebivelDaLista::numDocumento, b.numDocumento);
    if (!r)
        return t;
    const QList<LinhaResumo> linhas = m_condominio.orcamento(r->numapt, janelaResumo(m_condominio.inicioPeriodo));
    for (int i = 0; i < linhas.size() && i < TextosBoleto::SlotsResumo; ++i) {
        const LinhaResumo &l = linhas.at(i);
        t.resumoTexto[i] = l.item.trimmed().left(2) + QLatin1Char(' ') + l.descricao.trimmed().left(30);
        t.resumoValor[i] = FormatStr(QStringLiteral("%12s"), valorNoBoleto(l.valor));
    }
    return t;
}

QList<LinhaResumo> orcamentoDoMes(TDM &dm, int codEmp, const QString &numapt, const JanelaResumo &janela)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    // DATAL is a timestamp: the whole of the last day counts.
    q.setSql(QStringLiteral("select ITEM, DESCRICAO, VALOR from M_Orca_Mes\nWhere cod_emp = :emp\nAND numapt = :apt\n"
                            "AND datal >= :vmesi AND datal < :vmesf\nORDER BY item"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("apt"), numapt);
    q.setParam(QStringLiteral("vmesi"), janela.inicio.startOfDay());
    q.setParam(QStringLiteral("vmesf"), janela.fim.addDays(1).startOfDay());
    QList<LinhaResumo> linhas;
    for (q.open(); !q.eof(); q.next())
        linhas.append({q.asString(QStringLiteral("ITEM")), q.asString(QStringLiteral("DESCRICAO")),
                       q.asDouble(QStringLiteral("VALOR"))});
    return linhas;
}

LogosDosBancos::LogosDosBancos(TDM &dm)
    : m_dm(dm)
{
}

QImage LogosDosBancos::logo(const QString &codBanco)
{
    const QString banco = codBanco.trimmed();
    auto it = m_logos.constFind(banco);
    if (it != m_logos.constEnd())
        return *it;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = :banco"));
    q.setParam(QStringLiteral("banco"), banco);
    q.open();
    QImage img;
    if (!q.eof())
        img.loadFromData(q.value(QStringLiteral("LOGOTIPO")).toByteArray());
    m_logos.insert(banco, img);
    return img;
}

namespace {

const QString Arial = QStringLiteral("Arial");

ReportFont fonte(int altura, bool negrito = false, const QString &familia = Arial)
{
    ReportFont f;
    f.family = familia;
    f.height = altura;
    f.bold = negrito;
    return f;
}

const ReportFont Legenda = fonte(5);
const ReportFont Dado = fonte(11, true);
const ReportFont Comum = fonte(11);

// Where one part of the slip puts its boxes and data, in band units.
struct Parte
{
    bool compensacao = false;
    double dy = 0;       // rules and captions of this part lie this much lower
    double dx = 0;       // and this much to the right, except the right column
    double esquerda = 0; // the rules' span
    double direita = 0;
    double colunaDireita = 0;
    double ultimaRegra = 0;
    QPointF logo, codigo, traco, digito;
    QPointF local1, local2, vencimento, sacado, agencia;
    QPointF dataDoc, numDoc, especie, aceite, dataProc, nossoNum;
    QPointF carteira, moeda, valorDoc;
    QPointF obsrec, coment1, coment2, mora, cobrado, refUnidade;
    QPointF razao, cpfCnpj, endereco1, endereco2, carteiraPagador, autenticacao;
    QString textoAutenticacao;
    double resumoEsquerda, resumoDireita;         // left of the slot texts
    double valorEsquerda, valorDireita;           // right edge of their values
    double topoEsquerda[4], topoDireita[4];
};

const Parte Recibo{false, 0, 0, 62, 716, 558, 619,
                   {64, 331}, {163, 333}, {200, 336}, {206, 333},
                   {130, 362}, {130, 373}, {700, 368}, {73, 397}, {700, 395},
                   {74, 421}, {173, 421}, {298, 421}, {399, 421}, {463, 421}, {700, 420},
                   {173, 443}, {253, 443}, {700, 442},
                   {117, 522}, {117, 537}, {117, 553}, {700, 505}, {700, 550}, {556, 552},
                   {100, 572}, {558, 576}, {100, 587}, {100, 602}, {574, 594}, {607, 621},
                   QStringLiteral("AUTENTICAÇÃO MECÂNICA"),
                   117, 340, 300, 523, {462, 476, 490, 504}, {462, 477, 491, 505}};

const Parte Compensacao{true, 355, 3, 63, 717, 554, 973,
                        {65, 686}, {166, 688}, {202, 691}, {209, 688},
                        {133, 717}, {133, 728}, {702, 725}, {75, 752}, {702, 751},
                        {77, 776}, {176, 776}, {301, 776}, {402, 776}, {466, 776}, {702, 774},
                        {176, 798}, {256, 798}, {703, 797},
                        {119, 877}, {119, 892}, {119, 908}, {703, 859}, {703, 904}, {552, 907},
                        {103, 927}, {561, 931}, {103, 943}, {103, 959}, {578, 950}, {522, 974},
                        QStringLiteral("AUTENTICAÇÃO MECÂNICA - Ficha de Compensação"),
                        119, 342, 302, 525, {817, 831, 845, 859}, {817, 832, 846, 860}};

void desenhaParte(ReportDocument &doc, const Parte &p, const DadosBoleto &b, const TextosBoleto &t,
                  const QImage &logo, const QDate &processamento)
{
    const double y0 = p.dy;
    const double x0 = p.dx;
    const double cd = p.colunaDireita;
    auto regra = [&](double x1, double y1, double x2, double y2) { doc.line({x1, y1}, {x2, y2}, 0.5); };
    auto legenda = [&](double x, double y, const QString &s) { doc.text(x, y, s, Legenda); };
    auto dado = [&](QPointF at, const QString &s) { doc.text(at.x(), at.y(), s, Dado); };
    auto aDireita = [&](QPointF at, const QString &s) { doc.text(at.x(), at.y(), s, Dado, TextAlign::Right); };

    if (p.compensacao) {
        const QColor cinza(225, 225, 225);
        doc.fill(QRectF(cd, 360 + y0, p.direita - cd, 26), cinza); // due date
        doc.fill(QRectF(cd, 434 + y0, p.direita - cd, 25), cinza); // amount
    }

    // Header: logo, bank code between rules, and the part's title.
    if (!logo.isNull())
        doc.image(QRectF(p.logo, QSizeF(96, 27)), logo);
    regra(160 + x0, 333 + y0, 160 + x0, 360 + y0);
    regra(228 + x0, 333 + y0, 228 + x0, 360 + y0);
    const ReportFont codigo = fonte(16, true, QStringLiteral("Arial Black"));
    doc.text(p.codigo.x(), p.codigo.y(), b.codBanco, codigo);
    doc.text(p.traco.x(), p.traco.y(), QStringLiteral("-"), codigo);
    doc.text(p.digito.x(), p.digito.y(), b.dvBanco, codigo);
    if (p.compensacao)
        doc.text(233, 694, b.linha, fonte(16, true));
    else
        doc.text(594, 345, QStringLiteral("RECIBO DO SACADO"), fonte(12, true));

    // Rules of the boxes.
    const double linhas[] = {360, 386, 411, 434, 459, 568};
    for (double y : linhas)
        regra(p.esquerda, y + y0, p.direita, y + y0);
    regra(p.esquerda, p.ultimaRegra, p.direita, p.ultimaRegra);
    regra(p.esquerda, 360 + y0, p.esquerda, p.ultimaRegra);
    regra(p.direita, 360 + y0, p.direita, p.ultimaRegra);
    regra(cd, 360 + y0, cd, 568 + y0);
    for (double y : {479.0, 500.0, 522.0, 544.0})
        regra(cd, y + y0, p.direita, y + y0);
    for (double x : {167.0, 287.0, 390.0, 447.0})
        regra(x + x0, 411 + y0, x + x0, 434 + y0);
    for (double x : {167.0, 244.0, 287.0, 447.0})
        regra(x + x0, 434 + y0, x + x0, 459 + y0);

    // Captions.
    const double ce = p.esquerda + 2;
    const double cr = cd + 2;
    legenda(ce, 362 + y0, QStringLiteral("LOCAL DE PAGAMENTO"));
    legenda(cr, 362 + y0, QStringLiteral("VENCIMENTO"));
    legenda(ce, 388 + y0, QStringLiteral("CEDENTE / SACADOR"));
    legenda(cr, 388 + y0, QStringLiteral("AGÊNCIA / CODIGO CEDENTE"));
    legenda(ce, 413 + y0, QStringLiteral("DATA DOCUMENTO"));
    legenda(169 + x0, 413 + y0, QStringLiteral("Número do Documento"));
    legenda(289 + x0, 413 + y0, QStringLiteral("ESPÉCIE DO DOCUMENTO"));
    legenda(392 + x0, 413 + y0, QStringLiteral("ACEITE"));
    legenda(449 + x0, 413 + y0, QStringLiteral("DATA PROCESSAMENTO"));
    legenda(cr, 413 + y0, QStringLiteral("NOSSO NÚMERO / COD. DOCUMENTO"));
    legenda(ce, 436 + y0, QStringLiteral("USO DO BANCO"));
    legenda(169 + x0, 436 + y0, QStringLiteral("CARTEIRA"));
    legenda(246 + x0, 436 + y0, QStringLiteral("MOEDA"));
    legenda(289 + x0, 436 + y0, QStringLiteral("QUANTIDADE"));
    legenda(449 + x0, 436 + y0, QStringLiteral("VALOR"));
    legenda(cr, 436 + y0, QStringLiteral("VALOR DO DOCUMENTO"));
    legenda(ce, 461 + y0, QStringLiteral("INSTRUÇÕES"));
    legenda(cr, 461 + y0, QStringLiteral("(-) DESCONTO / ABATIMENTO"));
    legenda(cr, 481 + y0, QStringLiteral("(-) OUTRAS DEDUÇÕES"));
    legenda(cr, 502 + y0, QStringLiteral("(+) MORA / MULTA"));
    legenda(cr, 524 + y0, QStringLiteral("(+) OUTROS ACRÉSCIMOS"));
    legenda(cr, 546 + y0, QStringLiteral("(=) VALOR COBRADO"));
    legenda(449 + x0, 546 + y0, QStringLiteral("UNIDADE CEDENTE"));
    legenda(ce, 570 + y0, QStringLiteral("SACADO"));
    doc.text(p.cpfCnpj.x() - 64, p.cpfCnpj.y(), QStringLiteral("CPF / CNPJ:"), Comum);
    doc.text(p.autenticacao.x(), p.autenticacao.y(), p.textoAutenticacao, fonte(8));

    // Data.
    dado(p.local1, b.localPag1);
    dado(p.local2, b.localPag2);
    aDireita(p.vencimento, b.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    dado(p.sacado, b.sacado);
    aDireita(p.agencia, t.agenciaCodigo);
    dado(p.dataDoc, b.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    dado(p.numDoc, b.numDocumento);
    dado(p.especie, b.especieDocumento);
    dado(p.aceite, b.aceite);
    dado(p.dataProc, processamento.toString(QStringLiteral("dd/MM/yyyy")));
    aDireita(p.nossoNum, t.carteiraNossoNum);
    dado(p.carteira, b.carteira);
    dado(p.moeda, QStringLiteral("R$"));
    aDireita(p.valorDoc, valorNoBoleto(b.valor));
    for (int i = 0; i < TextosBoleto::SlotsResumo; ++i) {
        if (t.resumoTexto.value(i).isEmpty())
            continue;
        const bool esquerda = i < 4;
        const double topo = esquerda ? p.topoEsquerda[i] : p.topoDireita[i - 4];
        doc.text(esquerda ? p.resumoEsquerda : p.resumoDireita, topo, t.resumoTexto.at(i), Comum);
        doc.text(esquerda ? p.valorEsquerda : p.valorDireita, topo, t.resumoValor.at(i), Comum, TextAlign::Right);
    }
    dado(p.obsrec, b.obsrec);
    dado(p.coment1, b.coment1);
    dado(p.coment2, b.coment2);
    aDireita(p.mora, t.acrescimos);
    aDireita(p.cobrado, t.total);
    if (!t.refUnidade.isEmpty())
        doc.text(p.refUnidade.x(), p.refUnidade.y(), t.refUnidade, Comum, TextAlign::Right);
    dado(p.razao, b.razaoSocial);
    dado(p.cpfCnpj, b.cpfCnpj);
    dado(p.endereco1, t.endereco1);
    dado(p.endereco2, t.endereco2);
    dado(p.carteiraPagador, t.carteiraNossoNum);
}

} // namespace

void desenhaBoleto(ReportDocument &doc, const DadosBoleto &b, const TextosBoleto &t, const QImage &logo,
                   const QDate &processamento)
{
    doc.newPage();
    const QPointF origem = doc.origin();
    doc.setOrigin(QPointF(38, 38));
    desenhaParte(doc, Recibo, b, t, logo, processamento);
    doc.line({19, 673}, {718, 673}, 0.5, true);
    desenhaParte(doc, Compensacao, b, t, logo, processamento);
    doc.barcodeI25(63, 982, 49, b.barras.trimmed());
    doc.setOrigin(origem);
}

BoletosA4::BoletosA4(TDM &dm, TextosDoBoleto textos, QDate processamento)
    : m_textos(std::move(textos))
    , m_processamento(processamento)
    , m_logos(dm)
{
}

void BoletosA4::monta(ReportDocument &doc, const QList<DadosBoleto> &boletos) const
{
    for (const DadosBoleto &b : boletos)
        desenhaBoleto(doc, b, m_textos.RLBand3BeforePrint(b), m_logos.logo(b.codBanco), m_processamento);
}

SeparacaoBoletos separaBoletos(const QList<DadosBoleto> &boletos)
{
    SeparacaoBoletos s;
    for (const DadosBoleto &b : boletos) {
        if (codigoBarrasValido(b.barras.trimmed()))
            s.validos << b;
        else
            s.ignorados << QStringLiteral("Doc. %1, vencimento %2, %3")
                               .arg(b.numDocumento.trimmed(), b.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                                    b.razaoSocial.trimmed());
    }
    return s;
}

QString mensagemIgnorados(const QStringList &ignorados)
{
    return QStringLiteral("Boletos sem código de barras válido, não impressos:\n") + ignorados.join(QLatin1Char('\n'));
}

QList<GrupoPagador> agrupaPorPagador(const QList<DadosBoleto> &boletos)
{
    QList<GrupoPagador> grupos;
    for (const DadosBoleto &b : boletos) {
        const QString documento = SoNumeros(b.cpfCnpj);
        const QString nome = b.razaoSocial.trimmed();
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoPagador &g) {
            return documento.isEmpty() ? g.documento.isEmpty() && g.nome == nome : g.documento == documento;
        });
        if (it == grupos.end()) {
            grupos.append({documento, nome, {}});
            it = std::prev(grupos.end());
        }
        it->boletos << b;
    }
    return grupos;
}

QString arquivoPdfDoPagador(const QString &pastaPrograma, const GrupoPagador &grupo, int numero)
{
    const QString nome = grupo.documento.isEmpty() ? QString::number(numero) : grupo.documento;
    return QDir(pastaPrograma).filePath(QStringLiteral("BOLETO_") + nome + QStringLiteral(".PDF"));
}

QString emailDoPagador(TDM &dm, int codEmp, const QString &documento)
{
    if (documento.isEmpty())
        return {};
    // Documents are stored formatted; the digits tell the payer.
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CPF_CNPJ, EMAIL from F_Cliente\nwhere cod_emp = :emp\nAND CPF_CNPJ is not null\n"
                            "ORDER BY cod_cliente"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (q.open(); !q.eof(); q.next())
        if (SoNumeros(q.asString(QStringLiteral("CPF_CNPJ"))) == documento)
            return q.asString(QStringLiteral("EMAIL")).trimmed();
    return {};
}

} // namespace kx::cash
