#include "payroll/documents/PQ_LisFun.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/PQ_FichaSF.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::nomeado;

namespace kx::payroll {

namespace {

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QList<documentos::Ficha> empregadosDaLista(const documentos::SelecaoSql &s)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(s.sql);
    q.setParams(s.params);
    q.open();
    QList<documentos::Ficha> l;
    for (; !q.eof(); q.next())
        l << fichaDaConsulta(q);
    return l;
}

documentos::DadosListaFuncionarios dadosDaLista(int codEmp, const documentos::OpcoesListaFuncionarios &o)
{
    documentos::DadosListaFuncionarios d;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select MAT, QTD from P_MOVIMENTACAO where COD_EMP = :emp and DATAM >= :ini and DATAM < :fim "
                            "order by MAT, COD_TOMADOR, CODCH"));
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("ini"), meiaNoite(o.inicio)},
                 {QStringLiteral("fim"), meiaNoite(o.fim.addDays(1))}});
    for (q.open(); !q.eof(); q.next()) {
        const QString mat = q.asString(QStringLiteral("MAT")).trimmed();
        if (!d.primeiraEntrada.contains(mat))
            d.primeiraEntrada.insert(mat, q.asDouble(QStringLiteral("QTD")));
    }
    q.close();
    q.setSql(QStringLiteral("select * from P_FERIAS where COD_EMP = :emp order by MAT, PFI desc"));
    q.setParams({{QStringLiteral("emp"), codEmp}});
    for (q.open(); !q.eof(); q.next())
        d.ferias[q.asString(QStringLiteral("MAT")).trimmed()] << fichaDaConsulta(q);
    q.close();
    d.dependentes = dependentesDaEmpresa(codEmp);
    if (o.opcao == documentos::OpcoesListaFuncionarios::Afastados) {
        if (o.periodo) {
            q.setSql(QStringLiteral("select * from P_AFASTAMENTO where COD_EMP = :emp and AFI >= :ini and AFI <= :fim "
                                    "order by MAT, AFI"));
            q.setParams({{QStringLiteral("emp"), codEmp},
                         {QStringLiteral("ini"), meiaNoite(o.inicio)},
                         {QStringLiteral("fim"), meiaNoite(o.fim)}});
        } else {
            q.setSql(QStringLiteral("select * from P_AFASTAMENTO where COD_EMP = :emp and AFI is not null order by MAT, AFI"));
            q.setParams({{QStringLiteral("emp"), codEmp}});
        }
        for (q.open(); !q.eof(); q.next()) {
            const QString mat = q.asString(QStringLiteral("MAT")).trimmed();
            if (!d.afastamento.contains(mat))
                d.afastamento.insert(mat, fichaDaConsulta(q));
        }
        q.close();
    }
    q.setSql(QStringLiteral("select COD_CAF, DESCRICAO from T_CAF"));
    q.setParams({});
    for (q.open(); !q.eof(); q.next())
        d.causas.insert(q.asString(QStringLiteral("COD_CAF")).trimmed(), q.asString(QStringLiteral("DESCRICAO")));
    q.close();
    q.setSql(QStringLiteral("select COD_CDEPE, DESCRICAO from T_CDEPE"));
    for (q.open(); !q.eof(); q.next())
        d.tiposDependente.insert(q.asString(QStringLiteral("COD_CDEPE")).trimmed(), q.asString(QStringLiteral("DESCRICAO")));
    q.close();
    q.setSql(QStringLiteral("select CDSIND, CDPISO, VALOR, TIPOPG from O_PISO"));
    for (q.open(); !q.eof(); q.next())
        d.pisos.insert(q.asString(QStringLiteral("CDSIND")).trimmed() + QLatin1Char('|') + q.asString(QStringLiteral("CDPISO")).trimmed(),
                       {q.asDouble(QStringLiteral("VALOR")), q.asString(QStringLiteral("TIPOPG"))});
    q.close();
    q.setSql(QStringLiteral("select count(*) from P_PTRD where GPROV in ('SM', 'SH')"));
    q.open();
    d.temItemSalario = q.value(0).toInt() > 0;
    return d;
}

QStringList cargosDaEmpresa(int codEmp)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select distinct CARGO from P_FOLHA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    QStringList l;
    for (q.open(); !q.eof(); q.next())
        l << q.asString(QStringLiteral("CARGO"));
    return l;
}

