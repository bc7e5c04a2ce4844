#include "registers/TU_Horario.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"

#include <QItemSelectionModel>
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
    return int(MinutosEntre(hora(inicio), hora(fim)));
}

} // namespace kx::registers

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
