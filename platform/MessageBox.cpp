#include "platform/MessageBox.h"

#include "platform/Window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <libintl.h>

namespace {
MessageBoxHandler messageBoxHandler;
BeepHandler beepHandler;
unsigned long boxesAskedFor = 0;

QMessageBox::Icon iconFor(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

void showModalBox(const MessageBoxRequest& request)
{
    QWidget* parent = request.owner ? request.owner->widget() : nullptr;
    const QString caption = request.caption.isNull() ? QString::fromUtf8(::gettext("Error")) : request.caption;
    QMessageBox box(iconFor(request.type), caption, request.text, QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    if (!request.spoken.isEmpty())
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(request.spoken);
    box.exec();
}
}

void setMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler = std::move(handler); }

void messageBox(const TWindow* owner, const QString& text, const QString& caption, unsigned type, const QString& spoken)
{
    const MessageBoxRequest request{owner, text, caption, type, spoken};
    ++boxesAskedFor;
    if (messageBoxHandler)
        messageBoxHandler(request);
    else
        showModalBox(request);
}

unsigned long messageBoxCount() { return boxesAskedFor; }

void setBeepHandler(BeepHandler handler) { beepHandler = std::move(handler); }

void messageBeep()
{
    if (beepHandler)
        beepHandler();
    else
        QApplication::beep();
}
