#include "payroll/PQ_Ferias.h"

#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

using namespace kx::payroll::ferias;
using namespace kx::payroll::recibo;

namespace {

bool temLinhaFeriasForm(Dataset *ds)
{
    return ds && ds->isOpen() && ds->hasCurrentRow();
}

int codigoEmpresa()
{
    return DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
}

template <class Linha>
QList<Linha> consulta(const kx::data::ConsultaSql &c, Linha (*le)(const Query &))
{
    QList<Linha> l;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(c.sql);
    q.setParams(c.params);
    for (q.open(); !q.eof(); q.next())
        l << le(q);
    return l;
}

QHash<QString, QString> cnpjTomadores(int empresa)
{
    QHash<QString, QString> t;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("SELECT COD_TOMADOR, CEI_CNPJ FROM P_TOMADOR WHERE COD_EMP = :emp"));
    q.setParams({{QStringLiteral("emp"), empresa}});
    for (q.open(); !q.eof(); q.next())
        t.insert(q.asString(QStringLiteral("COD_TOMADOR")).trimmed(), q.asString(QStringLiteral("CEI_CNPJ")));
    return t;
}

} // namespace

void registraReciboFerias()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Ferias"), &kx::ui::abreFormulario<TPR_Ferias>);
}

TPR_Ferias::TPR_Ferias(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_Ferias"));
    setWindowTitle(QStringLiteral("Impressão do Recibo de Férias"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));

    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);
    DBGrid3 = nomeado(new kx::ui::DataGrid(this), "DBGrid3");
    DBGrid3->setDataset(DM->PS_Ferias);
    DBGrid3->setColumns({{QStringLiteral("PFI"), QStringLiteral("Período Ini")},
                         {QStringLiteral("PFF"), QStringLiteral("Período Fim")},
                         {QStringLiteral("DFI"), QStringLiteral("Gozo Ini")},
                         {QStringLiteral("DFF"), QStringLiteral("Gozo Fim")},
                         {QStringLiteral("DIASVENDIDOS"), QStringLiteral("Dias Vend")}});
    corpo->addWidget(DBGrid3, 1);

    auto *opcoes = new QGridLayout;
    corpo->addLayout(opcoes, 1);
    int linha = 0;
    edtAviso = editData(this, "edtAviso");
    opcoes->addWidget(new QLabel(QStringLiteral("Confirme a data do Aviso:"), this), linha, 0);
    opcoes->addWidget(edtAviso, linha++, 1);
    edtQtdVias = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQtdVias");
    edtQtdVias->setMaximumWidth(60);
    opcoes->addWidget(new QLabel(QStringLiteral("Quantidade de Vias :"), this), linha, 0);
    opcoes->addWidget(edtQtdVias, linha++, 1);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Impressão do RECIBO && AVISO "),
                                                 {QStringLiteral("Juntos"), QStringLiteral("Separados")}, this),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    opcoes->addWidget(RadioGroup1, linha++, 0, 1, 2);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Impressão do dias vendidos "),
                                                 {QStringLiteral("Todos (Férias Normais+Dias Vendidos)"),
                                                  QStringLiteral("Somente Férias Normais"),
                                                  QStringLiteral("Somente Dias Vendidos")},
                                                 this),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    opcoes->addWidget(RadioGroup2, linha++, 0, 1, 2);
    const auto marca = [this, opcoes, &linha](const char *nome, const QString &texto, bool marcado) {
        auto *c = nomeado(new QCheckBox(texto, this), nome);
        c->setChecked(marcado);
        opcoes->addWidget(c, linha++, 0, 1, 2);
        return c;
    };
    CheckBox3 = marca("CheckBox3", QStringLiteral("Imprime somente o item selecionado"), false);
    cbEnvia = marca("cbEnvia", QStringLiteral("Enviar relatório por E-mail ?"), false);
    cbNota = marca("cbNota", QStringLiteral("Imprime NOTA"), true);
    edtNota = nomeado(new QLineEdit(NotaPadrao, this), "edtNota");
    edtNota->setMaxLength(113);
    opcoes->addWidget(edtNota, linha++, 0, 1, 2);
    cbCovid19r = marca("cbCovid19r", QStringLiteral("Impr obs COVID-19 no Recibo"), false);
    cbCovid19a = marca("cbCovid19a", QStringLiteral("Impr obs COVID-19 no Aviso"), false);
    edtCovid19 = nomeado(new QLineEdit(Covid19Padrao, this), "edtCovid19");
    edtCovid19->setMaxLength(113);
    opcoes->addWidget(edtCovid19, linha++, 0, 1, 2);
    cbLogo = marca("cbLogo", QStringLiteral("Gerar com Logotipo da Empresa ?"), false);
    CheckBox1 = marca("CheckBox1", QStringLiteral("Imprime Conta Bancária (Obs) ?"), false);
    CheckBox2 = marca("CheckBox2", QStringLiteral("Imp nome responsável assinar p/Empresa"), false);
    opcoes->setRowStretch(linha, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    botoes->addStretch();
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Gerar Matricial"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Gerar Jato de Tinta/Laser"), this), "BitBtn2");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    BtSair->installEventFilter(this);
    setCloseButton(BtSair);
    // Enter moves on, as Tab does.
    for (QWidget *w : std::initializer_list<QWidget *>{DBGrid3, edtAviso, edtQtdVias, cbEnvia, CheckBox2, CheckBox3,
                                                       cbCovid19r, cbCovid19a})
        w->installEventFilter(this);

    aoSair(DBGrid3, [this] { DBGrid3Exit(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 640);
}

TPR_Ferias::~TPR_Ferias() = default;

void TPR_Ferias::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TPR_Ferias::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BtSair && event->type() == QEvent::Enter)
        BtSair->setFocus();
    if (event->type() == QEvent::KeyPress && watched != BtSair) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_Ferias::FormShow()
{
    mostraCabecalhoEmpregado(DM->PS_Folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    DBGrid3Exit();
}

void TPR_Ferias::DBGrid3Exit()
{
    Dataset *f = DM->PS_Ferias;
    if (temLinhaFeriasForm(f))
        edtAviso->setValue(textoDeData(dataAvisoSugerida(periodoDoCadastro(*f).dfi)));
}

bool TPR_Ferias::prepara(OpcoesReciboFerias &o, QList<Empregado> &empregados)
{
    Dataset *fer = DM->PS_Ferias;
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaFeriasForm(fer) || !temLinhaFeriasForm(folha) || !periodoDoCadastro(*fer).dfi.isValid()) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("O empregado não tem férias cadastradas; cadastre-as e depois retorne"));
        return false;
    }
    o.periodo = periodoDoCadastro(*fer);
    o.competencia = ::competenciaPessoal();
    o.aviso = dataComoDigitada(edtAviso);
    const QDate aviso = QDate::fromString(o.aviso.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!aviso.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(o.aviso.trimmed()));
        edtAviso->setFocus();
        return false;
    }
    if (avisoTardio(aviso, o.periodo.dfi)
        && !dialogs().confirm(QStringLiteral("O aviso de férias deve ser dado com 30 dias de antecedência; a data "
                                             "%1 está a menos de 30 dias do início do gozo (%2).\rDeseja continuar?")
                                  .arg(o.aviso.trimmed(), textoDeData(o.periodo.dfi))))
        return false;
    o.juntos = RadioGroup1->itemIndex() != 1;
    o.nota = cbNota->isChecked();
    o.textoNota = edtNota->text();
    o.covidRecibo = cbCovid19r->isChecked();
    o.covidAviso = cbCovid19a->isChecked();
    o.textoCovid = edtCovid19->text();
    o.maniv = textoDoCampo(DM->OS_Variavel, "MANIV", false);
    o.comLogo = cbLogo->isChecked();
    o.imprimeConta = CheckBox1->isChecked();
    o.faixasFaltas = carregaTabelaFaltas(DM->DB_Main, DM->Tran_Main);

    // The current employee always takes part; the marked ones follow in list order.
    QList<EmpregadoContraCheque> lista;
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == folha) {
        PESSOAL->DBGrid1->setMarked(folha->recNo() - 1, true);
        PESSOAL->DBGrid1->forEachMarked([&lista](Dataset &ds) { lista << empregadoDaLista(ds); });
    } else {
        lista << empregadoDaLista(*folha);
    }
    SelecaoFerias s;
    s.empresa = codigoEmpresa();
    s.periodo = o.periodo;
    s.porPagamento = CheckBox3->isChecked();
    s.vendidos = RadioGroup2->itemIndex() < 0 ? Todos : RadioGroup2->itemIndex();
    const JanelaFerias j = janelaFerias(o.periodo.dfi);
    for (const EmpregadoContraCheque &e : lista) {
        s.mat = e.mat;
        Empregado emp{e, consulta(consultaLinhasFerias(s), &linhaDaConsulta),
                      consulta(consultaEntradasA4(s.empresa, e.mat, j.inicio, j.fim), &entradaDaConsulta)};
        empregados << emp;
    }
    return true;
}

