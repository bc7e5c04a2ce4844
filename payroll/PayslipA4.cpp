#include "payroll/PayslipA4.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QPainter>

#include <algorithm>
#include <QPolygonF>

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::payroll::recibo {

namespace {

ReportFont arial(int pt, bool negrito = false)
{
    return {QStringLiteral("Arial"), pt * 96 / 72, negrito, false};
}

QString ddmmyyyy(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// --- the layout of one copy, in page units ----------------------------------

struct Moldura
{
    double x, y, w, h;
    bool fundoBranco = false;
};

const Moldura Molduras[] = {
    {57, 19, 718, 500},  // whole slip
    {704, 19, 71, 500},  // receipt strip
    {57, 19, 648, 62},   // head
    {57, 80, 648, 42},   // employee
    {57, 121, 648, 20},  // column heads
    {57, 121, 36, 20},   {395, 121, 76, 20}, {470, 121, 118, 20},
    {57, 140, 36, 270},  {395, 140, 76, 270}, {470, 140, 118, 270}, // body columns
    {57, 409, 648, 72},  // footer
    {470, 409, 118, 43}, // earnings total
    {587, 409, 118, 43}, // deductions total
    {470, 451, 118, 30}, // net-pay caption
    {587, 451, 118, 30, true}, // net-pay value
};

struct TextoFixo
{
    const char *texto;
    double x, y;
    double xLogo; // with the logo; 0 when it does not move
    int pt = 8;
    bool negrito = true;
    TextAlign alinha = TextAlign::Left;
};

const TextoFixo TextosFixos[] = {
    {"Recibo de Pagamento de Salário", 444, 22, 0, 12},
    {"Empresa :", 65, 26, 134},
    {"Endereço :", 62, 43, 131},
    {"CNPJ :", 86, 60, 155},
    {"Inscrição :", 232, 60, 301},
    {"Mês de Referência :", 512, 60, 0},
    {"Empregado :", 62, 85, 0},
    {"Matrícula :", 459, 85, 0, 8, true, TextAlign::Right},
    {"CBO :", 636, 85, 0, 8, true, TextAlign::Right},
    {"Cargo :", 134, 102, 0, 8, true, TextAlign::Right},
    {"CTPS :", 459, 102, 0, 8, true, TextAlign::Right},
    {"Admissão :", 636, 102, 0, 8, true, TextAlign::Right},
    {"CÓD", 62, 124, 0},
    {"DESCRIÇÃO", 98, 124, 0},
    {"REFERÊNCIA", 396, 124, 0},
    {"VENCIMENTOS", 490, 124, 0},
    {"DESCONTOS", 611, 124, 0},
    {"Total Vencimentos", 476, 412, 0},
    {"Total Descontos", 601, 412, 0},
    {"Valor Líquido", 473, 458, 0, 10},
    {"Salário Base", 84, 484, 0, 8, false},
    {"Sal Contr INSS", 190, 484, 0, 8, false},
    {"Base Calc FGTS", 301, 484, 0, 8, false},
    {"FGTS do mês", 412, 484, 0, 8, false},
    {"Base Calc IRRF", 514, 484, 0, 8, false},
    {"Faixa IRRF", 632, 484, 0, 8, false},
};

struct TextoVertical
{
    const char *texto;
    QRectF caixa;
};

const TextoVertical TextosVerticais[] = {
    {"DECLARO TER RECEBIDO A IMPORTÂNCIA LÍQUIDA DISCRIMINADA NESTE RECIBO.", {708, 28, 15, 480}},
    {"_____ / _____ / __________               ______________________________________", {742, 36, 15, 472}},
    {"ASSINATURA DO EMPREGADO", {758, 76, 15, 177}},
};

enum class Campo {
    RazaoSocial, Endereco, Cnpj, Inscricao, Tomador, MesReferencia,
    Empregado, Mat, Cbo, Cargo, Ctps, Admissao,
    TotalVencimentos, TotalDescontos, Liquido,
    Base0, Base1, Base2, Base3, Base4, Base5,
};

struct CampoVariavel
{
    Campo campo;
    double x, y;
    double xLogo = 0;
    int pt = 8;
    bool negrito = false;
    TextAlign alinha = TextAlign::Left;
};

const CampoVariavel CamposCabecalho[] = {
    {Campo::RazaoSocial, 124, 26, 193},
    {Campo::Endereco, 124, 43, 193},
    {Campo::Cnpj, 124, 60, 193},
    {Campo::Inscricao, 292, 60, 361},
    {Campo::Tomador, 435, 60},
    {Campo::MesReferencia, 625, 60},
    {Campo::Empregado, 135, 85},
    {Campo::Mat, 460, 85},
    {Campo::Cbo, 637, 85},
    {Campo::Cargo, 135, 102},
    {Campo::Ctps, 460, 102},
    {Campo::Admissao, 637, 102},
};

const CampoVariavel CamposRodape[] = {
    {Campo::TotalVencimentos, 571, 431, 0, 8, false, TextAlign::Right},
    {Campo::TotalDescontos, 686, 431, 0, 8, false, TextAlign::Right},
    {Campo::Liquido, 686, 457, 0, 11, true, TextAlign::Right},
    {Campo::Base0, 148, 499, 0, 8, true, TextAlign::Right},
    {Campo::Base1, 263, 499, 0, 8, true, TextAlign::Right},
    {Campo::Base2, 383, 499, 0, 8, true, TextAlign::Right},
    {Campo::Base3, 480, 499, 0, 8, true, TextAlign::Right},
    {Campo::Base4, 591, 499, 0, 8, true, TextAlign::Right},
    {Campo::Base5, 686, 499, 0, 8, true, TextAlign::Right},
};

// Slot columns: code, description, reference centre, earnings and
// deductions right ends.
constexpr double SlotY = 142, SlotPasso = 14;
constexpr double SlotCodigo = 65, SlotDescricao = 98, SlotReferencia = 435, SlotVencimento = 571,
                 SlotDesconto = 686;
const QRectF CaixaNotas(64, 410, 404, 70);
const QRectF LogoA4(58, 20, 66, 60);
const QRectF SetaA4(567, 459, 17, 15);
constexpr double TomadorRotuloX = 370, TomadorRotuloY = 60;

QString valorCampo(Campo campo, const CabecalhoA4 &c, const PaginaA4 &p)
{
    switch (campo) {
    case Campo::RazaoSocial: return c.razaoSocial;
    case Campo::Endereco: return c.endereco;
    case Campo::Cnpj: return c.cnpj;
    case Campo::Inscricao: return c.inscricao;
    case Campo::Tomador: return c.tomador;
    case Campo::MesReferencia: return c.mesReferencia;
    case Campo::Empregado: return c.empregado;
    case Campo::Mat: return c.mat;
    case Campo::Cbo: return c.cbo;
    case Campo::Cargo: return c.cargo;
    case Campo::Ctps: return c.ctps;
    case Campo::Admissao: return c.admissao;
    case Campo::TotalVencimentos: return p.rodape.totalVencimentos;
    case Campo::TotalDescontos: return p.rodape.totalDescontos;
    case Campo::Liquido: return p.rodape.liquido;
    default: return p.rodape.bases[int(campo) - int(Campo::Base0)];
    }
}

// A small arrow pointing at the net pay, of our own drawing.
QImage setaLiquido()
{
    QImage img(17, 15, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(Qt::NoPen);
    pt.setBrush(Qt::black);
    pt.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(9, 5), QPointF(9, 1), QPointF(16, 7.5), QPointF(9, 14),
                              QPointF(9, 10), QPointF(1, 10)}));
    return img;
}

class Copia
{
public:
    Copia(ReportDocument &doc, double dy) : m_doc(doc), m_dy(dy) {}

    void texto(double x, double y, const QString &t, const ReportFont &f, TextAlign a = TextAlign::Left)
    {
        if (!t.isEmpty())
            m_doc.text(x, y + m_dy, t, f, a);
    }
    QRectF desce(const QRectF &r) const { return r.translated(0, m_dy); }

    void desenha(const CabecalhoA4 &c, const PaginaA4 &p)
    {
        for (const Moldura &m : Molduras) {
            if (m.fundoBranco)
                m_doc.fill(desce(QRectF(m.x, m.y, m.w, m.h)), Qt::white);
            m_doc.box(desce(QRectF(m.x, m.y, m.w, m.h)));
        }
        if (c.comLogo && !c.logotipo.isNull())
            m_doc.image(desce(LogoA4), c.logotipo);
        for (const TextoFixo &t : TextosFixos)
            texto(c.comLogo && t.xLogo > 0 ? t.xLogo : t.x, t.y, QString::fromUtf8(t.texto), arial(t.pt, t.negrito),
                  t.alinha);
        if (!c.tomador.isEmpty())
            texto(TomadorRotuloX, TomadorRotuloY, c.rotuloTomador, arial(8, true));
        m_doc.image(desce(SetaA4), setaLiquido());
        for (const TextoVertical &v : TextosVerticais)
            m_doc.verticalText(desce(v.caixa), QString::fromUtf8(v.texto), arial(9));
        for (const CampoVariavel &f : CamposCabecalho)
            texto(c.comLogo && f.xLogo > 0 ? f.xLogo : f.x, f.y, valorCampo(f.campo, c, p), arial(f.pt, f.negrito),
                  f.alinha);
        for (int n = 0; n < SlotsA4; ++n) {
            const SlotA4 &s = p.vagas.at(n);
            const double y = SlotY + SlotPasso * n;
            texto(SlotCodigo, y, s.codigo, arial(8));
            texto(SlotDescricao, y, s.descricao, arial(8));
            texto(SlotReferencia, y, s.referencia, arial(8), TextAlign::Center);
            texto(SlotVencimento, y, s.vencimento, arial(8), TextAlign::Right);
            texto(SlotDesconto, y, s.desconto, arial(8), TextAlign::Right);
        }
        if (!p.comRodape)
            return;
        if (!p.rodape.notas.isEmpty())
            m_doc.memo(desce(CaixaNotas), p.rodape.notas, arial(8));
        for (const CampoVariavel &f : CamposRodape)
            texto(f.x, f.y, valorCampo(f.campo, c, p), arial(f.pt, f.negrito), f.alinha);
    }

private:
    ReportDocument &m_doc;
    double m_dy;
};

// What the cut line says under it.
const QString Impressao = QStringLiteral("Kordex - sistema do escritório contábil");

bool acima(const QDate &a, const QDate &b)
{
    return a.year() * 12 + a.month() > b.year() * 12 + b.month();
}

} // namespace

