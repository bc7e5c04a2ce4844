#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The rules of recording an entry or exit document, without widgets: the
// forms call them with what their fields hold.
namespace kx::fiscal {

inline const QString MsgDiaObrigatorio = QStringLiteral("Dia Obrigatório");
inline const QString MsgDiaInvalido = QStringLiteral("Dia Inválido");
inline const QString MsgCfopInvalido = QStringLiteral("CFOP inválido, digite novamente");
inline const QString MsgAliquotaZero = QStringLiteral("Não entrar com valor = 0");
inline const QString MsgNfObrigatorio = QStringLiteral("N° NF Obrigatório");
inline const QString MsgSemFornecedor = QStringLiteral("Não foi escolhido o fornecedor, campo obrigatório");
inline const QString MsgDiferenca = QStringLiteral(
    "Ainda existe diferênça entre Valor Contabil e Base de Cálculo, complete e para permitir salvar");
inline const QString MsgLinhasExcedem = QStringLiteral(
    "A soma das linhas ultrapassa o Valor Contábil, corrija as linhas para permitir salvar");
inline const QString MsgQuantidade =
    QStringLiteral("O campo \"QUANTIDADE\", nos produtos, é informação obrigatória! Preencha e Salve.");
inline const QString MsgValorUnitario =
    QStringLiteral("O campo \"VALOR UNITÁRIO\", nos produtos, é informação obrigatória! Preencha e Salve.");
inline const QString MsgErroGravacao =
    QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
// An amount typed that is no number; %1 is the text.
inline const QString MsgNumeroInvalido = QStringLiteral("'%1' não é um número válido");
// A date typed that does not exist; %1 is the text.
inline const QString MsgDataInvalida = QStringLiteral("'%1' não é uma data válida");
inline const QString MsgEliminaCorrente = QStringLiteral("Elimina o registro corrente ?");
inline const QString MsgOrdemFinal =
    QStringLiteral("Número Final de Ordem não pode ser menor que Número Inicial de Ordem !");
inline const QString MsgValorNegativo = QStringLiteral("Valor negativo não é permitido");
inline const QString MsgSituacaoObrigatoria = QStringLiteral("Situação Tributária Obrigatória");
inline const QString MsgSerieObrigatoria =
    QStringLiteral("Série Obrigatória: escolha uma série da lista ou cadastre-a no botão ao lado (AIDF)");
inline const QString MsgEmissaoObrigatoria =
    QStringLiteral("Data de Emissão Obrigatória para gerar as parcelas");
// A CFOP of the right shape that the CFOP table lacks; %1 is the code.
inline const QString MsgCfopInexistente = QStringLiteral("CFOP %1 não está cadastrado na tabela de CFOP");
// A CFOP of an operation in the state for a participant of another (or the
// reverse); %1 the CFOP, %2 the participant's UF.
inline const QString MsgCfopEstadoInterno = QStringLiteral(
    "O CFOP %1 é de operação dentro do estado, mas o participante é de %2. Confirma o CFOP ?");
inline const QString MsgCfopEstadoExterno = QStringLiteral(
    "O CFOP %1 é de operação com outro estado, mas o participante é de %2. Confirma o CFOP ?");
// The same invoice recorded before; %1 is the stored document's date.
inline const QString MsgEntradaRepetida =
    QStringLiteral("Este documento deste fornecedor (mesma espécie, série e número) já foi lançado em %1.");
inline const QString MsgSaidaRepetida =
    QStringLiteral("Este documento (mesma espécie, série e número) já foi lançado em %1.");
inline const QString MsgDocumentoEmUso = QStringLiteral(
    "Outro usuário está gravando um documento desta empresa neste momento. Tente salvar novamente.");
// Closing the page or the form with a document typed and not saved.
inline const QString MsgDescartaDocumento =
    QStringLiteral("O documento em digitação não foi salvo. Deseja descartá-lo ?");
// After the conflict message: the fields another desk changed; %1 lists them.
inline const QString MsgCamposAlterados = QStringLiteral("Campos alterados pelo outro usuário: %1");

// The message a typed day earns, empty when it is a day of a month; with
// the month/year, a day that month does not have (30 of February) too.
QString erroDia(const QString &dia, const QString &mesAno = QString());

// A rate code starts with a digit ("1700" is 17.00 %); anything else is a
// word code ("FRET", "DEV", "CAN...").
bool codigoAliquota(const QString &st);
// The code as the lines take it: its first word, at most four characters.
QString codigoDaSituacao(const QString &textoLista);
// The rate a line's code proposes: the code over 100, 7.00 for "FRET" on
// entries, 0 for other word codes.
double aliquotaProposta(const QString &st, bool entrada);

// ICMS proposed as the value is typed: truncated to the cent.
double icmsProposto(const QString &st, double valor);
// ICMS once the rate is confirmed: rounded to the cent, halves to even.
double icmsDaAliquota(double valor, double aliquota);
// What is left to break down after a line of `valor`.
double diferencaApos(double diferenca, double valor);

// Five characters, the dot second; entries take the groups 1 to 3 (in the
// state, from another state, from abroad), exits 5 to 7.
bool cfopValido(const QString &cfop, bool entrada);
// A valid CFOP whose group says the other side of the state line than the
// participant's UF: group 1 or 5 with a participant of another state, 2 or 6
// with one of the company's state. Foreign operations are never questioned.
bool cfopForaDoEstado(const QString &cfop, bool mesmoEstado);

// What a refused save says when the lines do not add up to the accounting
// value: what is still missing, or what the lines exceed it by. Empty when
// both agree to the cent.
QString mensagemDiferenca(double valorc, double somaLinhas);

// Situation proposed when the UF is left with none chosen.
QString situacaoPadrao(bool entrada, bool mesmoEstado);
// The default CFOP column of T_SITR for the document's side, UF and the
// company's IPI regime (CFED, CFEF, CFSD, CFSF, CIED, CIEF, CISD, CISF).
QString colunaCfopPadrao(bool entrada, bool mesmoEstado, bool ipi);

// Kinds of transport documents, which carry the freight mode.
bool especieTransporte(const QString &especie);
// "1" CIF, "2" FOB, "0" other, from the freight option's index.
QString cifFob(int indiceFrete);
int indiceFrete(const QString &cifFob);

// How many times an exit line lowers the base of the federal taxes: once
// for "DES", "DEV" and "CAN" codes, once more for codes starting with "F"
// when the parameter FISCAL_ST_IMP is on.
int reducoesBaseFederal(const QString &st, bool fiscalStImp);

// The federal taxes as COD_IR letters, in the order S P C L I.
struct ImpostosFederais
{
    bool simples = false, pis = false, cofins = false, csll = false, irpj = false;
};
QString codIr(const ImpostosFederais &i);
ImpostosFederais impostosDoCodIr(const QString &codIr);

// Instalments of a document paid in term.
struct Parcela
{
    QString dup;
    QDate vencimento;
    double valor = 0;
};
// Name of instalment k of document nnf, at most 8 characters: the
// instalment number always stays, the document number loses its leading
// characters when both do not fit.
QString nomeParcela(const QString &nnf, int k);
// n instalments of `total` from `base`: with primVenc 0 numbered 0..n-1, due
// on base + intervalo × k; otherwise 1..n, due on base + primVenc +
// intervalo × (k - 1). Equal shares rounded to the cent, the last taking
// what is left so that they add up to the total.
QList<Parcela> parcelas(const QString &nnf, double total, const QDate &base, int n, int primVenc, int intervalo);

// The number proposed after an exit is saved: the range's end + 1 when
// ranges are used and one was typed, otherwise the number + 1; empty for an
// edited exit or a number that is not a whole number.
QString proximoNumero(bool novaSaida, bool nfFinal, const QString &nnf, const QString &nnff);

// Start of the ten-day period chosen (0 "Todos", 1, 2, 3) in the month of
// the date twelve days before today.
QDate inicioDecendio(const QDate &hoje, int opcao);

// Code of a CIAP asset from the entry's day and month/year texts and its
// running number: "05/03-0012". Past 9999 the slash goes, then the prefix,
// so that the code keeps within its ten characters.
QString codigoBem(const QString &dia, const QString &mesAno, int ordem);

// Consistency check of one document against its lines.
struct LinhaVerificada
{
    QString st;
    double vap = 0;
};
struct Verificacao
{
    qint64 valorc = 0;  // truncated to whole units
    qint64 soma = 0;    // truncated sum of the lines
    double excluido = 0; // exits: what lowers the federal base
    bool difere() const { return valorc != soma; }
};
Verificacao verifica(double valorc, const QList<LinhaVerificada> &linhas, bool saida, bool fiscalStImp);
// The report line of a document whose value and lines differ.
QString linhaVerificacao(const QString &prefixo, const QDate &data, const QString &enf, const QString &nnf,
                         const Verificacao &v);

} // namespace kx::fiscal
