// Saves a picture of the whole X display, or of one window of it, as a PNG:
//
//   tarvin-screenshot FILE [WINDOW-ID]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE.png [WINDOW-ID]\n", argv[0]);
        return 2;
    }
    // The window's X identifier, as xdotool or xwininfo give it (decimal or 0x...); 0 is the whole screen.
    char* end = nullptr;
    const WId window = argc == 3 ? WId(std::strtoull(argv[2], &end, 0)) : 0;
    if (argc == 3 && (*end != '\0' || window == 0)) {
        std::fprintf(stderr, "not a window: %s\n", argv[2]);
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(window) : QPixmap();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
