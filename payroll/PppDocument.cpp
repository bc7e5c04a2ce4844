#include "payroll/PppDocument.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QImage>
#include <QPainter>

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::payroll {

namespace {

constexpr double EsqPpp = 71, DirPpp = 724;

ReportFont times(int pt, bool negrito = false)
{
    return {QStringLiteral("Times New Roman"), pt * 96 / 72, negrito, false};
}

ReportFont arialPpp(int pt, bool negrito = false, bool italico = false)
{
    return {QStringLiteral("Arial"), pt * 96 / 72, negrito, italico};
}

QString dataPpp(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString periodo(const QDate &inicio, const QDate &fim)
{
    if (!inicio.isValid() && !fim.isValid())
        return {};
    return dataPpp(inicio) + QStringLiteral(" a ") + dataPpp(fim);
}

// The emblem at the top: a plain seal of our own drawing.
QImage emblema()
{
    QImage img(94, 58, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(23, 2, 48, 48));
    p.drawEllipse(QRectF(33, 12, 28, 28));
    p.drawLine(QPointF(10, 55), QPointF(84, 55));
    return img;
}

class Pagina
{
public:
    explicit Pagina(ReportDocument &doc) : m_doc(doc) {}

    void caixa(double x1, double x2, double y, double h) { m_doc.box(QRectF(x1, y, x2 - x1, h)); }
    void texto(double x, double y, const QString &t, const ReportFont &f, TextAlign a = TextAlign::Left)
    {
        if (!t.isEmpty())
            m_doc.text(x, y, t, f, a);
    }
    // A heading row: its number in the first box, its title in the second.
    void titulo(double y, double h, const QString &numero, const QString &nome, double corte = 144,
                const ReportFont &f = times(11, true))
    {
        caixa(EsqPpp, corte, y, h);
        caixa(corte, DirPpp, y, h);
        texto((EsqPpp + corte) / 2, y + 4, numero, f, TextAlign::Center);
        texto((corte + DirPpp) / 2, y + 4, nome, f, TextAlign::Center);
    }
    // A box with its caption (one or two lines) and, below, its value.
    void campo(double x1, double x2, double y, double h, const QStringList &legenda, const QString &valor,
               const ReportFont &fv = arialPpp(10))
    {
        caixa(x1, x2, y, h);
        double ly = y + 2;
        for (const QString &l : legenda) {
            texto(x1 + 3, ly, l, times(10));
            ly += 13;
        }
        texto(x1 + 3, y + h - 18, valor, fv);
    }
    void memo(const QRectF &r, const QString &t, const ReportFont &f)
    {
        if (!t.trimmed().isEmpty())
            m_doc.memo(r, t.split(QLatin1Char('\n')), f);
    }
    ReportDocument &doc() { return m_doc; }

private:
    ReportDocument &m_doc;
};

const char *const Requisitos[5] = {
    "Foi tentada a implementação de medidas de proteção coletiva, de caráter administrativos ou de organização do "
    "trabalho, optando-se pelo EPI por inviabilidade técnica, insuficiência ou interinidade, ou ainda em caráter "
    "complementar ou emergencial.",
    "Foram observadas as condições de funcionamento e do uso ininterrupto do EPI ao longo do tempo, conforme "
    "especificação técnica do fabricante, ajustada às condições de campo.",
    "Foi observado o prazo de validade, conforme Certificado de Aprovação-CA do MTE.",
    "Foi observada a periodicidade de troca definida pelos programas ambientais, comprovada mediante recibo "
    "assinado pelo usuário em época própria.",
    "Foi observada a higienização.",
};

const char *const Declaracao[6] = {
    "Declaramos,  para  todos  os  fins  de  direito, que as informações prestadas neste documento são verídicas e "
    "foram transcritas",
    "fielmente dos registros administrativos, das demonstrações ambientais e dos programas médicos de responsabilida. "
    "da empresa.",
    "É de nosso conhecimento que a prestação de informações falsas neste documento constitui crime de falsificação de "
    "documento",
    "público,  nos termos do  artigo  297  do  Código Penal e, também, que tais informações são de caráter privativo "
    "do trabalhador,",
    "constituindo crime,  nos  termos da  Lei nº 9.029/95, práticas discriminatórias decorrentes de sua exigibilidade "
    "por outrem, bem",
    "como de sua divulgação para terceiros, ressalvado quando exigida pelos órgãos públicos competentes.",
};

void responsaveis(Pagina &p, double y, const QString &n, const QList<ResponsavelPpp> &lista)
{
    const double cols[] = {EsqPpp, 205, 321, 473, DirPpp};
    const QStringList legendas[] = {{n + QStringLiteral(".1- Período")},
                                    {n + QStringLiteral(".2- NIT")},
                                    {n + QStringLiteral(".3- Registro Conselho de"), QStringLiteral("Classe")},
                                    {n + QStringLiteral(".4- Nome do Profissional Legalmente"),
                                     QStringLiteral("Habilitado")}};
    for (int c = 0; c < 4; ++c) {
        p.caixa(cols[c], cols[c + 1], y, 30);
        for (int l = 0; l < legendas[c].size(); ++l)
            p.texto(cols[c] + 3, y + 2 + 13 * l, legendas[c][l], times(10));
    }
    const QList<ResponsavelPpp> vagas = ultimos(lista, 3);
    for (int i = 0; i < 3; ++i) {
        const double ly = y + 30 + 18 * i;
        for (int c = 0; c < 4; ++c)
            p.caixa(cols[c], cols[c + 1], ly, 18);
        if (i >= vagas.size())
            continue;
        const ResponsavelPpp &r = vagas[i];
        const QString valores[] = {periodo(r.inicio, r.fim), r.nit, r.registro, r.nome};
        for (int c = 0; c < 4; ++c)
            p.texto(cols[c] + 3, ly + 3, valores[c], arialPpp(8));
    }
}

void paginaUm(Pagina &p, const DadosPpp &d)
{
    ReportDocument &doc = p.doc();
    p.texto(397, 43, QStringLiteral("ANEXO XV"), arialPpp(10, true), TextAlign::Center);
    p.texto(397, 58, QStringLiteral("INSTRUÇÃO NORMATIVA INSS/DC Nº 99/2003"), arialPpp(10, true), TextAlign::Center);
    doc.image(QRectF(397 - 47, 76, 94, 58), emblema());
    p.texto(397, 140, QStringLiteral("PERFIL PROFISSIOGRÁFICO PREVIDENCIÁRIO - PPP"), times(11, true),
            TextAlign::Center);

    p.titulo(164, 29, QStringLiteral("I"), QStringLiteral("SEÇÃO DE DADOS ADMINISTRATIVOS"));
    p.campo(EsqPpp, 239, 193, 52, {QStringLiteral("1- CNPJ do Domicílio"), QStringLiteral("Tributário/CEI")}, d.cnpj);
    p.campo(239, 608, 193, 52, {QStringLiteral("2-Nome Empresarial")}, d.razaoSocial);
    p.campo(608, DirPpp, 193, 52, {QStringLiteral("3- CNAE")}, d.cnae);
    p.campo(EsqPpp, 478, 245, 38, {QStringLiteral("4- Nome do Trabalhador")}, d.empregado);
    p.campo(478, 608, 245, 38, {QStringLiteral("5- BR/PDH")}, QString());
    p.campo(608, DirPpp, 245, 38, {QStringLiteral("6- NIT")}, d.nit);
    p.campo(EsqPpp, 228, 283, 50, {QStringLiteral("7- Data do Nascimento")}, dataPpp(d.nascimento));
    p.campo(228, 316, 283, 50, {QStringLiteral("8- Sexo (F/M)")}, d.sexo);
    p.campo(316, 478, 283, 50, {QStringLiteral("9- CTPS (Nº, Série e UF)")}, d.ctps);
    p.campo(478, 608, 283, 50, {QStringLiteral("10- Data de Admissão")}, dataPpp(d.admissao));
    p.campo(608, DirPpp, 283, 50, {QStringLiteral("11- Regime"), QStringLiteral("Revezamento")}, d.regime);

    p.titulo(333, 17, QStringLiteral("12"), QStringLiteral("CAT REGISTRADA"), 144, times(10, true));
    const double catCols[] = {EsqPpp, 205, 397, 543, DirPpp};
    const QString catLegendas[] = {QStringLiteral("12.1- Data do Registro"), QStringLiteral("12.2- Número da CAT"),
                                   QStringLiteral("12.1- Data do Registro"), QStringLiteral("12.2- Número da CAT")};
    for (int c = 0; c < 4; ++c) {
        p.caixa(catCols[c], catCols[c + 1], 350, 18);
        p.texto(catCols[c] + 3, 352, catLegendas[c], times(10));
        for (int r = 0; r < 2; ++r) {
            p.caixa(catCols[c], catCols[c + 1], 368 + 18 * r, 18);
            const CatPpp &cat = d.cats[r * 2 + c / 2];
            p.texto(catCols[c] + 3, 370 + 18 * r, c % 2 == 0 ? cat.data : cat.numero, arialPpp(10));
        }
    }

    p.titulo(404, 17, QStringLiteral("13"), QStringLiteral("LOTAÇÃO E ATRIBUIÇÃO"), 144, times(10, true));
    const QList<LotacaoPpp> lotacoes = ultimos(d.lotacoes, 2);
    for (int s = 0; s < 2; ++s) {
        const double x1 = s == 0 ? EsqPpp : 397, x2 = s == 0 ? 397 : DirPpp;
        p.caixa(x1, x2, 421, 101);
        const LotacaoPpp l = s < lotacoes.size() ? lotacoes[s] : LotacaoPpp{};
        const bool tem = s < lotacoes.size();
        const std::pair<QString, QString> linhas[] = {
            {QStringLiteral("13.1- Período :"), tem ? periodo(l.inicio, l.fim) : QString()},
            {QStringLiteral("13.2- CNPJ/CEI :"), l.cnpj},
            {QStringLiteral("13.3- Setor :"), l.setor},
            {QStringLiteral("13.4- Cargo :"), l.cargo},
            {QStringLiteral("13.5- Função :"), l.funcao}};
        double y = 423;
        for (const auto &[legenda, valor] : linhas) {
            p.texto(x1 + 3, y, legenda, times(10));
            p.texto(x1 + 95, y, valor, arialPpp(10));
            y += 16;
        }
        p.texto(x1 + 3, y, QStringLiteral("13.6- CBO :"), times(10));
        p.texto(x1 + 70, y, l.cbo, arialPpp(10));
        p.texto(x1 + 170, y, QStringLiteral("13.7- Cód. GFIP :"), times(10));
        p.texto(x1 + 270, y, l.gfip, arialPpp(10));
    }

    p.titulo(522, 17, QStringLiteral("14"), QStringLiteral("PROFISSIOGRAFIA"), 144, times(10, true));
    p.caixa(EsqPpp, 205, 539, 17);
    p.caixa(205, DirPpp, 539, 17);
    p.texto(EsqPpp + 3, 541, QStringLiteral("14.1- Período"), times(10));
    p.texto(208, 541, QStringLiteral("14.2- Descrição das Atividades"), times(10));
    const QList<LotacaoPpp> profissiografia = ultimos(d.lotacoes, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 556 + 38 * i;
        p.caixa(EsqPpp, 205, y, 38);
        p.caixa(205, DirPpp, y, 38);
        if (i >= profissiografia.size())
            continue;
        const LotacaoPpp &l = profissiografia[i];
        p.texto(EsqPpp + 3, y + 2, dataPpp(l.inicio), arialPpp(10));
        p.texto(EsqPpp + 75, y + 11, QStringLiteral("a"), arialPpp(10));
        p.texto(EsqPpp + 3, y + 20, dataPpp(l.fim), arialPpp(10));
        p.memo(QRectF(208, y + 2, DirPpp - 211, 34), l.atividade, arialPpp(10));
    }

    p.titulo(708, 27, QStringLiteral("II"), QStringLiteral("SEÇÃO DE REGISTROS AMBIENTAIS"));
    p.titulo(735, 17, QStringLiteral("15"), QStringLiteral("EXPOSIÇÃO A FATORES DE RISCOS"), 144, times(10, true));
    const double expCols[] = {EsqPpp, 205, 291, 374, 448, 535, 606, 674, DirPpp};
    const QStringList expLegendas[] = {{QStringLiteral("15.1- Período")},
                                       {QStringLiteral("15.2-"), QStringLiteral("Tipo")},
                                       {QStringLiteral("15.3- Fator"), QStringLiteral("de Risco")},
                                       {QStringLiteral("15.4- Intens/"), QStringLiteral("Conc")},
                                       {QStringLiteral("15.5- Técnica"), QStringLiteral("Utilizada")},
                                       {QStringLiteral("15.6- EPC"), QStringLiteral("Eficaz (S/N)")},
                                       {QStringLiteral("15.7- EPI"), QStringLiteral("Eficaz (S/N)")},
                                       {QStringLiteral("15.8-"), QStringLiteral("CA EPI")}};
    for (int c = 0; c < 8; ++c) {
        p.caixa(expCols[c], expCols[c + 1], 752, 33);
        for (int l = 0; l < expLegendas[c].size(); ++l)
            p.texto(expCols[c] + 3, 754 + 14 * l, expLegendas[c][l], times(10));
    }
    const QList<ExposicaoPpp> exposicoes = ultimos(d.exposicoes, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 785 + 28 * i;
        for (int c = 0; c < 8; ++c)
            p.caixa(expCols[c], expCols[c + 1], y, 28);
        if (i >= exposicoes.size())
            continue;
        const ExposicaoPpp &e = exposicoes[i];
        const QString valores[] = {periodo(e.inicio, e.fim), e.tipo, e.fator, e.intensidade,
                                   e.tecnica, e.epc,  e.epi,   e.ca};
        for (int c = 0; c < 8; ++c)
            p.memo(QRectF(expCols[c] + 2, y + 2, expCols[c + 1] - expCols[c] - 4, 24), valores[c], arialPpp(8));
    }

    p.caixa(EsqPpp, 674, 897, 18);
    p.caixa(674, DirPpp, 897, 18);
    p.texto(EsqPpp + 3, 899,
            QStringLiteral("15.9 - Atendimento aos requisitos das NR-06 e NR-09 do MTE pelos EPI informados"),
            times(10));
    p.texto(699, 899, QStringLiteral("S/N"), times(10), TextAlign::Center);
    for (int i = 0; i < 5; ++i) {
        const double y = 915 + 30 * i;
        p.caixa(EsqPpp, 674, y, 30);
        p.caixa(674, DirPpp, y, 30);
        p.memo(QRectF(EsqPpp + 3, y + 2, 674 - EsqPpp - 6, 28), QString::fromUtf8(Requisitos[i]), times(8));
        p.texto(699, y + 8, d.requisitos[i] ? QStringLiteral("S") : QStringLiteral("N"), arialPpp(10, true),
                TextAlign::Center);
    }
}

void paginaDois(Pagina &p, const DadosPpp &d)
{
    p.titulo(54, 17, QStringLiteral("16"), QStringLiteral("RESPONSÁVEL PELOS REGISTROS AMBIENTAIS"), 144,
             times(10, true));
    responsaveis(p, 71, QStringLiteral("16"), d.ambientais);

    p.titulo(162, 29, QStringLiteral("III"), QStringLiteral("SEÇÃO DE RESULTADOS DE MONITORAÇÃO BIOLÓGICA"));
    p.titulo(191, 18, QStringLiteral("17"),
             QStringLiteral("EXAMES MÉDICOS CLÍNICOS E COMPLEMENTARES (Quadros I e II, da NR-07)"), 144,
             times(10, true));
    const double cols[] = {EsqPpp, 175, 245, 333, 437, DirPpp};
    const QString legendas[] = {QStringLiteral("17.1- Data"), QStringLiteral("17.2- Tipo"),
                                QStringLiteral("17.3- Natureza"), QStringLiteral("17.4- Exame (R/S)"),
                                QStringLiteral("17.5- Indicação de Resultados")};
    for (int c = 0; c < 5; ++c) {
        p.caixa(cols[c], cols[c + 1], 209, 17);
        p.texto(cols[c] + 3, 211, legendas[c], times(10));
    }
    // the result box's choices, each at its place: (caption, x, line)
    const struct
    {
        const char *nome;
        double x;
        int linha;
    } escolhas[] = {{"Normal", 441, 0},      {"Alterado", 531, 0},    {"Ocupacional", 621, 0},
                    {"Agravamento", 441, 1}, {"Estável", 551, 1},     {"Não Ocupacional", 441, 2}};
    const QList<ExamePpp> exames = ultimos(d.exames, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 226 + 61 * i;
        for (int c = 0; c < 5; ++c)
            p.caixa(cols[c], cols[c + 1], y, 61);
        for (const auto &e : escolhas)
            p.texto(e.x, y + 6 + 18 * e.linha, QStringLiteral("(     ) ") + QString::fromUtf8(e.nome), times(10));
        if (i >= exames.size())
            continue;
        const ExamePpp &ex = exames[i];
        p.texto(cols[0] + 3, y + 6, dataPpp(ex.data), arialPpp(9));
        p.texto(cols[1] + 3, y + 6, ex.tipo, arialPpp(9));
        p.memo(QRectF(cols[2] + 2, y + 4, cols[3] - cols[2] - 4, 55), ex.natureza, arialPpp(9));
        p.texto(cols[3] + 3, y + 6, ex.refSeq, arialPpp(9));
        const QSet<QString> marcas = marcasResultado(ex.resultado);
        for (const auto &e : escolhas)
            if (marcas.contains(QString::fromUtf8(e.nome)))
                p.texto(e.x + 7, y + 5 + 18 * e.linha, QStringLiteral("X"), arialPpp(11, true));
    }

    p.titulo(476, 17, QStringLiteral("18"), QStringLiteral("RESPONSÁVEL PELA MONITORAÇÃO BIOLÓGICA"), 144,
             times(10, true));
    responsaveis(p, 493, QStringLiteral("18"), d.biologicos);

    p.titulo(594, 29, QStringLiteral("IV"), QStringLiteral("RESPONSÁVEIS PELAS INFORMAÇÕES"));
    p.caixa(EsqPpp, DirPpp, 623, 97);
    for (int i = 0; i < 6; ++i)
        p.texto(EsqPpp + 4, 628 + 15 * i, QString::fromUtf8(Declaracao[i]), arialPpp(9, false, true));

    p.caixa(EsqPpp, 209, 719, 130);
    p.caixa(209, DirPpp, 719, 130);
    p.texto(EsqPpp + 3, 721, QStringLiteral("19"), times(10, true));
    p.texto(140, 721, QStringLiteral("Data Emissão PPP"), times(10), TextAlign::Center);
    p.texto(140, 760, dataPpp(d.emissao), arialPpp(10), TextAlign::Center);
    p.texto(212, 721, QStringLiteral("20"), times(10, true));
    p.texto(466, 721, QStringLiteral("REPRESENTANTE LEGAL DA EMPRESA"), times(10), TextAlign::Center);
    p.campo(209, 448, 737, 40, {QStringLiteral("20.1-NIT")}, d.nitRepresentante, arialPpp(9));
    p.campo(448, DirPpp, 737, 40, {QStringLiteral("20.2- Nome")}, d.nomeRepresentante, arialPpp(9));
    p.texto(328, 800, QStringLiteral("(Carimbo)"), times(10), TextAlign::Center);
    p.texto(586, 800, QStringLiteral("__________________________________"), times(10), TextAlign::Center);
    p.texto(586, 816, QStringLiteral("(Assinatura)"), times(10), TextAlign::Center);

    p.texto(EsqPpp + 3, 858, QStringLiteral("OBSERVAÇÕES"), times(11, true));
    p.caixa(74, 74 + 530, 876, 70);
    p.memo(QRectF(76, 878, 526, 66), d.observacoes.trimmed(), arialPpp(8));
}

} // namespace

QString sexoPpp(const QString &sexo)
{
    const QString s = sexo.trimmed();
    return s == QLatin1String("1") ? QStringLiteral("M") : s == QLatin1String("2") ? QStringLiteral("F") : QString();
}

QString ctpsPpp(const QString &numero, const QString &serie, const QString &uf)
{
    const QString n = numero.trimmed().rightJustified(7, QLatin1Char('0')).right(7);
    const QString s = serie.trimmed().rightJustified(5, QLatin1Char('0')).right(4);
    return n + QLatin1Char('/') + s + QLatin1Char('-') + uf.trimmed().left(2);
}

QString regimePpp(const QString &codHorario, const EscalaPpp *escala)
{
    const QString cod = codHorario.trimmed();
    if (cod == QLatin1String("M") || !escala)
        return {};
    QString r;
    if (escala->horas.trimmed().isEmpty())
        r = escala->tipoRevez.trimmed();
    else if (cod == QLatin1String("H"))
        r = QStringLiteral("Hora ") + escala->horas.trimmed() + QLatin1Char('x') + escala->folgaHoras.trimmed();
    else if (cod == QLatin1String("D"))
        r = QStringLiteral("Dias ") + escala->qtdDias.trimmed() + QLatin1Char('x') + escala->folgaDias.trimmed();
    return r.left(19);
}

QSet<QString> marcasResultado(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("N"))
        return {QStringLiteral("Normal")};
    if (c == QLatin1String("AE"))
        return {QStringLiteral("Alterado"), QStringLiteral("Estável")};
    if (c == QLatin1String("AAO"))
        return {QStringLiteral("Alterado"), QStringLiteral("Agravamento"), QStringLiteral("Ocupacional")};
    if (c == QLatin1String("AAN"))
        return {QStringLiteral("Alterado"), QStringLiteral("Agravamento"), QStringLiteral("Não Ocupacional")};
    return {};
}

ReportDocument documentoPpp(const DadosPpp &d)
{
    ReportDocument doc;
    Pagina p(doc);
    doc.newPage();
    paginaUm(p, d);
    doc.newPage();
    paginaDois(p, d);
    return doc;
}

namespace {

QString textoPpp(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

QDate dataDePpp(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asDate();
}

template <class F>
void percorre(Dataset *ds, F f)
{
    if (!ds->isOpen())
        return;
    for (ds->first(); !ds->eof(); ds->next())
        f(ds);
}

} // namespace

DadosPpp leDadosPpp(TDM &dm, const CatPpp (&cats)[4], const bool (&requisitos)[5], const QString &observacoes,
                    const QDate &emissao)
{
    DadosPpp d;
    Dataset *emp = dm.OS_Empresas;
    Dataset *folha = dm.PS_Folha;
    d.cnpj = textoPpp(emp, "CPF_CNPJ");
    d.razaoSocial = textoPpp(emp, "RAZAO_SOCIAL");
    d.cnae = textoPpp(emp, "ATIVI");
    d.empregado = textoPpp(folha, "EMPREGADO");
    d.nit = textoPpp(folha, "PIS");
    d.nascimento = dataDePpp(folha, "DAT_NAS");
    d.admissao = dataDePpp(folha, "ADMISSAO");
    d.sexo = sexoPpp(textoPpp(folha, "SEXO"));
    d.ctps = ctpsPpp(textoPpp(folha, "NCTPS"), textoPpp(folha, "SCTPS"), textoPpp(folha, "ECTPS"));
    const QString codHorario = textoPpp(folha, "COD_HORARIO");
    Dataset *escala = dm.PS_Escala;
    if (codHorario != QLatin1String("M") && escala->isOpen()
        && escala->locate(QStringLiteral("LETRA"), textoPpp(folha, "LETRA"))) {
        const EscalaPpp e{textoPpp(escala, "HORAS"), textoPpp(escala, "FOLGA_HORAS"), textoPpp(escala, "QTD_DIAS"),
                          textoPpp(escala, "FOLGA_DIAS"), textoPpp(escala, "TIPO_REVEZ")};
        d.regime = regimePpp(codHorario, &e);
    }
    for (int i = 0; i < 4; ++i)
        d.cats[i] = cats[i];
    for (int i = 0; i < 5; ++i)
        d.requisitos[i] = requisitos[i];

    // the service taker of the month's first input that has one
    QString cnpj = d.cnpj;
    Dataset *mov = dm.PS_Mov;
    if (mov->isOpen()) {
        for (mov->first(); !mov->eof(); mov->next()) {
            const QString tomador = textoPpp(mov, "COD_TOMADOR");
            if (tomador.isEmpty())
                continue;
            const QVariant cei = dm.PS_Tomador->isOpen()
                                     ? dm.PS_Tomador->lookup(QStringLiteral("COD_TOMADOR"), {tomador},
                                                             QStringLiteral("CEI_CNPJ"))
                                     : QVariant();
            if (!cei.isNull())
                cnpj = cei.toString().trimmed();
            break;
        }
        mov->first();
    }
    percorre(dm.PS_Atribuicao, [&](Dataset *ds) {
        d.lotacoes.append({dataDePpp(ds, "PERIODOI"), dataDePpp(ds, "PERIODOF"), cnpj, textoPpp(ds, "SETOR"),
                           textoPpp(ds, "CARGO"), textoPpp(ds, "FUNCAO"), textoPpp(ds, "CBO"), textoPpp(ds, "GFIP"),
                           textoPpp(ds, "ATIVIDADE")});
    });
    percorre(dm.PS_Exposicao, [&](Dataset *ds) {
        d.exposicoes.append({dataDePpp(ds, "PERIODOI"), dataDePpp(ds, "PERIODOF"), textoPpp(ds, "TIPO"),
                             textoPpp(ds, "FATORRISCO"), textoPpp(ds, "INTENS_CONC"), textoPpp(ds, "TECNICA"),
                             textoPpp(ds, "PE_EPC"), textoPpp(ds, "PE_EPI"), textoPpp(ds, "CA_EPI")});
    });
    auto responsavel = [](Dataset *ds) {
        return ResponsavelPpp{dataDePpp(ds, "PERIODOI"), dataDePpp(ds, "PERIODOF"), textoPpp(ds, "NIT"), textoPpp(ds, "REGISTRO"),
                              textoPpp(ds, "NOME")};
    };
    percorre(dm.PS_RespAmb, [&](Dataset *ds) { d.ambientais.append(responsavel(ds)); });
    percorre(dm.PS_RespBio, [&](Dataset *ds) { d.biologicos.append(responsavel(ds)); });
    percorre(dm.PS_Exames, [&](Dataset *ds) {
        d.exames.append({dataDePpp(ds, "DATAE"), textoPpp(ds, "TIPOEXAME"), textoPpp(ds, "NATUREZA"), textoPpp(ds, "REF_SEQ"),
                         textoPpp(ds, "RESULTADO")});
    });
    d.emissao = emissao;
    Dataset *socios = dm.OS_Socios;
    if (socios->isOpen() && socios->hasCurrentRow()) {
        d.nitRepresentante = textoPpp(socios, "INSC_INSS");
        d.nomeRepresentante = textoPpp(socios, "NOME_SOCIO");
    }
    d.observacoes = observacoes;
    return d;
}

} // namespace kx::payroll
