#include "registers/PU_tomador.h"

#include "data/Permissoes.h"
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
#include "registers/PU_tomadorRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::DataEdit;

namespace {

// "N" in red, anything else in blue.
class AtivoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool inativo = index.data().toString().trimmed() == QLatin1String("N");
        option->palette.setColor(QPalette::Text, inativo ? Qt::red : Qt::blue);
    }
};

Dataset *tomadores()
{
    return DM->PS_Tomador;
}

QVariant empresa()
{
    return DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
}

} // namespace

TPF_tomador::TPF_tomador(QWidget *parent)
    : FormRegistro(QStringLiteral("PF_tomador"),
                   {.titulo = QStringLiteral("Cadastro de Tomadores/Lotações (S-1020)"), .pesquisar = true},
                   &TDM::PS_Tomador, parent)
{
    Dataset *tom = tomadores();
    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(tom);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, {{"COD_TOMADOR", QStringLiteral("Cod.Tomador")},
                               {"RAZAO_SOCIAL", QStringLiteral("Razão Social")},
                               {"CEI_CNPJ", QStringLiteral("CNPJ/CAEPF/CNO")},
                               {"COD_REC_FGTS", QStringLiteral("Cod.Rec.FGTS")},
                               {"ATIVO", {}},
                               {"CODCH_RSR", {}},
                               {"CODCH_RSR1", {}},
                               {"TIP_INSCT", QStringLiteral("Tipo CAEPF")},
                               {"TPLOTACAO", {}}});
    rgOrdem = new kx::ui::RadioGroup(TabPesquisa);
    rgOrdem->setTitle(QStringLiteral("Ordem"));
    rgOrdem->setItems({QStringLiteral("Cod.Tomador"), QStringLiteral("Razão Social"), QStringLiteral("CEI_CNPJ"),
                       QStringLiteral("Endereço (Cidade/Bairro)")});
    rgOrdem->setColumns(4);
    rgOrdem->setItemIndex(0);
    lp->addWidget(rgOrdem);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TPF_tomador::fechaEscolha);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TPF_tomador::fechaEscolha);
    connect(rgOrdem, &kx::ui::RadioGroup::itemClicked, this, &TPF_tomador::rgOrdemClick);

    auto *f = new QFormLayout(TabCadastro);
    edtCodTomador = campo(f, QStringLiteral("Cod.Tomador:"), tom, QStringLiteral("COD_TOMADOR"));
    edtCodTomador->setMaxLength(10);
    edtRazao = campo(f, QStringLiteral("Razão Social:"), tom, QStringLiteral("RAZAO_SOCIAL"));
    edtEndereco = campo(f, QStringLiteral("Endereço:"), tom, QStringLiteral("ENDERECO"));
    edtNumero = campo(f, QStringLiteral("Número:"), tom, QStringLiteral("NUMERO"));
    edtComplemento = campo(f, QStringLiteral("Complemento:"), tom, QStringLiteral("COMPLEMENTO"));
    edtBairro = campo(f, QStringLiteral("Bairro:"), tom, QStringLiteral("BAIRRO"));
    edtCidade = campo(f, QStringLiteral("Cidade:"), tom, QStringLiteral("CIDADE"));
    cmbUF = new kx::ui::DataComboBox(TabCadastro);
    cmbUF->addItems(siglasEstados());
    cmbUF->bind(tom, QStringLiteral("UF"));
    f->addRow(QStringLiteral("Estado:"), cmbUF);
    edtCep = campo(f, QStringLiteral("CEP:"), tom, QStringLiteral("CEP"));
    edtCodRecFgts = campo(f, QStringLiteral("Código de Recolhimento do FGTS (150 ou 155) :"), tom,
                          QStringLiteral("COD_REC_FGTS"));
    chkAtivo = new kx::ui::DataCheckBox(TabCadastro);
    chkAtivo->setText(QStringLiteral("Ativo ?"));
    chkAtivo->setValues(QStringLiteral("S"), QStringLiteral("N"));
    chkAtivo->bind(tom, QStringLiteral("ATIVO"));
    f->addRow(chkAtivo);
    edtCodchRsr = campo(f,
                        QStringLiteral("Código de Contra-Cheque que inside Repouso Semanal Remunerado(RSR) além dos "
                                       "Padrões nos Proventos :"),
                        tom, QStringLiteral("CODCH_RSR"));
    edtCodchRsr1 = campo(f, QStringLiteral("e/ou"), tom, QStringLiteral("CODCH_RSR1"));
    rgTipoInscricao = new kx::ui::RadioGroup(TabCadastro);
    rgTipoInscricao->setTitle(QStringLiteral("Tipo Inscrição"));
    rgTipoInscricao->setItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CAEPF"),
                               QStringLiteral("CNO")});
    rgTipoInscricao->setColumns(4);
    f->addRow(rgTipoInscricao);
    edtCeiCnpj = campo(f, QStringLiteral("CNPJ/CAEPF/CNO:"), tom, QStringLiteral("CEI_CNPJ"));
    lblCeiCnpj = new QLabel(TabCadastro);
    f->addRow(lblCeiCnpj);
    cmbTpLotacao = new QComboBox(TabCadastro);
    cmbTpLotacao->setEditable(true);
    cmbTpLotacao->lineEdit()->setReadOnly(true);
    for (const TipoLotacao &t : tiposLotacao())
        cmbTpLotacao->addItem(t.longo, t.codigo);
    cmbTpLotacao->setCurrentIndex(-1);
    cmbTpLotacao->installEventFilter(this);
    f->addRow(QStringLiteral("Tipo de Lotação:"), cmbTpLotacao);
    f->addRow(new QLabel(QStringLiteral("OBS: CPF para Empregador Doméstico"), TabCadastro));
    auto *g = new QGroupBox(QStringLiteral("Informação complementar que apresenta identificação do contratante de "
                                           "obra de construção civil sob regime de empreitada parcial ou "
                                           "subempreitada"),
                            TabCadastro);
    auto *gf = new QFormLayout(g);
    auto tipoCp = [g, gf](const QString &titulo) {
        auto *r = new kx::ui::RadioGroup(g);
        r->setTitle(titulo);
        r->setItems({QStringLiteral("1 CNPJ"), QStringLiteral("2 CPF")});
        r->setColumns(2);
        gf->addRow(r);
        return r;
    };
    rgTipoContrat = tipoCp(QStringLiteral("Tipo de Inscrição Contratante Empreitada Parcial"));
    edtNrInscContrat = campo(gf, QStringLiteral("Número de Inscrição (CNPJ/CPF) do Contrante"), tom,
                             QStringLiteral("NRINSCCONTRAT"));
    edtNrInscContrat->setToolTip(QStringLiteral("Não Obrigatório, exceto para tipo de Tributação = 02"));
    rgTipoProp = tipoCp(QStringLiteral("Tipo de Inscrição do proprietário do CNO (CNPJ/CPF)"));
    edtNrInscProp = campo(gf, QStringLiteral("Preencher com o número de inscrição (CNPJ/CPF) do proprietário do CNO."),
                          tom, QStringLiteral("NRINSCPROP"));
    edtNrInscProp->setToolTip(QStringLiteral("Não Obrigatório, exceto para tipo de Tributação = 02"));
    f->addRow(g);

    focoNovo = edtCodTomador;
    focoEdicao = edtRazao;
    connect(rgTipoInscricao, &kx::ui::RadioGroup::itemClicked, this, &TPF_tomador::rgTipoInscricaoClick);
    connect(rgTipoContrat, &kx::ui::RadioGroup::itemClicked, this,
            [this] { mascaraContratante(edtNrInscContrat, rgTipoContrat); });
    connect(rgTipoProp, &kx::ui::RadioGroup::itemClicked, this,
            [this] { mascaraContratante(edtNrInscProp, rgTipoProp); });
    connect(cmbTpLotacao, &QComboBox::activated, this, [this](int i) {
        const QString codigo = cmbTpLotacao->itemData(i).toString();
        BarraRegistro::executa([codigo] {
            if (tomadores()->state() != Dataset::State::Browse)
                tomadores()->setValue(QStringLiteral("TPLOTACAO"), codigo);
        });
    });
    for (DataEdit *e : {edtCeiCnpj, edtNrInscContrat, edtNrInscProp}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, e] { inscricaoAlterada(e); });
    }
    for (DataEdit *e : {edtCodTomador, edtRazao})
        connect(e, &QLineEdit::textChanged, this, &TPF_tomador::habilitaSalvar);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            lblCeiCnpj->setText(tomadores()->isEmpty() && tomadores()->state() == Dataset::State::Browse
                                    ? QString()
                                    : tomadores()->field(QStringLiteral("CEI_CNPJ"))->asString());
    });
}

