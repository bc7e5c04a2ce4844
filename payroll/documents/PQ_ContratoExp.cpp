#include "payroll/documents/PQ_ContratoExp.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "common/NumberFormat.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/ContractA4.h"
#include "payroll/documents/ExperienceContract.h"
#include "payroll/documents/HarvestContract.h"
#include "payroll/documents/IntermittentContract.h"
#include "payroll/documents/WorkingHours.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "registers/OU_AvulsoRegras.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

QLabel *rotuloLongo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setWordWrap(true);
    return l;
}

QPlainTextEdit *memo(QWidget *pai, const char *nome)
{
    auto *m = nomeado(new QPlainTextEdit(pai), nome);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    m->setFont(f);
    m->setMaximumHeight(70);
    return m;
}

QStringList linhasDoMemo(const QPlainTextEdit *m)
{
    return m->toPlainText().isEmpty() ? QStringList() : m->toPlainText().split(QLatin1Char('\n'));
}

// The first day of the personnel form's competence month, today's without it.
QDate competencia()
{
    if (PESSOAL) {
        const QDate d = QDate::fromString(QStringLiteral("01/") + PESSOAL->cp->editText(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            return d;
    }
    const QDate hoje = kx::clock::today();
    return QDate(hoje.year(), hoje.month(), 1);
}

} // namespace

void registraContratoTrabalho()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_ContratoExp"), &kx::ui::abreFormulario<TPR_ContratoExp>);
}

