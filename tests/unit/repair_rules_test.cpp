// The brace rules, the substitutions and the lone-quote warning on the current line, their log
// entries, and the indexed substitutions against trying every entry in turn on random lines.
#include "check/repair_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brace_rule_model.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "data/substitution_table.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::Lines;
using test::splitLines;

// A current line with its warning and change logs, the messages loaded, the reference
// "$$$ Ge 1:1" (10 characters) and an empty substitution table.
class LineUnderRepair {
 public:
  // Both logs are created before any repair because the rules write their entries straight into
  // them. The member `program` is declared ahead of `s`, so its state exists when the reference is
  // bound to it.
  LineUnderRepair() : s(program.state()) {
    program.loadMessages();
    s.jobFiles.lowFile.bind("job.low");
    s.jobFiles.lowFile.create();
    s.jobFiles.lohFile.bind("job.loh");
    s.jobFiles.lohFile.create();
    s.currentRef = "$$$ Ge 1:1";
    // The number of entries a check applies at most; with fewer filled, `substFilled` is the
    // bound, as the `std::min` in `repairLineByModel` spells out.
    s.job.substCount = 641;
  }

  // Segments are numbered from 1, so element 0 of the array stays out of use. Text from a longer
  // earlier line remains behind `segmentCount`, and `line()` therefore copies only up to that
  // count.
  void setLine(const Lines& segments) {
    s.longLine.segmentCount = static_cast<int32_t>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) s.longLine.segments[i + 1] = segments[i];
  }
  Lines line() const {
    return Lines(s.longLine.segments.begin() + 1,
                 s.longLine.segments.begin() + 1 + s.longLine.segmentCount);
  }
  // The count is raised first, so the first entry lands at index 1 and `substFilled` is the index
  // of the last one.
  void addEntry(std::string_view search, std::string_view replacement) {
    SubstitutionEntry& entry = s.substitutions.entries[++s.substitutions.substFilled];
    entry.search = search;
    entry.replacement = replacement;
  }
  // The index is built anew on every call, so entries added or changed since the last repair take
  // part.
  void repair() { repairLine(s, SubstitutionIndex(s.substitutions, s.job.substCount, s.messages)); }
  // The log is closed before it is read, so that buffered entries are in the file. Call this after
  // the last repair: the log is not opened again. The same holds for `changes()`.
  Lines warnings() {
    s.jobFiles.lowFile.close();
    return splitLines(program.dir().read("job.low"));
  }
  Lines changes() {
    s.jobFiles.lohFile.close();
    return splitLines(program.dir().read("job.loh"));
  }

  // The expected entries, behind the prefix of a 10-character reference.
  std::string at() const { return " " + s.currentRef.str() + "     "; }
  // For the pattern "}." and the replacement ". " the entry shows ">{...}.<" as the text before
  // and ">. {...}<" as the text after.
  std::string move(const std::string& pattern, const std::string& replacement) const {
    return at() + std::string(s.msg(msg::kChangedStart)) + ">{..." + pattern + "<" +
           std::string(s.msg(msg::kChangedTo)) + ">" + replacement + "{...}<";
  }
  std::string braceAtStart(const std::string& pattern) const {
    return at() + std::string(s.msg(msg::kWarningAt)) + ">{..." + pattern + "<" +
           std::string(s.msg(msg::kAfterPlace)) + std::string(s.msg(msg::kBraceAtLineStart));
  }
  // Unlike the other entries, it names the reference a second time, at its end.
  std::string noOpeningBrace(const std::string& pattern) const {
    return at() + std::string(s.msg(msg::kWarningAt)) + ">" + pattern + "<" +
           std::string(s.msg(msg::kAfterPlace)) + std::string(s.msg(msg::kNoBraceStart)) + ">{<" +
           std::string(s.msg(msg::kNoBraceBeforeRef)) + s.currentRef.str();
  }
  std::string replaced(const std::string& search, const std::string& replacement) const {
    return at() + std::string(s.msg(msg::kSubstitutionReplaced)) + ">" + search + "<" +
           std::string(s.msg(msg::kSubstitutionBy)) + ">" + replacement + "<";
  }
  std::string loneQuote() const {
    return at() + std::string(s.msg(msg::kWarningAt)) + "> \" <" +
           std::string(s.msg(msg::kAfterPlace)) + std::string(s.msg(msg::kLoneQuotationMark));
  }

  test::TestProgram program;
  ProgramState& s;
};

