// TerminalConsole on ncursesw: setup, drawing the buffer's cells, key decoding, resize, and the
// terminal's restoration on an orderly end, before the fatal report and on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT. The signal path keeps a prepared restore sequence and the terminal's original
// modes in fixed storage, since a handler may only write() and tcsetattr(); the temporary files of
// a running job are removed there too.
#define NCURSES_WIDECHAR 1
#include "platform/terminal.h"

#include <langinfo.h>
#include <ncurses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "platform/io_error.h"
#include "platform/key_map.h"
#include "platform/posix/end_signal_set.h"
#include "platform/posix/terminal_colours.h"
#include "platform/temp_files.h"
#include "platform/text_wrap.h"

namespace kelvoran {
namespace {

struct NamedKey {
  int curses;
  TermKey key;
};

constexpr NamedKey kNamedKeys[] = {
    {KEY_UP, TermKey::Up},
    {KEY_DOWN, TermKey::Down},
    {KEY_LEFT, TermKey::Left},
    {KEY_RIGHT, TermKey::Right},
    {KEY_HOME, TermKey::Home},
    {KEY_END, TermKey::End},
    {KEY_PPAGE, TermKey::PageUp},
    {KEY_NPAGE, TermKey::PageDown},
    {KEY_IC, TermKey::Insert},
    {KEY_DC, TermKey::Delete},
    {KEY_A1, TermKey::KeypadUpperLeft},
    {KEY_A3, TermKey::KeypadUpperRight},
    {KEY_C1, TermKey::KeypadLowerLeft},
    {KEY_C3, TermKey::KeypadLowerRight},
    {KEY_F(11), TermKey::F11},
    {KEY_F(12), TermKey::F12},
    {KEY_ENTER, TermKey::Enter},
    {KEY_BACKSPACE, TermKey::Backspace},
    {KEY_RESIZE, TermKey::Resize},
};

// A code from get_wch in the key map's terms.
TermCode termCode(int kind, wint_t ch) {
  if (kind != KEY_CODE_YES) return TermCode::character(static_cast<char32_t>(ch));
  if (ch >= KEY_F(1) && ch <= KEY_F(10))
    return TermCode::named(static_cast<TermKey>(static_cast<int>(TermKey::F1) + (ch - KEY_F(1))));
  for (const NamedKey& k : kNamedKeys)
    if (static_cast<wint_t>(k.curses) == ch) return TermCode::named(k.key);
  return TermCode::named(TermKey::Other);
}

// The codes behind an Esc: whatever get_wch has waiting, without waiting for more.
class WaitingCodes : public TermCodeSource {
 public:
  WaitingCodes() = default;
  ~WaitingCodes() override {
    if (polled_) nodelay(stdscr, FALSE);
  }
  WaitingCodes(const WaitingCodes&) = delete;
  WaitingCodes& operator=(const WaitingCodes&) = delete;

  TermCode poll() override {
    if (!polled_) nodelay(stdscr, TRUE);
    polled_ = true;
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) return {};
    lastKey_ = static_cast<int>(ch);
    return termCode(kind, ch);
  }
  // Only a named key is ever put back, the last one read.
  void putBack(TermCode) override { ungetch(lastKey_); }

 private:
  bool polled_ = false;
  int lastKey_ = 0;
};

// The colour numbers terminal_colours.cpp maps the DOS colours to are curses' own.
static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
              COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7);

// The glyph the terminal is given for a cell: exactly one column wide and never a control
// character, so no text of any file can move the cursor or start an escape sequence. A terminal
// that is not UTF-8 gets the characters of CP437 only, as a DOS screen would show them.
wchar_t shownGlyph(char32_t ch, bool utf8Terminal) {
  if (ch < 0x20 || ch == 0x7F) ch = cp437ToUnicode(static_cast<uint8_t>(ch));
  if (!utf8Terminal) ch = cp437Glyph(ch);
  if (wcwidth(static_cast<wchar_t>(ch)) == 1) return static_cast<wchar_t>(ch);
  // A locale without these characters (LANG unset) still shows the frame's lines.
  switch (ch) {
    case U'═':
      return L'=';
    case U'║':
      return L'|';
    case U'─':
      return L'-';
    default:
      return L'?';
  }
}

