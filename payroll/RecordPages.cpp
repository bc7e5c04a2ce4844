#include "payroll/RecordPages.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "payroll/EmployeeRegister.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

namespace {

QVariant nulo(QMetaType::Type t)
{
    return QVariant(QMetaType(t));
}

QString textoDe(Dataset *ds, const QString &coluna)
{
    const Field *f = ds->field(coluna);
    if (f->isNull())
        return {};
    switch (f->dataType()) {
    case FieldType::Date:
    case FieldType::DateTime:
        return f->asDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return f->asTime().toString(QStringLiteral("hh:mm"));
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Numeric:
        return QString::number(f->asDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return f->asString();
    }
}

class Gatilho : public QObject
{
public:
    Gatilho(QWidget *controle, QEvent::Type tipo, std::function<void()> passo)
        : QObject(controle)
        , m_tipo(tipo)
        , m_passo(std::move(passo))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != m_tipo)
            return false;
        if (m_tipo == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
                return false;
        } else {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k != Qt::Key_Return && k != Qt::Key_Enter)
                return false;
        }
        m_passo();
        return false;
    }

private:
    QEvent::Type m_tipo;
    std::function<void()> m_passo;
};

} // namespace

void aoSair(QWidget *controle, std::function<void()> passo)
{
    new Gatilho(controle, QEvent::FocusOut, std::move(passo));
}

void aoEnter(QWidget *controle, std::function<void()> passo)
{
    new Gatilho(controle, QEvent::KeyPress, std::move(passo));
}

bool gravaComAviso(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const RecordConflict &e) {
        dialogs().message(MessageKind::Error, MsgErroGravacao + QStringLiteral("\r\n") + e.message());
        return false;
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, MsgErroGravacao);
        return false;
    } catch (const EConvertError &) {
        dialogs().message(MessageKind::Error, MsgErroGravacao);
        return false;
    }
    return true;
}

namespace {

// A page that scrolls up and down only: it is never narrower than its
// fields, so that nothing of them hides to the right.
class RolagemVertical : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override
    {
        QSize s = QScrollArea::minimumSizeHint();
        if (widget())
            s.setWidth(qMax(s.width(), widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width()
                                           + 2 * frameWidth()));
        return s;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // fields shown or hidden change the width the page needs
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};

} // namespace

void emRolagem(QLayout *layout, QWidget *conteudo)
{
    auto *rolagem = new RolagemVertical(conteudo->parentWidget());
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    layout->addWidget(rolagem);
}

namespace {

// The open list shows whole descriptions, up to a notebook screen's width.
void alargaLista(QComboBox *cb)
{
    if (cb->count() == 0)
        return;
    cb->view()->setTextElideMode(Qt::ElideNone);
    cb->view()->setMinimumWidth(qMin(900, cb->view()->sizeHintForColumn(0) + 30));
}

} // namespace

FichaCampos::FichaCampos(QFormLayout *layout, const QList<CampoFicha> &campos)
    : m_layout(layout)
{
    QWidget *pai = layout->parentWidget();
    for (const CampoFicha &c : campos) {
        QWidget *w = nullptr;
        switch (c.tipo) {
        case CampoFicha::Data:
        case CampoFicha::Hora: {
            auto *e = new kx::ui::MaskedEdit(pai);
            e->setEditMask(c.tipo == CampoFicha::Data ? QStringLiteral("!99/99/0000;1;_")
                                                      : QStringLiteral("!90:00;1;_"));
            e->setMaximumWidth(110);
            w = e;
            break;
        }
        case CampoFicha::Mascarado: {
            auto *e = new kx::ui::MaskedEdit(pai);
            e->setEditMask(c.mascara);
            w = e;
            break;
        }
        case CampoFicha::Escolha: {
            auto *cb = new QComboBox(pai);
            // A long description widens the open list, not the page.
            cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            cb->setMinimumContentsLength(10);
            for (const auto &item : c.itens)
                cb->addItem(item.second, item.first);
            cb->setCurrentIndex(-1);
            alargaLista(cb);
            w = cb;
            break;
        }
        case CampoFicha::Marca:
            w = new QCheckBox(pai);
            break;
        case CampoFicha::Memo: {
            auto *m = new QPlainTextEdit(pai);
            m->setMaximumHeight(60);
            w = m;
            break;
        }
        case CampoFicha::Leitura:
            w = new QLabel(pai);
            break;
        default: {
            auto *e = new QLineEdit(pai);
            if (c.tamanho > 0)
                e->setMaxLength(c.tamanho);
            w = e;
            break;
        }
        }
        w->setObjectName(QStringLiteral("edt") + c.coluna);
        layout->addRow(c.rotulo, w);
        m_itens.append({c, w});
    }
}

