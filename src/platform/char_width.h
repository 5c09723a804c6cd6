// Whether a character of a file's text takes one cell of the screen: the rule that decides which
// characters of a UTF-8 text the viewers draw as they are and which as "?".
#pragma once

namespace kelvoran {

// True for a character from U+0020 on that is drawn in one cell: not a control character, no
// format character, combining mark or separator of lines, not wide, assigned.
bool takesOneCell(char32_t ch);

}  // namespace kelvoran
