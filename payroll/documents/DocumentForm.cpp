#include "payroll/documents/DocumentForm.h"

#include "common/DateRoutines.h"
#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QShowEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

// The employees of the run: the current one joins the marks, which stay.
QList<documentos::Ficha> DocumentForm::empregadosDaRodada()
{
    Dataset *folha = DM->PS_Folha;
    QList<documentos::Ficha> lista;
    if (!folha->isOpen() || !folha->hasCurrentRow())
        return lista;
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == folha) {
        PESSOAL->DBGrid1->setMarked(folha->recNo() - 1, true);
        PESSOAL->DBGrid1->forEachMarked([&lista](Dataset &ds) { lista << documentos::Ficha::daLinha(&ds); });
    } else {
        lista << documentos::Ficha::daLinha(folha);
    }
    return lista;
}

documentos::Ficha fichaDaConsulta(const Query &q)
{
    documentos::Ficha f;
    for (int i = 0; i < q.fieldCount(); ++i)
        f.define(q.fieldName(i), q.value(i));
    return f;
}

std::optional<documentos::Horario> horarioDoCodigo(const QString &codigo)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select HENT, HSAI, IENT, ISAI, HINT, DURINTERV from P_HORARIO where LETRA = :letra"));
    q.setParam(QStringLiteral("letra"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    return documentos::Horario{q.value(QStringLiteral("HENT")).toString(), q.value(QStringLiteral("HSAI")).toString(),
                               q.value(QStringLiteral("IENT")).toString(), q.value(QStringLiteral("ISAI")).toString(),
                               q.value(QStringLiteral("HINT")).toString(), q.value(QStringLiteral("DURINTERV")).toString()};
}

QList<documentos::Ficha> DocumentForm::todosDaLista()
{
    Dataset *folha = DM->PS_Folha;
    QList<documentos::Ficha> lista;
    if (!folha->isOpen())
        return lista;
    // Read in place: moving the list would move the grid and drop its marks.
    const int linhas = folha->recordCount();
    for (int r = 0; r < linhas; ++r) {
        documentos::Ficha f;
        for (int i = 0; i < folha->fieldCount(); ++i)
            f.define(folha->fieldAt(i)->fieldName(), folha->valueAt(r, i));
        lista << f;
    }
    return lista;
}

QList<documentos::Ficha> DocumentForm::marcadosDaLista()
{
    QList<documentos::Ficha> lista;
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == DM->PS_Folha)
        PESSOAL->DBGrid1->forEachMarked([&lista](Dataset &ds) { lista << documentos::Ficha::daLinha(&ds); });
    return lista;
}

DocumentForm::DocumentForm(const Definicao &d, QWidget *parent)
    : kx::ui::Form(parent), m_def(d)
{
    setObjectName(QLatin1String(d.nome));
    setWindowTitle(d.titulo);
    setWindowFlag(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#%1 { border: 3px solid black; }").arg(objectName()));
    auto *layout = new QVBoxLayout(this);

    Panel1 = nomeado(new QLabel(d.titulo, this), "Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFixedHeight(36);
    Panel1->setStyleSheet(
        QStringLiteral("background: navy; color: aqua; font-family: Arial; font-weight: bold; font-size: 12pt;"));
    layout->addWidget(Panel1);

    auto *cabecalho = new QFrame(this);
    cabecalho->setFrameShape(QFrame::StyledPanel);
    cabecalho->setLayout(montaCabecalhoEmpregado(cabecalho, lblMat, lblCargo, lblEmpregado, lblAdmissao));
    for (QLabel *l : {lblMat, lblCargo, lblEmpregado, lblAdmissao})
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(cabecalho);
    cabecalho->setVisible(d.cabecalho);

    m_campos = new QFormLayout;
    layout->addLayout(m_campos);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    botaoImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualisar"), this), d.botaoImprimir);
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {botaoImprimir, BtSair}) {
        b->setMinimumHeight(42);
        b->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        b->installEventFilter(this);
        botoes->addWidget(b);
    }
    if (!d.arquivoEmail.isEmpty()) {
        cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar relatório por E-mail ?"), this), "cbEnvia");
        layout->addWidget(cbEnvia);
    }
    setCloseButton(BtSair);
    connect(botaoImprimir, &QPushButton::clicked, this, &DocumentForm::imprime);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);
}

