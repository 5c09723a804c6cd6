// The grid's geometry, colours and key table, and the drive change, whose keys the file system
// maps onto the system's drives and directories.
#include "browser/file_grid.h"

#include <optional>
#include <string>

#include "browser/shown_names.h"
#include "core/entry_table.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "platform/dos_codes.h"

namespace kelvoran {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 15;
constexpr int kCellWidth = 15;
// With more entries than fill the grid's rows, the grid scrolls instead of growing.
constexpr int kEntriesWithoutScroll = kColumns * kRows;

struct GridCursor {
  int column = 1;
  int row = 1;
  int topLine = 1;
  int rowLimit = 1;
};

bool isDirectory(const Entry& entry) {
  return (entry.attr & EntryTable::kDirectory) != 0;
}

void drawNormal(ProgramState& s, int column, int row, int index) {
  const int fileFg = s.entries.entry(index).hasExp ? dos::kRed : dos::kLightGrey;
  drawCell(s, column, row, index, dos::kYellow, dos::kBlack, fileFg, dos::kBlack);
}

void drawUnderCursor(ProgramState& s, int column, int row, int index) {
  const int fileBg = s.entries.entry(index).hasExp ? dos::kRed : dos::kLightGrey;
  drawCell(s, column, row, index, dos::kBlack, dos::kCyan, dos::kBlack, fileBg);
}

// The five cells of a grid row whose first entry is first, each as far as entries exist.
void drawGridRow(ProgramState& s, int row, int first) {
  for (int column = 1; column <= kColumns; ++column)
    if (first + column - 1 <= s.entryCount) drawNormal(s, column, row, first + column - 1);
}

// The row a scroll moves in or out, at the WorkArea's first row, in light gray on black.
void atFirstWorkRow(ProgramState& s) {
  setColours(s, dos::kLightGrey, dos::kBlack);
  s.console.screen().gotoXY(1, 1);
}

void scrollBack(ProgramState& s, GridCursor& g) {
  drawNormal(s, g.column, g.row, s.cursor);
  atFirstWorkRow(s);
  s.console.screen().insertLine();
  s.cursor -= kColumns;
  g.topLine -= 1;
  drawGridRow(s, 1, s.cursor - g.column + 1);
}

void scrollOn(ProgramState& s, GridCursor& g) {
  drawNormal(s, g.column, g.row, s.cursor);
  atFirstWorkRow(s);
  s.console.screen().deleteLine();
  s.cursor += kColumns;
  g.topLine += 1;
  drawGridRow(s, kRows, s.cursor - g.column + 1);
}

void moveTo(ProgramState& s, GridCursor& g, int column, int row, int cursor) {
  drawNormal(s, g.column, g.row, s.cursor);
  g.column = column;
  g.row = row;
  s.cursor = cursor;
}

// An arrow key moves the cursor one cell, scrolling at the grid's first and last rows; the grid's
// edges and its last entry stop it. Other extended keys do nothing.
void moveByArrow(ProgramState& s, GridCursor& g, uint8_t key) {
  if (key == dos::kUp && g.row > 1) {
    moveTo(s, g, g.column, g.row - 1, s.cursor - kColumns);
  } else if (key == dos::kUp && g.topLine > 1) {
    scrollBack(s, g);
  } else if (key == dos::kDown && s.cursor + kColumns <= s.entryCount) {
    if (g.row < g.rowLimit) {
      moveTo(s, g, g.column, g.row + 1, s.cursor + kColumns);
    } else {
      scrollOn(s, g);
    }
  } else if (key == dos::kLeft && g.column > 1) {
    moveTo(s, g, g.column - 1, g.row, s.cursor - 1);
  } else if (key == dos::kRight && g.column < kColumns && s.cursor < s.entryCount) {
    moveTo(s, g, g.column + 1, g.row, s.cursor + 1);
  }
}

// A drive that cannot be used: messages 7 and 8 around the drive string, a key, and the grid
// goes on where it was.
void refuseDrive(ProgramState& s, const std::string& drive) {
  clearStatusArea(s);
  writeMessage(s, msg::kCannotChangeTo);
  writeText(s, drive);
  writeMessage(s, msg::kNotAvailable);
  s.console.readKey();
  showPathLine(s);
  showKeyHelp(s);
  selectArea(s, kWorkArea);
}

// True when the drive is taken: entry 1 then holds the drive mark with the path changed to.
bool changeDrive(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, msg::kDrivePrompt);
  uint8_t key = s.console.readKey();
  // An extended key is one key: its code must not reach the grid as a key of its own.
  if (key == dos::kExtended) s.console.readKey();
  const std::string drive = std::string(1, static_cast<char>(key)) + ":";
  const std::optional<std::string> target = s.files.driveDirectory(key);
  if (!target || target->empty() || !s.files.changeDirectory(*target)) {
    refuseDrive(s, drive);
    return false;
  }
  Entry& mark = s.entries.slot(1);
  // The target's full name, so that the pass's change to it holds wherever it starts from.
  mark.name = s.files.currentDirectory();
  mark.attr = EntryTable::kDriveMark;
  mark.hasExp = false;
  return true;
}

}  // namespace

