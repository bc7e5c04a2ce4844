#pragma once

#include "common/RegistroFixo.h"
#include "taxes/RaisSomas.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The records of the yearly declaration of bonds and remunerations (RAIS),
// in the layout of the ministry's yearly program (584 characters) and in the
// shorter one of its generic program (428). The layouts are tables of named
// fields, so the same table reads a file back (kx::arquivo::separa).
namespace kx::taxes::rais {

enum class Leiaute { Rais, Generico };

int tamanhoRegistro(Leiaute l);

const kx::arquivo::Layout &layoutResponsavel(Leiaute l);
const kx::arquivo::Layout &layoutEstabelecimento(Leiaute l);
const kx::arquivo::Layout &layoutEmpregado(Leiaute l);
const kx::arquivo::Layout &layoutEncerramento(Leiaute l);

// The record type, position 23.
inline constexpr int PosicaoTipo = 23;

// The parameters row of the office: the declaration's responsible.
struct Escritorio
{
    QString razaoSocial, cpfCnpj, endereco, numero, complemento, bairro, cep, cidade, estado, telefones, email;
    QString contador, cpfCnpjContador;
    QDate dtResp;
};

// The company columns the declaration reads.
struct Empresa
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, cartorio, endereco, numero, complemento, bairro, cep, cidade, estado, telefones;
    QString email, ativi, natuj, codTrib, ativa, sindicalizada, cdsind, cdsindTrab, ponto;
    QVariant mesDissidio;
    QDate deati;
    double capital = 0;

    // The CEI held in CARTORIO (12 characters once cleaned), or empty.
    QString cei() const;
    // Positions 7-20 of the company's records: "00" (yearly layout) or two
    // blanks (generic layout) and the CEI, else the CNPJ or CPF zero-filled.
    QString identificacao(Leiaute l) const;
    // The CNPJ or CPF alone, zero-filled to 14.
    QString identificacaoPorDocumento() const;
    // Inscription kind: "3" for a CEI, else by the document's length.
    QString tipoInscricao() const;
    // A company is declared only with a document.
    bool temDocumento() const { return !cpfCnpj.left(2).trimmed().isEmpty(); }
};

// The employee columns the declaration reads.
struct Empregado
{
    QString mat, empregado, pis, cpf, nctps, sctps, codnac, gi, coda, codSalario, cbo, vinculo, causa, raca, dfisico;
    QString sexo, tipoContr, sindicalizado, cdsind, cdpiso;
    QDate datNas, admissao, demissao;
    int cat = 0;
    double sb = 0, qtdSal = 0;
};

// The first two characters of the cleaned phone and the next nine.
struct Telefone
{
    QString ddd, numero;
    static Telefone de(const QString &telefones);
};

struct DadosResponsavel
{
    int sequencia = 1;
    QString identificacao;   // of the first establishment
    QString municipio;       // of the office's city, 7 characters or blank
    bool retificacao = false;
    bool envioResponsavel = true; // generic layout: " Indicador de Envio "
    QDate hoje;
};

kx::arquivo::Registro registroResponsavel(Leiaute l, const Escritorio &e, const DadosResponsavel &d);

// What the run found for an establishment besides its company row.
struct DadosEstabelecimento
{
    int sequencia = 0;
    QString municipio;
    QString emailEscritorio;
    int socios = 0;
    bool semEmpregados = false;
    int ano = 0;
    CnpjSindicato sindicatoPatronal; // the company's union, when in the register
    double contribuicaoSindical = 0;
};

kx::arquivo::Registro registroEstabelecimento(Leiaute l, const Empresa &e, const DadosEstabelecimento &d);

struct DadosEmpregado
{
    int sequencia = 0;
    QString identificacao;
    QString municipio;
    int ano = 0;
    QDate hoje;
    QString codigoRaisDesligamento; // CD_RAIS of the termination cause, as found
    double salarioContratual = 0;
    CamposSindicais sindicais;
};

kx::arquivo::Registro registroEmpregado(Leiaute l, const Empregado &w, const SomasEmpregado &s,
                                        const DadosEmpregado &d);

kx::arquivo::Registro registroEncerramento(Leiaute l, int sequencia, const QString &identificacao,
                                           int estabelecimentos, int empregados);

} // namespace kx::taxes::rais