TPR_ContratoExp::TPR_ContratoExp(QWidget *parent)
    : DocumentForm({"PR_ContratoExp", QStringLiteral("Contrato de Experiência  /  Temporário / Safra"),
                    QStringLiteral("Contrato de Experiência"), "BitBtn1", QStringLiteral("CONTRATO DE EXPERIENCIA.TXT")},
                   parent)
{
    setWindowTitle(QStringLiteral("Contrato de Experiência  /  Temporário"));
    botaoImprimir->setText(QStringLiteral("Imprimir/Visualisar"));
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo de Contrato"),
                                                 {QStringLiteral("Experiência RDPrint"), QStringLiteral("Temporário"),
                                                  QStringLiteral("Contrato de Safra"), QStringLiteral("Intermitente"),
                                                  QStringLiteral("Estágio"), QStringLiteral("Tempo Parcial"),
                                                  QStringLiteral("Experiência Jato Tinta")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(4);
    RadioGroup1->setItemIndex(6);
    campos()->addRow(RadioGroup1);

    auto *grupos = new QHBoxLayout;
    GroupBox1 = nomeado(new QGroupBox(QStringLiteral(" % s/ Salário Mínimo "), this), "GroupBox1");
    auto *g1 = new QFormLayout(GroupBox1);
    edtMoradia = nomeado(new QLineEdit(QStringLiteral("0"), GroupBox1), "edtMoradia");
    edtAlimentacao = nomeado(new QLineEdit(QStringLiteral("0"), GroupBox1), "edtAlimentacao");
    for (QLineEdit *e : {edtMoradia, edtAlimentacao})
        e->setMaxLength(2);
    g1->addRow(QStringLiteral("Moradia :"), edtMoradia);
    g1->addRow(QStringLiteral("Alimentação :"), edtAlimentacao);
    GroupBox1->hide();
    GroupBox2 = nomeado(new QGroupBox(QStringLiteral("Contrato Intermitente"), this), "GroupBox2");
    auto *g2 = new QFormLayout(GroupBox2);
    Edit1 = nomeado(new QLineEdit(QStringLiteral("10"), GroupBox2), "Edit1");
    Edit3 = nomeado(new QLineEdit(QStringLiteral("dias"), GroupBox2), "Edit3");
    Edit2 = nomeado(new QLineEdit(QStringLiteral("5"), GroupBox2), "Edit2");
    for (QLineEdit *e : {Edit1, Edit2})
        e->setMaxLength(2);
    auto *aviso = new QHBoxLayout;
    aviso->addWidget(Edit1);
    aviso->addWidget(Edit3);
    g2->addRow(rotuloLongo(QStringLiteral("As partes poderão cancelar a prestação do trabalho se avisarem a outra com "
                                          "antecedência mínima de:"),
                           GroupBox2));
    g2->addRow(aviso);
    g2->addRow(rotuloLongo(QStringLiteral("Multa que o EMPREGADOR pagará ao EMPREGADO, em descumprimento ao prazo previsto, "
                                          "multa de (%):"),
                           GroupBox2));
    g2->addRow(Edit2);
    GroupBox3 = nomeado(new QGroupBox(QStringLiteral("Estágio"), this), "GroupBox3");
    auto *g3 = new QFormLayout(GroupBox3);
    edtEncer_estagio = novoEditData("edtEncer_estagio");
    edtCurso = nomeado(new QLineEdit(GroupBox3), "edtCurso");
    edtSetor = nomeado(new QLineEdit(GroupBox3), "edtSetor");
    edtSupervisor = nomeado(new QLineEdit(GroupBox3), "edtSupervisor");
    g3->addRow(QStringLiteral("Data do Encerramento :"), edtEncer_estagio);
    g3->addRow(QStringLiteral("Curso :"), edtCurso);
    g3->addRow(QStringLiteral("Setor :"), edtSetor);
    g3->addRow(QStringLiteral("Supervisor :"), edtSupervisor);
    GroupBox17 = nomeado(new QGroupBox(QStringLiteral("INSTITUIÇÃO DE ENSINO"), GroupBox3), "GroupBox17");
    GroupBox17->setToolTip(QStringLiteral("Digite Cód.Inst.Ensino ou QQ parte do nome e tecle ENTER"));
    auto *g17 = new QHBoxLayout(GroupBox17);
    edtIE = nomeado(new QLineEdit(GroupBox17), "edtIE");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("..."), GroupBox17), "BitBtn2");
    lblInstituicao = nomeado(new QLabel(GroupBox17), "lblInstituicao");
    g17->addWidget(edtIE);
    g17->addWidget(BitBtn2);
    g17->addWidget(lblInstituicao, 1);
    g3->addRow(GroupBox17);
    GroupBox3->hide();
    grupos->addWidget(GroupBox1);
    grupos->addWidget(GroupBox2);
    grupos->addWidget(GroupBox3);
    campos()->addRow(grupos);

    MemoH = memo(this, "MemoH");
    campos()->addRow(new QLabel(QStringLiteral("CLÁUSULA QUARTA - HORÁRIO DE TRABALHO"), this));
    campos()->addRow(MemoH);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Impr CLÁUSULA OITAVA ?"), this), "CheckBox1");
    campos()->addRow(CheckBox1,
                     rotuloLongo(QStringLiteral("O(A) CONTRATADO(A) foi admitido(a) para trabalhar em qualquer frente de "
                                                "trabalho que a empresa tenha contratada dentro do estado, podendo ser "
                                                "transferido(a) sempre que o bom andamento dos serviços da empresa assim o exigir."),
                                 this));
    auto *outras = new QHBoxLayout;
    int i = 1;
    for (QPlainTextEdit **m : {&MemoOutra1, &MemoOutra2, &MemoOutra3}) {
        auto *caixa = new QFormLayout;
        *m = memo(this, QStringLiteral("MemoOutra%1").arg(i).toLatin1().constData());
        caixa->addRow(new QLabel(QStringLiteral("OUTRA CLAUSULA ADICIONADA %1").arg(i++), this));
        caixa->addRow(*m);
        outras->addLayout(caixa);
    }
    campos()->addRow(outras);
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias :"), edtQtdVias);
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("Impr Acordo Indiv.(COVID-19)"), this), "BitBtn3");
    BitBtn3->setEnabled(false);
    auto *nota = rotuloLongo(QStringLiteral("Atenção:\nA impressão do Acordo mudou de lugar, está junto ao cadastro de Afastamentos."), this);
    nota->setStyleSheet(QStringLiteral("color: red;"));
    campos()->addRow(BitBtn3, nota);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });
    connect(edtIE, &QLineEdit::editingFinished, this, &TPR_ContratoExp::edtIEExit);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_ContratoExp::BitBtn2Click);
}

TPR_ContratoExp::~TPR_ContratoExp() = default;

void TPR_ContratoExp::FormShow()
{
    DocumentForm::FormShow();
    kx::data::reabre(DM->OS_Avulso, {QStringLiteral("select * from O_Avulso"), {}});
    mostraInstituicao();
    if (RadioGroup1->itemIndex() != 4)
        preencheMemoH(horarioDe(documentos::Ficha::daLinha(DM->PS_Folha), RadioGroup1->itemIndex() == 5));
}

void TPR_ContratoExp::done(int r)
{
    if (DM->OS_Avulso->isOpen())
        DM->OS_Avulso->close();
    DocumentForm::done(r);
}

