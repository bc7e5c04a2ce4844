#include "cash/OU_Especie.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QToolButton>

using namespace kx::registers;

namespace {

TabelaCodigo descricao()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("OF_Especie");
    t.titulo = QStringLiteral("Especie");
    t.dataset = [] { return DM->OS_Especie; };
    t.colunas = {{QStringLiteral("COD_ESPECIE"), QStringLiteral("COD.TIPO_REC")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")}};
    return t;
}

} // namespace

TOF_Especie::TOF_Especie(QWidget *parent)
    : TabelaCodigoForm(descricao(), parent)
{
    const QList<QPair<QToolButton *, QString>> dicas{
        {nbFirst, QStringLiteral("Primeiro Registro")},   {nbPrior, QStringLiteral("Registro Anterior")},
        {nbNext, QStringLiteral("Proximo Registro")},     {nbLast, QStringLiteral("Ultimo Registro")},
        {nbInsert, QStringLiteral("Novo Registro")},      {nbDelete, QStringLiteral("Exclui o registro atual")},
        {nbEdit, QStringLiteral("Edita o Registro atual")}, {nbPost, QStringLiteral("Salva o Registro")},
        {nbCancel, QStringLiteral("Cacela Todas as Alterações do registro")}};
    for (const auto &[botao, dica] : dicas)
        botao->setToolTip(dica);
}

TOF_Especie::~TOF_Especie() = default;

void TOF_Especie::FormShow()
{
    // Its openers leave it in code order; opened by nobody, the same list.
    if (!DM->OS_Especie->isOpen())
        executa([] {
            kx::data::reabre(DM->OS_Especie, {QStringLiteral("SELECT * FROM O_Especie\nORDER BY cod_especie"), {}});
        });
    TabelaCodigoForm::FormShow();
}
