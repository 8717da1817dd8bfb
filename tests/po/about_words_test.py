#!/usr/bin/env python3
"""About's figures are told as their spoken label and the figure ("Qt version
6.4"). A screen reader reading the box aloud passes over a text of fewer than
three words, so in every catalog a label and its figure make three at least."""
import re
import sys

from catalog import entries, languages

source_dir = sys.argv[1]
with open(f'{source_dir}/resources/AboutTemplate.cpp', encoding='utf-8') as f:
    labels = re.findall(r'\{A::\w+, K::LeftText, "", [^}]*N_\("([^"]+)"\)\}', f.read())
if len(labels) != 4:
    sys.exit(f'FAIL: the four spoken labels of About not found: {labels!r}')

# The shortest figure each can show, in the box's order.
figures = ['6.4', '6.1', '512 KB', '79 %']

failures = []
for language in ['en'] + languages(source_dir):
    translated = {} if language == 'en' else {msgid: forms[0] for msgid, forms in entries(f'{source_dir}/po/{language}.po')}
    for label, figure in zip(labels, figures):
        spoken = (translated.get(label) or label) + ' ' + figure
        if len(spoken.split()) < 3:
            failures.append(f'{language}: {spoken!r} (for {label!r}) is fewer than three words')
if failures:
    print('\n'.join(failures))
    sys.exit(f'FAIL: {len(failures)} labels')
print("every catalog's About figures are told in three words or more")
