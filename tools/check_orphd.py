#!/usr/bin/env python3
"""Expands a substitution list (orphd.str) the way the program loads it.

Prints the number of entries the list yields, every record that the loader
would cut (a text of more than 3 characters) or refuse (an empty search text,
or a search text that occurs in its own new text), and every entry whose
replacement could build a new occurrence of its own search text. With
--apply, it also repairs the lines read from standard input with the entries
and prints each change, as the check pass does for a text line.

Usage: check_orphd.py [--apply] [orphd.str]   (default: share/orphd.str)
Exit status 1 when a record is cut or refused, or the list yields more
entries than the check pass applies.
"""
import sys

RECORDS = 58
TEXT_LIMIT = 3  # search and new texts keep at most 3 characters
LINE_LIMIT = 255  # characters of a line that are read
TABLE_SIZE = 645  # entries the table holds
APPLIED = 641  # entries the check pass applies
WILDCARDS = [  # tested in this order, on the search text only
    ("a", "abcdefghijklmnopqrstuvwxyz"),
    ("A", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    ("0", "0123456789"),
    ("p", ",.:;!?"),
]


def text_lines(data):
    """Lines as the program reads them: CR ends a line, an LF right behind
    it belongs to the line end, a lone LF is an ordinary character; the text
    ends in front of the first Ctrl-Z; reading past the end gives empty
    lines."""
    end = data.find(b"\x1a")
    if end >= 0:
        data = data[:end]
    pos = 0
    while pos < len(data):
        cr = data.find(b"\r", pos)
        if cr < 0:
            yield data[pos:][:LINE_LIMIT].decode("latin-1")
            pos = len(data)
            break
        yield data[pos:cr][:LINE_LIMIT].decode("latin-1")
        pos = cr + 1
        if data[pos:pos + 1] == b"\n":
            pos += 1
    while True:
        yield ""


def expand(data):
    """Returns (entries, notes): entries as (record, search, new) in table
    order, notes as (record, text) for the loader's notices."""
    lines = text_lines(data)
    entries, notes = [], []
    for record in range(1, RECORDS + 1):
        next(lines)  # the remark line has no effect
        search, new = next(lines), next(lines)
        if len(search) > TEXT_LIMIT or len(new) > TEXT_LIMIT:
            notes.append((record, f"too long: {search!r} / {new!r}"))
            search, new = search[:TEXT_LIMIT], new[:TEXT_LIMIT]
        wildcard = next((w for w in WILDCARDS if w[0] in search), None)
        if wildcard is None:
            expanded = [(search, new)]
        else:
            letter, chars = wildcard
            ps, pt = search.index(letter), new.find(letter)
            expanded = []
            for c in chars:
                s = search[:ps] + c + search[ps + 1:]
                t = (new[:pt] + c + new[pt + 1:]) if pt >= 0 else (c + new)[:TEXT_LIMIT]
                expanded.append((s, t))
        refused = [(s, t) for s, t in expanded if s == "" or s in t]
        if refused:
            notes.append((record, "refused: " + ", ".join(f"{s!r} -> {t!r}" for s, t in refused)))
        entries += [(record, s, t) for s, t in expanded if (s, t) not in refused]
    return entries[:TABLE_SIZE], notes


def may_rebuild(search, new):
    """True when replacing search by new could form a new occurrence of
    search that overlaps the inserted text, so that the repeated replacement
    might never end. A shorter new text always ends."""
    if len(new) < len(search):
        return False
    for offset in range(-len(search) + 1, len(new)):
        overlap = [(c, new[offset + i]) for i, c in enumerate(search) if 0 <= offset + i < len(new)]
        if all(a == b for a, b in overlap):
            return True
    return False


def repair(line, entries):
    """Applies the entries to one line as the check pass does: each entry in
    turn, replacing its first occurrence until there is none left."""
    changes = []
    for _, search, new in entries[:APPLIED]:
        guard = 0
        while search in line:
            line = line.replace(search, new, 1)
            changes.append(f"Replaced >{search}< by >{new}<")
            guard += 1
            if guard > 10000:
                changes.append(f"endless replacement of >{search}<, stopped")
                break
    return line, changes


def main():
    args = sys.argv[1:]
    apply = "--apply" in args
    args = [a for a in args if a != "--apply"]
    path = args[0] if args else "share/orphd.str"
    with open(path, "rb") as f:
        entries, notes = expand(f.read())
    for record, text in notes:
        print(f"record {record}: {text}")
    for record, search, new in entries:
        if may_rebuild(search, new):
            print(f"record {record}: {search!r} -> {new!r} may build its search text again")
    print(f"entries: {len(entries)} (the check pass applies at most {APPLIED})")
    if apply:
        for raw in sys.stdin.buffer.read().decode("latin-1").splitlines():
            fixed, changes = repair(raw, entries)
            print(fixed)
            for change in changes:
                print("    " + change)
    bad = notes or len(entries) > APPLIED
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