TPF_tomador::~TPF_tomador() = default;

void TPF_tomador::FormShow()
{
    BarraRegistro::executa([this] {
        if (Tag() == 0 || !tomadores()->isOpen())
            kx::data::reabre(tomadores(), consultaTomadores(empresa()));
        tomadores()->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("00000\\-999;1;_"));
        garanteTomadorInicial(*DM);
        tomadores()->first();
    });
    const int ativo = DBGrid1->datasetModel()->columnOfField(QStringLiteral("ATIVO"));
    if (ativo >= 0)
        DBGrid1->setItemDelegateForColumn(ativo, new AtivoDelegate(DBGrid1));
    mostraPesquisa();
    DBGrid1->setFocus();
}

void TPF_tomador::mostraPesquisa()
{
    FormRegistro::mostraPesquisa();
    edtCodTomador->setEnabled(true);
    const bool altera = kx::data::possui(kx::data::rotinasDe(*DM), {QStringLiteral("2")});
    btnNov->setEnabled(altera);
    btnEdi->setEnabled(altera && btnEdi->isEnabled());
    btnExc->setEnabled(altera && btnExc->isEnabled());
}

void TPF_tomador::habilitaSalvar()
{
    const Dataset::State s = tomadores()->state();
    if (s != Dataset::State::Insert && s != Dataset::State::Edit)
        return;
    btnSal->setEnabled(!edtCodTomador->text().trimmed().isEmpty() && !edtRazao->text().trimmed().isEmpty()
                       && !btnNov->isEnabled());
}

