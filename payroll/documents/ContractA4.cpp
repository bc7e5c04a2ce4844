#include "payroll/documents/ContractA4.h"

#include "common/DateRoutines.h"
#include "common/NumberWords.h"
#include "common/TextRoutines.h"
#include "payroll/documents/ContractA4Texts.h"
#include "platform/report/ArialFont.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace kx::payroll::documentos {

using kx::report::arial;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace {

// A4 Plus, 18 mm left and 17 mm right margins, in 1/96 inch.
constexpr double FolhaLargura = 794, FolhaAltura = 1247;
constexpr double MargemEsq = 68, Util = 662;
constexpr double Topo = 38;

QString textoDe(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Lines a memo takes at the width: the report layer wraps word by word.
double alturaMemo(const QStringList &paragrafos, const ReportFont &f, double largura)
{
    QFont fonte(f.family);
    fonte.setPixelSize(std::max(1, f.height));
    fonte.setBold(f.bold);
    const QFontMetricsF fm(fonte);
    int linhas = 0;
    for (const QString &p : paragrafos) {
        ++linhas;
        QString atual;
        for (const QString &palavra : p.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString tentativa = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
            if (!atual.isEmpty() && fm.horizontalAdvance(tentativa) > largura) {
                ++linhas;
                atual = palavra;
            } else {
                atual = tentativa;
            }
        }
    }
    return linhas * fm.lineSpacing();
}

double larguraTexto(const QString &t, const ReportFont &f)
{
    QFont fonte(f.family);
    fonte.setPixelSize(std::max(1, f.height));
    fonte.setBold(f.bold);
    return QFontMetricsF(fonte).horizontalAdvance(t);
}

// A label and its value from a box column (pixels from the box's left).
struct CampoA4
{
    double x;
    QString rotulo, valor;
};

// The page flow of a contract: texts and memos one under the other, a new
// page where the next one does not fit; with a page total, each page carries
// "n/total" at its foot.
class FolhaA4
{
public:
    FolhaA4(ReportDocument &doc, int totalPaginas, const ReportFont &fRotulo, const ReportFont &fValor,
            const ReportFont &fTitulo, const ReportFont &fCorpo)
        : rotulo(fRotulo), valor(fValor), titulo(fTitulo), corpo(fCorpo), m_doc(doc), m_total(totalPaginas)
    {
        m_doc.newPage();
    }

    void novaPagina()
    {
        numera();
        m_doc.newPage();
        m_y = Topo;
    }
    void fim() { numera(); }

    void garante(double altura)
    {
        // Numbered pages keep their foot free.
        if (m_y + altura > FolhaAltura - (m_total > 0 ? 60 : 30))
            novaPagina();
    }
    void espaco(double h) { m_y += h; }
    double altura() const { return m_y; }
    // A frame around what was placed since `desde` on this page.
    void moldura(double desde) { m_doc.box(QRectF(MargemEsq - 4, desde - 4, Util + 8, m_y - desde + 4)); }

    void linha(const QString &t, const ReportFont &f, TextAlign a = TextAlign::Left)
    {
        garante(f.height + 4);
        const double x = a == TextAlign::Center ? MargemEsq + Util / 2 : a == TextAlign::Right ? MargemEsq + Util : MargemEsq;
        m_doc.text(x, m_y, t, f, a);
        m_y += f.height + 6;
    }
    // Two texts on one line, each centred in its half.
    void metades(const QString &esquerda, const QString &direita, const ReportFont &f)
    {
        garante(f.height + 4);
        m_doc.text(MargemEsq + Util / 4, m_y, esquerda, f, TextAlign::Center);
        m_doc.text(MargemEsq + Util * 3 / 4, m_y, direita, f, TextAlign::Center);
        m_y += f.height + 4;
    }
    void memo(const QStringList &linhas, const ReportFont &f, double recuo = 0, TextAlign a = TextAlign::Justify)
    {
        const double h = alturaMemo(linhas, f, Util - recuo);
        garante(h);
        m_doc.memo(QRectF(MargemEsq + recuo, m_y, Util - recuo, h), linhas, f, a);
        m_y += h + 4;
    }
    void clausula(const QString &cabeca, const QStringList &linhas)
    {
        // The heading stays with the start of its text.
        garante(titulo.height + 6 + std::min(alturaMemo(linhas, corpo, Util), 3.0 * (corpo.height + 3)));
        linha(cabeca, titulo);
        memo(linhas, corpo);
        m_y += 2;
    }
    void clausula(const textos::Clausula &c) { clausula(textoDe(c.titulo), {textoDe(c.texto)}); }
    void clausula(const textos::ClausulaItens &c, const QStringList &depois = {})
    {
        QStringList linhas{textoDe(c.caput)};
        for (int i = 0; i < c.quantidade; ++i)
            linhas << QStringLiteral("%1 . ").arg(i + 1, 2) + textoDe(c.itens[i]);
        clausula(textoDe(c.titulo), linhas + depois);
    }
    // A framed box of labels and values under its centred title.
    void caixa(const QString &cabeca, const QList<QList<CampoA4>> &linhas)
    {
        const double passo = std::max(rotulo.height, valor.height) + 7;
        const double h = linhas.size() * passo + 6;
        garante(h + (cabeca.isEmpty() ? 0 : titulo.height + 8));
        if (!cabeca.isEmpty())
            linha(cabeca, titulo, TextAlign::Center);
        m_doc.box(QRectF(MargemEsq, m_y, Util, h));
        double y = m_y + 5;
        for (const QList<CampoA4> &l : linhas) {
            for (const CampoA4 &c : l) {
                const double x = MargemEsq + 5 + c.x;
                m_doc.text(x, y, c.rotulo, rotulo);
                m_doc.text(x + larguraTexto(c.rotulo, rotulo) + 5, y, c.valor, valor);
            }
            y += passo;
        }
        m_y += h + 8;
    }

    ReportFont rotulo, valor, titulo, corpo;

private:
    void numera()
    {
        if (m_total > 0)
            m_doc.text(FolhaLargura / 2, FolhaAltura - 40, QStringLiteral("%1/%2").arg(m_doc.currentPage()).arg(m_total),
                       rotulo, TextAlign::Center);
    }

    ReportDocument &m_doc;
    int m_total;
    double m_y = Topo;
};

QString ap(const Ficha &f, const char *coluna)
{
    return f.aparado(QLatin1String(coluna));
}

QString enderecoDe(const Ficha &f)
{
    return ap(f, "ENDERECO") + QStringLiteral(", ") + ap(f, "NUMERO") + QLatin1Char(' ') + ap(f, "COMPLEMENTO");
}

QString localDataDe(const EntradaContratoA4 &e)
{
    return linhaLocalData(ap(e.empresa, "CIDADE"), ap(e.empresa, "ESTADO"), e.empregado.data(QStringLiteral("ADMISSAO")));
}

double salarioDe(const Ficha &f)
{
    return std::max(0.0, f.valor(QStringLiteral("SB")));
}

bool mensal(const Ficha &f)
{
    return ap(f, "COD_SALARIO") == QLatin1String("M");
}

const QString Testemunhas = QStringLiteral("1- _____________________________________        2- _____________________________________");

void testemunhas(FolhaA4 &folha, const QString &linhas = Testemunhas)
{
    folha.espaco(6);
    folha.linha(QStringLiteral("TESTEMUNHAS"), folha.titulo);
    folha.espaco(10);
    folha.linha(linhas, folha.valor);
    folha.metades(QStringLiteral("Testemunha 1"), QStringLiteral("Testemunha 2"), folha.valor);
}

ReportDocument montaTermo(const EntradaContratoA4 &e, int total)
{
    namespace t = textos::estagio;
    ReportDocument doc(QSizeF(FolhaLargura, FolhaAltura));
    FolhaA4 folha(doc, total, arial(15, true), arial(15), arial(15, true), arial(13));
    const Ficha &ie = e.instituicao, &emp = e.empresa, &f = e.empregado;

    folha.garante(20);
    doc.text(MargemEsq, Topo, textoDe(t::Titulo), arial(15, true));
    doc.text(MargemEsq + larguraTexto(textoDe(t::Titulo), arial(15, true)) + 6, Topo, textoDe(t::SemVinculo), arial(15));
    folha.espaco(22);
    folha.memo({textoDe(t::Abertura)}, folha.corpo);
    folha.espaco(6);
    folha.caixa(QStringLiteral("INSTITUIÇÃO DE ENSINO"),
                {{{0, QStringLiteral("Razão Social:"), ie.texto(QStringLiteral("RAZAO_SOCIAL"))}},
                 {{0, QStringLiteral("CNPJ:"), ap(ie, "CPF_CNPJ")}, {420, QStringLiteral("Fone:"), ap(ie, "TELEFONE")}},
                 {{0, QStringLiteral("Endereço:"), ap(ie, "ENDERECO") + QStringLiteral(", ") + ap(ie, "NUMERO")}},
                 {{0, QStringLiteral("Bairro:"), ap(ie, "BAIRRO")}, {200, QStringLiteral("Cidade:"), ap(ie, "CIDADE")},
                  {400, QStringLiteral("Estado:"), ap(ie, "ESTADO")}, {500, QStringLiteral("CEP:"), ap(ie, "CEP")}}});
    folha.caixa(QStringLiteral("CONTRATANTE"),
                {{{0, QStringLiteral("Razão Social:"), emp.texto(QStringLiteral("RAZAO_SOCIAL"))}},
                 {{0, QStringLiteral("CNPJ:"), emp.texto(QStringLiteral("CPF_CNPJ"))},
                  {420, QStringLiteral("Fone:"), emp.texto(QStringLiteral("TELEFONES"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(emp)}},
                 {{0, QStringLiteral("Bairro:"), emp.texto(QStringLiteral("BAIRRO"))},
                  {200, QStringLiteral("Cidade:"), emp.texto(QStringLiteral("CIDADE"))},
                  {400, QStringLiteral("Estado:"), emp.texto(QStringLiteral("ESTADO"))},
                  {500, QStringLiteral("CEP:"), emp.texto(QStringLiteral("CEP"))}},
                 {{0, QStringLiteral("Representante:"), socioRepresentante(e.socios)}}});
    folha.caixa(QStringLiteral("ESTAGIÁRIO(A)"),
                {{{0, QStringLiteral("Nome do Aluno:"), f.texto(QStringLiteral("EMPREGADO"))},
                  {480, QStringLiteral("Fone:"), f.texto(QStringLiteral("FONE"))}},
                 {{0, QStringLiteral("Curso:"), e.curso.trimmed()}, {300, QStringLiteral("Matricula:"), f.texto(QStringLiteral("MAT"))},
                  {450, QStringLiteral("CPF:"), f.texto(QStringLiteral("CPF"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(f)}},
                 {{0, QStringLiteral("Bairro:"), f.texto(QStringLiteral("BAIRRO"))},
                  {200, QStringLiteral("Cidade:"), f.texto(QStringLiteral("CIDADE"))},
                  {400, QStringLiteral("Estado:"), f.texto(QStringLiteral("UF"))}, {500, QStringLiteral("CEP:"), f.texto(QStringLiteral("CEP"))}},
                 {{0, QStringLiteral("Setor:"), e.setor.trimmed()}, {300, QStringLiteral("Supervisor:"), e.supervisor.trimmed()}}});
    folha.memo({textoDe(t::Condicoes)}, folha.corpo);
    folha.espaco(6);
    folha.clausula(t::Primeira);
    // The week's lines, joined so that each run reads apart.
    QStringList semana;
    for (const QString &l : e.linhasSemana)
        if (!l.trimmed().isEmpty())
            semana << l.trimmed();
    folha.clausula(QStringLiteral("CLÁUSULA SEGUNDA"),
                   {QStringLiteral("A jornada de atividade do(a) estagiário(a), compatíveis com o seu horário escolar e com o "
                                   "horário do(a) CONTRATANTE será: ")
                    + semana.join(QStringLiteral("; ")) + QStringLiteral(". ") + QStringLiteral("O termo de compromisso terá início em ")
                    + f.data(QStringLiteral("ADMISSAO")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e término em ")
                    + e.fimEstagio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(". ")
                    + QStringLiteral("Podendo ser interrompido a qualquer momento, unilateralmente, mediante comunicação escrita. ")
                    + QStringLiteral("Nos períodos de férias escolares, a jornada de estágio será estabelecida de comum acordo "
                                     "entre o(a) estagiário(a), o(a) CONTRATANTE e a INSTITUIÇÃO DE ENSINO.")});
    folha.clausula(QStringLiteral("CLÁUSULA TERCEIRA"),
                   {QStringLiteral("Fica estabelecida a Bolsa Auxílio de ") + textoValor(salarioDe(f))
                    + QStringLiteral(" + Auxílio Transporte por mês, sendo este valor pago pela CONTRATANTE.")});
    folha.clausula(t::Quarta);

    folha.novaPagina();
    QStringList proporcoes;
    for (const char *p : t::Proporcoes)
        proporcoes << textoDe(p);
    folha.clausula(t::Quinta, proporcoes);
    folha.clausula(t::Sexta);

    folha.novaPagina();
    folha.clausula(t::Setima);
    folha.espaco(10);
    folha.linha(localDataDe(e), folha.valor, TextAlign::Center);
    const QString traco(56, QLatin1Char('_'));
    for (const QString &nome : {ap(emp, "RAZAO_SOCIAL"), ap(ie, "RAZAO_SOCIAL"), f.texto(QStringLiteral("EMPREGADO"))}) {
        folha.espaco(26);
        folha.linha(traco, folha.valor, TextAlign::Center);
        folha.linha(nome, folha.valor, TextAlign::Center);
    }
    testemunhas(folha);
    folha.fim();
    return doc;
}

} // namespace

QString socioRepresentante(const QList<Ficha> &socios)
{
    QString representante;
    for (const Ficha &s : socios)
        if (s.texto(QStringLiteral("ASSINA")) == QLatin1String("S"))
            representante = PreparaSefip(s.texto(QStringLiteral("NOME_SOCIO"))).trimmed() + QLatin1Char('(')
                            + PreparaSefip(s.texto(QStringLiteral("CARGO"))).trimmed() + QLatin1Char(')');
    return representante;
}

ReportDocument termoEstagio(const EntradaContratoA4 &e)
{
    // Laid out once to count the pages that each page's foot names.
    return montaTermo(e, montaTermo(e, 0).pageCount());
}

ReportDocument contratoTempoParcial(const EntradaContratoA4 &e)
{
    namespace t = textos::tempoParcial;
    ReportDocument doc(QSizeF(FolhaLargura, FolhaAltura));
    FolhaA4 folha(doc, 0, arial(13, true), arial(13), arial(13, true), arial(12));
    const Ficha &emp = e.empresa, &f = e.empregado;
    folha.linha(textoDe(t::Titulo), arial(15, true));
    folha.caixa(QStringLiteral("EMPRESA"),
                {{{0, QStringLiteral("Razão Social:"), emp.texto(QStringLiteral("RAZAO_SOCIAL"))},
                  {470, QStringLiteral("Fone:"), emp.texto(QStringLiteral("TELEFONES"))}},
                 {{0, QStringLiteral("CNPJ:"), emp.texto(QStringLiteral("CPF_CNPJ"))}, {470, QStringLiteral("CEP:"), emp.texto(QStringLiteral("CEP"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(emp)}},
                 {{0, QStringLiteral("Bairro:"), emp.texto(QStringLiteral("BAIRRO"))},
                  {230, QStringLiteral("Cidade:"), emp.texto(QStringLiteral("CIDADE"))},
                  {470, QStringLiteral("Estado:"), emp.texto(QStringLiteral("ESTADO"))}}});
    folha.caixa(QStringLiteral("EMPREGADO"),
                {{{0, QStringLiteral("Empregado:"), f.texto(QStringLiteral("EMPREGADO"))}, {470, QStringLiteral("Fone:"), f.texto(QStringLiteral("FONE"))}},
                 {{0, QStringLiteral("Matricula:"), f.texto(QStringLiteral("MAT"))}, {230, QStringLiteral("CPF:"), f.texto(QStringLiteral("CPF"))},
                  {470, QStringLiteral("CEP:"), f.texto(QStringLiteral("CEP"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(f)}},
                 {{0, QStringLiteral("Bairro:"), f.texto(QStringLiteral("BAIRRO"))},
                  {230, QStringLiteral("Cidade:"), f.texto(QStringLiteral("CIDADE"))},
                  {470, QStringLiteral("Estado:"), f.texto(QStringLiteral("UF"))}}});
    folha.memo({textoDe(t::Abertura)}, folha.corpo);
    const QString fundamento = QStringLiteral(
        "O presente contrato de trabalho em tempo parcial tem como fundamento legal o artigo 58-A da CLT. Parágrafo único: "
        "Considera-se trabalho a tempo parcial, aquele cuja jornada semanal não exceder a ");
    const double horas = f.valor(QStringLiteral("QTD_SAL"));
    folha.clausula(QStringLiteral("CLÁUSULA PRIMEIRA"),
                   {fundamento + (horas > 0 && horas < 44 ? QString::number(qint64(horas)) : QStringLiteral("30"))
                    + QStringLiteral(" horas.")});
    folha.clausula(QStringLiteral("CLÁUSULA SEGUNDA"),
                   {QStringLiteral("O empregador admite aos seus serviços, na modalidade de contrato de trabalho por prazo "
                                   "indeterminado e em regime de tempo parcial o empregado, no cargo de ")
                    + ap(f, "CARGO")});
    folha.clausula(t::Terceira);
    folha.clausula(t::Quarta);
    folha.clausula(QStringLiteral("CLÁUSULA QUINTA"), e.horario);
    folha.clausula(t::Sexta);
    // An amount without words (none for 0) goes without its parentheses.
    const QString palavras = extensoImpresso(salarioDe(f)).trimmed();
    folha.clausula(QStringLiteral("CLÁUSULA SETIMA"),
                   {QStringLiteral("O empregado receberá a quantia de R$") + textoValor(salarioDe(f))
                    + (palavras.isEmpty() ? QString() : QLatin1Char('(') + palavras + QLatin1Char(')'))
                    + (mensal(f) ? QStringLiteral(" por mês") : QStringLiteral(" por hora"))
                    + QStringLiteral(", efetuados os devidos descontos permitidos por lei.")});
    folha.clausula(t::Oitava);
    folha.clausula(t::Nona);
    folha.clausula(textoDe(t::DecimaQuarta[0]),
                   QStringList{textoDe(t::DecimaQuarta[1])} + textoDe(t::DecimaQuarta[2]).split(QLatin1Char('\n')));
    folha.memo({textoDe(t::Encerramento)}, folha.corpo);
    folha.espaco(6);
    folha.linha(localDataDe(e), folha.valor, TextAlign::Center);
    folha.espaco(30);
    folha.metades(QString(44, QLatin1Char('_')), QString(44, QLatin1Char('_')), folha.valor);
    folha.metades(ap(emp, "RAZAO_SOCIAL"), ap(f, "EMPREGADO"), folha.valor);
    testemunhas(folha);
    folha.fim();
    return doc;
}

ReportDocument contratoExperienciaA4(const EntradaContratoA4 &e)
{
    namespace t = textos::experiencia;
    ReportDocument doc(QSizeF(FolhaLargura, FolhaAltura));
    FolhaA4 folha(doc, 0, arial(13), arial(13, true), arial(13, true), arial(12));
    const Ficha &emp = e.empresa, &f = e.empregado;
    folha.linha(textoDe(t::Titulo), arial(15, true));
    folha.linha(QStringLiteral("EMPRESA CONTRATANTE"), folha.titulo);
    folha.caixa(QString(),
                {{{0, QStringLiteral("Razão Social:"), emp.texto(QStringLiteral("RAZAO_SOCIAL"))},
                  {470, QStringLiteral("Fone:"), emp.texto(QStringLiteral("TELEFONES"))}},
                 {{0, QStringLiteral("CNPJ:"), emp.texto(QStringLiteral("CPF_CNPJ"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(emp)}},
                 {{0, QStringLiteral("Bairro:"), emp.texto(QStringLiteral("BAIRRO"))},
                  {200, QStringLiteral("Cidade:"), emp.texto(QStringLiteral("CIDADE"))},
                  {400, QStringLiteral("Estado:"), emp.texto(QStringLiteral("ESTADO"))},
                  {500, QStringLiteral("CEP:"), emp.texto(QStringLiteral("CEP"))}}});
    folha.linha(QStringLiteral("EMPREGADO CONTRATADO(A)"), folha.titulo);
    folha.caixa(QString(),
                {{{0, QStringLiteral("Empregado:"), f.texto(QStringLiteral("EMPREGADO"))}, {470, QStringLiteral("Fone:"), f.texto(QStringLiteral("FONE"))}},
                 {{0, QStringLiteral("Matricula:"), f.texto(QStringLiteral("MAT"))}, {200, QStringLiteral("CPF:"), f.texto(QStringLiteral("CPF"))}},
                 {{0, QStringLiteral("Endereço:"), enderecoDe(f)}},
                 {{0, QStringLiteral("Bairro:"), f.texto(QStringLiteral("BAIRRO"))},
                  {200, QStringLiteral("Cidade:"), f.texto(QStringLiteral("CIDADE"))},
                  {400, QStringLiteral("Estado:"), f.texto(QStringLiteral("UF"))}, {500, QStringLiteral("CEP:"), f.texto(QStringLiteral("CEP"))}}});
    folha.memo({textoDe(t::Abertura)}, folha.corpo);

    QString primeira = QStringLiteral("O(A) CONTRATADO(A), trabalhará a titulo provisório e de experiência, conforme Letra C "
                                      "$2o. do Art. 443 da CLT, para o CONTRATANTE no cargo de ")
                       + ap(f, "CARGO");
    if (!ap(f, "FUNCAO").isEmpty())
        primeira += QStringLiteral(" e função de ") + ap(f, "FUNCAO");
    folha.clausula(QStringLiteral("CLÁUSULA PRIMEIRA"), {primeira + QLatin1Char('.'), textoDe(t::PrimeiraObrigacoes)});
    folha.clausula(QStringLiteral("CLÁUSULA SEGUNDA"),
                   {QStringLiteral("O CONTRATANTE pagará pontualmente ao CONTRATADO(A), o salário de R$") + textoValor(salarioDe(f))
                    + (mensal(f) ? QStringLiteral(" por mês.") : QStringLiteral(" por hora."))});
    folha.clausula(t::Terceira);
    folha.clausula(QStringLiteral("CLÁUSULA QUARTA"), e.horario);
    const QDate admissao = f.data(QStringLiteral("ADMISSAO"));
    const int exp1 = f.texto(QStringLiteral("EXP1")).toInt();
    const QString exp2 = f.texto(QStringLiteral("EXP2")).trimmed();
    folha.clausula(QStringLiteral("CLÁUSULA QUINTA"),
                   {exp1 <= 0 ? QStringLiteral("O presente não tem prazo de experiência")
                              : QStringLiteral("A duração do presente contrato é de %1 dias, até %2.")
                                    .arg(exp1)
                                    .arg(admissao.addDays(exp1 - 1).toString(QStringLiteral("dd/MM/yyyy")))});
    folha.clausula(t::Sexta);
    folha.clausula(t::Setima);
    if (e.clausulaOitava)
        folha.clausula(t::Oitava);
    // Each added clause keeps the number of its place, not of the count shown.
    static const char *const numeros[2][3] = {{"CLÁUSULA OITAVA", "CLÁUSULA NONA", "CLÁUSULA DECIMA"},
                                              {"CLÁUSULA NONA", "CLÁUSULA DECIMA", "CLÁUSULA DECIMA PRIMEIRA"}};
    for (int i = 0; i < 3; ++i)
        if (!e.outras.at(i).join(QLatin1Char('\n')).trimmed().isEmpty())
            folha.clausula(textoDe(numeros[e.clausulaOitava ? 1 : 0][i]), e.outras.at(i));
    folha.memo({textoDe(t::Encerramento)}, folha.corpo);
    folha.linha(localDataDe(e), arial(13), TextAlign::Center);

    const QString brancos = QStringLiteral("__________________________________        __________________________________");
    const QString brancosTestemunhas =
        QStringLiteral("1- ________________________________        2- ________________________________");
    auto assinaturas = [&] {
        folha.espaco(16);
        folha.linha(brancos, folha.rotulo, TextAlign::Center);
        folha.metades(ap(emp, "RAZAO_SOCIAL"), ap(f, "EMPREGADO"), folha.rotulo);
        folha.metades(QStringLiteral("CONTRATANTE (EMPRESA)"), QStringLiteral("CONTRATADO(A) (EMPREGADO)"), arial(10));
        testemunhas(folha, brancosTestemunhas);
    };
    assinaturas();
    folha.espaco(12);
    folha.garante(230);
    const double termo = folha.altura();
    folha.linha(QStringLiteral("TERMO DE PRORROGACAO:"), arial(15, true));
    folha.memo({textoDe(t::Prorrogacao) + exp2 + QStringLiteral(" dias, até ")
                + admissao.addDays(exp1 + exp2.toInt() - 1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.')},
               folha.corpo);
    assinaturas();
    folha.moldura(termo);
    folha.fim();
    return doc;
}

} // namespace kx::payroll::documentos
