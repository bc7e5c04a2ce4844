#pragma once

#include "data/ConsultaSql.h"
#include "esocial/generation/ConstrutoreSocial.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <initializer_list>

namespace kx::esocial {

struct TIdeVinculo;

// One row read whole, its columns by upper-case name.
class LinhaeSocial
{
public:
    LinhaeSocial() = default;
    explicit LinhaeSocial(QVariantMap colunas) : m_colunas(std::move(colunas)) {}

    bool nulo(const char *coluna) const;
    QString texto(const char *coluna) const;   // as stored; null is empty
    QString aparado(const char *coluna) const; // trimmed
    QDate data(const char *coluna) const;      // null for a null column
    double numero(const char *coluna) const;
    // A yes/no column: yes only when it holds "S".
    bool sim(const char *coluna) const { return aparado(coluna) == QLatin1String("S"); }

private:
    QVariantMap m_colunas;
};

// Every row of a select on the data module's transaction.
QList<LinhaeSocial> leLinhas(const kx::data::ConsultaSql &consulta);

// The employees the selection names, each once, in MAT order; the keys are
// the builder's own working copy and are consumed.
QList<LinhaeSocial> empregadosSelecionados(TGeracaoeSocial &geracao);

// The rows of one employee's records in `tabela` of the working company
// whose date column falls in the competence, ordered by it.
QList<LinhaeSocial> registrosDaCompetencia(const TGeracaoeSocial &geracao, const QString &tabela,
                                           const QString &colunaData, const QString &mat);

// The same for records of a start and an end column: those that begin or
// end in the competence, ordered by the start.
QList<LinhaeSocial> registrosQueComecamOuTerminam(const TGeracaoeSocial &geracao, const QString &tabela,
                                                  const QString &colunaInicio, const QString &colunaFim,
                                                  const QString &mat);

// What every worker event opens with: the common fields and the employer.
template <class Evento>
Evento &iniciaEvento(Evento &evento, const IdentificacaoEmpregador &empregador)
{
    preencheEventoComum(evento);
    preencheIdeEvento(evento.ideEvento());
    preencheIdeEmpregador(evento.ideEmpregador(), empregador);
    return evento;
}

// The bond every worker event names: CPF and PIS digits, the eSocial
// registration CCTPS when typed, else MAT.
QString matriculaDoVinculo(const LinhaeSocial &empregado);
void preencheVinculo(TIdeVinculo &ide, const LinhaeSocial &empregado);

// "00012 - JOSÉ DA SILVA": how the messages and the run's lines name an
// employee.
QString nomeDoEmpregado(const LinhaeSocial &empregado);

// The line "Processamento" gets for a selected employee without a record of
// the event in the competence.
void semRegistroNaCompetencia(TGeracaoeSocial &geracao, const LinhaeSocial &empregado, const QString &registro);

// A code map as a table: the stored value trimmed → the code sent; a value
// in no row gives `outro`.
struct DePara
{
    const char *de;
    const char *para;
};
QString mapeia(const QString &valor, std::initializer_list<DePara> tabela, const char *outro);

// The message, then the silent stop of the run.
[[noreturn]] void paraComMensagem(const QString &mensagem);

// The builders of the worker events of leaves, accidents, health, harmful
// agents, workers without bond and exclusions.
void registraConstrutoresDoTrabalhador();

} // namespace kx::esocial
