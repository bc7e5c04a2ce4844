#include "registers/OU_Lotacao.h"

#include "common/UFuncoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/OU_LotacaoRegras.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;

namespace {

Dataset *lotacoes()
{
    return DM->OS_Lotacao;
}

Field *nrInsc()
{
    return lotacoes()->field(QStringLiteral("NRINSC"));
}

} // namespace

TOF_Lotacao::TOF_Lotacao(QWidget *parent)
    : FormRegistro(QStringLiteral("OF_Lotacao"),
                   {.titulo = QStringLiteral("Cadastro de Estabelecimentos/Obras (S-1005)"), .movimentos = false},
                   &TDM::OS_Lotacao, parent)
{
    Dataset *lot = lotacoes();
    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(lot);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, {{"CODLOTACAO", QStringLiteral("Cod.Lotação")},
                               {"NRINSC", {}},
                               {"TPINSC", QStringLiteral("TP CAEPF")}});
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TOF_Lotacao::fechaEscolha);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TOF_Lotacao::fechaEscolha);

    auto *f = new QFormLayout(TabCadastro);
    edtCodLotacao = campo(f, QStringLiteral("Cod. Lotação:"), lot, QStringLiteral("CODLOTACAO"));
    edtCodLotacao->setToolTip(
        QStringLiteral("Informar o código atribuído pela empresa para a lotação tributária.(tam.30)"));
    rgTipoInscricao = new kx::ui::RadioGroup(TabCadastro);
    rgTipoInscricao->setTitle(QStringLiteral("Tipo de Inscrição da Lotação"));
    rgTipoInscricao->setItems({QStringLiteral("1 CNPJ"), QStringLiteral("2 CAEPF"),
                               QStringLiteral("3 CNO (Cadastro Nacional de Obra)")});
    f->addRow(rgTipoInscricao);
    edtNrInsc = campo(f, QStringLiteral("Nº Inscrição:"), lot, QStringLiteral("NRINSC"));
    edtNrInsc->setToolTip(QStringLiteral(
        "Preencher com o número de Inscrição (CNPJ, CAEPF, CNO) ao qual pertence a lotação tributária"));
    edtNrInsc->installEventFilter(this);
    rgTpInsc = new kx::ui::DataRadioGroup(TabCadastro);
    rgTpInsc->setTitle(QStringLiteral("Tipo de CAEPF:"));
    rgTpInsc->setItems({QStringLiteral("1 - Contribuinte Individual;"), QStringLiteral("2 - Produtor Rural;"),
                        QStringLiteral("3 - Segurado Especial.")});
    rgTpInsc->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    rgTpInsc->bind(lot, QStringLiteral("TPINSC"));
    f->addRow(rgTpInsc);

    focoNovo = focoEdicao = edtCodLotacao;
    connect(rgTipoInscricao, &kx::ui::RadioGroup::itemClicked, this, &TOF_Lotacao::rgTipoInscricaoClick);
    connect(edtNrInsc, &QLineEdit::textEdited, this, &TOF_Lotacao::edtNrInscChange);
}

TOF_Lotacao::~TOF_Lotacao() = default;

void TOF_Lotacao::FormShow()
{
    BarraRegistro::executa([] { abreLotacoes(*DM); });
    mostraPesquisa();
    DBGrid1->setFocus();
}

bool TOF_Lotacao::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtNrInsc && event->type() == QEvent::FocusOut && PageControl1->currentIndex() == 1)
        edtNrInscExit();
    return kx::ui::Form::eventFilter(watched, event);
}

void TOF_Lotacao::iniciaEdicao(bool novo)
{
    const int item = novo ? -1 : itemInscricaoLotacao(nrInsc()->asString());
    rgTipoInscricao->setItemIndex(item);
    if (item >= 0)
        aplicaMascara(item);
}

void TOF_Lotacao::aplicaMascara(int item)
{
    const TipoInscricao tipo =
        item == 0 ? TipoInscricao::CNPJ : item == 1 ? TipoInscricao::CAEPF : TipoInscricao::CNO;
    // The number keeps its digits and is shown again in the new layout.
    const QString numero = nrInsc()->asString();
    nrInsc()->setEditMask(mascaraInscricao(tipo));
    if (!numero.trimmed().isEmpty() && lotacoes()->state() != Dataset::State::Browse)
        BarraRegistro::executa([&] { nrInsc()->setValue(formataInscricao(numero, tipo)); });
    edtNrInsc->link().refresh();
}

void TOF_Lotacao::rgTipoInscricaoClick(int item)
{
    aplicaMascara(item);
    edtNrInsc->setFocus();
}

void TOF_Lotacao::limpaInscricao()
{
    BarraRegistro::executa([] {
        Dataset *lot = lotacoes();
        if (lot->state() == Dataset::State::Browse)
            lot->edit();
        lot->setValue(QStringLiteral("TPINSC"), QVariant());
        lot->setValue(QStringLiteral("NRINSC"), QVariant());
    });
}

void TOF_Lotacao::edtNrInscChange()
{
    if (PageControl1->currentIndex() != 1 || !inscricaoVazia(edtNrInsc->value()))
        return;
    limpaInscricao();
}

void TOF_Lotacao::edtNrInscExit()
{
    const ChecagemLotacao c = checaInscricaoLotacao(edtNrInsc->value());
    if (c.vazia) {
        limpaInscricao();
        if (c.removeMascara) {
            nrInsc()->setEditMask(QString());
            edtNrInsc->link().refresh();
        }
        return;
    }
    if (!c.valido) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, c.mensagem, QStringLiteral("Informação"));
        rgTipoInscricao->setItemIndex(-1);
        edtNrInsc->setFocus();
    }
}
