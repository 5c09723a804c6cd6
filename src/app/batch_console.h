// BatchConsole: the command line's front end. It answers each question a job asks from the
// options, as a user would have typed the answer, and turns each notice into one line on stderr;
// it never waits for a key and needs no terminal. It tells the questions by the messages that
// stand in the StatusArea when a key is asked for, so the jobs run as they do under the grid.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace kelvoran {

struct MessageTable;

struct BatchAnswers {
  bool check = false;    // the check question
  bool replace = false;  // yes to the question before replacing another source's EXP file
  BookChoice books;      // the book range menu of a layout #2 text
  std::optional<bool> apocrypha;
  std::optional<std::string> table;  // the user-table dialog
};

// A question the options do not answer (a dialog asking again): the job cannot go on.
struct UnansweredQuestion {
  std::string text;
};

class BatchConsole : public ConsoleFrontEnd {
 public:
  // progress: redraw a progress line in place on err (when err is a terminal).
  BatchConsole(std::FILE* err, bool progress) : err_(err), progress_(progress) {}
  // The messages the questions are known by; until they are loaded only the loaders' notices.
  void useMessages(const MessageTable& messages) { messages_ = &messages; }

  void present(const ScreenBuffer& screen) override;
  uint8_t nextByte() override;

  // Before each job (and before start-up): the name its lines begin with, and its answers.
  void startJob(std::string label, const BatchAnswers& answers);
  // After the job: the progress line is taken away.
  void endJob();
  // "LABEL: text" on err, one line; the names in text escaped as the label is.
  void writeLine(std::string_view text);
  // A warning line of the job, without its leading blanks, behind "LABEL: " unless it begins
  // with the name of its source already.
  void writeWarning(std::string_view label, std::string_view source, std::string_view line);

  // The check question came and was answered yes.
  bool checkChosen() const { return checkChosen_; }
  // The check pass said it left the file unchecked (a text that goes on behind a Ctrl-Z).
  bool checkLeftUndone() const { return checkLeftUndone_; }
  // The options could not answer the book range menu as the file needs; the reason is written.
  bool refused() const { return refused_; }
  // The question before an EXP file is replaced came and was answered no.
  bool replaceDeclined() const { return replaceDeclined_; }

 private:
  struct StatusRows {
    std::string first, second;  // the StatusArea's two rows as UTF-8, 78 characters each
    bool firstFull = false;     // the first row's last cell is written: it wraps into the second
  };
  StatusRows statusRows() const;
  void writeNotice(std::string_view text);
  void writeEscaped(const std::string& text);
  bool startsWithMessage(const std::string& row, int number) const;
  bool toldElsewhere(const StatusRows& rows) const;
  std::string noticeText(const StatusRows& rows) const;
  uint8_t answerMenu();
  uint8_t answerTableDialog();
  void refuse(std::string_view reason);
  void queueText(std::string_view cp437);
  void clearProgress();

  std::string_view message(int number) const;

  const MessageTable* messages_ = nullptr;
  std::FILE* err_;
  bool progress_;
  const ScreenBuffer* screen_ = nullptr;
  std::string label_;
  BatchAnswers answers_;
  std::deque<uint8_t> queued_;
  int menusSeen_ = 0;
  int tableDialogsSeen_ = 0;
  long keysGiven_ = 0;
  bool checkChosen_ = false;
  bool checkLeftUndone_ = false;
  bool refused_ = false;
  bool replaceDeclined_ = false;
  bool progressShown_ = false;
  std::string lastProgress_;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace kelvoran
