#include "registers/BarraRegistro.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::registers {

const QStringList &siglasEstados()
{
    static const QStringList siglas{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return siglas;
}

void colunasGrade(kx::ui::DataGrid *grade, const QList<QPair<QString, QString>> &colunas)
{
    DatasetModel *modelo = grade->datasetModel();
    QHeaderView *cabecalho = grade->horizontalHeader();
    for (int i = 0; i < modelo->columnCount(); ++i)
        grade->setColumnHidden(i, true);
    int posicao = 0;
    for (const auto &[nome, titulo] : colunas) {
        const int coluna = modelo->columnOfField(nome);
        if (coluna < 0)
            continue;
        grade->setColumnHidden(coluna, false);
        if (!titulo.isEmpty())
            modelo->fieldForColumn(coluna)->setDisplayLabel(titulo);
        cabecalho->moveSection(cabecalho->visualIndex(coluna), posicao++);
    }
}

kx::ui::DataEdit *campo(QFormLayout *layout, const QString &rotulo, Dataset *dataset, const QString &nome)
{
    auto *e = new kx::ui::DataEdit(layout->parentWidget());
    e->setObjectName(QStringLiteral("edt") + nome);
    e->bind(dataset, nome);
    layout->addRow(rotulo, e);
    return e;
}

BarraRegistro::BarraRegistro(QWidget *form, QVBoxLayout *layout, const Opcoes &opcoes)
    : QObject(form)
    , m_form(form)
{
    PanelTitulo = new QLabel(opcoes.titulo, form);
    PanelTitulo->setAlignment(Qt::AlignCenter);
    PanelTitulo->installEventFilter(this);
    layout->addWidget(PanelTitulo);

    auto *barra = new QHBoxLayout;
    auto botao = [form, barra](const QString &texto) {
        auto *b = new QPushButton(texto, form);
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnNov = botao(QStringLiteral("&Novo"));
    btnEdi = botao(QStringLiteral("E&ditar"));
    btnExc = botao(QStringLiteral("&Excluir"));
    if (opcoes.gravaNaBarra) {
        btnCan = botao(QStringLiteral("&Cancelar"));
        btnSal = botao(QStringLiteral("&Salvar"));
    } else {
        btnCan = new QPushButton(QStringLiteral("&Cancelar"), form);
        btnSal = new QPushButton(QStringLiteral("&Salvar"), form);
        btnCan->setAutoDefault(false);
        btnSal->setAutoDefault(false);
    }
    if (opcoes.movimentos) {
        btnPri = botao(QStringLiteral("Primeiro"));
        btnAnt = botao(QStringLiteral("Anterior"));
        btnPro = botao(QStringLiteral("Próximo"));
        btnUlt = botao(QStringLiteral("Último"));
    }
    if (opcoes.pesquisar) {
        btnPsq = botao(QStringLiteral("Pesquisar"));
        btnPsq->setEnabled(false);
    }
    btnFec = botao(QStringLiteral("&Fechar"));
    barra->addStretch();
    layout->addLayout(barra);

    PageControl1 = new QTabWidget(form);
    TabPesquisa = new QWidget(PageControl1);
    TabCadastro = new QWidget(PageControl1);
    PageControl1->addTab(TabPesquisa, opcoes.pesquisa);
    PageControl1->addTab(TabCadastro, opcoes.cadastro);
    layout->addWidget(PageControl1, 1);
}

void BarraRegistro::ligaMovimentos(bool on)
{
    for (QPushButton *b : {btnPri, btnAnt, btnPro, btnUlt})
        if (b)
            b->setEnabled(on);
}

void BarraRegistro::conectaMovimentos(const std::function<Dataset *()> &dataset)
{
    auto mover = [this, dataset](void (Dataset::*acao)()) {
        return [this, dataset, acao] {
            Dataset *d = dataset();
            (d->*acao)();
            movimento(d);
        };
    };
    connect(btnPri, &QPushButton::clicked, this, mover(&Dataset::first));
    connect(btnAnt, &QPushButton::clicked, this, mover(&Dataset::prior));
    connect(btnPro, &QPushButton::clicked, this, mover(&Dataset::next));
    connect(btnUlt, &QPushButton::clicked, this, mover(&Dataset::last));
}

void BarraRegistro::navegacao(bool vazio)
{
    btnNov->setEnabled(true);
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    ligaMovimentos(!vazio);
    PageControl1->setTabEnabled(0, true);
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabEnabled(1, false);
}

void BarraRegistro::edicao(bool salvar)
{
    btnNov->setEnabled(false);
    btnEdi->setEnabled(false);
    btnExc->setEnabled(false);
    btnCan->setEnabled(true);
    btnSal->setEnabled(salvar);
    ligaMovimentos(false);
    PageControl1->setTabEnabled(1, true);
    PageControl1->setCurrentIndex(1);
    PageControl1->setTabEnabled(0, false);
}

void BarraRegistro::movimento(Dataset *dataset)
{
    if (!btnPri)
        return;
    const bool inicio = dataset->bof() || dataset->recNo() <= 1;
    const bool fim = dataset->eof() || dataset->recNo() >= dataset->recordCount();
    btnPri->setEnabled(!inicio);
    btnAnt->setEnabled(!inicio);
    btnPro->setEnabled(!fim);
    btnUlt->setEnabled(!fim);
}

bool BarraRegistro::executa(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const Abort &) {
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
    return false;
}

bool BarraRegistro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelTitulo && event->type() == QEvent::MouseButtonDblClick) {
        m_form->setWindowState(m_form->windowState() ^ Qt::WindowMaximized);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kx::registers
