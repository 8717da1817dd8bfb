#pragma once
// GNOME Shell's search provider (org.gnome.Shell.SearchProvider2): a query
// gives one result or none. A result's identifier is the query itself, so
// that its description and its activation need nothing kept from the search.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class SearchService;

class GnomeShellProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeShellProvider(SearchService& service) : service_(service) {}
    // The D-Bus type of the metas, aa{sv}, known to Qt's D-Bus before the object is registered.
    static void registerTypes();

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchService& service_;
};