QWidget *FichaCampos::controle(const QString &coluna) const
{
    for (const Item &i : m_itens)
        if (i.campo.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return i.controle;
    return nullptr;
}

void FichaCampos::defineItens(const QString &coluna, const QList<QPair<QString, QString>> &itens)
{
    auto *cb = qobject_cast<QComboBox *>(controle(coluna));
    if (!cb)
        return;
    const QString atual = cb->currentData().toString();
    cb->clear();
    for (const auto &item : itens)
        cb->addItem(item.second, item.first);
    cb->setCurrentIndex(cb->findData(atual));
    alargaLista(cb);
}

void FichaCampos::defineTexto(const QString &coluna, const QString &texto)
{
    for (const Item &i : std::as_const(m_itens)) {
        if (i.campo.coluna.compare(coluna, Qt::CaseInsensitive) != 0)
            continue;
        switch (i.campo.tipo) {
        case CampoFicha::Data:
        case CampoFicha::Hora:
        case CampoFicha::Mascarado:
            static_cast<kx::ui::MaskedEdit *>(i.controle)->setValue(texto);
            break;
        case CampoFicha::Escolha: {
            auto *cb = static_cast<QComboBox *>(i.controle);
            cb->setCurrentIndex(cb->findData(texto.trimmed()));
            break;
        }
        case CampoFicha::Marca:
            static_cast<QCheckBox *>(i.controle)->setChecked(texto.trimmed() == QLatin1String("S"));
            break;
        case CampoFicha::Memo:
            static_cast<QPlainTextEdit *>(i.controle)->setPlainText(texto);
            break;
        case CampoFicha::Leitura:
            static_cast<QLabel *>(i.controle)->setText(texto);
            break;
        default:
            static_cast<QLineEdit *>(i.controle)->setText(texto);
            break;
        }
    }
}

QString FichaCampos::texto(const QString &coluna) const
{
    for (const Item &i : m_itens) {
        if (i.campo.coluna.compare(coluna, Qt::CaseInsensitive) != 0)
            continue;
        switch (i.campo.tipo) {
        case CampoFicha::Data:
        case CampoFicha::Hora: {
            auto *e = static_cast<kx::ui::MaskedEdit *>(i.controle);
            return e->isBlank() ? QString() : e->editText();
        }
        case CampoFicha::Mascarado: {
            auto *e = static_cast<kx::ui::MaskedEdit *>(i.controle);
            return e->isBlank() ? QString() : e->value();
        }
        case CampoFicha::Escolha:
            return static_cast<QComboBox *>(i.controle)->currentData().toString();
        case CampoFicha::Marca:
            return static_cast<QCheckBox *>(i.controle)->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        case CampoFicha::Memo:
            return static_cast<QPlainTextEdit *>(i.controle)->toPlainText();
        case CampoFicha::Leitura:
            return static_cast<QLabel *>(i.controle)->text();
        default:
            return static_cast<QLineEdit *>(i.controle)->text();
        }
    }
    return {};
}

void FichaCampos::mostraLinha(const QString &coluna, bool visivel)
{
    QWidget *w = controle(coluna);
    if (!w)
        return;
    // A field moved into a box with its button is that box's row.
    while (w->parentWidget() && w->parentWidget() != m_layout->parentWidget())
        w = w->parentWidget();
    m_layout->setRowVisible(w, visivel);
}

QPushButton *FichaCampos::botaoAoLado(const QString &coluna, QLabel **rotulo)
{
    QWidget *w = controle(coluna);
    if (!w)
        return nullptr;
    int linha = -1;
    QFormLayout::ItemRole papel = QFormLayout::FieldRole;
    m_layout->getWidgetPosition(w, &linha, &papel);
    if (linha < 0)
        return nullptr;
    m_layout->removeWidget(w);
    auto *caixa = new QWidget(m_layout->parentWidget());
    auto *h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    w->setParent(caixa);
    h->addWidget(w, 1);
    auto *b = new QPushButton(QStringLiteral("..."), caixa);
    b->setObjectName(QStringLiteral("btn") + coluna);
    b->setMaximumWidth(30);
    h->addWidget(b);
    if (rotulo) {
        *rotulo = new QLabel(caixa);
        h->addWidget(*rotulo, 1);
    }
    m_layout->setWidget(linha, QFormLayout::FieldRole, caixa);
    return b;
}

bool FichaCampos::escolhido(const QString &coluna) const
{
    const auto *cb = qobject_cast<const QComboBox *>(controle(coluna));
    return cb && cb->currentIndex() >= 0;
}

void FichaCampos::carrega(Dataset *ds)
{
    for (const Item &i : std::as_const(m_itens))
        defineTexto(i.campo.coluna, textoDe(ds, i.campo.coluna));
}

void FichaCampos::grava(Dataset *ds) const
{
    for (const Item &i : m_itens) {
        if (i.campo.tipo == CampoFicha::Leitura)
            continue;
        const QString t = texto(i.campo.coluna);
        const QString &col = i.campo.coluna;
        switch (i.campo.tipo) {
        case CampoFicha::Data:
            ds->setValue(col, t.isEmpty() ? nulo(QMetaType::QDate) : QVariant(StrToDate(t)));
            break;
        case CampoFicha::Hora: {
            if (t.isEmpty()) {
                ds->setValue(col, nulo(QMetaType::QTime));
                break;
            }
            const QTime h = QTime::fromString(t.trimmed(), QStringLiteral("hh:mm"));
            if (!h.isValid())
                throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(t).toStdString());
            ds->setValue(col, h);
            break;
        }
        case CampoFicha::Inteiro:
        case CampoFicha::Numero: {
            if (t.trimmed().isEmpty()) {
                ds->setValue(col, nulo(QMetaType::Double));
                break;
            }
            // A dot only groups thousands: "1500.50" is refused, not read as 150050.
            double v = 0;
            if (!TryStrToFloat(t, v))
                throw EConvertError(QStringLiteral("'%1' não é um valor válido").arg(t).toStdString());
            ds->setValue(col, i.campo.tipo == CampoFicha::Inteiro ? QVariant(qint64(v)) : QVariant(v));
            break;
        }
        default: {
            // A choice of an integer column (a category) stores its number.
            const FieldType ft = ds->field(col)->dataType();
            const bool inteiro = ft == FieldType::SmallInt || ft == FieldType::Integer || ft == FieldType::BigInt;
            if (t.isEmpty())
                ds->setValue(col, inteiro ? nulo(QMetaType::LongLong) : nulo(QMetaType::QString));
            else
                ds->setValue(col, inteiro ? QVariant(t.trimmed().toLongLong()) : QVariant(t));
            break;
        }
        }
    }
}

