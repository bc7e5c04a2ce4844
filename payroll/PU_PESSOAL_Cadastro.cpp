// The register tab "CADASTRO" of the personnel form and its internship tab:
// opening a new or the current employee, saving and cancelling.
#include "payroll/PU_PESSOAL.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/EmployeeRegister.h"
#include "payroll/InputPages.h"
#include "payroll/RecordPages.h"
#include "payroll/RegisterTab.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::payroll::AbaCadastro;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {
const QString MsgDescartaCadastro =
    QStringLiteral("Deseja cancelar o cadastro em edição? O que foi digitado nele será perdido.");
}

void TPESSOAL::montaCadastro()
{
    auto *lc = new QVBoxLayout(TabCad);
    lc->setContentsMargins(0, 0, 0, 0);
    abaCadastro = new AbaCadastro(*DM, TabCad);
    kx::payroll::emRolagem(lc, abaCadastro);
    abaCadastro->Rodape->setParent(TabCad);
    lc->addWidget(abaCadastro->Rodape);
    // The floor description lives on the register tab.
    delete Label76;
    Label76 = abaCadastro->Label76;

    auto *le = new QVBoxLayout(TabEstagio);
    le->setContentsMargins(0, 0, 0, 0);
    abaEstagio = new kx::payroll::AbaEstagio(*DM, TabEstagio);
    kx::payroll::emRolagem(le, abaEstagio);
    TabCad->setEnabled(false);
    TabEstagio->setEnabled(false);

    kx::payroll::aoSair(abaCadastro->controle(QStringLiteral("ADMISSAO")),
                        [this] { confereAnoAdmissao(abaCadastro->texto(QStringLiteral("ADMISSAO"))); });
    connect(btnNov, &QPushButton::clicked, this, &TPESSOAL::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TPESSOAL::btnEdiClick);
    connect(abaCadastro->btnSalCad, &QPushButton::clicked, this, &TPESSOAL::btnSalCadClick);
    connect(abaCadastro->btnDesCad, &QPushButton::clicked, this, &TPESSOAL::btnDesCadClick);
    connect(abaCadastro->btnEstagio, &QPushButton::clicked, this, [this] {
        TabEstagio->setEnabled(true);
        PageControl1->setCurrentWidget(TabEstagio);
    });
    connect(abaEstagio->btnFechar, &QPushButton::clicked, this, [this] {
        if (!abaEstagio->fecha())
            return;
        TabCad->setEnabled(true);
        PageControl1->setCurrentWidget(TabCad);
        TabEstagio->setEnabled(false);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *aba = PageControl1->widget(index);
        if (aba == TabCad) {
            TabCadShow();
        } else if (aba == TabEstagio) {
            PageControl1->setTabText(index, QStringLiteral("ESTÁGIO"));
            abaEstagio->mostra();
        }
    });
}

void TPESSOAL::abreCadastro(bool novo)
{
    // The row is opened before the bar gives way to the tab: a refused
    // opening leaves the list and its buttons as they were.
    const QString matricula = novo ? QString() : DM->PS_Folha->field(QStringLiteral("MAT"))->asString().trimmed();
    try {
        if (novo)
            abaCadastro->cadastro.novo();
        else
            abaCadastro->cadastro.edita();
        abaCadastro->carrega();
    } catch (...) {
        if (DM->PS_Folha->state() != Dataset::State::Browse)
            DM->PS_Folha->cancel();
        throw;
    }
    if (!novo)
        m_matriculaLembrada = matricula;
    sModoCad = novo ? QStringLiteral("N") : QStringLiteral("E");
    for (QPushButton *b : {btnNov, btnEdi, btnExc})
        b->setEnabled(false);
    TabCad->setEnabled(true);
    PageControl1->setCurrentWidget(TabCad);
    TabPes->setEnabled(false);
    QWidget *mat = abaCadastro->controle(QStringLiteral("MAT"));
    mat->setEnabled(novo);
    abaCadastro->GroupBox10->setVisible(!novo);
    if (novo) {
        // The floor question starts on "Sim"; the save clears it when the
        // union or the floor is missing.
        abaCadastro->defineTexto(QStringLiteral("MSIND"), QStringLiteral("S"));
        abaCadastro->mostraPiso();
        abaCadastro->mostraCampo(QStringLiteral("IDEPE"), false);
        abaCadastro->cadastro.acompanhaMatricula(QString());
        mat->setFocus();
    }
    abaCadastro->Dependentes->listagem();
}

void TPESSOAL::btnNovClick()
{
    if (!DM->PS_Folha->isOpen())
        return;
    abreCadastro(true);
}

void TPESSOAL::btnEdiClick()
{
    Dataset *folha = DM->PS_Folha;
    if (!folha->isOpen() || !folha->hasCurrentRow())
        return;
    abreCadastro(false);
}

void TPESSOAL::TabCadShow()
{
    cp->setEnabled(false);
    PageControl1->setTabText(PageControl1->indexOf(TabCad), QStringLiteral("CADASTRO"));
    btnNov->setEnabled(false);
    btnExc->setEnabled(false);
    TabCad->setEnabled(true);
    TabPes->setEnabled(false);
    abaCadastro->mostraPiso();
    // "Já rec.1 dia Sind.Ano?": asked in the admission month, when the
    // office pays the union day by the year.
    const QString admissao = abaCadastro->texto(QStringLiteral("ADMISSAO"));
    const bool mesAdmissao = admissao.mid(3, 7) == cp->text();
    abaCadastro->mostraCampo(QStringLiteral("ISIND"),
                             pagaDiaSindicalNoAno() && (mesAdmissao || sModoCad == QLatin1String("N")));
    abaCadastro->preencheCentros();
}