// A pattern that cannot be repaired stays in the text, so each of the three series of brace rules
// finds it again and warns: hence three equal warnings for one place. The warning also ends the
// search for that mark in the series, which is why "b {y}," stays as it is behind "a},".
TEST(RepairRules, BraceRulesMoveMarksOrWarn) {
  const LineUnderRepair e;  // spells the expected entries
  struct Case {
    const char* name;
    Lines before;
    Lines after;
    Lines changes;
    Lines warnings;
  } cases[] = {
      {"softly", {"He said {softly}."}, {"He said. {softly}"}, {e.move("}.", ". ")}, {}},
      {"softly-paren",
       {"He said {softly}.)"},
       {"He said.) {softly}"},
       {e.move("}.", ". "), e.move("})", ") ")},
       {}},
      {"own's", {"His {own}'s"}, {"His's {own}"}, {e.move("}'s", "'s ")}, {}},
      {"Note at start",
       {"{Note}."},
       {"{Note}."},
       {},
       {e.braceAtStart("}."), e.braceAtStart("}."), e.braceAtStart("}.")}},
      {"No brace",
       {"No brace}; here"},
       {"No brace}; here"},
       {},
       {e.noOpeningBrace("};"), e.noOpeningBrace("};"), e.noOpeningBrace("};")}},
      {"two repairable in one segment",
       {"a {x}, b {y}, c"},
       {"a, {x} b, {y} c"},
       {e.move("},", ", "), e.move("},", ", ")},
       {}},
      {"the first of two without an opening brace",
       {"a}, b {y}, c"},
       {"a}, b {y}, c"},
       {},
       {e.noOpeningBrace("},"), e.noOpeningBrace("},"), e.noOpeningBrace("},")}},
      {"a pattern split across segments is not found",
       {"He said {softly}", ". On"},
       {"He said {softly}", ". On"},
       {},
       {}},
      {"the walk crosses segments; the blank before the brace goes",
       {"He said {soft", "ly}. On"},
       {"He said. {soft", "ly} On"},
       {e.move("}.", ". ")},
       {}},
      {"a brace first in its segment keeps the blank before it",
       {"He said ", "{softly}. On"},
       {"He said ", ". {softly} On"},
       {e.move("}.", ". ")},
       {}},
  };
  // A new fixture for every case, since reading the logs closes them and the counters run on from
  // repair to repair.
  for (const Case& c : cases) {
    LineUnderRepair r;
    r.setLine(c.before);
    r.repair();
    EXPECT_EQ(r.line(), c.after) << c.name;
    EXPECT_EQ(r.changes(), c.changes) << c.name;
    EXPECT_EQ(r.warnings(), c.warnings) << c.name;
    EXPECT_EQ(r.s.job.changeCount, static_cast<int32_t>(c.changes.size())) << c.name;
    EXPECT_EQ(r.s.job.warnCount, static_cast<int32_t>(c.warnings.size())) << c.name;
    // A moved mark is a change and leaves the flag alone; in these cases a brace warning is what
    // sets it.
    EXPECT_EQ(r.s.job.logHasEntries, !c.warnings.empty()) << c.name;
  }
}

