#include "platform/ui/TypedValue.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace kx::ui {

namespace {

class FocusOutFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && watched->isWidgetType())
            if (auto *holder = dynamic_cast<TypedValueHolder *>(watched))
                holder->handOverTypedValue();
        return false;
    }
};

} // namespace

void TypedValueHolder::watchFocusOut()
{
    static QPointer<QObject> filter;
    if (filter || !qApp)
        return;
    filter = new FocusOutFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace kx::ui
