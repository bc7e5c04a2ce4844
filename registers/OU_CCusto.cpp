#include "registers/OU_CCusto.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "registers/BarraRegistro.h"
#include "registers/UEmpresasPesquisa.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace kx::registers;

namespace {

TabelaCodigo descricao()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("OF_CCusto");
    t.titulo = QStringLiteral("Cadastro de Centro de Custos");
    t.dataset = [] { return DM->OS_Ccusto; };
    // The risk factors show their descriptions and are chosen by them.
    t.colunas = {{QStringLiteral("COD_CCUSTO"), QStringLiteral("Código")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")},
                 {QStringLiteral("risco"), QStringLiteral("Código Fator Risco 1")},
                 {QStringLiteral("risco1"), QStringLiteral("Código Fator Risco 2")},
                 {QStringLiteral("risco2"), QStringLiteral("Código Fator Risco 3")},
                 {QStringLiteral("risco3"), QStringLiteral("Código Fator Risco 4")}};
    return t;
}

} // namespace

TOF_CCusto::TOF_CCusto(QWidget *parent)
    : TabelaCodigoForm(descricao(), parent)
{
    Panel1 = new QLabel(this);
    layoutPrincipal()->insertWidget(0, Panel1);
    DBGrid1->setDataset(DM->OS_Ccusto);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] {
        if (Tag() == 0)
            DBGrid1->moveToNextColumn();
    });
}

TOF_CCusto::~TOF_CCusto() = default;

void TOF_CCusto::FormShow()
{
    Dataset *emp = DM->OS_Empresas;
    const bool temEmpresa = emp->isOpen() && !emp->isEmpty();
    Panel1->setText(temEmpresa ? emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString() : QString());
    if (Tag() != 1 && temEmpresa)
        executa([emp] {
            kx::data::reabre(DM->OS_Ccusto, consultaCCusto(emp->value(QStringLiteral("COD_EMP"))));
        });
    // An empty code is no code: the row would be a cost centre nobody can pick.
    if (Field *codigo = DM->OS_Ccusto->findField(QStringLiteral("COD_CCUSTO")))
        codigo->setRequired(true);
    aplicaColunas();
    DBGrid1->setFocus();
}
