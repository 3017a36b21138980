#!/usr/bin/env python3
"""Every VANTREL_TR and VANTREL_TR_NOOP in the layers without Qt names a literal
context and a literal text, so that the catalogs' tool finds the text; a
variable there would leave the message English in every language."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
call = re.compile(r'\bVANTREL_TR(?:_NOOP)?\s*\(')
# "Context", "text" (adjacent literals allowed), then the closing parenthesis.
literal = r'"(?:[^"\\\n]|\\.)*"'
literal_args = re.compile(r'\s*' + literal + r'\s*,\s*' + literal + r'(?:\s*' + literal + r')*\s*\)')

bad = []
for folder in sys.argv[2:]:
    for path in sorted((root / folder).rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        text = path.read_text(encoding='utf-8')
        for match in call.finditer(text):
            line_start = text.rfind('\n', 0, match.start()) + 1
            if text[line_start:match.start()].lstrip().startswith('#define'):
                continue
            if not literal_args.match(text, match.end()):
                line = text.count('\n', 0, match.start()) + 1
                bad.append(f'{path.relative_to(root)}:{line}: {text[match.start():match.end() + 40].splitlines()[0]}')
if bad:
    print('texts the catalogs cannot find (context and text must be literals):')
    print('\n'.join(bad))
    sys.exit(1)
print('every translated text of', ' '.join(sys.argv[2:]), 'is a literal')
