// TerminalConsole on the Win32 console: a screen buffer of its own, made active while the
// program runs and the user's buffer put back on every way out (the control handler for
// Ctrl-C, Ctrl-Break and closing the window included, which also removes a running job's
// temporary files); the 80x25 cells written in one call per present; keys read as console input
// records and turned into the DOS key stream, the console's scan codes being the DOS keyboard's.
#include "platform/terminal.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "platform/io_error.h"
#include "platform/key_map.h"
#include "platform/temp_files.h"
#include "platform/text_wrap.h"
#include "platform/win32/console_colours.h"

namespace kelvoran {
namespace {

constexpr int kInterruptedStatus = 130;
// The console's scan codes of F11 and F12, which the DOS keyboard reports as 133 and 134; every
// other key the program knows has the same scan code in both.
constexpr WORD kConsoleF11 = 87, kConsoleF12 = 88;

// What the control handler needs to put the console back; it runs on a thread of its own.
struct ConsoleRestore {
  HANDLE userBuffer = INVALID_HANDLE_VALUE;
  HANDLE ownBuffer = INVALID_HANDLE_VALUE;
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD inputMode = 0;
  volatile LONG active = 0;
};
ConsoleRestore restore;

void restoreConsole() {
  if (InterlockedExchange(&restore.active, 0) == 0) return;
  SetConsoleActiveScreenBuffer(restore.userBuffer);
  SetConsoleMode(restore.input, restore.inputMode);
}

BOOL WINAPI onControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      restoreConsole();
      removeTempFilesNow();
      ExitProcess(kInterruptedStatus);
  }
  return FALSE;
}

// The glyph shown for a cell: control bytes as their CP437 pictures, characters the console
// cannot hold in one UTF-16 unit as "?".
wchar_t shownGlyph(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) ch = cp437ToUnicode(static_cast<uint8_t>(ch));
  return ch < 0xD800 || (ch >= 0xE000 && ch <= 0xFFFF) ? static_cast<wchar_t>(ch) : L'?';
}

SMALL_RECT visibleWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(restore.ownBuffer, &info)) return SMALL_RECT{0, 0, 0, 0};
  return info.srWindow;
}

bool isModifier(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
      return true;
  }
  return false;
}

// The character of a key that has one, for consoles that report it without (wine's on a
// terminal gives Esc as its virtual key alone); 0 for any other key.
uint8_t characterOf(WORD virtualKey) {
  switch (virtualKey) {
    case VK_ESCAPE:
      return dos::kEsc;
    case VK_RETURN:
      return dos::kEnter;
    case VK_BACK:
      return dos::kBackspace;
    case VK_TAB:
      return dos::kTab;
  }
  return 0;
}

uint8_t extendedCode(WORD scanCode) {
  if (scanCode >= dos::kF1 && scanCode <= dos::kF10) return static_cast<uint8_t>(scanCode);
  if (scanCode >= dos::kHome && scanCode <= dos::kDel) return static_cast<uint8_t>(scanCode);
  if (scanCode == kConsoleF11) return dos::kF11;
  if (scanCode == kConsoleF12) return dos::kF12;
  return kOtherKey;
}

// The key stream's bytes for a key press: none for a lone modifier or a character CP437 lacks.
std::string keyBytes(const KEY_EVENT_RECORD& key) {
  const wchar_t ch = key.uChar.UnicodeChar;
  const DWORD state = key.dwControlKeyState;
  const bool alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  const bool ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  if (isModifier(key.wVirtualKeyCode)) return std::string();
  if (alt && !ctrl)
    return std::string{dos::kExtended, static_cast<char>(kOtherKey)};  // AltGr types
  if (ch == 0) {
    if (const uint8_t known = characterOf(key.wVirtualKeyCode))
      return std::string(1, static_cast<char>(known));
    return std::string{dos::kExtended, static_cast<char>(extendedCode(key.wVirtualScanCode))};
  }
  if (ch < 0x80) return std::string(1, static_cast<char>(ch));
  const int byte = unicodeToCp437(static_cast<char32_t>(ch));
  return byte > 0 ? std::string(1, static_cast<char>(byte)) : std::string();
}

