// The composed texts of program_texts.h.
#include "core/program_texts.h"

#include "platform/output_text.h"
#include "platform/path_names.h"

namespace kelvoran::texts {
namespace {

std::string withoutDirectory(const std::string& name) {
  return namePart(name);
}

// The shared body of the fatal report and the failed job's row: the callers differ only in the
// detail they pass. An empty detail adds no parentheses. The names stay raw bytes here, so a
// caller that writes outside the screen must escape the result.
std::string runtimeError(int code, const std::string& detail) {
  std::string text = "Runtime error " + std::to_string(code) + ": " + systemErrorText(code);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace

std::string helpText(std::string_view dataDir) {
  // A copy, since kHelp is a constant view and the replacement below changes the text in place.
  std::string text(kHelp);
  const std::string_view place = "@DATA@";
  // The help must hold the placeholder: without it find gives npos and replace throws
  // std::out_of_range. Only its first occurrence is replaced, so a second one would be printed as
  // it stands.
  text.replace(text.find(place), place.size(),
               dataDir.empty()
                   ? std::string("(not known: the system does not say where the program is)")
                   : escapeForOutput(dataDir));
  return text;
}

std::string runtimeErrorText(const FatalIoError& error) {
  return runtimeError(error.code, error.detail);
}

// Escapes the finished line, not the detail alone, so that the system's text passes through the
// escaping too.
std::string fatalReportLine(const FatalIoError& error) {
  return escapeForOutput(runtimeErrorText(error));
}

// The directory is cut from the detail before the line is composed; the system text is not touched
// by the cut.
std::string runtimeErrorRow(const FatalIoError& error) {
  return runtimeError(error.code, withoutDirectory(error.detail));
}

// A check job returns first and ignores exp and checked. For a conversion the backup is named only
// after a check: with exp GE.EXP and sav GE.SAV the result is "wrote GE.EXP, checked (backup
// GE.SAV)", or just "wrote GE.EXP" when checked is false.
std::string replacedBeforeFailureText(bool checkJob, bool checked, std::string_view exp,
                                      std::string_view sav) {
  const std::string backup = sav.empty() ? "(no backup)" : "(backup " + std::string(sav) + ")";
  if (checkJob) return "checked and replaced " + backup;
  std::string text = "wrote " + std::string(exp);
  if (checked) text += ", checked " + backup;
  return text;
}

// An empty sav drops the parentheses altogether here, where replacedBeforeFailureText says "(no
// backup)".
std::string replacedBeforeFailureRow(std::string_view exp, std::string_view sav) {
  std::string text = " The new " + std::string(exp) + " stands";
  if (!sav.empty()) text += " (backup " + std::string(sav) + ")";
  return text + "; the log is as it was.";
}

// Both forms are whole words, not endings, so irregular plurals work. Only exactly 1 takes the
// first form: 0 gives "0 verses".
std::string countText(int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string notConvertibleText(std::string_view extensions) {
  return "not a file Kelvoran converts (" + std::string(extensions) + ")";
}

std::string cannotOpenText(std::string_view name, int code) {
  return " Cannot open " + std::string(name) + ": " + systemErrorText(code) + ".";
}

std::string refusalReasonText(int code) {
  std::string text = " ";
  text += systemErrorText(code);
  text += ".";
  return text;
}

std::string bookTableCutText(std::string_view name, int32_t limit) {
  return " Book table " + std::string(name) + ": only the first " + std::to_string(limit) +
         " books are used.";
}

std::string notCheckedAtCtrlZText(int64_t line) {
  return " Not checked: the text ends at a Ctrl-Z in line " + std::to_string(line) + ".";
}

std::string sourceEndsAtCtrlZText(int64_t line, std::string_view name) {
  // The blank after the name is added together with the name, so an empty name leaves one blank,
  // not two, before "ends".
  return " The source text " + (name.empty() ? std::string() : std::string(name) + " ") +
         "ends at a Ctrl-Z in line " + std::to_string(line) + "; the rest was not converted.";
}

std::string notWellFormedXmlText(std::string_view name, int64_t line, std::string_view reason) {
  return " " + std::string(name) + ", line " + std::to_string(line) + ": not well-formed XML (" +
         std::string(reason) + ").";
}

}  // namespace kelvoran::texts

namespace kelvoran::texts {

// Noun and verb must agree with the same count, so it is tested twice: 1 gives "its 1 verse was
// not converted.", 0 gives "its 0 verses were not converted."
std::string bookWithoutPlaceText(std::string_view name, int32_t verses) {
  return " Book " + std::string(name) + " has no place in the book table; its " +
         countText(verses, "verse", "verses") +
         (verses == 1 ? " was not converted." : " were not converted.");
}

std::string bookAgainText(std::string_view abbrev, std::string_view file, std::string_view first) {
  return " Book " + std::string(abbrev) + " again in " + std::string(file) +
         "; left out (first in " + std::string(first) + ").";
}

std::string bridgeText(std::string_view bridge, std::string_view first) {
  return " " + std::string(bridge) + " is a bridge of verses; its text stands under " +
         std::string(first) + ".";
}

std::string noVerseNumberText(std::string_view word, std::string_view joins) {
  return ": \"\\v " + std::string(word) + "\" is no verse number; its text joins " +
         std::string(joins) + ".";
}

std::string noChapterNumberText(std::string_view word) {
  return ": \"\\c " + std::string(word) + "\" is no chapter number; it was passed over.";
}

std::string unknownMarkerText(std::string_view name, int32_t times) {
  return " Unknown marker \\" + std::string(name) + " (" + countText(times, "time", "times") +
         "): its text was kept.";
}

// At least one count must be above zero, or the line names nothing between the colon and the full
// stop.
std::string notesLeftOutText(int32_t footnotes, int32_t crossReferences) {
  std::string line = " Notes left out: ";
  if (footnotes > 0) line += countText(footnotes, "footnote", "footnotes");
  // The comma stands only between two parts: 3 and 0 give "3 footnotes.", 0 and 1 give "1 cross
  // reference.", 3 and 1 give "3 footnotes, 1 cross reference."
  if (footnotes > 0 && crossReferences > 0) line += ", ";
  if (crossReferences > 0)
    line += countText(crossReferences, "cross reference", "cross references");
  return line + ".";
}

// As in bookWithoutPlaceText, the verb follows the count: 1 gives "the 1 line before \id was not
// converted."
std::string linesBeforeIdText(std::string_view name, int64_t lines) {
  return " " + std::string(name) + ": the " + countText(lines, "line", "lines") +
         (lines == 1 ? " before \\id was not converted." : " before \\id were not converted.");
}

std::string noIdLineText(std::string_view name) {
  return " " + std::string(name) + " holds no \\id line; it is no USFM book.";
}

}  // namespace kelvoran::texts
