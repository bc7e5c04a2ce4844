#include "services/SQ_LivroISS.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "services/DadosArquivos.h"
#include "services/LivroIss.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using namespace kx::services;

TSR_LivroISS::TSR_LivroISS(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("SR_LivroISS"));
    setWindowTitle(QStringLiteral("Livro de ISS"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Livro de ISS"), this);
    titulo->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 6px;"));
    layout->addWidget(titulo);

    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto *grade = new QGridLayout(periodo);
    static const char *const meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int i = 0; i < 12; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(meses[i]), periodo);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        grade->addWidget(CheckBox[i], i % 6, i / 6);
    }
    CheckBox[12] = new QCheckBox(QStringLiteral("Todos Meses"), periodo);
    CheckBox[12]->setObjectName(QStringLiteral("CheckBox13"));
    grade->addWidget(CheckBox[12], 6, 0, 1, 2);
    connect(CheckBox[12], &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < 12; ++i)
            CheckBox[i]->setChecked(marcado);
    });

    auto *parametros = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *form = new QFormLayout(parametros);
    auto campo = [&](QLineEdit *&e, const char *nome, const QString &rotulo, const QString &texto) {
        e = new QLineEdit(texto, parametros);
        e->setObjectName(QLatin1String(nome));
        form->addRow(rotulo, e);
    };
    campo(edtNumOrdem, "edtNumOrdem", QStringLiteral("Número de Ordem"), QStringLiteral("1"));
    campo(edtQvias, "edtQvias", QStringLiteral("Quantidade de Vias"), QStringLiteral("1"));
    campo(edtNPP, "edtNPP", QStringLiteral("Número da próxima página"), QStringLiteral("2"));
    campo(edtNatureza, "edtNatureza", QStringLiteral("Natureza do Serviço"), QStringLiteral("Prestação de Serviços"));
    edtNatureza->setMaxLength(50);
    edtImprSM = new QCheckBox(QStringLiteral("Imprime página sem movimento ?"), parametros);
    edtImprSM->setObjectName(QStringLiteral("edtImprSM"));
    edtImprSM->setChecked(true);
    form->addRow(edtImprSM);
    CheckBox14 = new QCheckBox(QStringLiteral("Imprime desdobramento por Estado/Município ?"), parametros);
    CheckBox14->setObjectName(QStringLiteral("CheckBox14"));
    form->addRow(CheckBox14);

    auto *meio = new QHBoxLayout;
    meio->addWidget(periodo);
    meio->addWidget(parametros, 1);
    layout->addLayout(meio);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);

    auto *barra = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const QString &texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        barra->addWidget(b);
    };
    botao(BitBtn3, "BitBtn3", QStringLiteral("&Imprimir / Visualizar"));
    botao(btnVis, "btnVis", QStringLiteral("&Enviar por E-mail"));
    barra->addStretch();
    botao(btnFec, "btnFec", QStringLiteral("&Fechar"));
    btnVis->setEnabled(false);
    layout->addLayout(barra);
    setCloseButton(btnFec);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &TSR_LivroISS::BitBtn3Click);
    connect(btnVis, &QPushButton::clicked, this, &TSR_LivroISS::btnVisClick);
}

void TSR_LivroISS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

QString TSR_LivroISS::periodo(const char *nome) const
{
    return property(nome).toString();
}

void TSR_LivroISS::FormShow()
{
    edtNumOrdem->setFocus();
    const QString inicio = periodo("edtDatai"), fim = periodo("edtDataf");
    if (inicio.mid(3, 2) == QLatin1String("01") && fim.mid(3, 2) == QLatin1String("12")) {
        for (QCheckBox *c : CheckBox)
            c->setChecked(true);
        return;
    }
    const QDate di = QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")),
                df = QDate::fromString(fim, QStringLiteral("dd/MM/yyyy"));
    if (!di.isValid() || !df.isValid())
        return;
    for (QDate d(di.year(), di.month(), 15); d < df; d = d.addDays(30))
        CheckBox[d.month() - 1]->setChecked(true);
}

void TSR_LivroISS::BitBtn3Click()
{
    ParametrosLivro p;
    const auto vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias)
        return;
    p.vias = *vias;
    const auto proxima = kx::ui::inteiroDigitado(edtNPP->text());
    if (!proxima)
        return;
    p.proximaPagina = *proxima;
    p.numeroOrdem = edtNumOrdem->text();
    p.natureza = edtNatureza->text();
    p.paginaSemMovimento = edtImprSM->isChecked();
    p.desdobramento = CheckBox14->isChecked();
    p.ano = periodo("edtDatai").mid(6, 4).toInt();
    btnVis->setEnabled(true);
    Gauge1->setValue(0);

    Dataset *emp = DM->OS_Empresas;
    auto t = [emp](const char *c) { return emp->field(QLatin1String(c))->asString(); };
    EmpresaRelatorio e;
    e.codEmp = emp->field(QStringLiteral("COD_EMP"))->asInteger();
    e.razaoSocial = t("RAZAO_SOCIAL");
    e.cpfCnpj = t("CPF_CNPJ");
    e.inscricaoMunicipal = t("INSCRICAO_MUNICIPAL");
    e.endereco = t("ENDERECO");
    e.numero = t("NUMERO");
    e.complemento = t("COMPLEMENTO");
    e.bairro = t("BAIRRO");
    e.cidade = t("CIDADE");
    e.estado = t("ESTADO");
    e.cep = t("CEP");

    std::vector<MesLivro> meses;
    std::vector<std::pair<QDate, QDate>> intervalos;
    const bool todos = CheckBox[12]->isChecked();
    for (int m = 1; m <= 12; ++m) {
        if (!todos && !CheckBox[m - 1]->isChecked())
            continue;
        const QDate inicio(p.ano, m, 1);
        if (!inicio.isValid())
            continue;
        const QDate fim(p.ano, m, inicio.daysInMonth());
        intervalos.emplace_back(inicio, fim);
        meses.push_back({m, notasLivro(e.codEmp, inicio, fim)});
        Gauge1->setValue(int(meses.size() * 100 / 12));
    }
    std::vector<NotaDesdobramento> desdobramento;
    if (p.desdobramento)
        desdobramento = notasDesdobramento(e.codEmp, intervalos);

    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setFoldAccents(true);
        escreveLivroIss(job, p, e, emp->field(QStringLiteral("ALISS"))->asDouble(), meses, desdobramento);
        const QString editor = kx::sys::programFile(QStringLiteral("Editor.txt"));
        if (job.isOpen()) {
            job.saveText(editor);
            job.setPreview(true);
            job.close();
        } else {
            QFile vazio(editor);
            if (vazio.open(QIODevice::WriteOnly | QIODevice::Truncate))
                vazio.close();
        }
    } catch (const kx::print::PrintError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
    Gauge1->setValue(0);
}

void TSR_LivroISS::btnVisClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("10")}});
}
