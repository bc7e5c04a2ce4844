#include "registers/TU_Rubrica.h"

#include "data/UDados.h"
#include "platform/ui/DataControls.h"

TTF_RUBRICA::TTF_RUBRICA(QWidget *parent)
    : kx::registers::RegistroEditorForm(QStringLiteral("TF_RUBRICA"), QStringLiteral("RUBRICA - eSocial"),
                                        [] { return DM->TS_RUBRICA; }, parent)
{
    defineSelecao(QStringLiteral("SELECT * FROM T_RUBRICA ORDER BY RUBRICA_ESOCIAL"));
    defineColunas({{QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("Rubrica")},
                   {QStringLiteral("TITULO"), QString()},
                   {QStringLiteral("DESCRICAO"), QString()}});
    edtCod = adicionaEdit(QStringLiteral("Código:"), QStringLiteral("RUBRICA_ESOCIAL"));
    edtTitulo = adicionaEdit(QStringLiteral("Título:"), QStringLiteral("TITULO"));
    DBMemo1 = adicionaMemo(QStringLiteral("Descrição:"), QStringLiteral("DESCRICAO"));
    connect(edtCod, &QLineEdit::textChanged, this, [this] { edtCodChange(); });
}
