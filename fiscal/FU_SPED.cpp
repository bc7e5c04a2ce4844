#include "fiscal/FU_SPED.h"

#include "common/KordexIni.h"
#include "common/SpedFile.h"
#include "data/UDados.h"
#include "fiscal/EfdArquivo.h"
#include "fiscal/FU_FISCAL.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TFF_SPED *FF_SPED = nullptr;

using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

const QString Validador = QStringLiteral("spedfiscal.exe");

} // namespace

TFF_SPED::TFF_SPED(QWidget *parent)
    : kx::ui::Form(parent)
{
    FF_SPED = this;
    setObjectName(QStringLiteral("FF_SPED"));
    setWindowTitle(QStringLiteral("SPED Fiscal"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("TFF_SPED { background: black; } QGroupBox, QLabel { color: white; }"));
    setFixedSize(762, 687);

    auto *raiz = new QVBoxLayout(this);
    Memo3 = nomeado(new QPlainTextEdit(this), "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setMaximumHeight(60);
    Memo3->setPlainText(QStringLiteral(
        "O sistema gera este arquivo para as empresas mais simples e para as empresas sem movimento. Os casos que "
        "exigem muitos detalhes dos produtos devem ser gerados pelo programa de faturamento que emite as notas."));
    raiz->addWidget(Memo3);

    auto *grade = new QGridLayout;
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto *pl = new QHBoxLayout(periodo);
    edtDataI = nomeado(new kx::ui::MaskedEdit(periodo), "edtDataI");
    edtDataF = nomeado(new kx::ui::MaskedEdit(periodo), "edtDataF");
    for (kx::ui::MaskedEdit *d : {edtDataI, edtDataF})
        d->setEditMask(QStringLiteral("99/99/9999;1;_"));
    pl->addWidget(edtDataI);
    pl->addWidget(new QLabel(QStringLiteral("a"), periodo));
    pl->addWidget(edtDataF);
    grade->addWidget(periodo, 0, 0);

    rgFinalidade = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Finalidade "),
                                                  {QStringLiteral("Remessa do arquivo original"),
                                                   QStringLiteral("Remessa do arquivo substituto")},
                                                  this),
                           "rgFinalidade");
    rgPerfil = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Perfil de apresentação do arquivo "),
                                              {QStringLiteral("Perfil A"), QStringLiteral("Perfil B"),
                                               QStringLiteral("Perfil C")},
                                              this),
                       "rgPerfil");
    RadioGroup3 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de atividade "),
                                                 {QStringLiteral("Industrial ou equiparado a industrial"),
                                                  QStringLiteral("Outros")},
                                                 this),
                          "RadioGroup3");
    rgCodSit = nomeado(
        new kx::ui::RadioGroup(
            QStringLiteral(" Código da Situação do Documento"),
            {QStringLiteral(" 00 Documento regular."),
             QStringLiteral(" 01 Escrituração extemporânea de documento regular."),
             QStringLiteral(" 02 Documento cancelado."),
             QStringLiteral(" 03 Escrituração extemporânea de documento cancelado."),
             QStringLiteral(" 04 NF-e, NFC-e ou CT-e - denegado."),
             QStringLiteral(" 05 NF-e, NFC-e ou CT-e - Numeração inutilizada."),
             QStringLiteral(" 06 Documento Fiscal Complementar."),
             QStringLiteral(" 07 Escrituração extemporânea de documento complementar."),
             QStringLiteral(" 08 Documento Fiscal emitido com base em Regime Especial ou Norma Específica.")},
            this),
        "rgCodSit");
    rgInventario = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Gerar registro de Inventário - H001 "),
                                                  {QStringLiteral("Sim"), QStringLiteral("Não")}, this),
                           "rgInventario");
    rgInventario->setColumns(2);
    for (kx::ui::RadioGroup *g : {rgFinalidade, rgPerfil, RadioGroup3, rgCodSit})
        g->setItemIndex(0);
    rgInventario->setItemIndex(1);
    rgPerfil->setColumns(3);
    grade->addWidget(rgFinalidade, 1, 0);
    grade->addWidget(rgPerfil, 2, 0);
    grade->addWidget(RadioGroup3, 3, 0);
    grade->addWidget(rgCodSit, 0, 1, 4, 1);

    auto *inventario = new QHBoxLayout;
    inventario->addWidget(rgInventario);
    auto *ano = new QLabel(QStringLiteral("Ano Inventário :"), this);
    inventario->addWidget(ano);
    cpa = nomeado(new QLineEdit(this), "cpa");
    cpa->setMaxLength(4);
    cpa->setMaximumWidth(60);
    cpa->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
    inventario->addWidget(cpa);
    Label2 = nomeado(new QLabel(QStringLiteral("Sugere Inventárino mês 02 de cada ano p/o ano anterior"), this),
                     "Label2");
    Label2->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
    inventario->addWidget(Label2, 1);
    grade->addLayout(inventario, 4, 0, 1, 2);
    raiz->addLayout(grade);

    auto *meio = new QHBoxLayout;
    Memo2 = nomeado(new QPlainTextEdit(this), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringList{QStringLiteral("Atenção"),
                                    QStringLiteral("1 - É necessário lançar os itens da NF (produtos), e "),
                                    QStringLiteral("também Fornecedores e Clientes. (dados exigidos no "),
                                    QStringLiteral("Validador SPED EFD)")}
                            .join(QLatin1Char('\n')));
    Memo2->setMaximumWidth(260);
    meio->addWidget(Memo2);
    auto *avisos = new QGroupBox(QStringLiteral(" Verificar os avisos abaixo antes de importar! "), this);
    auto *al = new QVBoxLayout(avisos);
    MemoErros = nomeado(new QPlainTextEdit(avisos), "MemoErros");
    MemoErros->setFont(QFont(QStringLiteral("Courier New"), 8));
    MemoErros->setLineWrapMode(QPlainTextEdit::NoWrap);
    al->addWidget(MemoErros);
    meio->addWidget(avisos, 1);
    raiz->addLayout(meio, 1);

    GaugeSPED1 = nomeado(new QProgressBar(this), "GaugeSPED1");
    GaugeSPED2 = nomeado(new QProgressBar(this), "GaugeSPED2");
    GaugeSPED1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    GaugeSPED2->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: green; }"));
    raiz->addWidget(GaugeSPED1);
    raiz->addWidget(GaugeSPED2);

    auto *botoes = new QHBoxLayout;
    SpeedButton2 = nomeado(new QPushButton(QStringLiteral("Gerar Arquivo"), this), "SpeedButton2");
    btnAbrir = nomeado(new QPushButton(QStringLiteral("Abrir arquivo Gerado"), this), "btnAbrir");
    SpeedButton4 = nomeado(new QPushButton(QStringLiteral("Acessar Validador"), this), "SpeedButton4");
    btnEnviar = nomeado(new QPushButton(QStringLiteral("Enviar arquivo gerado"), this), "btnEnviar");
    SpeedButton1 = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "SpeedButton1");
    for (QPushButton *b : {SpeedButton2, btnAbrir, SpeedButton4, btnEnviar, SpeedButton1}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setStyleSheet(QStringLiteral("color: white;"));
        botoes->addWidget(b);
    }
    btnAbrir->setEnabled(false);
    btnEnviar->setEnabled(false);
    raiz->addLayout(botoes);

    connect(edtDataI, &QLineEdit::editingFinished, this, &TFF_SPED::edtDataIExit);
    connect(edtDataF, &QLineEdit::editingFinished, this, &TFF_SPED::edtDataFExit);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFF_SPED::SpeedButton2Click);
    connect(btnAbrir, &QPushButton::clicked, this, &TFF_SPED::btnAbrirClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFF_SPED::SpeedButton4Click);
    connect(btnEnviar, &QPushButton::clicked, this, &TFF_SPED::btnEnviarClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFF_SPED::SpeedButton1Click);
    setCloseButton(SpeedButton1);
}

