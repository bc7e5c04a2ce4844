#include "bookkeeping/LalurChartForm.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/LalurEntries.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/RowColourDelegate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping::lalur;

namespace {

kx::registers::BarraRegistro::Opcoes opcoes()
{
    kx::registers::BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Plano de Contas do LALUR");
    o.movimentos = false;
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

int empresa()
{
    return kx::bookkeeping::workingCompanyValue("COD_EMP").toInt();
}

kx::bookkeeping::Ledger livros()
{
    return kx::bookkeeping::Ledger{DM->DB_Main, DM->Tran_Main, empresa(), 0};
}

} // namespace

int kx::bookkeeping::lalur::stampUser()
{
    Dataset *u = DM->OS_Usuario;
    return u->isOpen() && u->hasCurrentRow() ? u->value(QStringLiteral("COD_USUARIO")).toInt() : 0;
}

TCF_ContasLalur::TCF_ContasLalur(QWidget *parent)
    : FormRegistro(QStringLiteral("CF_ContasLalur"), opcoes(), &TDM::CS_Planol, parent)
{
    Dataset *plano = DM->CS_Planol;
    btnNov->setText(QStringLiteral("&Novo"));
    btnEdi->setText(QStringLiteral("E&ditar"));
    btnExc->setText(QStringLiteral("&Excluir"));

    auto *pesquisa = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setItemDelegate(new kx::ui::RowColourDelegate([this](int row) { return corDaLinha(row); }, DBGrid1));
    DBGrid1->setDataset(plano);
    kx::registers::colunasGrade(DBGrid1, {{QStringLiteral("CONTA"), QStringLiteral("CONTA")},
                                          {QStringLiteral("TITULO"), QStringLiteral("TITULO")},
                                          {QStringLiteral("GRAU"), QStringLiteral("GRAU")},
                                          {QStringLiteral("SD_ANT"), QStringLiteral("SD_ANT")}});
    pesquisa->addWidget(DBGrid1, 1);
    Panel2 = new QLabel(QStringLiteral("Escolha Teclando ENTER ou 2 Click's"), TabPesquisa);
    Panel2->setAlignment(Qt::AlignCenter);
    pesquisa->addWidget(Panel2);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, DBGrid1, &kx::ui::DataGrid::moveToNextColumn);

    auto *cadastro = new QVBoxLayout(TabCadastro);
    auto *campos = new QFormLayout;
    cadastro->addLayout(campos);
    edtCONTA = kx::registers::campo(campos, QStringLiteral("Conta :"), plano, QStringLiteral("CONTA"));
    edtGRAU = kx::registers::campo(campos, QStringLiteral("Grau :"), plano, QStringLiteral("GRAU"));
    edtTITULO = kx::registers::campo(campos, QStringLiteral("Título :"), plano, QStringLiteral("TITULO"));
    edtSD_ANT = kx::registers::campo(campos, QStringLiteral("Saldo Anterior :"), plano, QStringLiteral("SD_ANT"));
    btnFechaCad = botoesCadastro(cadastro);
    focoNovo = edtCONTA;
    focoEdicao = edtCONTA;
    resize(900, 520);
}

TCF_ContasLalur::~TCF_ContasLalur() = default;

void TCF_ContasLalur::Consulta()
{
    kx::data::reabre(DM->CS_Planol, chartQuery(empresa()));
}

QColor TCF_ContasLalur::corDaConta(const QString &conta)
{
    switch (codeKind(conta)) {
    case CodeKind::Group: return Qt::blue;
    case CodeKind::Subgroup: return Qt::red;
    case CodeKind::Account: break;
    }
    return Qt::black;
}

QColor TCF_ContasLalur::corDaLinha(int row) const
{
    Dataset *plano = DBGrid1->dataset();
    Field *conta = plano && plano->isOpen() ? plano->findField(QStringLiteral("CONTA")) : nullptr;
    if (!conta || row < 0)
        return Qt::black;
    return corDaConta(plano->valueAt(row, conta->index()).toString());
}

void TCF_ContasLalur::FormShow()
{
    kx::registers::BarraRegistro::executa([] { Consulta(); });
    if (Field *conta = DM->CS_Planol->findField(QStringLiteral("CONTA")))
        conta->setEditMask(QStringLiteral("!9.00.00;1;_"));
    mostraPesquisa();
    DBGrid1->setFocus();
}

void TCF_ContasLalur::iniciaEdicao(bool novo)
{
    Dataset *plano = DM->CS_Planol;
    m_lido = {};
    if (!novo)
        m_lido = {plano->value(QStringLiteral("CONTA")).toString(), plano->value(QStringLiteral("TITULO")).toString(),
                  plano->value(QStringLiteral("GRAU")).toInt(), plano->value(QStringLiteral("SD_ANT"))};
}

void TCF_ContasLalur::posta()
{
    Dataset *plano = DM->CS_Planol;
    const QVariant grau = plano->value(QStringLiteral("GRAU"));
    ChartAccount conta{plano->value(QStringLiteral("CONTA")).toString(),
                       plano->value(QStringLiteral("TITULO")).toString().trimmed(), grau.toInt(),
                       plano->value(QStringLiteral("SD_ANT"))};
    // The code's four typed digits and the grade are required.
    if (conta.conta.count(QRegularExpression(QStringLiteral("\\d"))) < 4 || grau.isNull())
        throw DbError(QStringLiteral("Conta e grau são obrigatórios."));
    try {
        LalurChart chart(livros());
        if (plano->state() == Dataset::State::Insert)
            chart.insert(conta, stampUser());
        else
            chart.update(conta, m_lido);
    } catch (const LalurError &e) {
        if (e.message() == LalurChart::ChangedElsewhere)
            throw RecordConflict(RecordConflict::Kind::Changed);
        throw DbError(e.message());
    }
    m_gravada = conta.conta;
    plano->cancel();
}

void TCF_ContasLalur::aposGravar()
{
    Consulta();
    DM->CS_Planol->locate(QStringLiteral("CONTA"), m_gravada);
}

void TCF_ContasLalur::aposCancelar()
{
    Consulta();
}

void TCF_ContasLalur::done(int result)
{
    // A row left open must not wait in the data module for the next commit.
    Dataset *plano = DM->CS_Planol;
    if (plano->isOpen() && plano->state() != Dataset::State::Browse)
        plano->cancel();
    FormRegistro::done(result);
}
