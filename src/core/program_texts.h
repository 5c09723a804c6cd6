// The program's own texts beyond the message table: what it says about failed jobs, texts it
// cannot read, and (on the command line) what it did. English, and all in this one place; the
// message table keeps the numbered texts users may replace. The composed texts hold names as
// bytes: the screen draws them as names, lines outside the screen escape them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace kelvoran::texts {

// The second row after a failed file operation inside a job, before message 3.
inline constexpr std::string_view kUnfinishedFilesStand =
    " Files the job had not finished are as they were.";

// "Runtime error N: <system text>", then " (<detail>)" when the error names a file or an
// operation: the fatal report that ends the program.
std::string runtimeErrorText(const FatalIoError& error);
// The same with the file's directory left out: the first row of a failed job's notice, and the
// command line's line for a failed job.
std::string runtimeErrorRow(const FatalIoError& error);
// " Cannot open <name>: <system text>." for a job's source that cannot be opened.
std::string cannotOpenText(std::string_view name, int code);
// " <system text>." under message 42 when the EXP file cannot be made.
std::string refusalReasonText(int code);
// " Book table <name>: only the first <limit> books are used."
std::string bookTableCutText(std::string_view name, int32_t limit);
// " Not checked: the text ends at a Ctrl-Z in line <line>."
std::string notCheckedAtCtrlZText(int64_t line);
// " The source text ends at a Ctrl-Z in line <line>; the rest was not converted.", with the
// source's name behind "text" when one is given (a list's sources).
std::string sourceEndsAtCtrlZText(int64_t line, std::string_view name = {});

}  // namespace kelvoran::texts

namespace kelvoran::texts {

// The verse completeness check's report, in the order its lines come: a finding is
// "FILE:LINE: REF: <text>" (or "FILE:LINE: <text>" where no reference could be read), the other
// lines "FILE: <text>".
inline constexpr std::string_view kOutOfOrderAfter = "out of order, after ";
inline constexpr std::string_view kAgainFirstAtLine = "again, first at line ";
inline constexpr std::string_view kBeyond = "beyond ";
inline constexpr std::string_view kWhichHas = ", which has ";
inline constexpr std::string_view kVerses = " verses";
inline constexpr std::string_view kChapters = " chapters";
inline constexpr std::string_view kNotInTable = "not in the table";
inline constexpr std::string_view kNoText = "no text";
inline constexpr std::string_view kNotAReference = "not a reference: ";
inline constexpr std::string_view kUnknownBook = "unknown book (";
inline constexpr std::string_view kReferencesClose = " references)";
inline constexpr std::string_view kMissing = "missing ";
inline constexpr std::string_view kBooksNotInFile = "books not in the file: ";
inline constexpr std::string_view kNoReferenceLines = "no reference lines";
// The summary: "R references in B books; findings: O out of order, ..., M missing verses".
inline constexpr std::string_view kSummaryReferences = " references in ";
inline constexpr std::string_view kSummaryBooks = " books; findings: ";
inline constexpr std::string_view kSummaryOutOfOrder = " out of order, ";
inline constexpr std::string_view kSummaryAgain = " again, ";
inline constexpr std::string_view kSummaryBeyond = " beyond the table, ";
inline constexpr std::string_view kSummaryNoText = " no text, ";
inline constexpr std::string_view kSummaryUnknown = " unknown books, ";
inline constexpr std::string_view kSummaryNotReferences = " not references, ";
inline constexpr std::string_view kSummaryMissing = " missing verses";

}  // namespace kelvoran::texts

namespace kelvoran::texts {

// The verify command's lines on standard error, behind "FILE: ".
inline constexpr std::string_view kCannotOpen = "cannot open: ";
// Behind the user-table notice's "Table \"NAME", as its other endings are.
inline constexpr std::string_view kTableFaulty = "\": the table has a faulty record.";
inline constexpr std::string_view kTableTooLarge =
    "\": its verses take more than 16 MB of line numbers; it cannot be verified.";

}  // namespace kelvoran::texts
