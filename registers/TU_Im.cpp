#include "registers/TU_Im.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/TU_ImRegras.h"
#include "updater/lookup/LookupFiles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

using namespace kx::registers;

TTF_im::TTF_im(QWidget *parent)
    : RegistroEditorForm(QStringLiteral("TF_im"), QStringLiteral("Índices Mensais"), [] { return DM->OS_Im; }, parent)
{
    defineSelecao(QStringLiteral("select * from O_IM ORDER BY ano DESC, mes DESC"));
    defineColunas({{QStringLiteral("ANO"), QStringLiteral("Ano")},
                   {QStringLiteral("MES"), QStringLiteral("Mês")},
                   {QStringLiteral("SM"), QStringLiteral("Sal.Min.")},
                   {QStringLiteral("SF"), QStringLiteral("Sal.Fam.(-)")},
                   {QStringLiteral("SF1"), QStringLiteral("Sal.Fam.(+)")},
                   {QStringLiteral("DUM"), QStringLiteral("Dias Úteis")},
                   {QStringLiteral("DFM"), QStringLiteral("Dom.Fer.")},
                   {QStringLiteral("UFIRP"), QStringLiteral("VRTE")},
                   {QStringLiteral("SELIC"), QString()}});
    edtAno = adicionaEdit(QStringLiteral("Ano:"), QStringLiteral("ANO"));
    edtMes = adicionaEdit(QStringLiteral("Mês:"), QStringLiteral("MES"));
    edtCod = edtMes;
    const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("Salário Mínimo do Mês:"), QStringLiteral("SM")},
        {QStringLiteral("Faixa 1 :"), QStringLiteral("FSF1")},
        {QStringLiteral("Valor SF 1 :"), QStringLiteral("SF")},
        {QStringLiteral("Faixa 2 :"), QStringLiteral("FSF2")},
        {QStringLiteral("Valor SF 2 :"), QStringLiteral("SF1")},
        {QStringLiteral("Úteis (e Sábados): "), QStringLiteral("DUM")},
        {QStringLiteral("Dom. e Feriados:"), QStringLiteral("DFM")},
        {QStringLiteral("Contribuições Federais (valor):"), QStringLiteral("LIFED")},
        {QStringLiteral("Guia Prev. Social (GPS) (valor):"), QStringLiteral("LIGPS")},
        {QStringLiteral("Limite p/ Abat. Sal.Maternidade (%) :"), QStringLiteral("LSALMAT")},
        {QStringLiteral("Alíquota:"), QStringLiteral("ALFGTS")},
        {QStringLiteral("Adicional:"), QStringLiteral("ADFGTS")},
        {QStringLiteral("% Multa Fgts:"), QStringLiteral("MUFGTS")},
        {QStringLiteral("VRTE (R$):"), QStringLiteral("UFIRP")},
        {QStringLiteral("UPFES (R$):"), QStringLiteral("PCICMS")},
        {QStringLiteral("Valor Dedução p/ Dep. IR-Fonte (R$):"), QStringLiteral("VDIR")},
        {QStringLiteral("Indexador Usado p/ Depreciação/CM:"), QStringLiteral("UFIRM")},
        {QStringLiteral("Al Rec.Ant. Imp.Federal-Lei 10.833 (%) :"), QStringLiteral("ALIMPFR")},
        {QStringLiteral("SELIC (%):"), QStringLiteral("SELIC")}};
    for (const auto &[rotulo, campo] : campos)
        adicionaEdit(rotulo, campo);
    connect(edtAno, &QLineEdit::textChanged, this, [this] { edtCodChange(); });
    connect(edtMes, &QLineEdit::textChanged, this, [this] { edtCodChange(); });

    SpeedButton1 = new QPushButton(QStringLiteral("Atualiza Tabelas"), this);
    Barra->LayoutBotoes->insertWidget(Barra->LayoutBotoes->indexOf(btnFec), SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    Gauge1 = new QProgressBar(this);
    Gauge1->setValue(0);
    layout()->addWidget(Gauge1);

    Barra->ligaMovimentos(false);
    btnExc->setEnabled(true);
}

void TTF_im::novoRegistro()
{
    Dataset *ds = tabela();
    QVariantMap ultimo;
    if (ds->isOpen() && !ds->isEmpty()) {
        ds->first();
        for (int i = 0; i < ds->fieldCount(); ++i)
            ultimo.insert(ds->fieldAt(i)->fieldName(), ds->fieldAt(i)->value());
    }
    const im::MesProposto p = im::propoeMes(ultimo, kx::clock::today());
    ds->append();
    ds->setValue(QStringLiteral("ANO"), p.ano);
    ds->setValue(QStringLiteral("MES"), p.mes);
    ds->setValue(QStringLiteral("DUM"), p.dum);
    ds->setValue(QStringLiteral("DFM"), p.dfm);
    for (auto it = p.valores.cbegin(); it != p.valores.cend(); ++it)
        ds->setValue(it.key(), it.value());
}

void TTF_im::edtCodChange()
{
    btnSal->setEnabled(!edtMes->text().trimmed().isEmpty() && !btnNov->isEnabled());
}

bool TTF_im::btnSalClick()
{
    if (!grava())
        return false;
    reabre();
    mostraPesquisa();
    return true;
}

void TTF_im::ImportaTXT()
{
    try {
        im::atualizaTabelas(DM->DB_Main, kx::sys::programFolder(), [this](int pos, int max) {
            Gauge1->setMaximum(max);
            Gauge1->setValue(pos);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    } catch (const kx::lookup::LookupError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
    Gauge1->setValue(0);
}