QString EmpresaA4::textoEndereco() const
{
    const EmpresaContraCheque &e = cadastro;
    return e.endereco.trimmed() + QStringLiteral(", ") + e.numero.trimmed() + QStringLiteral(" - ")
           + e.complemento.trimmed() + QStringLiteral(" - ") + e.bairro.trimmed() + QStringLiteral(" - ")
           + e.cidade.trimmed() + QLatin1Char('/') + e.estado.trimmed();
}

EmpresaA4 empresaA4DoCadastro(const Dataset &d)
{
    EmpresaA4 e;
    e.cadastro = empresaDoCadastro(d);
    if (const Field *f = d.findField(QStringLiteral("INSCRICAO_ESTADUAL")))
        e.inscricaoEstadual = f->asString();
    if (const Field *f = d.findField(QStringLiteral("LOGOTIPO")); f && !f->isNull())
        e.logotipo.loadFromData(f->asBytes());
    return e;
}

QString valorA4(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), RoundHalfEven(v, 2)).left(14);
}

QList<PaginaA4> distribuiLinhas(const QList<LinhaResultado> &linhas, const TabelaItens &itens)
{
    QList<PaginaA4> paginas(1);
    const int total = linhas.size();
    int slot = 1;        // the slot of the next line when the column stays
    QString rdAnterior;  // empty at the top of a slip or continuation page
    for (int i = 0; i < total; ++i) {
        const LinhaResultado &l = linhas.at(i);
        const ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : itens.busca(l.codch);
        const QString rd = item && !item->desconto() ? QStringLiteral("R") : QStringLiteral("D");
        int alvo = slot;
        if (!rdAnterior.isEmpty() && rd != rdAnterior)
            ++alvo;
        const bool ultima = i == total - 1;
        const bool cabe = alvo < SlotsA4 || (alvo == SlotsA4 && total < SlotsA4 && ultima);
        if (!cabe) {
            paginas.last().vagas[SlotsA4 - 1].descricao = QStringLiteral("Continua...");
            paginas.append(PaginaA4{});
            paginas.last().vagas[0].descricao = QStringLiteral("Continuação...");
            alvo = 2;
        }
        SlotA4 &s = paginas.last().vagas[alvo - 1];
        s.codigo = l.codch.trimmed();
        s.referencia = l.referencia.trimmed();
        if (item) {
            s.descricao = item->descricao.trimmed();
            if (item->informativo)
                s.descricao += QStringLiteral(" (Informativo)");
        }
        (rd == QLatin1String("R") ? s.vencimento : s.desconto) = valorA4(l.valor);
        slot = alvo + 1;
        rdAnterior = rd;
    }
    return paginas;
}

