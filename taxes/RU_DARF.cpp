#include "taxes/RU_DARF.h"

#include "common/DateRoutines.h"
#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/BarraRegistro.h"
#include "taxes/Browser.h"
#include "taxes/ImpostosDarf.h"
#include "taxes/LinhaAtual.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TRF_DARF *RF_DARF = nullptr;

const QString MsgBasesEmUso = QStringLiteral("As bases desta empresa estão sendo gravadas em outro terminal.\n"
                                             "Calcule novamente em instantes.");
const QString MsgBasesAlteradas = QStringLiteral("As bases desta empresa foram alteradas em outro terminal.\n"
                                                 "Clique na empresa para ler as bases de novo e calcule outra vez.");

using kx::taxes::ProtocoloDarf;
using kx::taxes::temLinha;

namespace {

QLineEdit *novaCaixa(QWidget *pai, const QString &nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0,00"));
    e->setFixedWidth(largura);
    return e;
}

kx::ui::CurrencyEdit *novaMoeda(QWidget *pai, const char *nome)
{
    auto *e = new kx::ui::CurrencyEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    return e;
}

QLabel *rotulo(QWidget *pai, const QString &texto)
{
    return new QLabel(texto, pai);
}

QString textoDe(Dataset *ds, const char *coluna)
{
    return temLinha(ds) ? ds->value(QLatin1String(coluna)).toString().trimmed() : QString();
}

const QString FiltroDarf = QStringLiteral("Arquivo PDF|*.PDF|Arquivo Texto(TXT)|*.TXT");

} // namespace

TRF_DARF::TRF_DARF(QWidget *parent)
    : kx::ui::Form(parent), protocolo(*DM)
{
    setObjectName(QStringLiteral("RF_DARF"));
    setWindowTitle(QStringLiteral("Impressão de DARF"));
    montaTela();
    RF_DARF = this;
    // A form key makes the form see every event of its controls first
    // (eventFilter): leaving a box is caught there, once.
    onKey(Qt::Key_F10, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this);
    });
}

TRF_DARF::~TRF_DARF()
{
    TFrmInternet::solta(this);
    if (RF_DARF == this)
        RF_DARF = nullptr;
}