bool TPESSOAL::pagaDiaSindicalNoAno() const
{
    Dataset *var = DM->OS_Variavel;
    return var->isOpen() && var->hasCurrentRow() &&
           var->field(QStringLiteral("CALSIA"))->asString().trimmed() == QLatin1String("S");
}

void TPESSOAL::confereAnoAdmissao(const QString &admissao)
{
    if (kx::payroll::admissaoAposCompetencia(admissao, cp->text()))
        dialogs().message(MessageKind::Information, kx::payroll::MsgAnoAdmissao);
    abaCadastro->mostraCampo(QStringLiteral("ISIND"), pagaDiaSindicalNoAno() && admissao.mid(3, 7) == cp->text());
}

void TPESSOAL::btnSalCadClick()
{
    using namespace kx::payroll;
    const CadastroDigitado digitado = abaCadastro->digitado();
    const FaltaCadastro falta = faltaNoCadastro(digitado);
    if (falta.faltou()) {
        if (falta.informacao)
            dialogs().message(MessageKind::Information, falta.mensagem, QStringLiteral("Informação"));
        else
            dialogs().message(MessageKind::Warning, falta.mensagem);
        if (QWidget *w = abaCadastro->controleDe(falta.campo))
            w->setFocus();
        return;
    }
    const QString aviso = avisoPis(digitado);
    if (!aviso.isEmpty())
        dialogs().message(MessageKind::Information, aviso);

    GravacaoCadastro g;
    g.usaPiso = abaCadastro->texto(QStringLiteral("MSIND")) == QLatin1String("S");
    g.centroCusto = abaCadastro->cmbCCusto->currentText();
    g.fimMes = dFimMes;
    // A save refused (another desk changed the employee meanwhile, a
    // number taken) keeps what was typed on the tab.
    if (!kx::payroll::gravaComAviso([this, &g] {
            abaCadastro->grava();
            abaCadastro->cadastro.salva(g);
        }))
        return;
    aplicaDireitos();
    fechaCadastro();
    atualiza();
    DBGrid1->setFocus();
}

void TPESSOAL::btnDesCadClick()
{
    abaCadastro->cadastro.cancela();
    fechaCadastro();
    abrefolha();
    aplicaDireitos();
    btnExc->setEnabled(btnExc->isEnabled() && DM->PS_Folha->isOpen() && !DM->PS_Folha->isEmpty());
}

void TPESSOAL::keyPressEvent(QKeyEvent *event)
{
    // Esc on the register being edited is its Cancelar, once the user agrees
    // to lose what was typed.
    if (event->key() == Qt::Key_Escape && PageControl1->currentWidget() == TabCad && TabCad->isEnabled()
        && abaCadastro->btnDesCad->isEnabled()) {
        event->accept();
        if (dialogs().confirm(MsgDescartaCadastro))
            abaCadastro->btnDesCad->click();
        return;
    }
    kx::ui::Form::keyPressEvent(event);
}

void TPESSOAL::fechaCadastro()
{
    abaCadastro->edtPesCargo->clear();
    abaCadastro->edtPesCbo->setEditMask(QString());
    abaCadastro->edtPesCbo->clear();
    PageControl1->setCurrentWidget(TabPes);
    TabCad->setEnabled(false);
    TabEstagio->setEnabled(false);
    TabPes->setEnabled(true);
}

void TPESSOAL::montaMovimento(QVBoxLayout *movimento, QVBoxLayout *proventos)
{
    kx::payroll::ContextoPessoal ctx;
    ctx.fimMes = [this] { return dFimMes; };
    ctx.atualiza = [this] { atualiza(); };
    ctx.temTomadores = [this] { return m_temTomadores; };
    ctx.mesAberto = [this] { return !m_mesEncerrado; };
    PageControl2 = new kx::payroll::PaginasMovimento(*DM, ctx, DBGrid2, GroupBox2);
    movimento->insertWidget(0, PageControl2, 1);
    PageControl2->Label78 = Label78;
    // The panel the month opening enables by the user's rights.
    auto *lb = new QHBoxLayout(Panel58);
    lb->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {PageControl2->btnInc_mov, PageControl2->btnAlt_mov, PageControl2->btnExc_mov,
                           PageControl2->btnCaptura})
        lb->addWidget(b);
    lb->addStretch();
    PageControl2->todos = [] {
        QStringList mats;
        Dataset *f = DM->PS_Folha;
        if (f->isOpen())
            for (int r = 0; r < f->recordCount(); ++r)
                mats << f->valueAt(r, f->field(QStringLiteral("MAT"))->index()).toString().trimmed();
        return mats;
    };
    PageControl2->marcados = [this] {
        // The employee current in the list counts as marked.
        QStringList mats;
        Dataset *f = DM->PS_Folha;
        if (f->isOpen() && f->hasCurrentRow())
            mats << f->field(QStringLiteral("MAT"))->asString().trimmed();
        DBGrid1->forEachMarked([&mats](Dataset &d) {
            const QString m = d.field(QStringLiteral("MAT"))->asString().trimmed();
            if (!mats.contains(m))
                mats << m;
        });
        return mats;
    };

    PageControl3 = new kx::payroll::PaginasProventos(*DM, ctx, DBGrid4, GroupBoxProv);
    proventos->insertWidget(0, PageControl3, 1);
    PageControl3->botoes = {btnInc_prov, btnAlt_prov, btnExc_prov, btnExr_prov};
    connect(btnInc_prov, &QPushButton::clicked, PageControl3, &kx::payroll::PaginasProventos::btnInc_provClick);
    connect(btnAlt_prov, &QPushButton::clicked, PageControl3, &kx::payroll::PaginasProventos::btnAlt_provClick);
}
