#pragma once
// KRunner's runner over D-Bus (org.kde.krunner1): a query gives one match or
// none. A match's identifier is the query itself, so that running it needs
// nothing kept from the search.

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// a(sssida{sv}): identifier, text, icon, kind of match, relevance, properties.
struct RemoteMatch {
    QString id, text, iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
// a(sss): identifier, text, icon.
struct RemoteAction {
    QString id, text, iconName;
};
using RemoteMatches = QList<RemoteMatch>;
using RemoteActions = QList<RemoteAction>;
Q_DECLARE_METATYPE(RemoteMatch)
Q_DECLARE_METATYPE(RemoteAction)

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

class SearchService;

class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerRunner(SearchService& service) : service_(service) {}
    // The D-Bus types above, known to Qt's D-Bus before the object is registered.
    static void registerTypes();

public slots:
    RemoteActions Actions();
    RemoteMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    SearchService& service_;
};
