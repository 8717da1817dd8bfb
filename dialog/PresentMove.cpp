// A move of the window shown: the one place that writes the controls. Each
// control is written only where it differs from the state's view, so that a
// move tells screen readers of what changed alone.
#include "dialog/PenvoryDlg.h"

#include "access/Announcement.h"
#include "dialog/WindowLocale.h"
#include "platform/MessageBox.h"
#include "core/Translate.h"

void PenvoryDlg::present(const WindowMove& move)
{
    if (move.changesNothing(model))
        return;
    if (move.beep)
        messageBeep();
    TEdit* typedInto = editOf(move.pane, move.typedInto);
    // What the typing gave before it was refused is not told: the box's
    // modal loop would let the pause end, and say it, while the box is up.
    if (move.refusal)
        typingPause.stop();
    if (move.refusal && !move.shownBeforeRefusal)
        refuse(*move.refusal, typedInto);
    model = move.next;
    writeView(move);
    if (move.dayCountSelected) {
        daysEdit.setFocus();
        daysEdit.setSelectionUntold(0, -1);   // the result is said, not the count
    }
    if (move.typedInto != PaneEdit::none && !move.refusal)
        tellWhenTypingPauses(move.announced);
    else
        tell(move.announced);
    if (move.refusal && move.shownBeforeRefusal)
        refuse(*move.refusal, typedInto);
}

void PenvoryDlg::tellWhenTypingPauses(const Announcement& announcement)
{
    if (announcement.kind == Announcement::Kind::none)
        return;
    if (typingPause.isActive() && typedAnnouncement.pane != announcement.pane)
        tell(typedAnnouncement);   // the other pane's entry is told before this one's
    typedAnnouncement = announcement;
    typingPause.start();
}

TEdit* PenvoryDlg::editOf(int pane, PaneEdit edit)
{
    switch (edit) {
    case PaneEdit::year: return &panes[pane].yearEdit;
    case PaneEdit::dayOfYear: return &panes[pane].dayOfYearEdit;
    case PaneEdit::none: break;
    }
    return nullptr;
}

void PenvoryDlg::writeView(const WindowMove& move)
{
    const WindowView view = windowView(model, calendarLocale, holidays.hasFile() ? &holidays.current() : nullptr);
    const TEdit* typedInto = editOf(move.pane, move.typedInto);
    for (int pane : {0, 1})
        if (move.panesShown[pane])
            writePane(pane, view.panes[pane], typedInto);
    if (move.panesShown[0] || move.panesShown[1])
        showDaysBetween(QString::fromStdString(view.daysBetween));
    writeCalculator(view);
    showStatusLine(view);
}

void PenvoryDlg::writePane(int pane, const PaneView& view, const TEdit* typedInto)
{
    Pane& p = panes[pane];
    p.view = view;
    if (!p.grid || p.grid->marks() != view.cells) {
        p.grid = std::make_unique<MonthGrid>(p.gridRect, view.cells, isMirrored(), calendarLocale.zeroDigit);
        invalidateRect(p.gridRect);
        tellFocusedCell(p.gridPlaceholder.widget());
    }
    if (const QString title = QString::fromStdString(view.title); p.monthTitle.windowText() != title)
        p.monthTitle.setWindowText(title);
    if (p.monthList.selIndex() != view.monthIndex)
        p.monthList.setSelIndex(view.monthIndex);
    if (p.dayList.count() != view.dayCount)
        fillDayList(p.dayList, view.dayCount, calendarLocale);
    if (p.dayList.selIndex() != view.dayIndex)
        p.dayList.setSelIndex(view.dayIndex);
    writeEdit(p.yearEdit, view.yearText, typedInto);
    writeEdit(p.dayOfYearEdit, view.dayOfYearText, typedInto);
}

// Writes an edit's text without the checks that typing it runs; the edit
// typed into keeps its text as typed.
void PenvoryDlg::writeEdit(TEdit& edit, const std::string& text, const TEdit* typedInto)
{
    const QString written = QString::fromStdString(text);
    if (&edit == typedInto || edit.windowText() == written)
        return;
    const bool outer = updatingEdits;
    updatingEdits = true;
    edit.setWindowText(written);
    updatingEdits = outer;
}

// The radio buttons are one group each: checking one clears the other.
void PenvoryDlg::writeCalculator(const WindowView& view)
{
    if (view.startSide != StartSide::none)
        if (TRadioButton& side = panes[view.startSide == StartSide::right ? 1 : 0].startWithButton; !side.isChecked())
            side.setChecked(true);
    if (view.direction != Direction::none)
        if (TRadioButton& way = view.direction == Direction::minus ? minusButton : plusButton; !way.isChecked())
            way.setChecked(true);
    if ((defaultId() == ControlId(C::Calculate)) != view.calculateEnabled) {
        calculateButton.enableWindow(view.calculateEnabled);
        setDefaultId(view.calculateEnabled ? ControlId(C::Calculate) : ControlId(IDOK));
    }
}

// Today's date, told as today; or, with the clock outside the range, the
// sentence that says so, which is no day and is told as it reads.
void PenvoryDlg::showStatusLine(const WindowView& view)
{
    if (view.statusDate) {
        if (const QString text = longDateText(*view.statusDate); statusText.windowText() != text)
            statusText.setWindowText(text);
        return;
    }
    const QString outside = QString::fromUtf8(_("The system clock's date lies outside the range this program can show."));
    if (statusText.windowText() != outside)
        statusText.setText(outside, outside);
}

void PenvoryDlg::refuse(Refusal refusal, TEdit* typedInto)
{
    const RefusalMessage message = refusalMessage(refusal);
    messageBox(this, QString::fromUtf8(message.text), QString::fromUtf8(_("Error")), message.icon, QString::fromUtf8(message.spoken));
    switch (message.focus) {
    case RefusalFocus::startWithLeft: panes[0].startWithButton.setFocus(); break;
    case RefusalFocus::plus: plusButton.setFocus(); break;
    case RefusalFocus::dayCount: daysEdit.setFocus(); break;
    case RefusalFocus::typedTextSelected:
        if (typedInto)
            typedInto->postSelectAll();
        break;
    case RefusalFocus::unchanged:
    case RefusalFocus::dayCountSelected: break;
    }
}

void PenvoryDlg::tell(const Announcement& announcement)
{
    const std::optional<TDate> date = selectedDate(model.panes[announcement.pane]);
    const std::string longDate = date ? longDateText(*date).toStdString() : std::string();
    if (const std::string text = announcementText(model, announcement, calendarLocale, holidays.current(), longDate);
        !text.empty())
        announce(widget(), QString::fromStdString(text));
}
