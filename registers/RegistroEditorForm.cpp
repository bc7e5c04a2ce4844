#include "registers/RegistroEditorForm.h"

#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::registers {

namespace {

BarraRegistro::Opcoes opcoesEditor(const QString &titulo, bool gravaNaBarra)
{
    BarraRegistro::Opcoes o;
    o.titulo = titulo;
    o.gravaNaBarra = gravaNaBarra;
    o.legendasMovimentos = {QStringLiteral("Pri&meiro"), QStringLiteral("&Anterior"), QStringLiteral("Pró&ximo"),
                            QStringLiteral("&Ultimo")};
    o.abasEmBaixo = true;
    return o;
}

} // namespace

RegistroEditorForm::RegistroEditorForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                                       QWidget *parent, bool gravaNaBarra)
    : FormRegistro(objeto, opcoesEditor(titulo, gravaNaBarra), std::move(dataset), parent)
{
    Panel2 = Barra->PanelTitulo;
    TabPes = TabPesquisa;
    TabCad = TabCadastro;
    auto *lp = new QVBoxLayout(TabPes);
    DBGrid1 = new kx::ui::DataGrid(TabPes);
    lp->addWidget(DBGrid1);
    m_cadastro = new QFormLayout(TabCad);

    btnExc->setEnabled(false);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    PageControl1->setTabEnabled(1, false);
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

void RegistroEditorForm::reabre()
{
    Dataset *ds = tabela();
    BarraRegistro::executa([this, ds] {
        ds->close();
        ds->setSelectSql(m_selecao);
        ds->open();
    });
    mostraGrade();
}

void RegistroEditorForm::mostraGrade()
{
    Dataset *ds = tabela();
    if (!ds->isOpen() || m_colunas.isEmpty())
        return;
    QList<QPair<QString, QString>> colunas;
    for (const Coluna &c : std::as_const(m_colunas))
        colunas.append({c.campo, c.titulo});
    DBGrid1->setDataset(ds);
    DBGrid1->setColumns(colunas);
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
    FormRegistro::done(result);
}

void RegistroEditorForm::iniciaEdicao(bool novo)
{
    if (novo)
        edtCodChange();
    if (edtCod)
        edtCod->setFocus();
}

void RegistroEditorForm::edtCodChange()
{
    if (!edtCod)
        return;
    btnSal->setEnabled(!edtCod->text().trimmed().isEmpty() && !btnNov->isEnabled());
}

void RegistroEditorForm::Panel2DblClick()
{
    setWindowState(windowState() ^ Qt::WindowMaximized);
}

} // namespace kx::registers
