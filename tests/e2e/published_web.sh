# The published World English Bible joined with convert --into: the counts of the whole text, and
# verify naming only the places where the text's numbering departs from the standard tables.
# Arguments: the binary and the share/ directory.
source "$(dirname "$0")/published_texts.sh" "$@"
# verify finds the reference files in the directory it starts in.
for f in messages.txt orphd.str bible.tob bible.tov; do cp "$SHARE/$f" .; done

joinWeb ALL.EXP
same "report" "$(cat out.txt)" \
  "ALL.EXP: wrote ALL.EXP and ALL.LOG from 83 files, 10 warnings; not checked"
same "verses" "$(grep -c '^\$\$\$ ' ALL.EXP)" 37526
same "DAG" "$(grep -c '^ Book DAG has no place in the book table; its 530 verses were not converted' ALL.LOG)" 1
same "notes" "$(grep -c '^ Notes left out: 2147 footnotes, 361 cross references\.' ALL.LOG)" 1
same "bridges" "$(grep -c ' is a bridge of verses;' ALL.LOG)" 6
same "sources" "$(grep -c '^ Source file: [0-9][0-9]-' ALL.LOG)" 83
same "hidden files" "$(find . -name '.*' -type f | wc -l)" 0

# The findings of verify, by chapter: the WEB's own numbering of Esther (Hebrew and Greek under
# one abbreviation), Sirach, 2 Esdras, 4 Maccabees, the Prayer of Manasseh, Romans 14 and 16, and
# the verses it leaves empty (Sirach, Luke 17:36, Acts 8:37, 15:34, 24:7); nothing else.
"$BIN" verify ALL.EXP >verify.txt 2>&1 && fail "verify: status 0"
findingsByChapter verify.txt >findings.txt
cat >expected.txt <<'END'
70 2Es 7 beyond 2Es 7
1 4Ma 12 beyond 4Ma 12
2 4Ma 7 beyond 4Ma 7
1 ALL.EXP: 37526 references in 80 books; findings: 0 out of order, 0 again, 274 beyond the table, 29 no text, 0 unknown books, 0 not references, 110 missing verses
1 ALL.EXP: books not in the file: 48-50 (Aza to Bel)
1 ALL.EXP: missing 4Ma 8:29
1 ALL.EXP: missing Est 11-16 (95 verses)
1 ALL.EXP: missing Ro 16:26-27
1 ALL.EXP: missing Sir 11:16
1 ALL.EXP: missing Sir 16:16
1 ALL.EXP: missing Sir 19:19
1 ALL.EXP: missing Sir 22:10
1 ALL.EXP: missing Sir 26:20-27
1 Ac 15 no text
1 Ac 24 no text
1 Ac 8 no text
21 Est 1 beyond Est 1
1 Est 10 beyond Est 10
22 Est 2 beyond Est 2
14 Est 3 beyond Est 3
45 Est 4 beyond Est 4
13 Est 5 beyond Est 5
13 Est 6 beyond Est 6
9 Est 7 beyond Est 7
16 Est 8 beyond Est 8
29 Est 9 beyond Est 9
1 Lu 17 no text
14 Man 1 beyond Man 1
3 Ro 14 beyond Ro 14
1 Ro 16 no text
3 Sir 1 no text
1 Sir 10 no text
1 Sir 11 no text
1 Sir 13 no text
1 Sir 16 no text
5 Sir 17 no text
1 Sir 18 no text
2 Sir 19 no text
2 Sir 20 no text
1 Sir 22 no text
1 Sir 23 no text
2 Sir 24 no text
1 Sir 25 no text
1 Sir 26 no text
1 Sir 3 no text
1 Sir 44 beyond Sir 44
END
diff expected.txt findings.txt >&2 || fail "verify findings differ"

finish "published WEB"