// With "  " to " ", four blanks shrink to three, two and one: three changes. With "abc" to "c",
// "ababcc" becomes "abcc" and then "cc", a match that exists only because the search starts over.
TEST(RepairRules, SubstitutionsRepeatInTableOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    std::string before;
    std::string after;
    int changes;
  } cases[] = {
      {"each replacement searches again from the start", {{"  ", " "}}, "a    b", "a b", 3},
      {"an earlier entry is not tried again", {{"bc", "x"}, {"ab", "bc"}}, "abd", "bcd", 1},
      {"a later entry finds what an earlier one made", {{"ab", "b"}, {"bc", "x"}}, "abc", "x", 2},
      {"an entry of three characters", {{"abc", "c"}}, "ababcc", "cc", 2},
      {"entries that could never end are left out",
       {{"", "x"}, {"a", "ab"}, {"b", "b"}, {"b", "c"}},
       "ab",
       "ac",
       1},
      {"a segment may grow beyond 255 characters",
       {{",a", ", a"}},
       [] {
         // 113 pairs make 226 characters. Each replacement adds a blank, so the result has 339.
         std::string text;
         for (int i = 0; i < 113; ++i) text += ",a";
         return text;
       }(),
       [] {
         std::string text;
         for (int i = 0; i < 113; ++i) text += ", a";
         return text;
       }(),
       113},
  };
  for (const Case& c : cases) {
    LineUnderRepair r;
    for (const auto& [search, replacement] : c.entries) r.addEntry(search, replacement);
    r.setLine({c.before});
    r.repair();
    EXPECT_EQ(r.line(), Lines{c.after}) << c.name;
    EXPECT_EQ(r.s.job.changeCount, c.changes) << c.name;
    const Lines changes = r.changes();
    EXPECT_EQ(changes.size(), static_cast<size_t>(c.changes)) << c.name;
  }
}

TEST(RepairRules, TheEntryOfAReplacementNamesBothTexts) {
  LineUnderRepair r;
  r.addEntry(" ,", ",");
  r.setLine({"Yea , he"});
  r.repair();
  EXPECT_EQ(r.changes(), Lines{r.replaced(" ,", ",")});
  // A replacement is logged as a change, not as a warning, so the flag stays false.
  EXPECT_FALSE(r.s.job.logHasEntries);
}

// The single "x" tells the outcomes apart: "x" would mean entry 641 was left out, "z" that entry
// 642 was applied, and "!" that entry 643 was too.
TEST(RepairRules, OnlyFilledEntriesUpTo641Apply) {
  LineUnderRepair r;
  // Fillers whose search text does not occur in the line; they only move the next entry to index
  // 641.
  for (int i = 1; i <= 640; ++i) r.addEntry("#", "+");
  r.addEntry("x", "y");  // entry 641
  r.addEntry("y", "z");  // entry 642: filled, but behind the entries a check applies
  // Written straight into the array, past `addEntry`, so `substFilled` stays at 642.
  r.s.substitutions.entries[643].search = "z";
  r.s.substitutions.entries[643].replacement = "!";  // not filled
  r.setLine({"x"});
  r.repair();
  EXPECT_EQ(r.line(), Lines{"y"});
}

TEST(RepairRules, AnEntryThatFeedsItselfEndsAtTheSegmentLimit) {
  LineUnderRepair r;
  // "baa" does not contain "ab", so the entry is not left out as endless. Yet "aab" becomes "abaa"
  // and then "baaaa": 40 b's would leave 2 to the power of 40 a's, and only the length limit ends
  // it.
  r.addEntry("ab", "baa");  // each "b" that an "a" passes doubles the a's
  r.setLine({"a" + std::string(40, 'b')});
  r.repair();
  EXPECT_GE(r.line()[0].size(), kMaxRepairedSegment);
  EXPECT_LE(r.line()[0].size(), kMaxRepairedSegment + 1);
}

// The quotation mark counts as lone only with a blank on both sides within one segment. In the
// last case the blanks and marks meet only across segment borders, so nothing is warned.
TEST(RepairRules, ALoneQuoteIsWarnedOncePerSegment) {
  struct Case {
    Lines segments;
    size_t warnings;
  } cases[] = {
      {{"a \" b \" c \" d"}, 1},
      {{"a \" b", "c \" d", "e \" f"}, 3},
      {{"a\" b \"c", " \"", "\" "}, 0},
  };
  for (const Case& c : cases) {
    LineUnderRepair r;
    r.setLine(c.segments);
    r.repair();
    // `Lines(n, text)` is a list of n equal entries, and an empty one for 0.
    EXPECT_EQ(r.warnings(), Lines(c.warnings, r.loneQuote())) << c.segments[0];
    EXPECT_EQ(r.line(), c.segments);
  }
}

