#include "fiscal/FQ_Parceiros.h"

#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "registers/OQ_Empresas.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

bool executa(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::report::ReportError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    return false;
}

kx::fiscal::EmpresaCabecalho empresaTrabalho()
{
    kx::fiscal::EmpresaCabecalho e;
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || !emp->hasCurrentRow())
        return e;
    auto t = [emp](const char *c) { return emp->field(QLatin1String(c))->asString().trimmed(); };
    e.logotipo.loadFromData(emp->field(QStringLiteral("LOGOTIPO"))->asBytes());
    e.razaoSocial = t("RAZAO_SOCIAL");
    e.cpfCnpj = t("CPF_CNPJ");
    e.endereco = t("ENDERECO");
    e.numero = t("NUMERO");
    e.complemento = t("COMPLEMENTO");
    e.bairro = t("BAIRRO");
    e.cidade = t("CIDADE");
    e.estado = t("ESTADO");
    e.cep = t("CEP");
    e.telefone = t("TELEFONES");
    e.fax = t("FAX");
    e.email = t("EMAIL");
    return e;
}

} // namespace

TFR_Parceiros::TFR_Parceiros(const Textos &textos, const kx::fiscal::ListaParceiro &lista, QWidget *parent)
    : kx::ui::Form(parent)
    , m_lista(lista)
    , m_textos(textos)
{
    setObjectName(textos.objeto);
    setWindowTitle(textos.titulo);
    auto *l = new QVBoxLayout(this);
    rgOrdem = nomeado(new kx::ui::RadioGroup(textos.ordem, {QStringLiteral("Razão Social"), textos.ordemCodigo}, this),
                      "rgOrdem");
    rgOrdem->setItemIndex(0);
    rgOpcao = nomeado(new kx::ui::RadioGroup(textos.opcao,
                                             {textos.todos,
                                              QStringLiteral("&Seleciona por  Estado  e/ou  Cidade  e/ou  Bairro"),
                                              textos.individual},
                                             this),
                      "rgOpcao");
    l->addWidget(rgOrdem);
    l->addWidget(rgOpcao);

    GroupLocal = new QGroupBox(this);
    auto *fl = new QFormLayout(GroupLocal);
    cmbEstado = nomeado(new QComboBox(GroupLocal), "cmbEstado");
    cmbCidade = nomeado(new QComboBox(GroupLocal), "cmbCidade");
    cmbBairro = nomeado(new QComboBox(GroupLocal), "cmbBairro");
    fl->addRow(QStringLiteral("Estado"), cmbEstado);
    fl->addRow(QStringLiteral("Cidade"), cmbCidade);
    fl->addRow(QStringLiteral("Bairro"), cmbBairro);
    l->addWidget(GroupLocal);

    GroupIndividual = new QGroupBox(textos.pesquisa, this);
    auto *gi = new QHBoxLayout(GroupIndividual);
    edtCodigo = nomeado(new QLineEdit(GroupIndividual), "edtCodigo");
    btnEscolhe = nomeado(new QPushButton(QStringLiteral("..."), GroupIndividual), "btnEscolhe");
    btnEscolhe->setAutoDefault(false);
    lblEscolhido = nomeado(new QLabel(GroupIndividual), "lblEscolhido");
    gi->addWidget(edtCodigo);
    gi->addWidget(btnEscolhe);
    gi->addWidget(lblEscolhido, 1);
    l->addWidget(GroupIndividual);

    btnGerar = nomeado(new QPushButton(textos.gerar, this), "btnGerar");
    btnEtiqueta = nomeado(new QPushButton(QStringLiteral("Imprime Etiqueta(2 col 70x23)"), this), "btnEtiqueta");
    btnSair = nomeado(new QPushButton(textos.sair, this), "btnSair");
    for (QPushButton *b : {btnGerar, btnEtiqueta, btnSair}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
        l->addWidget(b);
    }
    setCloseButton(btnSair);
    reinicia();

    edtCodigo->installEventFilter(this);
    connect(rgOpcao, &kx::ui::RadioGroup::itemClicked, this, &TFR_Parceiros::opcaoClick);
    connect(cmbEstado, &QComboBox::activated, this, &TFR_Parceiros::enchCidades);
    connect(cmbCidade, &QComboBox::activated, this, &TFR_Parceiros::enchBairros);
    connect(btnGerar, &QPushButton::clicked, this, &TFR_Parceiros::btnGerarClick);
    connect(btnEtiqueta, &QPushButton::clicked, this, &TFR_Parceiros::btnEtiquetaClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnEscolhe, &QPushButton::clicked, this, [this] { btnEscolheClick(); });
    connect(edtCodigo, &QLineEdit::returnPressed, this, [this] {
        if (escolheAoSair())
            focusNextChild();
        else
            escolheIndividual();
    });
}