void writeConsoleText(HANDLE output, const std::wstring& text) {
  DWORD written = 0;
  WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

struct TerminalConsole::State {
  std::optional<ScreenBuffer> last;
  // The bytes of keys read but not yet delivered: the code behind a 0, and repeats of a held key.
  std::deque<uint8_t> queued;
  bool open = false;
};

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {}

std::unique_ptr<TerminalConsole> TerminalConsole::open(std::string& error) {
  const DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  restore.input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, shared, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  restore.userBuffer = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, shared, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  if (restore.input == INVALID_HANDLE_VALUE || restore.userBuffer == INVALID_HANDLE_VALUE ||
      !GetConsoleMode(restore.input, &restore.inputMode)) {
    error = std::string(kNoConsole);
    return nullptr;
  }
  restore.ownBuffer = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, shared, nullptr,
                                                CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (restore.ownBuffer == INVALID_HANDLE_VALUE) {
    error = std::string(kNoConsole);
    return nullptr;
  }
  SetConsoleCtrlHandler(onControl, TRUE);
  // Ctrl-C stays a control event and never arrives as a key; a resize arrives as an event.
  SetConsoleMode(restore.input, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT);
  SetConsoleActiveScreenBuffer(restore.ownBuffer);
  InterlockedExchange(&restore.active, 1);
  std::unique_ptr<TerminalConsole> terminal(new TerminalConsole());
  terminal->state_->open = true;
  return terminal;
}

TerminalConsole::~TerminalConsole() {
  close();
}

bool TerminalConsole::largeEnough() const {
  const SMALL_RECT window = visibleWindow();
  return window.Right - window.Left + 1 >= ScreenBuffer::kWidth &&
         window.Bottom - window.Top + 1 >= ScreenBuffer::kHeight;
}

void TerminalConsole::present(const ScreenBuffer& screen) {
  state_->last = screen;
  draw();
}

void TerminalConsole::draw() {
  const SMALL_RECT window = visibleWindow();
  const COORD origin{window.Left, window.Top};
  if (!largeEnough()) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    GetConsoleScreenBufferInfo(restore.ownBuffer, &info);
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterW(restore.ownBuffer, L' ', cells, COORD{0, 0}, &done);
    FillConsoleOutputAttribute(restore.ownBuffer, dos::kLightGrey, cells, COORD{0, 0}, &done);
    const std::vector<std::string> rows =
        wrapAtWidth(kWindowTooSmall, std::max(window.Right - window.Left + 1, 0));
    const int height = window.Bottom - window.Top + 1;
    for (int row = 0; row < height && row < static_cast<int>(rows.size()); ++row) {
      const std::wstring text(rows[row].begin(), rows[row].end());
      WriteConsoleOutputCharacterW(restore.ownBuffer, text.data(), static_cast<DWORD>(text.size()),
                                   COORD{origin.X, static_cast<SHORT>(origin.Y + row)}, &done);
    }
    return;
  }
  if (!state_->last) return;
  const ScreenBuffer& last = *state_->last;
  CHAR_INFO cells[ScreenBuffer::kHeight * ScreenBuffer::kWidth];
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
    for (int col = 1; col <= ScreenBuffer::kWidth; ++col) {
      const Cell& cell = last.cell(col, row);
      CHAR_INFO& shown = cells[(row - 1) * ScreenBuffer::kWidth + col - 1];
      shown.Char.UnicodeChar = shownGlyph(cell.ch);
      shown.Attributes = consoleAttributes(cell.fg, cell.bg);
    }
  }
  SMALL_RECT area{origin.X, origin.Y, static_cast<SHORT>(origin.X + ScreenBuffer::kWidth - 1),
                  static_cast<SHORT>(origin.Y + ScreenBuffer::kHeight - 1)};
  WriteConsoleOutputW(restore.ownBuffer, cells, COORD{ScreenBuffer::kWidth, ScreenBuffer::kHeight},
                      COORD{0, 0}, &area);
  const Window& text = last.window();
  const int row = std::clamp(text.top + last.cursorRow() - 1, 1, ScreenBuffer::kHeight);
  const int col = std::clamp(text.left + last.cursorCol() - 1, 1, ScreenBuffer::kWidth);
  SetConsoleCursorPosition(restore.ownBuffer, COORD{static_cast<SHORT>(origin.X + col - 1),
                                                    static_cast<SHORT>(origin.Y + row - 1)});
}

uint8_t TerminalConsole::nextByte() {
  std::deque<uint8_t>& queued = state_->queued;
  for (;;) {
    if (!queued.empty()) {
      const uint8_t byte = queued.front();
      queued.pop_front();
      return byte;
    }
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputW(restore.input, &record, 1, &count))
      throw FatalIoError{static_cast<int>(GetLastError()), "the keyboard"};
    if (count == 0) continue;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      draw();
      continue;
    }
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    if (!largeEnough()) continue;  // the key would answer a screen the user cannot see
    const std::string bytes = keyBytes(record.Event.KeyEvent);
    for (WORD repeat = 0; repeat < std::max<WORD>(record.Event.KeyEvent.wRepeatCount, 1); ++repeat)
      queued.insert(queued.end(), bytes.begin(), bytes.end());
  }
}

void TerminalConsole::close() {
  if (!state_->open) return;
  state_->open = false;
  restoreConsole();
  CloseHandle(restore.ownBuffer);
  restore.ownBuffer = INVALID_HANDLE_VALUE;
}

void TerminalConsole::closeShowing(const ScreenBuffer& lastScreen) {
  if (!state_->open) return;
  close();
  // The user's own buffer is back: the last screen is written into it, as it stood.
  std::wstring shown;
  int lastUsed = 0;
  std::wstring rows[ScreenBuffer::kHeight];
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
    for (int col = 1; col <= ScreenBuffer::kWidth; ++col)
      rows[row - 1] += shownGlyph(lastScreen.cell(col, row).ch);
    rows[row - 1].erase(rows[row - 1].find_last_not_of(L' ') + 1);
    if (!rows[row - 1].empty()) lastUsed = row;
  }
  for (int row = 0; row < lastUsed; ++row) shown += rows[row] + L"\r\n";
  writeConsoleText(restore.userBuffer, shown);
}

}  // namespace kelvoran