DocumentForm::~DocumentForm() = default;

QLineEdit *DocumentForm::novoEditVias()
{
    auto *e = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQtdVias");
    e->setMaximumWidth(60);
    return e;
}

kx::ui::MaskedEdit *DocumentForm::novoEditData(const char *nome)
{
    return editData(this, nome);
}

void DocumentForm::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void DocumentForm::FormShow()
{
    mostraEmpregado();
}

bool DocumentForm::eventFilter(QObject *watched, QEvent *event)
{
    // The button under the mouse takes the focus.
    if (event->type() == QEvent::Enter && (watched == botaoImprimir || watched == BtSair))
        static_cast<QWidget *>(watched)->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void DocumentForm::mostraEmpregado()
{
    mostraCabecalhoEmpregado(DM->PS_Folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
}

std::optional<QDate> DocumentForm::dataDe(kx::ui::MaskedEdit *edit)
{
    try {
        return StrToDate(dataComoDigitada(edit).trimmed());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        edit->setFocus();
        return std::nullopt;
    }
}

std::optional<int> DocumentForm::viasDe(QLineEdit *edit)
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edit->text());
    if (!vias)
        edit->setFocus();
    return vias;
}

std::unique_ptr<kx::print::TextPrintJob> DocumentForm::novoJob(const documentos::DocumentoTexto &doc) const
{
    auto job = std::make_unique<kx::print::TextPrintJob>();
    kx::print::useDefaultPrinter(*job);
    doc.preparaPagina(*job);
    job->setTitle(m_def.tituloImpressao);
    job->setPreview(true);
    job->setFillLastPage(false);
    return job;
}

void DocumentForm::imprime()
{
    // Every input is checked before a job opens.
    const std::unique_ptr<documentos::DocumentoTexto> doc = documento();
    if (!doc)
        return;
    const QList<documentos::Ficha> empregados = empregadosDaRodada();
    const documentos::Ficha empresa = documentos::Ficha::daLinha(DM->OS_Empresas);
    // Editor.txt holds the whole run, also where each employee had a job.
    std::unique_ptr<kx::print::TextPrintJob> texto;
    try {
        if (doc->jobPorEmpregado()) {
            texto = novoJob(*doc);
            texto->open();
            for (const documentos::Ficha &empregado : empregados) {
                m_job = novoJob(*doc);
                m_job->open();
                doc->escreveEmpregado(*m_job, empregado, empresa);
                documentos::acrescentaPaginas(*m_job, *texto);
                fechaJob(*m_job);
            }
        } else {
            m_job = novoJob(*doc);
            m_job->open();
            doc->escreveRodada(*m_job, empregados, empresa);
        }
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    try {
        (texto ? *texto : *m_job).saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    if (!texto)
        fechaJob(*m_job);
    mostraEmpregado();
    depoisDaRodada();
    if (cbEnvia && cbEnvia->isChecked())
        enviaPorEmail();
}

void DocumentForm::fechaJob(kx::print::TextPrintJob &job)
{
    try {
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void DocumentForm::enviaPorEmail()
{
    const QString arquivo = kx::arquivo::entregaEditorTxt(m_def.arquivoEmail, QDir::homePath(),
                                                          QStringLiteral("Arquivo Texto(TXT)|*.TXT"));
    if (arquivo.isEmpty())
        return; // cancelled, or the copy failed and was shown: the box stays ticked
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                 {{QStringLiteral("anexos"), QStringList{arquivo}}});
    cbEnvia->setChecked(false);
}

} // namespace kx::payroll
