#include "fiscal/FU_Sintegra.h"
#include "platform/ui/Nomeado.h"

#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/GeradorSintegra.h"
#include "fiscal/ImportaSintegra.h"
#include "platform/db/Dataset.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

using kx::ui::nomeado;

const QString Regua = QString(61, QLatin1Char('-'));

} // namespace

TFF_Sintegra::TFF_Sintegra(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FF_Sintegra"));
    setWindowTitle(QStringLiteral("Sintegra"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("TFF_Sintegra { background: black; }"));
    setFixedSize(900, 680);

    auto *layout = new QVBoxLayout(this);
    Banner = nomeado(new QLabel(QStringLiteral("SINTEGRA"), this), "Banner");
    Banner->setAlignment(Qt::AlignCenter);
    Banner->setStyleSheet(QStringLiteral("color: white; font-size: 20pt; font-weight: bold; padding: 6px;"));
    layout->addWidget(Banner);
    PageControl1 = nomeado(new QTabWidget(this), "PageControl1");
    layout->addWidget(PageControl1);
    TabGer = nomeado(new QWidget(PageControl1), "TabGer");
    TabImp = nomeado(new QWidget(PageControl1), "TabImp");
    PageControl1->addTab(TabGer, QStringLiteral("       Gerar Arquivo       "));
    PageControl1->addTab(TabImp, QStringLiteral("       Importar notas de arquivo gerado       "));
    montaGerar();
    montaImportar();
    PageControl1->setCurrentWidget(TabGer);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabImp)
            TabImpShow();
    });

    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn7, btnImp}) {
        b->setAutoDefault(false);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TFF_Sintegra::BitBtn1Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFF_Sintegra::BitBtn7Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFF_Sintegra::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFF_Sintegra::BitBtn2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFF_Sintegra::BitBtn2Click);
    connect(btnImp, &QPushButton::clicked, this, &TFF_Sintegra::btnImpClick);
    setCloseButton(BitBtn3);
}

TFF_Sintegra::~TFF_Sintegra() = default;

void TFF_Sintegra::montaGerar()
{
    auto *l = new QVBoxLayout(TabGer);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(
                              QStringLiteral(" IDENTIFICACAO DO CONVÊNIO "),
                              {QStringLiteral("1 - Estrutura conf. Conv.ICMS 57/95 na versão do Convênio ICMS 31/99"),
                               QStringLiteral("2 - Estrutura conf. Convênio ICMS 57/95 na versão atual"),
                               QStringLiteral("3 - Convênio ICMS 76/03 (2004)")},
                              TabGer),
                          "RadioGroup1");
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(
                              QStringLiteral(" IDENTIFICAÇÃO DA NATUREZA DAS OPERAÇÕES INFORMADAS "),
                              {QStringLiteral("1 - Interestaduais somente operações com Substituição Tributária"),
                               QStringLiteral("2 - Interestaduais - Operações com ou sem Substituição Tributária"),
                               QStringLiteral("3 - Totalidade das Operações do Informante"),
                               QStringLiteral("4 - Arquivo de carga DIA-ICMS/DS/CAFE")},
                              TabGer),
                          "RadioGroup2");
    RadioGroup3 = nomeado(
        new kx::ui::RadioGroup(
            QStringLiteral(" FINALIDADE DA APRESENTAÇÃO DO ARQUIVO MAGNÉTICO "),
            {QStringLiteral("1 - Normal (Original)"),
             QStringLiteral("2 - Retificação total de Arquivo (Substituição total de informações do período)"),
             QStringLiteral("3 - Retificação Aditiva de Arquivo (Acréscimo de informações no arquivo já informado)"),
             QStringLiteral(
                 "4 - Retificação Corretiva de Arquivo (Substituição de Informações do arquivo já informado)"),
             QStringLiteral("5 - Desfazimento")},
            TabGer),
        "RadioGroup3");
    RadioGroup4 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Valor Contábil"),
                                                 {QStringLiteral("Valor Contabil  =  Base ICMS+Isentas+Outras"),
                                                  QStringLiteral("Valor Contábil  = Valor Lançado")},
                                                 TabGer),
                          "RadioGroup4");
    RadioGroup1->setItemIndex(2);
    RadioGroup2->setItemIndex(2);
    RadioGroup3->setItemIndex(0);
    RadioGroup4->setItemIndex(0);
    for (QWidget *g : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        l->addWidget(g);

    BitBtn1 = nomeado(new QPushButton(QStringLiteral("Gerar Sintegra"), TabGer), "BitBtn1");
    BitBtn7 = nomeado(new QPushButton(QStringLiteral("Acessar Validador Sintegra"), TabGer), "BitBtn7");
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("&Visualizar Arquivo Gerado"), TabGer), "BitBtn4");
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("Fechar"), TabGer), "BitBtn3");
    BitBtn4->setEnabled(false);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn7, BitBtn4, BitBtn3})
        botoes->addWidget(b);
    l->addLayout(botoes);
    Gauge1 = nomeado(new QProgressBar(TabGer), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    l->addWidget(Gauge1);
    l->addStretch();
}

