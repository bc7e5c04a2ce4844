#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Dataset;
class TDM;

namespace kx::report {
class ReportDocument;
}

namespace kx::cash {

// One slip of the print buffer X_BOL as the A4 page reads it.
struct DadosBoleto
{
    QDate vencimento;
    QString numDocumento;
    QString nossoNum;
    QString barras; // LINHA_DIG: the 44 digits of the bar code
    QString linha;  // COD_BARRA: the digitable line
    QString codBanco;
    QString dvBanco;
    QString agencia;
    QString numConta;
    QString dvConta;
    QString carteira;
    QString especieDocumento;
    QString aceite;
    QString codigoCedente;
    QDate emissao;
    double valor = 0;
    double acrescimos = 0;
    QString coment1;
    QString coment2;
    QString sacado; // the payee
    QString obsrec;
    QString razaoSocial; // the payer
    QString cpfCnpj;
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;
    QString localPag1;
    QString localPag2;

    // The current row of a dataset over X_BOL.
    static DadosBoleto daLinha(const Dataset &bol);
};

// A line of the month's apportionment of a unit (M_ORCA_MES).
struct LinhaResumo
{
    QString item;
    QString descricao;
    double valor = 0;
};

// The months whose apportionment a slip sums up: the first day of the
// month of (start - 15 days) to the last day of the month before that of
// (start + 15 days); the previous month for a start on the 1st.
struct JanelaResumo
{
    QDate inicio;
    QDate fim;
};
JanelaResumo janelaResumo(const QDate &inicioPeriodo);

// A receivable of the slip form's list, as the condominium slip looks it up.
struct RecebivelDaLista
{
    QString nossoNum;
    QString numDocumento;
    QString numapt;
};

// The captions computed for each slip before it is drawn.
struct TextosBoleto
{
    static constexpr int SlotsResumo = 8;

    QString agenciaCodigo;
    QString carteiraNossoNum;
    QString endereco1;
    QString endereco2;
    QString acrescimos; // "(+) MORA / MULTA"
    QString total;      // "(=) VALOR COBRADO"
    QString refUnidade; // condominium only
    // Slots 1 to 4 are the left column, 5 to 8 the right one; empty slots
    // print nothing.
    QStringList resumoTexto;
    QStringList resumoValor;
};

// Amounts as the slip prints them: thousands dot, decimal comma.
QString valorNoBoleto(double valor);

// What the slip's captions take from the condominium: nothing unless the
// cash form was opened from the condominium register.
struct CondominioBoleto
{
    bool ativo = false;
    bool resumo = false; // the company's RESUMO is "S"
    QDate inicioPeriodo; // the slip form's start date
    QList<RecebivelDaLista> lista;
    // The unit's apportionment lines in the window, in item order.
    std::function<QList<LinhaResumo>(const QString &numapt, const JanelaResumo &janela)> orcamento;
};

// The captions of a slip, without widgets.
class TextosDoBoleto
{
public:
    explicit TextosDoBoleto(CondominioBoleto condominio = {});

    TextosBoleto RLBand3BeforePrint(const DadosBoleto &b) const;

private:
    CondominioBoleto m_condominio;
};

// The apportionment lines of a unit whose dates fall in the window, in item
// order.
QList<LinhaResumo> orcamentoDoMes(TDM &dm, int codEmp, const QString &numapt, const JanelaResumo &janela);

// The bank logos of O_BANCO, read once per bank.
class LogosDosBancos
{
public:
    explicit LogosDosBancos(TDM &dm);
    QImage logo(const QString &codBanco);

private:
    TDM &m_dm;
    QMap<QString, QImage> m_logos;
};

// Draws one slip on a new A4 page: the payer's receipt above the cut line,
// the compensation slip with its bar code below.
void desenhaBoleto(kx::report::ReportDocument &doc, const DadosBoleto &b, const TextosBoleto &t, const QImage &logo,
                   const QDate &processamento);

// The A4 slips: one page per slip, captions computed before each one.
class BoletosA4
{
public:
    BoletosA4(TDM &dm, TextosDoBoleto textos, QDate processamento);
    void monta(kx::report::ReportDocument &doc, const QList<DadosBoleto> &boletos) const;

private:
    TextosDoBoleto m_textos;
    QDate m_processamento;
    mutable LogosDosBancos m_logos;
};

// The slips to print and the ones left out because their stored bar code is
// not a valid one (such a slip would be paid to nobody or to the wrong
// place), one description each.
struct SeparacaoBoletos
{
    QList<DadosBoleto> validos;
    QStringList ignorados;
};
SeparacaoBoletos separaBoletos(const QList<DadosBoleto> &boletos);

// The message listing the slips that were not printed.
QString mensagemIgnorados(const QStringList &ignorados);

// The slips of one payer: a payer is told by the digits of the document, or
// by the name when the slip has no document.
struct GrupoPagador
{
    QString documento; // digits only; empty when the slips carry none
    QString nome;
    QList<DadosBoleto> boletos;
};
QList<GrupoPagador> agrupaPorPagador(const QList<DadosBoleto> &boletos);

// The PDF file of a payer's slips in the program folder: "BOLETO_" and the
// document's digits (or the group's number when there is no document).
QString arquivoPdfDoPagador(const QString &pastaPrograma, const GrupoPagador &grupo, int numero);

// The e-mail of the first customer of the company with exactly that
// document; empty when none.
QString emailDoPagador(TDM &dm, int codEmp, const QString &documento);

} // namespace kx::cash
