#pragma once
// Which window system the program runs on, picked before the application
// object exists. The program places its window and keeps it on top, which
// Qt's Wayland platform cannot do; so where a session offers X11 as well
// (XWayland), the program runs on X11 unless the user chose a platform.

#include <QApplication>

#include <memory>
#include <string>

// What the session offers and what the user asked for.
struct WindowSystemOffer {
    bool x11 = false;        // DISPLAY is set
    bool wayland = false;    // WAYLAND_DISPLAY is set
    std::string chosen;      // QT_QPA_PLATFORM or -platform; empty when none
};

// The Qt platform to ask for: the user's choice, else "xcb" where X11 is
// offered ("xcb;wayland" where Wayland is too, so that Wayland serves when
// the X server cannot be reached), else "wayland" where only Wayland is;
// empty when there is no display at all.
std::string platformFor(const WindowSystemOffer& offer);

// The offer of this process: its environment and its arguments.
WindowSystemOffer windowSystemOffer(int argc, const char* const* argv);

// Picks the platform for the application object about to be made. False when
// there is no display: then one line on standard error has said so and how
// to give one.
bool chooseWindowSystem(int argc, const char* const* argv);

// Makes the application object on the platform picked above. Where Qt
// cannot open the display it says so in one line and ends with status 1.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

// True where the window system tells the program where its window is
// (not so on Wayland).
bool windowSystemReportsPositions();
// True where the window system lets a program keep its window on top of the
// others (not so on Wayland).
bool windowSystemKeepsWindowsOnTop();