void TFF_Sintegra::montaImportar()
{
    auto *g = new QGridLayout(TabImp);
    DriveComboBox1 = nomeado(new QComboBox(TabImp), "DriveComboBox1");
    for (const QFileInfo &d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absolutePath()));
    DirectoryListBox1 = nomeado(new QListWidget(TabImp), "DirectoryListBox1");
    DirectoryListBox1->setToolTip(QStringLiteral("Selecione a Pasta de Origem"));
    FileListBox1 = nomeado(new QListWidget(TabImp), "FileListBox1");
    auto *pastas = new QVBoxLayout;
    pastas->addWidget(DriveComboBox1);
    pastas->addWidget(DirectoryListBox1);
    g->addLayout(pastas, 0, 0, 2, 1);
    g->addWidget(FileListBox1, 0, 1, 2, 1);

    Panel3 = nomeado(new QFrame(TabImp), "Panel3");
    Panel3->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QHBoxLayout(Panel3);
    Label1 = nomeado(new QLabel(QStringLiteral("Período"), Panel3), "Label1");
    pl->addWidget(Label1);
    RadioGroup5 = nomeado(new kx::ui::RadioGroup(QStringLiteral("ECF - Numero da Nota Fiscal"),
                                                 {QStringLiteral("Número de Redução Z"),
                                                  QStringLiteral("Sequência Inicial e Final")},
                                                 TabImp),
                          "RadioGroup5");
    RadioGroup5->setItemIndex(0);
    Memo1 = nomeado(new QPlainTextEdit(TabImp), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringList{QStringLiteral("Registros importados:"), QStringLiteral("Registro 50"),
                                    QStringLiteral("Registro 51"), QStringLiteral("Registro 54"),
                                    QStringLiteral("Registro 60"), QStringLiteral("Registro 71"),
                                    QStringLiteral("Registro 75")}
                            .join(QLatin1Char('\n')));
    auto *lado = new QVBoxLayout;
    lado->addWidget(Panel3);
    lado->addWidget(RadioGroup5);
    lado->addWidget(Memo1);
    g->addLayout(lado, 0, 2, 2, 1);

    Memo2 = nomeado(new QPlainTextEdit(TabImp), "Memo2");
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setFont(QFont(QStringLiteral("Courier New"), 8));
    Memo2->setPlainText(QStringList{QStringLiteral("Erros na Importação do Arquivo"), Regua,
                                    QStringLiteral("| Linha |  Nº NF | MODELO | SÉRIE | DATA EMISSÃO |          |"),
                                    Regua}
                            .join(QLatin1Char('\n')));
    g->addWidget(Memo2, 2, 0, 1, 2);
    Memo3 = nomeado(new QPlainTextEdit(TabImp), "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setPlainText(QStringLiteral(
        "Devido a constantes erros gerados no Sintegra pelos programas de faturamento, os produtos lidos "
        "do arquivo servem somente para montar o inventário. Prefira sempre a contagem física do estoque, "
        "ou o inventário emitido pelo próprio programa de faturamento."));
    g->addWidget(Memo3, 2, 2);

    LabelLinha = nomeado(new QLabel(QStringLiteral("Linha: 0"), TabImp), "LabelLinha");
    Gauge2 = nomeado(new QProgressBar(TabImp), "Gauge2");
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);
    btnImp = nomeado(new QPushButton(QStringLiteral("Importar"), TabImp), "btnImp");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Fechar"), TabImp), "BitBtn2");
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(LabelLinha);
    baixo->addWidget(Gauge2, 1);
    baixo->addWidget(btnImp);
    baixo->addWidget(BitBtn2);
    g->addLayout(baixo, 3, 0, 1, 3);
}

bool TFF_Sintegra::eventFilter(QObject *watched, QEvent *event)
{
    // A button under the mouse takes the keyboard focus.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched); b && b->isEnabled())
            b->setFocus(Qt::MouseFocusReason);
    return kx::ui::Form::eventFilter(watched, event);
}

