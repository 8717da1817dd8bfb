#include "platform/Hints.h"

#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>

void setHint(TWindow& window, const QString& text)
{
    if (QWidget* widget = window.widget()) {
        widget->setToolTip(text);
        widget->setAccessibleDescription(text);
    }
}

namespace {
class ToolTipFilter : public QObject {
public:
    ToolTipFilter(QObject* parent, std::function<QString(TPoint)> source) : QObject(parent), source_(std::move(source)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = source_(toTPoint(help->pos()));
        // Outside the painted parts the widgets' own tooltips apply.
        if (text.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
        return true;
    }

private:
    std::function<QString(TPoint)> source_;
};
}

void setToolTipSource(TWindow& window, std::function<QString(TPoint)> source)
{
    if (QWidget* widget = window.widget())
        widget->installEventFilter(new ToolTipFilter(widget, std::move(source)));
}
