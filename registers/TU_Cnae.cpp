#include "registers/TU_Cnae.h"

#include "data/UDados.h"
#include "platform/ui/DataControls.h"

TTF_CNAE::TTF_CNAE(QWidget *parent)
    : kx::registers::RegistroEditorForm(QStringLiteral("TF_CNAE"),
                                        QStringLiteral("Classificacão Nacional de Atividades Econômicas - CNAE"),
                                        [] { return DM->TS_Cnae; }, parent)
{
    defineSelecao(QStringLiteral("SELECT * FROM T_CNAE ORDER BY cod_CNAE"));
    defineColunas({{QStringLiteral("COD_CNAE"), QStringLiteral("COD.CNAE")},
                   {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                   {QStringLiteral("GRISCO"), QStringLiteral("Grau Risco")},
                   {QStringLiteral("RAT"), QString()},
                   {QStringLiteral("FPAS"), QString()},
                   {QStringLiteral("SIMPLES"), QString()}});
    edtCod = adicionaEdit(QStringLiteral("Código:"), QStringLiteral("COD_CNAE"));
    DBMemo1 = adicionaMemo(QStringLiteral("Descrição:"), QStringLiteral("DESCRICAO"));
    edtGrisco = adicionaEdit(QStringLiteral("Grau de Risco :"), QStringLiteral("GRISCO"));
    connect(edtCod, &QLineEdit::textChanged, this, [this] { edtCodChange(); });
}
