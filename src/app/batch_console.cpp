// The answers and notices of the command line's front end. A notice is what stands in the
// StatusArea when a key is asked for after message 3 (or the loaders' own "Press any key"); a
// question is known by its message. The book range menu is answered once: a second menu means
// the answer did not take, and Q ends the job there as it would for a user.
#include "app/batch_console.h"

#include "core/message_ids.h"
#include "core/program_texts.h"
#include "data/book_range.h"
#include "data/message_table.h"
#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "platform/output_text.h"
#include "platform/screen_buffer.h"

namespace kelvoran {
namespace {

constexpr uint8_t kEnter = dos::kEnter;
constexpr uint8_t kAnyKey = dos::kSpace;
constexpr int32_t kLastBook = 83;
// More keys than any job asks for: a dialog that asks again and again.
constexpr long kKeysPerJob = 10000;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The table loaders' own prompt, which stands where message 3 would.
constexpr std::string_view kLoaderPrompt = trimmed(texts::kPressAnyKey);

bool endsWith(std::string_view text, std::string_view end) {
  return !end.empty() && text.ends_with(end);
}

std::string utf8Row(const ScreenBuffer& screen, int row) {
  std::string text;
  for (int col = 2; col <= 79; ++col) appendUtf8(text, screen.cell(col, row).ch);
  return text;
}

// The check pass's notice that it left a file as it was, up to its line number.
std::string checkLeftUndonePrefix() {
  const std::string notice(trimmed(texts::notCheckedAtCtrlZText(0)));
  return notice.substr(0, notice.rfind('0'));
}

}  // namespace

void BatchConsole::present(const ScreenBuffer& screen) {
  screen_ = &screen;
  if (!progress_ || label_.empty()) return;
  const StatusRows rows = statusRows();
  if (!startsWithMessage(rows.first, msg::kStatus) &&
      !startsWithMessage(rows.first, msg::kCheckingReferences))
    return;
  const auto now = std::chrono::steady_clock::now();
  const std::string text(trimmed(rows.first));
  if (text == lastProgress_ || now - lastDraw_ < kProgressInterval) return;
  lastProgress_ = text;
  lastDraw_ = now;
  std::fprintf(err_, "\r%s: %s\x1b[K", label_.c_str(), escapeForOutput(text).c_str());
  std::fflush(err_);
  progressShown_ = true;
}

uint8_t BatchConsole::nextByte() {
  if (++keysGiven_ > kKeysPerJob) throw UnansweredQuestion{std::string(texts::kAskedWithoutEnd)};
  if (!queued_.empty()) {
    const uint8_t key = queued_.front();
    queued_.pop_front();
    return key;
  }
  const StatusRows rows = statusRows();
  if (startsWithMessage(rows.first, msg::kCheckQuestion)) {
    checkChosen_ = answers_.check;
    return answers_.check ? 'J' : 'N';
  }
  if (endsWith(trimmed(rows.first + rows.second), trimmed(texts::kReplaceQuestion))) {
    replaceDeclined_ = !answers_.replace;
    return answers_.replace ? 'Y' : 'N';
  }
  if (startsWithMessage(rows.second, msg::kShowLogQuestion)) return 'N';
  if (startsWithMessage(rows.first, msg::kBookMenu1) &&
      startsWithMessage(rows.second, msg::kBookMenu2))
    return answerMenu();
  if (startsWithMessage(rows.first, msg::kApocryphaQuestion))
    return answers_.apocrypha.value_or(false) ? 'J' : 'N';
  if (startsWithMessage(rows.first, msg::kUserTable1) &&
      startsWithMessage(rows.second, msg::kUserTablePrompt))
    return answerTableDialog();
  const std::string notice = noticeText(rows);
  const std::string wholeRows = rows.first + rows.second;
  const std::string_view all = trimmed(wholeRows);
  const std::string anyKey = cp437ToUtf8(trimmed(message(msg::kPressAnyKey)));
  if (!endsWith(all, anyKey) && !endsWith(all, kLoaderPrompt))
    throw UnansweredQuestion{std::string(trimmed(wholeRows))};
  if (notice.starts_with(checkLeftUndonePrefix())) checkLeftUndone_ = true;
  if (!toldElsewhere(rows)) writeNotice(notice);
  return kAnyKey;
}

// Notices whose words another line says: the reason for a menu left with Q or for an EXP file
// not replaced, written already, and the job log's name, which the report line gives.
bool BatchConsole::toldElsewhere(const StatusRows& rows) const {
  return (refused_ && startsWithMessage(rows.first, msg::kJobCancelled)) ||
         (replaceDeclined_ && startsWithMessage(rows.first, msg::kNoExpFileCreated)) ||
         startsWithMessage(rows.first, msg::kJobLogDetails);
}

void BatchConsole::startJob(std::string label, const BatchAnswers& answers) {
  label_ = std::move(label);
  answers_ = answers;
  queued_.clear();
  menusSeen_ = 0;
  tableDialogsSeen_ = 0;
  keysGiven_ = 0;
  checkChosen_ = false;
  checkLeftUndone_ = false;
  refused_ = false;
  replaceDeclined_ = false;
  lastProgress_.clear();
}

void BatchConsole::endJob() {
  clearProgress();
}

void BatchConsole::writeLine(std::string_view text) {
  writeEscaped(escapeForOutput(text));
}

// A notice of the screen is read, not pasted back: a backslash of it stands as it is, as in a
// warning line.
void BatchConsole::writeNotice(std::string_view text) {
  writeEscaped(escapeTextForOutput(text));
}

void BatchConsole::writeEscaped(const std::string& text) {
  clearProgress();
  std::fprintf(err_, "%s: %s\n", label_.c_str(), text.c_str());
  std::fflush(err_);
}

void BatchConsole::writeWarning(std::string_view label, std::string_view source,
                                std::string_view line) {
  clearProgress();
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const std::string text = escapeTextForOutput(line);
  const bool named =
      !source.empty() && line.starts_with(source) && line.substr(source.size()).starts_with(':');
  if (named) {
    std::fprintf(err_, "%s\n", text.c_str());
  } else {
    std::fprintf(err_, "%s: %s\n", escapeForOutput(label).c_str(), text.c_str());
  }
  std::fflush(err_);
}

BatchConsole::StatusRows BatchConsole::statusRows() const {
  StatusRows rows;
  if (screen_ == nullptr) return rows;
  rows.first = utf8Row(*screen_, 3);
  rows.second = utf8Row(*screen_, 4);
  rows.firstFull = screen_->cell(79, 3).ch != U' ';
  return rows;
}

bool BatchConsole::startsWithMessage(const std::string& row, int number) const {
  const std::string_view text = message(number);
  return !trimmed(text).empty() && row.starts_with(cp437ToUtf8(text));
}

// The rows as one line: a wrapped row joins the next as it stands, a row that ended early joins
// it with a blank; message 3 and the second row of a failed job's notice are left out.
std::string BatchConsole::noticeText(const StatusRows& rows) const {
  std::string_view second = trimmed(rows.second);
  if (second.starts_with(trimmed(texts::kUnfinishedFilesStand))) second = {};
  std::string text;
  if (rows.firstFull) {
    text = rows.first + std::string(second);
  } else {
    text = trimmed(rows.first);
    if (!second.empty()) {
      text += ' ';
      text += second;
    }
  }
  const std::string anyKey = cp437ToUtf8(trimmed(message(msg::kPressAnyKey)));
  std::string_view line = trimmed(text);
  if (endsWith(line, anyKey)) {
    line.remove_suffix(anyKey.size());
  } else if (endsWith(line, kLoaderPrompt)) {
    line.remove_suffix(kLoaderPrompt.size());
  }
  // A notice written behind an earlier one without clearing the rows (the unrecognised layout's
  // behind the missing EXP file's): the earlier one, up to its message 3, is told already.
  if (const size_t at = line.rfind(anyKey); !anyKey.empty() && at != line.npos)
    line.remove_prefix(at + anyKey.size());
  return std::string(trimmed(line));
}

uint8_t BatchConsole::answerMenu() {
  if (menusSeen_++ > 0) return 'Q';
  const BookChoice& books = answers_.books;
  const std::string notValid(trimmed(message(msg::kInvalidBook)));
  switch (books.kind) {
    case BookChoice::Kind::None:
      if (answers_.table) return 'U';
      refuse(texts::kBooksNeeded);
      return 'Q';
    case BookChoice::Kind::Letter:
      return static_cast<uint8_t>(books.letter);
    case BookChoice::Kind::Single:
      if (books.first < 1 || books.first > kLastBook) {
        refuse(notValid);
        return 'Q';
      }
      queueText(std::to_string(books.first));
      queued_.push_back(kEnter);
      return 'S';
    case BookChoice::Kind::Range:
      if (books.first < 1 || books.first > kLastBook) {
        refuse(notValid);
        return 'Q';
      }
      if (books.last < books.first || books.last > kLastBook) {
        refuse(trimmed(std::string(message(msg::kInvalidLastBookStart)) +
                       std::to_string(books.first) +
                       std::string(message(msg::kInvalidLastBookEnd))));
        return 'Q';
      }
      if (books.first < kFirstApocryphaBook && books.last > kLastApocryphaBook &&
          !answers_.apocrypha) {
        refuse(texts::kApocryphaNeeded);
        return 'Q';
      }
      queueText(std::to_string(books.first));
      queued_.push_back(kEnter);
      queueText(std::to_string(books.last));
      queued_.push_back(kEnter);
      return 'R';
  }
  return 'Q';
}

// The name typed once; when the dialog asks again (the tables did not load), Q goes back.
uint8_t BatchConsole::answerTableDialog() {
  if (tableDialogsSeen_++ > 0 || !answers_.table) {
    queued_.push_back(kEnter);
    refused_ = true;
    return 'Q';
  }
  std::string typed;
  const std::string& name = *answers_.table;
  for (size_t at = 0; at < name.size();) {
    char32_t ch = 0;
    const size_t length = decodeUtf8(std::string_view(name).substr(at), ch);
    const int byte = length == 0 ? -1 : unicodeToCp437(ch);
    if (byte < 32) {
      refuse(texts::kTableNameNotTyped);
      queued_.push_back(kEnter);
      return 'Q';
    }
    typed += static_cast<char>(byte);
    at += length;
  }
  queueText(typed);
  queued_.push_back(kEnter);
  const uint8_t key = queued_.front();
  queued_.pop_front();
  return key;
}

void BatchConsole::refuse(std::string_view reason) {
  writeLine(reason);
  refused_ = true;
}

void BatchConsole::queueText(std::string_view cp437) {
  for (const char c : cp437) queued_.push_back(static_cast<uint8_t>(c));
}

std::string_view BatchConsole::message(int number) const {
  return messages_ == nullptr ? std::string_view() : (*messages_)[number];
}

void BatchConsole::clearProgress() {
  if (!progressShown_) return;
  std::fprintf(err_, "\r\x1b[K");
  progressShown_ = false;
}

}  // namespace kelvoran
