#include "taxes/ImpressaoDarf.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"

#include <QImage>

#include <cmath>

namespace kx::taxes {

namespace {

using A = AlinhaDarf;
using C = CampoDarf;
using Q = QuandoDarf;

constexpr AlinhaDarf Esq = A::Esquerda;
constexpr AlinhaDarf Dir = A::Direita;

// The frame lines that are the same on both variants of the plain slip.
#define TRACOS_DIREITA "|---------------------------------------|--------------------|"
#define DIVISAO "|---------------------------------------------------------------------" TRACOS_DIREITA

const LayoutDarf &comunsAvulso()
{
    static const LayoutDarf t{
        {1, 1, 0, Esq, C::Texto, "-----------------------------------------------------------------------------------"
                                 "-------------------------------------------------"},
        {2, 1, 0, Esq, C::Texto, "|     M I N I S T E R I O    D A    F A Z E N D A                     | 02 Periodo de Apuracao                |"},
        {2, 117, 14, Esq, C::Periodo},
        {2, 131, 0, Esq, C::Texto, " |"},
        {3, 1, 0, Esq, C::Texto, "|     S E C R E T A R I A    D A    R E C E I T A   F E D E R A L     " TRACOS_DIREITA},
        {4, 1, 0, Esq, C::Texto, "|                                                                     | 03 Numero do CPF ou CNPJ              |"},
        {4, 113, 18, Esq, C::CpfCnpj},
        {4, 131, 0, Esq, C::Texto, " |"},
        {6, 120, 11, Esq, C::CodDarf},
        {6, 131, 0, Esq, C::Texto, " |"},
        {9, 1, 0, Esq, C::Texto, DIVISAO},
        {11, 1, 0, Esq, C::Texto, "| "},
        {11, 3, 67, Esq, C::NomeTelefone},
        {11, 70, 0, Esq, C::Texto, " " TRACOS_DIREITA},
        {12, 1, 0, Esq, C::Texto, "|---------------------------------------------------------------------| 07 Valor do Principal                 |"},
        {12, 113, 18, Dir, C::Principal, "", Q::ImpostoPositivo},
        {12, 131, 0, Esq, C::Texto, " |"},
        {13, 1, 0, Esq, C::Texto, "|                            A T E N C A O                            " TRACOS_DIREITA},
        {14, 1, 0, Esq, C::Texto, "|  E vedado o recolhimento de tributos e contribuicoes administrados  | 08 Valor da Multa                     |"},
        {14, 113, 18, Dir, C::Multa},
        {14, 131, 0, Esq, C::Texto, " |"},
        {15, 1, 0, Esq, C::Texto, "|  pela Secretaria da Receita Federal, cujo valor total seja inferi-  " TRACOS_DIREITA},
        {16, 1, 0, Esq, C::Texto, "|  or a R$ 10,00. Ocorrendo tal situacao,  adicione  esse  valor  ao  | 09 Valor do Juros                     |"},
        {16, 113, 18, Dir, C::Juros},
        {16, 131, 0, Esq, C::Texto, " |"},
        {17, 1, 0, Esq, C::Texto, "|  tributo/contribuicao de mesmo codigo  de  periodos  subsequentes,  " TRACOS_DIREITA},
        {18, 1, 0, Esq, C::Texto, "|  ate que o total seja igual ou superior a R$ 10,00.                 | 10 Valor Total                        |"},
        {18, 113, 18, Dir, C::Total, "", Q::TotalPositivo},
        {18, 131, 0, Esq, C::Texto, " |"},
        {19, 1, 0, Esq, C::Texto, DIVISAO},
        {21, 1, 0, Esq, C::Texto, "| ", Q::ComBases},
        {21, 3, 67, Esq, C::Bases, "", Q::ComBases},
        {21, 70, 0, Esq, C::Texto, " |                                                            |", Q::ComBases},
        {22, 1, 0, Esq, C::Texto, "|                                                                     |                                                            |"},
        {23, 1, 0, Esq, C::Texto, "| "},
        {23, 3, 68, Esq, C::Observacao},
        {23, 71, 0, Esq, C::Texto, "|                                                            |"},
    };
    return t;
}

LayoutDarf avulso(bool simples)
{
    LayoutDarf t = comunsAvulso();
    if (!simples) {
        t += LayoutDarf{
            {5, 1, 0, Esq, C::Texto, "|     Documento de Arrecadacao de Receitas Federais                   " TRACOS_DIREITA},
            {6, 1, 0, Esq, C::Texto, "|     D A R F                                                         | 04 Código da Receita                  |"},
            {7, 1, 0, Esq, C::Texto, "|                                                                     " TRACOS_DIREITA},
            {8, 1, 0, Esq, C::Texto, "| "},
            {8, 3, 67, Esq, C::Descricao},
            {8, 70, 0, Esq, C::Texto, " | 05 Numero de Referencia               |"},
            {8, 118, 13, Esq, C::Referencia},
            {8, 131, 0, Esq, C::Texto, " |"},
            {10, 1, 0, Esq, C::Texto, "| 01  Nome / Telefone                                                 | 06 Data de Vencimento                 |"},
            {10, 121, 10, Esq, C::Vencimento},
            {10, 131, 0, Esq, C::Texto, " |"},
            {20, 1, 0, Esq, C::Texto, "|                                                                     | 11 Autenticacao Bancaria (Somente nas 1a e 2a vias)        |"},
        };
    } else {
        t += LayoutDarf{
            {5, 1, 0, Esq, C::Texto, "|                      Documento de Arrecadacao                       " TRACOS_DIREITA},
            {6, 1, 0, Esq, C::Texto, "|    do Sistema Integrado de Pagamento de Impostos e Contribuicoes    | 04 Codigo da Receita                  |"},
            {7, 1, 0, Esq, C::Texto, "|            das Microempresas e Empresas de Pequeno Porte            " TRACOS_DIREITA},
            {8, 1, 0, Esq, C::Texto, "|"},
            {8, 24, 0, Esq, C::Texto, "D A R F  -  S I M P L E S", Q::AcumuladoPositivo},
            {8, 71, 0, Esq, C::Texto, "| 05 Valor da Receita Bruta Acumulada   |"},
            {8, 113, 18, Dir, C::Acumulado, "", Q::AcumuladoPositivo},
            {8, 131, 0, Esq, C::Texto, " |"},
            {10, 1, 0, Esq, C::Texto, "| 01  Nome / Telefone                                                 | 06 Percentual                         |"},
            {10, 116, 15, Esq, C::Aliquotas, "", Q::DuasAliquotas},
            {10, 121, 10, Esq, C::Aliquotas, "", Q::UmaAliquota},
            {10, 131, 0, Esq, C::Texto, " |"},
            {20, 1, 0, Esq, C::Texto, "| Vencimento: "},
            {20, 15, 55, Esq, C::Vencimento},
            {20, 70, 0, Esq, C::Texto, " | 11 Autenticacao Bancaria (Somente nas 1a. e 2a. vias)      |"},
        };
    }
    return t;
}

LayoutDarf continuo(bool simples)
{
    if (!simples)
        return {
            {1, 83, 0, Esq, C::Periodo},
            {3, 79, 18, Esq, C::CpfCnpj},
            {5, 85, 0, Esq, C::CodDarf},
            {7, 76, 0, Esq, C::Referencia},
            {9, 8, 0, Esq, C::Nome},
            {9, 85, 0, Esq, C::Vencimento},
            {10, 8, 0, Esq, C::Telefones, "Telefone: "},
            {12, 76, 16, Dir, C::Principal, "", Q::ImpostoPositivo},
            {14, 76, 16, Dir, C::Multa, "", Q::MultaPositiva},
            {15, 8, 0, Esq, C::Bases},
            {16, 76, 16, Dir, C::Juros, "", Q::JurosPositivos},
            {18, 76, 16, Dir, C::Total, "", Q::TotalPositivo},
            {23, 8, 0, Esq, C::Observacao},
        };
    return {
        {1, 83, 0, Esq, C::Periodo},
        {3, 79, 18, Esq, C::CpfCnpj},
        {7, 76, 16, Dir, C::AcumuladoValor, "", Q::AcumuladoPositivo},
        {9, 85, 0, Esq, C::Aliquotas},
        {10, 8, 0, Esq, C::Nome},
        {11, 8, 0, Esq, C::Telefones, "Telefone: "},
        {11, 76, 16, Dir, C::Principal, "", Q::ImpostoPositivo},
        {13, 76, 16, Dir, C::Multa, "", Q::MultaPositiva},
        {15, 76, 16, Dir, C::Juros, "", Q::JurosPositivos},
        {17, 32, 0, Esq, C::Vencimento, "VENCIMENTO: "},
        {17, 76, 16, Dir, C::Total, "", Q::TotalPositivo},
        {20, 32, 0, Esq, C::BaseVendas, "  BC VENDA: ", Q::ComBaseVendas},
        {21, 32, 0, Esq, C::BaseServicos, "BC SERVICO: ", Q::ComBaseServicos},
        {22, 8, 0, Esq, C::Observacao},
    };
}

// A4: (y, x) in report units; a width of 0 throughout.
LayoutDarf a4(bool simples)
{
    LayoutDarf t{
        {86, 188, 0, Esq, C::Texto, "MINISTÉRIO DA FAZENDA", Q::Sempre, 10, true},
        {103, 189, 0, Esq, C::Texto, "SECRETARIA DA RECEITA FEDERAL"},
        {87, 426, 0, Esq, C::Texto, "02 Período de Apuração"},
        {121, 426, 0, Esq, C::Texto, "03 Número do CPF ou CNPJ"},
        {155, 426, 0, Esq, C::Texto, "04 Código da Receita"},
        {257, 426, 0, Esq, C::Texto, "07 Valor do Principal"},
        {291, 426, 0, Esq, C::Texto, "08 Valor da Multa"},
        {325, 426, 0, Esq, C::Texto, "09 Valor do Juros"},
        {359, 426, 0, Esq, C::Texto, "10 Valor Total"},
        {388, 426, 0, Esq, C::Texto, "11 Autenticação Bancária (Somente nas 1ª e 2ª vias)"},
        {87, 654, 0, Esq, C::Periodo, "", Q::Sempre, 8, true},
        {120, 634, 0, Esq, C::CpfCnpj, "", Q::Sempre, 8, true},
        {154, 674, 0, Esq, C::CodDarf, "", Q::Sempre, 8, true},
        {255, 738, 0, Dir, C::Principal, "", Q::Sempre, 8, true},
        {289, 739, 0, Dir, C::Multa, "", Q::MultaEImposto, 8, true},
        {323, 738, 0, Dir, C::Juros, "", Q::JurosEImposto, 8, true},
        {357, 738, 0, Dir, C::Total, "", Q::TotalEImposto, 8, true},
        {188, 61, 0, Esq, C::Texto, "01  Nome / Telefone"},
        {204, 75, 0, Esq, C::Nome, "", Q::Sempre, 8, true},
        {227, 76, 0, Esq, C::Telefones, "", Q::Sempre, 8, true},
        {288, 182, 0, Esq, C::Texto, "ATENÇÃO", Q::Sempre, 8, true},
        {308, 81, 0, Esq, C::Texto, "É vedado o recolhimento de tributos e contribuições  administrados", Q::Sempre, 7},
        {321, 81, 0, Esq, C::Texto, "pela Secretaria da Receita Federal,  cujo  valor  total  seja  inferior", Q::Sempre, 7},
        {334, 81, 0, Esq, C::Texto, "a R$ 10,00. Ocorrendo tal situação, adicione esse valor ao tributo/", Q::Sempre, 7},
        {347, 81, 0, Esq, C::Texto, "contribuição de mesmo código  de períodos subsequentes, até que", Q::Sempre, 7},
        {360, 81, 0, Esq, C::Texto, "o total seja igual ou superior a R$ 10,00.", Q::Sempre, 7},
        {403, 81, 0, Esq, C::Bases, "", Q::ComBases},
        {419, 81, 0, Esq, C::Observacao},
    };
    if (!simples)
        t += LayoutDarf{
            {117, 189, 0, Esq, C::Texto, "Documento de Arrecadação de Receitas Federais", Q::Sempre, 7},
            {157, 188, 0, Esq, C::Texto, "D A R F", Q::Sempre, 12, true},
            {189, 426, 0, Esq, C::Texto, "05 Número de Referência"},
            {223, 426, 0, Esq, C::Texto, "06 Data de Vencimento"},
            {188, 738, 0, Dir, C::Referencia, "", Q::Sempre, 8, true},
            {222, 670, 0, Esq, C::Vencimento, "", Q::Sempre, 8, true},
        };
    else
        t += LayoutDarf{
            {117, 189, 0, Esq, C::Texto, "Documento de Arrecadação do Sistema Integrado", Q::Sempre, 7},
            {128, 189, 0, Esq, C::Texto, "de Pagamento de Impostos e  Contribuições das", Q::Sempre, 7},
            {140, 189, 0, Esq, C::Texto, "Microempresas  e  Empresas  de  Pequeno Porte", Q::Sempre, 7},
            {157, 188, 0, Esq, C::Texto, "D A R F  -  S I M P L E S", Q::Sempre, 12, true},
            {189, 426, 0, Esq, C::Texto, "05 Valor da Receita Bruta Acumulada"},
            {223, 426, 0, Esq, C::Texto, "06 Percentual"},
            {188, 738, 0, Dir, C::Acumulado, "", Q::Sempre, 8, true},
            {222, 670, 0, Esq, C::AliquotasA4, "", Q::Sempre, 8, true},
            {388, 82, 0, Esq, C::Vencimento, "Vencimento: ", Q::Sempre, 10, true},
        };
    return t;
}

#undef DIVISAO
#undef TRACOS_DIREITA

double emReais(qint64 v)
{
    return double(v) / 10000;
}

// A box's text read as a number; what is no number reads 0.
double numero(const QString &texto)
{
    return StrToFloatDef(TiraPontos(texto).trimmed(), 0);
}

bool duasAliquotas(const DadosDarf &d)
{
    return numero(d.aliquotaCom) > 0 && numero(d.aliquotaSer) > 0;
}

QString aliquotas(const DadosDarf &d, const QString &separador)
{
    if (duasAliquotas(d))
        return d.aliquotaCom + separador + d.aliquotaSer;
    return numero(d.aliquotaCom) > 0 ? d.aliquotaCom : d.aliquotaSer;
}

bool vale(QuandoDarf q, const DadosDarf &d)
{
    switch (q) {
    case Q::Sempre:
        return true;
    case Q::ImpostoPositivo:
        return d.imposto > 0;
    case Q::MultaPositiva:
        return d.multa > 0;
    case Q::JurosPositivos:
        return d.juros > 0;
    case Q::TotalPositivo:
        return d.total > 0;
    case Q::MultaEImposto:
        return d.multa > 0 && d.imposto > 0;
    case Q::JurosEImposto:
        return d.juros > 0 && d.imposto > 0;
    case Q::TotalEImposto:
        return d.total > 0 && d.imposto > 0;
    case Q::AcumuladoPositivo:
        return numero(d.acumulado) > 0;
    case Q::DuasAliquotas:
        return duasAliquotas(d);
    case Q::UmaAliquota:
        return !duasAliquotas(d);
    case Q::ComBases:
        return !d.baseVendas.trimmed().isEmpty() || !d.baseServicos.trimmed().isEmpty();
    case Q::ComBaseVendas:
        return !d.baseVendas.trimmed().isEmpty();
    case Q::ComBaseServicos:
        return !d.baseServicos.trimmed().isEmpty();
    }
    return false;
}

QString valor(qint64 v, FormaDarf forma)
{
    const double r = emReais(v);
    switch (forma) {
    case FormaDarf::TextoAvulso:
        return FormatFloat(QStringLiteral(",0.00;(,0.00)"), r);
    case FormaDarf::Continuo:
        return NumberField(r, 15, 14).trimmed();
    case FormaDarf::A4:
        break;
    }
    return FloatToStr(r);
}

QString campo(CampoDarf c, const DadosDarf &d, FormaDarf forma)
{
    switch (c) {
    case C::Texto:
        return QString();
    case C::Periodo:
        return d.periodo.toString(QStringLiteral("dd/MM/yyyy"));
    case C::CpfCnpj:
        return d.cpfCnpj;
    case C::CodDarf:
        return d.codDarf;
    case C::Descricao:
        return d.descricao;
    case C::Referencia:
        return d.referencia;
    case C::Vencimento:
        return d.vencimento.left(10);
    case C::Acumulado:
        return d.acumulado.trimmed();
    case C::AcumuladoValor:
        return NumberField(numero(d.acumulado), 15, 14).trimmed();
    case C::Aliquotas:
        return aliquotas(d, QStringLiteral(" / "));
    case C::AliquotasA4:
        return aliquotas(d, QStringLiteral("/"));
    case C::NomeTelefone:
        return d.razaoSocial + QLatin1Char(' ') + d.telefones.trimmed();
    case C::Nome:
        return d.razaoSocial;
    case C::Telefones:
        return d.telefones.trimmed();
    case C::Principal:
        return valor(d.principal(), forma);
    case C::Multa:
        return valor(d.multa, forma);
    case C::Juros:
        return valor(d.juros, forma);
    case C::Total:
        return valor(d.total, forma);
    case C::Bases:
        return QStringLiteral("BC VENDA: ") + d.baseVendas.trimmed() + QStringLiteral("       BC SERVIÇO: ")
            + d.baseServicos.trimmed();
    case C::BaseVendas:
        return d.baseVendas.trimmed();
    case C::BaseServicos:
        return d.baseServicos.trimmed();
    case C::Observacao:
        return d.observacao;
    }
    return QString();
}

void imprime(kx::print::TextPrintJob &job, const LayoutDarf &layout, const DadosDarf &d, FormaDarf forma,
             int primeiraLinha, int margem)
{
    for (const PosicaoDarf &p : layout) {
        const QString texto = textoDaPosicao(p, d, forma);
        if (!texto.isNull())
            job.print(primeiraLinha + p.linha - 1, margem + p.coluna, texto);
    }
}

} // namespace

const LayoutDarf &layoutTextoAvulso(bool simples)
{
    static const LayoutDarf federal = avulso(false), simplesNacional = avulso(true);
    return simples ? simplesNacional : federal;
}

const LayoutDarf &layoutContinuo(bool simples)
{
    static const LayoutDarf federal = continuo(false), simplesNacional = continuo(true);
    return simples ? simplesNacional : federal;
}

const LayoutDarf &layoutA4(bool simples)
{
    static const LayoutDarf federal = a4(false), simplesNacional = a4(true);
    return simples ? simplesNacional : federal;
}

QString textoDaPosicao(const PosicaoDarf &p, const DadosDarf &d, FormaDarf forma)
{
    if (!vale(p.quando, d))
        return QString();
    QString t = QString::fromUtf8(p.texto) + campo(p.campo, d, forma);
    if (forma == FormaDarf::A4)
        t = t.trimmed();
    if (p.largura > 0) {
        if (p.alinha == Dir)
            t = t.trimmed().rightJustified(p.largura, QLatin1Char(' '), true);
        else
            t = t.leftJustified(p.largura, QLatin1Char(' '), true);
    }
    return t.isNull() ? QStringLiteral("") : t;
}

QString linhaDeCorte(int tracos)
{
    return QStringLiteral(">") + QStringLiteral(" -").repeated(tracos) + QStringLiteral(" <");
}

void imprimeDarfAvulso(kx::print::TextPrintJob &job, const DadosDarf &d)
{
    job.setLinesPerPage(66);
    job.setColumns(160);
    job.setCharsPerInch(20);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    job.open();
    const LayoutDarf &layout = layoutTextoAvulso(d.simples);
    imprime(job, layout, d, FormaDarf::TextoAvulso, 2, MargemDarf);
    job.print(33, 1, QString(MargemDarf, QLatin1Char(' ')) + linhaDeCorte(64));
    imprime(job, layout, d, FormaDarf::TextoAvulso, 36, MargemDarf);
}

void imprimeDarfContinuo(kx::print::TextPrintJob &job, const DadosDarf &d)
{
    job.setLinesPerPage(24);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    job.open();
    imprime(job, layoutContinuo(d.simples), d, FormaDarf::Continuo, 1, 0);
}

void montaDarfA4(kx::report::ReportDocument &doc, const DadosDarf &d, const QImage &armas)
{
    using kx::report::ReportFont;
    using kx::report::TextAlign;
    doc.newPage();
    const QPointF antes = doc.origin();
    // The rules of one copy: horizontal (y, x from, x to) and vertical (x, y from, y to).
    static const int horizontais[][3] = {{76, 57, 755},   {178, 57, 755},  {246, 57, 755},  {280, 57, 755},
                                         {383, 57, 755},  {452, 57, 755},  {110, 416, 755}, {144, 416, 755},
                                         {212, 416, 755}, {314, 416, 755}, {348, 416, 755}};
    static const int verticais[][3] = {{57, 76, 452}, {416, 76, 452}, {755, 76, 452}, {623, 76, 384}};
    for (const double deslocamento : {0.0, 567.0}) {
        doc.setOrigin(antes + QPointF(0, deslocamento));
        for (const auto &h : horizontais)
            doc.line(QPointF(h[1], h[0]), QPointF(h[2], h[0]));
        for (const auto &v : verticais)
            doc.line(QPointF(v[0], v[1]), QPointF(v[0], v[2]));
        if (!armas.isNull())
            doc.image(QRectF(64, 83, 116, 91), armas);
        for (const PosicaoDarf &p : layoutA4(d.simples)) {
            const QString texto = textoDaPosicao(p, d, FormaDarf::A4);
            if (texto.isEmpty())
                continue;
            ReportFont f;
            f.family = QStringLiteral("Arial");
            f.height = int(std::lround(p.pontos * 96.0 / 72.0));
            f.bold = p.negrito;
            doc.text(p.coluna, p.linha, texto, f, p.alinha == Dir ? TextAlign::Right : TextAlign::Left);
        }
    }
    doc.setOrigin(antes);
    ReportFont corte;
    corte.family = QStringLiteral("Arial");
    corte.height = 11;
    doc.text(57, 559, linhaDeCorte(103), corte);
}

QImage armasDarf()
{
    return QImage(kx::sys::programFile(QStringLiteral("Armas.png")));
}

} // namespace kx::taxes
