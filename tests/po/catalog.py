"""A catalog read as msgfmt reads it: each entry's msgid and its msgstr forms."""
import ast
import re


def entries(path):
    """The translated entries of a .po file: (msgid, [msgstr forms]), the header left out."""
    found, current, field = [], None, None

    def finish():
        if current and current.get('msgid'):
            forms = [v for k, v in sorted(current.items()) if k.startswith('msgstr')]
            found.append((current['msgid'], forms))

    for line in open(path, encoding='utf-8'):
        line = line.strip()
        if line.startswith('#~') or not line or line.startswith('#'):
            if not line and current is not None:
                finish()
                current = None
            continue
        match = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(".*")$', line)
        if match:
            if match.group(1) in ('msgid', 'msgctxt') and current is not None and 'msgstr' in ''.join(current):
                finish()
                current = None
            if current is None:
                current = {}
            field = match.group(1).replace('msgstr[', 'msgstr_').rstrip(']')
            current[field] = ast.literal_eval(match.group(2))
        elif line.startswith('"') and current is not None:
            current[field] += ast.literal_eval(line)
    finish()
    return found


def languages(source_dir):
    with open(f'{source_dir}/po/LINGUAS', encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]
