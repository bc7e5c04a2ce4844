#include "registers/OQ_Empresas.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "registers/OQ_EmpresasLista.h"
#include "registers/UEmpresasPesquisa.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::MessageKind;

namespace {

QStringList distintos(const QString &coluna, const QString &estado = {}, const QString &cidade = {})
{
    // Only the column name is placed in the text, and it is ours.
    QString sql = QStringLiteral("SELECT DISTINCT %1\nFROM O_empresa").arg(coluna);
    if (!estado.isNull())
        sql += QStringLiteral("\nWHERE estado = :estado");
    if (!cidade.isNull())
        sql += QStringLiteral("\nAND cidade = :cidade");
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(sql);
    if (!estado.isNull())
        q.setParam(QStringLiteral("estado"), estado);
    if (!cidade.isNull())
        q.setParam(QStringLiteral("cidade"), cidade);
    QStringList r;
    q.open();
    while (!q.eof()) {
        const QString v = q.value(0).toString().trimmed();
        if (!v.isEmpty())
            r << v;
        q.next();
    }
    q.close();
    return r;
}

} // namespace

TOR_Empresas::TOR_Empresas(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OR_Empresas"));
    auto *l = new QVBoxLayout(this);
    rgOrdem = new kx::ui::RadioGroup(QStringLiteral(" Ordem do Relatório "),
                                     {QStringLiteral("Razão Social"), QStringLiteral("Código da Empresa")}, this);
    rgOrdem->setItemIndex(0);
    rgOpcao = new kx::ui::RadioGroup(QStringLiteral(" Escolha a Opção para Impressão "),
                                     {QStringLiteral("&Todos as Empresas"),
                                      QStringLiteral("&Seleciona por  Estado  e/ou  Cidade  e/ou  Bairro"),
                                      QStringLiteral("&Escolhe Individualmente uma Empresa")},
                                     this);
    rgAtividade = new kx::ui::RadioGroup(QString(),
                                         {QStringLiteral("Ativas e Inativas"), QStringLiteral("Ativas"),
                                          QStringLiteral("Inativas")},
                                         this);
    rgAtividade->setItemIndex(0);
    rgSocios = new kx::ui::RadioGroup(QStringLiteral(" Imprime Sócios ? "), {QStringLiteral("Sim"), QStringLiteral("Não")},
                                      this);
    rgSocios->setItemIndex(0);
    cmbEstado = new QComboBox(this);
    cmbCidade = new QComboBox(this);
    cmbBairro = new QComboBox(this);
    auto *caixas = new QFormLayout;
    caixas->addRow(QStringLiteral("Estado"), cmbEstado);
    caixas->addRow(QStringLiteral("Cidade"), cmbCidade);
    caixas->addRow(QStringLiteral("Bairro"), cmbBairro);
    btnGerar = new QPushButton(QStringLiteral("&Gerar Relatório de Empresas"), this);
    btnEtiqueta = new QPushButton(QStringLiteral("Imprime Etiqueta(2 col 70x23)"), this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {btnGerar, btnEtiqueta, btnSair}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    l->addWidget(rgOrdem);
    l->addWidget(rgOpcao);
    l->addWidget(rgAtividade);
    l->addWidget(rgSocios);
    l->addLayout(caixas);
    l->addWidget(btnGerar);
    l->addWidget(btnEtiqueta);
    l->addWidget(btnSair);
    limpaOpcoes();
    btnGerar->setVisible(false);
    btnEtiqueta->setVisible(false);

    connect(rgOpcao, &kx::ui::RadioGroup::itemClicked, this, &TOR_Empresas::opcaoClick);
    connect(cmbEstado, &QComboBox::activated, this, &TOR_Empresas::enchCidades);
    connect(cmbCidade, &QComboBox::activated, this, &TOR_Empresas::enchBairros);
    connect(btnGerar, &QPushButton::clicked, this, &TOR_Empresas::btnGerarClick);
    connect(btnEtiqueta, &QPushButton::clicked, this, &TOR_Empresas::btnEtiquetaClick);
    connect(btnSair, &QPushButton::clicked, this, &TOR_Empresas::btnSairClick);
}

bool TOR_Empresas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched))
            b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TOR_Empresas::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    try {
        cmbEstado->clear();
        cmbEstado->addItem(QString());
        cmbEstado->addItems(distintos(QStringLiteral("estado")));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
}

