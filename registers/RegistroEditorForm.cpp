#include "registers/RegistroEditorForm.h"

#include "registers/TabelaCodigoForm.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::registers {

namespace {
const QString FalhaGravacao = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
}

RegistroEditorForm::RegistroEditorForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                                       QWidget *parent)
    : kx::ui::Form(parent), m_dataset(std::move(dataset))
{
    setObjectName(objeto);
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    Panel2 = new QLabel(titulo, this);
    Panel2->installEventFilter(this);
    l->addWidget(Panel2);
    m_barra = new QWidget(this);
    auto *b = new QHBoxLayout(m_barra);
    b->setContentsMargins(0, 0, 0, 0);
    auto botao = [this, b](const QString &texto, void (RegistroEditorForm::*acao)()) {
        auto *p = new QPushButton(texto, m_barra);
        connect(p, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        b->addWidget(p);
        return p;
    };
    btnNov = botao(QStringLiteral("&Novo"), &RegistroEditorForm::btnNovClick);
    btnEdi = botao(QStringLiteral("E&ditar"), &RegistroEditorForm::btnEdiClick);
    btnExc = botao(QStringLiteral("&Excluir"), &RegistroEditorForm::btnExcClick);
    btnCan = botao(QStringLiteral("&Cancelar"), &RegistroEditorForm::btnCanClick);
    btnSal = botao(QStringLiteral("&Salvar"), &RegistroEditorForm::btnSalClick);
    btnPri = botao(QStringLiteral("Pri&meiro"), &RegistroEditorForm::btnPriClick);
    btnAnt = botao(QStringLiteral("&Anterior"), &RegistroEditorForm::btnAntClick);
    btnPro = botao(QStringLiteral("Pró&ximo"), &RegistroEditorForm::btnProClick);
    btnUlt = botao(QStringLiteral("&Ultimo"), &RegistroEditorForm::btnUltClick);
    btnFec = botao(QStringLiteral("&Fechar"), &RegistroEditorForm::btnFecClick);
    l->addWidget(m_barra);

    PageControl1 = new QTabWidget(this);
    PageControl1->setTabPosition(QTabWidget::South);
    TabPes = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(TabPes);
    DBGrid1 = new kx::ui::DataGrid(TabPes);
    lp->addWidget(DBGrid1);
    PageControl1->addTab(TabPes, QStringLiteral("PESQUISA"));
    TabCad = new QWidget(PageControl1);
    m_cadastro = new QFormLayout(TabCad);
    PageControl1->addTab(TabCad, QStringLiteral("CADASTRO"));
    l->addWidget(PageControl1, 1);

    btnExc->setEnabled(false);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    TabCad->setEnabled(false);
}

RegistroEditorForm::~RegistroEditorForm() = default;

kx::ui::DataEdit *RegistroEditorForm::adicionaEdit(const QString &rotulo, const QString &campo)
{
    auto *e = new kx::ui::DataEdit(TabCad);
    e->bind(tabela(), campo);
    m_cadastro->addRow(rotulo, e);
    return e;
}

kx::ui::DataMemo *RegistroEditorForm::adicionaMemo(const QString &rotulo, const QString &campo)
{
    auto *m = new kx::ui::DataMemo(TabCad);
    m->bind(tabela(), campo);
    m_cadastro->addRow(rotulo, m);
    return m;
}

bool RegistroEditorForm::executa(const std::function<void()> &acao)
{
    return executaNoBanco(acao);
}

void RegistroEditorForm::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void RegistroEditorForm::reabre()
{
    Dataset *ds = tabela();
    executa([this, ds] {
        ds->close();
        ds->setSelectSql(m_selecao);
        ds->open();
    });
    aplicaColunas();
}

void RegistroEditorForm::aplicaColunas()
{
    Dataset *ds = tabela();
    if (!ds->isOpen() || m_colunas.isEmpty())
        return;
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->fieldAt(i)->setVisible(false);
    for (const Coluna &c : m_colunas)
        if (Field *f = ds->findField(c.campo)) {
            f->setVisible(true);
            if (!c.titulo.isEmpty())
                f->setDisplayLabel(c.titulo);
        }
    DBGrid1->setDataset(nullptr);
    DBGrid1->setDataset(ds);
}

void RegistroEditorForm::FormShow()
{
    reabre();
    PageControl1->setCurrentWidget(TabPes);
}

void RegistroEditorForm::FormClose()
{
    if (Tag() == 0)
        tabela()->close();
}

void RegistroEditorForm::done(int result)
{
    Dataset *ds = tabela();
    if (ds->isOpen() && ds->state() != Dataset::State::Browse)
        ds->cancel();
    FormClose();
    kx::ui::Form::done(result);
}

void RegistroEditorForm::modoEdicao(bool salvar)
{
    PageControl1->setCurrentWidget(TabCad);
    TabCad->setEnabled(true);
    TabPes->setEnabled(false);
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt})
        b->setEnabled(false);
    btnSal->setEnabled(salvar);
    btnCan->setEnabled(true);
}

