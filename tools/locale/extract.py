#!/usr/bin/env python3
"""The texts a player reads, gathered into the catalog template assets/locale/dressup.pot.

Texts come from four places:
  - the labels of the scenes and templates (assets/scenes, assets/templates: Text.text),
  - the code's lookups: tr("..."), trf("...", ...), trn("...", "...", n) and texts marked
    N_("...") for a later lookup in src/, and
    fixed texts the code gives a label (label->text = "..."),
  - the challenges (assets/challenges/*.json: title, brief, each requirement's label),
  - the credits' own paragraphs (assets/credits.txt; the licence notices stay as written).
A label with no letter in it (a number, a score) is not a text to translate.

  extract.py            writes the template
  extract.py --check    fails (listing them) when the template is not what the sources give,
                        or a catalog lacks a translation of a text or has one marked fuzzy;
                        entries of texts the game does not show are listed and do no harm
                        (msgmerge marks them obsolete)
"""
import argparse
import glob
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
POT = "assets/locale/dressup.pot"
LANGUAGES = ["es", "pt_BR", "fr", "hi", "ar"]

LETTER = re.compile(r"[^\W\d_]", re.UNICODE)
C_STRING = r'"((?:[^"\\\n]|\\.)*)"'
# A label given a fixed English text in code is looked up when it is drawn.
LABEL = re.compile(r"->text\s*=\s*" + C_STRING + r"\s*;")
CALL = re.compile(r"\b(trf|trn|tr|N_)\(\s*" + C_STRING + r"(?:\s*,\s*" + C_STRING + r")?")


class Texts:
    def __init__(self):
        self.entries = {}  # msgid -> {"refs": [...], "plural": str or None}

    def add(self, msgid, ref, plural=None):
        if not msgid or not LETTER.search(msgid):
            return
        e = self.entries.setdefault(msgid, {"refs": [], "plural": None})
        if ref not in e["refs"]:
            e["refs"].append(ref)
        if plural:
            e["plural"] = plural


def c_unescape(s):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s)


def scene_labels(texts, rel):
    def walk(o):
        if isinstance(o, dict):
            if o.get("type") == "Text" and isinstance(o.get("text"), str):
                texts.add(o["text"], rel)
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        walk(json.load(f))


def code_lookups(texts, rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        code = f.read()
    for m in CALL.finditer(code):
        kind, first, second = m.group(1), m.group(2), m.group(3)
        if kind == "trn" and second is None:
            continue
        texts.add(c_unescape(first), rel, c_unescape(second) if kind == "trn" else None)
    for m in LABEL.finditer(code):
        texts.add(c_unescape(m.group(1)), rel)


def challenge_texts(texts, rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        data = json.load(f)
    for c in data.get("challenges", []):
        texts.add(c.get("title", ""), rel)
        texts.add(c.get("brief", ""), rel)
        for r in c.get("requirements", []):
            texts.add(r.get("label", ""), rel)


def credit_paragraphs(texts, rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        for p in paragraphs(f.read()):
            texts.add(p, rel)


def paragraphs(text):
    """The credits' paragraphs as the game looks them up: split at blank lines, ends trimmed."""
    return [p.strip("\n") for p in text.split("\n\n") if p.strip("\n")]


def gather():
    texts = Texts()
    for pattern in ("assets/scenes/*.json", "assets/templates/*.json"):
        for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
            rel = os.path.relpath(path, ROOT)
            if os.path.basename(rel) != "build.json":
                scene_labels(texts, rel)
    for path in sorted(glob.glob(os.path.join(ROOT, "src/**/*.cpp"), recursive=True) +
                       glob.glob(os.path.join(ROOT, "src/**/*.h"), recursive=True)):
        rel = os.path.relpath(path, ROOT)
        if not rel.startswith("src/platform/core/translate."):
            code_lookups(texts, rel)
    for path in sorted(glob.glob(os.path.join(ROOT, "assets/challenges/*.json"))):
        challenge_texts(texts, os.path.relpath(path, ROOT))
    credit_paragraphs(texts, "assets/credits.txt")
    return texts


def po_quote(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in s:
        return '"' + s + '"'
    parts = s.split("\n")
    lines = ['""'] + ['"' + p + '\\n"' for p in parts[:-1]] + (['"' + parts[-1] + '"'] if parts[-1] else [])
    return "\n".join(lines)


def template(texts):
    out = ['# The texts of Dress-up Show, made by tools/locale/extract.py: do not edit by hand.',
           'msgid ""', 'msgstr ""',
           '"Project-Id-Version: dressup\\n"',
           '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"',
           '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', '']
    for msgid, e in texts.entries.items():
        out += ["#: " + " ".join(e["refs"][:4]) + (" ..." if len(e["refs"]) > 4 else "")]
        out += ["msgid " + po_quote(msgid)]
        if e["plural"]:
            out += ["msgid_plural " + po_quote(e["plural"]), 'msgstr[0] ""', 'msgstr[1] ""', ""]
        else:
            out += ['msgstr ""', ""]
    return "\n".join(out)


def read_po(path):
    """msgid -> (forms, fuzzy) of a PO file, as far as this check needs (msgfmt checks syntax)."""
    entries, cur, key, fuzzy = {}, {}, None, False

    def close():
        nonlocal cur, key, fuzzy
        if "msgid" in cur and cur["msgid"]:
            forms = [v for k, v in sorted(cur.items()) if k.startswith("msgstr")]
            entries[cur["msgid"]] = (forms, fuzzy)
        cur, key, fuzzy = {}, None, False

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line:
                close()
                continue
            if line.startswith("#"):
                if "msgstr" in cur:
                    close()
                if line.startswith("#,") and "fuzzy" in line:
                    fuzzy = True
                continue
            if line.startswith('"'):
                if key:
                    cur[key] += json.loads(line)
                continue
            word, _, rest = line.partition(" ")
            if word == "msgid" and "msgstr" in cur:
                close()
            key = word
            cur[key] = json.loads(rest)
    close()
    return entries


def check(texts, notes):
    problems = []
    with open(os.path.join(ROOT, POT), encoding="utf-8") as f:
        if f.read() != template(texts):
            problems.append(POT + " is not what the sources give: run tools/locale/extract.py")
    for lang in LANGUAGES:
        rel = "assets/locale/%s.po" % lang
        path = os.path.join(ROOT, rel)
        if not os.path.isfile(path):
            problems.append(rel + " is missing")
            continue
        po = read_po(path)
        for msgid in texts.entries:
            forms, fuzzy = po.get(msgid, ([], False))
            if not forms or not all(forms):
                problems.append("%s: no translation of %s" % (rel, json.dumps(msgid, ensure_ascii=False)))
            elif fuzzy:
                problems.append("%s: the translation of %s is marked fuzzy" % (rel, json.dumps(msgid, ensure_ascii=False)))
        for msgid in po:
            if msgid not in texts.entries:
                notes.append("%s: %s is not a text of the game (kept, unused)" % (rel, json.dumps(msgid, ensure_ascii=False)))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="check the template and the catalogs instead of writing")
    args = ap.parse_args()
    texts = gather()
    if args.check:
        notes = []
        problems = check(texts, notes)
        for p in problems + notes:
            print(p, file=sys.stderr)
        print("%d texts, %d problems" % (len(texts.entries), len(problems)))
        return 1 if problems else 0
    os.makedirs(os.path.join(ROOT, "assets/locale"), exist_ok=True)
    with open(os.path.join(ROOT, POT), "w", encoding="utf-8") as f:
        f.write(template(texts))
    print("%s: %d texts" % (POT, len(texts.entries)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