PaginasRegistro::PaginasRegistro(QWidget *pai, Dataset *dataset, const QList<QPair<QString, QString>> &colunas,
                                 const Legendas &legendas)
    : QTabWidget(pai)
    , m_dataset(dataset)
{
    Listagem = new QWidget(this);
    Listagem->setObjectName(QStringLiteral("Listagem"));
    Edicao = new QWidget(this);
    Edicao->setObjectName(QStringLiteral("Edicao"));
    addTab(Listagem, QStringLiteral("Listagem"));
    addTab(Edicao, QStringLiteral("Edição"));

    layoutListagem = new QVBoxLayout(Listagem);
    grade = new kx::ui::DataGrid(Listagem);
    grade->setDataset(dataset);
    grade->setColumns(colunas);
    layoutListagem->addWidget(grade);
    auto *botoes = new QHBoxLayout;
    auto botao = [this](QHBoxLayout *l, const char *nome, const QString &legenda, QWidget *pai) {
        auto *b = new QPushButton(legenda, pai);
        b->setObjectName(QLatin1String(nome));
        l->addWidget(b);
        return b;
    };
    btnInc = botao(botoes, "btnInc", legendas.incluir, Listagem);
    btnAlt = botao(botoes, "btnAlt", legendas.alterar, Listagem);
    btnExc = botao(botoes, "btnExc", legendas.excluir, Listagem);
    botoes->addStretch();
    layoutListagem->addLayout(botoes);

    auto *le = new QVBoxLayout(Edicao);
    campos = new QFormLayout;
    le->addLayout(campos);
    auto *gravar = new QHBoxLayout;
    gravar->addStretch();
    btnSal = botao(gravar, "btnSal", legendas.salvar, Edicao);
    btnCan = botao(gravar, "btnCan", legendas.desistir, Edicao);
    le->addLayout(gravar);
    le->addStretch();

    connect(btnInc, &QPushButton::clicked, this, &PaginasRegistro::incluir);
    connect(btnAlt, &QPushButton::clicked, this, &PaginasRegistro::alterar);
    connect(btnExc, &QPushButton::clicked, this, &PaginasRegistro::excluir);
    connect(btnSal, &QPushButton::clicked, this, [this] { salvar(); });
    connect(btnCan, &QPushButton::clicked, this, &PaginasRegistro::desistir);
    listagem();
}

