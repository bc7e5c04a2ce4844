#pragma once

#include "registers/TabelaCodigoForm.h"

#include <optional>

namespace kx::registers {
// The minutes between two times of one day typed "hh:mm", whichever comes
// first; nothing when either is blank. A time that is none raises the
// conversion error.
std::optional<int> minutosDoDia(const QString &inicio, const QString &fim);
} // namespace kx::registers

// The working-hour schedules: the grid keeps each row's working day and
// interval in minutes as their times are typed.
class TTF_Horario : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Horario(QWidget *parent = nullptr);

    // Leaving a column: the durations of the current row from its times.
    void DBGrid3ColExit();
    void FormShow() override;
};
