// Files of 50 MB with no line end at all, given to every job that reads a text: each keeps what
// its capacities say, reports the cut where it reports one, and streams, so that its memory does
// not grow with the file. Each job runs in a child process, whose peak memory is its own.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/driver.h"
#include "check/check_offer.h"
#include "convert/layout1.h"
#include "convert/layout3.h"
#include "convert/layout_detection.h"
#include "convert/rtf.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "job_runs.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHugeSize = 50 * 1024 * 1024;
// Far below the file's size: a job that held the line, or the file, would exceed it.
constexpr long kMemoryBoundKb = 16 * 1024;
constexpr std::string_view kVerse = "In the beginning God created the heaven and the earth. ";

// prefix, then the verse text up to kHugeSize bytes in all, then suffix; written in pieces.
void writeHuge(const fs::path& path, std::string_view prefix, std::string_view suffix = "") {
  std::ofstream out(path, std::ios::binary);
  out << prefix;
  std::string block;
  while (block.size() < 1024 * 1024) block += kVerse;
  block.resize(1024 * 1024);
  size_t written = prefix.size();
  while (written < kHugeSize) {
    const size_t n = std::min(block.size(), kHugeSize - written);
    out.write(block.data(), static_cast<std::streamsize>(n));
    written += n;
  }
  out << suffix;
}

// The first n characters of the verse text, as writeHuge repeats it.
std::string verseText(size_t n) {
  std::string text;
  while (text.size() < n) text += kVerse;
  return text.substr(0, n);
}

struct ChildRun {
  bool exited = false;
  int status = -1;
  long growthKb = 0;  // peak memory of the job above the child's start
  std::string summary;
};

