#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class TDM;

namespace kx::app {

// The daily reminders of lembrete.txt, gathered over every client company.
class Lembretes
{
public:
    Lembretes(TDM &dm, const QDateTime &agora);

    // The once-a-day pass: when the file is not yet from today, refreshes the
    // companies' CNPJ parts and branch flags, rewrites the file and stamps
    // the day; then returns the file's lines for the memo. A file that can't
    // be written is reported through the dialog service.
    QStringList executa(const QString &pastaSistema);

    // The text of the file for the data as it stands (no writes but the
    // five-year-service flag).
    QStringList gera();

    // CNPJ root and establishment, and the head-office flag of companies
    // whose branches are active.
    void atualizaFiliais();

private:
    struct Empresa
    {
        QString razao;
        QString ativa;
        QString quinquenio;
    };
    void carregaEmpresas();
    const Empresa *empresaAtiva(int cod) const;
    QString pecaEmpresa(int cod) const;
    void secaoAviso(QStringList &out);
    void secaoExperiencia(QStringList &out, bool segundo);
    void secaoQuinquenio(QStringList &out);
    void secaoFerias(QStringList &out);
    void secaoPagar(QStringList &out);
    void secaoAniversarios(QStringList &out);
    void secaoCaged(QStringList &out);
    void secaoCertidoes(QStringList &out);

    TDM &m_dm;
    QDateTime m_agora;
    QList<int> m_ordem;
    QHash<int, Empresa> m_empresas;
};

// Whole days from a to b, truncated toward zero.
qint64 diasInteiros(const QDateTime &a, const QDateTime &b);
// A number as the reminders write it: the shortest decimal text, comma.
QString numeroTexto(double value);

} // namespace kx::app
