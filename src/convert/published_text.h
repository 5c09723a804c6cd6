// The readers of published texts (USFM, OSIS) as the jobs call them: each reads an open source
// through the verse writer and says whether the source was a text of its kind.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;
class TextFile;
class VerseWriter;

// Reads source (open, its byte order mark already passed) from its start to the end of its
// text, telling writer what it meets between writer.startFile and writer.endFile, which the
// caller calls. name is the source's name as the job shows it. Returns the refusal line when
// the source is no text of the reader's kind (" NAME holds no \id line; it is no USFM book."),
// empty when it was read.
using PublishedReader = std::string (*)(ProgramState& s, TextFile& source, std::string_view name,
                                        VerseWriter& writer);

}  // namespace kelvoran
