// The desktop's search, timed as a desktop asks it: over a D-Bus session,
// the service already started, each call from the send of the request to its
// answer. Beside each provider's call, in the same run and interleaved with
// it, the floor: org.freedesktop.DBus.Peer.Ping to the same service, a round
// trip that does no work at all.
//
//   bench_search [ROUNDS]   (run by bench/search_latency.sh, under dbus-run-session)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
const QString service = QStringLiteral("org.tarvin.Tarvin.SearchProvider");

struct Call {
    const char* name;
    QDBusMessage message;
    std::vector<double> micros;
};

QDBusMessage method(const char* path, const char* interface, const char* name, const QVariantList& arguments)
{
    QDBusMessage m = QDBusMessage::createMethodCall(service, QString::fromLatin1(path), QString::fromLatin1(interface),
                                                    QString::fromLatin1(name));
    m.setArguments(arguments);
    return m;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const char* gnome = "/org/tarvin/Tarvin/SearchProvider";
    const char* gnomeInterface = "org.gnome.Shell.SearchProvider2";
    std::vector<Call> calls;
    calls.push_back({"Ping (the floor)", method(gnome, "org.freedesktop.DBus.Peer", "Ping", {}), {}});
    calls.push_back({"GNOME Shell: GetInitialResultSet 'today + 90'",
                     method(gnome, gnomeInterface, "GetInitialResultSet", {QStringList{"today", "+", "90"}}), {}});
    calls.push_back({"GNOME Shell: GetResultMetas 'today + 90'",
                     method(gnome, gnomeInterface, "GetResultMetas", {QStringList{"today + 90"}}), {}});
    calls.push_back({"GNOME Shell: GetInitialResultSet 'hello' (nothing)",
                     method(gnome, gnomeInterface, "GetInitialResultSet", {QStringList{"hello"}}), {}});
    calls.push_back({"KRunner: Match '2026-01-01 to 2026-12-25'",
                     method("/org/tarvin/Tarvin/KRunner", "org.kde.krunner1", "Match", {QStringLiteral("2026-01-01 to 2026-12-25")}),
                     {}});
    // The forms read since: no blanks, a date said from today, the locale's short form (C's, M/d/yy).
    calls.push_back({"GNOME Shell: GetInitialResultSet '2026-12-25+90'",
                     method(gnome, gnomeInterface, "GetInitialResultSet", {QStringList{"2026-12-25+90"}}), {}});
    calls.push_back({"KRunner: Match 'next friday'",
                     method("/org/tarvin/Tarvin/KRunner", "org.kde.krunner1", "Match", {QStringLiteral("next friday")}), {}});
    calls.push_back({"KRunner: Match '12/25/26 + 90'",
                     method("/org/tarvin/Tarvin/KRunner", "org.kde.krunner1", "Match", {QStringLiteral("12/25/26 + 90")}), {}});
    for (Call& call : calls)   // warm: the first call of each
        bus.call(call.message);
    for (int round = 0; round < rounds; ++round)
        for (Call& call : calls) {
            const auto start = std::chrono::steady_clock::now();
            const QDBusMessage reply = bus.call(call.message);
            const auto end = std::chrono::steady_clock::now();
            if (reply.type() != QDBusMessage::ReplyMessage) {
                std::fprintf(stderr, "%s: %s\n", call.name, qPrintable(reply.errorMessage()));
                return 1;
            }
            call.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    const double floor = median(calls[0].micros);
    std::printf("%d rounds, calls interleaved; median round trip, and its ratio to the floor\n", rounds);
    for (const Call& call : calls)
        std::printf("  %-52s %7.1f us  %5.2fx\n", call.name, median(call.micros), median(call.micros) / floor);
    return 0;
}
