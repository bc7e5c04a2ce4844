#pragma once

#include <QDate>
#include <QString>

class Dataset;
class QGridLayout;
class QLabel;
class QWidget;

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

// What the personnel forms share: the employee at the top of the termination
// papers and the date boxes.
namespace kx::payroll {

// "Matricula:", "Cargo.....:", "Nome Empregado" and "Data Admissão:" over
// the four labels, which the call creates.
QGridLayout *montaCabecalhoEmpregado(QWidget *form, QLabel *&mat, QLabel *&cargo, QLabel *&empregado,
                                     QLabel *&admissao);
void mostraCabecalhoEmpregado(Dataset *folha, QLabel *mat, QLabel *cargo, QLabel *empregado, QLabel *admissao);

// A dd/mm/yyyy box.
kx::ui::MaskedEdit *editData(QWidget *pai, const char *nome);
// The date as the box shows it, the mask's blanks as blanks.
QString dataComoDigitada(const kx::ui::MaskedEdit *e);

// A column of the current row; empty, or no date, without a row.
QString textoDoCampo(Dataset *ds, const char *coluna, bool apara = true);
QDate dataDoCampo(Dataset *ds, const char *coluna);
QString textoDeData(const QDate &d);

} // namespace kx::payroll
