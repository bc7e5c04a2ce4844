#include "taxes/RU_DCTF.h"

#include "data/UDados.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/ControlesForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString msgDeclaracaoExterna()
{
    return QStringLiteral("Esta declaração é preenchida e entregue no programa da própria Receita Federal.\n"
                          "O Kordex não gera o seu arquivo.");
}

FormDeclaracaoExterna::FormDeclaracaoExterna(const QString &titulo, QWidget *parent)
    : kx::ui::Form(parent)
{
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(this);
    auto *titulo_ = new QLabel(titulo, this);
    titulo_->setObjectName(QStringLiteral("Panel1"));
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: navy;"));
    layout->addWidget(titulo_);
    auto *empresa = new QHBoxLayout;
    lblCodEmp = new kx::ui::DataLabel(this);
    lblCodEmp->setObjectName(QStringLiteral("lblCodEmp"));
    lblCodEmp->bind(DM->OS_Empresas, QStringLiteral("COD_EMP"));
    lblRazao = new kx::ui::DataLabel(this);
    lblRazao->setObjectName(QStringLiteral("lblRazao"));
    lblRazao->bind(DM->OS_Empresas, QStringLiteral("RAZAO_SOCIAL"));
    empresa->addWidget(new QLabel(QStringLiteral("Empresa:"), this));
    empresa->addWidget(lblCodEmp);
    empresa->addWidget(new QLabel(QStringLiteral("/"), this));
    empresa->addWidget(lblRazao, 1);
    layout->addLayout(empresa);
    lblAviso = new QLabel(msgDeclaracaoExterna(), this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    layout->addWidget(lblAviso, 1);
    BitBtn1 = kx::taxes::controles::botao(this, "BitBtn1", QStringLiteral("&Fechar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);
    setCloseButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TRF_DCTF::TRF_DCTF(QWidget *parent)
    : FormDeclaracaoExterna(QStringLiteral("DCTF - Mensal (Resumo de Impostos)"), parent)
{
    setObjectName(QStringLiteral("RF_DCTF"));
}

TRF_DACON::TRF_DACON(QWidget *parent)
    : FormDeclaracaoExterna(QStringLiteral("DACON Mensal"), parent)
{
    setObjectName(QStringLiteral("RF_DACON"));
}

namespace kx::taxes {

void registraDeclaracoesExternas()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DCTF"), &kx::ui::abreFormulario<TRF_DCTF>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DACON"), &kx::ui::abreFormulario<TRF_DACON>);
}

} // namespace kx::taxes
