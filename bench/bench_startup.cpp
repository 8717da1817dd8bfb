// Start-up: from the start of a process to the first paint of the main
// dialog, and the process's peak resident memory by then; beside a bare Qt
// window shown the same way, measured in the same run.
//
//   bench_startup [runs]     (uses the platform QT_QPA_PLATFORM names; offscreen when unset)
#include "shell/PenvoryApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long peakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Prints the time of the first paint of a widget named `name`, then ends the loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString name) : name_(std::move(name)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
            done_ = true;
            const double at = nowMs();
            QTimer::singleShot(0, [at] {
                std::printf("%.3f %ld\n", at, peakKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QString name_;
    bool done_ = false;
};

int child(int argc, char** argv, bool baseline)
{
    if (baseline) {
        QApplication app(argc, argv);
        FirstPaint probe(QStringLiteral("bare"));
        app.installEventFilter(&probe);
        QWidget window;
        window.setObjectName(QStringLiteral("bare"));
        window.resize(340, 320);
        window.show();
        return app.exec();
    }
    QTemporaryDir folder;
    PenvoryApp app(argc, argv, SettingsFiles{QFile::encodeName(QDir(folder.path()).filePath("Molkar10.ini")).toStdString(), {}});
    FirstPaint probe(QStringLiteral("penvory"));
    qApp->installEventFilter(&probe);
    return app.run();
}

struct Result {
    double medianMs, peakKbMedian;
};

Result measure(const QString& self, const QString& mode, int runs)
{
    std::vector<double> times, peaks;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        const double start = nowMs();
        process.start(self, {mode});
        process.waitForFinished(30000);
        double paintedAt = 0;
        long peak = 0;
        if (std::sscanf(process.readAllStandardOutput().constData(), "%lf %ld", &paintedAt, &peak) == 2) {
            times.push_back(paintedAt - start);
            peaks.push_back(double(peak));
        }
    }
    if (times.empty())
        return {-1, -1};
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[times.size() / 2], peaks[peaks.size() / 2]};
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && (std::string(argv[1]) == "--child" || std::string(argv[1]) == "--baseline"))
        return child(argc, argv, std::string(argv[1]) == "--baseline");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const QString self = QCoreApplication::applicationFilePath();
    const Result bare = measure(self, "--baseline", runs);
    const Result tarvin = measure(self, "--child", runs);
    std::printf("platform %s, %d runs each\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("                      to first paint (median)   peak resident (median)\n");
    std::printf("bare Qt window        %8.1f ms               %8.0f KB\n", bare.medianMs, bare.peakKbMedian);
    std::printf("Tarvin                %8.1f ms               %8.0f KB\n", tarvin.medianMs, tarvin.peakKbMedian);
    std::printf("ratio                 %8.2f\n", tarvin.medianMs / bare.medianMs);
    return 0;
}
