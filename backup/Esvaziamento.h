#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class TDM;

// The purge of old rows of the eight tables that grow fastest, of every
// company, each table after its own question and as one transaction.
namespace kx::backup {

// The period the page proposes: from 1 January of the year 20000 days back
// to the last day of the month before the 15th of this month 3650 days back.
struct PeriodoEsvaziamento
{
    QDate inicio;
    QDate fim;
};
PeriodoEsvaziamento periodoSugerido(const QDate &hoje);

// Data of less than five years back is kept: the last end allowed.
QDate fimMaisRecentePermitido(const QDate &hoje);
QString mensagemFimRecusado(const QDate &hoje);

// The items of the option group, "Todas tabelas abaixo" first.
QStringList opcoesEsvaziamento();

class Esvaziamento
{
public:
    explicit Esvaziamento(TDM &dm) : m_dm(dm) {}

    // The gauge of the table being emptied, 0 to 100.
    std::function<void(int)> onGauge;

    // Runs option 0 (all eight) or 1 to 8 over the period; the questions
    // and messages go through the dialog service. False when it stopped:
    // an end too recent (nothing asked) or a table that failed (rolled back
    // and reported; the tables before it stay emptied).
    bool executa(int opcao, const QDate &inicio, const QDate &fim);

private:
    bool esvazia(int item, const QDate &inicio, const QDate &fim);
    void gauge(int valor);

    TDM &m_dm;
};

} // namespace kx::backup
