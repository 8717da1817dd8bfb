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

#include <initializer_list>
#include <string>
#include <string_view>

#include <libintl.h>

inline constexpr const char* textDomain = "tarvin";

#define _(text) ::gettext(text)
#define N_(text) text

// A translated form with its values put in: each %s takes the next value,
// %1$s, %2$s … the one they name (a translation may reorder them), %% is %.
//   formatted(_("unknown command '%s'"), {word})
std::string formatted(const char* form, std::initializer_list<std::string_view> values);

// Takes the user's language for messages from the environment (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) and binds the catalog: the build tree's for a program run from the
// build tree; else the folder at localeDirFromProgram from the program's own
// folder, where an install puts it (so that an install can be moved); else
// the folder the install was configured for. Texts come out in UTF-8 whatever
// the locale's own character set.
void startTranslations(const char* localeDirFromProgram);
