#pragma once

#include "registers/TabelaCodigoForm.h"

#include <optional>

namespace kx::registers {
// The minutes from a start to an end typed "hh:mm"; an end earlier than the
// start is on the next day (a night shift). Nothing when either is blank; a
// time that is none raises the conversion error.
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
