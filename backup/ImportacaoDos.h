#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class Dataset;
class TDM;

// Loads from the older DOS payroll: fixed-position text files, one record a
// line, read byte for byte. Positions count from 1; a position past the
// line's end reads blank; an empty text leaves its column null; a text
// longer than its column is cut.
namespace kx::backup::dos {

// How a field of a line becomes its column's value.
enum class Regra {
    Inalterado,  // the span as it stands
    Aparado,     // trimmed
    Data,        // ddmmyyyy, always read
    DataSeDia,   // ddmmyyyy, only when the day (first two positions) is not blank
    DataSeCampo, // ddmmyyyy, only when the span is not blank
    Centavos,    // through PreparaSefip, the digits as hundredths: "950", "9,50" and "9.50" are 9,50
    Inteiro,     // trimmed, a whole number
    Pis,         // NNN.NNNNN.NN-N, built even when blank
    Cpf,         // NNN.NNN.NNN-NN, built even when blank
    Cep,         // NNNNN-NNN, built even when blank
    Cbo,         // NNNN-NN
    Fone27,      // "(27)" and the trimmed number
    Coda,        // "P" 10, "R" 20, any other unset
    Sexo,        // "M" 1, "F" 2, any other unset
    Civil,       // two positions: the sex letter and the marital letter
    Vinculo,     // the character and "0"
    Fixo,        // the rule's text
    // Kinds of the printed register.
    DataBarras,  // dd/mm/yyyy, only when not blank
    Maiusculas,  // in upper case
    Digitos,     // through PreparaSefip, the digits as a whole number: "220,00" is 22000
    SeIgual,     // the rule's text when the span is `se`, else unset
    CboAparado,  // the trimmed 4 positions, "-", the trimmed 2 from 4 further on
    PisAparado,  // trimmed 3, ".", trimmed 5, ".", trimmed 2, "-", trimmed 1
    Ctps,        // NCTPS, SCTPS and ECTPS by the hyphen at 21, 22 or 23
};

struct Campo
{
    int posicao = 0;
    int largura = 0;
    QString coluna;
    Regra regra = Regra::Aparado;
    int corte = 0;      // the column's width when the value may be longer
    int seCampo = 0;    // read only when the 8 positions from here are not blank
    QString fixo;       // Regra::Fixo, Regra::SeIgual
    int linha = 0;      // the printed register: the line of the block, from its header
    QString se;         // Regra::SeIgual
};
using Layout = QList<Campo>;

// The span of a line: positions from 1, blanks past its end.
QString trecho(const QString &linha, int posicao, int largura);
bool emBranco(const QString &texto);
// The file's lines, without their line ends; nothing, after the message,
// when it can't be read.
std::optional<QStringList> linhasDoArquivo(const QString &arquivo);

// ddmmyyyy and yyyymmdd; EConvertError when not a date.
QDate dataDma(const QString &texto);
QDate dataAmd(const QString &texto);
// A number with a decimal point ("1234.56", leading blanks and zeros);
// EConvertError when blank or not a number.
double numeroComPonto(const QString &texto);

// The columns a line gives (a column absent is left unset); EConvertError
// when a field that must be read is not a date or number.
QVariantMap leCampos(const Layout &layout, const QString &linha);

// "Pessoal 01": one employee a line, and the leave it may start.
const Layout &layoutPessoal01();
const QVariantMap &fixosPessoal01();
const Layout &layoutAfastamento01();
bool temAfastamento(const QString &linha);

// "Pessoal TXT": the printed register's blocks, employees and their dependants.
const Layout &layoutPessoalTxt();
const QVariantMap &fixosPessoalTxt();
struct PessoalTxt
{
    struct Empregado
    {
        QVariantMap valores; // CODA and RACA still as their descriptions
        QList<QVariantMap> dependentes;
    };
    QList<Empregado> empregados;
};
// The blocks of the report; EConvertError when a date or number can't be read.
PessoalTxt lePessoalTxt(const QStringList &linhas);

// "Ficha Fin. 04": the map of the older system's pay items.
enum class Referencia {
    Numero,     // above zero as its shortest text, else unset
    NumeroMais, // the same, trimmed, and the text appended
    Texto,      // the text, whatever the reference
    Nenhuma,    // not read, unset
};
enum class Quantidade { Valor, Referencia };
struct CodigoFolha
{
    QString antigo;
    QString codch;
    QString tipo;     // empty: null
    Referencia referencia;
    QString texto;    // appended or written, by the rule
    QString comp;     // empty: unset
    QString codchMov; // empty: no monthly input
    Quantidade qtd = Quantidade::Valor;
    QString fixo;
};
const QList<CodigoFolha> &codigosFolha();
const CodigoFolha *codigoFolha(const QString &antigo);

// One pay item of a line: its rows, or none for an unlisted code.
struct ItemFicha
{
    QVariantMap provento;     // empty: nothing written
    QVariantMap movimentacao; // empty: no monthly input
};
ItemFicha leItemFicha(const QString &linha, int posicao);
// The first positions of a line's items: every 52 to "/FIM" or past 50000.
QList<int> posicoesDosItens(const QString &linha);

// "Férias 03" and "Dependentes 02": the slots of a line, as rows.
QList<QVariantMap> feriasDaLinha(const QString &linha);
QList<QVariantMap> dependentesDaLinha(const QString &linha);

// The loads, each through the data module's datasets on the working company.
// Messages go through the dialog service; false when a load stopped.
class ImportacaoDos
{
public:
    explicit ImportacaoDos(TDM &dm) : m_dm(dm) {}

    std::function<void(int)> onGauge;

    // Replaces the company's employees and leaves: the whole file is read and
    // checked first; the emptying and the new rows commit together or not at all.
    bool pessoal01(const QString &arquivo);
    // Pay history; the period bounds what the two questions may delete.
    bool fichaFin04(const QString &arquivo, const QDate &inicio, const QDate &fim);
    bool ferias03(const QString &arquivo);
    bool dependentes02(const QString &arquivo);
    bool cargos(const QString &arquivo);
    bool cargoPessoal(const QString &arquivo);
    // Replaces the company's employees and dependants from the printed
    // register, adding the job titles it names; all or nothing.
    bool pessoalTxt(const QString &arquivo);

private:
    // The file's lines; false (and the message) when it can't be read.
    bool leArquivo(const QString &arquivo, QStringList &linhas);
    // Each line in its own savepoint, committed after it; a failing line is
    // undone, reported by its number, and ends the load.
    bool porLinha(const QStringList &linhas, const std::function<void(const QString &linha)> &trata);
    // Each line's rows of its employee replaced by those the line gives.
    bool substituiPorEmpregado(const QString &arquivo, Dataset *ds, QList<QVariantMap> (*daLinha)(const QString &));
    void falhaNaLinha(int n, const QString &erro);
    void sucesso();
    void gauge(int v);
    QVariant empresa() const;

    TDM &m_dm;
};

} // namespace kx::backup::dos