FigurasA4 figurasA4(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                    const QList<EntradaMes> &entradas, const TabelaItens &itens, const TabelaPisos &pisos,
                    double aliquotaFgtsMes)
{
    FigurasA4 f;
    OpcoesFiguras o;
    o.inssMenosFaltas = true;
    o.fgtsMenosFaltas = true;
    o.fgtsMenosDesconto13 = true;
    f.figuras = calculaFiguras(linhas, itens, e.cat, o);
    f.salarioBase = salarioBase(e.salario, entradas, itens, pisos);
    f.fgtsMes = std::max(depositoFgts(f.baseFgts(), e.cat, aliquotaFgtsMes), 0.0);
    for (const LinhaResultado &l : linhas) {
        const ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : itens.busca(l.codch);
        if (item && item->gprov == QLatin1String("IR"))
            f.faixaIrrf = l.referencia.trimmed().chopped(std::min<qsizetype>(1, l.referencia.trimmed().size()));
    }
    return f;
}

QStringList notasA4(const EmpregadoContraCheque &e, const OpcoesContraCheque &o, const QDate &periodo)
{
    QStringList notas;
    if (o.imprimeConta && !e.conta.trimmed().isEmpty())
        notas << contaBancaria(e);
    if (acordoVigente(e, periodo)) {
        const QString comum = QStringLiteral(" - Data acordo:") + ddmmyyyy(e.dataAcordo) + QStringLiteral(" - ")
                              + QStringLiteral("Dias de Duração:") + QString::number(e.diasAcordo);
        if (e.tpadesao == QLatin1String("0"))
            notas << QStringLiteral("Tipo de Acordo(B.E.M.Covid19): Suspensão") + comum;
        else if (e.tpadesao == QLatin1String("1"))
            notas << QStringLiteral("Tipo de Acordo(B.E.M.Covid19): Redução de carga horária") + comum
                         + QStringLiteral(" - ") + QStringLiteral("Percentual de Redução:")
                         + QString::number(e.percReducao) + QLatin1Char('%');
    }
    if (aniversarioNoMes(e.nascimento, o))
        notas << QStringLiteral("Especialmente no dia: ") + e.nascimento.toString(QStringLiteral("dd/MM"))
                     + QStringLiteral(", ") + o.maniv;
    for (const QString &obs : e.obs)
        if (!obs.trimmed().isEmpty())
            notas << obs.trimmed();
    return notas;
}

