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

std::string helpText(std::string_view dataDir) {
  std::string text(kHelp);
  const std::string_view place = "@DATA@";
  text.replace(text.find(place), place.size(),
               dataDir.empty()
                   ? std::string("(not known: the system does not say where the program is)")
                   : escapeForOutput(dataDir));
  return text;
}

std::string runtimeErrorText(const FatalIoError& error) {
  return runtimeError(error.code, error.detail);
}

std::string fatalReportLine(const FatalIoError& error) {
  return escapeForOutput(runtimeErrorText(error));
}

std::string runtimeErrorRow(const FatalIoError& error) {
  return runtimeError(error.code, withoutDirectory(error.detail));
}

std::string replacedBeforeFailureText(bool checkJob, bool checked, std::string_view exp,
                                      std::string_view sav) {
  const std::string backup = sav.empty() ? "(no backup)" : "(backup " + std::string(sav) + ")";
  if (checkJob) return "checked and replaced " + backup;
  std::string text = "wrote " + std::string(exp);
  if (checked) text += ", checked " + backup;
  return text;
}

std::string replacedBeforeFailureRow(std::string_view exp, std::string_view sav) {
  std::string text = " The new " + std::string(exp) + " stands";
  if (!sav.empty()) text += " (backup " + std::string(sav) + ")";
  return text + "; the log is as it was.";
}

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
  return " The source text " + (name.empty() ? std::string() : std::string(name) + " ") +
         "ends at a Ctrl-Z in line " + std::to_string(line) + "; the rest was not converted.";
}

}  // namespace kelvoran::texts
