#include "app/PenvoryFrame.h"

#include "access/Accessibility.h"
#include "core/Translate.h"
#include "access/Announcement.h"
#include "dialog/PenvoryDlg.h"
#include "platform/WindowSystem.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {
const QString location = QStringLiteral("Location");
const QString options = QStringLiteral("Options");
const QString holidaysKey = QStringLiteral("holidays");

// Positions stay within the signed 16 bits of the window system's
// coordinates, so that no arithmetic on a stored number can overflow; a
// number outside is taken as the nearest bound.
int screenCoordinate(int stored)
{
    return std::clamp<int>(stored, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
}

QString decimal(int value) { return QString::asprintf("%d", value); }
}

PenvoryFrame::PenvoryFrame(const QString& caption, std::unique_ptr<TDialog> client, SettingsFiles settings)
    : TFrameWindow(caption, std::move(client)),
      iniFile(std::move(settings))
{
    installAccessibility();
    responses.onCommand(MenuCommand::AlwaysOnTop, [this] {
        if (!windowSystemKeepsWindowsOnTop())
            return;
        onAlwaysOnTop();
        // The menu that was chosen from has closed: the new state is said.
        if (TDialog* dialog = this->client())
            announce(dialog->widget(), QString::fromUtf8(alwaysOnTop ? _("Always On Top: on") : _("Always On Top: off")));
    });
    responses.onEnable(MenuCommand::AlwaysOnTop, [this](TCommandEnabler& e) { enableAlwaysOnTop(e); });
}

// The frame's window is gone by now: the application destroys it first, so
// the settings are written while the frame is whole.
PenvoryFrame::~PenvoryFrame() { destroyFrame(); }

void PenvoryFrame::setupWindow()
{
    // Before the dialog is made, so that it reads the chosen holidays first.
    loadHolidayChoice();
    TFrameWindow::setupWindow();
    loadSettings();
}

void PenvoryFrame::loadHolidayChoice()
{
    const std::optional<QByteArray> stored = iniFile.readString(options, holidaysKey);
    holidaysKept_ = stored.has_value();
    if (auto* dialog = dynamic_cast<PenvoryDlg*>(client()); dialog && stored)
        dialog->useHolidays(holidayChoiceFrom(stored->toStdString()));
}

void PenvoryFrame::loadSettings()
{
    const int x = screenCoordinate(iniFile.readInt(location, QStringLiteral("x"), 20));
    const int y = screenCoordinate(iniFile.readInt(location, QStringLiteral("y"), 20));
    // "onTop" holds the inverse of the state: 0 means on top. The flip below puts it right.
    alwaysOnTop = iniFile.readInt(options, QStringLiteral("onTop"), 1) != 0;
    moveWindow(x, y);
    onAlwaysOnTop();
}

void PenvoryFrame::saveSettings()
{
    const TPoint last = lastPosition();
    std::vector<ProfileEntry> entries{{location, QStringLiteral("x"), decimal(screenCoordinate(last.x))},
                                      {location, QStringLiteral("y"), decimal(screenCoordinate(last.y))},
                                      {options, QStringLiteral("onTop"), decimal(alwaysOnTop ? 0 : 1)}};
    // None is written only over a choice the file had: a file that never had one stays as it was.
    if (const auto* dialog = dynamic_cast<const PenvoryDlg*>(client());
        dialog && (holidaysKept_ || dialog->holidayChoice().kind != HolidayChoice::Kind::none))
        entries.push_back({options, holidaysKey, QString::fromUtf8(settingOf(dialog->holidayChoice()))});
    saveError_ = iniFile.write(entries);
    // Said on standard error, not in a box: the end may be a logout.
    if (saveError_ && iniFile.path.empty())
        std::fprintf(stderr, "tarvin: %s\n", _("could not save the settings: there is no home folder to keep them in"));
    else if (saveError_)
        std::fprintf(stderr, "tarvin: %s\n",
                     formatted(_("could not save the settings to %s: %s"), {iniFile.path.c_str(), saveError_.message()}).c_str());
}

void PenvoryFrame::enableAlwaysOnTop(TCommandEnabler& enabler)
{
    enabler.setCheck(alwaysOnTop);
    if (!windowSystemKeepsWindowsOnTop())
        enabler.enable(false, QString::fromUtf8(_("Wayland lets no program keep its window on top of others. "
                                                  "The choice is kept for a session on X11.")));
}

void PenvoryFrame::onAlwaysOnTop()
{
    if (alwaysOnTop) {
        setTopmost(false);
        alwaysOnTop = false;
    } else {
        setTopmost(true);
        alwaysOnTop = true;
    }
}
