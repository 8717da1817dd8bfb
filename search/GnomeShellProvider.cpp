#include "search/GnomeShellProvider.h"

#include "search/Answer.h"
#include "search/SearchService.h"

#include <QDBusMetaType>

namespace {
// The shell splits what was typed at its blanks.
QString queryOf(const QStringList& terms) { return terms.join(QLatin1Char(' ')); }

std::optional<SearchAnswer> answerOf(const QString& query) { return answerQuery(query.toStdString()); }
}

void GnomeShellProvider::registerTypes() { qDBusRegisterMetaType<QList<QVariantMap>>(); }

QStringList GnomeShellProvider::GetInitialResultSet(const QStringList& terms)
{
    service_.busy();
    const QString query = queryOf(terms);
    return answerOf(query) ? QStringList{query} : QStringList{};
}

QStringList GnomeShellProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms)
{
    // A longer query can change the answer altogether ("2026-01-01" to
    // "2026-01-01 to 2026-03-01"): answered afresh.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeShellProvider::GetResultMetas(const QStringList& identifiers)
{
    service_.busy();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const std::optional<SearchAnswer> answer = answerOf(id);
        if (!answer)
            continue;
        metas.append({{QStringLiteral("id"), id},
                      {QStringLiteral("name"), answer->title},
                      {QStringLiteral("description"), answer->details},
                      {QStringLiteral("gicon"), QStringLiteral(TARVIN_APP_ID)},
                      {QStringLiteral("clipboardText"), answer->title}});
    }
    return metas;
}

void GnomeShellProvider::ActivateResult(const QString& identifier, const QStringList&, uint)
{
    service_.busy();
    if (const std::optional<SearchAnswer> answer = answerOf(identifier))
        service_.openWindow(answer->date);
}

void GnomeShellProvider::LaunchSearch(const QStringList& terms, uint)
{
    // The shell's "more results" asks for the program with the search: the window on the answer.
    ActivateResult(queryOf(terms), terms, 0);
}