QStringList TPR_ContratoExp::horarioDe(const documentos::Ficha &empregado, bool tempoParcial) const
{
    QStringList codigos;
    for (const char *c : {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"})
        codigos << empregado.texto(QLatin1String(c));
    const documentos::SemanaTrabalho semana(codigos, &horarioDoCodigo);
    return tempoParcial ? semana.clausulaTempoParcial() : semana.clausulaContrato();
}

void TPR_ContratoExp::preencheMemoH(const QStringList &linhas)
{
    MemoH->setPlainText(linhas.join(QLatin1Char('\n')));
    m_memoHPreenchido = MemoH->toPlainText();
}

void TPR_ContratoExp::RadioGroup1Click()
{
    const int tipo = RadioGroup1->itemIndex();
    GroupBox1->setVisible(tipo == 2);
    GroupBox3->setVisible(tipo == 4);
    // The clause follows the type unless the user wrote his own.
    if (MemoH->toPlainText() == m_memoHPreenchido && tipo != 4)
        preencheMemoH(horarioDe(documentos::Ficha::daLinha(DM->PS_Folha), tipo == 5));
}

void TPR_ContratoExp::mostraInstituicao()
{
    Dataset *av = DM->OS_Avulso;
    lblInstituicao->setText(av->isOpen() && av->hasCurrentRow()
                                ? av->field(QStringLiteral("COD_AVULSO"))->asString() + QStringLiteral(" / ")
                                      + av->field(QStringLiteral("RAZAO_SOCIAL"))->asString()
                                : QString());
}

void TPR_ContratoExp::edtIEExit()
{
    const QString texto = edtIE->text().trimmed();
    if (texto.isEmpty())
        return;
    kx::data::ConsultaSql consulta;
    if (texto.at(0).isDigit()) {
        bool ok = false;
        const int codigo = texto.toInt(&ok);
        consulta = ok ? kx::data::ConsultaSql{QStringLiteral("select * from O_Avulso where cod_avulso = :cod"),
                                              {{QStringLiteral("cod"), codigo}}}
                      : kx::registers::consultaAvulsosVazia();
    } else {
        consulta = kx::registers::consultaAvulsos(texto);
    }
    kx::data::reabre(DM->OS_Avulso, consulta);
    if (DM->OS_Avulso->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    BitBtn2Click();
}

void TPR_ContratoExp::BitBtn2Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Cadastro de Autônomos/Avulsos"), this, 1);
    mostraInstituicao();
}

std::unique_ptr<documentos::DocumentoTexto> TPR_ContratoExp::documento()
{
    const int tipo = RadioGroup1->itemIndex();
    if (tipo == 2)
        return safra();
    if (tipo == 3)
        return intermitente();
    if (tipo != 0 && tipo != 1)
        return nullptr;
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::ContratoExperiencia>();
    doc->temporario = tipo == 1;
    doc->vias = *vias;
    doc->clausulaOitava = CheckBox1->isChecked();
    doc->outras = {linhasDoMemo(MemoOutra1), linhasDoMemo(MemoOutra2), linhasDoMemo(MemoOutra3)};
    // Each contract states its employee's own hours; a clause the user wrote
    // goes into every contract only when he says so.
    const QStringList memoH = linhasDoMemo(MemoH);
    bool usaMemo = true;
    const bool editado = MemoH->toPlainText() != m_memoHPreenchido;
    const bool varios = PESSOAL && PESSOAL->DBGrid1->markedRows().size() > 1;
    if (editado && varios)
        usaMemo = dialogs().ask(MessageKind::Confirmation,
                                QStringLiteral("O horário de trabalho foi alterado. Usar o texto alterado no contrato de "
                                               "todos os empregados marcados?"),
                                kx::ui::Button::Yes | kx::ui::Button::No)
                  == kx::ui::Button::Yes;
    else if (!editado)
        usaMemo = false;
    const bool parcial = tipo == 5;
    doc->horario = [this, usaMemo, memoH, parcial](const documentos::Ficha &empregado) {
        return usaMemo ? memoH : horarioDe(empregado, parcial);
    };
    const QDate comp = competencia();
    doc->responsavel = [comp](const documentos::Ficha &empregado) {
        QString nome;
        if (documentos::ContratoExperiencia::menorDeIdade(empregado, comp)
            && !dialogs().inputQuery(empregado.aparado(QStringLiteral("EMPREGADO")),
                                     QStringLiteral("Entre com o nome do responsável pelo menor:"), nome))
            nome.clear();
        return nome;
    };
    doc->aviso = [](const QString &a) { dialogs().message(MessageKind::Warning, a); };
    return doc;
}

std::unique_ptr<documentos::DocumentoTexto> TPR_ContratoExp::safra()
{
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::ContratoSafra>();
    doc->vias = *vias;
    doc->moradia = edtMoradia->text();
    doc->alimentacao = edtAlimentacao->text();
    doc->aviso = [](const QString &a) { dialogs().message(MessageKind::Warning, a); };
    return doc;
}

std::unique_ptr<documentos::DocumentoTexto> TPR_ContratoExp::intermitente()
{
    // The notice and the fine are printed in words: numbers only.
    const struct {
        QLineEdit *edit;
        const char *campo;
    } numeros[] = {{Edit1, "antecedência mínima para cancelar a prestação do trabalho"},
                   {Edit2, "multa (%) pelo descumprimento do prazo"}};
    for (const auto &n : numeros) {
        double valor = 0;
        if (!TryStrToFloat(n.edit->text(), valor)) {
            dialogs().message(MessageKind::Error, QStringLiteral("A %1 deve ser um número: \"%2\".")
                                                      .arg(QString::fromUtf8(n.campo), n.edit->text()));
            n.edit->setFocus();
            return nullptr;
        }
    }
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::ContratoIntermitente>();
    doc->vias = *vias;
    doc->prazoAviso = Edit1->text();
    doc->unidadeAviso = Edit3->text();
    doc->multa = Edit2->text();
    doc->outras = {linhasDoMemo(MemoOutra1), linhasDoMemo(MemoOutra2), linhasDoMemo(MemoOutra3)};
    doc->aviso = [](const QString &a) { dialogs().message(MessageKind::Warning, a); };
    return doc;
}

void TPR_ContratoExp::imprime()
{
    // Without a type chosen, the A4 experience contract.
    const int tipo = RadioGroup1->itemIndex();
    if (tipo >= 4 || tipo < 0)
        imprimeA4(tipo < 0 ? 6 : tipo);
    else
        DocumentForm::imprime();
}

void TPR_ContratoExp::imprimeA4(int tipo)
{
    documentos::EntradaContratoA4 e;
    e.empregado = documentos::Ficha::daLinha(DM->PS_Folha);
    if (e.empregado.vazia())
        return;
    if (tipo == 4) {
        // The term states when the internship ends.
        if (dataComoDigitada(edtEncer_estagio).remove(QLatin1Char('/')).trimmed().isEmpty()) {
            dialogs().message(MessageKind::Warning, QStringLiteral("Informe a data do encerramento do estágio."));
            edtEncer_estagio->setFocus();
            return;
        }
        const std::optional<QDate> fim = dataDe(edtEncer_estagio);
        if (!fim)
            return;
        e.fimEstagio = *fim;
    }
    e.empresa = documentos::Ficha::daLinha(DM->OS_Empresas);
    e.instituicao = documentos::Ficha::daLinha(DM->OS_Avulso);
    Dataset *socios = DM->OS_Socios;
    if (socios->isOpen()) {
        const int onde = socios->recNo();
        for (socios->first(); !socios->eof(); socios->next())
            e.socios << documentos::Ficha::daLinha(socios);
        if (onde > 0)
            socios->setRecNo(onde);
    }
    e.horario = linhasDoMemo(MemoH);
    QStringList codigos;
    for (const char *c : {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"})
        codigos << e.empregado.texto(QLatin1String(c));
    e.linhasSemana = documentos::SemanaTrabalho(codigos, &horarioDoCodigo).linhas();
    e.clausulaOitava = CheckBox1->isChecked();
    e.outras = {linhasDoMemo(MemoOutra1), linhasDoMemo(MemoOutra2), linhasDoMemo(MemoOutra3)};
    e.curso = edtCurso->text();
    e.setor = edtSetor->text();
    e.supervisor = edtSupervisor->text();
    const kx::report::ReportDocument doc = tipo == 4   ? documentos::termoEstagio(e)
                                           : tipo == 5 ? documentos::contratoTempoParcial(e)
                                                       : documentos::contratoExperienciaA4(e);
    m_ultimoA4 = std::make_unique<kx::report::ReportDocument>(doc);
    doc.preview(RadioGroup1->items().value(tipo));
}

} // namespace kx::payroll
