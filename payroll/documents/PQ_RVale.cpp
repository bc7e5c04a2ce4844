#include "payroll/documents/PQ_RVale.h"

#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/VoucherSheet.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::nomeado;

namespace kx::payroll {

QSet<QString> comLancamentoDoGrupo(int codEmp, const QString &grupo, const QDate &competencia)
{
    const QDate inicio(competencia.year(), competencia.month(), 1);
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select distinct M.MAT from P_MOVIMENTACAO M join P_PTRD P on P.CODCH = M.CODCH "
                            "where M.COD_EMP = :emp and M.DATAM >= :ini and M.DATAM < :fim and P.GPROV = :grupo"));
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                 {QStringLiteral("fim"), QDateTime(inicio.addMonths(1), QTime(0, 0))},
                 {QStringLiteral("grupo"), grupo}});
    q.open();
    QSet<QString> mats;
    for (; !q.eof(); q.next())
        mats.insert(q.value(QStringLiteral("MAT")).toString().trimmed());
    return mats;
}

void registraReciboVales()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_RVale"), &kx::ui::abreFormulario<TPR_RVale>);
}

TPR_RVale::TPR_RVale(QWidget *parent)
    : DocumentForm({"PR_RVale", QStringLiteral("Impressão do Recibo de Vale Transporte/Cesta Básica"),
                    QStringLiteral("Recibo de Vale Transporte"), "BitBtn3", QString()},
                   parent)
{
    setWindowTitle(QStringLiteral("Impressão do RECIBO DE VALE TRANSPORTE"));
    RadioGroup3 = nomeado(new kx::ui::RadioGroup(QString(), {QStringLiteral("Vale Transporte"), QStringLiteral("Cesta Básica")},
                                                 this),
                          "RadioGroup3");
    RadioGroup3->setColumns(2);
    RadioGroup3->setItemIndex(0);
    campos()->addRow(RadioGroup3);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral(" Vale Transporte "), this), "GroupBox1");
    auto *vale = new QFormLayout(GroupBox1);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QString(),
                                                 {QStringLiteral("Só empregados que recebem Vale Transporte"),
                                                  QStringLiteral("Todos empregados")},
                                                 GroupBox1),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    vale->addRow(RadioGroup2);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QString(), {QStringLiteral("Mensal"), QStringLiteral("Semanal")}, GroupBox1),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    vale->addRow(RadioGroup1);
    Edit1 = nomeado(new QLineEdit(QStringLiteral("   0,00"), GroupBox1), "Edit1");
    Edit2 = nomeado(new QLineEdit(QStringLiteral("   0,00"), GroupBox1), "Edit2");
    Edit3 = nomeado(new QLineEdit(QStringLiteral("   0,00"), GroupBox1), "Edit3");
    edtDias = nomeado(new QLineEdit(QStringLiteral("30"), GroupBox1), "edtDias");
    vale->addRow(QStringLiteral("Valor da passagem 1: "), Edit1);
    vale->addRow(QStringLiteral("Valor da passagem 2: "), Edit2);
    vale->addRow(QStringLiteral("Valor da passagem 3: "), Edit3);
    vale->addRow(QStringLiteral("Total de Dias: "), edtDias);
    campos()->addRow(GroupBox1);

    GroupBox2 = nomeado(new QGroupBox(QStringLiteral(" Cesta Básica "), this), "GroupBox2");
    auto *cesta = new QVBoxLayout(GroupBox2);
    RadioGroup4 = nomeado(new kx::ui::RadioGroup(QString(),
                                                 {QStringLiteral("Só empregados que recebem Cesta Básica"),
                                                  QStringLiteral("Todos empregados")},
                                                 GroupBox2),
                          "RadioGroup4");
    RadioGroup4->setItemIndex(0);
    cesta->addWidget(RadioGroup4);
    campos()->addRow(GroupBox2);
    GroupBox2->hide();

    botaoImprimir->setText(QStringLiteral("&Visualisar Relatório"));
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Gerar no Editor de Texto"), this), "BitBtn2");
    BitBtn2->setEnabled(false);
    campos()->addRow(BitBtn2);
    BtSair->setObjectName(QStringLiteral("BtFechar"));
    BtSair->setText(QStringLiteral("&Fechar"));
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TPR_RVale::RadioGroup3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_RVale::BitBtn2Click);
}

void TPR_RVale::FormShow()
{
    DocumentForm::FormShow();
    m_competencia = ::competenciaPessoal();
}

void TPR_RVale::RadioGroup3Click()
{
    GroupBox1->setVisible(RadioGroup3->itemIndex() == 0);
    GroupBox2->setVisible(RadioGroup3->itemIndex() == 1);
}

void TPR_RVale::BitBtn2Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("10")}});
    BitBtn2->setEnabled(false);
}

QList<documentos::Ficha> TPR_RVale::empregadosDaRodada()
{
    // The whole list; the marks are neither read nor changed.
    return todosDaLista();
}

void TPR_RVale::depoisDaRodada()
{
    BitBtn2->setEnabled(true);
}

std::unique_ptr<documentos::DocumentoTexto> TPR_RVale::documento()
{
    auto doc = std::make_unique<documentos::ReciboVales>();
    const bool cesta = RadioGroup3->itemIndex() == 1;
    doc->tipo = cesta ? documentos::ReciboVales::CestaBasica : documentos::ReciboVales::ValeTransporte;
    doc->semanal = RadioGroup1->itemIndex() == 1;
    doc->todos = (cesta ? RadioGroup4 : RadioGroup2)->itemIndex() == 1;
    doc->competencia = m_competencia.isValid() ? m_competencia : ::competenciaPessoal();
    doc->passagens = {Edit1->text(), Edit2->text(), Edit3->text()};
    doc->dias = edtDias->text();
    if (const std::optional<QString> erro = doc->passagemInvalida()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, *erro);
        return nullptr;
    }
    if (!doc->todos)
        doc->comLancamento = comLancamentoDoGrupo(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(),
                                                  cesta ? QStringLiteral("CB") : QStringLiteral("VT"), doc->competencia);
    return doc;
}

} // namespace kx::payroll