// The reference is padded to 15 columns behind one blank: 10 characters get five blanks, 15 get
// none, and a longer reference is written whole. The prefixes are spelled out because `at()` fits
// only 10 characters.
TEST(RepairRules, TheReferenceFillsFifteenColumnsOfTheEntry) {
  struct Case {
    const char* ref;
    const char* prefix;
  } cases[] = {
      {"$$$ Ge 1:1", " $$$ Ge 1:1     "},
      {"$$$ Ps 119:176a", " $$$ Ps 119:176a"},
      {"$$$ Song 8:14 [KJV]x", " $$$ Song 8:14 [KJV]x"},
  };
  for (const Case& c : cases) {
    LineUnderRepair r;
    r.s.currentRef = c.ref;
    r.setLine({"a \" b"});
    r.repair();
    EXPECT_EQ(r.warnings(), Lines{c.prefix + std::string(r.s.msg(msg::kWarningAt)) + "> \" <" +
                                  std::string(r.s.msg(msg::kAfterPlace)) +
                                  std::string(r.s.msg(msg::kLoneQuotationMark))})
        << c.ref;
  }
}

// The repair rules the straightforward way, the brace rules walking back one character at a
// time and every substitution entry tried in turn: the reference model the repair rules must
// match.
void repairLineByModel(LineUnderRepair& r) {
  ProgramState& s = r.s;
  const int last = std::min(s.job.substCount, s.substitutions.substFilled);
  // A segment goes through the brace rules, the substitutions and the quote check before the next
  // one starts. A later segment's brace rule can still put a mark into an earlier one, which is
  // not gone through again.
  for (int i = 1; i <= s.longLine.segmentCount; ++i) {
    std::string& text = s.longLine.segments[i];
    // Moving one mark can bring another up against the brace. In "{softly}.)" the rule for ")"
    // finds nothing at first; once "." has moved, "})" stands there and the second series takes
    // it.
    for (int series = 1; series <= 3; ++series)
      for (const std::string mark : {")", ";", ".", ",", "!", "?", ":", "\"", "'s", "'"}) {
        // "'s" comes before "'" in the list, so that "}'s" moves whole instead of losing its
        // apostrophe alone.
        if (mark == "'s" && series > 1) continue;
        const std::string pattern = "}" + mark;
        // Repeats while marks are moved, so one series can repair several places. It must stop on
        // a warning: the pattern is still there and would be found forever.
        for (test::BraceStep step = test::BraceStep::Moved; step == test::BraceStep::Moved;) {
          step = test::moveMarkByModel(s.longLine, i, pattern, '{', mark + " ");
          if (step == test::BraceStep::Moved) {
            s.jobFiles.lohFile.writeLine(r.move(pattern, mark + " "));
            ++s.job.changeCount;
          } else if (step != test::BraceStep::Absent) {
            s.jobFiles.lowFile.writeLine(step == test::BraceStep::AtStart
                                             ? r.braceAtStart(pattern)
                                             : r.noOpeningBrace(pattern));
            ++s.job.warnCount;
            s.job.logHasEntries = true;
          }
        }
      }
    for (int j = 1; j <= last; ++j) {
      const SubstitutionEntry& entry = s.substitutions.entries[j];
      const std::string search(entry.search.view()), replacement(entry.replacement.view());
      // An empty search text matches everywhere, and a replacement that contains its search text
      // makes a new match each time; neither would ever end.
      if (search.empty() || replacement.find(search) != std::string::npos) continue;
      // Searches from the start of the segment, since a replacement can form a new match together
      // with the text before it.
      for (size_t at = text.find(search); at != std::string::npos; at = text.find(search)) {
        // Only entries that lengthen the text need the limit. A shorter replacement uses up
        // characters, and one of equal length shifts the text in one alphabetical direction, so
        // both end by themselves.
        if (replacement.size() > search.size() && text.size() >= kMaxRepairedSegment) break;
        text.replace(at, search.size(), replacement);
        s.jobFiles.lohFile.writeLine(r.replaced(search, replacement));
        ++s.job.changeCount;
      }
    }
    // Comes after the substitutions, which may have removed or made such a place; one warning
    // covers the whole segment.
    if (text.find(" \" ") != std::string::npos) {
      s.jobFiles.lowFile.writeLine(r.loneQuote());
      ++s.job.warnCount;
    }
  }
}

