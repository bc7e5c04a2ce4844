#include "fiscal/FR_Ciap.h"

#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/PedidoUsoSistema.h"
#include "platform/db/Dataset.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace livros_ciap_form {

QVariant daEmpresa(const char *coluna)
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QLatin1String(coluna)) : QVariant();
}

QString textoDaEmpresa(const char *coluna)
{
    return daEmpresa(coluna).toString().trimmed();
}

} // namespace livros_ciap_form

FormLivroCiap::FormLivroCiap(const QString &nome, const QString &titulo, QWidget *parent)
    : FormLivroFiscal(nome, titulo, parent)
{
}

kx::fiscal::DadosCiap FormLivroCiap::dadosCiap(const kx::fiscal::CabecalhoLivro &c) const
{
    using namespace kx::fiscal;
    const int emp = livros_ciap_form::daEmpresa("COD_EMP").toInt();
    const QDate de(c.inicio.year(), c.inicio.month(), 1);
    const QDate ate(c.fim.year(), c.fim.month(), c.fim.daysInMonth());
    return {c, leBensCiap(DM->DB_Main, DM->Tran_Main, emp),
            saidasPorMes(de, ate, leLivro(DM->DB_Main, DM->Tran_Main, emp, de, ate, false),
                         classesSitr(DM->DB_Main, DM->Tran_Main))};
}

TFR_Ciap_ModC::TFR_Ciap_ModC(QWidget *parent)
    : FormLivroCiap(QStringLiteral("FR_Ciap_ModC"), QStringLiteral("CIAP - Modelo C"), parent)
{
}

void TFR_Ciap_ModC::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    kx::fiscal::imprimeCiap(job, dadosCiap(c), kx::fiscal::ModeloCiap::C);
}

TFR_Ciap_ModD::TFR_Ciap_ModD(QWidget *parent)
    : FormLivroCiap(QStringLiteral("FR_Ciap_ModD"), QStringLiteral("CIAP - Modelo D"), parent)
{
}

void TFR_Ciap_ModD::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    kx::fiscal::imprimeCiap(job, dadosCiap(c), kx::fiscal::ModeloCiap::D);
}

TFR_LisBensCiap::TFR_LisBensCiap(QWidget *parent)
    : FormLivroCiap(QStringLiteral("FR_LisBensCiap"), QStringLiteral("Lista dos Bens Cadastrados - CIAP"), parent)
{
}

void TFR_LisBensCiap::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    kx::fiscal::DadosCiap d;
    d.cabecalho = c;
    d.bens = kx::fiscal::leBensCiap(DM->DB_Main, DM->Tran_Main, livros_ciap_form::daEmpresa("COD_EMP").toInt());
    kx::fiscal::imprimeListaBensCiap(job, d);
}

TFR_ResMesCiap::TFR_ResMesCiap(QWidget *parent)
    : FormLivroCiap(QStringLiteral("FR_ResMesCiap"), QStringLiteral("Resumo Mensal dos Créditos - CIAP"), parent)
{
    const QDate inicio = QDate::fromString(edtDatai->text(), QStringLiteral("dd/MM/yyyy"));
    const int ano = inicio.isValid() ? inicio.year() : kx::clock::today().year();
    edtDatai->setText(QDate(ano, 1, 1).toString(QStringLiteral("dd/MM/yyyy")));
    edtDataf->setText(QDate(ano, 12, 31).toString(QStringLiteral("dd/MM/yyyy")));
}

void TFR_ResMesCiap::escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c)
{
    kx::fiscal::imprimeResumoCiap(job, dadosCiap(c));
}

TFR_PedUsoSE::TFR_PedUsoSE(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FR_PedUsoSE"));
    setWindowTitle(QStringLiteral("Modelo de Pedido de Uso de Sistema Eletrônico - PED"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Rascunho do pedido com os dados da empresa, para conferência e impressão."), this));
    auto *b = new QHBoxLayout;
    btnVisualizar = nomeado(new QPushButton(QStringLiteral("&Visualizar"), this), "btnVisualizar");
    btnPdf = nomeado(new QPushButton(QStringLiteral("Gerar &PDF"), this), "btnPdf");
    btnFechar = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");
    for (QPushButton *p : {btnVisualizar, btnPdf, btnFechar}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    setCloseButton(btnFechar);
    connect(btnVisualizar, &QPushButton::clicked, this, &TFR_PedUsoSE::btnVisualizarClick);
    connect(btnPdf, &QPushButton::clicked, this, &TFR_PedUsoSE::btnPdfClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

kx::fiscal::DadosPedidoUso TFR_PedUsoSE::dados() const
{
    using livros_ciap_form::textoDaEmpresa;
    kx::fiscal::DadosPedidoUso d;
    d.razaoSocial = textoDaEmpresa("RAZAO_SOCIAL");
    d.cnpj = textoDaEmpresa("CPF_CNPJ");
    d.inscricaoEstadual = textoDaEmpresa("INSCRICAO_ESTADUAL");
    d.endereco = textoDaEmpresa("ENDERECO");
    d.numero = textoDaEmpresa("NUMERO");
    d.bairro = textoDaEmpresa("BAIRRO");
    d.cidade = textoDaEmpresa("CIDADE");
    d.estado = textoDaEmpresa("ESTADO");
    d.cep = textoDaEmpresa("CEP");
    d.ipi = textoDaEmpresa("MIPI") == QLatin1String("S");
    d.ciap = textoDaEmpresa("MCIAP") == QLatin1String("S");
    Dataset *v = DM->OS_Variavel;
    if (v->isOpen() && v->hasCurrentRow())
        d.escritorio = v->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
    d.data = kx::clock::today();
    return d;
}

void TFR_PedUsoSE::btnVisualizarClick()
{
    kx::report::ReportDocument doc;
    kx::fiscal::montaPedidoUso(doc, dados());
    doc.preview(windowTitle());
}

void TFR_PedUsoSE::btnPdfClick()
{
    kx::report::ReportDocument doc;
    kx::fiscal::montaPedidoUso(doc, dados());
    try {
        kx::report::saveAsPdf(doc, QDir(QDir::homePath()).filePath(QStringLiteral("PedidoUsoSistema.pdf")),
                              QStringLiteral("Arquivos PDF (*.pdf)"), windowTitle());
    } catch (const kx::report::ReportError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

namespace kx::fiscal {

void registraLivrosCiap()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TFR_Ciap_ModC"), &kx::ui::abreFormulario<TFR_Ciap_ModC>);
    ModuleRegistry::registra(QStringLiteral("TFR_Ciap_ModD"), &kx::ui::abreFormulario<TFR_Ciap_ModD>);
    ModuleRegistry::registra(QStringLiteral("TFR_LisBensCiap"), &kx::ui::abreFormulario<TFR_LisBensCiap>);
    ModuleRegistry::registra(QStringLiteral("TFR_ResMesCiap"), &kx::ui::abreFormulario<TFR_ResMesCiap>);
    ModuleRegistry::registra(QStringLiteral("TFR_PedUsoSE"), &kx::ui::abreFormulario<TFR_PedUsoSE>);
}

} // namespace kx::fiscal
