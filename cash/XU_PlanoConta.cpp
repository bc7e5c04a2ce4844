#include "cash/XU_PlanoConta.h"

#include "cash/CashRegisters.h"
#include "cash/LigacaoContabil.h"
#include "cash/XF_CAIXA.h"
#include "data/ContaContabilBusca.h"
#include "data/LiteralSearch.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/RowColourDelegate.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::data::reabre;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::cash {

int empresaDeTrabalho()
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QStringLiteral("COD_EMP")).toInt() : 0;
}

int empresaCaixaAberta()
{
    return XF_CAIXA && XF_CAIXA->ModoEscritorio() ? COD_EMP_ESCRITORIO : empresaDeTrabalho();
}

} // namespace kx::cash

using kx::cash::empresaCaixaAberta;
using kx::cash::empresaDeTrabalho;

const QString TXF_PlanoConta::MsgContaCompleta = QStringLiteral("Escolha um Código de Conta completa");
const QString &TXF_PlanoConta::MsgGrauMaior = kx::cash::LigacaoContabil::MsgGrauMaior;

namespace {

kx::registers::BarraRegistro::Opcoes opcoesPlano()
{
    kx::registers::BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Plano de Contas no Financeiro");
    o.movimentos = false;
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

QString textoCampo(Dataset *ds, const char *coluna)
{
    return ds->field(QString::fromLatin1(coluna))->asString().trimmed();
}

} // namespace

TXF_PlanoConta::TXF_PlanoConta(QWidget *parent)
    : FormRegistro(QStringLiteral("XF_PlanoConta"), opcoesPlano(), &TDM::XS_CAP, parent)
{
    Dataset *cap = DM->XS_CAP;

    auto *pesquisa = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditable(true);
    DBGrid1->setItemDelegate(new kx::ui::RowColourDelegate([this](int row) { return corDaLinha(row); }, DBGrid1));
    DBGrid1->setDataset(cap);
    kx::registers::colunasGrade(DBGrid1, {{QStringLiteral("COD_CONTA"), QStringLiteral("COD_CONTA")},
                                          {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
                                          {QStringLiteral("REDUZ"), QStringLiteral("REDUZ.")},
                                          {QStringLiteral("CONTAV_IMP"), QStringLiteral("Conta Contabil à Vista")},
                                          {QStringLiteral("TITULOV_IMP"), QStringLiteral("Título Conta Contabil à Vista")},
                                          {QStringLiteral("CONTAP_IMP"), QStringLiteral("Conta Contabil a Prazo")},
                                          {QStringLiteral("TITULOP_IMP"), QStringLiteral("Titilo Conta Contabil a Prazo")}});
    pesquisa->addWidget(DBGrid1, 1);
    Panel2 = new QLabel(QStringLiteral("Escolha Teclando ENTER ou 2 Click's"), TabPesquisa);
    Panel2->setAlignment(Qt::AlignCenter);
    pesquisa->addWidget(Panel2);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TXF_PlanoConta::DBGrid1Enter);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (Tag() == 1)
            DBGrid1Enter();
    });

    auto *cadastro = new QVBoxLayout(TabCadastro);
    auto *campos = new QFormLayout;
    cadastro->addLayout(campos);
    edtCOD_CONTA = kx::registers::campo(campos, QStringLiteral("Conta :"), cap, QStringLiteral("COD_CONTA"));
    edtDESCRICAO = kx::registers::campo(campos, QStringLiteral("Título :"), cap, QStringLiteral("DESCRICAO"));
    const auto grau = [this] { return nGrauMax; };
    ligacaoV = new kx::cash::LigacaoContabil(this, campos, QStringLiteral("Conta Contábil a Vista:"), "edtContaV",
                                             "btnContaV", "lblTituloV", grau);
    ligacaoP = new kx::cash::LigacaoContabil(this, campos, QStringLiteral("Conta Contábil a Prazo:"), "edtContaP",
                                             "btnContaP", "lblTituloP", grau);
    ligacaoV->proximo = ligacaoP->edit;
    edtContaV = ligacaoV->edit, btnContaV = ligacaoV->botao, lblTituloV = ligacaoV->titulo;
    edtContaP = ligacaoP->edit, btnContaP = ligacaoP->botao, lblTituloP = ligacaoP->titulo;

    btnFechaCad = botoesCadastro(cadastro);

    focoNovo = edtCOD_CONTA;
    focoEdicao = edtCOD_CONTA;
    resize(900, 520);
}

TXF_PlanoConta::~TXF_PlanoConta() = default;

QColor TXF_PlanoConta::corDaConta(const QString &codConta)
{
    switch (kx::cash::nivelConta(codConta)) {
    case kx::cash::NivelConta::PrimeiroGrupo: return Qt::blue;
    case kx::cash::NivelConta::SegundoGrupo: return Qt::red;
    case kx::cash::NivelConta::Completa: break;
    }
    return Qt::black;
}

QColor TXF_PlanoConta::corDaLinha(int row) const
{
    Dataset *cap = DBGrid1->dataset();
    Field *codigo = cap && cap->isOpen() ? cap->findField(QStringLiteral("COD_CONTA")) : nullptr;
    if (!codigo || row < 0)
        return Qt::black;
    return corDaConta(cap->valueAt(row, codigo->index()).toString());
}

