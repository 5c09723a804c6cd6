// The command line's words on Windows, split by the system from its UTF-16 command line, and
// the expansion of `*` and `?` in FILE words, which cmd.exe leaves to each program.
#include "platform/program_arguments.h"

#include <windows.h>
// CommandLineToArgvW needs windows.h in front of it.
#include <shellapi.h>

#include <algorithm>
#include <string_view>

#include "platform/win32/wide_text.h"

namespace kelvoran {
namespace {

// Where the name part of a word starts: behind its last separator or a drive's colon.
size_t namePartStart(std::wstring_view word) {
  const size_t last = word.find_last_of(L"\\/:");
  return last == std::wstring_view::npos ? 0 : last + 1;
}

bool hasPattern(std::wstring_view name) {
  return name.find_first_of(L"*?") != name.npos;
}

std::wstring upperCase(std::wstring_view text) {
  std::wstring upper(text);
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

// The pattern against a long name, both in upper case. The system's own search matches the
// short 8.3 names as well ("*.usf" finds "gen.usfm"), so its finds are tested again here.
bool matches(std::wstring_view pattern, std::wstring_view name) {
  size_t p = 0, n = 0, starP = std::wstring_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::wstring_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

bool beforeInNameOrder(const std::wstring& a, const std::wstring& b) {
  const int order = CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                         static_cast<int>(b.size()), TRUE);
  return order == CSTR_EQUAL ? a < b : order == CSTR_LESS_THAN;
}

std::vector<std::wstring> matchingFiles(const std::wstring& word) {
  const std::wstring pattern = upperCase(std::wstring_view(word).substr(namePartStart(word)));
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(word.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        matches(pattern, upperCase(found.cFileName)))
      names.emplace_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), beforeInNameOrder);
  return names;
}

}  // namespace

std::vector<std::string> programArguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  if (words == nullptr) return result;
  for (int i = 1; i < count; ++i) result.push_back(narrowed(words[i]));
  LocalFree(words);
  return result;
}

std::vector<std::string> expandFileArguments(const std::vector<std::string>& words) {
  std::vector<std::string> result;
  for (const std::string& word : words) {
    const std::wstring wide = widened(word);
    const size_t nameStart = namePartStart(wide);
    const std::vector<std::wstring> names = hasPattern(std::wstring_view(wide).substr(nameStart))
                                                ? matchingFiles(wide)
                                                : std::vector<std::wstring>{};
    if (names.empty()) {
      result.push_back(word);
      continue;
    }
    const std::string directory = narrowed(std::wstring_view(wide).substr(0, nameStart));
    for (const std::wstring& name : names) result.push_back(directory + narrowed(name));
  }
  return result;
}

}  // namespace kelvoran
