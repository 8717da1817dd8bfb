#pragma once
// What each of the layer's controls is told as, one factory a kind
// (installAccessibility installs them all).

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* tableAccessible(const QString& className, QObject* object);
QAccessibleInterface* editAccessible(const QString& className, QObject* object);
QAccessibleInterface* readoutAccessible(const QString& className, QObject* object);
QAccessibleInterface* dropDownAccessible(const QString& className, QObject* object);
QAccessibleInterface* radioGroupAccessible(const QString& className, QObject* object);
QAccessibleInterface* radioAccessible(const QString& className, QObject* object);
QAccessibleInterface* spinArrowsAccessible(const QString& className, QObject* object);
QAccessibleInterface* menuItemAccessible(const QString& className, QObject* object);
