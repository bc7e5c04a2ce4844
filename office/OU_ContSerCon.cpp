#include "office/OU_ContSerCon.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

QString colunaAtual(Dataset *ds, const char *coluna)
{
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return QString();
    const Field *f = ds->findField(QLatin1String(coluna));
    return f ? f->value().toString() : QString();
}

ParteContrato parteDe(const std::function<QString(const char *)> &v)
{
    ParteContrato p;
    p.razaoSocial = v("RAZAO_SOCIAL");
    p.endereco = v("ENDERECO");
    p.numero = v("NUMERO");
    p.complemento = v("COMPLEMENTO");
    p.bairro = v("BAIRRO");
    p.cidade = v("CIDADE");
    p.estado = v("ESTADO");
    p.cpfCnpj = v("CPF_CNPJ");
    p.numCrc = v("NUM_CRC");
    return p;
}

} // namespace

TOF_ContSerCon::TOF_ContSerCon(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_ContSerCon"));
    setWindowTitle(QStringLiteral("Contrato de Serviços Contábeis"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇOS CONTÁBEIS"), this));
    lblEmpresa = nomeado(new QLabel(this), "lblEmpresa");
    raiz->addWidget(lblEmpresa);
    auto *campos = new QFormLayout;
    raiz->addLayout(campos);
    edtHono = nomeado(new QLineEdit(this), "edtHono");
    campos->addRow(QStringLiteral("Confirme o valor do Honorário ......"), edtHono);
    edtExtenso = nomeado(new QLineEdit(this), "edtExtenso");
    edtExtenso->setMaxLength(80);
    campos->addRow(QStringLiteral("Por Extenso ......"), edtExtenso);
    edtTestemunha1 = nomeado(new QLineEdit(this), "edtTestemunha1");
    campos->addRow(QStringLiteral("Testemunha 1 ......"), edtTestemunha1);
    edtTestemunha2 = nomeado(new QLineEdit(this), "edtTestemunha2");
    campos->addRow(QStringLiteral("Testemunha 2 ......"), edtTestemunha2);
    edtData = nomeado(new kx::ui::MaskedEdit(this), "edtData");
    edtData->setEditMask(QStringLiteral("99/99/9999;1;_"));
    campos->addRow(QStringLiteral("Data de Emissão :"), edtData);
    raiz->addWidget(new QLabel(QStringLiteral("OUTRA CLAUSULA ADICIONADA"), this));
    edtClausula = nomeado(new QPlainTextEdit(this), "edtClausula");
    raiz->addWidget(edtClausula, 1);
    auto *botoes = new QHBoxLayout;
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualisar"), this), "BitBtn1");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (auto *b : {BitBtn1, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    setCloseButton(BtSair);
    connect(edtHono, &QLineEdit::textEdited, this, &TOF_ContSerCon::edtHonoChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TOF_ContSerCon::BitBtn1Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TOF_ContSerCon::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_ContSerCon::FormShow()
{
    edtData->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    lblEmpresa->setText(colunaAtual(DM->OS_Empresas, "COD_EMP") + QLatin1Char('/')
                        + colunaAtual(DM->OS_Empresas, "RAZAO_SOCIAL"));
    double sm = 0, abono = 0;
    try {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select first 1 SM, ABONO from O_IM order by ANO desc, MES desc"));
        q.open();
        if (!q.eof()) {
            sm = q.value(0).toDouble();
            abono = q.value(1).toDouble();
        }
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    const double percentual = colunaAtual(DM->OS_Empresas, "SMPG").toDouble();
    const double honorario = ContratoServicos::honorarioProposto(sm, abono, percentual);
    edtHono->setText(ContratoServicos::textoHonorario(honorario));
    edtExtenso->setText(ContratoServicos::extensoHonorario(honorario));
}

void TOF_ContSerCon::edtHonoChange()
{
    // The words follow the fee as it is typed.
    double valor = 0;
    edtExtenso->setText(TryStrToFloat(edtHono->text(), valor) ? ContratoServicos::extensoHonorario(valor) : QString());
}

bool TOF_ContSerCon::contrato(ContratoServicos &c) const
{
    const QString problema = kx::ui::dateProblem(edtData->value());
    if (!problema.isEmpty()) {
        dialogs().message(MessageKind::Error, problema);
        return false;
    }
    double valor = 0;
    if (!TryStrToFloat(edtHono->text(), valor)) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é um valor numérico válido.").arg(edtHono->text().trimmed()));
        return false;
    }
    if (valor < 0 || valor > ContratoServicos::HonorarioMaximo) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("O honorário deve ser maior ou igual a zero e menor que 1.000.000,00."));
        return false;
    }
    c.cliente = parteDe([](const char *col) { return colunaAtual(DM->OS_Empresas, col); });
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select first 1 * from O_VARIAVEL"));
    q.open();
    c.escritorio = parteDe([&q](const char *col) { return q.eof() ? QString() : q.value(QLatin1String(col)).toString(); });
    c.honorario = edtHono->text();
    c.extenso = edtExtenso->text();
    c.testemunha1 = edtTestemunha1->text();
    c.testemunha2 = edtTestemunha2->text();
    c.data = kx::ui::typedDate(edtData->value());
    c.clausulaAdicional = edtClausula->toPlainText();
    return true;
}

void TOF_ContSerCon::BitBtn1Click()
{
    ContratoServicos c;
    try {
        if (!contrato(c))
            return;
        c.documento().preview(QStringLiteral("Contrato de Prestação de Serviços Contábeis"));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void registraContrato()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_ContSerCon"), &kx::ui::abreFormulario<TOF_ContSerCon>);
}

} // namespace kx::office