void PaginasRegistro::usaFicha(const QList<CampoFicha> &lista)
{
    ficha = new FichaCampos(campos, lista);
}

void PaginasRegistro::edicao()
{
    setCurrentWidget(Edicao);
    Edicao->setEnabled(true);
    Listagem->setEnabled(false);
    for (QPushButton *b : {btnInc, btnAlt, btnExc})
        b->setEnabled(false);
    btnSal->setEnabled(true);
    btnCan->setEnabled(true);
}

void PaginasRegistro::listagem()
{
    setCurrentWidget(Listagem);
    Listagem->setEnabled(true);
    Edicao->setEnabled(false);
    const bool temLinhas = m_dataset->isOpen() && !m_dataset->isEmpty();
    btnInc->setEnabled(true);
    btnAlt->setEnabled(temLinhas);
    btnExc->setEnabled(temLinhas);
    btnSal->setEnabled(false);
    btnCan->setEnabled(false);
}

void PaginasRegistro::incluir()
{
    if (!m_dataset->isOpen())
        return;
    edicao();
    m_dataset->append();
    if (ficha)
        ficha->carrega(m_dataset);
    if (aoIncluir)
        aoIncluir();
}

void PaginasRegistro::alterar()
{
    if (!m_dataset->isOpen() || !m_dataset->hasCurrentRow())
        return;
    edicao();
    m_dataset->edit();
    if (ficha)
        ficha->carrega(m_dataset);
    if (aoAlterar)
        aoAlterar();
}

bool PaginasRegistro::salvar()
{
    if (antesDeSalvar && !antesDeSalvar())
        return false;
    const bool gravou = gravaComAviso([this] {
        if (grava) {
            grava();
            return;
        }
        if (m_dataset->state() == Dataset::State::Browse)
            m_dataset->edit();
        if (ficha)
            ficha->grava(m_dataset);
        m_dataset->post();
        m_dataset->transaction()->commitRetaining();
    });
    if (!gravou)
        return false;
    listagem();
    if (aposSalvar)
        aposSalvar();
    return true;
}

void PaginasRegistro::desistir()
{
    if (m_dataset->state() != Dataset::State::Browse)
        m_dataset->cancel();
    if (m_dataset->isOpen()) {
        m_dataset->close();
        m_dataset->open();
    }
    listagem();
}

void PaginasRegistro::excluir()
{
    if (!m_dataset->isOpen() || !m_dataset->hasCurrentRow())
        return;
    if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    m_dataset->remove();
    m_dataset->transaction()->commitRetaining();
    listagem();
}

} // namespace kx::payroll