void showPathLine(ProgramState& s) {
  selectArea(s, kPathLine);
  setColours(s, dos::kWhite, dos::kBlack);
  s.console.screen().clearWindow();
  writeText(s, " ");
  writeName(s, shownPath(s.files.currentDirectory()));
}

void showKeyHelp(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, msg::kBrowserHelp1);
  writeLineEnd(s);
  writeMessage(s, msg::kBrowserHelp2);
}

void drawCell(ProgramState& s, int column, int row, int index, int dirFg, int dirBg, int fileFg,
              int fileBg) {
  const Entry& entry = s.entries.entry(index);
  s.console.screen().gotoXY((column - 1) * kCellWidth + 1, row);
  if (isDirectory(entry)) {
    setColours(s, dirFg, dirBg);
  } else {
    setColours(s, fileFg, fileBg);
  }
  const std::string shown = shownName(entry.name);
  writeText(s, std::string(kCellWidth - cellCount(shown), ' '));
  writeName(s, shown);
}

void runFileGrid(ProgramState& s) {
  selectArea(s, kWorkArea);
  s.console.screen().clearWindow();
  GridCursor g;
  g.rowLimit = s.entryCount < kEntriesWithoutScroll + 1 ? s.entryCount / kColumns + 1 : kRows;
  for (int row = 1; row <= g.rowLimit; ++row) drawGridRow(s, row, (row - 1) * kColumns + 1);
  s.cursor = 1;
  const bool empty = s.entryCount == 0;
  bool ended = false;
  while (!ended) {
    s.viewRequested = false;
    s.logRequested = false;
    if (!empty) drawUnderCursor(s, g.column, g.row, s.cursor);
    bool extended = false;
    readKeyEx(s, s.keyChar, extended);
    const uint8_t key = s.keyChar;
    if (key == dos::kEnter || key == dos::kEsc) {
      ended = key == dos::kEsc || !empty;
    } else if (extended) {
      moveByArrow(s, g, key);
    } else if (key == 'd' || key == 'D') {
      if (changeDrive(s)) {
        s.cursor = 1;
        s.keyChar = dos::kEnter;
        ended = true;
      }
    } else if (!empty && (key == 'v' || key == 'V')) {
      s.viewRequested = true;
      ended = true;
    } else if (!empty && (key == 'l' || key == 'L')) {
      s.logRequested = true;
      ended = true;
    }
    drawSeparatorRow7(s);
    selectArea(s, kWorkArea);
  }
  if (s.keyChar == dos::kEsc) s.cursor = 0;
  setColours(s, dos::kLightGrey, dos::kBlack);
  s.console.screen().clearWindow();
}

}  // namespace kelvoran
