// The composed texts of program_texts.h.
#include "core/program_texts.h"

#include "platform/output_text.h"
#include "platform/path_names.h"

namespace kelvoran::texts {
namespace {

std::string withoutDirectory(const std::string& name) {
  return namePart(name);
}

std::string runtimeError(int code, const std::string& detail) {
  std::string text = "Runtime error " + std::to_string(code) + ": " + systemErrorText(code);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace

std::string runtimeErrorText(const FatalIoError& error) {
  return runtimeError(error.code, error.detail);
}

std::string fatalReportLine(const FatalIoError& error) {
  return escapeForOutput(runtimeErrorText(error));
}

std::string runtimeErrorRow(const FatalIoError& error) {
  return runtimeError(error.code, withoutDirectory(error.detail));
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
  return " The source text " + (name.empty() ? std::string() : std::string(name) + " ") +
         "ends at a Ctrl-Z in line " + std::to_string(line) + "; the rest was not converted.";
}

std::string notWellFormedXmlText(std::string_view name, int64_t line, std::string_view reason) {
  return " " + std::string(name) + ", line " + std::to_string(line) + ": not well-formed XML (" +
         std::string(reason) + ").";
}

}  // namespace kelvoran::texts
