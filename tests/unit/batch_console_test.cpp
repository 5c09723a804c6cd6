// The batch front end's lines on standard error: a notice as one line without message 3, and
// the progress line, drawn in place only when asked for (standard error a terminal) and taken
// away before the next line.
#include "app/batch_console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "data/message_table.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

struct BatchScreen {
  explicit BatchScreen(bool progress)
      : err(test::scratchFile()), front(err, progress), console(front) {
    state = std::make_unique<ProgramState>(console, files, clock);
    dir.addReferenceFiles();
    loadMessageTable(*state);
    front.useMessages(state->messages);
    front.startJob("GEN.TXT", BatchAnswers{});
    drawTitleFrame(*state);
  }
  ~BatchScreen() { std::fclose(err); }

  std::string written() {
    std::fflush(err);
    std::rewind(err);
    std::string text;
    for (int c; (c = std::fgetc(err)) != EOF;) text += static_cast<char>(c);
    return text;
  }

  test::TempDir dir;
  FileSystem files;
  FixedClock clock{test::kTestTime};
  std::FILE* err;
  BatchConsole front;
  Console console;
  std::unique_ptr<ProgramState> state;
};

TEST(BatchConsole, ANoticeIsOneLineAndTheProgressLineOnlyOnATerminal) {
  for (const bool progress : {false, true}) {
    BatchScreen batch(progress);
    ProgramState& s = *batch.state;
    clearStatusArea(s);
    writeMessage(s, msg::kStatus);
    writeNumber(s, 3);
    writeMessage(s, msg::kDoneConverting);
    s.console.present();
    clearStatusArea(s);
    writeMessage(s, msg::kNoExpFileCreated);
    writeName(s, "GEN.EXP");
    writeText(s, ".");
    writeLineEnd(s);
    writeMessage(s, msg::kJobEnded);
    waitForKey(s);
    const std::string notice = "GEN.TXT: No EXP file was created: GEN.EXP. Job ended.\n";
    const std::string shown = "GEN.TXT: Status: 3 done, converting...";
    EXPECT_EQ(batch.written(), progress ? "\r" + shown + "\x1b[K" + "\r\x1b[K" + notice : notice);
  }
}

}  // namespace
}  // namespace kelvoran