void registraListaFuncionarios()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_LisFun"), &kx::ui::abreFormulario<TPR_LisFun>);
}

TPR_LisFun::TPR_LisFun(QWidget *parent)
    : DocumentForm({"PR_LisFun", QStringLiteral("Impressão da Lista de Funcionários"),
                    QStringLiteral("Lista de Funcionários"), "BitBtn1", QString()},
                   parent)
{
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Opção "),
                                                 {QStringLiteral("Admitidos / Ativos "), QStringLiteral("Demitidos"),
                                                  QStringLiteral("Afastados")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(3);
    campos()->addRow(RadioGroup1);
    cbPeriodo = nomeado(new QCheckBox(QStringLiteral("Especificar período p/ opção ?"), this), "cbPeriodo");
    campos()->addRow(cbPeriodo);
    edtDatai = novoEditData("edtDatai");
    edtDataf = novoEditData("edtDataf");
    lblPeriodo = new QLabel(QStringLiteral("Período p/ opção escolhida:"), this);
    lblA = new QLabel(QStringLiteral("a"), this);
    campos()->addRow(lblPeriodo, edtDatai);
    campos()->addRow(lblA, edtDataf);
    cbDemissao = nomeado(new QCheckBox(QStringLiteral("Data de Demissão em branco"), this), "cbDemissao");
    campos()->addRow(cbDemissao);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Imprime Lista de Férias ? "),
                                                 {QStringLiteral("Sim"), QStringLiteral("Não")}, this),
                          "RadioGroup2");
    RadioGroup2->setColumns(2);
    RadioGroup2->setItemIndex(1);
    RadioGroup4 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo "), {QStringLiteral("Detalhada"), QStringLiteral("Resumida")},
                                                 this),
                          "RadioGroup4");
    RadioGroup4->setColumns(2);
    RadioGroup4->setItemIndex(0);
    RadioGroup3 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Cargos "), {QStringLiteral("Todos"), QStringLiteral("Individual")},
                                                 this),
                          "RadioGroup3");
    RadioGroup3->setColumns(2);
    RadioGroup3->setItemIndex(0);
    RadioGroup5 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Forma de Listar "),
                                                 {QStringLiteral("Todos dados"), QStringLiteral("Nome e CPF")}, this),
                          "RadioGroup5");
    RadioGroup5->setColumns(2);
    RadioGroup5->setItemIndex(0);
    auto *opcoes = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup2), static_cast<QWidget *>(RadioGroup4),
                       static_cast<QWidget *>(RadioGroup3), static_cast<QWidget *>(RadioGroup5)})
        opcoes->addWidget(w);
    campos()->addRow(opcoes);
    GroupBox1 = nomeado(new QGroupBox(QStringLiteral(" Cargos(Segure o CTRL e click no Cargo p/Marca-los) "), this), "GroupBox1");
    auto *g = new QVBoxLayout(GroupBox1);
    DBGrid1 = nomeado(new QListWidget(GroupBox1), "DBGrid1");
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setMaximumHeight(120);
    g->addWidget(DBGrid1);
    campos()->addRow(GroupBox1);
    GroupBox1->hide();
    edtQtdVias = nomeado(new QLineEdit(QStringLiteral("1"), this), "edtQtdVias");
    edtQtdVias->setMaximumWidth(60);
    edtDataEmi = novoEditData("edtDataEmi");
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de Vias :"), this));
    linha->addWidget(edtQtdVias);
    linha->addWidget(new QLabel(QStringLiteral("Data da Emissão :"), this));
    linha->addWidget(edtDataEmi);
    campos()->addRow(linha);
    botaoImprimir->setText(QStringLiteral("&Visualisar Relatório"));
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TPR_LisFun::RadioGroup1Click);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TPR_LisFun::RadioGroup3Click);
    connect(RadioGroup5, &kx::ui::RadioGroup::itemClicked, this, &TPR_LisFun::RadioGroup3Click);
    connect(cbPeriodo, &QCheckBox::clicked, this, &TPR_LisFun::cbPeriodoClick);
    connect(edtDatai, &QLineEdit::editingFinished, this, &TPR_LisFun::edtDataiExit);
    limpa();
}

