#pragma once

#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/TrabalhadoreSocial.h"

#include <QDate>
#include <QString>

namespace kx::esocial {

struct TTrabalhador;
struct TInfoCeletista;
struct TInfoContrato;

// ---- the worker's codes ----

// The register's RAIS race code as racaCor; 0 (an empty tag) for a code the
// layout has no race for.
int racaCorDaRaca(int raca);
// The marital status word by its first letter: 1 single (blank too),
// 2 married, 3 divorced, 5 widowed; 0 (not written) for anything else.
int estCivDoCivil(const QString &civil);
// The RAIS education code as grauInstr: 1 to 9 as "01" to "09", 10 "11",
// 11 "12"; empty otherwise.
QString grauInstrDoGi(int gi);
// "1" male, blank male, anything else female.
QString sexoDoRegistro(const QString &sexo);
// "AV" for an avenue, "R" for any other street.
QString tipoDoLogradouro(const QString &endereco);
// The name cleaned and cut to the layout's 70 characters.
QString nomeDoTrabalhador(const QString &nome);
// A child's family allowance: under 14 years of calendar age on the first
// day of the competence.
bool salarioFamiliaDoDependente(const QDate &nascimento, const QDate &inicioCompetencia);
// The municipality code of the employee's city, else of the company's city;
// 0 when neither is found. A code that is no number stops the run with the
// conversion message.
int codigoMunicipioDoTrabalhador(const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa);

// The worker group shared by S-2200, S-2205 and S-2300: identity, race,
// marital status, education, birth, address, disability, every dependant
// (by birth date, at most 99) and contact. RACA or GI that is no number
// stops the run with the conversion message.
void preencheTrabalhador(TTrabalhador &t, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                         const QDate &inicioCompetencia);

// ---- the contract ----

// "S" (the bond existed before eSocial) when admitted before the group's
// cut-off: 10/04/2019 for group 3, 10/10/2018 for the others.
bool cargaInicial(const QDate &admissao, const QString &mpiso);
// The working-day type as sent: 2 to 7 and 9 as stored, "4" otherwise.
QString tipoDeJornada(const QString &tpJornada);

// One day of the weekly schedule text, 34 characters: "SEG: " and the four
// times in their columns.
QString linhaDoDia(const QString &dia, const QString &entrada, const QString &saida, const QString &inicioIntervalo,
                   const QString &fimIntervalo);
// The weekly schedule text of the employee's seven day columns (LETRA to
// LETRA7) over P_HORARIO; a day without schedule, or whose schedule has no
// times and no duration, is left out.
QString descricaoDaJornada(const LinhaeSocial &folha);

// The contract's union-category data: the employer's CNPJ (a masked CNPJ),
// the regime and the activity nature given.
void preencheCeletista(TInfoCeletista &clt, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                       int natAtividade);

// What the contract group does with a workplace registered with a CPF and
// whether the admission's own checks run.
enum class UsoDoContrato { Admissao, Alteracao };

// The contract group shared by S-2200 and S-2206: position (with the
// branch), category, salary, duration, place of work, working hours and the
// weekly schedule text. Each check shows its message and stops the run.
void preencheContrato(TInfoContrato &c, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                      double salario, UsoDoContrato uso);

} // namespace kx::esocial