void TPF_tomador::rgOrdemClick(int item)
{
    BarraRegistro::executa([item] { kx::data::reabre(tomadores(), consultaTomadores(empresa(), item)); });
    mostraPesquisa();
}

void TPF_tomador::novoRegistro()
{
    tomadores()->append();
    tomadores()->setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
}

void TPF_tomador::iniciaEdicao(bool novo)
{
    if (novo) {
        for (kx::ui::RadioGroup *r : {rgTipoInscricao, rgTipoContrat, rgTipoProp})
            r->setItemIndex(-1);
        cmbTpLotacao->setCurrentIndex(-1);
        return;
    }
    Dataset *tom = tomadores();
    edtCodTomador->setEnabled(false);
    const int item = itemInscricaoTomador(tom->field(QStringLiteral("CEI_CNPJ"))->asString());
    rgTipoInscricao->setItemIndex(item);
    rgTipoInscricaoClick(item);
    for (auto [edit, tipo] : {std::pair{edtNrInscContrat, rgTipoContrat}, std::pair{edtNrInscProp, rgTipoProp}}) {
        Field *campoInsc = tom->field(edit->link().fieldName());
        const int itemCp = itemInscricaoContratante(campoInsc->asString());
        tipo->setItemIndex(itemCp);
        if (itemCp >= 0) {
            const TipoInscricao t = itemCp == 0 ? TipoInscricao::CNPJ : TipoInscricao::CPF;
            const QString numero = campoInsc->asString();
            campoInsc->setEditMask(mascaraInscricao(t));
            BarraRegistro::executa([&] { campoInsc->setValue(formataInscricao(numero, t)); });
            edit->link().refresh();
        }
    }
    mostraTextoLotacao();
}

