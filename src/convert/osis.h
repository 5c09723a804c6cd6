// The OSIS reader: an OSIS XML document, read by a streaming XML parser, told to the verse writer
// in document order (books, chapters, verses, their text, added stretches, canonical titles and
// notes). The EXP file's lines, the warnings and the counts are the writer's; the job around
// the reading is the published-text job's.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;
class TextFile;
class VerseWriter;

// A PublishedReader (published_text.h) for OSIS. The refusals: a document that is not well
// formed (" NAME, line N: not well-formed XML (<the parser's text>)."), one without a verse
// (" NAME holds no OSIS verse; it is no OSIS text.") and one in UTF-16 without a byte order
// mark, which the parser would otherwise read. No external entity or DTD is read.
std::string readOsis(ProgramState& s, TextFile& source, std::string_view name, VerseWriter& writer);

}  // namespace kelvoran
