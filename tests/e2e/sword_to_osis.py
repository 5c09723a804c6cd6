#!/usr/bin/python3
"""Writes the verses of an installed Bible module of the open Bible library as a plain OSIS
document: a book <div> for each book, a <chapter> element for each chapter and one <verse>
element for each verse, holding the module's text with its markup taken away. Reads the module
through Debian's python3-sword, which /usr/bin/python3 has.

Usage: sword_to_osis.py MODULE OUT.osis
"""
import sys
from xml.sax.saxutils import escape

import Sword


def main():
    module_name, out_name = sys.argv[1], sys.argv[2]
    library = Sword.SWMgr()  # the module lives as long as its library
    module = library.getModule(module_name)
    if module is None:
        sys.exit("no module " + module_name)
    module.setKey(Sword.SWKey("Gen 1:1"))
    book = chapter = None
    with open(out_name, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<osis><osisText>\n')
        # popError gives the NUL character while the key stands on a verse.
        while module.popError()[:1] in ("", "\0"):
            ref = Sword.VerseKey(module.getKeyText()).getOSISRef()
            b, c, _ = ref.split(".")
            if b != book:
                if book:
                    out.write("</chapter>\n</div>\n")
                out.write('<div type="book" osisID="%s">\n' % b)
                book, chapter = b, None
            if c != chapter:
                if chapter:
                    out.write("</chapter>\n")
                out.write('<chapter osisID="%s.%s">\n' % (b, c))
                chapter = c
            text = escape(module.stripText().strip())
            out.write('<verse osisID="%s">%s</verse>\n' % (ref, text))
            module.increment()
        if book:
            out.write("</chapter>\n</div>\n")
        out.write("</osisText></osis>\n")


main()
