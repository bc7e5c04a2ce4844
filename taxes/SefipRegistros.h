#pragma once

#include "common/RegistroFixo.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The records of the FGTS and social-security return (SEFIP): 360
// characters each, built from plain values. A record whose fields don't fit
// is handed back with the names of those fields and is never written.
namespace kx::taxes::sefip {

inline constexpr int TamanhoRegistro = 360;

// " SEFIP - MÊS 12 ".
enum class Mes12 { ComTreze = 0, SemTreze = 1, SoTrezeFgts = 2, Comp13 = 3 };

// The period month ("MM/YYYY") and the dates the run reads.
struct Periodo
{
    QString cp;
    QDate ini; // first day of the month
    QDate fim; // last day of the month

    static Periodo de(const QString &cp);
    bool valido() const { return ini.isValid(); }
    int ano() const { return ini.year(); }
    int mes() const { return ini.month(); }
    int aaaamm() const { return ano() * 100 + mes(); }
    bool dezembro() const { return mes() == 12; }
    QDate janela12Ini() const; // first day of the month eleven months before
};

// The parameters row of the office.
struct Escritorio
{
    QString razaoSocial, contato, endereco, numero, complemento, bairro, cep, cidade, estado, telefones;
    QString contador, cpfCnpjContador, ceiCnpjVal;
};

// The company columns the return reads.
struct Empresa
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, cartorio, endereco, numero, complemento, bairro, cep, cidade, estado, telefones;
    QString ativi, codTrib, codGps, codSn, sat, fpas, codTer, codRec, marcaCcusto;
    double pat = 0;

    // The text of the company's inscription: the CEI when CARTORIO holds
    // one, else the CNPJ or CPF.
    QString inscricao() const;
};

struct Tomador
{
    QString codTomador, razaoSocial, ceiCnpj, endereco, numero, complemento, bairro, cep, cidade, uf, codRecFgts;
    // A taker whose inscription is a CNPJ.
    bool temCnpj() const;
};

struct Trabalhador
{
    QString mat, empregado, pis, nctps, sctps, cbo, agno, causa, cargo;
    QDate admissao, datNas, demissao;
    int cat = 0;
    bool demitidoNoMes(const Periodo &p) const;
};

// The header's choices of the run.
struct OpcoesCabecalho
{
    bool responsavel = true; // " Indicador de Envio " on "&Responsável"
    bool fgtsNoPrazo = true;
    QDate dataFgts;
    bool inssNoPrazo = true;
    QDate dataInss;
    int modalidade = 0;      // " Modalidade FGTS ": 0 blank, 1, 2 (confirmation "9")
    Mes12 mes12 = Mes12::ComTreze; // as it counts: ComTreze outside December
    QString codRecolhimento;
    QString cnpjFornecedor;
};

// Position 302 of the header for a pass (1 blank modality, 2 modality 1, 3
// thirteenth salary).
QString modalidade(const OpcoesCabecalho &o, const Periodo &p, int passada, const QString &fpas);

// Inscription and name of the file's sender.
struct Remetente
{
    QString inscricao; // 15 characters when it fits, else shorter
    QString nome;
};
Remetente remetente(const OpcoesCabecalho &o, const Escritorio &e, const Empresa &empresa);

kx::arquivo::Registro registro00(const OpcoesCabecalho &o, const Periodo &p, int passada, const Escritorio &e,
                                 const Empresa &empresa);

struct SomasEmpresa
{
    double salFamilia = 0;
    double salMaternidade = 0;
    double deducao13Maternidade = 0;
};

kx::arquivo::Registro registro10(const Empresa &empresa, const Periodo &p, Mes12 mes12, const QString &codRecolhimento,
                                 const SomasEmpresa &somas, bool temTomadores);
kx::arquivo::Registro registro12(const Empresa &empresa, double deducao13Maternidade);
kx::arquivo::Registro registro20(const Empresa &empresa, const Tomador &t, const QString &codRecolhimento,
                                 double salFamiliaTomador, double retencaoTomador);
kx::arquivo::Registro registro21(const Empresa &empresa, const Tomador &t, double compensacao, const Periodo &p);
QString registro90();

// The amounts of a worker's record "30" (the fields 168 to 261).
struct Valores30
{
    double remSem13 = 0;
    double rem13 = 0;
    double baseAfastamento = 0;
    double base13Movimento = 0;
    double base13Gps = 0;
};

// `codCatAnt` is the old code of the worker's category, null when the
// category has no row. `tomador` is null without a service taker.
kx::arquivo::Registro registro30(const Empresa &empresa, const Tomador *tomador, const Trabalhador &w,
                                 const QVariant &codCatAnt, const Valores30 &v);

// A movement: the motive's FGTS code, its date and the withdrawal flag.
struct Movimento
{
    QString codigo; // as found; "I5" is written "I2"
    QDate data;
    bool saque = false;
};

kx::arquivo::Registro registro32(const Empresa &empresa, const Tomador *tomador, const Trabalhador &w,
                                 const QVariant &codCatAnt, const Movimento &m);

} // namespace kx::taxes::sefip