void TPR_LisFun::limpa()
{
    for (QWidget *w : {static_cast<QWidget *>(lblPeriodo), static_cast<QWidget *>(lblA),
                       static_cast<QWidget *>(edtDatai), static_cast<QWidget *>(edtDataf),
                       static_cast<QWidget *>(cbDemissao)})
        w->hide();
    RadioGroup1->setItemIndex(-1);
    botaoImprimir->setEnabled(false);
    cbPeriodo->setChecked(false);
    cbDemissao->setChecked(false);
}

void TPR_LisFun::FormShow()
{
    DocumentForm::FormShow();
    edtDataEmi->setValue(textoDeData(kx::clock::today()));
    DBGrid1->clear();
    DBGrid1->addItems(cargosDaEmpresa(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt()));
}

void TPR_LisFun::RadioGroup1Click()
{
    botaoImprimir->setEnabled(RadioGroup1->itemIndex() >= 0);
    cbDemissao->setVisible(RadioGroup1->itemIndex() == 0);
    if (RadioGroup1->itemIndex() == 0)
        cbDemissao->setChecked(true);
}

void TPR_LisFun::RadioGroup3Click()
{
    GroupBox1->setVisible(RadioGroup3->itemIndex() == 1);
}

void TPR_LisFun::cbPeriodoClick()
{
    const bool com = cbPeriodo->isChecked();
    if (com) {
        cbDemissao->setChecked(false);
        const QDate c = ::competenciaPessoal();
        edtDatai->setValue(textoDeData(c));
    }
    for (QWidget *w : {static_cast<QWidget *>(lblPeriodo), static_cast<QWidget *>(lblA),
                       static_cast<QWidget *>(edtDatai), static_cast<QWidget *>(edtDataf)})
        w->setVisible(com);
    if (com)
        edtDatai->setFocus();
}

void TPR_LisFun::edtDataiExit()
{
    try {
        const QDate d = StrToDate(dataComoDigitada(edtDatai).trimmed());
        edtDataf->setValue(textoDeData(QDate(d.year(), d.month(), d.daysInMonth())));
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

std::unique_ptr<documentos::DocumentoTexto> TPR_LisFun::documento()
{
    documentos::OpcoesListaFuncionarios o;
    o.opcao = static_cast<documentos::OpcoesListaFuncionarios::Opcao>(std::max(RadioGroup1->itemIndex(), 0));
    o.periodo = edtDatai->isVisible();
    if (o.periodo) {
        const std::optional<QDate> i = dataDe(edtDatai);
        if (!i)
            return nullptr;
        const std::optional<QDate> f = dataDe(edtDataf);
        if (!f)
            return nullptr;
        o.inicio = *i;
        o.fim = *f;
    } else {
        o.inicio = ::competenciaPessoal();
        o.fim = QDate(o.inicio.year(), o.inicio.month(), o.inicio.daysInMonth());
    }
    o.demissaoEmBranco = cbDemissao->isChecked();
    o.individual = RadioGroup3->itemIndex() == 1;
    for (const QListWidgetItem *it : DBGrid1->selectedItems())
        o.cargos << it->text();
    o.ordem = PESSOAL ? PESSOAL->RadioGroup9->itemIndex() : 0;
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    const std::optional<documentos::SelecaoSql> s = documentos::selecaoListaFuncionarios(codEmp, o);
    if (!s) {
        // Without a title the list would reach every client's employees.
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Marque ao menos um cargo na lista de cargos."));
        return nullptr;
    }
    m_empregados = empregadosDaLista(*s);
    if (m_empregados.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não existe informações para os parâmetros escolhidos !!"));
        limpa();
        return nullptr;
    }
    auto doc = std::make_unique<documentos::ListaFuncionarios>();
    doc->opcoes = o;
    doc->resumida = RadioGroup4->itemIndex() == 1;
    doc->nomeECpf = RadioGroup5->itemIndex() == 1;
    doc->listaFerias = RadioGroup2->itemIndex() == 0;
    doc->hoje = kx::clock::today();
    doc->dados = dadosDaLista(codEmp, o);
    return doc;
}

void TPR_LisFun::depoisDaRodada()
{
    limpa();
}

} // namespace kx::payroll
