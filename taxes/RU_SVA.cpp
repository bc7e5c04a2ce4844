#include "taxes/RU_SVA.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/ControlesForm.h"
#include "taxes/EditorTxt.h"
#include "taxes/LinhaAtual.h"
#include "taxes/ManadArquivo.h"
#include "taxes/SaidasDigitais.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using kx::taxes::temLinha;
using kx::taxes::controles::botao;
using kx::taxes::controles::grupo;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using namespace kx::taxes::manad;

QString msgSemProgramaSva()
{
    return QStringLiteral("Não Existe o Programa MANAD instalado neste Computador,\r\nInstale e Retorne");
}

QString msgPeriodoInvertido()
{
    return QStringLiteral("A data inicial do período é posterior à data final.\r\nAcerte o período e gere novamente.");
}

TRF_SVA::TRF_SVA(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_SVA"));
    setWindowTitle(QStringLiteral("Geração do Arquivo MANAD"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    montaTela();
}

TRF_SVA::~TRF_SVA() = default;

void TRF_SVA::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    Panel2 = new QLabel(QStringLiteral("Geração do Arquivo MANAD"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: navy;"));
    layout->addWidget(Panel2);

    // The period and the two short option groups side by side, the purpose
    // (long captions) across, then the companies and the warnings.
    auto *opcoes = new QHBoxLayout;
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    periodo->setObjectName(QStringLiteral("GroupBox1"));
    auto *datas = new QVBoxLayout(periodo);
    edtDatai = new kx::ui::MaskedEdit(periodo);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(QStringLiteral("!90/99/0000;1;_"));
    edtDataf = new kx::ui::MaskedEdit(periodo);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    datas->addWidget(edtDatai);
    datas->addWidget(edtDataf);
    EnderNet = new QLabel(QStringLiteral("<a href=\"#\">Download do Programa SVA</a>"), periodo);
    EnderNet->setObjectName(QStringLiteral("EnderNet"));
    datas->addWidget(EnderNet);
    datas->addStretch(1);
    opcoes->addWidget(periodo);
    RadioGroup2 = grupo(this, "RadioGroup2", QStringLiteral(" Blocos do Arquivo Digital "),
                        {QStringLiteral("&Lançamentos Contábeis"), QStringLiteral("&Departamento Pessoal"),
                         QStringLiteral("&Ambos (Lanç.Cont./Dep.Pessoal)"),
                         QStringLiteral("&Saidas (ADE COFINS 15/2011 - IN 86/2001)")},
                        2);
    opcoes->addWidget(RadioGroup2, 1);
    RadioGroup3 = grupo(this, "RadioGroup3", QStringLiteral(" Versão de Leiaute do MANAD "),
                        {QStringLiteral(" 001 Portaria MPS/SRP Nº 63/2004"), QStringLiteral(" 002 Portaria MPS/SRP Nº 58/2005 "),
                         QStringLiteral(" 003 Instrução Normativa MPS/SRP Nº 12/2006"),
                         QStringLiteral(" 004 Ato Declaratório Cofis nº 34/2012")},
                        2);
    opcoes->addWidget(RadioGroup3, 1);
    layout->addLayout(opcoes);
    RadioGroup4 = grupo(this, "RadioGroup4", QStringLiteral(" Finalidade do Arquivo "),
                        {QStringLiteral(" 61 Solicitação de Auditor-Fiscal da Secretaria da Previdenciária através de MPF"),
                         QStringLiteral(" 62 Entrega na Secretaria da Receita Previdenciária - Movimento anual de Orgão "
                                        "Público, conforme intimação"),
                         QStringLiteral(" 90 Dados Internos UF")},
                        0);
    layout->addWidget(RadioGroup4);

    auto *listas = new QHBoxLayout;
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod. Emp.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    listas->addWidget(DBGrid1, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    listas->addWidget(Memo1, 1);
    layout->addLayout(listas, 1);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);

    auto *botoes = new QHBoxLayout;
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("  &Gerar arquivo MANAD"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral(" &Acesso ao programa SVA"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("  &Acertar Duplicidade"));
    BtSair = botao(this, "BtSair", QStringLiteral("&Sair"));
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    setCloseButton(BtSair);

    connect(BitBtn1, &QPushButton::clicked, this, &TRF_SVA::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_SVA::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRF_SVA::BitBtn3Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(EnderNet, &QLabel::linkActivated, this, [this] { EnderNetClick(); });
    edtDatai->installEventFilter(this);
    // The button under the mouse takes the focus.
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair})
        b->installEventFilter(this);
}

void TRF_SVA::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TRF_SVA::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

bool TRF_SVA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == edtDatai && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edtDataiExit();
    }
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched))
            b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_SVA::FormShow()
{
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    // A company never marked active or inactive is listed, as elsewhere.
    const QVariant ordem = temLinha(DM->OS_Variavel) ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")) : QVariant();
    kx::data::reabre(IBQuery1, {QStringLiteral("SELECT * from O_Empresa\nWHERE coalesce(ativa, '') <> 'N'\n")
                                    + kx::data::ordemEmpresas(ordem),
                                {}});
    // Until about the end of June the year before is proposed.
    const QString ano = QString::number(kx::clock::today().addDays(-180).year());
    edtDatai->setValue(QStringLiteral("01/01/") + ano);
    edtDataf->setValue(QStringLiteral("31/12/") + ano);
    edtDatai->setFocus();
}

