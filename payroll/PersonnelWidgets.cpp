#include "payroll/PersonnelWidgets.h"

#include "platform/db/Dataset.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Nomeado.h"

#include <QGridLayout>
#include <QLabel>

#include <tuple>

namespace kx::payroll {

QGridLayout *montaCabecalhoEmpregado(QWidget *form, QLabel *&mat, QLabel *&cargo, QLabel *&empregado,
                                     QLabel *&admissao)
{
    auto *grade = new QGridLayout;
    const std::tuple<QLabel **, const char *, const char *> rotulos[] = {
        {&mat, "lblMat", "Matricula:"},
        {&cargo, "lblCargo", "Cargo.....:"},
        {&empregado, "lblEmpregado", "Nome Empregado"},
        {&admissao, "lblAdmissao", "Data Admissão:"}};
    int coluna = 0;
    for (const auto &[rotulo, nome, legenda] : rotulos) {
        grade->addWidget(new QLabel(QString::fromUtf8(legenda), form), 0, coluna);
        *rotulo = kx::ui::nomeado(new QLabel(form), nome);
        (*rotulo)->setFrameShape(QFrame::StyledPanel);
        grade->addWidget(*rotulo, 1, coluna++);
    }
    grade->setColumnStretch(2, 1);
    return grade;
}

void mostraCabecalhoEmpregado(Dataset *folha, QLabel *mat, QLabel *cargo, QLabel *empregado, QLabel *admissao)
{
    mat->setText(textoDoCampo(folha, "MAT"));
    cargo->setText(textoDoCampo(folha, "CARGO"));
    empregado->setText(textoDoCampo(folha, "EMPREGADO"));
    admissao->setText(textoDeData(dataDoCampo(folha, "ADMISSAO")));
}

kx::ui::MaskedEdit *editData(QWidget *pai, const char *nome)
{
    auto *e = kx::ui::nomeado(new kx::ui::MaskedEdit(pai), nome);
    e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    e->setMaximumWidth(110);
    return e;
}

QString dataComoDigitada(const kx::ui::MaskedEdit *e)
{
    return e->editText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString textoDoCampo(Dataset *ds, const char *coluna, bool apara)
{
    if (!ds->isOpen() || !ds->hasCurrentRow())
        return QString();
    const QString t = ds->field(QLatin1String(coluna))->asString();
    return apara ? t.trimmed() : t;
}

QDate dataDoCampo(Dataset *ds, const char *coluna)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(coluna))->asDate() : QDate();
}

QString textoDeData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace kx::payroll
