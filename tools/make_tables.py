#!/usr/bin/env python3
"""Writes the standard book table (bible.tob) and verse table (bible.tov).

Reads a versification table (tab-separated: book, abbrev, osis, name, chapters,
verses_per_chapter, ...; lines starting with # are comments) and writes one
book record (abbreviation, chapter count) per book and one verse record
(label such as "Ge 1", verse count) per chapter, with CR LF line ends.

Usage: make_tables.py VERSIFICATION.tsv [OUTPUT_DIR]   (default: share)
"""
import os
import sys

BOOKS_EXPECTED = 83
MAX_ABBREV = 5  # the book table keeps 5 characters of an abbreviation


def read_books(path):
    books = []
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < 6:
                sys.exit(f"{path}:{number}: expected at least 6 columns")
            book, abbrev, chapters = int(cols[0]), cols[1], int(cols[4])
            verses = [int(v) for v in cols[5].split(",")]
            if book != len(books) + 1:
                sys.exit(f"{path}:{number}: book {book} out of order")
            if not abbrev or len(abbrev) > MAX_ABBREV or " " in abbrev:
                sys.exit(f"{path}:{number}: unusable abbreviation {abbrev!r}")
            if len(verses) != chapters:
                sys.exit(f"{path}:{number}: {chapters} chapters but "
                         f"{len(verses)} verse counts")
            books.append((abbrev, verses))
    if len(books) != BOOKS_EXPECTED:
        sys.exit(f"{path}: {len(books)} books, expected {BOOKS_EXPECTED}")
    return books


def write_lines(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("ascii") + b"\r\n")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out_dir = sys.argv[2] if len(sys.argv) == 3 else "share"
    books = read_books(sys.argv[1])
    tob, tov = [], []
    for abbrev, verses in books:
        tob += [abbrev, str(len(verses))]
        for chapter, count in enumerate(verses, 1):
            tov += [f"{abbrev} {chapter}", str(count)]
    write_lines(os.path.join(out_dir, "bible.tob"), tob)
    write_lines(os.path.join(out_dir, "bible.tov"), tov)

    canon = [b for i, b in enumerate(books, 1) if i <= 39 or i >= 57]
    print(f"books: {len(books)}")
    print(f"chapter records: {len(tov) // 2}")
    print(f"verses in books 1-39 and 57-83: {sum(sum(v) for _, v in canon)}")
    print(f"verses in books 40-56: "
          f"{sum(sum(v) for _, v in books[39:56])}")


if __name__ == "__main__":
    main()