// Random lines of the given characters through both, with one table; `name` names the table.
// With `longestRun` above 1 each character drawn stands up to that many times in a row. The logs
// are compared at the end, which closes them.
void compareOnRandomLines(LineUnderRepair& fast, LineUnderRepair& plain, std::mt19937& random,
                          std::string_view characters, int lines, const std::string& name,
                          size_t longestRun = 1) {
  for (int trial = 0; trial < lines; ++trial) {
    // One to four segments, each drawn for 0 to 229 characters, so empty ones occur too. A last
    // run may overshoot: with runs of up to 40 a segment can reach 268.
    Lines segments(1 + random() % 4);
    for (std::string& segment : segments)
      for (size_t length = random() % 230; segment.size() < length;)
        segment.append(1 + random() % longestRun, characters[random() % characters.size()]);
    fast.setLine(segments);
    plain.setLine(segments);
    fast.repair();
    repairLineByModel(plain);
    // Stops at the first line that differs, because the counters run over all lines and every
    // later comparison would fail as well.
    ASSERT_EQ(fast.line(), plain.line()) << name << ", line " << trial;
    ASSERT_EQ(fast.s.job.changeCount, plain.s.job.changeCount) << name << ", line " << trial;
    ASSERT_EQ(fast.s.job.warnCount, plain.s.job.warnCount) << name << ", line " << trial;
  }
  EXPECT_EQ(fast.changes(), plain.changes()) << name;
  EXPECT_EQ(fast.warnings(), plain.warnings()) << name;
}

TEST(RepairRules, IndexedSubstitutionsMatchTryingEveryEntryOnRandomLines) {
  // The fixed seed repeats the same sequence in every run, so the table and line number in a
  // failure message lead back to the same case.
  std::mt19937 random(20030305);
  // Few letters and many marks, braces and blanks make short search texts match often and let the
  // brace rules and the entries work on each other's results.
  const std::string characters = "ab ,.;'\"s{}()";
  auto pick = [&](size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += characters[random() % characters.size()];
    return text;
  };
  for (int table = 0; table < 10; ++table) {
    LineUnderRepair fast, plain;
    for (int j = 0; j < 60; ++j) {
      // Mostly pairs; some entries add a blank, some make a doubled character single, the
      // others keep or shorten the text.
      const size_t length = "1222222333"[random() % 10] - '0';
      std::string search = pick(length);
      std::string replacement;
      switch (random() % 10) {
        case 0:
        case 1:
        case 2:
          // "ab" becomes "a b". A single character, or a pair that starts with a blank, gives a
          // replacement containing its own search text, so entries that must be left out are in
          // the tables as well.
          replacement = search.substr(0, 1) + " " + search.substr(1);
          break;
        case 3:
          replacement = pick(1);
          // Overwrites the search text drawn above: "," gives the entry ",," to ",".
          search = replacement + replacement;
          break;
        default:
          // The length runs from 0 to that of the search text, so some entries delete their match.
          replacement = pick(random() % (length + 1));
      }
      fast.addEntry(search, replacement);
      plain.addEntry(search, replacement);
    }
    // Tables with an even number get single characters, the others runs of up to six, where
    // entries for doubled characters repeat.
    compareOnRandomLines(fast, plain, random, characters, 100, "table " + std::to_string(table),
                         table % 2 == 0 ? 1 : 6);
  }
}