TFF_SPED::~TFF_SPED()
{
    if (FF_SPED == this)
        FF_SPED = nullptr;
}

void TFF_SPED::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

void TFF_SPED::FormShow()
{
    // The fiscal form hands its period over as the values of the opening.
    const QVariant datai = property("datai"), dataf = property("dataf");
    if (datai.isValid())
        edtDataI->setText(datai.toString());
    if (dataf.isValid())
        edtDataF->setText(dataf.toString());
    GaugeSPED1->setValue(0);
    GaugeSPED2->setValue(0);
    propoeInventario();
    cpa->setText(QString::number(edtDataF->text().mid(6, 4).toInt() - 1));
}

void TFF_SPED::propoeInventario()
{
    if (edtDataI->text().mid(3, 2) == QLatin1String("02"))
        rgInventario->setItemIndex(0);
}

void TFF_SPED::edtDataIExit()
{
    propoeInventario();
}

void TFF_SPED::edtDataFExit()
{
    propoeInventario();
    cpa->setText(QString::number(edtDataF->text().mid(6, 4).toInt() - 1));
}

void TFF_SPED::Erro(int codigo)
{
    for (const QString &l : kx::fiscal::efd::linhasDoErro(codigo))
        MemoErros->appendPlainText(l);
}

void TFF_SPED::SpeedButton2Click()
{
    namespace efd = kx::fiscal::efd;
    efd::Opcoes o;
    o.dataInicial = edtDataI->text();
    o.dataFinal = edtDataF->text();
    o.finalidade = rgFinalidade->itemIndex();
    o.perfil = rgPerfil->itemIndex();
    o.atividade = RadioGroup3->itemIndex();
    o.codSit = rgCodSit->itemIndex();
    o.inventario = rgInventario->itemIndex() == 0;
    o.anoInventario = cpa->text();

    efd::GeradorEfd gerador(o);
    if (!gerador.prepara())
        return;
    GaugeSPED1->setRange(0, gerador.etapas());
    MemoErros->clear();
    // The validator refuses an invoice whose analytical lines don't add up to
    // it: the user sees which before anything is written.
    const QStringList desiguais = gerador.documentosQueNaoSomam();
    if (!desiguais.isEmpty()) {
        MemoErros->appendPlainText(QStringLiteral("Documentos cujo valor difere da soma dos seus registros C190:"));
        for (const QString &l : desiguais)
            MemoErros->appendPlainText(l);
        MemoErros->appendPlainText(QString(56, QLatin1Char('-')));
        if (dialogs().ask(MessageKind::Confirmation,
                          QStringLiteral("%1 documento(s) com valor diferente da soma dos seus registros C190 (veja "
                                         "a lista). Gerar o arquivo assim mesmo?")
                              .arg(desiguais.size()),
                          Button::Yes | Button::No)
            != Button::Yes)
            return;
    }
    gerador.onAviso = [this](const QString &l) { MemoErros->appendPlainText(l); };
    gerador.onEtapa = [this](int v) { GaugeSPED1->setValue(qMin(v, GaugeSPED1->maximum())); };
    gerador.onLinha = [this](int v, int maximo) {
        GaugeSPED2->setRange(0, qMax(maximo, 1));
        GaugeSPED2->setValue(qMin(v, GaugeSPED2->maximum()));
    };
    try {
        gerador.gera();
    } catch (const efd::Interrompido &) {
        return; // the block has said why; nothing to save
    }

    const QString destino = kx::sped::Entrega::salva(
        efd::nomeArquivo(o.dataFinal, DM->OS_Empresas->field(QStringLiteral("RAZAO_SOCIAL"))->asString()));
    if (!destino.isEmpty()) {
        m_arquivo = destino;
        btnAbrir->setEnabled(true);
        btnEnviar->setEnabled(true);
    }
    GaugeSPED1->setValue(0);
    GaugeSPED2->setValue(0);
}

