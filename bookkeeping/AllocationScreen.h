#pragma once

#include "bookkeeping/ReferentialAllocation.h"

#include <optional>
#include <tuple>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kx::ui {
class DataGrid;
}

namespace kx::bookkeeping {

// The controls of the allocation screen, as both forms name them.
struct AllocationWidgets
{
    kx::ui::DataGrid *DBGrid4 = nullptr; // the company's accounts
    kx::ui::DataGrid *DBGrid1 = nullptr; // the referential accounts
    QPushButton *BitBtn4 = nullptr;      // "Alocar"
    QPushButton *Button3 = nullptr;      // "Retirar alocação (Selecionada(s))"
    QPushButton *Button4 = nullptr;      // "Mostrar todo Plano Referencial"
    QPushButton *Button5 = nullptr;      // the standard import
    QPushButton *close = nullptr;        // "Fechar"
    QLineEdit *search = nullptr;         // "Consulta Plano Referêncial:"
    QLabel *hint = nullptr;

    // For the forms' members, in this order, through std::tie.
    auto controls() const { return std::tuple{DBGrid4, DBGrid1, BitBtn4, Button3, Button4, Button5, close, search}; }
};

// Lays the allocation screen into host and wires its controls to the
// allocation; the layout goes under `extra` when one is given (the ECD
// form's mode choice).
AllocationWidgets buildAllocationScreen(QWidget *host, ReferentialAllocation *allocation, QWidget *extra = nullptr);

// The standard import behind Button5: asks, imports and says so per section.
void importStandardAllocation(ReferentialAllocation *allocation);

// The reload of the referential chart that opens both screens; files that
// could not be read are told.
void reloadReferentialChartOnOpening();

// The working company with the year and highest grade of the bookkeeping
// form beneath; nothing, after the conversion message, when its year is
// not a number.
std::optional<AllocationContext> bookkeepingContext();

// Clears the allocation of the accounts marked in the grid.
void removeMarkedAllocations(ReferentialAllocation *allocation, kx::ui::DataGrid *grid);

} // namespace kx::bookkeeping
