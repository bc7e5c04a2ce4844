#pragma once

#include "payroll/NoticeDates.h"
#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The notice of dismissal on an A4 page: the same letter twice, a dashed cut
// line between the copies.
namespace kx::payroll {

struct DadosAvisoPrevio
{
    ItemAviso item = ItemAviso::Nenhum;
    QString empregado;
    QString razaoSocial, cidade, estado;
    QDate admissao, aviso, inicio, acerto;
    // The worked notice's letter quotes the dates as they were typed.
    QString inicioDigitado, fimDigitado;
    LocalAcerto local;
};

QString tituloAviso(ItemAviso item);
// The letter's paragraphs; the settlement place's two lines follow the last
// one without an empty line between them.
QStringList paragrafosAviso(const DadosAvisoPrevio &d);

kx::report::ReportDocument documentoAvisoPrevio(const DadosAvisoPrevio &d);

} // namespace kx::payroll
