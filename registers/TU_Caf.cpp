#include "registers/TU_Caf.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
kx::registers::TabelaCodigo descricao()
{
    const QString d = QStringLiteral("DESCRIÇÃO");
    kx::registers::TabelaCodigo t;
    t.objeto = QStringLiteral("TF_Caf");
    t.titulo = QStringLiteral("Causa de Afastamento");
    t.dataset = [] { return DM->TS_Caf; };
    t.colunas = {{QStringLiteral("COD_CAF"), QString()},
                 {QStringLiteral("DESCRICAO"), d},
                 {QStringLiteral("CD_FGTS2"), QString()},
                 {QStringLiteral("CD_FGTS"), QString()},
                 {QStringLiteral("CODSAQUE"), QString()},
                 {QStringLiteral("CD_CAGED"), QString()},
                 {QStringLiteral("CD_RAIS"), QString()},
                 {QStringLiteral("MOT_DESL"), QStringLiteral("Mot.Desl.")},
                 {QStringLiteral("DESCR_MOTDESL"), QStringLiteral("Descrição Mot. Deslig. E-Social")}};
    t.enterFecha = true;
    return t;
}
} // namespace

TTF_Caf::TTF_Caf(QWidget *parent)
    : kx::registers::TabelaCodigoForm(descricao(), parent)
{
    Label1 = new QLabel(QStringLiteral("Escolha a Causa de Afastamento e tecle ENTER"), this);
    layoutPrincipal()->insertWidget(0, Label1);
    DBGrid1->setEditable(false);
}

void TTF_Caf::FormShow()
{
    // The eSocial termination description is looked up in its own table.
    Dataset *motivos = DM->TS_MOTIVOS_DESL;
    if (!motivos->isOpen())
        executa([motivos] { motivos->open(); });
    kx::registers::TabelaCodigoForm::FormShow();
}

void TTF_Caf::navegadorUsado()
{
    DBGrid1->setEditable(true);
}
