#include "taxes/RU_GPS.h"

#include "data/UDados.h"

TRF_GPS *RF_GPS = nullptr;

TRF_GPS::TRF_GPS(QWidget *parent)
    : kx::ui::Form(parent), protocolo(*DM, this)
{
    setObjectName(QStringLiteral("RF_GPS"));
    setWindowTitle(QStringLiteral("GPS - Guia de Recolhimento da Previdência Social"));
    RF_GPS = this;
}

TRF_GPS::~TRF_GPS()
{
    if (RF_GPS == this)
        RF_GPS = nullptr;
}

void TRF_GPS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

#define KORDEX_GPS_ROTINA(nome)   \
    void TRF_GPS::nome()          \
    {                             \
        protocolo.Tag = Tag();    \
        protocolo.nome();         \
    }
KORDEX_GPS_ROTINA(FormShow)
KORDEX_GPS_ROTINA(Atualiza_cr)
KORDEX_GPS_ROTINA(Pesquisa)
KORDEX_GPS_ROTINA(cpExit)
KORDEX_GPS_ROTINA(btnCalcularClick)
KORDEX_GPS_ROTINA(Calcula)
KORDEX_GPS_ROTINA(Calculad)
KORDEX_GPS_ROTINA(edtMultaExit)
KORDEX_GPS_ROTINA(edtJurosExit)
KORDEX_GPS_ROTINA(edtVrInssExit)
KORDEX_GPS_ROTINA(edtVencExit)
#undef KORDEX_GPS_ROTINA
