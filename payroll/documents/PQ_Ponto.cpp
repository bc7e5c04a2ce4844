#include "payroll/documents/PQ_Ponto.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/TimeSheet.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using kx::ui::nomeado;

namespace kx::payroll {

MascaraPonto leMascaraPonto(int codEmp)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select HORARIO_TIT, HORARIO_ESC from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    MascaraPonto m;
    if (!q.eof())
        m = {q.value(QStringLiteral("HORARIO_TIT")).toString(), q.value(QStringLiteral("HORARIO_ESC")).toString()};
    if (m.titulo.trimmed().isEmpty()) {
        m = {documentos::tituloPontoPadrao(), documentos::mascaraPontoPadrao()};
        gravaMascaraPonto(codEmp, m);
    }
    return m;
}

void gravaMascaraPonto(int codEmp, const MascaraPonto &m)
{
    // Only these two columns: the rest of the company row is another desk's.
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("update O_EMPRESA set HORARIO_TIT = :tit, HORARIO_ESC = :esc where COD_EMP = :emp"));
    q.setParams({{QStringLiteral("tit"), m.titulo.left(86)},
                 {QStringLiteral("esc"), m.mascara.left(86)},
                 {QStringLiteral("emp"), codEmp}});
    q.exec();
    DM->Tran_Main->commitRetaining();
}

QString localDeTrabalhoNoMes(int codEmp, const QString &mat, const QDate &competencia)
{
    const QDate inicio(competencia.year(), competencia.month(), 1);
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO where COD_EMP = :emp and MAT = :mat "
                            "and DATAM >= :ini and DATAM < :fim order by CODCH"));
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                 {QStringLiteral("fim"), QDateTime(inicio.addMonths(1), QTime(0, 0))}});
    q.open();
    for (; !q.eof(); q.next()) {
        const QString t = q.value(QStringLiteral("COD_TOMADOR")).toString();
        if (!t.trimmed().isEmpty())
            return t;
    }
    return QString();
}

void registraPonto()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Ponto"), &kx::ui::abreFormulario<TPR_Ponto>);
}

TPR_Ponto::TPR_Ponto(QWidget *parent)
    : DocumentForm({"PR_Ponto", QStringLiteral("Impressão do REGISTRO DE PONTO"), QStringLiteral("Registro de Ponto"),
                    "BitBtn1", QStringLiteral("PONTO.TXT")},
                   parent)
{
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QString(),
                                                 {QStringLiteral("Todos os Empregados"),
                                                  QStringLiteral("Somente empregado selecionado")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    campos()->addRow(RadioGroup1);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Preencher SÁBADOS e DOMINGOS automático ?"), this), "CheckBox1");
    campos()->addRow(CheckBox1);
    edtDatai = novoEditData("edtDatai");
    edtDataf = novoEditData("edtDataf");
    campos()->addRow(QStringLiteral(" Período "), edtDatai);
    campos()->addRow(QStringLiteral("a"), edtDataf);
    Edit3 = nomeado(new QLineEdit(this), "Edit3");
    Edit3->setMaxLength(52);
    campos()->addRow(QStringLiteral("MÊS (Extenso) ........:"), Edit3);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QString(),
                                                 {QStringLiteral("Imprime com Mascara pré-estabelecida"),
                                                  QStringLiteral("Imprime Mascara definida pelo Usuário abaixo")},
                                                 this),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    campos()->addRow(RadioGroup2);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    Edit1 = nomeado(new QLineEdit(this), "Edit1");
    Edit2 = nomeado(new QLineEdit(this), "Edit2");
    for (QLineEdit *e : {Edit1, Edit2}) {
        e->setMaxLength(86);
        e->setFont(fixa);
    }
    campos()->addRow(QStringLiteral("Título do Horário .....:"), Edit1);
    campos()->addRow(QStringLiteral("Máscara do Horário :"), Edit2);
    botaoImprimir->setText(QStringLiteral("&Imprimir / Visualizar"));
    connect(edtDatai, &QLineEdit::editingFinished, this, &TPR_Ponto::edtDataiExit);
    connect(edtDataf, &QLineEdit::editingFinished, this, &TPR_Ponto::edtDatafExit);
}

void TPR_Ponto::FormShow()
{
    DocumentForm::FormShow();
    const documentos::PeriodoPonto p = documentos::periodoPadraoPonto(kx::clock::today());
    edtDatai->setValue(textoDeData(p.inicio));
    edtDataf->setValue(textoDeData(p.fim));
    Edit3->setText(MostraMes(p.fim));
    const MascaraPonto m = leMascaraPonto(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt());
    Edit1->setText(m.titulo);
    Edit2->setText(m.mascara);
    edtDatai->setFocus();
}

void TPR_Ponto::edtDataiExit()
{
    try {
        const QDate inicio = StrToDate(dataComoDigitada(edtDatai).trimmed());
        edtDataf->setValue(textoDeData(documentos::fimDoPeriodoPonto(inicio)));
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

void TPR_Ponto::edtDatafExit()
{
    try {
        Edit3->setText(MostraMes(StrToDate(dataComoDigitada(edtDataf).trimmed())));
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

void TPR_Ponto::gravaMascara()
{
    if (!DM->OS_Empresas->isOpen() || !DM->OS_Empresas->hasCurrentRow())
        return;
    gravaMascaraPonto(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), {Edit1->text(), Edit2->text()});
}

void TPR_Ponto::imprime()
{
    gravaMascara();
    DocumentForm::imprime();
}

void TPR_Ponto::done(int r)
{
    gravaMascara();
    DocumentForm::done(r);
}

QList<documentos::Ficha> TPR_Ponto::empregadosDaRodada()
{
    // The current one is marked either way.
    QList<documentos::Ficha> marcados = DocumentForm::empregadosDaRodada();
    return RadioGroup1->itemIndex() == 0 ? todosDaLista() : marcados;
}

std::unique_ptr<documentos::DocumentoTexto> TPR_Ponto::documento()
{
    const std::optional<QDate> inicio = dataDe(edtDatai);
    if (!inicio)
        return nullptr;
    const std::optional<QDate> fim = dataDe(edtDataf);
    if (!fim)
        return nullptr;
    auto doc = std::make_unique<documentos::FolhaPonto>();
    doc->periodo = {*inicio, *fim};
    doc->mes = Edit3->text();
    doc->mascaraUsuario = RadioGroup2->itemIndex() == 1;
    doc->titulo = Edit1->text();
    doc->mascara = Edit2->text();
    doc->preencheFimDeSemana = CheckBox1->isChecked();
    doc->horario = &horarioDoCodigo;
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    const QDate competencia = ::competenciaPessoal();
    doc->localDeTrabalho = [codEmp, competencia](const documentos::Ficha &e) {
        return localDeTrabalhoNoMes(codEmp, e.texto(QStringLiteral("MAT")), competencia);
    };
    return doc;
}

} // namespace kx::payroll
