// The text-console model: 80x25 cells, a current window, a cursor and colours, with every
// output rule of the console (wrap, line end, scroll inside the window, clear, insert and delete
// a line). Pure data: the front ends (terminal, scripted) only read the cells to show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_codes.h"

namespace kelvoran {

struct Cell {
  char32_t ch = U' ';  // the glyph shown: a CP437 byte's Unicode form, or a character of a name
  uint8_t fg = dos::kLightGrey;  // 0-15
  uint8_t bg = dos::kBlack;      // 0-7
};

struct Window {
  int left = 1, top = 1, right = 80, bottom = 25;  // screen coordinates, inclusive
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class ScreenBuffer {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  ScreenBuffer();

  // Makes the rectangle the current window and puts the cursor on its top left cell.
  void setWindow(int left, int top, int right, int bottom);
  void setColours(int fg, int bg);
  // Cursor position inside the current window, 1-based.
  void gotoXY(int col, int row);
  void clearWindow();

  // Writes CP437 bytes; every byte is drawn as its glyph, control bytes included.
  void write(std::string_view cp437);
  // Writes a file or directory name as the file system holds it: valid UTF-8 sequences are drawn
  // as their characters, one cell each; any other byte as its CP437 glyph. At most maxGlyphs
  // cells are written.
  void writeName(std::string_view bytes, size_t maxGlyphs = std::string_view::npos);
  // Writes a file's text that is shown as UTF-8: a valid sequence is drawn as its character, one
  // cell each, or as "?" where that character does not take one cell (C1 controls, format
  // characters, combining marks, wide characters); a control character and a byte that is no
  // part of a valid sequence are drawn as their CP437 glyphs.
  void writeUtf8Text(std::string_view bytes);
  // Writes one Unicode glyph into the next cell.
  void writeGlyph(char32_t ch);
  // Blanks the cell under the cursor without moving it (line input's Backspace).
  void blankAtCursor();
  // Moves the cursor to the start of the window's next row, scrolling at the last row.
  void lineEnd();

  // Insert a blank line at the cursor's row (the rows below move down, the last one is lost), or
  // delete the cursor's row (the rows below move up, a blank row enters at the bottom).
  void insertLine();
  void deleteLine();

  const Cell& cell(int col, int row) const { return cells_[row - 1][col - 1]; }
  const Window& window() const { return window_; }
  int cursorCol() const { return col_; }
  int cursorRow() const { return row_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // The row's 80 glyphs as UTF-8 (screen row, 1-based).
  std::string rowText(int row) const;
  // All 25 rows, each followed by a line feed.
  std::string text() const;
  // The row's colours, one hexadecimal digit per cell ("0"-"9", "A"-"F").
  std::string rowForeground(int row) const;
  std::string rowBackground(int row) const;

 private:
  void scrollUp();
  void blankRow(int screenRow, int from, int to);

  std::array<std::array<Cell, kWidth>, kHeight> cells_{};
  Window window_{};
  int col_ = 1, row_ = 1;
  uint8_t fg_ = dos::kLightGrey, bg_ = dos::kBlack;
};

}  // namespace kelvoran
