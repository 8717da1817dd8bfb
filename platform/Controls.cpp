#include "platform/Controls.h"

#include "platform/EditWidget.h"
#include "platform/MessageBox.h"
#include "system/TimeLocale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <libintl.h>

// The owner keeps a bare pointer and binds its list once, in create(), so a control has to be
// constructed before that and outlive its owner's use of it.
TControl::TControl(ControlOwner& owner, ControlId id) : owner_(owner), id_(id) { owner.controls_.push_back(this); }

void TControl::bind(QWidget* widget) { attach(widget); }

void TStatic::bind(QWidget* widget)
{
    TControl::bind(widget);
    // The accessible name still holds what the template gave it; it is saved now because
    // setWindowText later overwrites it.
    if (widget && windowText().isEmpty())
        purpose_ = widget->accessibleName();
}

void TStatic::setWindowText(const QString& text)
{
    TControl::setWindowText(text);
    if (!purpose_.isEmpty() && widget())
        widget()->setAccessibleName(text.isEmpty() ? purpose_ : text + QStringLiteral(", ") + purpose_);
    auto* label = qobject_cast<QLabel*>(widget());
    if (!label || (label->alignment() & Qt::AlignHCenter) || !label->parentWidget())
        return;
    const int wanted = label->sizeHint().width();
    if (wanted <= label->width())
        return;
    const QRect r = label->geometry();
    if (label->isRightToLeft()) {
        const int width = std::min(wanted, r.right() + 1);
        label->setGeometry(r.right() + 1 - width, r.top(), width, r.height());
    } else {
        label->resize(std::min(wanted, label->parentWidget()->width() - r.left()), r.height());
    }
}

void TStatic::setText(const QString& text, const QString& spokenName)
{
    TControl::setWindowText(text);
    if (widget())
        widget()->setAccessibleName(spokenName);
}

int TStatic::textExtent(const QString& text) const
{
    const QWidget* w = widget();
    return w ? w->fontMetrics().horizontalAdvance(text) : 0;
}

void TStatic::setSpokenText(const QString& spoken)
{
    if (QWidget* w = widget())
        w->setAccessibleName(spoken);
}

void TButton::sendClick() { owner().dispatchNotification(Notification::Command, id()); }

bool TRadioButton::isChecked() const
{
    const auto* button = qobject_cast<QAbstractButton*>(widget());
    return button && button->isChecked();
}

void TRadioButton::setChecked(bool check)
{
    auto* button = qobject_cast<QAbstractButton*>(widget());
    if (!button)
        return;
    // An exclusive group will not uncheck its checked button on request.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !check)
        group->setExclusive(false);
    // This does not emit clicked, the signal the dialog listens to, so the owner gets no Command.
    button->setChecked(check);
    if (exclusive && !check)
        group->setExclusive(true);
}

namespace {
QComboBox* combo(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }
}

void TComboBox::setSpokenTexts(const QStringList& spoken)
{
    if (QComboBox* box = combo(widget()))
        for (int i = 0; i < std::min(int(spoken.size()), box->count()); ++i)
            box->setItemData(i, spoken[i], Qt::AccessibleTextRole);
}

void TComboBox::resetStrings(const QStringList& texts)
{
    QComboBox* box = combo(widget());
    if (!box)
        return;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(-1);
    // Only the common beginning is kept: A, B, C reset to A, B, D, E keeps two entries, removes C
    // and inserts D and E at 2. Kept entries retain their spoken texts, new ones have none until
    // setSpokenTexts runs again.
    int kept = 0;
    while (kept < box->count() && kept < texts.size() && box->itemText(kept) == texts[kept])
        ++kept;
    while (box->count() > kept)
        box->removeItem(box->count() - 1);
    box->insertItems(kept, texts.mid(kept));
    box->setCurrentIndex(-1);
}

int TComboBox::count() const { return combo(widget()) ? combo(widget())->count() : 0; }

int TComboBox::selIndex() const { return combo(widget()) ? combo(widget())->currentIndex() : -1; }

void TComboBox::setSelIndex(int index)
{
    if (QComboBox* box = combo(widget())) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    }
}

void TComboBox::closeDropDown()
{
    if (isDropDownShown())
        combo(widget())->hidePopup();
}

bool TComboBox::isDropDownShown() const
{
    // Asking the box for its view would build the list's popup; a list that
    // is dropped down is the application's open popup.
    const QComboBox* box = combo(widget());
    const QWidget* popup = QApplication::activePopupWidget();
    return box && popup && popup->parentWidget() == box;
}

bool TComboBox::showsWhole(const QString& text) const
{
    const QComboBox* box = combo(widget());
    if (!box)
        return true;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).adjusted(1, 0, -1, 0);
    const QRectF ink = QFontMetricsF(box->font()).tightBoundingRect(text);
    return ink.left() >= 0 && std::ceil(ink.right()) < field.width() && ink.height() < field.height();
}

void TEdit::bind(QWidget* widget)
{
    TControl::bind(widget);
    auto* edit = qobject_cast<EditWidget*>(widget);
    if (!edit)
        return;
    edit->setMaxLength(textLength_ - 1);
    // The window writes its numbers in the time locale's digits; they are typed and pasted back.
    edit->filterDigits(filter_ == EditFilter::digitsOnly, TimeLocale::user().zeroDigit());
    edit->onInvalidLeave = [this] {
        messageBox(&owner(), QString::fromUtf8(::gettext("Invalid character in input")), QStringLiteral(""), MB_ICONEXCLAMATION);
    };
    edit->onRefused = [] { messageBeep(); };
}

void TEdit::setWindowText(const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(widget());
    const bool wholeSelected = edit && edit->hasSelectedText() && edit->selectedText() == edit->text();
    if (!wholeSelected) {
        TControl::setWindowText(text);
        return;
    }
    setSelectionUntold(0, 0);
    TControl::setWindowText(text);
    setSelectionUntold(0, -1);
}

void TEdit::setSelection(int start, int end)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        const int length = edit->text().size();
        if (end < 0 || end > length)
            end = length;
        // Qt takes a length, not an end: in "1999", 2 and 9 become start 2, length 2.
        edit->setSelection(start, end - start);
    }
}

void TEdit::setSelectionUntold(int start, int end)
{
    auto* edit = qobject_cast<EditWidget*>(widget());
    if (!edit)
        return;
    {
        const QSignalBlocker untold(edit->lineControl());
        setSelection(start, end);
    }
    edit->update();
}

void TEdit::postSelectAll()
{
    // With the widget as context, the call is dropped if the widget is destroyed first.
    if (QWidget* w = widget())
        QTimer::singleShot(0, w, [this] { setSelection(0, -1); });
}