void TPR_Ferias::BitBtn1Click()
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQtdVias->text());
    if (!vias) {
        edtQtdVias->setFocus();
        return;
    }
    OpcoesReciboFerias o;
    QList<Empregado> empregados;
    if (!prepara(o, empregados))
        return;
    o.vias = *vias;
    const TabelaItens itens = TabelaItens::carrega(DM->DB_Main, DM->Tran_Main);
    const TabelaPisos pisos = TabelaPisos::carrega(DM->DB_Main, DM->Tran_Main);
    const double aliquota = aliquotaFgtsDoMes(DM->DB_Main, DM->Tran_Main, o.competencia);
    const QHash<QString, QString> tomadores = cnpjTomadores(codigoEmpresa());
    const EmpresaContraCheque empresa = empresaDoCadastro(*DM->OS_Empresas);

    // Editor.txt, and so the e-mailed file, holds every employee printed.
    kx::print::TextPrintJob todos;
    ReciboFeriasTexto::preparaJob(todos);
    ReciboFeriasTexto textoTodos(todos, empresa, o);
    QStringList ausentes;
    try {
        for (const Empregado &e : empregados) {
            const ReciboFerias r =
                reciboFerias(e.dados, e.linhas, e.entradas, itens, pisos, aliquota, tomadores);
            for (const QString &c : r.itensAusentes)
                ausentes << itemAusente(e.dados, c);
            kx::print::TextPrintJob job;
            kx::print::useDefaultPrinter(job);
            job.setTitle(QStringLiteral("Férias"));
            ReciboFeriasTexto::preparaJob(job);
            ReciboFeriasTexto(job, empresa, o).escreve(r);
            textoTodos.escreve(r);
            if (todos.isOpen())
                todos.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
            if (job.isOpen())
                dialogs().preview(QStringLiteral("Impressão do Recibo de Férias"),
                                  [&job](QPrinter *printer) { job.paint(printer); });
        }
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (!ausentes.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Linhas sem cadastro na tabela de proventos e descontos foram impressas só "
                                         "com o código e o valor, fora dos totais:\r")
                              + ausentes.join(QLatin1Char('\r')));
    if (cbEnvia->isChecked() && todos.isOpen()) {
        const QString arquivo = kx::arquivo::entregaEditorTxt(QStringLiteral("RECIBO DE FÉRIAS.TXT"),
                                                              QStringLiteral("C:"),
                                                              QStringLiteral("Arquivo Texto(TXT)|*.TXT"));
        if (!arquivo.isEmpty()) {
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
}

void TPR_Ferias::BitBtn2Click()
{
    OpcoesReciboFerias o;
    QList<Empregado> empregados;
    if (!prepara(o, empregados))
        return;
    if (CheckBox2->isChecked())
        o.assinante = socioAssinante(DM->DB_Main, DM->Tran_Main, codigoEmpresa());
    const TabelaItens itens = TabelaItens::carrega(DM->DB_Main, DM->Tran_Main);
    const TabelaPisos pisos = TabelaPisos::carrega(DM->DB_Main, DM->Tran_Main);
    const double aliquota = aliquotaFgtsDoMes(DM->DB_Main, DM->Tran_Main, o.competencia);
    const EmpresaA4 empresa = empresaA4DoCadastro(*DM->OS_Empresas);
    m_documento = kx::report::ReportDocument();
    QList<recibo::NotasImpressas> impressos;
    for (const Empregado &e : empregados) {
        if (e.linhas.isEmpty())
            continue; // no vacation lines, no page
        const ReciboFerias r = reciboFerias(e.dados, e.linhas, e.entradas, itens, pisos, aliquota);
        desenhaReciboFeriasA4(m_documento, empresa, r, e.entradas, o);
        impressos << recibo::notasImpressas(e.dados);
    }
    if (m_documento.pageCount() == 0) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Não há recibo de férias calculado para as férias escolhidas; calcule e "
                                         "depois retorne"));
        return;
    }
    const bool impresso = m_documento.preview(QStringLiteral("Impressão do Recibo de Férias"));
    bool salvo = false;
    if (cbEnvia->isChecked()) {
        const QString arquivo = kx::report::saveAsPdf(m_documento, QStringLiteral("C:\\RECIBOFERIA.PDF"),
                                                      QStringLiteral("Arquivo Texto(TXT)|*.TXT|Arquivo PDF|*.PDF"),
                                                      QStringLiteral("Recibo de Férias"));
        if (!arquivo.isEmpty()) {
            salvo = true;
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
    // The one-time notes go once the page carrying them left the program.
    if (impresso || salvo) {
        esvaziaObservacoes(DM->DB_Main, DM->Tran_Main, codigoEmpresa(), impressos);
        DM->Tran_Main->commitRetaining();
    }
}

} // namespace kx::payroll
