# The published World English Bible joined with convert --into and verified against the shipped
# NRSVA versification, which the WEB follows: verify names only the places where the WEB's
# numbering departs from NRSVA's, and --which puts NRSVA first.
# Arguments: the binary and the share/ directory.
source "$(dirname "$0")/published_texts.sh" "$@"

joinWeb ALL.EXP

# The findings by chapter. Against NRSVA the WEB departs in the Greek Esther (its additions stand
# inside chapters 4 and 10, not as chapters 11-16), in Tobit, Judith 15, Sirach (bridges whose
# second verses are missing, verses it leaves empty, and chapters 20 to 41 numbered on), 4
# Maccabees, the doxology of Romans at 14:24-26, 3 John 1:15 and Revelation 12:18 (both joined to
# a neighbour), and the verses it leaves empty (Luke 17:36, Acts 8:37, 15:34, 24:7). Its Daniel
# additions stand in a book of their own that has no place in the book table.
"$BIN" --data "$SHARE" verify --table NRSVA ALL.EXP >verify.txt 2>&1 && fail "verify: status 0"
findingsByChapter verify.txt >findings.txt
cat >expected.txt <<'END'
1 4Ma 12 beyond 4Ma 12
2 4Ma 7 beyond 4Ma 7
1 ALL.EXP: 37526 references in 80 books (table NRSVA); findings: 0 out of order, 0 again, 45 beyond the table, 27 no text, 0 unknown books, 0 not references, 136 missing verses
1 ALL.EXP: books not in the file: 48-50 (Aza to Bel)
1 ALL.EXP: missing 3Jo 1:15
1 ALL.EXP: missing 4Ma 8:29
1 ALL.EXP: missing Est 11-16 (95 verses)
1 ALL.EXP: missing Est 4:6
1 ALL.EXP: missing Est 9:30
1 ALL.EXP: missing Est 9:5
1 ALL.EXP: missing Jdt 15:14
1 ALL.EXP: missing Re 12:18
1 ALL.EXP: missing Ro 16:26-27
1 ALL.EXP: missing Sir 11:16
1 ALL.EXP: missing Sir 16:16
1 ALL.EXP: missing Sir 19:19
1 ALL.EXP: missing Sir 22:10
1 ALL.EXP: missing Sir 26:20-27
1 ALL.EXP: missing Sir 33:32-33
1 ALL.EXP: missing Sir 34:27-31
1 ALL.EXP: missing Sir 35:21-26
1 ALL.EXP: missing Sir 36:27-31
1 ALL.EXP: missing Tob 10:13
1 ALL.EXP: missing Tob 6:18
1 Ac 15 no text
1 Ac 24 no text
1 Ac 8 no text
1 Est 10 beyond Est 10
30 Est 4 beyond Est 4
1 Lu 17 no text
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
1 Sir 20 beyond Sir 20
1 Sir 20 no text
1 Sir 22 no text
1 Sir 23 beyond Sir 23
2 Sir 24 no text
1 Sir 25 no text
1 Sir 26 no text
1 Sir 3 no text
2 Sir 41 beyond Sir 41
1 Tob 11 beyond Tob 11
1 Tob 13 beyond Tob 13
2 Tob 7 beyond Tob 7
END
diff expected.txt findings.txt >&2 || fail "verify --table NRSVA findings differ"

"$BIN" --data "$SHARE" verify --which ALL.EXP >which.txt 2>&1 || fail "verify --which: status $?"
grep -q '^ALL\.EXP: best fit NRSVA (' which.txt || fail "--which: $(cat which.txt)"

finish "published WEB against NRSVA"