void TFF_SPED::btnAbrirClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("arquivo"), m_arquivo}});
}

void TFF_SPED::SpeedButton4Click()
{
    // Only where the installation lists its programs.
    const QString validador = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(Validador);
    if (validador.isEmpty() || !kx::sys::startProgram(validador))
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não Existe o Programa Validador SPED Fiscal instalado neste Computador,\r\n"
                                         "Instale e Retorne !"));
}

void TFF_SPED::btnEnviarClick()
{
    // The saved file goes out through the e-mail form, to the company.
    kx::ui::ModuleRegistry::abre(
        QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
        {{QStringLiteral("para"), DM->OS_Empresas->field(QStringLiteral("EMAIL"))->asString().trimmed()},
         {QStringLiteral("anexos"), QStringList{m_arquivo}}});
}

void TFF_SPED::SpeedButton1Click()
{
    // The run re-queried the shared lists the fiscal form shows.
    if (FF_FISCAL) {
        FF_FISCAL->abreEntSai();
        try {
            FF_FISCAL->Atualiza_E();
        } catch (const std::exception &) {
            dialogs().message(MessageKind::Error, QStringLiteral("Erro em \"Atualiza_E\"!"));
        }
        try {
            FF_FISCAL->Atualiza_S();
        } catch (const std::exception &) {
            dialogs().message(MessageKind::Error, QStringLiteral("Erro em \"Atualiza_S\"!"));
        }
    }
    close();
}