void TRF_DARF::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    auto *alto = new QHBoxLayout;
    layout->addLayout(alto, 1);
    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 12;
    const int larguraPerc = fontMetrics().horizontalAdvance(QStringLiteral("100,00")) + 12;

    // Period, regime, search and the company list.
    auto *colEmpresas = new QVBoxLayout;
    auto *linhaCp = new QHBoxLayout;
    linhaCp->addWidget(rotulo(this, QStringLiteral("Período :")));
    cp = new kx::ui::MaskedEdit(this);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setMaxLength(7);
    cp->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 12);
    linhaCp->addWidget(cp);
    linhaCp->addStretch();
    colEmpresas->addLayout(linhaCp);
    RadioGroup2 = new kx::ui::RadioGroup(QStringLiteral("Pesquisar Cod.Trib."),
                                         {QStringLiteral("Todas(Selec.)"), QStringLiteral("Simples Nacional"),
                                          QStringLiteral("Presumido"), QStringLiteral("Real"),
                                          QStringLiteral("Sem Fins Lucrativos"), QStringLiteral("Desoneração Folha")},
                                         this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setColumns(2);
    RadioGroup2->setItemIndex(-1);
    colEmpresas->addWidget(RadioGroup2);
    auto *linhaPes = new QHBoxLayout;
    linhaPes->addWidget(rotulo(this, QStringLiteral("Pesq.:")));
    edtPesEmp = new QLineEdit(this);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    linhaPes->addWidget(edtPesEmp, 1);
    auto *dicaPes = new QVBoxLayout;
    dicaPes->addWidget(rotulo(this, QStringLiteral("Digite Cód. Empresa ou")));
    dicaPes->addWidget(rotulo(this, QStringLiteral("QQ parte da Razâo Social")));
    linhaPes->addLayout(dicaPes);
    colEmpresas->addLayout(linhaPes);
    colEmpresas->addWidget(rotulo(this, QStringLiteral("Click na Empresa p/ aparecer")));
    colEmpresas->addWidget(rotulo(this, QStringLiteral("os códigos e faturamento")));
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setDataset(protocolo.IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod_Emp")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao Social")},
                         {QStringLiteral("COD_TRIB"), QStringLiteral("CT")}});
    colEmpresas->addWidget(DBGrid1, 1);
    alto->addLayout(colEmpresas, 3);

    // The DARF codes and the accumulated amounts.
    auto *colCodigos = new QVBoxLayout;
    DBGrid2 = new kx::ui::DataGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(DM->TS_CRDarf);
    DBGrid2->setColumns({{QStringLiteral("COD_DARF"), QStringLiteral("C.Darf")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                         {QStringLiteral("AL_COM"), QStringLiteral("%Com")},
                         {QStringLiteral("AL_SER"), QStringLiteral("%Ser")}});
    colCodigos->addWidget(DBGrid2, 1);
    colCodigos->addWidget(rotulo(this, QStringLiteral("Click no Código do Darf p/calcular o imposto")));
    auto *acumulado = new QGroupBox(QStringLiteral("Acumulado"), this);
    acumulado->setObjectName(QStringLiteral("GroupBoxAcumulado"));
    auto *la = new QVBoxLayout(acumulado);
    DBGrid7 = new kx::ui::DataGrid(acumulado);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    DBGrid7->setDataset(DM->OD_Acm.DataSet);
    DBGrid7->setEditable(true);
    DBGrid7->setColumns({{QStringLiteral("DATAA"), QStringLiteral("Mês/Ano")},
                         {QStringLiteral("SIMPLES"), QStringLiteral("SIMPLES")},
                         {QStringLiteral("COFINS"), QStringLiteral("COFINS")},
                         {QStringLiteral("PIS"), QStringLiteral("PIS")},
                         {QStringLiteral("CSOCIAL"), QStringLiteral("CSocial")},
                         {QStringLiteral("IRPJ"), QStringLiteral("IRPJ")},
                         {QStringLiteral("PISFOLHA"), QStringLiteral("PisFolha")},
                         {QStringLiteral("IRFONTE"), QStringLiteral("IRFonte")}});
    la->addWidget(DBGrid7, 1);
    auto *barraAcm = new QHBoxLayout;
    const kx::registers::NavegadorRegistro nav =
        kx::registers::navegadorRegistro(acumulado, barraAcm, [] { return DM->OS_Acm; }, false);
    for (QToolButton *b : {nav.nbFirst, nav.nbPrior, nav.nbNext, nav.nbLast, nav.nbInsert, nav.nbDelete,
                           nav.nbCancel, nav.nbRefresh})
        if (b)
            b->setVisible(false);
    barraAcm->addStretch();
    la->addLayout(barraAcm);
    colCodigos->addWidget(acumulado, 1);
    alto->addLayout(colCodigos, 3);

    // Revenue and percentages.
    auto *resumo = new QGridLayout;
    auto linhaResumo = [&](int linha, const QString &texto, QLineEdit *&membro, const char *nome, int larg) {
        resumo->addWidget(rotulo(this, texto), linha, 0, Qt::AlignRight);
        membro = novaCaixa(this, QLatin1String(nome), larg);
        resumo->addWidget(membro, linha, 1, 1, 2);
    };
    linhaResumo(0, QStringLiteral("Receita Vendas-> Mensal:"), edtVMes, "edtVMes", largura);
    linhaResumo(1, QStringLiteral("Trimestral:"), edtVtrim, "edtVtrim", largura);
    linhaResumo(2, QStringLiteral("Acumulada:"), edtVacm, "edtVacm", largura);
    linhaResumo(3, QStringLiteral("Receita Serviço-> Mensal:"), edtSmes, "edtSmes", largura);
    linhaResumo(4, QStringLiteral("Trimestral:"), edtStrim, "edtStrim", largura);
    linhaResumo(5, QStringLiteral("Acumulada:"), edtSacm, "edtSacm", largura);
    linhaResumo(6, QStringLiteral("Total Acm :"), edtTacm, "edtTacm", largura);
    Label6 = rotulo(this, QStringLiteral("Trimestral"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setVisible(false);
    resumo->addWidget(Label6, 7, 1, 1, 2);
    // The presumption percentages and the rates.
    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto *percentuais = new QGridLayout(Panel6);
    percentuais->setContentsMargins(0, 0, 0, 0);
    percentuais->addWidget(rotulo(Panel6, QStringLiteral("Comércio")), 0, 1);
    percentuais->addWidget(rotulo(Panel6, QStringLiteral("Serviço")), 0, 2);
    auto par = [&](int linha, const QString &texto, QLineEdit *&com, const char *nomeCom, QLineEdit *&ser,
                   const char *nomeSer) {
        percentuais->addWidget(rotulo(Panel6, texto), linha, 0, Qt::AlignRight);
        com = novaCaixa(Panel6, QLatin1String(nomeCom), larguraPerc);
        ser = novaCaixa(Panel6, QLatin1String(nomeSer), larguraPerc);
        percentuais->addWidget(com, linha, 1);
        percentuais->addWidget(ser, linha, 2);
    };
    par(1, QStringLiteral("% Base IRPJ(%).:"), edtPic, "edtPic", edtPis, "edtPis");
    par(2, QStringLiteral("% Base CSLL(%).:"), edtCic, "edtCic", edtCis, "edtCis");
    par(3, QStringLiteral("Alíquota (%).:"), edtAlc, "edtAlc", edtAls, "edtAls");
    resumo->addWidget(Panel6, 8, 0, 1, 3);
    // The IRPJ additional.
    QFont vermelho = font();
    vermelho.setBold(true);
    for (auto [membro, nome] : {std::pair{&Label36, "Label36"}, std::pair{&Label37, "Label37"}}) {
        *membro = rotulo(this, QString());
        (*membro)->setObjectName(QLatin1String(nome));
        (*membro)->setFont(vermelho);
        (*membro)->setVisible(false);
    }
    resumo->addWidget(Label36, 9, 0, 1, 3);
    resumo->addWidget(Label37, 10, 0, 1, 3);
    resumo->setRowStretch(11, 1);
    alto->addLayout(resumo);

    // The slip's amounts, due date and printing.
    auto *slip = new QGridLayout;
    auto linhaMoeda = [&](int linha, const QString &texto, kx::ui::CurrencyEdit *&membro, const char *nome) {
        slip->addWidget(rotulo(this, texto), linha, 0, Qt::AlignRight);
        membro = novaMoeda(this, nome);
        slip->addWidget(membro, linha, 1, 1, 3);
    };
    linhaMoeda(0, QStringLiteral("Compras:"), edtCompras, "edtCompras");
    linhaMoeda(1, QStringLiteral("Ded(L.Real):"), edtDed_Real, "edtDed_Real");
    edtCompras->setEnabled(false);
    edtDed_Real->setEnabled(false);
    linhaMoeda(2, QStringLiteral("Valor do Depósito :"), edtDepo, "edtDepo");
    linhaMoeda(3, QStringLiteral("Valor Rec. Antec. :"), edtVira, "edtVira");
    auto linhaPerc = [&](int linha, const QString &antes, QLineEdit *&perc, const char *nomePerc,
                         const QString &depois, kx::ui::CurrencyEdit *&membro, const char *nome) {
        slip->addWidget(rotulo(this, antes), linha, 0, Qt::AlignRight);
        perc = new QLineEdit(this);
        perc->setObjectName(QLatin1String(nomePerc));
        perc->setFixedWidth(larguraPerc);
        slip->addWidget(perc, linha, 1);
        slip->addWidget(rotulo(this, depois), linha, 2);
        membro = novaMoeda(this, nome);
        slip->addWidget(membro, linha, 3);
    };
    linhaPerc(4, QStringLiteral("MULTA -> ("), edtPmulta, "edtPmulta", QStringLiteral("%) :"), edtMulta, "edtMulta");
    linhaPerc(5, QStringLiteral("JUROS->("), edtPjuros, "edtPjuros", QStringLiteral("%) :"), edtJuros, "edtJuros");
    linhaMoeda(6, QStringLiteral("10 - Valor Total :"), edtTotal, "edtTotal");
    slip->addWidget(rotulo(this, QStringLiteral("Venc :")), 7, 0, Qt::AlignRight);
    edtVenc = new kx::ui::MaskedEdit(this);
    edtVenc->setObjectName(QStringLiteral("edtVenc"));
    edtVenc->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    slip->addWidget(edtVenc, 7, 1, 1, 2);
    lblVenc = rotulo(this, QString());
    lblVenc->setObjectName(QStringLiteral("lblVenc"));
    QFont negrito = lblVenc->font();
    negrito.setBold(true);
    lblVenc->setFont(negrito);
    slip->addWidget(lblVenc, 7, 3);
    slip->addWidget(rotulo(this, QStringLiteral("Ref:")), 8, 0, Qt::AlignRight);
    edtRef = new QLineEdit(this);
    edtRef->setObjectName(QStringLiteral("edtRef"));
    slip->addWidget(edtRef, 8, 1, 1, 3);
    slip->addWidget(rotulo(this, QStringLiteral("Obs.:")), 9, 0, Qt::AlignRight);
    edtObs = new QLineEdit(this);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    slip->addWidget(edtObs, 9, 1, 1, 3);
    rdTipoi = new kx::ui::RadioGroup(QStringLiteral("Tipo Formulário"),
                                     {QStringLiteral("Contínuo"), QStringLiteral("Avulso"), QStringLiteral("Avulso c/Logo")},
                                     this);
    rdTipoi->setObjectName(QStringLiteral("rdTipoi"));
    rdTipoi->setColumns(3);
    rdTipoi->setItemIndex(2);
    slip->addWidget(rdTipoi, 10, 0, 1, 4);
    cbEnvia = new QCheckBox(QStringLiteral("Enviar p/ E-mail ?"), this);
    cbEnvia->setObjectName(QStringLiteral("cbEnvia"));
    slip->addWidget(cbEnvia, 11, 0, 1, 2);
    LabelRES = rotulo(this, QStringLiteral("<a href=\"#\">Faturamento Anual</a>"));
    LabelRES->setObjectName(QStringLiteral("LabelRES"));
    LabelRES->setVisible(false);
    slip->addWidget(LabelRES, 11, 2, 1, 2);
    auto *botoes = new QHBoxLayout;
    BitBtn3 = new QPushButton(QStringLiteral("&Impr DARF"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(QStringLiteral("Portal DAS"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setVisible(false);
    BtSair = new QPushButton(QStringLiteral("&Fechar"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BitBtn3);
    botoes->addWidget(BitBtn1);
    botoes->addStretch();
    botoes->addWidget(BtSair);
    slip->addLayout(botoes, 12, 0, 1, 4);
    slip->setRowStretch(13, 1);
    alto->addLayout(slip);
    setCloseButton(BtSair);

    // The monthly bases: sales and services, built from their names.
    auto *baixo = new QHBoxLayout;
    auto painel = [&](const QString &titulo, const QStringList &cabecas, int primeira, int ultima) {
        auto *g = new QGroupBox(titulo, this);
        auto *grade = new QGridLayout(g);
        grade->setVerticalSpacing(1);
        grade->setHorizontalSpacing(2);
        grade->addWidget(rotulo(g, QStringLiteral("MM")), 0, 0);
        for (int i = 0; i < cabecas.size(); ++i)
            grade->addWidget(rotulo(g, cabecas[i]), 0, i + 1, Qt::AlignHCenter);
        for (int mes = 1; mes <= 12; ++mes) {
            grade->addWidget(rotulo(g, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))), mes, 0);
            for (int c = primeira; c <= ultima; ++c) {
                const QString nome = kx::taxes::nomeCaixa(kx::taxes::ColunaBase(c), mes);
                QLineEdit *e = novaCaixa(g, nome, largura);
                m_caixas.insert(nome, e);
                grade->addWidget(e, mes, c - primeira + 1);
            }
        }
        baixo->addWidget(g);
    };
    const QStringList impostos{QStringLiteral("Simples"), QStringLiteral("Cofins"), QStringLiteral("Pis"),
                               QStringLiteral("CSLL"), QStringLiteral("IRPJ")};
    painel(QStringLiteral("VENDAS"), impostos, kx::taxes::VendasSimples, kx::taxes::VendasIrpj);
    painel(QStringLiteral("SERVIÇO"), impostos + QStringList{QStringLiteral("IRPJ-RF"), QStringLiteral("Imp.Rec.Ant.")},
           kx::taxes::ServicosSimples, kx::taxes::ServicosRetAntecipado);
    baixo->addStretch();
    layout->addLayout(baixo);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setVisible(false);
    layout->addWidget(Memo1);

    for (QLineEdit *e : {edtVMes, edtVtrim, edtVacm, edtSmes, edtStrim, edtSacm, edtTacm, edtPic, edtPis, edtCic,
                         edtCis, edtAlc, edtAls})
        m_caixas.insert(e->objectName(), e);
    for (kx::ui::CurrencyEdit *e : {edtDepo, edtVira, edtMulta, edtJuros, edtTotal, edtCompras, edtDed_Real})
        m_moeda.insert(e->objectName(), e);
    // The principal and the advance typed by hand move the total too: boxes
    // 07 to 09 of the slip always add up to box 10.
    m_totais = {edtDepo, edtVira, edtMulta, edtJuros, edtDed_Real, edtCompras};
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup2Click(); });
    connect(edtPesEmp, &QLineEdit::returnPressed, this, [this] { Pesquisa(); });
    connect(cp, &QLineEdit::returnPressed, this, [this] {
        if (RadioGroup2->itemIndex() >= 0)
            Atualiza();
    });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid2, &QAbstractItemView::clicked, this, [this] { Calcula(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { Calcula(); });
    connect(DBGrid2, &kx::ui::DataGrid::enterPressed, this, [this] { Calcula(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(LabelRES, &QLabel::linkActivated, this, [this] { Faturamento(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TRF_DARF::leCaixas()
{
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        protocolo.setCaixa(it.key(), it.value()->text());
    for (auto it = m_moeda.cbegin(); it != m_moeda.cend(); ++it)
        protocolo.setValor(it.key(), it.value()->value());
    protocolo.setCaixa(QStringLiteral("edtVenc"), edtVenc->value());
    protocolo.setCaixa(QStringLiteral("edtRef"), edtRef->text());
    protocolo.setCaixa(QStringLiteral("edtObs"), edtObs->text());
    protocolo.setCaixa(QStringLiteral("edtPmulta"), edtPmulta->text());
    protocolo.setCaixa(QStringLiteral("edtPjuros"), edtPjuros->text());
    protocolo.cp = cp->value();
    protocolo.Tag = Tag();
}

void TRF_DARF::mostraCaixas()
{
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        it.value()->setText(protocolo.caixa(it.key()));
    for (auto it = m_moeda.cbegin(); it != m_moeda.cend(); ++it)
        it.value()->setValue(protocolo.valor(it.key()));
    edtVenc->setValue(protocolo.caixa(QStringLiteral("edtVenc")));
    edtRef->setText(protocolo.caixa(QStringLiteral("edtRef")));
    edtObs->setText(protocolo.caixa(QStringLiteral("edtObs")));
    edtPmulta->setText(protocolo.caixa(QStringLiteral("edtPmulta")));
    edtPjuros->setText(protocolo.caixa(QStringLiteral("edtPjuros")));
    cp->setValue(protocolo.cp);
}

void TRF_DARF::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (event->spontaneous())
        return;
    leCaixas();
    protocolo.Mostra();
    mostraCaixas();
    RadioGroup2->setFocus();
}

void TRF_DARF::Pesquisa()
{
    leCaixas();
    protocolo.edtPesEmp = edtPesEmp->text();
    protocolo.RadioGroup2 = RadioGroup2->itemIndex();
    protocolo.Pesquisa();
    edtPesEmp->clear();
    DBGrid2->setFocus();
}

void TRF_DARF::Atualiza()
{
    leCaixas();
    try {
        protocolo.Atualiza();
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    mostraCaixas();
}

void TRF_DARF::Calcula()
{
    leCaixas();
    try {
        protocolo.Calcula();
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    } catch (const RecordConflict &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, MsgBasesAlteradas);
        return;
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, MsgBasesEmUso);
        return;
    }
    mostraCaixas();
    const kx::taxes::ResultadoDarf &r = protocolo.ultimoCalculo;
    if (r.Panel6)
        Panel6->setVisible(true);
    if (r.Label6)
        Label6->setVisible(*r.Label6);
    Label36->setText(r.Label36);
    Label37->setText(r.Label37);
    Label36->setVisible(r.Label36Visivel);
    Label37->setVisible(r.Label36Visivel);
    if (r.SimplesVisivel) {
        LabelRES->setVisible(true);
        BitBtn1->setVisible(true);
        Memo1->setVisible(true);
    }
    if (r.Memo1)
        Memo1->setPlainText(*r.Memo1);
    if (r.focoVenc)
        edtVenc->setFocus();
}

void TRF_DARF::RadioGroup2Click()
{
    Pesquisa();
    const bool simples = RadioGroup2->itemIndex() == kx::taxes::SimplesNacional;
    BitBtn1->setVisible(simples);
    Memo1->setVisible(simples);
    LabelRES->setVisible(simples);
    cbEnvia->setVisible(!simples);
}

void TRF_DARF::DBGrid1CellClick()
{
    Atualiza();
    Calcula();
}

void TRF_DARF::DBGrid1DblClick()
{
    Atualiza();
    protocolo.zeraResumo();
    for (const QString &nome : ProtocoloDarf::resumo())
        m_caixas.value(nome)->setText(protocolo.caixa(nome));
    Calcula();
}

void TRF_DARF::cpExit()
{
    protocolo.cp = cp->value();
    if (protocolo.indicesDoMes())
        return;
    kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_im"), QStringLiteral("Índices Mensais"), this);
    protocolo.indicesDoMes();
}

void TRF_DARF::edtVencExit()
{
    protocolo.setCaixa(QStringLiteral("edtVenc"), edtVenc->value());
    try {
        lblVenc->setText(protocolo.edtVencExit());
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
    }
}

void TRF_DARF::Total()
{
    leCaixas();
    protocolo.Total();
    edtTotal->setValue(protocolo.valor(QStringLiteral("edtTotal")));
}

void TRF_DARF::reformata(QLineEdit *edit)
{
    try {
        edit->setText(kx::taxes::textoValor(kx::taxes::leCaixa(edit->text())));
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
    }
}

bool TRF_DARF::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a box for another control of the form, not for a dialog.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == cp)
                cpExit();
            else if (watched == edtVenc)
                edtVencExit();
            else if (m_totais.contains(qobject_cast<QWidget *>(watched)))
                Total();
            else if (auto *e = qobject_cast<QLineEdit *>(watched); e && m_caixas.value(e->objectName()) == e)
                reformata(e);
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

kx::taxes::DadosDarf TRF_DARF::dadosDoDarf() const
{
    kx::taxes::DadosDarf d;
    d.simples = temLinha(DM->TS_Simples);
    d.periodo = kx::taxes::competencia(cp->value()).DataFim;
    Dataset *emp = protocolo.IBQuery1;
    d.cpfCnpj = textoDe(emp, "CPF_CNPJ");
    d.razaoSocial = textoDe(emp, "RAZAO_SOCIAL");
    d.telefones = textoDe(emp, "TELEFONES");
    d.codDarf = textoDe(DM->TS_CRDarf, "COD_DARF");
    d.descricao = textoDe(DM->TS_CRDarf, "DESCRICAO");
    d.referencia = edtRef->text();
    d.vencimento = edtVenc->value().left(10);
    d.acumulado = edtTacm->text();
    d.aliquotaCom = edtAlc->text();
    d.aliquotaSer = edtAls->text();
    d.baseVendas = edtVMes->text();
    d.baseServicos = edtSmes->text();
    d.observacao = edtObs->text();
    d.imposto = edtDepo->value();
    d.retido = edtVira->value();
    d.multa = edtMulta->value();
    d.juros = edtJuros->value();
    d.total = edtTotal->value();
    return d;
}

void TRF_DARF::BitBtn3Click()
{
    if (!temLinha(protocolo.IBQuery1) || !temLinha(DM->TS_CRDarf)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("Escolha a empresa e o código do DARF antes de imprimir."));
        return;
    }
    if (textoDe(DM->TS_CRDarf, "COD_DARF").left(4) == QLatin1String("6107")) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("IMPORTANTE !!\nO DARF SIMPLES NACIONAL só poderá ser emitido pelo site ")
                                      + kx::taxes::portalSimplesNacional());
        return;
    }
    if (rdTipoi->itemIndex() != 2) {
        Impressao();
        return;
    }
    kx::taxes::DadosDarf d;
    try {
        d = dadosDoDarf();
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::report::ReportDocument RLReport1;
    kx::taxes::montaDarfA4(RLReport1, d, kx::taxes::armasDarf());
    RLReport1.preview(QStringLiteral("Impressão do DARF"));
    if (!cbEnvia->isChecked())
        return;
    QString arquivo;
    try {
        arquivo = kx::report::saveAsPdf(RLReport1, QDir(QDir::homePath()).filePath(QStringLiteral("DARF.PDF")),
                                        FiltroDarf, QStringLiteral("DARF"));
    } catch (const kx::report::ReportError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        return;
    }
    if (!arquivo.isEmpty())
        enviaPorEmail(arquivo);
}

void TRF_DARF::Impressao()
{
    kx::taxes::DadosDarf d;
    try {
        d = dadosDoDarf();
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("DARF"));
        if (rdTipoi->itemIndex() == 0) {
            // The continuous form: the page's end feeds the form out.
            kx::taxes::imprimeDarfContinuo(job, d);
            job.close();
        } else {
            kx::taxes::imprimeDarfAvulso(job, d);
            job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
            job.close();
            if (cbEnvia->isChecked()) {
                const QString arquivo =
                    kx::arquivo::entregaEditorTxt(QStringLiteral("DARF.TXT"), QDir::homePath(), FiltroDarf);
                if (!arquivo.isEmpty())
                    enviaPorEmail(arquivo);
            }
        }
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
    DBGrid1->setFocus();
}

void TRF_DARF::enviaPorEmail(const QString &arquivo)
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                 {{QStringLiteral("anexos"), QStringList{arquivo}}});
    cbEnvia->setChecked(false);
}

void TRF_DARF::SimplesNacional()
{
    kx::taxes::EntradaDarf e;
    e.empresa.COD_EMP = temLinha(protocolo.IBQuery1) ? protocolo.IBQuery1->value(QStringLiteral("COD_EMP")).toInt() : -1;
    e.cp = cp->value();
    const kx::taxes::SimplesDoMes das = kx::taxes::dasPeloServico(*DM)(e);
    edtDepo->setValue(std::llround(das.valor * kx::ui::CurrencyEdit::Scale));
    Memo1->setPlainText(das.linhas.join(QLatin1Char('\n')).trimmed());
}

TFrmInternet *TRF_DARF::BitBtn1Click()
{
    TFrmInternet *internet = TFrmInternet::abre(this);
    Dataset *emp = protocolo.IBQuery1;
    if (temLinha(emp))
        internet->setValores(textoDe(emp, "CPF_CNPJ"), textoDe(emp, "CPF_RESP"), textoDe(emp, "COD_ACESSO"));
    return internet;
}

void TRF_DARF::Faturamento()
{
    if (!temLinha(protocolo.IBQuery1))
        return;
    kx::taxes::Competencia comp;
    try {
        comp = kx::taxes::competencia(cp->value());
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::ui::ModuleRegistry::abre(QStringLiteral("TRF_FATANO"), QStringLiteral("Resumo Anual - IR - DOT - Faturamento"),
                                 this, 1,
                                 {{QStringLiteral("CodEmpServico"), protocolo.IBQuery1->value(QStringLiteral("COD_EMP"))},
                                  {QStringLiteral("PeriodoIni"), QDate(comp.ano, 1, 1)},
                                  {QStringLiteral("PeriodoFim"), comp.DataFim}});
}

namespace kx::taxes {

void registraDarf()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DARF"), &kx::ui::abreFormulario<TRF_DARF>);
}

} // namespace kx::taxes
