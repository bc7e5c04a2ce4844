#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class QImage;

namespace kx::print {
class TextPrintJob;
}
namespace kx::report {
class ReportDocument;
}

// The federal payment slip (DARF) and the DARF-SIMPLES, from what the DARF
// form shows: on plain paper and on the pre-printed continuous form through
// the text job, and on the A4 form with two copies through the report layer.
// Each form is a table of positions; the two variants differ only by their
// tables.
namespace kx::taxes {

// What the slip reads, as the DARF form shows it.
struct DadosDarf
{
    bool simples = false; // the DARF-SIMPLES: the Simples bands stand on a row
    QDate periodo;        // the last day of the competence month
    QString cpfCnpj, razaoSocial, telefones;
    QString codDarf, descricao;
    QString referencia;   // as typed
    QString vencimento;   // dd/mm/yyyy
    QString acumulado;    // accumulated gross revenue, thousands dots
    QString aliquotaCom, aliquotaSer; // the rate boxes' texts
    QString baseVendas, baseServicos; // the monthly bases' texts
    QString observacao;   // as typed
    // The currency boxes, amount times 10000.
    qint64 imposto = 0, retido = 0, multa = 0, juros = 0, total = 0;

    // Box 07: the tax due less what was withheld or received in advance.
    qint64 principal() const { return imposto - retido; }
};

// What a position prints.
enum class CampoDarf {
    Texto,        // the position's text alone
    Periodo,
    CpfCnpj,
    CodDarf,
    Descricao,
    Referencia,
    Vencimento,
    Acumulado,      // the accumulated revenue's text
    AcumuladoValor, // the accumulated revenue written again as an amount
    Aliquotas,      // both rates with " / ", else the one above 0
    AliquotasA4,    // the same with "/"
    NomeTelefone,   // name, a blank and the trimmed phones
    Nome,
    Telefones,      // trimmed
    Principal,
    Multa,
    Juros,
    Total,
    Bases,          // "BC VENDA: ... BC SERVIÇO: ..."
    BaseVendas,     // trimmed
    BaseServicos,   // trimmed
    Observacao,
};

// When a position prints.
enum class QuandoDarf {
    Sempre,
    ImpostoPositivo,
    MultaPositiva,
    JurosPositivos,
    TotalPositivo,
    MultaEImposto,  // fine and tax due both above 0
    JurosEImposto,
    TotalEImposto,
    AcumuladoPositivo,
    DuasAliquotas,
    UmaAliquota,    // not both rates above 0
    ComBases,       // sales or services base not empty
    ComBaseVendas,
    ComBaseServicos,
};

enum class AlinhaDarf { Esquerda, Direita };

// One position: on the text forms a line and a column of the frame (a
// width of 0 takes the text whole), on the A4 form y and x in report units
// (right-aligned texts end at x) with a font in points.
struct PosicaoDarf
{
    int linha = 0;
    int coluna = 0;
    int largura = 0;
    AlinhaDarf alinha = AlinhaDarf::Esquerda;
    CampoDarf campo = CampoDarf::Texto;
    const char *texto = ""; // the text, or what goes before the field
    QuandoDarf quando = QuandoDarf::Sempre;
    int pontos = 8;         // A4 only
    bool negrito = false;   // A4 only
};

using LayoutDarf = QVector<PosicaoDarf>;

// The tables: B the plain-paper slip (frame lines 1 to 23 of one copy, columns
// 1 to 132 of the frame), C the continuous form (page lines and columns), A the
// A4 form (the first copy's texts).
const LayoutDarf &layoutTextoAvulso(bool simples);
const LayoutDarf &layoutContinuo(bool simples);
const LayoutDarf &layoutA4(bool simples);

// The text a position prints, or a null text when its condition fails. On
// the text forms amounts carry the thousands dot and two decimals, on the A4
// form they take the general form (150, 1234,5).
enum class FormaDarf { TextoAvulso, Continuo, A4 };
QString textoDaPosicao(const PosicaoDarf &p, const DadosDarf &d, FormaDarf forma);

// Layout B: 66 lines of 160 columns at 20 characters and 6 lines per inch,
// accents removed; a copy on lines 2 to 28, the cut line on 33, the other on
// 36 to 62. The job is opened here and left open.
inline constexpr int MargemDarf = 19;
void imprimeDarfAvulso(kx::print::TextPrintJob &job, const DadosDarf &d);
// Layout C: one form of 24 lines of 96 columns at 12 characters and 6 lines
// per inch. The job is opened here and left open.
void imprimeDarfContinuo(kx::print::TextPrintJob &job, const DadosDarf &d);
// Layout A: two copies on a new A4 page, with the arms picture given (none
// when null).
void montaDarfA4(kx::report::ReportDocument &doc, const DadosDarf &d, const QImage &armas);
// The arms picture shipped beside the program; null when missing.
QImage armasDarf();

// The cut line between the copies of the text slip and of the A4 form.
QString linhaDeCorte(int tracos);

} // namespace kx::taxes
