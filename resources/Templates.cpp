/*
 * Finds the dialog and menu tables and supplies font substitutes and icon paths. The lookups
 * return references to global tables, so callers own nothing, and a failed lookup ends the program
 * instead of returning.
 */
#include "resources/Templates.h"

#include "resources/TemplateData.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {
bool sameName(std::string_view a, std::string_view b)
{
    // Sizes are compared first, so that std::equal cannot read past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower() is undefined for negative values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}

void insertFaceStandIns()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}

const DialogTemplate& dialogTemplate(std::string_view name)
{
    for (const DialogTemplate* t : {&penvoryTemplate, &aboutTemplate})
        if (sameName(t->name, name))
            return *t;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "no dialog template named %.*s\n", int(name.size()), name.data());
    std::abort();
}

const MenuTemplate& menuTemplate(MenuId id)
{
    if (penvoryMenu.id != id) {
        std::fprintf(stderr, "no menu %d\n", static_cast<int>(id));
        std::abort();
    }
    return penvoryMenu;
}

QString penvoryIconPath(int size)
{
    // Both %1 take the same number: 32 gives "32x32".
    return QStringLiteral(":/tarvin/icons/%1x%1/" TARVIN_APP_ID ".png").arg(size);
}
