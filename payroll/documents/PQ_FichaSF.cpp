#include "payroll/documents/PQ_FichaSF.h"

#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/FamilyAllowance.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kx::ui::nomeado;

namespace kx::payroll {

QHash<QString, QList<documentos::Ficha>> dependentesDaEmpresa(int codEmp)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select * from P_DEPENDENTE where COD_EMP = :emp order by MAT, DT_NASC, NOME"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    QHash<QString, QList<documentos::Ficha>> porMat;
    for (; !q.eof(); q.next()) {
        const documentos::Ficha f = fichaDaConsulta(q);
        porMat[f.aparado(QStringLiteral("MAT"))] << f;
    }
    return porMat;
}

void registraFichaSalarioFamilia()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_FichaSF"), &kx::ui::abreFormulario<TPR_FichaSF>);
}

TPR_FichaSF::TPR_FichaSF(QWidget *parent)
    : DocumentForm({"PR_FichaSF", QStringLiteral("Impressão da Ficha e Termo de Salário Família"),
                    QStringLiteral("Teste 2"), "BitBtn1", QString()},
                   parent)
{
    // An ordinary captioned window.
    setWindowFlag(Qt::FramelessWindowHint, false);
    Panel1->hide();
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Escolha a Opção :"),
                                                 {QStringLiteral("&Marcados / Individual "),
                                                  QStringLiteral("&Todos Empregados que tem Dependentes")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(1);
    campos()->addRow(RadioGroup1);
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias.............:"), edtQtdVias);
    edtDataEmi = novoEditData("edtDataEmi");
    campos()->addRow(QStringLiteral("Data da Emissão.................:"), edtDataEmi);
    botaoImprimir->setText(QStringLiteral("Impr Ficha de Salário Família"));
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Impr Termo de Responsabilidade do Salário Família"), this), "BitBtn2");
    BitBtn2->setMinimumHeight(42);
    BitBtn2->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    campos()->addRow(BitBtn2);
    // The record's button is the frame's; it prints the record.
    disconnect(botaoImprimir, &QPushButton::clicked, this, nullptr);
    connect(botaoImprimir, &QPushButton::clicked, this, &TPR_FichaSF::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_FichaSF::BitBtn2Click);
}

void TPR_FichaSF::FormShow()
{
    DocumentForm::FormShow();
    edtDataEmi->setValue(textoDeData(kx::clock::today()));
}

void TPR_FichaSF::BitBtn1Click()
{
    m_termo = false;
    imprime();
}

void TPR_FichaSF::BitBtn2Click()
{
    m_termo = true;
    imprime();
}

QList<documentos::Ficha> TPR_FichaSF::empregadosDaRodada()
{
    const QList<documentos::Ficha> marcados = DocumentForm::empregadosDaRodada();
    if (RadioGroup1->itemIndex() == 0)
        return marcados;
    QList<documentos::Ficha> comDependentes;
    for (const documentos::Ficha &e : todosDaLista())
        if (m_dependentes.contains(e.aparado(QStringLiteral("MAT"))))
            comDependentes << e;
    return comDependentes;
}

std::unique_ptr<documentos::DocumentoTexto> TPR_FichaSF::documento()
{
    const std::optional<QDate> emissao = dataDe(edtDataEmi);
    if (!emissao)
        return nullptr;
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::FichaSalarioFamilia>();
    doc->termo = m_termo;
    doc->vias = *vias;
    doc->emissao = *emissao;
    doc->referencia = ::competenciaPessoal();
    m_dependentes = dependentesDaEmpresa(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt());
    doc->dependentes = m_dependentes;
    return doc;
}

} // namespace kx::payroll
