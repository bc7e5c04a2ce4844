#include "registers/PU_Funcao.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "registers/PU_CargoRegras.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::registers;

namespace {

Dataset *funcoes()
{
    return DM->PS_Funcao;
}

} // namespace

TPF_Funcao::TPF_Funcao(QWidget *parent)
    : FormRegistro(QStringLiteral("PF_Funcao"), {.titulo = QStringLiteral("Cadastro de Funções")}, &TDM::PS_Funcao, parent)
{
    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(funcoes());
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, {{"FUNCAO", QStringLiteral("FUNÇÃO")}, {"ATIVIDADE", {}}});
    auto *f = new QFormLayout(TabCadastro);
    edtFuncao = campo(f, QStringLiteral("Função :"), funcoes(), QStringLiteral("FUNCAO"));
    memAtividade = new kx::ui::DataMemo(TabCadastro);
    memAtividade->bind(funcoes(), QStringLiteral("ATIVIDADE"));
    f->addRow(QStringLiteral("Atividades"), memAtividade);
    focoNovo = focoEdicao = edtFuncao;
}

TPF_Funcao::~TPF_Funcao() = default;

void TPF_Funcao::FormShow()
{
    // Whatever the Tag, the whole list (a caller's filter is replaced).
    BarraRegistro::executa([] { kx::data::reabre(funcoes(), consultaFuncoes()); });
    Barra->navegacao(false);
    btnExc->setEnabled(false);
    Barra->ligaMovimentos(false);
    DBGrid1->setFocus();
}

void TPF_Funcao::aposCancelar()
{
    kx::data::reabre(funcoes(), consultaFuncoes());
}