void RegistroEditorForm::modoNavegacao()
{
    const bool vazio = !tabela()->isOpen() || tabela()->isEmpty();
    for (QPushButton *b : {btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt})
        b->setEnabled(!vazio);
    btnNov->setEnabled(true);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    TabPes->setEnabled(true);
    PageControl1->setCurrentWidget(TabPes);
    TabCad->setEnabled(false);
}

void RegistroEditorForm::focaCodigo()
{
    if (edtCod)
        edtCod->setFocus();
}

void RegistroEditorForm::btnNovClick()
{
    if (!executa([this] { tabela()->append(); }))
        return;
    modoEdicao(false);
    focaCodigo();
}

void RegistroEditorForm::btnEdiClick()
{
    if (!executa([this] { tabela()->edit(); }))
        return;
    modoEdicao(true);
    focaCodigo();
}

void RegistroEditorForm::edtCodChange()
{
    if (!edtCod)
        return;
    btnSal->setEnabled(!edtCod->text().trimmed().isEmpty() && !btnNov->isEnabled());
}

void RegistroEditorForm::btnSalClick()
{
    Dataset *ds = tabela();
    try {
        for (auto *e : TabCad->findChildren<kx::ui::DataEdit *>())
            e->updateField();
        ds->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return;
    } catch (const DbError &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, FalhaGravacao);
        return;
    }
    modoNavegacao();
}

void RegistroEditorForm::btnCanClick()
{
    executa([this] { tabela()->cancel(); });
    modoNavegacao();
}

void RegistroEditorForm::btnExcClick()
{
    Dataset *ds = tabela();
    if (!ds->isOpen() || ds->isEmpty())
        return;
    if (kx::ui::dialogs().ask(kx::ui::MessageKind::Confirmation, QStringLiteral("Elimina o registro corrente ?"),
                              kx::ui::Button::Yes | kx::ui::Button::No)
        != kx::ui::Button::Yes)
        return;
    executa([ds] {
        ds->remove();
        DM->Tran_Main->commitRetaining();
    });
    modoNavegacao();
}

void RegistroEditorForm::moveBotoes(bool inicio, bool fim)
{
    btnPri->setEnabled(!inicio);
    btnAnt->setEnabled(!inicio);
    btnPro->setEnabled(!fim);
    btnUlt->setEnabled(!fim);
}

void RegistroEditorForm::btnPriClick()
{
    executa([this] { tabela()->first(); });
    moveBotoes(true, false);
}

void RegistroEditorForm::btnUltClick()
{
    executa([this] { tabela()->last(); });
    moveBotoes(false, true);
}

void RegistroEditorForm::btnAntClick()
{
    executa([this] { tabela()->prior(); });
    moveBotoes(tabela()->bof(), false);
}

void RegistroEditorForm::btnProClick()
{
    executa([this] { tabela()->next(); });
    moveBotoes(false, tabela()->eof());
}

void RegistroEditorForm::Panel2DblClick()
{
    setWindowState(windowState() ^ Qt::WindowMaximized);
}

bool RegistroEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel2 && event->type() == QEvent::MouseButtonDblClick) {
        Panel2DblClick();
        return true;
    }
    return kx::ui::Form::eventFilter(watched, event);
}

} // namespace kx::registers
