#include "office/RU_PROTO.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "office/PeriodoRecibo.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::nomeado;

namespace {

QString textoDe(Dataset *ds, const char *coluna)
{
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return QString();
    const Field *f = ds->findField(QLatin1String(coluna));
    return f ? f->value().toString().trimmed() : QString();
}

// The month row's columns of lines 1 to 9: amount and due date.
const char *const ColunasMes[9][2] = {{"GRPS", "GPSV"},     {"FGTS", "FGTSV"},   {"SIMPLES", "SIMPLESV"},
                                      {"ISS", "ISSV"},      {"ICMS", "ICMSV"},   {"PIS", "PISV"},
                                      {"COFINS", "COFINSV"}, {"IRPJ", "IRPJV"},  {"CSOCIAL", "CSOCIALV"}};

} // namespace

TRF_PROTO::TRF_PROTO(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_PROTO"));
    setWindowTitle(QStringLiteral("Protocolo"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Impressão do Protocolo"), this));
    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);
    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(IBQuery1);
    corpo->addWidget(DBGrid1, 1);

    auto *linhas = new QGridLayout;
    corpo->addLayout(linhas, 2);
    const auto &padrao = documentosPadrao();
    for (int i = 0; i < 12; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        edtDesc[i] = nomeado(new QLineEdit(QString::fromLatin1(padrao[i]), this), QByteArray("edtDesc" + n).constData());
        edtRef[i] = nomeado(new kx::ui::MaskedEdit(this), QByteArray("edtRef" + n).constData());
        edtRef[i]->setEditMask(QStringLiteral("99/9999;1;_"));
        edtValor[i] = nomeado(new QLineEdit(QStringLiteral("   0,00"), this), QByteArray("edtValor" + n).constData());
        edtVenc[i] = nomeado(new kx::ui::MaskedEdit(this), QByteArray("edtVenc" + n).constData());
        edtVenc[i]->setEditMask(QStringLiteral("99/99/0000;1;_"));
        linhas->addWidget(edtDesc[i], i, 0);
        linhas->addWidget(edtRef[i], i, 1);
        linhas->addWidget(edtValor[i], i, 2);
        linhas->addWidget(edtVenc[i], i, 3);
    }
    auto *nota = new QLabel(QStringLiteral("-> Só Imprime para os itens que possuirem data de vencimento <-"), this);
    nota->setStyleSheet(QStringLiteral("color: red"));
    linhas->addWidget(nota, 12, 0, 1, 4);
    edtObs = nomeado(new QLineEdit(this), "edtObs");
    edtQvias = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQvias");
    linhas->addWidget(new QLabel(QStringLiteral("Obs.:"), this), 13, 0);
    linhas->addWidget(edtObs, 13, 1, 1, 3);
    linhas->addWidget(new QLabel(QStringLiteral("Qtd Vias:"), this), 14, 0);
    linhas->addWidget(edtQvias, 14, 1);

    auto *botoes = new QHBoxLayout;
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualizar"), this), "BitBtn1");
    btnVis = nomeado(new QPushButton(QStringLiteral("Visualiza / Envia p/ E-mail"), this), "btnVis");
    btnVis->setEnabled(false);
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (auto *b : {BitBtn1, btnVis, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    setCloseButton(BtSair);

    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TRF_PROTO::AbreArquivo);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TRF_PROTO::AbreArquivo);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_PROTO::BitBtn1Click);
    connect(btnVis, &QPushButton::clicked, this, &TRF_PROTO::btnVisClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TRF_PROTO::~TRF_PROTO() = default;

void TRF_PROTO::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TRF_PROTO::FormShow()
{
    referencia = PeriodoRecibo::de(PeriodoRecibo::competenciaProposta(kx::clock::today()))->inicio;
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    QString sql = QStringLiteral("SELECT * from O_Empresa\nWHERE ativa <> 'N' or ativa is null");
    const QString ordem = kx::data::ordemEmpresas(DM->OS_Variavel->isEmpty() ? QVariant()
                                                  : DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")));
    if (!ordem.isEmpty())
        sql += QLatin1Char('\n') + ordem;
    kx::data::reabre(IBQuery1, {sql, {}});
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cód Emp")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid1->setFocus();
}

void TRF_PROTO::AbreArquivo()
{
    if (!IBQuery1->isOpen() || !IBQuery1->hasCurrentRow())
        return;
    const QDate fim = referencia.addMonths(1).addDays(-1);
    kx::data::reabre(DM->OS_Acm, {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp\n"
                                                 "AND dataa >= :ini\nAND dataa <= :fim"),
                                  {{QStringLiteral("emp"), IBQuery1->value(QStringLiteral("COD_EMP"))},
                                   {QStringLiteral("ini"), QDateTime(referencia, QTime(0, 0))},
                                   {QStringLiteral("fim"), QDateTime(fim, QTime(23, 59, 59, 999))}}});
    for (int i = 0; i < 10; ++i)
        edtRef[i]->setValue(referencia.toString(QStringLiteral("MM/yyyy")));
    Dataset *acm = DM->OS_Acm;
    // Without the month's row, or without an amount, the line is left as it is.
    if (acm->isEmpty())
        return;
    acm->first();
    for (int i = 0; i < 9; ++i) {
        const QVariant valor = acm->value(QLatin1String(ColunasMes[i][0]));
        if (valor.isNull())
            continue;
        edtValor[i]->setText(FloatToStr(valor.toDouble()));
        const QVariant venc = acm->value(QLatin1String(ColunasMes[i][1]));
        edtVenc[i]->setValue(venc.isNull() ? QString() : venc.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

Protocolo TRF_PROTO::protocolo() const
{
    Protocolo p;
    p.escritorio = textoDe(DM->OS_Variavel, "RAZAO_SOCIAL");
    p.telefonesEscritorio = textoDe(DM->OS_Variavel, "TELEFONES");
    p.empresa = textoDe(IBQuery1, "RAZAO_SOCIAL");
    p.telefonesEmpresa = textoDe(IBQuery1, "TELEFONES");
    p.endereco = textoDe(IBQuery1, "ENDERECO");
    p.numero = textoDe(IBQuery1, "NUMERO");
    p.complemento = textoDe(IBQuery1, "COMPLEMENTO");
    p.bairro = textoDe(IBQuery1, "BAIRRO");
    p.cidade = textoDe(IBQuery1, "CIDADE");
    p.estado = textoDe(IBQuery1, "ESTADO");
    for (int i = 0; i < 12; ++i)
        p.documentos[i] = {edtDesc[i]->text(), edtRef[i]->value(), edtValor[i]->text(), edtVenc[i]->value()};
    p.observacao = edtObs->text();
    return p;
}

void TRF_PROTO::BitBtn1Click()
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias)
        return;
    btnVis->setEnabled(true);
    const Protocolo p = protocolo();
    kx::print::previewTextReport(QStringLiteral("Impressão do Protocolo"), [&](kx::print::TextPrintJob &job) {
        ProtocoloEntrega::escreve(job, p, *vias);
    });
}

void TRF_PROTO::btnVisClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("10")}});
}

void registraProtocolo()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_PROTO"), &kx::ui::abreFormulario<TRF_PROTO>);
}

} // namespace kx::office
