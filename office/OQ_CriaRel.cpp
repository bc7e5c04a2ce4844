#include "office/OQ_CriaRel.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "registers/BarraRegistro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

const QString SelecaoDefinicao =
    QStringLiteral("select * from O_CriaRel where ordena is null or ordena <> '*' order by ordem");

QString atualEmpresa(const char *coluna)
{
    Dataset *e = DM->OS_Empresas;
    if (!e || !e->isOpen() || !e->hasCurrentRow())
        return QString();
    const Field *f = e->findField(QLatin1String(coluna));
    return f ? f->value().toString() : QString();
}

// Lines per page, extra lines and the line-spacing letter of each print mode.
struct ModoImpressao
{
    const char *linhas;
    const char *extras; // nullptr: none
    bool espacamento2mm;
};
const ModoImpressao Modos[] = {{"DC1", "DI1", false}, {"DC2", "DI2", true}, {"DA1", nullptr, false},
                               {"DA2", nullptr, true},  {"VC7", "VI7", false}, {"VA7", nullptr, false}};

} // namespace

TOR_CriaRel::TOR_CriaRel(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OR_CriaRel"));
    setWindowTitle(QStringLiteral("Crie seu próprio relatório"));
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    raiz->addLayout(topo);
    topo->addWidget(new QLabel(QStringLiteral("Arquivo :"), this));
    ComboBox1 = nomeado(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems(tabelasRelatorio());
    ComboBox1->setCurrentIndex(-1);
    topo->addWidget(ComboBox1);
    Label2 = nomeado(new QLabel(QStringLiteral("Empresa :"), this), "Label2");
    DBComboBox1 = nomeado(new QLabel(this), "DBComboBox1");
    DBEdit41 = nomeado(new QLabel(this), "DBEdit41");
    for (QLabel *l : {Label2, DBComboBox1, DBEdit41}) {
        topo->addWidget(l);
        l->hide();
    }
    topo->addStretch();

    auto *meio = new QHBoxLayout;
    raiz->addLayout(meio, 1);
    auto *gbCampos = new QGroupBox(QStringLiteral("Campos do Arquivo"), this);
    auto *lc = new QVBoxLayout(gbCampos);
    CheckListBox1 = nomeado(new QListWidget(gbCampos), "CheckListBox1");
    lc->addWidget(CheckListBox1);
    BitBtn6 = nomeado(new QPushButton(QStringLiteral("Acrescenta"), gbCampos), "BitBtn6");
    BitBtn7 = nomeado(new QPushButton(QStringLiteral("Retira"), gbCampos), "BitBtn7");
    lc->addWidget(BitBtn6);
    lc->addWidget(BitBtn7);
    meio->addWidget(gbCampos, 1);
    auto *gbDef = new QGroupBox(QStringLiteral("Campos do Arquivo Selecionados"), this);
    auto *ld = new QVBoxLayout(gbDef);
    DBGrid1 = nomeado(new kx::ui::DataGrid(gbDef), "DBGrid1");
    DBGrid1->setEditable(true);
    ld->addWidget(DBGrid1);
    meio->addWidget(gbDef, 3);

    auto *gbConsulta = new QGroupBox(QStringLiteral("Consulta"), this);
    auto *lq = new QHBoxLayout(gbConsulta);
    Memo1 = nomeado(new QPlainTextEdit(gbConsulta), "Memo1");
    // The query shown is the one that runs: it is not edited.
    Memo1->setReadOnly(true);
    lq->addWidget(Memo1, 1);
    BitBtn5 = nomeado(new QPushButton(QStringLiteral("Gera Consulta"), gbConsulta), "BitBtn5");
    lq->addWidget(BitBtn5);
    raiz->addWidget(gbConsulta);

    auto *opcoes = new QFormLayout;
    raiz->addLayout(opcoes);
    edtTitulo = nomeado(new QLineEdit(this), "edtTitulo");
    opcoes->addRow(QStringLiteral("Título do Relatório :"), edtTitulo);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Imprime Endereço da Empresa ?"), this), "CheckBox1");
    opcoes->addRow(CheckBox1);
    ComboBox2 = nomeado(new QComboBox(this), "ComboBox2");
    ComboBox2->addItems({QStringLiteral("7"), QStringLiteral("10")});
    ComboBox2->setCurrentIndex(1);
    opcoes->addRow(QStringLiteral("Fonte :"), ComboBox2);
    edtNPP = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtNPP");
    opcoes->addRow(QStringLiteral("Próxima Página :"), edtNPP);
    edtQvias = nomeado(new QLineEdit(QStringLiteral("1"), this), "edtQvias");
    opcoes->addRow(QStringLiteral("Qtd de Vias :"), edtQvias);
    rdi = nomeado(new kx::ui::RadioGroup(QStringLiteral("Parâmetros de Impressão"),
                                         {QStringLiteral("Direto na Impressora  -  Contínuo  -  1 mm de espaçamento"),
                                          QStringLiteral("Direto na Impressora  -  Contínuo  -  2 mm de espaçamento"),
                                          QStringLiteral("Direto na Impressora  -  A4           -  1 mm de espaçamento"),
                                          QStringLiteral("Direto na Impressora  -  A4           -  2 mm de espaçamento"),
                                          QStringLiteral("Visualizar/Jato Tinta  -  Contínuo"),
                                          QStringLiteral("Visualizar/Jato Tinta  -  A4")},
                                         this),
                  "rdi");
    rdi->setItemIndex(5);
    raiz->addWidget(rdi);

    auto *botoes = new QHBoxLayout;
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("&Imprime/Visualiza"), this), "BitBtn3");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn2");
    for (auto *b : {BitBtn6, BitBtn7, BitBtn5, BitBtn3, BitBtn2})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BitBtn3);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);
    setCloseButton(BitBtn2);

    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &TOR_CriaRel::ComboBox1Exit);
    connect(ComboBox1, &QComboBox::activated, this, &TOR_CriaRel::ComboBox1Exit);
    connect(BitBtn6, &QPushButton::clicked, this, &TOR_CriaRel::BitBtn6Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TOR_CriaRel::BitBtn5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TOR_CriaRel::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOR_CriaRel::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOR_CriaRel::FormShow()
{
    // Each opening starts from an empty definition; the certificate kinds stay.
    try {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("delete from O_CRIAREL where ORDENA is null or ORDENA <> '*'"));
        q.exec();
        DM->Tran_Main->commitRetaining();
        kx::data::reabre(DM->OS_CriaRel, {SelecaoDefinicao, {}});
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    DBGrid1->setDataset(DM->OS_CriaRel);
    kx::registers::colunasGrade(DBGrid1, {{QStringLiteral("ORDEM"), QString()},
                                          {QStringLiteral("CAMPO"), QStringLiteral("Campo do arquivo")},
                                          {QStringLiteral("TITULO"), QStringLiteral("Título da Coluna")},
                                          {QStringLiteral("TAMANHO"), QStringLiteral("Tamanho")},
                                          {QStringLiteral("ORDENA"), QStringLiteral("Ordena")},
                                          {QStringLiteral("SOMA"), QStringLiteral("Soma")},
                                          {QStringLiteral("CP"), QStringLiteral("Condição de pesquisa")},
                                          {QStringLiteral("SELECAO"), QStringLiteral("Seleção")}});
    kx::registers::listaEscolha(DBGrid1, QStringLiteral("CP"), condicoesPesquisa());
}

void TOR_CriaRel::ComboBox1Exit()
{
    try {
        const kx::schema::SchemaCatalog catalogo(DM->DB_Main, DM->Tran_Main);
        m_campos = camposRelatorio(catalogo, ComboBox1->currentText());
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        m_campos.clear();
    }
    CheckListBox1->clear();
    m_empresa = false;
    for (const kx::schema::DbColumn &c : m_campos) {
        auto *item = new QListWidgetItem(QLatin1Char(' ') + c.name.leftJustified(20) + QLatin1Char(' ') + c.type.type,
                                         CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, c.name);
        if (c.name == QLatin1String("COD_EMP"))
            m_empresa = true;
    }
    DBComboBox1->setText(atualEmpresa("RAZAO_SOCIAL"));
    DBEdit41->setText(atualEmpresa("COD_EMP"));
    for (QLabel *l : {Label2, DBComboBox1, DBEdit41})
        l->setVisible(m_empresa);
}

void TOR_CriaRel::BitBtn6Click()
{
    if (CheckListBox1->count() == 0) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Escolha o arquivo e marque os campos."));
        return;
    }
    Dataset *d = DM->OS_CriaRel;
    try {
        DBGrid1->commitOpenCell();
        if (d->state() != Dataset::State::Browse)
            d->post();
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            const QListWidgetItem *item = CheckListBox1->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            const QString nome = item->data(Qt::UserRole).toString();
            const auto c = std::find_if(m_campos.cbegin(), m_campos.cend(),
                                        [&nome](const kx::schema::DbColumn &x) { return x.name == nome; });
            d->append();
            d->setValue(QStringLiteral("CAMPO"), nome);
            d->setValue(QStringLiteral("TITULO"), nome);
            d->setValue(QStringLiteral("TAMANHO"), c == m_campos.cend() ? 14 : larguraCampo(c->type.type));
            d->post();
        }
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        if (d->state() != Dataset::State::Browse)
            d->cancel();
        dialogs().message(MessageKind::Error, e.message());
    }
}

