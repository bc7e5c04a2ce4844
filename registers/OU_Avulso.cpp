#include "registers/OU_Avulso.h"

#include "common/UFuncoes.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/CamposInscricao.h"
#include "registers/OU_AvulsoRegras.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::DataEdit;

namespace {

Dataset *avulsos()
{
    return DM->OS_Avulso;
}


} // namespace

TOF_Avulso::TOF_Avulso(QWidget *parent)
    : FormRegistro(QStringLiteral("OF_Avulso"),
                   {.titulo = QStringLiteral("Cadastro de Favorecidos e Emitentes"),
                    .pesquisa = QStringLiteral("Pesquisa"),
                    .cadastro = QStringLiteral("Cadastro"),
                    .pesquisar = true},
                   &TDM::OS_Avulso, parent)
{
    Dataset *av = avulsos();
    auto *lp = new QVBoxLayout(TabPesquisa);
    auto *gp = new QGroupBox(QStringLiteral("Digite qualquer parte do nome do Favorecido ou Emitente     e    tecle "
                                            "ENTER    ou    (ENTER) para todos"),
                             TabPesquisa);
    auto *gpl = new QVBoxLayout(gp);
    edtPes = new QLineEdit(gp);
    gpl->addWidget(edtPes);
    lp->addWidget(gp);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(av);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, {{"COD_AVULSO", QStringLiteral("COD.AVULSO")},
                               {"RAZAO_SOCIAL", QStringLiteral("RAZAO SOCIAL")},
                               {"TELEFONE", {}}});
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TOF_Avulso::fechaEscolha);
    edtPes->installEventFilter(this);

    auto *f = new QFormLayout(TabCadastro);
    auto add = [this, f, av](const QString &rotulo, const QString &nome) {
        DataEdit *e = campo(f, rotulo, av, nome);
        Campos.insert(nome, e);
        return e;
    };
    add(QStringLiteral("Código :"), QStringLiteral("COD_AVULSO"))->setReadOnly(true);
    edtRazao = add(QStringLiteral("Razão Social / Nome :"), QStringLiteral("RAZAO_SOCIAL"));
    edtFantasia = add(QStringLiteral("Nome Fantasia :"), QStringLiteral("NOME_FANTASIA"));
    rgTipoInscricao = new kx::ui::RadioGroup(TabCadastro);
    rgTipoInscricao->setTitle(QStringLiteral("Tipo de Inscrição:"));
    rgTipoInscricao->setItems({QStringLiteral("CNPJ"), QStringLiteral("CPF")});
    rgTipoInscricao->setColumns(2);
    f->addRow(rgTipoInscricao);
    edtCpfCnpj = add(QStringLiteral("CNPJ/CPF :"), QStringLiteral("CPF_CNPJ"));
    edtInscEstadual = add(QStringLiteral("Insc. Est./RG :"), QStringLiteral("INSCRICAO_ESTADUAL"));
    add(QStringLiteral("Inscrição Munic.:"), QStringLiteral("INSCRICAO_MUNICIPAL"));
    add(QStringLiteral("Endereço :"), QStringLiteral("ENDERECO"));
    add(QStringLiteral("Número :"), QStringLiteral("NUMERO"));
    add(QStringLiteral("Complemento :"), QStringLiteral("COMPLEMENTO"));
    add(QStringLiteral("Bairro :"), QStringLiteral("BAIRRO"));
    add(QStringLiteral("Cidade :"), QStringLiteral("CIDADE"));
    cmbEstado = new kx::ui::DataComboBox(TabCadastro);
    cmbEstado->addItems(siglasEstados());
    cmbEstado->bind(av, QStringLiteral("ESTADO"));
    cmbEstado->installEventFilter(this);
    f->addRow(QStringLiteral("Estado :"), cmbEstado);
    add(QStringLiteral("CEP :"), QStringLiteral("CEP"));
    add(QStringLiteral("Pessoa p/ Contato :"), QStringLiteral("CONTATO"));
    add(QStringLiteral("Telefones :"), QStringLiteral("TELEFONE"));
    add(QStringLiteral("Fax :"), QStringLiteral("FAX"));
    add(QStringLiteral("E-mail :"), QStringLiteral("EMAIL"));
    memObservacoes = new kx::ui::DataMemo(TabCadastro);
    memObservacoes->bind(av, QStringLiteral("OBSERVACOES"));
    f->addRow(QStringLiteral("Observações"), memObservacoes);
    auto *rpa = new QGroupBox(QStringLiteral("Informações p/ Recibo de Pagamento a Autonomo - RPA"), TabCadastro);
    auto *rf = new QFormLayout(rpa);
    edtPisNit = campo(rf, QStringLiteral("PIS/NIT:"), av, QStringLiteral("PIS_NIT"));
    Campos.insert(QStringLiteral("PIS_NIT"), edtPisNit);
    Campos.insert(QStringLiteral("NUM_DEP"),
                  campo(rf, QStringLiteral("Quantidade de Dependentes:"), av, QStringLiteral("NUM_DEP")));
    Campos.insert(QStringLiteral("PENSAO"),
                  campo(rf, QStringLiteral("Valor de Pensão p/ Ded.IR:"), av, QStringLiteral("PENSAO")));
    rgDescInss = new kx::ui::DataRadioGroup(rpa);
    rgDescInss->setTitle(QStringLiteral("Desconta INSS (11%) ?"));
    rgDescInss->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    rgDescInss->setValues({QStringLiteral("S"), QStringLiteral("N")});
    rgDescInss->bind(av, QStringLiteral("DESC_INSS"));
    rf->addRow(rgDescInss);
    f->addRow(rpa);
    for (QWidget *w : {static_cast<QWidget *>(edtCpfCnpj), static_cast<QWidget *>(edtInscEstadual),
                       static_cast<QWidget *>(edtPisNit), static_cast<QWidget *>(rgTipoInscricao),
                       static_cast<QWidget *>(edtFantasia)})
        w->installEventFilter(this);

    focoNovo = focoEdicao = edtRazao;
    connect(rgTipoInscricao, &kx::ui::RadioGroup::itemClicked, this, &TOF_Avulso::rgTipoInscricaoClick);
}

