#include "fiscal/FR_LivrosFiscais.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/FiscalPeriodo.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextReportOutput.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "platform/ui/DataChoice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace livros_form {

QString empresa(const char *coluna)
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QLatin1String(coluna)).toString().trimmed() : QString();
}

bool contribuinteIpi()
{
    return empresa("MIPI") == QLatin1String("S");
}

} // namespace livros_form

FormLivroFiscal::FormLivroFiscal(const QString &nome, const QString &titulo, QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    m_campos = new QFormLayout;
    auto *periodo = new QHBoxLayout;
    edtDatai = nomeado(new QLineEdit(this), "edtDatai");
    edtDataf = nomeado(new QLineEdit(this), "edtDataf");
    for (QLineEdit *e : {edtDatai, edtDataf})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    periodo->addWidget(edtDatai);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(edtDataf);
    m_campos->addRow(QStringLiteral("Período:"), periodo);
    edtPagina = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtPagina");
    edtVias = nomeado(new QLineEdit(QStringLiteral("1"), this), "edtVias");
    m_campos->addRow(QStringLiteral("Página inicial:"), edtPagina);
    m_campos->addRow(QStringLiteral("Vias:"), edtVias);
    l->addLayout(m_campos);
    auto *b = new QHBoxLayout;
    btnImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir"), this), "btnImprimir");
    btnVisualizar = nomeado(new QPushButton(QStringLiteral("&Visualizar"), this), "btnVisualizar");
    btnFechar = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");
    for (QPushButton *p : {btnImprimir, btnVisualizar, btnFechar}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    setCloseButton(btnFechar);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { imprime(false); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { imprime(true); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    if (FF_FISCAL) {
        edtDatai->setText(FF_FISCAL->edtDatai->text());
        edtDataf->setText(FF_FISCAL->edtDataf->text());
    }
}

int FormLivroFiscal::codEmp() const
{
    return livros_form::empresa("COD_EMP").toInt();
}

void FormLivroFiscal::completaEmpresa(kx::fiscal::CabecalhoLivro &c) const
{
    c.razaoSocial = livros_form::empresa("RAZAO_SOCIAL");
    c.inscricaoEstadual = livros_form::empresa("INSCRICAO_ESTADUAL");
    c.cnpj = livros_form::empresa("CPF_CNPJ");
}

bool FormLivroFiscal::imprime(bool visualizar)
{
    kx::fiscal::CabecalhoLivro c;
    try {
        c.inicio = kx::fiscal::dataDoTexto(edtDatai->text());
        c.fim = kx::fiscal::dataDoTexto(edtDataf->text());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return false;
    }
    if (c.fim < c.inicio) {
        dialogs().message(MessageKind::Error, QStringLiteral("A data final é anterior à inicial."));
        return false;
    }
    const std::optional<int> pagina = kx::ui::inteiroDigitado(edtPagina->text());
    if (!pagina)
        return false;
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtVias->text());
    if (!vias)
        return false;
    c.primeiraPagina = *pagina;
    c.vias = qMax(1, *vias);
    completaEmpresa(c);
    return kx::print::runTextReport(windowTitle(), visualizar, [this, &c](kx::print::TextPrintJob &job) {
        kx::fiscal::configuraLivro(job);
        escreve(job, c);
    });
}

TFR_Entrada::TFR_Entrada(QWidget *parent)
    : FormLivroFiscal(QStringLiteral("FR_Entrada"), QStringLiteral("Livro de Entradas"), parent)
{
}

void FormLivroFiscal::escreveRegistro(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c,
                                      bool entrada) const
{
    using namespace kx::fiscal;
    DadosLivroRegistro d{c, entrada, livros_form::contribuinteIpi(),
                         leLivro(DM->DB_Main, DM->Tran_Main, codEmp(), c.inicio, c.fim, entrada),
                         classesSitr(DM->DB_Main, DM->Tran_Main)};
    imprimeLivroRegistro(job, d);
}

void TFR_Entrada::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    escreveRegistro(job, c, true);
}

TFR_Saida::TFR_Saida(QWidget *parent)
    : FormLivroFiscal(QStringLiteral("FR_Saida"), QStringLiteral("Livro de Saídas"), parent)
{
}

void TFR_Saida::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    escreveRegistro(job, c, false);
}

TFR_IPIPI::TFR_IPIPI(QWidget *parent)
    : FormLivroFiscal(QStringLiteral("FR_IPIPI"), QStringLiteral("Livro Registro de Apuração de IPI"), parent)
{
    edtSaldo = nomeado(new QLineEdit(QStringLiteral("0,00"), this), "edtSaldo");
    campos()->addRow(QStringLiteral("Saldo credor anterior:"), edtSaldo);
}

void TFR_IPIPI::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    using namespace kx::fiscal;
    double saldo = 0;
    if (!TryStrToFloat(edtSaldo->text(), saldo) || saldo < 0)
        throw kx::print::PrintError(QStringLiteral("O saldo credor anterior '") + edtSaldo->text().trimmed() +
                                    QStringLiteral("' não é um valor válido."));
    // The selector's ten-day periods; "Todos" and a company without it
    // assess by month.
    const int decendio = FF_FISCAL && livros_form::contribuinteIpi() ? FF_FISCAL->RadioGroup8->itemIndex() : 0;
    const QList<PeriodoIpi> periodos = periodosIpi(c.inicio, c.fim, decendio >= 1 && decendio <= 3);
    DadosLivroIpi d{c, apuraIpi(periodos, leLivro(DM->DB_Main, DM->Tran_Main, codEmp(), c.inicio, c.fim, true),
                                leLivro(DM->DB_Main, DM->Tran_Main, codEmp(), c.inicio, c.fim, false), saldo)};
    imprimeLivroIpi(job, d);
}

namespace kx::fiscal {

void registraLivrosFiscais()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TFR_Entrada"), &kx::ui::abreFormulario<TFR_Entrada>);
    ModuleRegistry::registra(QStringLiteral("TFR_Saida"), &kx::ui::abreFormulario<TFR_Saida>);
    ModuleRegistry::registra(QStringLiteral("TFR_IPIPI"), &kx::ui::abreFormulario<TFR_IPIPI>);
}

} // namespace kx::fiscal
