#!/usr/bin/env bash
# Prints every function of the program's sources and headers (threads, numtext, solvers, worked,
# app, tools; not the tests) that is longer than 80 lines or has a cyclomatic complexity above 20,
# as pmccabe measures them, and exits nonzero if there is one. A function's lines run from its name
# to its closing brace; its complexity counts every case of a switch, and a lambda counts to the
# function it stands in.
#
# pmccabe reads C++ of an older day: each file goes through a filter first that keeps its lines
# where they are and blanks out what pmccabe stumbles on.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly kMaxLines=80
readonly kMaxComplexity=20

command -v pmccabe >/dev/null || {
  echo "pmccabe is missing: bash scripts/setup.sh installs it" >&2
  exit 2
}

read -r -d '' kFilter <<'PY' || true
import os
import re
import sys


def blank_literals(src):
    """Comments, string and character literals out, their lines kept: raw strings and Chinese
    text lose pmccabe its way, and an apostrophe in a comment starts a character for it."""
    out = []
    i, n = 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * src.count('\n', i, j))
            i = j
        elif c == '"':
            prefix = re.search(r'\w*$', ''.join(out[-4:])).group(0)
            if prefix in ('R', 'LR', 'uR', 'UR', 'u8R'):
                open_paren = src.find('(', i)
                delimiter = src[i + 1:open_paren]
                j = src.find(')' + delimiter + '"', open_paren) + len(delimiter) + 2
            else:
                j = i + 1
                while j < n and src[j] != '"':
                    j += 2 if src[j] == '\\' else 1
                j += 1
            out.append('""' + '\n' * src.count('\n', i, j))
            i = j
        elif c == "'":
            if re.search(r'[\w.]*$', ''.join(out[-40:])).group(0)[:1].isdigit():
                i += 1  # a digit separator: 1'000
                continue
            j = i + 1
            while j < n and src[j] != "'":
                j += 2 if src[j] == '\\' else 1
            out.append("'x'")
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


# pmccabe reads neither a nested namespace definition (namespace a::b {) nor the body of a class
# defined outside the class it belongs to (class A::B {): each becomes the one inside the other,
# and its closing brace closes both.
QUALIFIED = re.compile(
    r'(namespace|class|struct)\s+((?:[A-Za-z_]\w*\s*::\s*)+)([A-Za-z_]\w*)([^{};]*)\{')


def unnest(code):
    out, opened = [], []
    i, n = 0, len(code)
    while i < n:
        starts_word = i == 0 or not (code[i - 1].isalnum() or code[i - 1] == '_')
        m = QUALIFIED.match(code, i) if code[i] in 'ncs' and starts_word else None
        if m:
            keyword, outer, inner, rest = m.groups()
            outers = [name.strip() for name in outer.split('::') if name.strip()]
            opening = 'namespace' if keyword == 'namespace' else 'class'
            out.append(' '.join('%s %s {' % (opening, name) for name in outers))
            out.append(' %s %s%s{' % (keyword, inner, rest))
            out.append('\n' * (m.group(0).count('\n') - rest.count('\n')))
            opened.append(len(outers) + 1)
            i = m.end()
            continue
        c = code[i]
        if c == '{':
            opened.append(1)
        elif c == '}':
            out.append('}' * (opened.pop() if opened else 1))
            i += 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


# A macro called at file scope without a semicolon (Q_DECLARE_METATYPE(T)) reads to pmccabe as a
# declaration that never ends.
MACRO_CALL = re.compile(r'^([A-Z][A-Z0-9_]*\(.*\))[ \t]*$', re.M)
# pmccabe knows a parameter list followed by const alone: it loses its count of braces at
# noexcept, override, final or a reference qualifier there, and passes over a function with a
# trailing return type.
QUALIFIERS = re.compile(r'\)((?:\s*(?:(?:const|noexcept|override|final)\b|&&|&))+)(?=\s*[{;=])')
TRAILING_RETURN = re.compile(r'\)(\s*const)?\s*->\s*[^{};=()]*(?=\{)')


def lines_of(match):
    return '\n' * match.group(0).count('\n')


def readable(code):
    code = MACRO_CALL.sub(r'\1;', unnest(blank_literals(code)))
    code = TRAILING_RETURN.sub(lambda m: ')' + (m.group(1) or '') + ' ' + lines_of(m), code)
    return QUALIFIERS.sub(
        lambda m: (') const' if 'const' in m.group(1) else ')') + lines_of(m), code)


# Each file named on the command line, filtered, to the same path under the folder given first.
for path in sys.argv[2:]:
    target = os.path.join(sys.argv[1], path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(path, encoding='utf-8') as source, open(target, 'w', encoding='utf-8') as out:
        out.write(readable(source.read()))
PY

filtered=$(mktemp -d)
trap 'rm -rf "$filtered"' EXIT
mapfile -t files < <(
  git ls-files --cached --others --exclude-standard -- threads numtext solvers worked app tools |
    grep -E '\.(cpp|h)$' | grep -v '_test\.cpp$' |
    while read -r file; do [ -f "$file" ] && echo "$file"; done
)
python3 -c "$kFilter" "$filtered" "${files[@]}"

found=0
cd "$filtered"
for file in "${files[@]}"; do
  complaint=$(pmccabe "$file" 2>&1 >/dev/null || true)
  if [ -n "$complaint" ]; then
    echo "$file: pmccabe cannot read it: $complaint" >&2
    found=1
  fi
  # pmccabe: modified and traditional complexity, statements, first line, lines, file(line): name.
  while IFS=$'\t' read -r _ complexity _ first lines where; do
    if [ "$lines" -gt "$kMaxLines" ] || [ "$complexity" -gt "$kMaxComplexity" ]; then
      echo "$file:$first: ${where#*: }: $lines lines, complexity $complexity"
      found=1
    fi
  done < <(pmccabe "$file" 2>/dev/null)
done
exit "$found"
