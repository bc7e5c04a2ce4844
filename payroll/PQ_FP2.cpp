#include "payroll/PQ_FP2.h"

#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

using namespace kx::payroll::folha;

void registraFolhaA4()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_FP2"), &kx::ui::abreFormulario<TPR_FP2>);
}

TPR_FP2::TPR_FP2(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_FP2"));
    setWindowTitle(QStringLiteral("Impressão da Folha de Pagamento"));
    auto *layout = new QVBoxLayout(this);
    auto *opcoes = new QGridLayout;
    layout->addLayout(opcoes);

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de Folha "),
                                                 {QStringLiteral("&Mensal"), QStringLiteral("&Rescisão"),
                                                  QStringLiteral("&Férias"), QStringLiteral("&Décimo Terceiro"),
                                                  QStringLiteral("&Adiantamento Salarial"),
                                                  QStringLiteral("&Quinzenal"), QStringLiteral("Di&ferença Salarial"),
                                                  QStringLiteral("Décimo Terceiro Complementar"),
                                                  QStringLiteral("&Todos Acima")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(TodosAcima);
    opcoes->addWidget(RadioGroup1, 0, 0, 2, 1);
    RadioGroup3 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" TOMADORES "),
                                                 {QStringLiteral("&Todos"), QStringLiteral("&Individual"),
                                                  QStringLiteral("&Geral Todos Tomadores")},
                                                 this),
                          "RadioGroup3");
    RadioGroup3->setItemIndex(TodosTomadores);
    opcoes->addWidget(RadioGroup3, 0, 1);

    auto *marcas = new QVBoxLayout;
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Imprime \"Todos Acima\" com 13° Salário"), this), "CheckBox2");
    cbAssinatura = nomeado(new QCheckBox(QStringLiteral("Imprimir folha com assinatura"), this), "cbAssinatura");
    cbSeparaCAT = nomeado(new QCheckBox(QStringLiteral("Separa empregados por Categoria"), this), "cbSeparaCAT");
    for (QCheckBox *c : {CheckBox2, cbAssinatura, cbSeparaCAT})
        marcas->addWidget(c);
    marcas->addStretch();
    opcoes->addLayout(marcas, 1, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    btnGerar = nomeado(new QPushButton(QStringLiteral("Gerar Folha de Pagamento"), this), "btnGerar");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BitBtn2");
    for (QPushButton *b : {btnGerar, BitBtn2}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    setCloseButton(BitBtn2);
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
}

void TPR_FP2::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_FP2::FormShow()
{
    const QString cp =
        PESSOAL ? PESSOAL->cp->text().trimmed() : kx::clock::today().toString(QStringLiteral("MM/yyyy"));
    periodo = PeriodoFolha::daCompetencia(cp, PESSOAL ? PESSOAL->vFap : 1);
    if (PESSOAL && PESSOAL->CheckBox_RMA->isChecked())
        m_demissaoMinima = QDate::fromString(PESSOAL->dtFimRma, QStringLiteral("MM/dd/yyyy"));
}

OpcoesFolhaA4 TPR_FP2::opcoes() const
{
    OpcoesFolhaA4 o;
    if (periodo) {
        o.cp = periodo->cp;
        o.fatorFap = periodo->FatorFAP;
    }
    o.tipo = RadioGroup1->itemIndex();
    o.tomadores = RadioGroup3->itemIndex();
    o.decimoNoTodos = CheckBox2->isChecked();
    o.assinatura = cbAssinatura->isChecked();
    o.separaCategoria = cbSeparaCAT->isChecked();
    o.demissaoMinima = m_demissaoMinima;
    return o;
}

void TPR_FP2::btnGerarClick()
{
    Dataset *empresa = DM->OS_Empresas;
    if (!periodo || !empresa->isOpen() || !empresa->hasCurrentRow()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Escolha a empresa e uma competência válida (MM/AAAA) na tela do pessoal."));
        return;
    }
    const OpcoesFolhaA4 o = opcoes();
    const FolhaA4 folha = FolhaA4::carrega(DM->DB_Main, DM->Tran_Main,
                                           empresa->value(QStringLiteral("COD_EMP")).toInt(), *empresa, o);
    if (folha.secoes.isEmpty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não há lançamentos da folha no período."));
        return;
    }
    m_documento = kx::report::ReportDocument();
    desenhaFolhaA4(m_documento, folha, o);
    m_documento.preview(QStringLiteral("Folha de Pagamento"));
    if (!folha.itensAusentes.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Lançamentos com verba não cadastrada (impressos com o código como "
                                         "descrição, fora dos totais): ")
                              + folha.itensAusentes.join(QStringLiteral(", ")));
}

} // namespace kx::payroll
