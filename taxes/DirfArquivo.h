#pragma once

#include "taxes/DirfValores.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class QIODevice;
class Transaction;

// The DIRF file of base years 2013 to 2023, each in its year's layout
// (DirfLeiautes): one file per declaring company, written
// to Editor.txt and then handed to the user, in the text layout the tax
// authority's program imports.
namespace kx::taxes::dirf {

struct LeiauteDirf;

struct OpcoesDirf
{
    AnoBase ano;
    Rendimento rendimento = Rendimento::Ambos;
    Inclusao inclusao = Inclusao::IrrfOuLimite;
    double limite = 0;
    bool retificadora = false;
    QString recibo;          // of the return being rectified
    QString cpfResponsavel;  // as typed
    QString nomeResponsavel;
    // Box 04.07 of the statement and its description, as the form shows them.
    QString caixa0407;
    QString caixa0407e;
};

// A company of the walk.
struct EmpresaDirf
{
    int codEmp = 0;
    QString cpfCnpj;
    QString razaoSocial;

    // A CNPJ whose establishment is not "0001": its employees are declared
    // by the head office.
    bool filial() const;
    // The document is a CPF (999.999.999-99): a person declares.
    bool pessoaFisica() const;
};

// The list a declaring company reports: its own registrations and its
// branches'.
FiltroBeneficiarios grupoDoDeclarante(const EmpresaDirf &empresa, Rendimento rendimento, const AnoBase &ano);

// The answer to a question of the run.
enum class Resposta { Sim, Nao };

QString msgFaltaCpfResponsavel();
QString perguntaSemCpf(const QString &nome, const QString &empresa);
QString perguntaSemSocio(const QString &empresa);
// The file name the save dialog proposes, with its extension.
QString nomeArquivoDirf(Rendimento r, const AnoBase &ano, const QString &empresa);
// Area code and number of the office's phone: the digits only, the first
// two the area code; a number of eight digits zero-filled to nine is written
// with eight.
// The layouts of 2014 and 2013 ('B') always write the nine.
std::pair<QString, QString> telefoneDirf(const QString &telefones, char variante = 'A');
// A registration declared without income because its PIS is blank.
QString msgSemPis(const QString &nome, const QString &empresa);
// The earlier layouts end the run on a "Sim": who stopped it.
QString msgInterrompidaSemCpf(const QString &nome, const QString &empresa);
QString msgInterrompidaSemSocio(const QString &empresa);

class GeracaoDirf
{
public:
    GeracaoDirf(Database *db, Transaction *tr, const OpcoesDirf &opcoes);

    // The questions of the run (Yes or No); unset, every answer is No.
    std::function<Resposta(const QString &texto)> pergunta;
    // Hands over Editor.txt of one company under the name proposed.
    std::function<void(const EmpresaDirf &empresa, const QString &nome)> entrega;
    std::function<void(int)> progresso;
    // Tells why the run stopped where the layout stops it on a "Sim".
    std::function<void(const QString &texto)> aviso;

    // The responsible's CPF has 11 digits (a mask's blanks are none).
    bool responsavelValido() const;

    // Writes one company's file to the device; false when the run was
    // stopped (a beneficiary without CPF the user wants to fix).
    bool escreve(const EmpresaDirf &empresa, QIODevice &saida);
    // The companies in turn: branches passed over, each file written to
    // Editor.txt and handed over. False when the run was stopped.
    bool executa(const QList<EmpresaDirf> &empresas);

    // The lines for the inconsistency list, added as the run goes.
    const QStringList &inconsistencias() const { return m_memo; }

private:
    void avanca(int feitos, int total);

    Database *m_db;
    Transaction *m_tr;
    OpcoesDirf m_opcoes;
    const LeiauteDirf *m_leiaute; // of the base year; none for a year without layout
    ValoresDirf m_valores;
    double m_deducaoDep = 0;
    bool m_deducaoLida = false;
    QStringList m_memo;
};

} // namespace kx::taxes::dirf
