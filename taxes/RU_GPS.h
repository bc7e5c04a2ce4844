#pragma once

#include "platform/ui/Form.h"
#include "taxes/ProtocoloGps.h"

// "GPS - Guia de Recolhimento da Previdência Social". The calculation is
// kx::taxes::ProtocoloGps, which the other modules may also drive without
// the window; the form hands it its Tag and runs its published routines.
class TRF_GPS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_GPS(QWidget *parent = nullptr);
    ~TRF_GPS() override;

    kx::taxes::ProtocoloGps protocolo;

    void FormShow();
    void Atualiza_cr();
    void Pesquisa();
    void cpExit();
    void btnCalcularClick();
    void Calcula();
    void Calculad();
    void edtMultaExit();
    void edtJurosExit();
    void edtVrInssExit();
    void edtVencExit();

protected:
    void showEvent(QShowEvent *event) override;
};

// The one instance while the form exists.
extern TRF_GPS *RF_GPS;
