#pragma once

#include "taxes/CalculoDarf.h"

class TDM;

// The monthly bases typed in the DARF form taken back to the fiscal books, so
// that the books, and every later reading of them, say what was typed. A
// month without documents of its own gets placeholder documents numbered
// "9999", dated on its last day: one exit (and one service invoice) per
// distinct value, carrying the letters of the taxes whose box holds it. Later
// calculations update them in place; a real document of the month stops the
// updates for that month.
namespace kx::taxes {

// The number that marks a placeholder document.
inline constexpr int NumeroProvisorio = 9999;

class BasesNosLivros
{
public:
    explicit BasesNosLivros(TDM &dm);

    // Writes the twelve months as one unit, for a company without
    // centralised branches, and only what differs from the books; gives the
    // purchases of the competence month of a real-profit company.
    // lidas: the bases as the boxes were filled from the books, when known. A
    // month whose boxes still show what was read is left to the books; one
    // the user changed while another desk changed the books too raises
    // RecordConflict and nothing is written. Written months are then what
    // lidas holds. Another desk writing the same company's bases is waited
    // for a moment; after that its lock conflict is raised.
    double grava(const EntradaDarf &e, BaseMes *lidas = nullptr);

    int tentativas = 20;
    int esperaMs = 50;

private:
    // Month and book (true: sales) brought to the boxes.
    using Sincronizados = QList<std::pair<int, bool>>;
    // With escreve false only tells what would be written.
    Sincronizados sincroniza(const EntradaDarf &e, const BaseMes *lidas, bool escreve);
    double compras(const EntradaDarf &e);

    TDM &m_dm;
};

} // namespace kx::taxes
