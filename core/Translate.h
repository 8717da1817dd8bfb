#pragma once
// The program's words in the user's language, through gettext: one catalog,
// "tarvin", for the window, the rules' refusals and the command line.
//
//   _("Today")      the text in the language of LC_MESSAGES (or LANGUAGE),
//                   the English itself where no catalog has it
//   N_("Today")     marks a text for the catalog and leaves it as it is, for
//                   tables; _() translates it where it is used
//
// Every text given to _() is a literal, so that xgettext finds it.

#include <libintl.h>

inline constexpr const char* textDomain = "tarvin";

#define _(text) ::gettext(text)
#define N_(text) text

// Takes the user's locale from the environment (LC_ALL, LC_TIME, LC_MESSAGES,
// LANG …) and binds the catalog: from the share/locale folder that lies where
// an install puts it relative to this program (the build tree keeps the same
// shape), else from the installed one. Texts come out in UTF-8 whatever the
// locale's own character set. Numbers keep the C locale's form.
void startTranslations();
