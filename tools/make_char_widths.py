#!/usr/bin/env python3
"""Writes src/platform/char_width_table.h: the ranges of characters from U+0080 on that a file's
text is not drawn with in one cell of the screen, from the Unicode character database of the
Python that runs this: the C1 controls, format characters (Cf, the bidirectional controls among
them), combining marks (Mn, Me), line and paragraph separators, surrogates, unassigned code points,
the wide and fullwidth characters (East Asian Width W and F) and the Hangul vowels and final
consonants that join a syllable (U+1160 to U+11FF).

Usage: make_char_widths.py [OUTPUT]   (default: src/platform/char_width_table.h), then
clang-format -i on the file written.
"""
import sys
import unicodedata

NOT_ONE_CELL_CATEGORIES = {"Cc", "Cf", "Mn", "Me", "Zl", "Zp", "Cs", "Cn"}


def one_cell(code):
    ch = chr(code)
    if unicodedata.category(ch) in NOT_ONE_CELL_CATEGORIES:
        return False
    if unicodedata.east_asian_width(ch) in ("W", "F"):
        return False
    return not 0x1160 <= code <= 0x11FF


def ranges():
    found, start = [], None
    for code in range(0x80, 0x110000):
        if not one_cell(code):
            if start is None:
                start = code
        elif start is not None:
            found.append((start, code - 1))
            start = None
    if start is not None:
        found.append((start, 0x10FFFF))
    return found


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/platform/char_width_table.h"
    lines = [
        "// The characters from U+0080 on that are not drawn in one cell, as sorted ranges; written",
        "// by tools/make_char_widths.py from the Unicode character database "
        + unicodedata.unidata_version + ".",
        "#pragma once",
        "",
        "namespace kelvoran {",
        "",
        "struct CodeRange {",
        "  char32_t first, last;",
        "};",
        "",
        "inline constexpr CodeRange kNotOneCell[] = {",
    ]
    items = ["{0x%X, 0x%X}" % r for r in ranges()]
    row = "   "
    for item in items:
        if len(row) + len(item) + 2 > 100:
            lines.append(row)
            row = "   "
        row += " " + item + ","
    lines.append(row)
    lines += ["};", "", "}  // namespace kelvoran", ""]
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))


main()
