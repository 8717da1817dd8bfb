/*
 * Answers KRunner's calls over D-Bus: Match turns a query into at most one match, and Run works
 * the answer out again from the match's identifier to open the window on its date. The stream
 * operators carry the structs between C++ and D-Bus once registerTypes has made them known. Each
 * slot first restarts the service's idle time.
 */
#include "search/KRunnerRunner.h"

#include "search/Answer.h"
#include "search/SearchService.h"

#include <QDBusMetaType>

namespace {
// KRunner's kinds of match: an exact one comes first in its list.
constexpr int exactMatch = 100;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match)
{
    argument.beginStructure();
    // The order of the fields is the D-Bus signature, so the reading operator below must take them
    // in the same order.
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

void KRunnerRunner::registerTypes()
{
    qDBusRegisterMetaType<RemoteMatch>();
    // A registered struct does not cover a list of it, and the lists are what the slots return.
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteActions KRunnerRunner::Actions()
{
    // Running a match opens the window; there is nothing else to offer.
    service_.busy();
    return {};
}

RemoteMatches KRunnerRunner::Match(const QString& query)
{
    service_.busy();
    const std::optional<SearchAnswer> answer = answerQuery(query.toStdString());
    if (!answer)
        return {};
    return {{query, answer->title, QStringLiteral(TARVIN_APP_ID), exactMatch, 1.0,
             {{QStringLiteral("subtext"), answer->details}}}};
}

void KRunnerRunner::Run(const QString& matchId, const QString&)
{
    service_.busy();
    // An identifier that gives no answer opens nothing.
    if (const std::optional<SearchAnswer> answer = answerQuery(matchId.toStdString()))
        service_.openWindow(answer->date);
}

// The end of a search session does not end the service; its idle time starts over.
void KRunnerRunner::Teardown() { service_.busy(); }