// What a signal handler needs to put the terminal back, prepared while the terminal is open.
struct SignalRestore {
  std::array<char, 512> sequence{};
  size_t length = 0;
  // Puts the keypad back into the mode whose keys are decoded, on SIGCONT: after Ctrl-Z and fg
  // the terminal would otherwise send the next arrow key in its other form.
  std::array<char, 64> resume{};
  size_t resumeLength = 0;
  termios modes{};
  volatile std::sig_atomic_t haveModes = 0;
  volatile std::sig_atomic_t active = 0;
};
SignalRestore signalRestore;

// A terminfo string, or null when the terminal has none.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is no string capability.
  return reinterpret_cast<std::intptr_t>(value) == -1 ? nullptr : value;
}

void appendCapability(std::string& out, const char* value) {
  if (value != nullptr) out += value;
}

void blockEndSignals(int how) {
  const sigset_t set = endSignalSet();
  sigprocmask(how, &set, nullptr);
}

// What endwin() sends: normal attributes, the cursor to the last row, visible, keypad off, the
// normal screen back. Rebuilt after a resize, since the last row moves.
void prepareSignalRestore() {
  std::string seq;
  appendCapability(seq, capability("sgr0"));
  appendCapability(seq, capability("op"));
  if (const char* cup = capability("cup")) appendCapability(seq, tiparm(cup, LINES - 1, 0));
  appendCapability(seq, capability("cnorm"));
  appendCapability(seq, capability("rmkx"));
  appendCapability(seq, capability("rmcup"));
  std::string resume;
  appendCapability(resume, capability("smkx"));
  blockEndSignals(SIG_BLOCK);
  signalRestore.length = std::min(seq.size(), signalRestore.sequence.size());
  seq.copy(signalRestore.sequence.data(), signalRestore.length);
  signalRestore.resumeLength = resume.size() <= signalRestore.resume.size() ? resume.size() : 0;
  resume.copy(signalRestore.resume.data(), signalRestore.resumeLength);
  signalRestore.active = 1;
  blockEndSignals(SIG_UNBLOCK);
}

void onEndSignal(int sig) {
  if (signalRestore.active) {
    ssize_t ignored = write(STDOUT_FILENO, signalRestore.sequence.data(), signalRestore.length);
    (void)ignored;
    if (signalRestore.haveModes) tcsetattr(STDOUT_FILENO, TCSANOW, &signalRestore.modes);
  }
  removeTempFilesNow();
  _exit(128 + sig);
}

void onContinue(int) {
  if (!signalRestore.active) return;
  const int saved = errno;
  ssize_t ignored = write(STDOUT_FILENO, signalRestore.resume.data(), signalRestore.resumeLength);
  (void)ignored;
  errno = saved;
}

void installEndSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  action.sa_mask = endSignalSet();
  for (int sig : kEndSignals) sigaction(sig, &action, nullptr);
  struct sigaction resume {};
  resume.sa_handler = onContinue;
  resume.sa_flags = SA_RESTART;
  sigemptyset(&resume.sa_mask);
  sigaction(SIGCONT, &resume, nullptr);
}

}  // namespace

struct TerminalConsole::State {
  std::optional<ScreenBuffer> last;
  int pending = -1;  // the extended code behind a 0 already returned
  ColourDepth colours = ColourDepth::Monochrome;
  bool alternateScreen = false;
  bool utf8 = false;  // the terminal's character set is UTF-8
  bool open = false;
};

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {}

std::unique_ptr<TerminalConsole> TerminalConsole::open(std::string& error) {
  std::setlocale(LC_ALL, "");
  if (tcgetattr(STDOUT_FILENO, &signalRestore.modes) == 0) signalRestore.haveModes = 1;
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    error =
        "kelvoran: this terminal cannot be used, its type is unknown.\n"
        "Set TERM to the terminal's type, for example TERM=xterm-256color.";
    return nullptr;
  }
  std::unique_ptr<TerminalConsole> terminal(new TerminalConsole());
  State& state = *terminal->state_;
  state.open = true;
  state.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);  // Esc is a main key here; the default second makes it feel broken
  const bool hasColours = has_colors() && start_color() == OK;
  state.colours = colourDepth(hasColours, COLORS, COLOR_PAIRS);
  if (state.colours != ColourDepth::Monochrome) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (const CursesPair& pair : cursesPairs(state.colours))
    init_pair(pair.number, pair.foreground, pair.background);
  const char* rmcup = capability("rmcup");
  state.alternateScreen = rmcup != nullptr && *rmcup != '\0';
  prepareSignalRestore();
  installEndSignalHandlers();
  return terminal;
}