void loadShippedList(LineUnderRepair& r) {
  std::filesystem::copy_file(test::shareDir() / "orphd.str", r.program.dir().path() / "orphd.str");
  loadSubstitutionTable(r.s);
  // Guards against a list that failed to load: with empty tables both sides would agree and prove
  // little.
  ASSERT_GT(r.s.substitutions.substFilled, 400);
}

TEST(RepairRules, IndexedSubstitutionsMatchTryingEveryEntryWithTheShippedList) {
  std::mt19937 random(20030305);
  {
    // The pair lives in its own block because the comparison closes its logs; the second round
    // needs new ones.
    LineUnderRepair fast, plain;
    for (LineUnderRepair* r : {&fast, &plain}) loadShippedList(*r);
    compareOnRandomLines(fast, plain, random, "aAbZ0 ,.;:?!()[]{}`'\"", 400, "the shipped list");
  }
  // Runs of blanks and marks, which the entries that make a doubled character single take.
  LineUnderRepair fast, plain;
  for (LineUnderRepair* r : {&fast, &plain}) loadShippedList(*r);
  compareOnRandomLines(fast, plain, random, "a ;:?'\"", 400, "the shipped list, runs", 40);
}

// A text cut into segments of the check pass's reader form, 226 characters.
Lines checkSegments(const std::string& text) {
  // The last segment takes what remains, and an empty text gives no segments.
  Lines segments;
  for (size_t at = 0; at < text.size(); at += 226) segments.push_back(text.substr(at, 226));
  return segments;
}

std::string repeated(const std::string& pattern, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += pattern;
  return text;
}

// The lines that cost the rules most (every brace rule and many entries at work in every
// segment, a walk back over many segments, a replacement at almost every character), with the
// shipped list: as the reference model makes them, entries included.
TEST(RepairRules, TheCostliestLinesComeOutAsTheModelMakesThem) {
  const struct Case {
    const char* name;
    Lines segments;
  } cases[] = {
      {"closing braces and marks, no opening brace", checkSegments(repeated("x}) x}; x}. ", 600))},
      {"an opening brace at the start, marks behind braces after it",
       checkSegments("{" + repeated("a}.}.}) ", 500))},
      {"an opening brace in the first segment, behind it only braces and marks",
       checkSegments("In the {beginning " + repeated("}.}'s}\"}", 800))},
      {"an empty segment ends the walk back",
       [] {
         // 608 characters, in three segments, hold the opening brace; the marks that look for it
         // all stand behind the empty segment.
         Lines segments = checkSegments("a {note " + repeated("b", 600));
         segments.push_back("");
         for (const std::string& segment : checkSegments(repeated("c}, ", 300)))
           segments.push_back(segment);
         return segments;
       }()},
      {"quotation marks only", checkSegments(std::string(3000, '"'))},
      {"runs of blanks", checkSegments(repeated("a" + std::string(57, ' '), 50))},
      {"closing braces only", checkSegments(std::string(3000, '}'))},
      {"blanks and quotation marks", checkSegments(repeated(" \" ", 1000))},
      {"apostrophes and grave accents", checkSegments(repeated("`'`", 1000))},
  };
  // One pair serves all cases, so the counters and logs add up and the logs are read once, after
  // the loop.
  LineUnderRepair fast, plain;
  for (LineUnderRepair* r : {&fast, &plain}) loadShippedList(*r);
  for (const Case& c : cases) {
    fast.setLine(c.segments);
    plain.setLine(c.segments);
    fast.repair();
    repairLineByModel(plain);
    EXPECT_EQ(fast.line(), plain.line()) << c.name;
    EXPECT_EQ(fast.s.job.changeCount, plain.s.job.changeCount) << c.name;
    EXPECT_EQ(fast.s.job.warnCount, plain.s.job.warnCount) << c.name;
  }
  // Equal counts would also hold if nothing had been done; these two lines make sure the rules
  // were at work.
  EXPECT_GT(fast.s.job.changeCount, 0);
  EXPECT_GT(fast.s.job.warnCount, 0);
  EXPECT_EQ(fast.changes(), plain.changes());
  EXPECT_EQ(fast.warnings(), plain.warnings());
}

}  // namespace
}  // namespace kelvoran
