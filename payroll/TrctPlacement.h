#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// The termination statement (TRCT) without widgets: each stored termination
// line sorted into its numbered field of the government's model, the other
// earnings and deductions on the numbered lines, the totals; the dates and
// cause code of the contract block.
namespace kx::payroll::rescisao {

// A termination result line with what the statement reads of its item.
struct LinhaTrct
{
    QString codch;
    QString gprov, un, rd, descricao;
    bool informativo = false;
    QString referencia, comp;
    double valor = 0;
};

// A numbered line of the other earnings (72 to 82) or deductions (115 to
// 125): its text begins with its number.
struct LinhaNumerada
{
    int numero = 0;
    QString texto;
    double valor = 0;
};

inline constexpr int PrimeiraLinhaProvento = 72;
inline constexpr int PrimeiraLinhaDesconto = 115;
inline constexpr int LinhasPorPagina = 11;

// Keys of the captions the lines fill beside the fields.
namespace legenda {
inline const QString Dias50 = QStringLiteral("50.dias");
inline const QString Faltas50 = QStringLiteral("50.faltas");
inline const QString Perc53 = QStringLiteral("53.perc");
inline const QString Perc54 = QStringLiteral("54.perc");
inline const QString Horas55 = QStringLiteral("55.horas");
inline const QString Perc55 = QStringLiteral("55.perc");
inline const QString Horas561 = QStringLiteral("56.1.horas");
inline const QString Perc561 = QStringLiteral("56.1.perc");
inline const QString Titulo562 = QStringLiteral("56.2");
inline const QString Horas562 = QStringLiteral("56.2.horas");
inline const QString Titulo563 = QStringLiteral("56.3");
inline const QString Horas563 = QStringLiteral("56.3.horas");
inline const QString Qtd62 = QStringLiteral("62.qtd");
inline const QString Dias62 = QStringLiteral("62.dias");
inline const QString Avos63 = QStringLiteral("63.avos");
inline const QString Avos65 = QStringLiteral("65.avos");
inline const QString Periodo66 = QStringLiteral("66.periodo");
inline const QString Aviso69 = QStringLiteral("69.aviso");
} // namespace legenda

struct OpcoesTrct
{
    QString aviso;          // P_FOLHA.AVISO
    int diasAviso = 0;      // P_FOLHA.DIAS_AVISO
    QString tipoContrato;   // P_FOLHA.TIPO_CONTR; "4" intermittent
    bool avisoSeparado = false;  // "Quer imprimir aviso separado (30 dias e Adicional)"
    bool negativoZero = true;    // "Imprime Rescisão Negativa com Total Líquido = 0,00"
    QString periodoVencidas;     // the newest vacation row's "pfi a pff"
};

struct ModeloTrct
{
    QMap<QString, double> campos;     // "50", "56.1", "112.2", ...: the accumulated amounts
    QMap<QString, QString> legendas;  // keys of namespace legenda
    QList<LinhaNumerada> proventos;   // 72..82, then again 72.. on the next page
    QList<LinhaNumerada> descontos;   // 115..125 likewise
    double bruto = 0, deducoes = 0;
    double liquidoCalculado = 0;      // gross − deductions
    double liquido = 0;               // as printed (0 for a negative net when asked)

    double campo(const QString &numero) const { return campos.value(numero); }
    // One page for up to eleven of each kind of numbered line, one more per
    // eleven beyond.
    int paginas() const;
    QList<LinhaNumerada> proventosDaPagina(int pagina) const; // from 1
    QList<LinhaNumerada> descontosDaPagina(int pagina) const;
};

// The fields that add up to the gross and to the deductions.
const QStringList &camposBrutos();
const QStringList &camposDeducoes();

// Places the lines, in their order, by the first rule that matches.
ModeloTrct preencheTrct(const QList<LinhaTrct> &linhas, const OpcoesTrct &opcoes);

// Base notice days: 15 for an intermittent contract, else 30.
int diasBaseAviso(const QString &tipoContrato);

// The reset text of a numbered line: its number and blanks to five.
QString linhaLivre(int numero);

// Fields 25 and 26 by the notice kind and the dismissal-date choice
// (0 "Data do Aviso" .. 4 "Sem impressão da data de Aviso").
struct DatasTrct
{
    QString aviso, afastamento;
};
DatasTrct datasTrct(const QString &aviso, const QDate &dtaviso, const QDate &demissao, int diasAviso,
                    int escolhaData);

// Field 27. The statement prints causes "10" and "20" as "... - Não"; the
// homologation and quittance terms only "10".
enum class DocumentoCausa { Trct, Termos };
QString codigoAfastamento(const QString &causa, const QString &codsaque, const QString &cdFgts2,
                          DocumentoCausa documento);

// Field 21 by the contract kind.
QString tipoContrato(const QString &tipo);

// The union question of the statement is asked only for dismissals before
// the end of the union assistance (11/11/2017), after a year of service.
bool perguntaSindicatoTrct(const QDate &admissao, const QDate &demissao);
// The homologation term's question: after a year of service, whatever the date.
bool maisDeUmAno(const QDate &admissao, const QDate &demissao);

inline const QString PerguntaSindicato =
    QStringLiteral("IMPORTANTE !!\r\nFuncionário com mais de um ano de casa\r\nO Sindicato é obrigatório na "
                   "Rescisão\r\nAcertar no Cadastro do Empregado(Sim/Yes)\r\nImprimir sem sindicato(Não/No)");

// The net of the homologation term: earnings minus deductions over the
// positive lines of paid items; a negative one as 0 when asked.
double liquidoHomologacao(const QList<LinhaTrct> &linhas, bool negativoZero);

// "1.234,56" (thousands dots, two decimals).
QString valorTexto(double valor);

} // namespace kx::payroll::rescisao
