#include "payroll/documents/Labels.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ArialFont.h"

#include <limits>

namespace kx::payroll::documentos {

using kx::report::arial;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

QString ExtensoDaRodada::operator()(double valor)
{
    // What extenso cannot write it announces itself; once is enough.
    if (!(valor >= 0 && valor <= 999999.99)) {
        if (!m_avisado)
            extenso(valor);
        m_avisado = true;
        return QString();
    }
    return extensoImpresso(valor).trimmed();
}

std::optional<QString> remuneracaoEtiqueta(const Ficha &e, ExtensoDaRodada &extenso)
{
    const double sb = e.valor(QStringLiteral("SB"));
    const QString tipo = e.texto(QStringLiteral("COD_SALARIO"));
    if (!(sb > 0) || (tipo != QLatin1String("M") && tipo != QLatin1String("H")))
        return std::nullopt;
    const QString valor = FloatToStrF(sb, FloatFormat::Number, 12, 2).left(14);
    const QString palavras = extenso(sb);
    return QStringLiteral("R$ ") + valor + (palavras.isEmpty() ? QString() : QStringLiteral(" (") + palavras + QLatin1Char(')'))
           + (tipo == QLatin1String("M") ? QStringLiteral(" por mês.") : QStringLiteral(" por hora."));
}

QString estabelecimentoEtiqueta(const QString &descricaoCnae)
{
    return descricaoCnae.trimmed().left(112);
}

// ---------------------------------------------------------------- matrix

int EtiquetasMatriciais::larguraPagina(int colunas)
{
    return colunas >= 3 ? 160 : colunas == 2 ? 106 : 53;
}

int EtiquetasMatriciais::colunaDoSlot(int slot)
{
    return slot == 0 ? 1 : slot == 1 ? 60 : 120;
}

void EtiquetasMatriciais::preparaPagina(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(linhasPagina);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setColumns(larguraPagina(colunas));
    job.setFoldAccents(true);
    job.setCopies(1);
    job.setTitle(QStringLiteral("Etiqueta"));
    job.setMode(kx::print::PrinterMode::EpsonText);
    job.setPort(QStringLiteral("LPT1"));
    job.setPreview(true);
}

QList<EtiquetasMatriciais::Texto> EtiquetasMatriciais::etiqueta(const Ficha &e, const Ficha &emp, int c) const
{
    auto ae = [&e](const char *col) { return e.aparado(QLatin1String(col)); };
    auto ap = [&emp](const char *col) { return emp.aparado(QLatin1String(col)); };
    QList<Texto> l{
        {1, c, emp.texto(QStringLiteral("RAZAO_SOCIAL"))},
        {2, c, ap("ENDERECO") + QStringLiteral(", ") + ap("NUMERO") + QLatin1Char(' ') + ap("COMPLEMENTO")},
        {3, c, ap("BAIRRO") + QLatin1Char('-') + ap("CIDADE") + QLatin1Char('-') + ap("ESTADO") + QStringLiteral(" CNPJ:")
                   + emp.texto(QStringLiteral("CPF_CNPJ"))},
        {4, c, e.texto(QStringLiteral("MAT")) + QLatin1Char(' ') + e.texto(QStringLiteral("EMPREGADO")) + QStringLiteral("    ")
                   + e.texto(QStringLiteral("COD_TOMADOR")), true},
        {5, c, e.texto(QStringLiteral("CARGO")) + QString(6, QLatin1Char(' ')) + QStringLiteral("CTPS:") + ae("NCTPS")
                   + QLatin1Char('-') + ae("SCTPS") + QLatin1Char('-') + ae("ECTPS")},
    };
    const QString modelo = QStringLiteral("Entr:__:__ Saida:__:__ Interv:__:__");
    const QString tipo = e.texto(QStringLiteral("COD_HORARIO"));
    const QString letra = e.texto(QStringLiteral("LETRA"));
    if (tipo == QLatin1String("M")) {
        if (const std::optional<HorarioEtiqueta> h = horario ? horario(letra) : std::nullopt) {
            l << Texto{6, c, QStringLiteral("Entr:")} << Texto{6, c + 5, h->entrada.trimmed()}
              << Texto{6, c + 10, QStringLiteral(" Saida:")} << Texto{6, c + 17, h->saida.trimmed()}
              << Texto{6, c + 22, QStringLiteral(" Interv:")} << Texto{6, c + 30, h->intervalo.trimmed()};
        } else {
            l << Texto{6, c, modelo};
        }
    } else if (tipo == QLatin1String("H") || tipo == QLatin1String("D")) {
        if (!letrasEscala.contains(letra.trimmed()))
            l << Texto{6, c, modelo};
    }
    l << Texto{6, c + 40, QStringLiteral("MES:") + competencia};
    return l;
}

void EtiquetasMatriciais::escreve(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa) const
{
    const int porLinha = std::clamp(colunas, 1, 3);
    for (int i = 0; i < empregados.size(); ++i) {
        const int slot = i % porLinha;
        const int c = colunaDoSlot(slot);
        // Each label within its own slot; the last one's texts are kept whole.
        const int fim = slot + 1 < porLinha ? c + larguraSlot - 1 : std::numeric_limits<int>::max() / 2;
        for (const Texto &t : etiqueta(empregados.at(i), empresa, c)) {
            if (t.coluna > fim || t.texto.isEmpty())
                continue;
            job.print(t.linha, t.coluna, t.texto.left(fim - t.coluna + 1), t.negrito);
        }
        const bool ultimo = i + 1 == empregados.size();
        if (porLinha == 1 || (slot + 1 == porLinha && !ultimo))
            job.newPage();
    }
}

// ---------------------------------------------------------------- A4 sheets

QPointF celulaEtiqueta(int celula, bool contrato)
{
    static const QPointF ctps[] = {{39, 39}, {433, 39}, {39, 352}, {433, 352}, {38, 665}, {433, 665}};
    static const QPointF contr[] = {{39, 39}, {433, 39}, {39, 352}, {433, 352}, {39, 665}, {433, 665}};
    return (contrato ? contr : ctps)[std::clamp(celula, 1, 6) - 1];
}

namespace {

// Six cells to a page, in order; a page without cells when there is none.
template <class Preenche>
void folhasDeSeis(ReportDocument &doc, int quantidade, bool contrato, Preenche preenche)
{
    doc.newPage();
    for (int i = 0; i < quantidade; ++i) {
        if (i > 0 && i % 6 == 0)
            doc.newPage();
        doc.setOrigin(celulaEtiqueta(i % 6 + 1, contrato));
        preenche(i);
    }
    doc.setOrigin(QPointF());
}

QString etEndereco(const Ficha &emp)
{
    auto a = [&emp](const char *c) { return emp.aparado(QLatin1String(c)); };
    return a("ENDERECO") + QStringLiteral(", ") + a("NUMERO") + QLatin1Char(' ') + a("COMPLEMENTO") + QLatin1Char(' ')
           + a("CEP") + QStringLiteral(" - ") + a("BAIRRO") + QStringLiteral(" - ") + a("CIDADE") + QStringLiteral(" - ")
           + a("ESTADO");
}

} // namespace

void etiquetasCtps(ReportDocument &doc, const QList<Ficha> &empregados, const Ficha &empresa, const EntradaEtiquetaCtps &en,
                   ExtensoDaRodada &extenso)
{
    const ReportFont r8 = arial(11), b8 = arial(11, true), r10 = arial(13);
    const bool comMemo = !en.memo.trimmed().isEmpty();
    folhasDeSeis(doc, int(empregados.size()), false, [&](int i) {
        const Ficha &e = empregados.at(i);
        auto ae = [&e](const char *c) { return e.aparado(QLatin1String(c)); };
        doc.text(19, 4, ae("EMPREGADO"), r8);
        doc.box(QRectF(19, 19, 284, 275));
        doc.text(25, 20, QStringLiteral("Empregador:"), b8);
        doc.text(25, 34, empresa.texto(QStringLiteral("RAZAO_SOCIAL")), r8);
        doc.text(25, 48, QStringLiteral("CNPJ:"), b8);
        doc.text(61, 48, empresa.texto(QStringLiteral("CPF_CNPJ")), r8);
        doc.text(25, 62, QStringLiteral("Endereço:"), b8);
        doc.memo(QRectF(84, 62, 205, 42), {etEndereco(empresa)}, r8);
        doc.text(25, 104, QStringLiteral("Esp.do Estab.:"), b8);
        doc.memo(QRectF(104, 104, 196, 43), {en.estabelecimento.trimmed()}, r8);
        doc.text(31, 145, QStringLiteral("Cargo:"), b8);
        doc.text(72, 145, ae("CARGO"), r8);
        doc.text(25, 157, QStringLiteral("Função:"), b8);
        doc.text(72, 157, ae("FUNCAO"), r8);
        doc.text(227, 157, QStringLiteral("CBO:"), b8);
        doc.text(256, 157, ae("CBO"), r8);
        doc.text(25, 169, QStringLiteral("Admissão:"), b8);
        doc.text(89, 169, e.texto(QStringLiteral("ADMISSAO")), r8);
        doc.text(177, 169, QStringLiteral("Fls./Ficha:"), b8);
        doc.text(235, 169, ae("MAT"), r8);
        doc.text(25, 181, QStringLiteral("Remuneração Especificada:"), b8);
        const QString remuneracao = comMemo ? en.memo : remuneracaoEtiqueta(e, extenso).value_or(QString());
        doc.memo(QRectF(25, 195, 273, 42), remuneracao.split(QLatin1Char('\n')), r8);
        doc.text(161, 237, empresa.aparado(QStringLiteral("CIDADE")) + QStringLiteral(", ") + e.texto(QStringLiteral("ADMISSAO")),
                 r10, TextAlign::Center);
        doc.text(161, 262, QString(38, QLatin1Char('_')), r10, TextAlign::Center);
        doc.text(161, 278, empresa.texto(QStringLiteral("RAZAO_SOCIAL")), r8, TextAlign::Center);
    });
}

namespace {

QString diasExperiencia(int dias)
{
    switch (dias) {
    case 20: return QStringLiteral("(Vinte) dias ");
    case 30: return QStringLiteral("(Trinta) dias ");
    case 40: return QStringLiteral("(Quarenta) dias ");
    case 45: return QStringLiteral("(Quarenta e Cinco) dias ");
    case 60: return QStringLiteral("(Sessenta) dias ");
    case 90: return QStringLiteral("(Noventa) dias ");
    default: return QString();
    }
}

QString diasPorExtenso(int dias)
{
    QString w = ExtensoFeminino(dias);
    if (w.startsWith(QLatin1String(" e ")))
        w = w.mid(3);
    return w.trimmed();
}

// A day count as stored: none when empty or not above zero.
std::optional<int> diasDe(const Ficha &e, const char *coluna)
{
    bool ok = false;
    const int n = e.texto(QLatin1String(coluna)).trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

} // namespace

QString mensagemProrrogacaoSemPrazo(const Ficha &e)
{
    return QStringLiteral("Prorrogação sem o primeiro prazo do contrato no cadastro do empregado: ") + e.aparado(QStringLiteral("EMPREGADO"))
           + QStringLiteral(". A etiqueta de contrato dele não foi impressa.");
}

std::optional<TextoContrato> textoEtiquetaContrato(const Ficha &e)
{
    const QString tipo = e.texto(QStringLiteral("TIPO_CONTR")).trimmed();
    const std::optional<int> exp1 = diasDe(e, "EXP1"), exp2 = diasDe(e, "EXP2");
    const QDate admissao = e.data(QStringLiteral("ADMISSAO"));
    TextoContrato t;
    t.titulo = tipo == QLatin1String("1")   ? QStringLiteral("Contrato de Trabalho a título de experiência")
               : tipo == QLatin1String("4") ? QStringLiteral("Contrato Individual de Trabalho Intermitente")
                                            : QStringLiteral("Contrato de Trabalho por Tempo Determinado");
    QString linha = QStringLiteral("O portador da presente, foi admitido em ") + e.texto(QStringLiteral("ADMISSAO"));
    if (tipo == QLatin1String("1")) {
        if (exp1 && !diasExperiencia(*exp1).isEmpty())
            linha += QStringLiteral(" com contrato de experiência por ") + QString::number(*exp1) + diasExperiencia(*exp1);
        if (exp2 && !diasExperiencia(*exp2).isEmpty())
            linha += QStringLiteral(" e prorrogável, automaticamente, por mais ") + QString::number(*exp2) + diasExperiencia(*exp2);
        t.linhas << linha
                 << QStringLiteral("Desde que nenhuma das partes se manifeste, na data de vencimento do primeiro.");
        return t;
    }
    // Without a first term the prorogation's end cannot be counted.
    if (exp2 && !exp1)
        return std::nullopt;
    if (exp1)
        linha += (tipo == QLatin1String("4")
                      ? QStringLiteral(" Contrato de trabalho Intermitente (Sem dia e horário fixo de trabalho) pelo prazo de ")
                      : QStringLiteral(" com contrato de Tempo Determinado pela lei 9.601/98 pelo prazo de "))
                 + QString::number(*exp1) + QLatin1Char('(') + diasPorExtenso(*exp1) + QStringLiteral(") dias.")
                 + QStringLiteral(" conforme documento em nosso poder, tendo-se o término no dia ")
                 + admissao.addDays(*exp1 - 1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
    if (exp2)
        linha += QStringLiteral(" E podendo ser prorrogado por mais ") + QString::number(*exp2) + QLatin1Char('(')
                 + diasPorExtenso(*exp2) + QStringLiteral(") dias.") + QStringLiteral(" tendo-se com término no dia ")
                 + admissao.addDays(*exp1 + *exp2 - 1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
    t.linhas << linha;
    return t;
}

void etiquetasContrato(ReportDocument &doc, const QList<Ficha> &empregados, const Ficha &empresa)
{
    QList<std::pair<Ficha, TextoContrato>> celulas;
    for (const Ficha &e : empregados)
        if (const std::optional<TextoContrato> t = textoEtiquetaContrato(e))
            celulas.append({e, *t});
    const ReportFont r8 = arial(11), b8 = arial(11, true), r10 = arial(13);
    folhasDeSeis(doc, int(celulas.size()), true, [&](int i) {
        const auto &[e, t] = celulas.at(i);
        doc.box(QRectF(0, 0, 284, 222));
        doc.text(3 + 139, 5, t.titulo, b8, TextAlign::Center);
        doc.memo(QRectF(10, 37, 266, 108), t.linhas, r8);
        doc.text(3 + 139, 147,
                 linhaLocalData(empresa.aparado(QStringLiteral("CIDADE")), empresa.aparado(QStringLiteral("ESTADO")),
                                e.data(QStringLiteral("ADMISSAO"))),
                 r8, TextAlign::Center);
        doc.text(7 + 135, 185, QString(38, QLatin1Char('_')), r10, TextAlign::Center);
        doc.text(142, 203, empresa.texto(QStringLiteral("RAZAO_SOCIAL")), r8, TextAlign::Center);
    });
}

} // namespace kx::payroll::documentos