QStringList TFR_Parceiros::locais(const QString &estado, const QString &cidade)
{
    QStringList r;
    executa([&] {
        const kx::data::ConsultaSql c = kx::fiscal::consultaLocais(m_lista, DM->OS_Empresas->value(QStringLiteral("COD_EMP")), estado, cidade);
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(c.sql);
        q.setParams(c.params);
        for (q.open(); !q.eof(); q.next()) {
            const QString v = q.value(0).toString().trimmed();
            if (!v.isEmpty())
                r << v;
        }
    });
    return r;
}

void TFR_Parceiros::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    cmbEstado->clear();
    cmbEstado->addItem(QString());
    cmbEstado->addItems(locais());
}

bool TFR_Parceiros::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (auto *b = qobject_cast<QPushButton *>(watched))
            b->setFocus();
    } else if (watched == edtCodigo && event->type() == QEvent::FocusOut && escolheAoSair()
               && GroupIndividual->isVisible()) {
        escolheIndividual();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TFR_Parceiros::opcaoClick(int item)
{
    btnGerar->setVisible(true);
    btnEtiqueta->setVisible(true);
    GroupLocal->setVisible(item == 1);
    GroupIndividual->setVisible(item == 2);
    if (item != 1) {
        cmbEstado->setCurrentIndex(0);
        cmbCidade->clear();
        cmbBairro->clear();
    }
    if (item != 2) {
        m_codigo = QVariant();
        lblEscolhido->clear();
    } else {
        edtCodigo->setFocus();
    }
}

void TFR_Parceiros::enchCidades()
{
    const QString estado = cmbEstado->currentText();
    kx::registers::enchLocal(cmbCidade, estado, [&] { return locais(estado); });
    kx::registers::enchLocal(cmbBairro, {}, {});
}

void TFR_Parceiros::enchBairros()
{
    const QString cidade = cmbCidade->currentText();
    kx::registers::enchLocal(cmbBairro, cidade, [&] { return locais(cmbEstado->currentText(), cidade); });
}

void TFR_Parceiros::reinicia()
{
    cmbEstado->setCurrentIndex(cmbEstado->count() ? 0 : -1);
    cmbCidade->clear();
    cmbBairro->clear();
    cmbCidade->setEnabled(false);
    cmbBairro->setEnabled(false);
    GroupLocal->setVisible(false);
    GroupIndividual->setVisible(false);
    edtCodigo->clear();
    lblEscolhido->clear();
    m_codigo = QVariant();
    rgOpcao->setItemIndex(-1);
    if (m_textos.escondeBotoes) {
        btnGerar->setVisible(false);
        btnEtiqueta->setVisible(false);
    }
}

kx::fiscal::SelecaoParceiros TFR_Parceiros::selecao() const
{
    kx::fiscal::SelecaoParceiros s;
    s.ordem = rgOrdem->itemIndex() == 1 ? 1 : 0;
    if (rgOpcao->itemIndex() == 1) {
        s.estado = cmbEstado->currentText();
        s.cidade = cmbCidade->currentText();
        s.bairro = cmbBairro->currentText();
    }
    if (rgOpcao->itemIndex() == 2)
        s.codigo = m_codigo;
    return s;
}

void TFR_Parceiros::escolheIndividual()
{
    const QString texto = edtCodigo->text().trimmed();
    if (texto.isEmpty())
        return;
    Dataset *ds = DM->*(m_lista.tabela == &kx::fiscal::tabelaCliente() ? &TDM::FS_Cliente : &TDM::FS_Fornecedor);
    // The register behind this form shares the dataset: its list comes back
    // afterwards.
    const bool aberto = ds->isOpen();
    const QString sqlAnterior = ds->selectSql();
    QVariantMap paramsAnteriores;
    for (const QString &p : ds->paramNames())
        paramsAnteriores.insert(p, ds->param(p));
    const kx::fiscal::Situacao situacao =
        m_lista.soAtivos ? kx::fiscal::Situacao::Ativos : kx::fiscal::Situacao::Todos;
    if (!executa([&] {
            kx::data::reabre(ds, kx::fiscal::consultaParceiros(*m_lista.tabela, DM->OS_Empresas->value(QStringLiteral("COD_EMP")), texto, situacao, 1));
        }))
        return;
    if (ds->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    kx::ui::ModuleRegistry::abre(m_lista.tabela == &kx::fiscal::tabelaCliente() ? QStringLiteral("TFF_Cliente")
                                                                                 : QStringLiteral("TFF_Fornecedor"),
                                 m_textos.titulo, this, 1);
    if (ds->isOpen() && ds->hasCurrentRow()) {
        m_codigo = ds->value(m_lista.tabela->codigo);
        lblEscolhido->setText(ds->field(m_lista.tabela->codigo)->asString().trimmed() + QStringLiteral(" / ")
                              + ds->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed());
    }
    ds->close();
    if (aberto)
        executa([&] { kx::data::reabre(ds, {sqlAnterior, paramsAnteriores}); });
    btnGerar->setVisible(true);
    btnEtiqueta->setVisible(true);
    btnGerar->setFocus();
}

QList<kx::fiscal::ParceiroLista> TFR_Parceiros::parceiros()
{
    return kx::fiscal::leParceiros(DM->DB_Main, DM->Tran_Main, m_lista,
                                   kx::fiscal::consultaListaParceiros(m_lista, DM->OS_Empresas->value(QStringLiteral("COD_EMP")), selecao()));
}

void TFR_Parceiros::btnGerarClick()
{
    executa([this] {
        const auto lista = parceiros();
        kx::report::ReportDocument documento;
        kx::fiscal::escreveListaParceiros(documento, m_lista, empresaTrabalho(), kx::clock::today(), lista);
        documento.preview(m_textos.tituloPreview);
    });
    reinicia();
}

void TFR_Parceiros::btnEtiquetaClick()
{
    executa([this] {
        const auto lista = parceiros();
        // Nothing selected, nothing sent.
        if (lista.isEmpty())
            return;
        const QString porta = kx::print::readPrinterPort(kx::sys::programFolder());
        if (porta.isEmpty())
            throw kx::print::PrintError(QStringLiteral("A porta da impressora não foi informada em kordex_imp.txt."));
        kx::print::sendRaw(porta, kx::fiscal::etiquetasParceiros(lista), QStringLiteral("Etiquetas"));
    });
    reinicia();
}

TFR_Fornecedor::TFR_Fornecedor(QWidget *parent)
    : TFR_Parceiros({.objeto = QStringLiteral("FR_Fornecedor"),
                     .titulo = QStringLiteral("Relatório de Fornecedores"),
                     .ordem = QStringLiteral(" Ordem do Relatório "),
                     .ordemCodigo = QStringLiteral("Código do Fornecedor"),
                     .opcao = QStringLiteral(" Escolha a Opção para Impressão "),
                     .todos = QStringLiteral("&Todos os Fornecedores"),
                     .individual = QStringLiteral("&Escolhe Individualmente um Fornecedor"),
                     .pesquisa = QStringLiteral("Digite o Código do Fornecedor ou qualquer parte do nome e tecle ENTER"),
                     .gerar = QStringLiteral("&Gerar Relatório de Fornecedores"),
                     .sair = QStringLiteral("&Sair"),
                     .tituloPreview = QStringLiteral("Relatório de Fornecedores - Kordex")},
                    kx::fiscal::listaFornecedores(), parent)
{
}

void TFR_Fornecedor::btnEscolheClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Fornecedor"), QStringLiteral("Fornecedores"), this, 0);
}

TFR_Cliente::TFR_Cliente(QWidget *parent)
    : TFR_Parceiros({.objeto = QStringLiteral("FR_Cliente"),
                     .titulo = QStringLiteral("Relatório de Clientes"),
                     .ordem = QStringLiteral("Ordem do Relatório"),
                     .ordemCodigo = QStringLiteral("Código do Cliente"),
                     .opcao = QStringLiteral("Escolha a Opção para Impressão"),
                     .todos = QStringLiteral("&Todos os Clientes"),
                     .individual = QStringLiteral("&Escolhe Individualmente um Cliente"),
                     .pesquisa = QStringLiteral("Digite o Código do Cliente ou qualquer parte do nome e tecle ENTER"),
                     .gerar = QStringLiteral("Imprime o Relatório de Clientes"),
                     .sair = QStringLiteral("FECHAR"),
                     .tituloPreview = QStringLiteral("Relatório de Clientes - Kordex"),
                     .escondeBotoes = true},
                    kx::fiscal::listaClientes(), parent)
{
}

void TFR_Cliente::btnEscolheClick()
{
    btnGerarClick();
}