void TOR_Empresas::opcaoClick(int item)
{
    btnGerar->setVisible(true);
    btnEtiqueta->setVisible(true);
    for (QComboBox *c : {cmbEstado, cmbCidade, cmbBairro})
        c->setVisible(item == 1);
    if (item != 1) {
        cmbEstado->setCurrentIndex(0);
        cmbCidade->clear();
        cmbBairro->clear();
    }
}

void kx::registers::enchLocal(QComboBox *caixa, const QString &acima, const std::function<QStringList()> &valores)
{
    caixa->clear();
    caixa->setEnabled(!acima.isEmpty());
    if (acima.isEmpty())
        return;
    caixa->addItem(QString());
    caixa->addItems(valores());
}

void TOR_Empresas::enchCidades()
{
    const QString estado = cmbEstado->currentText();
    enchLocal(cmbCidade, estado, [&] { return distintos(QStringLiteral("cidade"), estado); });
    enchLocal(cmbBairro, {}, {});
}

void TOR_Empresas::enchBairros()
{
    const QString cidade = cmbCidade->currentText();
    enchLocal(cmbBairro, cidade, [&] { return distintos(QStringLiteral("bairro"), cmbEstado->currentText(), cidade); });
}

void TOR_Empresas::limpaOpcoes()
{
    cmbEstado->setCurrentIndex(cmbEstado->count() ? 0 : -1);
    cmbCidade->clear();
    cmbBairro->clear();
    cmbCidade->setEnabled(false);
    cmbBairro->setEnabled(false);
    for (QComboBox *c : {cmbEstado, cmbCidade, cmbBairro})
        c->setVisible(false);
    rgOpcao->setItemIndex(-1);
}

SelecaoLista TOR_Empresas::selecao() const
{
    SelecaoLista s;
    s.ordem = rgOrdem->itemIndex() == 1 ? 1 : 0;
    s.atividade = rgAtividade->itemIndex() < 0 ? 0 : rgAtividade->itemIndex();
    s.opcao = rgOpcao->itemIndex();
    if (s.opcao == 1) {
        s.estado = cmbEstado->currentText();
        s.cidade = cmbCidade->currentText();
        s.bairro = cmbBairro->currentText();
    }
    Dataset *emp = DM->OS_Empresas;
    if (emp->isOpen() && !emp->isEmpty())
        s.empresaTrabalho = emp->value(QStringLiteral("COD_EMP"));
    return s;
}

void TOR_Empresas::btnGerarClick()
{
    try {
        EscritorioLista esc;
        Dataset *var = DM->OS_Variavel;
        if (!var->isOpen())
            var->open();
        if (!var->isEmpty()) {
            auto v = [var](const char *c) { return var->field(QString::fromLatin1(c))->asString(); };
            esc = {v("RAZAO_SOCIAL"), v("TELEFONES"), v("ENDERECO"), v("NUMERO"), v("COMPLEMENTO"),
                   v("BAIRRO"),       v("CIDADE"),    v("ESTADO"),   v("CEP")};
        }
        const bool socios = rgSocios->itemIndex() == 0;
        const auto empresas = leEmpresas(DM->DB_Main, DM->Tran_Main, consultaListaEmpresas(selecao()), socios);
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Lista de Empresas"));
        job.setPreview(true);
        escreveListaEmpresas(job, esc, empresas, socios);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    limpaOpcoes();
}

QString TOR_Empresas::portaEtiquetas()
{
    return QStringLiteral("LPT1");
}

void TOR_Empresas::btnEtiquetaClick()
{
    try {
        const auto empresas = leEmpresas(DM->DB_Main, DM->Tran_Main, consultaEtiquetas(selecao()), false);
        kx::print::sendRaw(portaEtiquetas(), etiquetasEmpresas(empresas), QStringLiteral("Etiquetas"));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    limpaOpcoes();
    btnGerar->setVisible(false);
    btnEtiqueta->setVisible(false);
}

void TOR_Empresas::btnSairClick()
{
    Dataset *emp = DM->OS_Empresas;
    try {
        if (emp->isOpen() && !emp->isEmpty())
            kx::data::reabre(DM->OS_Socios, consultaSocios(emp->value(QStringLiteral("COD_EMP"))));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    accept();
}