TerminalConsole::~TerminalConsole() {
  close();
}

bool TerminalConsole::largeEnough() const {
  return COLS >= ScreenBuffer::kWidth && LINES >= ScreenBuffer::kHeight;
}

void TerminalConsole::present(const ScreenBuffer& screen) {
  state_->last = screen;
  draw();
}

void TerminalConsole::draw() {
  if (!largeEnough()) {
    attrset(A_NORMAL);
    erase();
    const std::vector<std::string> rows = wrapAtWidth(kWindowTooSmall, std::max(COLS, 0));
    for (int row = 0; row < LINES && row < static_cast<int>(rows.size()); ++row)
      mvaddstr(row, 0, rows[row].c_str());
    refresh();
    return;
  }
  if (!state_->last) return;
  const ScreenBuffer& last = *state_->last;
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
    for (int col = 1; col <= ScreenBuffer::kWidth; ++col) {
      const Cell& cell = last.cell(col, row);
      const wchar_t text[2] = {shownGlyph(cell.ch, state_->utf8), L'\0'};
      const CursesLook look = cursesLook(cell.fg, cell.bg, state_->colours);
      const attr_t attrs = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
      cchar_t shown;
      setcchar(&shown, text, attrs, look.pair, nullptr);
      mvadd_wch(row - 1, col - 1, &shown);
    }
  }
  const Window& window = last.window();
  const int row = std::clamp(window.top + last.cursorRow() - 1, 1, ScreenBuffer::kHeight);
  const int col = std::clamp(window.left + last.cursorCol() - 1, 1, ScreenBuffer::kWidth);
  move(row - 1, col - 1);
  refresh();
}

uint8_t TerminalConsole::nextByte() {
  if (state_->pending >= 0) {
    const auto code = static_cast<uint8_t>(state_->pending);
    state_->pending = -1;
    return code;
  }
  for (;;) {
    wint_t ch = 0;
    errno = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) {
      if (errno == EINTR) continue;
      throw FatalIoError{errno != 0 ? errno : kReadError, "the keyboard"};
    }
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
      clearok(stdscr, TRUE);
      prepareSignalRestore();
      draw();
      continue;
    }
    if (!largeEnough()) continue;  // the key would answer a screen the user cannot see
    WaitingCodes waiting;
    const DosKey key = decodeKey(termCode(kind, ch), waiting);
    if (key.count == 0) continue;
    if (key.count == 2) state_->pending = key.bytes[1];
    return key.bytes[0];
  }
}

void TerminalConsole::close() {
  if (!state_->open) return;
  state_->open = false;
  endwin();
  signalRestore.active = 0;
  std::fflush(stdout);
}

void TerminalConsole::closeShowing(const ScreenBuffer& lastScreen) {
  if (!state_->open) return;
  const bool printAfterwards = state_->alternateScreen || !largeEnough();
  if (!printAfterwards) present(lastScreen);  // stays on the terminal after endwin()
  close();
  if (!printAfterwards) return;
  std::string rows[ScreenBuffer::kHeight];
  int lastUsed = 0;
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
    std::u32string glyphs;
    for (int col = 1; col <= ScreenBuffer::kWidth; ++col)
      glyphs += static_cast<char32_t>(shownGlyph(lastScreen.cell(col, row).ch, state_->utf8));
    glyphs.erase(glyphs.find_last_not_of(U' ') + 1);
    for (char32_t ch : glyphs) appendUtf8(rows[row - 1], ch);
    if (!glyphs.empty()) lastUsed = row;
  }
  for (int row = 0; row < lastUsed; ++row) std::printf("%s\n", rows[row].c_str());
  std::fflush(stdout);
}

}  // namespace kelvoran