void TXF_PlanoConta::Consulta()
{
    kx::registers::BarraRegistro::executa([] { reabre(DM->XS_CAP, kx::cash::planoCaixa(empresaCaixaAberta())); });
}

void TXF_PlanoConta::FormShow()
{
    if (Field *codigo = DM->XS_CAP->findField(QStringLiteral("COD_CONTA")))
        codigo->setEditMask(QStringLiteral("!9.99.99;1;_"));
    if (Tag() != 1)
        Consulta();
    kx::registers::BarraRegistro::executa(
        [this] { nGrauMax = kx::cash::grauMaximo(DM->DB_Main, DM->Tran_Main, empresaDeTrabalho()); });
    mostraPesquisa();
    DBGrid1->setFocus();
}

void TXF_PlanoConta::DBGrid1Enter()
{
    if (Tag() != 1) {
        DBGrid1->moveToNextColumn();
        return;
    }
    Dataset *cap = DM->XS_CAP;
    if (!cap->isOpen() || !cap->hasCurrentRow()
        || kx::cash::nivelConta(cap->value(QStringLiteral("COD_CONTA")).toString()) != kx::cash::NivelConta::Completa) {
        dialogs().message(MessageKind::Information, MsgContaCompleta);
        return;
    }
    fechaEscolha();
}

void TXF_PlanoConta::iniciaEdicao(bool novo)
{
    Dataset *cap = DM->XS_CAP;
    // A new account starts without links; an edited one keeps its own until
    // another is chosen.
    ligacaoV->mostra(novo ? QString() : textoCampo(cap, "CONTAV_IMP"), novo ? QString() : textoCampo(cap, "TITULOV_IMP"));
    ligacaoP->mostra(novo ? QString() : textoCampo(cap, "CONTAP_IMP"), novo ? QString() : textoCampo(cap, "TITULOP_IMP"));
    m_reduzProposto.clear();
    if (novo) {
        // Numbered in the chart the account is saved to (the office's in office mode).
        m_reduzProposto = DM->nextCashReducedCode(empresaCaixaAberta());
        cap->setValue(QStringLiteral("REDUZ"), m_reduzProposto.isEmpty() ? QVariant() : QVariant(m_reduzProposto));
    }
    kx::registers::BarraRegistro::executa([] { reabre(DM->CS_Plano, kx::cash::planoContabil(empresaDeTrabalho())); });
}

void TXF_PlanoConta::antesGravar()
{
    Dataset *cap = DM->XS_CAP;
    cap->setValue(QStringLiteral("COD_EMP"), empresaCaixaAberta());
    const QString codigo = cap->value(QStringLiteral("COD_CONTA")).toString();
    if (kx::cash::nivelConta(codigo) != kx::cash::NivelConta::Completa)
        cap->setValue(QStringLiteral("REDUZ"), kx::cash::reduzGravado(codigo, QString()));
    cap->setValue(QStringLiteral("CONTAV_IMP"), ligacaoV->conta());
    cap->setValue(QStringLiteral("TITULOV_IMP"), ligacaoV->tituloConta());
    cap->setValue(QStringLiteral("CONTAP_IMP"), ligacaoP->conta());
    cap->setValue(QStringLiteral("TITULOP_IMP"), ligacaoP->tituloConta());
}

void TXF_PlanoConta::posta()
{
    Dataset *cap = DM->XS_CAP;
    const bool proposto = cap->state() == Dataset::State::Insert && !m_reduzProposto.isEmpty()
                          && cap->value(QStringLiteral("REDUZ")).toString() == m_reduzProposto;
    if (!proposto) {
        cap->post();
        return;
    }
    // The code offered when the row was opened may have been taken by another
    // desk since: drawn again with the chart's numbering held until the commit.
    kx::data::inSavepointRetried(DM->DB_Main, DM->Tran_Main, QStringLiteral("KX_CASH_REDUZ"), 20, 100, [cap] {
        const int empresa = empresaCaixaAberta();
        kx::cash::tomaNumeracaoPlano(DM->DB_Main, DM->Tran_Main, empresa);
        cap->setValue(QStringLiteral("REDUZ"), DM->nextCashReducedCode(empresa));
        cap->post();
    });
}

void TXF_PlanoConta::aposGravar()
{
    Consulta();
    edtContaV->clear();
    edtContaP->clear();
}

void TXF_PlanoConta::aposCancelar()
{
    DM->XS_CAP->close();
    DM->XS_CAP->open();
}

bool TXF_PlanoConta::podeExcluir()
{
    Dataset *cap = DM->XS_CAP;
    if (kx::cash::contaComMovimento(DM->DB_Main, DM->Tran_Main, cap->value(QStringLiteral("COD_EMP")).toInt(),
                                    cap->value(QStringLiteral("COD_CONTA")).toString())) {
        dialogs().message(MessageKind::Warning, kx::cash::MsgContaComMovimento);
        return false;
    }
    return true;
}
