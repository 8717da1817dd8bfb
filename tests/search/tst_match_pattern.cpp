// KRunner's match pattern, as the plugin file built for the install declares
// it, in Qt's own QRegularExpression as KRunner runs it (searched anywhere in
// the query, no Unicode properties): the queries the service answers are
// asked about, in every shipped language and in any case; plain words and
// queries shorter than the least count are not. That the service answers the
// first and not the second is search_providers_test.py's, over D-Bus.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TstMatchPattern : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void asksOnlyAboutDateQueries_data();
    void asksOnlyAboutDateQueries();

private:
    QRegularExpression pattern;
    int leastLength = 0;
};

void TstMatchPattern::initTestCase()
{
    QFile file(QStringLiteral(TARVIN_KRUNNER_PLUGIN_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), TARVIN_KRUNNER_PLUGIN_FILE);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A desktop file's value: "\\" is one backslash, as KConfig reads it.
        if (line.startsWith(QLatin1String("X-Plasma-Runner-Match-Regex=")))
            pattern.setPattern(line.section(QLatin1Char('='), 1).replace(QLatin1String("\\\\"), QLatin1String("\\")));
        if (line.startsWith(QLatin1String("X-Plasma-Runner-Min-Letter-Count=")))
            leastLength = line.section(QLatin1Char('='), 1).toInt();
    }
    QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
    QVERIFY(!pattern.pattern().isEmpty());
    QCOMPARE(leastLength, 3);
}

void TstMatchPattern::asksOnlyAboutDateQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("asked");
    const auto asked = [](const char* name, const char* query) { QTest::newRow(name) << QString::fromUtf8(query) << true; };
    const auto notAsked = [](const char* name, const char* query) { QTest::newRow(name) << QString::fromUtf8(query) << false; };
    asked("a sum", "2026-12-25 + 90");
    asked("a sum without blanks", "2026-12-25+90");
    asked("a span", "2026-01-01 to 2026-12-25");
    asked("the locale's short form", "25.12.2026 + 90");
    asked("today", "today");
    asked("today, upper case", "TODAY + 3");
    asked("now", "now");
    asked("a weekday's abbreviation", "fri");
    asked("next weekday", "next friday");
    asked("a count from today", "in 90 days");
    asked("German, upper case", "NÄCHSTEN FREITAG");
    asked("German weekday", "Sonnabend");
    asked("French, the apostrophe typed", "aujourd'hui");
    asked("French, the typographic apostrophe", "aujourd\u2019hui");
    asked("French next", "vendredi prochain");
    asked("Spanish, accented in upper case", "MAÑANA");
    asked("Spanish, without the accent", "el proximo sabado");
    asked("Spanish weekday, accented in upper case", "MIÉRCOLES");
    asked("Spanish, accented", "el sábado pasado");
    notAsked("a program's name", "firefox");
    notAsked("a word holding a weekday's name", "mondays");
    notAsked("a word starting with tomorrow", "tomorrowland");
    notAsked("a word holding an abbreviation", "saturn");
    notAsked("settings", "system settings");
    notAsked("a word with an accent", "sábados");
    notAsked("too short, though a digit", "12");
    notAsked("too short", "hi");
}

void TstMatchPattern::asksOnlyAboutDateQueries()
{
    QFETCH(QString, query);
    QFETCH(bool, asked);
    QCOMPARE(query.length() >= leastLength && pattern.match(query).hasMatch(), asked);
}

QTEST_APPLESS_MAIN(TstMatchPattern)
#include "tst_match_pattern.moc"
