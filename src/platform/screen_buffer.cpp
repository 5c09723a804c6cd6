// The console's output rules on the 80x25 cell model.
#include "platform/screen_buffer.h"

#include <algorithm>

#include "platform/char_width.h"
#include "platform/cp437.h"

namespace kelvoran {

// Models a text console in which cells are stored by 0-based screen row and column, while the
// window edges and positions passed in count from 1 and the cursor counts from the window's
// corner. The three string writers decode their input and hand each character to writeGlyph, which
// stores the cell and advances the cursor, going through lineEnd and scrollUp at the window's
// edge. Blanked cells take the current colours, so a colour change must come before the clear or
// scroll it should affect.
ScreenBuffer::ScreenBuffer() {
  clearWindow();
}

void ScreenBuffer::setWindow(int left, int top, int right, int bottom) {
  // Each edge is clamped on its own and the edges are not put in order, so callers must pass left
  // <= right and top <= bottom; gotoXY relies on a width and height of at least 1.
  window_ = Window{std::clamp(left, 1, kWidth), std::clamp(top, 1, kHeight),
                   std::clamp(right, 1, kWidth), std::clamp(bottom, 1, kHeight)};
  col_ = 1;
  row_ = 1;
}

void ScreenBuffer::setColours(int fg, int bg) {
  fg_ = static_cast<uint8_t>(fg & 15);
  bg_ = static_cast<uint8_t>(bg & 7);
}

void ScreenBuffer::gotoXY(int col, int row) {
  col_ = std::clamp(col, 1, window_.width());
  row_ = std::clamp(row, 1, window_.height());
}

void ScreenBuffer::blankRow(int screenRow, int from, int to) {
  for (int c = from; c <= to; ++c) cells_[screenRow - 1][c - 1] = Cell{U' ', fg_, bg_};
}

void ScreenBuffer::clearWindow() {
  for (int r = window_.top; r <= window_.bottom; ++r) blankRow(r, window_.left, window_.right);
  col_ = 1;
  row_ = 1;
}

void ScreenBuffer::scrollUp() {
  // Runs downwards so that each row is read before it is overwritten; cells_[r] is the row below
  // screen row r.
  for (int r = window_.top; r < window_.bottom; ++r)
    for (int c = window_.left; c <= window_.right; ++c) cells_[r - 1][c - 1] = cells_[r][c - 1];
  blankRow(window_.bottom, window_.left, window_.right);
}

void ScreenBuffer::lineEnd() {
  col_ = 1;
  if (row_ < window_.height()) {
    ++row_;
  } else {
    scrollUp();
  }
}

void ScreenBuffer::writeGlyph(char32_t ch) {
  // Window edge and cursor both count from 1, hence the 2: top 5 with row_ 1 gives index 4, the
  // fifth screen row.
  cells_[window_.top + row_ - 2][window_.left + col_ - 2] = Cell{ch, fg_, bg_};
  // Writing the last cell of a row moves the cursor on at once.
  if (col_ < window_.width()) {
    ++col_;
  } else {
    lineEnd();
  }
}

void ScreenBuffer::blankAtCursor() {
  cells_[window_.top + row_ - 2][window_.left + col_ - 2] = Cell{U' ', fg_, bg_};
}

void ScreenBuffer::write(std::string_view cp437) {
  for (char c : cp437) writeGlyph(cp437ToUnicode(static_cast<uint8_t>(c)));
}

void ScreenBuffer::writeName(std::string_view bytes, size_t maxGlyphs) {
  for (size_t glyphs = 0; !bytes.empty() && glyphs < maxGlyphs; ++glyphs) {
    char32_t ch;
    size_t len = decodeUtf8(bytes, ch);
    // A failed decode or a control character uses up one byte, so the loop always advances and
    // decoding resumes at the very next byte.
    if (len == 0 || ch < 32 || ch == 127) {
      writeGlyph(cp437ToUnicode(static_cast<uint8_t>(bytes[0])));
      len = 1;
    } else {
      writeGlyph(ch);
    }
    bytes.remove_prefix(len);
  }
}

void ScreenBuffer::writeUtf8Text(std::string_view bytes) {
  while (!bytes.empty()) {
    char32_t ch;
    size_t len = decodeUtf8(bytes, ch);
    if (len == 0 || ch < 0x80) {
      writeGlyph(cp437ToUnicode(static_cast<uint8_t>(bytes[0])));
      len = 1;
    } else {
      writeGlyph(takesOneCell(ch) ? ch : U'?');
    }
    bytes.remove_prefix(len);
  }
}

void ScreenBuffer::insertLine() {
  const int at = window_.top + row_ - 1;
  // Runs upwards from the bottom, since the other direction would copy the cursor's row into every
  // row below it.
  for (int r = window_.bottom; r > at; --r)
    for (int c = window_.left; c <= window_.right; ++c) cells_[r - 1][c - 1] = cells_[r - 2][c - 1];
  blankRow(at, window_.left, window_.right);
}

void ScreenBuffer::deleteLine() {
  const int at = window_.top + row_ - 1;
  for (int r = at; r < window_.bottom; ++r)
    for (int c = window_.left; c <= window_.right; ++c) cells_[r - 1][c - 1] = cells_[r][c - 1];
  blankRow(window_.bottom, window_.left, window_.right);
}

std::string ScreenBuffer::rowText(int row) const {
  std::string out;
  for (const Cell& cell : cells_[row - 1]) appendUtf8(out, cell.ch);
  return out;
}

std::string ScreenBuffer::text() const {
  std::string out;
  for (int r = 1; r <= kHeight; ++r) out += rowText(r) + "\n";
  return out;
}

namespace {
char hexDigit(int v) {
  return "0123456789ABCDEF"[v & 15];
}
}  // namespace

std::string ScreenBuffer::rowForeground(int row) const {
  std::string out;
  for (const Cell& cell : cells_[row - 1]) out += hexDigit(cell.fg);
  return out;
}

std::string ScreenBuffer::rowBackground(int row) const {
  std::string out;
  for (const Cell& cell : cells_[row - 1]) out += hexDigit(cell.bg);
  return out;
}

}  // namespace kelvoran
