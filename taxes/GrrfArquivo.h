#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class Transaction;

// The FGTS termination collection file (GRRF) of one dismissed employee:
// four records of 360 positions (sender, company, worker, trailer), each
// closed by "*", CR LF after every record but the last.
namespace kx::taxes::grrf {

inline constexpr int TamanhoRegistro = 360;

inline const QString MsgAnexoSimples =
    QStringLiteral("IMPORTANTE !!\r\nVá no cadastro e escolha a tebela/anexo do Simples Nacional !");
inline const QString MsgJustaCausa = QStringLiteral(
    "ATENÇÃO !!\r\n\r\nNão é possível gerar GRRF para Pedido de Demissão ou Dispensa por Justa-Causa !");
inline const QString MsgSemInscricaoValidacao =
    QStringLiteral("IMPORTANTE !!\r\nTipo de inscrição para validação não está preenchido!!");
inline const QString MsgSemContato =
    QStringLiteral("IMPORTANTE !!\r\nContato do \"Estabelecimento\" não está preenchido!!");
inline const QString MsgFgtsDigital = QStringLiteral(
    "ATENÇÃO !!\r\nDesde 01/03/2024 o FGTS rescisório é recolhido pelo FGTS Digital.\r\n"
    "O arquivo GRRF só serve para corrigir períodos anteriores.\r\nGerar o arquivo mesmo assim?");

// Terminations from this day on are collected through FGTS Digital.
inline const QDate InicioFgtsDigital{2024, 3, 1};

// Who sends the file: the office's parameters row, or the company itself.
struct Remetente
{
    QString inscricao, nome, contato, endereco, numero, complemento, bairro, cep, cidade, estado, telefones;
};

struct Empresa
{
    QString razaoSocial, cpfCnpj, cartorio, contato, endereco, numero, complemento, bairro, cep, cidade, estado,
        telefones, ativi, codTrib, codSn, sat, fpas;
};

struct Empregado
{
    QString pis, nome, nctps, sctps, sexo, gi, cbo, cpf, aviso;
    QDate admissao, nascimento, demissao, dataAviso;
    int cat = 0;
    int exp1 = 0, exp2 = 0; // experience periods in days; empty ones are 0
};

// The termination cause's row of the cause table.
struct Causa
{
    QString cdFgts, codSaque;
};

// What the form holds when the file is written.
struct Campos
{
    QString tipoRemessa = QStringLiteral("2"); // "2", "4", "5", "6" or "7"
    bool estabelecimento = false;              // " Indicador de Envio " on "&Estabelecimento"
    QDate dataPagamento;
    double remAnterior = 0, remMes = 0, remAviso = 0, saldo = 0;
};

struct Dados
{
    Remetente remetente;
    Empresa empresa;
    Empregado empregado;
    std::optional<Causa> causa;       // none when the cause has no row
    std::optional<QString> categoria; // COD_CAT_ANT; none when the category has no row
    QString inscricaoTomador;         // the month input's service taker, empty without one
    std::optional<double> pensao;     // the alimony input's percentage, none without one
    Campos campos;
};

// What the file reads of the registers for one employee, by parameterised
// queries: the company, the office's parameters row, the employee, his
// cause and category, and his inputs of the competence month (the first
// one's service taker, the alimony item's percentage).
struct Cadastro
{
    Empresa empresa;
    Remetente escritorio;
    Empregado empregado;
    std::optional<Causa> causa;
    std::optional<QString> categoria;
    QString inscricaoTomador;
    std::optional<double> pensao;
};
Cadastro leCadastro(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &competencia);

// The file's sources with the form's values, the sender by " Indicador de Envio ".
Dados dados(const Cadastro &c, const Campos &campos);

// The office as sender when " Indicador de Envio " is "&Responsável": the
// accountant's name when there is one.
Remetente remetenteEscritorio(const QString &ceiCnpjVal, const QString &contador, const QString &razaoSocial,
                              const QString &contato, const QString &endereco, const QString &numero,
                              const QString &complemento, const QString &bairro, const QString &cep,
                              const QString &cidade, const QString &estado, const QString &telefones);
Remetente remetenteEmpresa(const Empresa &e);

// "1" and a CNPJ of 14 digits, "2", "00" and a CEI of 12; empty for any other number.
QString inscricao(const QString &numero);
// The company's: its registry office CEI when that has 12 digits, else its CNPJ or CEI.
QString inscricaoEmpresa(const Empresa &e);

// The message that refuses the file before anything is written, empty when
// none: the Simples annex missing, a resignation or a dismissal for just
// cause.
QString recusa(const Empresa &e, const std::optional<Causa> &causa);

struct Arquivo
{
    QStringList registros; // without line breaks
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};

// The four records; nothing but the reason when a value does not fit its
// positions or a code the file needs is missing.
Arquivo monta(const Dados &d);

} // namespace kx::taxes::grrf
