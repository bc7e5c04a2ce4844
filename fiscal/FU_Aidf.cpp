#include "fiscal/FU_Aidf.h"

#include "data/UDados.h"
#include "fiscal/TU_Aidf.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

kx::registers::BarraRegistro::Opcoes opcoes()
{
    kx::registers::BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Aidf (somente desta empresa)");
    o.legendasMovimentos = {QStringLiteral("Pri&meiro"), QStringLiteral("&Anterior"), QStringLiteral("Pró&ximo"),
                            QStringLiteral("&Ultimo")};
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

QPushButton *botao(const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFF_Aidf::TFF_Aidf(QWidget *parent)
    : kx::registers::FormRegistro(QStringLiteral("FF_Aidf"), opcoes(), &TDM::FS_Aidf, parent)
{
    // Confirma and Desiste stand in for Cancelar and Salvar.
    btnCan->hide();
    btnSal->hide();
    fechaComEnter(true);

    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    lp->addWidget(DBGrid1);

    auto *lc = new QVBoxLayout(TabCadastro);
    auto *catalogoAtual = new QFormLayout;
    const struct { const char *rotulo, *campo; } mostrados[] = {{"Descrição :", "DESCRICAO"}, {"Espécie :", "ESPECIE"},
                                                               {"Série :", "SERIE"}, {"Código do Modelo :", "COD_MODELO"},
                                                               {"Tipo de Registro :", "TIPO_REGISTRO"}};
    for (const auto &m : mostrados) {
        auto *l = new kx::ui::DataLabel(TabCadastro);
        l->bind(DM->TS_Aidf, QString::fromLatin1(m.campo));
        catalogoAtual->addRow(QString::fromUtf8(m.rotulo), l);
    }
    lc->addLayout(catalogoAtual);
    lc->addWidget(new QLabel(QStringLiteral("O botão abaixo acrescenta o tipo de nota que a empresa usa."), TabCadastro));
    btnAcrescenta = botao(QStringLiteral("ACRESCENTA"), TabCadastro);
    btnAcrescenta->setObjectName(QStringLiteral("btnAcrescenta"));
    lc->addWidget(btnAcrescenta);

    GroupBox1 = new QGroupBox(QStringLiteral("Escolha a Espécie / Série e Clique no Botão Acrescenta"), TabCadastro);
    auto *lg = new QVBoxLayout(GroupBox1);
    DBGrid2 = new kx::ui::DataGrid(GroupBox1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    lg->addWidget(DBGrid2);
    lc->addWidget(GroupBox1, 1);

    auto *campos = new QFormLayout;
    edtSubSerie = kx::registers::campo(campos, QStringLiteral("Sub-Série:"), DM->FS_Aidf, QStringLiteral("SUB_SERIE"));
    auto *quantidade = new QGroupBox(QStringLiteral("Quantidade de Notas Autorizadas p/ Uso:"), TabCadastro);
    auto *lq = new QFormLayout(quantidade);
    edtInferior = kx::registers::campo(lq, QStringLiteral("Nº Inferior:"), DM->FS_Aidf, QStringLiteral("NUM_INFERIOR"));
    edtSuperior = kx::registers::campo(lq, QStringLiteral("Nº Superior:"), DM->FS_Aidf, QStringLiteral("NUM_SUPERIOR"));
    campos->addRow(quantidade);
    edtLimite = kx::registers::campo(campos, QStringLiteral("Limite para Uso das Notas Autorizadas:"), DM->FS_Aidf,
                                     QStringLiteral("DATA_LIMITE_EMISSAO"));
    edtSerieEcf = kx::registers::campo(campos, QStringLiteral("Numero de Série da ECF:"), DM->FS_Aidf,
                                       QStringLiteral("NUM_SERIE_ECF"));
    lc->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    btnConfirma = botao(QStringLiteral("&Confirma"), TabCadastro);
    btnDesiste = botao(QStringLiteral("&Desiste"), TabCadastro);
    btnCatalogo = botao(QStringLiteral("... Cadastro de Aidf disponíveis"), TabCadastro);
    for (QPushButton *b : {btnConfirma, btnDesiste, btnCatalogo})
        botoes->addWidget(b);
    botoes->addStretch();
    lc->addLayout(botoes);

    connect(btnAcrescenta, &QPushButton::clicked, this, &TFF_Aidf::btnAcrescentaClick);
    connect(btnConfirma, &QPushButton::clicked, this, &TFF_Aidf::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TFF_Aidf::btnDesisteClick);
    connect(btnCatalogo, &QPushButton::clicked, this, &TFF_Aidf::btnCatalogoClick);
    focoEdicao = edtSerieEcf;

    Barra->ligaMovimentos(false);
    PageControl1->setTabEnabled(1, false);
}

void TFF_Aidf::FormShow()
{
    DBGrid1->setDataset(DM->FS_Aidf);
    DBGrid1->setColumns({{"ESPECIE", ""},
                         {"SERIE", ""},
                         {"SUB_SERIE", "SUB.S."},
                         {"DESCRICAO", ""},
                         {"NUM_INFERIOR", "Nº inferior"},
                         {"NUM_SUPERIOR", "Nº superior"},
                         {"DATA_LIMITE_EMISSAO", "Data limite emissão"},
                         {"NUM_SERIE_ECF", "Nº série ECF"},
                         {"COD_MODELO", "Mod."},
                         {"TIPO_REGISTRO", "Tipo Registro"}});
    DBGrid2->setDataset(DM->TS_Aidf);
    DBGrid2->setColumns({{"ESPECIE", ""},
                         {"SERIE", ""},
                         {"SUB_SERIE", "S.S."},
                         {"DESCRICAO", ""},
                         {"COD_MODELO", "Mod."},
                         {"TIPO_REGISTRO", "Reg.Sintegra"}});
}

void TFF_Aidf::iniciaEdicao(bool novo)
{
    GroupBox1->setEnabled(novo);
    btnCatalogo->setEnabled(novo);
    btnAcrescenta->setEnabled(novo);
    btnConfirma->setEnabled(!novo);
    btnFec->setEnabled(!novo);
    if (novo)
        DBGrid2->setFocus();
}

void TFF_Aidf::mostraPesquisa()
{
    FormRegistro::mostraPesquisa();
    btnFec->setEnabled(true);
}

void TFF_Aidf::btnAcrescentaClick()
{
    Dataset *f = tabela();
    Dataset *t = DM->TS_Aidf;
    if (!t->isOpen() || !t->hasCurrentRow())
        return;
    if (f->state() == Dataset::State::Browse)
        f->edit();
    for (const char *coluna : {"DESCRICAO", "ESPECIE", "SERIE", "COD_MODELO", "TIPO_REGISTRO"})
        f->setValue(QString::fromLatin1(coluna), t->value(QString::fromLatin1(coluna)));
    btnAcrescenta->setEnabled(false);
    btnConfirma->setEnabled(true);
    btnConfirma->setFocus();
}

void TFF_Aidf::btnConfirmaClick()
{
    if (grava())
        mostraPesquisa();
}

void TFF_Aidf::btnDesisteClick()
{
    btnCanClick();
}

void TFF_Aidf::btnCatalogoClick()
{
    kx::ui::abreFormulario<TTF_Aidf>(this, 1, {});
}
