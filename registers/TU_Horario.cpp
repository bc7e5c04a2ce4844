#include "registers/TU_Horario.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTime>

namespace kx::registers {

std::optional<int> minutosDoDia(const QString &inicio, const QString &fim)
{
    if (PreparaSefip(inicio).isEmpty() || PreparaSefip(fim).isEmpty())
        return std::nullopt;
    auto hora = [](const QString &t) {
        const QTime h = QTime::fromString(t.trimmed(), QStringLiteral("hh:mm"));
        if (!h.isValid())
            throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(t.trimmed()).toStdString());
        return QDateTime(QDate(1899, 12, 30), h);
    };
    const QDateTime de = hora(inicio);
    QDateTime ate = hora(fim);
    if (ate < de)
        ate = ate.addDays(1);
    return int(MinutosEntre(de, ate));
}

} // namespace kx::registers

namespace {

// A column chosen from a short list; the cell keeps the choice's code.
class ListaDelegate : public QStyledItemDelegate
{
public:
    ListaDelegate(QList<QPair<QString, QString>> itens, QObject *parent)
        : QStyledItemDelegate(parent), m_itens(std::move(itens))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        for (const auto &[codigo, texto] : m_itens)
            box->addItem(texto, codigo);
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        box->setCurrentIndex(box->findData(index.data(Qt::EditRole).toString().trimmed()));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData(), Qt::EditRole);
    }

private:
    QList<QPair<QString, QString>> m_itens;
};

} // namespace

TTF_Horario::TTF_Horario(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Horario")), parent)
{
    DBGrid1->setObjectName(QStringLiteral("DBGrid3"));
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &anterior) {
                if (anterior.isValid() && atual.column() != anterior.column())
                    DBGrid3ColExit();
            });
}

void TTF_Horario::FormShow()
{
    TabelaCodigoForm::FormShow();
    auto *m = DBGrid1->datasetModel();
    const int flexivel = m->columnOfField(QStringLiteral("PERHORFLEXIVEL"));
    const int intervalo = m->columnOfField(QStringLiteral("TPINTERV"));
    if (flexivel >= 0)
        DBGrid1->setItemDelegateForColumn(
            flexivel, new ListaDelegate({{QStringLiteral("S"), QStringLiteral("S")}, {QStringLiteral("N"), QStringLiteral("N")}},
                                        DBGrid1));
    if (intervalo >= 0)
        DBGrid1->setItemDelegateForColumn(
            intervalo, new ListaDelegate({{QStringLiteral("1"), QStringLiteral("1-Fixo")},
                                          {QStringLiteral("2"), QStringLiteral("2-Variável")}},
                                         DBGrid1));
}

void TTF_Horario::DBGrid3ColExit()
{
    Dataset *ds = tabela();
    if (!ds->isOpen() || !ds->hasCurrentRow())
        return;
    auto duracao = [&](const char *inicio, const char *fim, const char *coluna) {
        const std::optional<int> m = kx::registers::minutosDoDia(ds->field(QLatin1String(inicio))->asString(),
                                                                 ds->field(QLatin1String(fim))->asString());
        if (!m)
            return;
        ds->edit();
        ds->setValue(QLatin1String(coluna), *m);
        ds->post();
    };
    // A time that is none leaves the row's former duration.
    try {
        executa([&] {
            duracao("HENT", "HSAI", "DURJORNADA");
            duracao("IENT", "ISAI", "DURINTERV");
        });
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
    }
}
