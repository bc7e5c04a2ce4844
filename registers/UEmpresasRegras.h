#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Transaction;

namespace kx::ui {
class DialogService;
}

// The rules of the company register that do not need its window: what a
// save refuses, how the CNPJ root is split, what the inscription box checks,
// the account-mask guard and what keeps a company from being deleted.
namespace kx::registers {

inline const QString MsgSemCodigoSimples =
    QStringLiteral("IMPORTANTE !!\r\nNão está selecionado o código do Simples Nacional !");
inline const QString MsgSemTributacao = QStringLiteral(
    "IMPORTANTE !!\r\nNão foi escolhido o tipo de tributação na Aba Fiscal, escolha e depois retorne !");
inline const QString MsgErroGravacao = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");

// The message that stops a save before anything is written, or empty.
QString recusaGravacao(const QString &codTrib, const QString &codSn);

// Letters of the tax-regime items, in their order; empty for no item.
QString letraTributacao(int item);
int itemTributacao(const QString &letra);

// FGTS collection codes 150 and 155 do not use service takers as cost centres.
bool semTomadorComoCCusto(const QString &codRec);

// CNPJ1 (characters 1-10) and CNPJ2 (12-15) of a formatted CNPJ; false for
// anything that is not 18 characters once trimmed.
bool divideCnpj(const QString &cpfCnpj, QString &cnpj1, QString &cnpj2);

// What leaving the inscription box does with its text.
struct ChecagemInscricao
{
    bool removeMascara = false; // only the mask's literals were left
    enum class Documento { Nenhum, CPF, CNPJ } documento = Documento::Nenhum;
    bool valido = true;
    QString mensagem; // "CPF Inválido." / "CNPJ Inválido." when not valid
};
ChecagemInscricao checaInscricao(const QString &texto);

// A masked box that shows nothing but its mask's literal characters.
bool soLiteraisDeMascara(const QString &texto);

// Account-code mask guard: what MASCARA becomes when the mask combo is left.
struct EstadoMascara
{
    QString anterior;  // the mask when Editar was pressed
    QString digitada;  // the combo text
    QString gravada;   // MASCARA as stored in the row
    bool temPlano = false;
    bool temLancamentos = false;
};
struct DecisaoMascara
{
    bool altera = false; // MASCARA takes `mascara`
    QString mascara;
};
QString mascaraSemSufixo(const QString &mascara);
DecisaoMascara guardaMascara(const EstadoMascara &estado, kx::ui::DialogService &dialogos);

inline const QString MsgMascaraComLancamentos = QStringLiteral(
    "Não foi possível alterar a máscara do plano de contas !!!\rA tabela de Lançamentos Contábeis NÃO está vazia.\r"
    "Para mudar a máscara exclua todos os lançamentos de todos os anos.");
inline const QString PerguntaMascara1 = QStringLiteral(
    "Não é permitido alterar a mascara,\rpois o plano já está com outra mascara,\rmas você que mudar assim mesmo ?");
inline const QString PerguntaMascara2 = QStringLiteral("Deseja Realmente Mudar a Mascara ?");

// Whether the company has accounts, and journal entries.
bool empresaTemPlano(Database *db, Transaction *tr, const QVariant &codEmp);
bool empresaTemLancamentos(Database *db, Transaction *tr, const QVariant &codEmp);

// Tables other than O_EMPRESA that still hold rows of the company. Codes are
// reused (highest plus one), so a company is only deleted once these are
// empty; otherwise a new company would inherit the old one's data.
QStringList tabelasComDadosDaEmpresa(Database *db, Transaction *tr, const QVariant &codEmp);
QString mensagemExclusaoRecusada(const QStringList &tabelas);

} // namespace kx::registers

namespace kx::registers {

// The eSocial tax classification lines of CNF1; the full line of a stored
// code, or empty when the code is not in the list.
const QStringList &linhasClassificacao();
QString linhaClassificacao(const QString &codigo);

// What the "Fiscal" page shows for the regime and the ICMS/ISS boxes.
struct VisibilidadeFiscal
{
    bool porteERegimeIcms = false;  // "Porte" and "Regime de apuração de ICMS"
    bool presumidoComercio = false; // trade code, its description and rates
    bool presumidoServico = false;  // service code, likewise
    bool presumido = false;         // MAINV and "Recolhe IRPJ/CSLL Trimestral ?"
    bool simples = false;           // access code, CPF Responsável, both Simples codes
};
VisibilidadeFiscal visibilidadeFiscal(const QString &codTrib, bool icms, bool iss);

} // namespace kx::registers

class Dataset;

namespace kx::registers {

// Time-keeping system kinds reported in RAIS; the item index is the code.
const QStringList &itensPonto();
int itemPonto(const QString &ponto); // -1 when empty, not a number or unknown
QString codigoPonto(int item);       // two digits

inline const QString MsgMudancaRegime = QStringLiteral(
    "Atenção: A mudança de competência só é permitido no mês de Janeiro de cada ano\r\n\r\n"
    "         Não é permitido fazer alteração de Regime no decorrer do ano\r\n\r\n"
    "         Tem que corresponder ao Regime escolhido e informado p/ receita federal no inicio do ano\r\n\r\n"
    "         Obs: Ao alterar o Regime vai ocorrer mudança no cálculo do IR na fonte no e-Cac(que é "
    "calculado p/ data de pagamento do salário)");

inline const QString MsgGrupoESocial1 =
    QStringLiteral("Confirme se o grupo escolhido está correto, para grupo 1 é para empresas com faturamento acimade "
                   "de 78 milhões e Lucro Real");

// Suggested values from the code tables; the company row is in edit.
// Leaving the CNAE box: a blank PAT takes the activity's risk grade.
void sugereRiscoDoCnae(Dataset *emp, Dataset *cnae);
// Choosing an FPAS: the other entities' code follows it.
void sugereTerceirosDoFpas(Dataset *emp, Dataset *fpas);
// Showing the payroll page: blank FPAS and PAT from the company's activity,
// a blank FAP is 1 for Simples Nacional.
void sugereValoresPessoal(Dataset *emp, Dataset *cnae);

// The logo as the record keeps it: a bitmap of the picture file (BMP or
// JPG by the name's ending); empty for any other file or one unreadable.
QByteArray logotipoDeArquivo(const QString &caminho);

} // namespace kx::registers
