#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

// The termination file that the labour ministry's homologation application
// imports: the employer, the employee with the contract and its history,
// the earnings month by month, the deductions and the employer's own item
// codes. Built from plain values so that the loader and the form stay apart.
namespace kx::payroll::homolognet {

// A record the file cannot hold as it stands; nothing is written.
class RecusaHomolognet : public std::runtime_error
{
public:
    explicit RecusaHomolognet(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

inline const QString MsgSindicato = QStringLiteral(
    "IMPORTANTE !!\r\nFuncionário com mais de um ano de casa\r\nO Sindicato é obrigatório na Rescisão\r\n"
    "Acertar no Cadastro do Empregado(Sim/Yes)\r\nImprimir sem sindicato(Não/No)");

// The value formats every element uses.
QString textoLimpo(const QString &texto);
QString dataCompacta(const QDate &data);
QString mesCompacto(const QDate &data);
QString valorDuasCasas(double valor);
QString numeroSimples(double valor);
QString contagem(int valor);
// A reference read as a number with the decimal comma ("1,5", "2");
// RecusaHomolognet naming what was being read when it is not one.
double numeroReferencia(const QString &texto, const QString &onde);

struct Empresa
{
    QString cartorio, cpfCnpj, razaoSocial, codrec, ativi;
    QString cep, endereco, numero, complemento, bairro, cidade, estado;
    QString mesdissidio, fpas;
};

struct Empregado
{
    QString mat, pis, cpf, nome, mae;
    QDate nascimento;
    QString cep, endereco, numero, complemento, bairro, cidade, uf;
    QString nctps, sctps, ectps, cbo;
    bool sindicalizado = false;
    bool sindicatoAchado = false;   // a union row for the employee's cdsind
    QString cnpjSindicato, codigoSindicato; // CNPJENT, CODENT
    QDate admissao, demissao, aviso;
    bool causaAchada = false;
    QString causa, causaFgts2;      // causa; cd_fgts2 of its T_CAF row
    QString tipoContrato, categoria, codSalario;
    QList<QDate> dependentes;        // birth dates
};

// The service taker of the current result line, for the worksite.
struct Tomador
{
    bool achado = false;
    QString ceiCnpj;
};

// Form inputs of the run.
struct Entradas
{
    QString feriasQtde, feriasMaiores, decimoQtde, decimoMaiores; // Edit1..Edit4
    QString maiorRemuneracao;  // edtMaiorRem, as typed
    QDate quitacao;            // edtDataQuitacao
    QDate primeiroDiaMes;      // the competence month's first day
};

// A result line with its item, as the selections read it.
struct Linha
{
    QDate datap;
    QString codch, referencia;
    double valor = 0;
    QString gprov, un, descricao, rubrica, rd;
    QString fgts, inss, ir, fe13;
};

struct Periodo
{
    QDate inicio, fim;        // pfi, pff
    QList<Linha> faltas;      // monthly absence lines paid within it
};

struct Afastamento
{
    QDate inicio, retorno;    // AFI, AFF
    QString causaInicio, causaRetorno;  // AFICA, AFFCA
    bool inicioAchado = false, retornoAchado = false;
    QString fgtsInicio, fgtsRetorno;    // cd_fgts of the causes
};

struct Codigo
{
    QString rd, rubrica, descricao;
};

struct DadosHomolognet
{
    QString espacoNomes;      // the root's default namespace
    Empresa empresa;
    Tomador tomador;
    Empregado empregado;
    Entradas entradas;
    QList<Linha> linhasRescisao;   // termination lines of the month, by item code
    QList<Periodo> ferias;         // newest acquisition period first
    QList<Linha> faltas13;         // absence lines of the 13th-salary window
    QList<QDate> decimosPagos;     // 13th-salary payments of earlier years
    QList<Afastamento> afastamentos;
    QList<Linha> salarios;         // earnings of the window
    QList<Linha> mes;              // all result lines of the competence month
    QList<Codigo> codigos;
};

// The windows the selections read, from admission and dismissal.
QDate inicioJanelaFerias(const QDate &admissao, const QDate &demissao);
QDate inicioJanela13(const QDate &admissao, const QDate &demissao);
QDate inicioJanelaAfastamentos(const QDate &admissao, const QDate &demissao);

// Whether the run asks about the missing union before writing.
bool avisaSindicato(const Empregado &e);

// The employee's file name in its folder.
QString nomeArquivo(const QString &mat);

// The whole document in ISO-8859-1. RecusaHomolognet for a record it
// cannot hold.
QByteArray documento(const DadosHomolognet &d);

} // namespace kx::payroll::homolognet