void TRF_SVA::FormClose()
{
    IBQuery1->close();
    for (Dataset *ds : {DM->PS_Folha, DM->OS_Piso, DM->PS_Mov, DM->TS_Caf, DM->PS_Ptrd})
        if (ds)
            ds->close();
}

void TRF_SVA::edtDataiExit()
{
    edtDataf->setValue(QStringLiteral("31/12/") + edtDataf->value().mid(6, 4));
}

bool TRF_SVA::lePeriodo(QDate &inicio, QDate &fim)
{
    inicio = StrToDate(edtDatai->value());
    fim = StrToDate(edtDataf->value());
    if (inicio > fim) {
        dialogs().message(MessageKind::Warning, msgPeriodoInvertido());
        return false;
    }
    return true;
}

void TRF_SVA::BitBtn1Click()
{
    QDate inicio, fim;
    if (!lePeriodo(inicio, fim))
        return;
    if (RadioGroup2->itemIndex() == 3) {
        geraSaidas(inicio, fim);
        return;
    }
    if (!temLinha(IBQuery1))
        return;
    OpcoesManad o;
    o.codEmp = IBQuery1->value(QStringLiteral("COD_EMP"));
    o.dataInicial = edtDatai->value();
    o.dataFinal = edtDataf->value();
    o.blocos = Blocos(RadioGroup2->itemIndex());
    o.versao = RadioGroup3->items().value(RadioGroup3->itemIndex()).trimmed().left(3);
    o.finalidade = RadioGroup4->items().value(RadioGroup4->itemIndex()).trimmed().left(2);
    o.desenvolvedor = kx::KordexIni().desenvolvedor();
    GeracaoManad g(DM->DB_Main, DM->Tran_Main, o);
    g.progresso = [this](int v) { Gauge1->setValue(v); };
    const bool gerado = g.geraEditorTxt();
    Gauge1->setValue(0);
    if (!gerado)
        return;
    if (!g.avisos().isEmpty())
        dialogs().message(MessageKind::Warning, g.avisos().join(QStringLiteral("\r\n")));
    kx::arquivo::entregaEditorTxt(nomeArquivoManad(o.dataFinal));
}

void TRF_SVA::geraSaidas(const QDate &inicio, const QDate &fim)
{
    if (!temLinha(DM->OS_Empresas))
        return;
    SaidasDigitais s(DM->DB_Main, DM->Tran_Main,
                     {DM->OS_Empresas->value(QStringLiteral("COD_EMP")),
                      DM->OS_Empresas->value(QStringLiteral("CPF_CNPJ")).toString()},
                     inicio, fim);
    Memo1->clear();
    const QString ano = edtDataf->value().mid(6, 4);
    const QStringList nomes = SaidasDigitais::nomes();
    for (int i = 0; i < nomes.size(); ++i) {
        Gauge1->setValue(i * 100 / int(nomes.size()));
        switch (i) {
        case 0: kx::arquivo::gravaEditorTxt(s.participantes()); break;
        case 1: kx::arquivo::gravaEditorTxt(s.naturezas()); break;
        case 2: kx::arquivo::gravaEditorTxt(s.produtos()); break;
        case 3: kx::arquivo::gravaEditorTxt(s.documentos()); break;
        default: kx::taxes::escreveEditorTxt([&s](QIODevice &arquivo) { s.itens(arquivo); }); break;
        }
        // A cancelled dialog skips only this file's copy.
        kx::arquivo::entregaEditorTxt(nomes.at(i) + ano + QStringLiteral(".TXT"));
    }
    Gauge1->setValue(0);
    Memo1->setPlainText(s.avisos().join(QLatin1Char('\n')));
}

void TRF_SVA::BitBtn2Click()
{
    const kx::sys::ProgramLocator programas(kx::KordexIni().programFolders());
    const QString programa = programas.find(QStringLiteral("Sva.exe"));
    if (programa.isEmpty()) {
        dialogs().message(MessageKind::Error, msgSemProgramaSva());
        return;
    }
    kx::sys::runAndWait(programa);
}

void TRF_SVA::EnderNetClick()
{
    kx::sys::openDocument(kx::KordexIni().svaDownloadAddress());
}

void TRF_SVA::BitBtn3Click()
{
    QDate inicio, fim;
    if (!lePeriodo(inicio, fim) || !temLinha(IBQuery1))
        return;
    AcertoDuplicidade acerto(DM->DB_Main, DM->Tran_Main);
    acerto.progresso = [this](int v) { Gauge1->setValue(v); };
    acerto.executa(IBQuery1->value(QStringLiteral("COD_EMP")), inicio, fim);
    Gauge1->setValue(0);
}

namespace kx::taxes {

void registraManad()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_SVA"), &kx::ui::abreFormulario<TRF_SVA>);
}

} // namespace kx::taxes
