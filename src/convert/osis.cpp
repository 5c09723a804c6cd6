// The OSIS reader's parsing: the source's buffers go to expat as they are read, its events to
// the element reading. expat is used in this file only. A failure of the job's own files inside
// an event stops the parser and goes on after it, so that no exception passes through expat.
#include "convert/osis.h"

#include <expat.h>

#include <exception>
#include <string>

#include "convert/osis_elements.h"
#include "convert/verse_writer.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

struct Reading {
  XML_Parser parser;
  VerseWriter& writer;
  OsisReading elements;
  std::exception_ptr failure;
};

template <typename Event>
void guarded(void* data, Event event) {
  auto* reading = static_cast<Reading*>(data);
  try {
    event(reading->elements);
  } catch (...) {
    reading->failure = std::current_exception();
    XML_StopParser(reading->parser, XML_FALSE);
  }
}

// Only a start tag starts a book: where the book written in this pass is behind, the rest of
// the document is passed over.
void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  guarded(data, [&](OsisReading& r) { r.startElement(name, attributes); });
  auto* reading = static_cast<Reading*>(data);
  if (reading->writer.selectedBookPassed()) XML_StopParser(reading->parser, XML_FALSE);
}

void XMLCALL onEnd(void* data, const XML_Char*) {
  guarded(data, [](OsisReading& r) { r.endElement(); });
}

void XMLCALL onText(void* data, const XML_Char* text, int length) {
  guarded(data,
          [&](OsisReading& r) { r.text(std::string_view(text, static_cast<size_t>(length))); });
}

// A document in UTF-16 without a byte order mark still starts with "<" next to a zero byte,
// which the parser would take as UTF-16.
bool startsAsUtf16(TextFile& source) {
  const std::string_view start = source.availableText();
  return start.size() >= 2 && (start[0] == '\0' || start[1] == '\0');
}

// A refusal line: a blank, the source's name and the text behind it.
std::string namedLine(std::string_view name, std::string_view text) {
  std::string line(" ");
  line.append(name);
  line.append(text);
  return line;
}

class Parser {
 public:
  Parser() : parser_(XML_ParserCreate(nullptr)) {}
  ~Parser() { XML_ParserFree(parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  XML_Parser get() const { return parser_; }

 private:
  XML_Parser parser_;
};

}  // namespace

std::string readOsis(ProgramState& s, TextFile& source, std::string_view name,
                     VerseWriter& writer) {
  if (startsAsUtf16(source)) return namedLine(name, texts::kIsUtf16Text);
  const Parser parser;
  if (parser.get() == nullptr) throw std::bad_alloc();
  Reading reading{parser.get(), writer, OsisReading(writer), nullptr};
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), onStart, onEnd);
  XML_SetCharacterDataHandler(parser.get(), onText);
  for (bool last = false; !last;) {
    const std::string_view chunk = source.availableText();
    last = chunk.empty();
    const XML_Status status =
        XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()), last);
    if (reading.failure) std::rethrow_exception(reading.failure);
    if (status != XML_STATUS_OK && XML_GetErrorCode(parser.get()) == XML_ERROR_ABORTED) break;
    if (status != XML_STATUS_OK)
      return texts::notWellFormedXmlText(
          name, static_cast<int64_t>(XML_GetCurrentLineNumber(parser.get())),
          XML_ErrorString(XML_GetErrorCode(parser.get())));
    source.consume(chunk.size());
    s.console.presentIfDue();
  }
  if (!reading.elements.versesMet()) return namedLine(name, texts::kNoOsisVerse);
  return {};
}

}  // namespace kelvoran
