#include "registers/TU_Cbo.h"

#include "data/UDados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
kx::registers::TabelaCodigo descricaoCbo()
{
    kx::registers::TabelaCodigo t;
    t.objeto = QStringLiteral("TF_Cbo");
    t.titulo = QStringLiteral("CBO - Classificação Brasileira de Ocupações");
    t.dataset = [] { return DM->TS_Cbo; };
    t.colunas = {{QStringLiteral("COD_CBO"), QStringLiteral("CBO")}, {QStringLiteral("DESCRICAO"), QString()}};
    t.mascaras = {{QStringLiteral("COD_CBO"), QStringLiteral("0000-00;1;_")}};
    t.enterFecha = true;
    t.fechaComTag0 = true;
    return t;
}

const QString SelecaoCbo = QStringLiteral("select * from T_CBO ");
} // namespace

TTF_Cbo::TTF_Cbo(QWidget *parent)
    : kx::registers::TabelaCodigoForm(descricaoCbo(), parent)
{
    auto *grupo = new QGroupBox(QStringLiteral("ORDEM (Descrição ou CBO)"), this);
    auto *l = new QHBoxLayout(grupo);
    RadioGroup1 = new QComboBox(grupo);
    RadioGroup1->addItems({QStringLiteral("Descrição"), QStringLiteral("CBO")});
    RadioGroup1->setCurrentIndex(0);
    l->addWidget(RadioGroup1);
    layoutPrincipal()->insertWidget(0, grupo);
    connect(RadioGroup1, &QComboBox::activated, this, [this] { RadioGroup1Click(); });
}

void TTF_Cbo::FormShow()
{
    if (Tag() == 0)
        reabre(SelecaoCbo + QStringLiteral("ORDER BY descricao"));
    else if (Tag() == 1)
        RadioGroup1Click();
    else
        aplicaColunas();
    DBGrid1->setFocus();
}

void TTF_Cbo::RadioGroup1Click()
{
    reabre(SelecaoCbo
           + (RadioGroup1->currentIndex() == 1 ? QStringLiteral("ORDER BY cod_cbo") : QStringLiteral("ORDER BY descricao")));
}
