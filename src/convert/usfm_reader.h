// The USFM reader: streams a USFM source through its buffer, telling the verse writer the books,
// chapters, verses and text it meets, and leaving out headings, introductions, notes and the
// like as the conversion rules say. Making the EXP file is the verse writer's.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;
class TextFile;
class VerseWriter;

// A PublishedReader: reads source to the end of its text. Returns the refusal line when the
// source holds no \id line, else empty.
std::string readUsfm(ProgramState& s, TextFile& source, std::string_view name, VerseWriter& writer);

}  // namespace kelvoran
