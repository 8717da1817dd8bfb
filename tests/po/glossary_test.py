#!/usr/bin/env python3
"""Each catalog keeps its key terms: every text whose English holds a term of
po/glossary/LANGUAGE.txt says it with that language's word for it (one of
its forms, "a | b", where the language inflects it). A longer term is
looked for first and hides the shorter ones inside it ("Gregorian calendar"
before "calendar")."""
import re
import sys

from catalog import entries, languages

source_dir = sys.argv[1]

# Names the command line reads as they are, not words of the language.
LITERAL = re.compile(r'\btarvin [a-z-]+|^[a-z-]+(?= takes\b)|--[a-z][a-z-]*|\S*/\S*|\b[A-Z][A-Z-]+\b|\btoday\b(?=[;,])')


def glossary(language):
    terms = []
    with open(f'{source_dir}/po/glossary/{language}.txt', encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            source, sep, translation = (part.strip() for part in line.partition('='))
            if not sep or not source or not translation:
                sys.exit(f'po/glossary/{language}.txt:{number}: write "source term = translation"')
            terms.append((source, [form.strip() for form in translation.split('|')]))
    return sorted(terms, key=lambda term: -len(term[0]))


failures = []
for language in languages(source_dir):
    terms = glossary(language)
    for msgid, forms in entries(f'{source_dir}/po/{language}.po'):
        english = LITERAL.sub(' ', msgid)
        for source, translations in terms:
            term = re.compile(rf'\b{re.escape(source)}s?\b', re.IGNORECASE)
            if not term.search(english):
                continue
            english = term.sub(' ', english)
            for form in forms:
                said = form.replace('&', '').casefold()
                if not any(t.casefold() in said for t in translations):
                    failures.append(f'{language}: "{source}" is "{" | ".join(translations)}", not so in {form!r} (for {msgid!r})')
if failures:
    print('\n'.join(failures))
    sys.exit(f'FAIL: {len(failures)} texts leave their glossary term')
print('every catalog says its key terms with its glossary words')
