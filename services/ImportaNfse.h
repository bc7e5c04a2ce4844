#pragma once

#include "services/LeituraNfse.h"

#include <QList>
#include <QStringList>

#include <functional>

class TDM;

// Records the notes of an NFS-e file as provided service invoices of the
// working company, with the customers, service codes and takers they need.
// Notes already recorded are listed, never recorded twice, also when two
// desks import the same file at once.
namespace kx::services {

struct ImportacaoArquivo
{
    QList<int> gravadas;    // keys of the invoices recorded
    QStringList jaLancadas; // one line per note already recorded
    QStringList mensagens;  // what went wrong, note by note
    QString resumo;         // one line telling what became of the file
    QString texto;          // the file's elements, one per line
    QString ultimaNota;     // the last note as it stands in the file
};

// Told after each note with how many of all the run's notes are done;
// false stops the run.
using ProgressoImportacao = std::function<bool(int feitas, int total)>;

class ImportaNfse
{
public:
    explicit ImportaNfse(TDM &dm);

    // Reads the file and records its new notes; commits what it recorded.
    ImportacaoArquivo importa(const QString &arquivo, LayoutNfse layout);

    // The same for several files at once, in one go: a stop asked through
    // the progress leaves nothing of the run recorded (cancelada is set).
    QList<ImportacaoArquivo> importa(const QStringList &arquivos, LayoutNfse layout,
                                     const ProgressoImportacao &progresso, bool *cancelada = nullptr);

private:
    bool gravaNota(const NotaNfse &nota, LayoutNfse layout, ImportacaoArquivo &r);
    QString codigoTomador(const NotaNfse &nota, LayoutNfse layout);
    int codigoCliente(const PessoaNfse &cliente, LayoutNfse layout);
    QString cidade(const PessoaNfse &p, LayoutNfse layout);
    void gravaProduto(const NotaNfse &nota);

    TDM &m_dm;
    QVariant m_emp;
};

} // namespace kx::services