QList<ColunaRelatorio> TOR_CriaRel::definicao()
{
    DBGrid1->commitOpenCell();
    Dataset *d = DM->OS_CriaRel;
    if (d->isOpen() && d->state() != Dataset::State::Browse) {
        d->post();
        DM->Tran_Main->commitRetaining();
    }
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select ORDEM, CAMPO, TAMANHO, ORDENA, SELECAO, CP from O_CRIAREL "
                            "where ORDENA is null or ORDENA <> '*' order by ORDEM"));
    QList<ColunaRelatorio> r;
    for (q.open(); !q.eof(); q.next())
        r << ColunaRelatorio{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toInt(),
                             q.value(3).toString().trimmed(), q.value(4).toString(), q.value(5).toString()};
    return r;
}

bool TOR_CriaRel::consulta(ConsultaRelatorio &c)
{
    try {
        c = geraConsulta(ComboBox1->currentText(), m_campos, definicao(), atualEmpresa("COD_EMP").toInt());
        return true;
    } catch (const DefinicaoInvalida &e) {
        dialogs().message(MessageKind::Warning, e.message());
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    return false;
}

void TOR_CriaRel::BitBtn5Click()
{
    Memo1->clear();
    ConsultaRelatorio c;
    if (consulta(c))
        Memo1->setPlainText(c.texto.join(QLatin1Char('\n')));
}

void TOR_CriaRel::BitBtn3Click()
{
    const std::optional<int> pagina = kx::ui::inteiroDigitado(edtNPP->text());
    if (!pagina)
        return;
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias)
        return;
    ConsultaRelatorio c;
    if (!consulta(c))
        return;
    Memo1->setPlainText(c.texto.join(QLatin1Char('\n')));
    const int modo = std::clamp(rdi->itemIndex(), 0, 5);
    const ModoImpressao &m = Modos[modo];
    ImpressaoRelatorio p;
    p.direto = modo <= 3;
    p.titulo = edtTitulo->text();
    p.paginaInicial = *pagina;
    p.vias = *vias;
    p.empresaNaTabela = m_empresa;
    p.imprimeEndereco = CheckBox1->isChecked();
    p.hoje = kx::clock::today();
    p.empresa = {atualEmpresa("COD_EMP"),  atualEmpresa("RAZAO_SOCIAL"), atualEmpresa("CPF_CNPJ"),
                 atualEmpresa("INSCRICAO_ESTADUAL"), atualEmpresa("ENDERECO"), atualEmpresa("NUMERO"),
                 atualEmpresa("COMPLEMENTO"), atualEmpresa("BAIRRO"), atualEmpresa("CIDADE"),
                 atualEmpresa("ESTADO"), atualEmpresa("CEP")};
    const bool fonte7 = ComboBox2->currentText() == QLatin1String("7");
    try {
        Query v(DM->DB_Main, DM->Tran_Main);
        v.setSql(QStringLiteral("select first 1 * from O_VARIAVEL"));
        v.open();
        if (!v.eof()) {
            p.linhasPagina = v.value(QLatin1String(m.linhas)).toInt();
            p.linhasExtras = m.extras ? v.value(QLatin1String(m.extras)).toInt() : 0;
        }
        const QStringList lista = listaRelatorio(p, definicao(), executaConsulta(DM->DB_Main, c));
        if (p.direto) {
            QByteArray bytes = preparoImpressora(fonte7, m.espacamento2mm);
            for (const QString &l : lista)
                bytes += kx::win1252::encode(l) + "\r\n";
            kx::print::sendRaw(kx::print::readPrinterPort(kx::sys::programFolder()), bytes, edtTitulo->text());
            return;
        }
        kx::arquivo::gravaEditorTxt(lista);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), fonte7 ? QStringLiteral("7") : QStringLiteral("10")}});
}

void registraCriaRelatorio()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOR_CriaRel"), &kx::ui::abreFormulario<TOR_CriaRel>);
}

} // namespace kx::office