void TPF_tomador::rgTipoInscricaoClick(int item)
{
    static const TipoInscricao tipos[] = {TipoInscricao::CNPJ, TipoInscricao::CPF, TipoInscricao::CAEPF,
                                          TipoInscricao::CNO};
    if (item < 0 || item > 3)
        return;
    Field *campoInsc = tomadores()->field(QStringLiteral("CEI_CNPJ"));
    const QString numero = campoInsc->asString();
    campoInsc->setEditMask(mascaraInscricao(tipos[item]));
    if (!numero.trimmed().isEmpty() && tomadores()->state() != Dataset::State::Browse)
        BarraRegistro::executa([&] { campoInsc->setValue(formataInscricao(numero, tipos[item])); });
    edtCeiCnpj->link().refresh();
    edtCeiCnpj->setFocus();
}

void TPF_tomador::mascaraContratante(DataEdit *edit, kx::ui::RadioGroup *tipo)
{
    Field *campoInsc = tomadores()->field(edit->link().fieldName());
    campoInsc->setEditMask(mascaraInscricao(tipo->itemIndex() == 0 ? TipoInscricao::CNPJ : TipoInscricao::CPF));
    edit->link().refresh();
    edit->setFocus();
}

void TPF_tomador::mostraTextoLotacao()
{
    if (tomadores()->isEmpty() && tomadores()->state() == Dataset::State::Browse)
        return;
    const QString curto = textoCurtoLotacao(tomadores()->field(QStringLiteral("TPLOTACAO"))->asString());
    if (!curto.isEmpty())
        cmbTpLotacao->setEditText(curto);
}

void TPF_tomador::cmbTpLotacaoExit()
{
    mostraTextoLotacao();
}

void TPF_tomador::inscricaoAlterada(DataEdit *edit)
{
    if (PageControl1->currentIndex() != 1 || !inscricaoVazia(edit->value()))
        return;
    const QString nome = edit->link().fieldName();
    BarraRegistro::executa([nome] {
        if (tomadores()->state() == Dataset::State::Browse)
            tomadores()->edit();
        tomadores()->setValue(nome, QVariant());
    });
}

void TPF_tomador::inscricaoSaida(DataEdit *edit, kx::ui::RadioGroup *tipo)
{
    const ChecagemLotacao c = checaInscricaoLotacao(edit->value());
    Field *campoInsc = tomadores()->field(edit->link().fieldName());
    if (c.vazia) {
        BarraRegistro::executa([campoInsc] {
            if (tomadores()->state() == Dataset::State::Browse)
                tomadores()->edit();
            campoInsc->clear();
        });
        if (c.removeMascara) {
            campoInsc->setEditMask(QString());
            edit->link().refresh();
        }
        return;
    }
    if (!c.valido) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, c.mensagem, QStringLiteral("Informação"));
        tipo->setItemIndex(-1);
        edit->setFocus();
    }
}

bool TPF_tomador::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && PageControl1->currentIndex() == 1) {
        if (watched == edtCeiCnpj)
            inscricaoSaida(edtCeiCnpj, rgTipoInscricao);
        else if (watched == edtNrInscContrat)
            inscricaoSaida(edtNrInscContrat, rgTipoContrat);
        else if (watched == edtNrInscProp)
            inscricaoSaida(edtNrInscProp, rgTipoProp);
        else if (watched == cmbTpLotacao)
            cmbTpLotacaoExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPF_tomador::antesGravar()
{
    QStringList endereco;
    for (const char *c : {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "UF"})
        endereco << tomadores()->field(QLatin1String(c))->asString();
    // A warning only: the taker is stored without its address all the same.
    if (faltaEnderecoTomador(endereco))
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, MsgEnderecoTomador);
}

bool TPF_tomador::podeExcluir()
{
    const QString codigo = tomadores()->field(QStringLiteral("COD_TOMADOR"))->asString();
    if (!tomadorTemFolha(DM->DB_Main, DM->Tran_Main, empresa(), codigo))
        return true;
    kx::ui::dialogs().message(kx::ui::MessageKind::Warning, MsgTomadorComFolha);
    return false;
}

void TPF_tomador::done(int result)
{
    if (Tag() == 0)
        BarraRegistro::executa([] { kx::data::reabre(tomadores(), consultaTomadores(empresa())); });
    kx::ui::Form::done(result);
}