// Runs job in a forked child; its summary comes back through a pipe.
ChildRun runInChild(const std::function<std::string()>& job) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    std::string summary;
    int status = 0;
    try {
      summary = job();
    } catch (const std::exception& e) {
      summary = std::string("exception: ") + e.what();
      status = 1;
    }
    getrusage(RUSAGE_SELF, &after);
    summary = std::to_string(after.ru_maxrss - before.ru_maxrss) + " " + summary;
    if (write(channel[1], summary.data(), summary.size()) < 0) status = 2;
    _exit(status);
  }
  close(channel[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(channel[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  ChildRun run;
  run.exited = WIFEXITED(wstatus);
  run.status = run.exited ? WEXITSTATUS(wstatus) : -1;
  const size_t blank = text.find(' ');
  run.growthKb = std::atol(text.substr(0, blank).c_str());
  run.summary = blank == std::string::npos ? "" : text.substr(blank + 1);
  return run;
}

void expectBounded(const ChildRun& run, const std::string& name) {
  EXPECT_TRUE(run.exited && run.status == 0) << name << ": " << run.summary;
  EXPECT_LT(run.growthKb, kMemoryBoundKb) << name;
  std::cout << "[ memory ] " << name << ": " << run.growthKb << " KB above the start\n";
}

std::string flags(const ProgramState& s) {
  std::string text;
  if (s.job.isNumbered) text += "#1 ";
  if (s.job.isCounted) text += "#2 ";
  if (s.job.isChapterVerse) text += "#3 ";
  if (s.job.expCreated) text += "created ";
  if (s.job.jobDone) text += "done";
  return text;
}

TEST(HugeLine, TxtSourcesKeepTheFirstSegmentsAndWarn) {
  const struct Case {
    const char* name;
    const char* header;  // in front of the huge line
    const char* flags;
    const char* reference;
    size_t verseLength;  // the verse text kept: 25,100 characters less the first word and blank
  } cases[] = {
      {"layout #1", "$$$ Ge\r\n1 ", "#1 created done", "$$$ Ge 1:1", 25100 - 2},
      {"layout #3", "$$$ Ge\r\n1:1 ", "#3 created done", "$$$ Ge 1:1", 25100 - 4},
  };
  for (const Case& c : cases) {
    test::TestProgram program("nx");
    program.loadMessages();
    writeHuge(program.dir().path() / "GEN.TXT", c.header);
    ProgramState& s = program.state();
    const ChildRun run = runInChild([&] {
      s.fileName = "GEN.TXT";
      detectTxtLayout(s);
      if (s.job.isNumbered) convertLayout1(s);
      if (s.job.isChapterVerse) convertLayout3(s);
      offerCheckPass(s);
      return flags(s);
    });
    expectBounded(run, c.name);
    EXPECT_EQ(run.summary, c.flags) << c.name;
    EXPECT_TRUE(program.dir().read("GEN.EXP") ==
                std::string(c.reference) + "\r\n" + verseText(c.verseLength) + "\r\n")
        << c.name;
    const std::string log = program.dir().read("GEN.LOG");
    EXPECT_NE(log.find(std::string(s.msg(msg::kOverlongLine)) + c.reference +
                       std::string(s.msg(msg::kOverlongLineEnd))),
              std::string::npos)
        << c.name;
    EXPECT_EQ(fs::file_size(program.dir().path() / "GEN.TXT"), kHugeSize) << c.name;
  }
}

// With no line end at all, the one line is the first probe and the second meets the end of the
// text: layout #2. Run by the whole program, as a user chooses it: the Old Testament, the check
// declined. The one line is the first verse, cut at the long line's 25,000 characters.
TEST(HugeLine, ATxtFileWithoutLineEndsIsConvertedAsLayout2) {
  // Entries: "..", messages.txt, ONE.TXT.
  test::TestProgram program("x<Right><Right><Enter>ONxN<Esc>Jx");
  program.dir().addReferenceFiles();
  writeHuge(program.dir().path() / "ONE.TXT", "");
  ProgramState& s = program.state();
  const ChildRun run = runInChild([&] {
    runProgram(s);
    return flags(s) + std::to_string(program.keys().keysLeft());
  });
  expectBounded(run, "layout #2");
  EXPECT_EQ(run.summary, "#2 created done0");
  EXPECT_TRUE(program.dir().read("ONE.EXP") == "$$$ Ge 1:1\r\n" + verseText(25000) + "\r\n");
  const std::string log = program.dir().read("ONE.LOG");
  EXPECT_NE(log.find(std::string(s.msg(msg::kOverlongLine)) + "Ge 1:1" +
                     std::string(s.msg(msg::kOverlongLineEnd))),
            std::string::npos)
      << log;
  EXPECT_EQ(fs::file_size(program.dir().path() / "ONE.TXT"), kHugeSize);
}

TEST(HugeLine, AnRtfDocumentWithoutLineEndsIsConvertedWhole) {
  test::TestProgram program;
  program.loadMessages();
  writeHuge(program.dir().path() / "DOC.RTF", "{\\rtf1\\pard ", "}");
  ProgramState& s = program.state();
  const ChildRun run = runInChild([&] {
    s.fileName = "DOC.RTF";
    convertRtf(s);
    return flags(s);
  });
  expectBounded(run, "RTF");
  EXPECT_EQ(run.summary, "created done");
  const fs::path exp = program.dir().path() / "DOC.EXP";
  const size_t textLength = kHugeSize - std::string_view("{\\rtf1\\pard ").size();
  ASSERT_EQ(fs::file_size(exp), std::string_view("$$$ 0\r\n").size() + textLength);
  std::ifstream in(exp, std::ios::binary);
  std::string start(7 + 1000, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start, "$$$ 0\r\n" + verseText(1000));
  EXPECT_EQ(std::distance(fs::directory_iterator(program.dir().path()), {}), 4)
      << "DOC.RTF, DOC.EXP, DOC.LOG and messages.txt";
}

TEST(HugeLine, ListsAndListedSourcesWithoutLineEnds) {
  {
    // A list of one line holds fewer than four lines: it is refused.
    test::TestProgram program("x");
    program.loadMessages();
    writeHuge(program.dir().path() / "BIBLE.LIS", "");
    ProgramState& s = program.state();
    const ChildRun run = runInChild([&] {
      test::runListJobOn(s, "BIBLE.LIS");
      return flags(s) + "|" + program.row(3);
    });
    expectBounded(run, "list");
    EXPECT_EQ(run.summary.rfind("|", 0), 0u) << run.summary;
    EXPECT_NE(run.summary.find(test::trimRight(std::string(s.msg(msg::kListTooShort1)))),
              std::string::npos)
        << run.summary;
    EXPECT_FALSE(program.dir().exists("BIBLE.EXP"));
  }
  {
    test::TestProgram program("nx");
    program.loadMessages();
    program.dir().write("BIBLE.LIS", "My Bible\r\n---\r\nGEN.TXT\r\nGe\r\n");
    writeHuge(program.dir().path() / "GEN.TXT", "1 ");
    ProgramState& s = program.state();
    const ChildRun run = runInChild([&] {
      test::runListJobOn(s, "BIBLE.LIS");
      return flags(s);
    });
    expectBounded(run, "listed source");
    EXPECT_EQ(run.summary, "#1 created done");
    EXPECT_TRUE(program.dir().read("BIBLE.EXP") ==
                "$$$ Ge 1:1\r\n" + verseText(25100 - 2) + "\r\n");
  }
}

// Whether the file holds expected's bytes followed by suffix; read in pieces.
bool holdsHugeText(const fs::path& file, const fs::path& expected, std::string_view suffix) {
  if (fs::file_size(file) != fs::file_size(expected) + suffix.size()) return false;
  std::ifstream a(file, std::ios::binary), b(expected, std::ios::binary);
  std::string x(1 << 20, '\0'), y(1 << 20, '\0');
  while (b.read(y.data(), static_cast<std::streamsize>(y.size())) || b.gcount() > 0) {
    const std::streamsize n = b.gcount();
    a.read(x.data(), n);
    if (a.gcount() != n || x.compare(0, n, y, 0, n) != 0) return false;
  }
  std::string rest(suffix.size(), '\0');
  a.read(rest.data(), static_cast<std::streamsize>(rest.size()));
  return rest == suffix;
}

// The check pass carries a line longer than its long line whole: the checked file is the old one
// with the line end the pass writes, the backup is the old one.
TEST(HugeLine, AnExpFileWithoutLineEndsIsCheckedWhole) {
  test::TestProgram program;
  program.loadMessages();
  const fs::path dir = program.dir().path();
  writeHuge(dir / "BIG.EXP", "");
  fs::copy_file(dir / "BIG.EXP", dir / "original");
  ProgramState& s = program.state();
  const ChildRun run = runInChild([&] {
    test::runCheckJobOn(s, "BIG.EXP");
    return std::to_string(s.job.warnCount);
  });
  expectBounded(run, "check");
  EXPECT_EQ(run.summary, "1") << "the over-long line is reported";
  EXPECT_TRUE(holdsHugeText(dir / "BIG.EXP", dir / "original", "\r\n"));
  EXPECT_TRUE(holdsHugeText(dir / "BIG.SAV", dir / "original", ""));
  std::set<std::string> names;
  for (const auto& item : fs::directory_iterator(dir)) names.insert(item.path().filename());
  EXPECT_EQ(names,
            (std::set<std::string>{"BIG.EXP", "BIG.LOG", "BIG.SAV", "messages.txt", "original"}));
}

}  // namespace
}  // namespace kelvoran