void TFF_Sintegra::BitBtn1Click()
{
    if (!FF_FISCAL) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Abra o módulo fiscal no período desejado antes de gerar o Sintegra."));
        return;
    }
    kx::fiscal::OpcoesSintegra opcoes;
    opcoes.convenio = RadioGroup1->itemIndex();
    opcoes.natureza = RadioGroup2->itemIndex();
    opcoes.finalidade = RadioGroup3->itemIndex();
    opcoes.valorContabil = RadioGroup4->itemIndex();
    opcoes.inventario = kx::fiscal::perguntaInventario(FF_FISCAL->edtDataf->text())
                        && dialogs().confirm(QStringLiteral("Gerar o registro de Inventário (Registro 74) ?"));
    RadioGroup1->setFocus();

    kx::fiscal::LivrosSintegra livros;
    livros.dataInicial = FF_FISCAL->edtDatai->text();
    livros.dataFinal = FF_FISCAL->edtDataf->text();
    livros.atualizaEntrada = [] { FF_FISCAL->Atualiza_E(); };
    livros.atualizaSaida = [] { FF_FISCAL->Atualiza_S(); };
    kx::fiscal::GeradorSintegra gerador(livros, opcoes);
    gerador.progresso = [this](int p) { Gauge1->setValue(p); };
    const kx::fiscal::ArquivoSintegra arquivo = gerador.gera();
    kx::arquivo::gravaEditorTxt(arquivo.registros, false);
    if (!arquivo.erros.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Registros com problemas no arquivo Sintegra:\r\n")
                              + arquivo.erros.join(QStringLiteral("\r\n")));

    const QString destino = kx::arquivo::entregaEditorTxt(QStringLiteral("sintegra.txt"), QStringLiteral("C:\\"));
    m_salvo = !destino.isEmpty();
    m_arquivo = m_salvo ? destino : QStringLiteral("sintegra.txt");
    BitBtn4->setEnabled(true);
}

void TFF_Sintegra::BitBtn7Click()
{
    // Only where the installation says the programs are: a search of a whole
    // drive could start whatever copy it met first.
    const QString ano = FF_FISCAL ? FF_FISCAL->edtDatai->text().mid(6, 4) : QString();
    const kx::sys::ProgramLocator programas(kx::KordexIni().programFolders());
    QString validador = programas.find(QStringLiteral("ValidadorSintegra2014.exe"));
    bool ok = false;
    const int numeroAno = ano.toInt(&ok);
    if (validador.isEmpty() && ok)
        validador = programas.find(QStringLiteral("ValidadorSintegra%1.exe").arg(numeroAno - 1));
    if (validador.isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não Existe o Programa Sintegra do ano ") + ano
                                                  + QStringLiteral(" instalado neste Computador,\r\nInstale e Retorne"));
        return;
    }
    kx::sys::runAndWait(validador);
}

void TFF_Sintegra::BitBtn4Click()
{
    // The file saved, or Editor.txt, which holds the same when the dialog was cancelled.
    QVariantMap valores;
    if (m_salvo)
        valores.insert(QStringLiteral("arquivo"), m_arquivo);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1, valores);
}

void TFF_Sintegra::BitBtn2Click()
{
    close();
}

void TFF_Sintegra::TabImpShow()
{
    mostraPasta(QDir::drives().isEmpty() ? QDir::rootPath() : QDir::drives().constFirst().absolutePath());
    Memo3->setVisible(DM->OS_Empresas->field(QStringLiteral("MPROD"))->asString().trimmed() == QLatin1String("S"));
}

void TFF_Sintegra::mostraPasta(const QString &pasta)
{
    m_pasta = pasta;
    const QDir dir(pasta);
    DirectoryListBox1->clear();
    DirectoryListBox1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    FileListBox1->clear();
    FileListBox1->addItems(dir.entryList({QStringLiteral("S*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TFF_Sintegra::btnImpClick()
{
    const QListWidgetItem *escolhido = FileListBox1->currentItem();
    if (!escolhido) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Escolha o arquivo Sintegra a importar."));
        return;
    }
    const QString caminho = QDir(m_pasta).filePath(escolhido->text());
    const bool produtos =
        DM->OS_Empresas->field(QStringLiteral("MPROD"))->asString().trimmed() == QLatin1String("S")
        && dialogs().confirm(QStringLiteral(
               "Quer mesmo importar produtos?\r\nIsto pode demorar muito\r\nVerifique se realemte é necessário\r\n\r\n"
               "Para parar de fazer esta pergunta\r\nVá em Cadastro de Empresas na aba Fiscal e desmarque produtos"));

    kx::fiscal::ImportaSintegra importacao(*DM);
    importacao.produtos(produtos);
    importacao.ecfPorSequencia(RadioGroup5->itemIndex() == 1);
    importacao.aviso = [](const QString &texto) { dialogs().message(MessageKind::Error, texto); };
    importacao.progresso = [this](int linha, int total) {
        Gauge2->setValue(total > 0 ? std::min(100, linha * 100 / total) : 0);
        LabelLinha->setText(QStringLiteral("Linha: %1 de %2").arg(linha).arg(total));
        QCoreApplication::processEvents();
    };
    // A second start while the first runs would read the same lines twice.
    btnImp->setEnabled(false);
    const kx::fiscal::ResultadoSintegra r = importacao.importa(caminho);
    btnImp->setEnabled(true);
    if (!r.periodo.isEmpty())
        Label1->setText(r.periodo);
    for (const QString &linha : r.erros)
        Memo2->appendPlainText(linha);
    // The series the import created show in the fiscal forms.
    if (r.concluida)
        kx::data::reabre(DM->FS_Aidf, {QStringLiteral("select * from F_AIDF where COD_EMP = :emp order by ESPECIE, SERIE"),
                                       {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
    dialogs().message(MessageKind::Error, r.concluida ? r.conclusao : r.recusa);
    Gauge2->setValue(0);
}