void tomadorA4(CabecalhoA4 &c, const EmpresaA4 &empresa, const EmpregadoContraCheque &e,
               const QList<EntradaMes> &entradas)
{
    QString texto = entradas.isEmpty() ? QString() : entradas.last().codTomador.trimmed();
    c.rotuloTomador = QStringLiteral("TOMADOR :");
    if (empresa.cadastro.porSetor()) {
        c.rotuloTomador = QStringLiteral("  SETOR :");
        if (!e.codCcusto.trimmed().isEmpty())
            texto = e.codCcusto.trimmed();
    }
    c.tomador = texto;
}

CabecalhoA4 cabecalhoA4(const EmpresaA4 &empresa, const EmpregadoContraCheque &e, const QDate &periodo, bool comLogo)
{
    CabecalhoA4 c;
    c.razaoSocial = empresa.cadastro.razaoSocial;
    c.endereco = empresa.textoEndereco();
    c.cnpj = empresa.cadastro.cpfCnpj;
    c.inscricao = empresa.inscricaoEstadual;
    c.mesReferencia = MostraMes(periodo) + QLatin1Char('/') + QString::number(periodo.year());
    c.empregado = e.empregado;
    c.mat = e.mat;
    c.cbo = e.cbo;
    c.cargo = e.cargo;
    c.ctps = e.nctps.trimmed() + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed();
    c.admissao = ddmmyyyy(e.admissao);
    c.logotipo = empresa.logotipo;
    c.comLogo = comLogo;
    return c;
}

