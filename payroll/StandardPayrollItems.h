#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDM;

namespace kx::payroll {

// How much of the payroll-item section of TABTXTI.TXT an import takes.
enum class ImportMode {
    Whole,   // every item of the file replaces the one of the same code
    Missing, // only the file's items whose code the table lacks
    OneCode, // only the one code, when the table lacks it
};

// Loads the payroll-item section ("P_Ptrd") of the standard-tables file into
// P_PTRD through DM.PS_Ptrd. The file is read and converted before anything
// is written, and the writes run in a savepoint: an import that fails leaves
// no item deleted without its replacement. Commits once at the end.
// Raises kx::tabtxt::TabTxtError for a missing file or a bad line.
void importaProventos(TDM &dm, const QString &tabtxtiPath, ImportMode mode, const QString &codch = {});

// The message shown when a standard item's code is held by another item.
QString mensagemCodigoOcupado(const QString &codch);

// The standard payroll items that the calculation and eSocial need, seeded
// and corrected when the personnel form opens (P_PTRD is one table for all
// companies). Missing items are appended; a code held by another item is
// reported, never overwritten; each correction of an existing item is made
// once (see RepairLog), so the office's later edits stay.
class StandardPayrollItems
{
public:
    StandardPayrollItems(TDM &dm, QString tabtxtiPath);

    // Told each standard code held by another item (the form shows the
    // message and the item register); the seeding then goes on.
    std::function<void(const QString &codch)> codigoOcupado;

    // The whole seeding; leaves DM.PS_Ptrd open on every item by code.
    void executa();

    // What the last run imported from the file (for the form's tests and log).
    bool importou() const { return m_importou; }
    ImportMode modoImportacao() const { return m_modo; }

private:
    void abreItens();
    bool existe(const QString &codch);
    void corrige(const QString &chave, const QString &codch, const std::function<bool()> &muda);
    void garantePadrao(const QString &codch, const QString &descricao, const QString &descr,
                       const std::function<void()> &preenche);
    void anexa(const std::function<void()> &preenche);
    void grava();
    QString texto(const QString &coluna) const;
    void poe(const QString &coluna, const QString &valor);
    void preencheRubricas();
    void normaliza();

    TDM &m_dm;
    QString m_arquivo;
    bool m_importou = false;
    ImportMode m_modo = ImportMode::Whole;
};

} // namespace kx::payroll
