// Clean results to the clipboard and dates from it: a Copy menu on the
// days-between readout and on each month title, Ctrl+C and Ctrl+V where no
// edit takes them.
#include "dialog/PenvoryDlg.h"

#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/DateFormsRelative.h"
#include "access/Announcement.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

#include <QClipboard>
#include <QGuiApplication>

void PenvoryDlg::setUpCopyAndPaste()
{
    addCopyMenu(daysBetweenText, [this] { return daysBetweenCopied(); });
    for (int pane : {0, 1})
        addCopyMenu(panes[pane].monthTitle, [this, pane] { return selectedDateText(pane); });
    onClipboardKey(*this, ClipboardKey::copy, [this] { onCopyKey(); });
    onClipboardKey(*this, ClipboardKey::paste, [this] { onPasteKey(); });
}

QString PenvoryDlg::selectedDateText(int pane) const
{
    const std::optional<TDate> date = selectedDate(model.panes[pane]);
    return date ? QString::fromStdString(isoDateText(*date)) : QString();
}

// In 0-9 whatever digits the readout shows, as the command line writes it.
QString PenvoryDlg::daysBetweenCopied() const
{
    return QString::fromStdString(daysBetweenReadout(model.panes[leftPane], model.panes[rightPane]));
}

int PenvoryDlg::focusedPane() const
{
    const int id = focusedControlId(*this);
    for (int pane : {0, 1})
        if (id >= static_cast<int>(paneControls[pane].title) && id <= static_cast<int>(paneControls[pane].dayOfYear))
            return pane;
    return -1;
}

// Within a pane: its selected date. Elsewhere: the days between.
void PenvoryDlg::onCopyKey()
{
    const int pane = focusedPane();
    const QString text = pane >= 0 ? selectedDateText(pane) : daysBetweenCopied();
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    announce(widget(), QString::fromUtf8(_("Copied %1")).arg(text));
}

// A date on the clipboard goes to the focused pane (the left one when the
// focus is in neither) and is selected there, as Today brings today. It may
// be ISO 8601, a date said from today ("next friday", "in 3 weeks", as the
// command line reads them), the status line's English form, or the locale's
// long or short form ("Freitag, 25. Dezember 2026", "25.12.2026"), its
// digits the window's own or 0-9 ("٢٠٢٦-١٢-٢٥" in Arabic).
void PenvoryDlg::onPasteKey()
{
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    const QString latin = QString::fromStdU16String(calendarLocale.latinDigits(pasted.toStdU16String()));
    const Result<TDate> date = readWrittenDate(latin.toStdString(), [&](std::string_view) -> Result<TDate> {
        if (const std::optional<LocaleDate> written = TimeLocale::user().readDate(pasted, model.today.year()))
            return dateInRange(written->year, written->month, written->day);
        return std::unexpected(Refusal::notADate);
    });
    present(datePasted(model, focusedPane() >= 0 ? focusedPane() : 0, date));
}