QList<PaginaA4> paginasContraChequeA4(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                                      const QList<EntradaMes> &entradas, const TabelaItens &itens,
                                      const TabelaPisos &pisos, double aliquotaFgtsMes,
                                      const OpcoesContraCheque &o, const QDate &periodo)
{
    QList<PaginaA4> paginas = distribuiLinhas(linhas, itens);
    const FigurasA4 f = figurasA4(e, linhas, entradas, itens, pisos, aliquotaFgtsMes);
    RodapeA4 &r = paginas.last().rodape;
    paginas.last().comRodape = true;
    r.notas = notasA4(e, o, periodo);
    r.totalVencimentos = valorA4(f.figuras.proventos);
    r.totalDescontos = valorA4(f.figuras.descontos);
    r.liquido = valorA4(f.figuras.liquido());
    r.bases[0] = valorA4(f.salarioBase);
    r.bases[1] = valorA4(f.figuras.baseInss);
    r.bases[2] = valorA4(f.baseFgts());
    r.bases[3] = valorA4(f.fgtsMes);
    r.bases[4] = valorA4(f.figuras.baseIrrf);
    r.bases[5] = f.faixaIrrf;
    return paginas;
}

void desenhaPaginaA4(ReportDocument &doc, const CabecalhoA4 &c, const PaginaA4 &p)
{
    doc.newPage();
    for (double dy : {0.0, SegundaViaA4})
        Copia(doc, dy).desenha(c, p);
    QString corte = QStringLiteral(">");
    for (int i = 0; i < 87; ++i)
        corte += QStringLiteral("- ");
    doc.text(59, 534, corte + QLatin1Char('<'), arial(10));
    doc.text(313, 545, Impressao, arial(5));
}

QStringList tiposA4(int tipo)
{
    if (tipo == Mensal)
        return {QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("S")};
    const QString letra = letraTipo(tipo);
    return letra.isEmpty() ? QStringList{} : QStringList{letra};
}

namespace {

void periodoDoEmpregado(kx::data::ConsultaSql &c, int empresa, const QString &mat, const QDate &inicio,
                        const QDate &fim)
{
    c.params.insert(QStringLiteral("emp"), empresa);
    c.params.insert(QStringLiteral("mat"), mat);
    c.params.insert(QStringLiteral("vmesi"), inicio);
    c.params.insert(QStringLiteral("vmesf"), fim);
}

} // namespace

kx::data::ConsultaSql consultaLinhasA4(int empresa, const QString &mat, const QDate &inicio, const QDate &fim,
                                       int tipo)
{
    kx::data::ConsultaSql c;
    periodoDoEmpregado(c, empresa, mat, inicio, fim);
    QStringList tipos;
    const QStringList letras = tiposA4(tipo);
    for (int i = 0; i < letras.size(); ++i) {
        tipos << QStringLiteral(":t%1").arg(i);
        c.params.insert(QStringLiteral("t%1").arg(i), letras.at(i));
    }
    if (tipos.isEmpty())
        tipos << QStringLiteral("NULL");
    c.sql = QStringLiteral("SELECT * FROM P_PROVENTOS\n"
                           "WHERE cod_emp = :emp\n"
                           "AND mat = :mat\n"
                           "AND datap >= :vmesi\n"
                           "AND datap <= :vmesf\n"
                           "AND tipo IN (%1)\n"
                           "ORDER BY tipo, codch")
                .arg(tipos.join(QStringLiteral(", ")));
    return c;
}