TOF_Avulso::~TOF_Avulso() = default;

void TOF_Avulso::FormShow()
{
    const kx::data::ConsultaSql c = Tag() == 1 ? consultaAvulsos(QString()) : consultaAvulsosVazia();
    BarraRegistro::executa([c] { kx::data::reabre(avulsos(), c); });
    if (avulsos()->isOpen()) {
        avulsos()->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("00000-000;1;_"));
        avulsos()->field(QStringLiteral("TELEFONE"))->setEditMask(QStringLiteral("(##)####-#### (##)####-####;1; "));
    }
    mostraPesquisa();
    if (Tag() == 1)
        DBGrid1->setFocus();
    else
        edtPes->setFocus();
}

void TOF_Avulso::aposLista()
{
    const bool vazio = avulsos()->isEmpty();
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
    Barra->ligaMovimentos(!vazio);
}

void TOF_Avulso::edtPesExit()
{
    const QString texto = edtPes->text();
    BarraRegistro::executa([texto] { kx::data::reabre(avulsos(), consultaAvulsos(texto)); });
    if (avulsos()->isEmpty())
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
    aposLista();
}

void TOF_Avulso::rgTipoInscricaoClick(int item)
{
    mascaraCampo(edtCpfCnpj, item == 0 ? MascaraCnpj : MascaraCpf);
    edtCpfCnpj->setFocus();
}

void TOF_Avulso::rgTipoInscricaoExit()
{
    mascaraCampo(edtCpfCnpj, rgTipoInscricao->itemIndex() == 0 ? MascaraCnpj : MascaraCpf);
}

void TOF_Avulso::edtCpfCnpjExit()
{
    // Only the mask's literals left: nothing is stored and the next number may be of either kind.
    saiCpfCnpj(edtCpfCnpj);
}

void TOF_Avulso::cmbEstadoExit()
{
    mascaraInscricaoEstadual(edtInscEstadual, cmbEstado->currentText());
}

void TOF_Avulso::edtInscEstadualExit()
{
    saiInscricaoEstadual(edtInscEstadual, cmbEstado->currentText());
}

void TOF_Avulso::edtPisNitEnter()
{
    mascaraCampo(edtPisNit, MascaraPis);
}

void TOF_Avulso::edtPisNitExit()
{
    saiPisNit(edtPisNit);
}

bool TOF_Avulso::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtPes)
            edtPesExit();
        else if (PageControl1->currentIndex() == 1) {
            if (watched == edtCpfCnpj)
                edtCpfCnpjExit();
            else if (watched == rgTipoInscricao)
                rgTipoInscricaoExit();
            else if (watched == cmbEstado)
                cmbEstadoExit();
            else if (watched == edtInscEstadual)
                edtInscEstadualExit();
            else if (watched == edtPisNit)
                edtPisNitExit();
        }
    } else if (event->type() == QEvent::FocusIn && watched == edtPisNit) {
        edtPisNitEnter();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TOF_Avulso::done(int result)
{
    if (Tag() == 0)
        avulsos()->close();
    kx::ui::Form::done(result);
}
