#!/usr/bin/env python3
"""The keys (the letter after "&") of each catalog: in the main window each
differs from the others and from the menu bar's, and within each menu the
items' keys differ; every text with a key keeps exactly one."""
import re
import sys
from collections import defaultdict

from catalog import entries, languages

source_dir = sys.argv[1]


def marked(path):
    with open(f'{source_dir}/{path}', encoding='utf-8') as f:
        return re.findall(r'N_\("((?:[^"\\]|\\.)*)"\)', f.read())


window = [text for text in marked('resources/PenvoryTemplate.cpp') if '&' in text]
menus = defaultdict(list)
with open(f'{source_dir}/resources/MenuTemplate.cpp', encoding='utf-8') as f:
    for title, item in re.findall(r'\{N_\("([^"]+)"\), N_\("((?:[^"\\]|\\.)*)"\)', f.read()):
        menus[title].append(item.replace("\\'", "'"))
groups = {'the main window and its menu bar': window + list(menus)}
groups.update({f'the menu {title}': items for title, items in menus.items()})


def key(text):
    found = re.findall(r'&([^&\s])', text.replace('&&', ''))
    return found[0].casefold() if len(found) == 1 else None


failures = []
for language in languages(source_dir):
    translated = {msgid: forms[0] for msgid, forms in entries(f'{source_dir}/po/{language}.po')}
    for name, texts in groups.items():
        seen = {}
        for text in texts:
            shown = translated.get(text, text)
            k = key(shown)
            if k is None:
                failures.append(f'{language}: {shown!r} (for {text!r}) has no single key')
            elif k in seen:
                failures.append(f'{language}: in {name}, {shown!r} and {seen[k]!r} share the key {k!r}')
            else:
                seen[k] = shown
if failures:
    print('\n'.join(failures))
    sys.exit(f'FAIL: {len(failures)} keys')
print('every catalog gives each window and menu distinct keys')