kx::data::ConsultaSql consultaEntradasA4(int empresa, const QString &mat, const QDate &inicio, const QDate &fim)
{
    kx::data::ConsultaSql c;
    periodoDoEmpregado(c, empresa, mat, inicio, fim);
    c.sql = QStringLiteral("SELECT * FROM P_MOVIMENTACAO\n"
                           "WHERE cod_emp = :emp\n"
                           "AND mat = :mat\n"
                           "AND datam >= :vmesi\n"
                           "AND datam <= :vmesf\n"
                           "ORDER BY mat, codch");
    return c;
}

ContraChequeA4::ContraChequeA4(Database *db, Transaction *tr, const ParametrosA4 &p)
    : m_db(db)
    , m_tr(tr)
    , m_p(p)
    , m_itens(TabelaItens::carrega(db, tr))
    , m_pisos(TabelaPisos::carrega(db, tr))
{
}

bool ContraChequeA4::imprime(const EmpregadoContraCheque &e, const QDate &mes)
{
    const QDate inicio(mes.year(), mes.month(), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    QList<LinhaResultado> linhas;
    {
        const kx::data::ConsultaSql c = consultaLinhasA4(m_p.codEmpresa, e.mat, inicio, fim, m_p.tipo);
        Query q(m_db, m_tr);
        q.setSql(c.sql);
        q.setParams(c.params);
        for (q.open(); !q.eof(); q.next())
            linhas << linhaDaConsulta(q);
    }
    if (linhas.isEmpty())
        return false;
    QList<EntradaMes> entradas;
    {
        const kx::data::ConsultaSql c = consultaEntradasA4(m_p.codEmpresa, e.mat, inicio, fim);
        Query q(m_db, m_tr);
        q.setSql(c.sql);
        q.setParams(c.params);
        for (q.open(); !q.eof(); q.next())
            entradas << entradaDaConsulta(q);
    }
    CabecalhoA4 c = cabecalhoA4(m_p.empresa, e, inicio, m_p.comLogo);
    tomadorA4(c, m_p.empresa, e, entradas);
    const QList<PaginaA4> paginas = paginasContraChequeA4(
        e, linhas, entradas, m_itens, m_pisos, aliquotaFgtsDoMes(m_db, m_tr, inicio), m_p.opcoes, inicio);
    for (const PaginaA4 &p : paginas)
        desenhaPaginaA4(m_doc, c, p);
    for (const QString &codigo : calculaFiguras(linhas, m_itens, e.cat).itensAusentes)
        m_ausentes << itemAusente(e, codigo);
    if (!m_impressos.contains(e.mat)) {
        m_impressos << e.mat;
        m_notas << recibo::notasImpressas(e);
    }
    return true;
}

int ContraChequeA4::mesesDesdeAdmissao(const EmpregadoContraCheque &e) const
{
    const QDate c = m_p.opcoes.competencia;
    if (!e.admissao.isValid() || acima(e.admissao, c))
        return 1;
    return (c.year() - e.admissao.year()) * 12 + c.month() - e.admissao.month() + 1;
}

int ContraChequeA4::imprimeDesdeAdmissao(const EmpregadoContraCheque &e, const std::function<void()> &aCadaMes)
{
    const QDate c = m_p.opcoes.competencia;
    QDate mes = e.admissao.isValid() && !acima(e.admissao, c) ? QDate(e.admissao.year(), e.admissao.month(), 15)
                                                             : QDate(c.year(), c.month(), 15);
    int slips = 0;
    for (;; mes = mes.addMonths(1)) {
        if (imprime(e, mes))
            ++slips;
        if (aCadaMes)
            aCadaMes();
        if (!acima(c, mes))
            break;
    }
    return slips;
}

} // namespace kx::payroll::recibo
