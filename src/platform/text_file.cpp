// Buffered text streams on the system's file handles (platform/file_handle.h). The line-end
// rules that read the buffer's bytes are line_ends.cpp's; this file holds the buffers.
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>

#include "platform/io_error.h"
#include "platform/path_names.h"

namespace kelvoran {
namespace {
// Runs both directions of a stream through one buffer: when reading, pos_ to end_ is what readers
// have still to get; when writing, 0 to end_ is what the file has still to get. Named opens go
// through openHandle and temporary files through openTemporary, and both end in startBuffer, which
// resets the state the last opening left. Readers pull data in through refill, writers push it out
// through flush. A replacing output is written, closed with a sync and then moved by commit, while
// discard is the way out that writes nothing and throws nothing.
constexpr size_t kBufferSize = size_t{64} * 1024;

}  // namespace

void TextFile::bind(std::string path) {
  discard();
  path_ = std::move(path);
  output_.forget();
}

void TextFile::discard() noexcept {
  // The background sync works on this handle, so it has to end before the handle is closed.
  output_.waitForStepSync();
  if (file_ != kNoFile) closeFileHandle(file_);
  file_ = kNoFile;
  mode_ = Mode::Closed;
  pos_ = end_ = 0;
  output_.discard();
}

bool TextFile::openHandle(FileOpen how) {
  // Buffered output of an earlier opening is still written here, so even the try forms can throw
  // when that write or close fails.
  close();
  if (fs_.injectFault(IoOp::Open)) {
    openError_ = FaultPlan::kInjectedError;
    return false;
  }
  const std::string name = fs_.resolveName(path_);
  // This refuses only the making of a new file; for one that exists, openFileHandle's own result
  // decides.
  if (how == FileOpen::Truncate && fs_.changeRefusal() != 0 && !fs_.exists(name)) {
    openError_ = fs_.changeRefusal();
    return false;
  }
  file_ = openFileHandle(name, how, openError_);
  if (file_ == kNoFile) return false;
  mode_ = how == FileOpen::ReadRegular ? Mode::Read : Mode::Write;
  // Taken over only after success: a failed open is reported under the name as it was bound.
  path_ = name;
  startBuffer();
  return true;
}

bool TextFile::tryOpenRead(LineFeeds feeds) {
  if (!openHandle(FileOpen::ReadRegular)) return false;
  // Line ends read as the DOS rules read them need no decision and no expansion.
  lineEnds_ = feeds == LineFeeds::AsDos ? LineEnds::Undecided : LineEnds::Dos;
  // Has to follow openHandle, because startBuffer clears it; the first refill then calls takeMark.
  atStart_ = true;
  return true;
}

void TextFile::openRead(LineFeeds feeds) {
  if (!tryOpenRead(feeds)) throw FatalIoError{openError_, reportName()};
}

void TextFile::openReadAsWritten() {
  if (!openHandle(FileOpen::ReadRegular)) throw FatalIoError{openError_, reportName()};
  lineEnds_ = LineEnds::Dos;
  atStart_ = false;
}

bool TextFile::tryCreate() {
  return openHandle(FileOpen::Truncate);
}

void TextFile::create() {
  if (!tryCreate()) throw FatalIoError{openError_, reportName()};
}

void TextFile::openAppend() {
  if (!openHandle(FileOpen::Append)) throw FatalIoError{openError_, reportName()};
}

bool TextFile::openTemporary(const std::string& dir, const std::string& shownName) {
  discard();
  const FileHandle file = output_.create(dir, shownName, openError_);
  if (file == kNoFile) return false;
  file_ = file;
  mode_ = Mode::Write;
  // path_ is now the hidden name; reportName goes on giving shownName while the output is held.
  path_ = output_.name();
  startBuffer();
  return true;
}

void TextFile::createFresh(const std::string& dir, const std::string& shownName) {
  if (!openTemporary(dir, shownName))
    throw FatalIoError{openError_, shownName.empty() ? dir : shownName};
}

bool TextFile::tryCreateReplacing(const std::string& name) {
  discard();
  const std::string shown = fs_.resolveName(name);
  const std::string target = fs_.replacementTarget(shown);
  if (const int refusal = fs_.replaceRefusal(target)) {
    openError_ = refusal;
    return false;
  }
  if (!openTemporary(directoryPart(target), shown)) return false;
  output_.retarget(target, shown);
  return true;
}

void TextFile::createReplacing(const std::string& name) {
  if (!tryCreateReplacing(name)) throw FatalIoError{openError_, fs_.resolveName(name)};
}

void TextFile::commit() {
  // The data is on disk before the name moves, so a failure up to here leaves the target
  // untouched. A stream already closed goes straight to the move.
  closeSynced();
  path_ = output_.commit();
}

void TextFile::handOver(TextFile& to) {
  close();
  // bind discards what the receiver held and makes its output forget its file, so it must run
  // before the new output is handed over.
  to.bind(path_);
  path_ = output_.handOver(to.output_);
}

std::string TextFile::setAside() {
  path_ = output_.setAside();
  return path_;
}

void TextFile::close() {
  if (file_ == kNoFile) return;
  // In a reading stream end_ counts bytes read, which flush would write to the file, hence the
  // test.
  if (mode_ == Mode::Write) flush();
  output_.finishStepSync(reportName());
  const FileHandle file = file_;
  // Cleared before anything below can throw, so that a later discard does not close the same
  // handle twice.
  file_ = kNoFile;
  mode_ = Mode::Closed;
  const bool injected = fs_.injectFault(IoOp::Close);
  if (const int error = closeFileHandle(file); error != 0) throw FatalIoError{error, reportName()};
  // Thrown only after the real close, so an injected fault leaks no handle.
  if (injected) throw FatalIoError{FaultPlan::kInjectedError, reportName()};
}

void TextFile::closeSynced() {
  if (file_ == kNoFile) return;
  // The flush may start another step sync, so it comes before the wait. close() then finds the
  // buffer empty.
  flush();
  output_.finishStepSync(reportName());
  if (fs_.injectFault(IoOp::Write)) throw FatalIoError{FaultPlan::kInjectedError, reportName()};
  if (const int error = syncFile(file_); error != 0) throw FatalIoError{error, reportName()};
  close();
}

void TextFile::requireMode(Mode mode) {
  if (mode_ != mode) throw FatalIoError{kFileNotOpen, reportName()};
}

size_t TextFile::readBytes(char* to, size_t size) {
  int error = 0;
  const long n = readFileHandle(file_, to, size, error);
  if (n < 0) throw FatalIoError{error, reportName()};
  return static_cast<size_t>(n);
}

bool TextFile::refill() {
  requireMode(Mode::Read);
  do {
    if (fs_.injectFault(IoOp::Read)) throw FatalIoError{FaultPlan::kInjectedError, reportName()};
    // For a Unix text end_ counts expanded bytes, so this is an offset in the text as readers get
    // it, not in the file.
    bufferStart_ += end_;
    pos_ = 0;
    if (lineEnds_ == LineEnds::Unix) {
      const size_t n = readBytes(raw_.data(), kBufferSize);
      end_ = expandLineFeeds(std::string_view(raw_.data(), n), buf_.data(), crBehind_);
    } else {
      end_ = readBytes(buf_.data(), kBufferSize);
      if (atStart_) takeMark();
      if (lineEnds_ == LineEnds::Undecided) decideLineEnds();
    }
  } while (end_ != 0 && pos_ == end_);  // the first read held the byte order mark alone
  const void* z = memchr(buf_.data() + pos_, kCtrlZ, end_ - pos_);
  ctrlZ_ = z == nullptr ? end_ : static_cast<const char*>(z) - buf_.data();
  return end_ != 0;
}

void TextFile::takeMark() {
  atStart_ = false;
  firstReadFull_ = end_ == kBufferSize;
  const std::string_view start(buf_.data(), end_);
  const TextMark mark = textMark(start);
  utf16_ = mark == TextMark::Utf16 || (mark == TextMark::None && readsAsUtf16(start));
  // A UTF-16 mark stays in the buffer; only the UTF-8 one is passed over.
  if (mark == TextMark::Utf8) pos_ = kUtf8Mark.size();
}

void TextFile::decideLineEnds() {
  const size_t size = end_ - pos_;
  lineEnds_ = findLineEnds(std::string_view(buf_.data() + pos_, size));
  if (lineEnds_ != LineEnds::Unix) return;
  raw_.resize(kBufferSize);
  std::memcpy(raw_.data(), buf_.data() + pos_, size);
  buf_.resize(2 * kBufferSize);  // room for a carriage return in front of every byte
  crBehind_ = false;
  // The expansion reads from the copy in raw_, since writing in place would overwrite bytes not
  // yet read. With pos_ at 3 behind a mark, the 3 bytes a, LF, b become 4 and end_ is 7.
  end_ = pos_ + expandLineFeeds(std::string_view(raw_.data(), size), buf_.data() + pos_, crBehind_);
}

std::string_view TextFile::searchText() {
  if (!fill()) return {};
  if (ctrlZ_ < pos_) {  // the Ctrl-Z found last was read as a character: search on behind it
    const void* z = memchr(buf_.data() + pos_, kCtrlZ, end_ - pos_);
    ctrlZ_ = z == nullptr ? end_ : static_cast<const char*>(z) - buf_.data();
  }
  return std::string_view(buf_.data() + pos_, ctrlZ_ - pos_);
}

// Works in three passes: find the Ctrl-Z, test what follows it, and only if something unusual
// does, read again from the start to count lines up to it.
int64_t TextFile::earlyCtrlZLine() {
  uint64_t at = 0;  // the file offset of the Ctrl-Z
  for (;;) {
    if (!fill()) return 0;
    const void* z = memchr(buf_.data() + pos_, kCtrlZ, end_ - pos_);
    if (z != nullptr) {
      pos_ = static_cast<size_t>(static_cast<const char*>(z) - buf_.data());
      at = bufferStart_ + pos_;
      break;
    }
    pos_ = end_;
  }
  bool usualEnd = true;
  while (usualEnd && fill()) {
    for (; pos_ < end_ && usualEnd; ++pos_) {
      const auto c = static_cast<uint8_t>(buf_[pos_]);
      usualEnd = c == kCR || c == kLF || c == ' ' || c == kCtrlZ;
    }
  }
  if (usualEnd) return 0;
  if (const int error = seekFileHandle(file_, FileSeek::Start); error != 0)
    throw FatalIoError{error, reportName()};
  // With end_ at 0, the next refill adds nothing to bufferStart_.
  pos_ = end_ = 0;
  bufferStart_ = 0;
  crBehind_ = false;  // a Unix text is read again as it was: offsets and lines stay the same
  int64_t line = 1;
  bool afterCR = false;
  // Calls refill directly, as this loop never moves pos_. With the Ctrl-Z at 70000, the first
  // 65536 bytes are counted whole, then 4464 of the next buffer.
  while (bufferStart_ + end_ < at && refill()) {
    const size_t upTo = static_cast<size_t>(std::min<uint64_t>(end_, at - bufferStart_));
    for (size_t i = 0; i < upTo; ++i) {
      const auto c = static_cast<uint8_t>(buf_[i]);
      if (c == kCR || (c == kLF && !afterCR)) ++line;
      afterCR = c == kCR;
    }
  }
  if (const int error = seekFileHandle(file_, FileSeek::End); error != 0)
    throw FatalIoError{error, reportName()};
  pos_ = end_ = 0;
  return line;
}

void TextFile::skipLine() {
  for (;;) {
    if (!fill()) return;
    const char* start = buf_.data() + pos_;
    const size_t avail = end_ - pos_;
    const void* cr = memchr(start, kCR, avail);
    // Only a Ctrl-Z in front of the carriage return matters: the search stops there, so a line
    // costs its own length and not the rest of the buffer.
    const size_t span = cr == nullptr ? avail : static_cast<const char*>(cr) - start;
    const void* z = memchr(start, kCtrlZ, span);
    if (z != nullptr) {
      pos_ += static_cast<const char*>(z) - start;
      return;
    }
    if (cr == nullptr) {
      pos_ = end_;
      continue;
    }
    pos_ += static_cast<const char*>(cr) - start + 1;
    // When the carriage return was the buffer's last byte, fill brings in the next buffer, so a
    // line feed there is still passed.
    if (fill() && buf_[pos_] == static_cast<char>(kLF)) ++pos_;
    return;
  }
}

template <typename TakePiece>
void TextFile::readLineInPieces(TakePiece takePiece) {
  do {
    const std::string_view text = availableText();
    // Without a carriage return find gives npos, which min turns into the whole piece.
    const size_t length = std::min(text.find(static_cast<char>(kCR)), text.size());
    takePiece(text.substr(0, length));
    consume(length);
  } while (!eoln());  // the buffer ended inside the line
  // At the line end: a carriage return and a line feed behind it are passed, a Ctrl-Z or the
  // physical end stays.
  if (peek() == kCR) {
    consume(1);
    if (peek() == kLF) consume(1);
  }
}

void TextFile::readLine(std::string& out, size_t capacity) {
  out.clear();
  readLineInPieces([&](std::string_view piece) {
    // Pieces beyond the capacity are dropped but still consumed. With capacity 5, "abc" and "defg"
    // leave "abcde".
    if (out.size() < capacity) out.append(piece.substr(0, capacity - out.size()));
  });
}

void TextFile::copyRest(TextFile& out) {
  while (fill()) {
    // Copies the buffer as it stands, Ctrl-Z included; a Unix text opened by the DOS rules
    // therefore goes out expanded.
    out.write(std::string_view(buf_.data() + pos_, end_ - pos_));
    pos_ = end_;
  }
}

void TextFile::writeBuffered(std::string_view text) {
  requireMode(Mode::Write);
  while (!text.empty()) {
    // A full buffer is written only when more text comes. With 10 bytes free, a text of 30 goes in
    // as 10, a flush, then 20.
    if (end_ == buf_.size()) flush();
    const size_t n = std::min(text.size(), buf_.size() - end_);
    memcpy(buf_.data() + end_, text.data(), n);
    end_ += n;
    text.remove_prefix(n);
  }
}

void TextFile::writeChar(char c) {
  requireMode(Mode::Write);
  if (end_ == buf_.size()) flush();
  buf_[end_++] = c;
}

void TextFile::truncate(uint64_t bytes) {
  requireMode(Mode::Write);
  // Pending bytes must reach the file first, or they would land behind the cut later.
  flush();
  output_.finishStepSync(reportName());
  if (fs_.injectFault(IoOp::Write)) throw FatalIoError{FaultPlan::kInjectedError, reportName()};
  if (const int error = truncateFileHandle(file_, bytes); error != 0)
    throw FatalIoError{error, reportName()};
  written_ = bytes;
  output_.truncated(bytes);
}

void TextFile::startBuffer() {
  // A buffer doubled for a Unix text keeps its size for later openings.
  if (buf_.empty()) buf_.resize(kBufferSize);
  pos_ = end_ = 0;
  bufferStart_ = 0;
  lineEnds_ = LineEnds::Dos;
  atStart_ = utf16_ = firstReadFull_ = false;
  // Starts at 0 for an append too, so size() leaves out what the file already held.
  written_ = 0;
  output_.restartSteps();
}

void TextFile::flush() {
  if (end_ == 0) return;
  if (fs_.injectFault(IoOp::Write)) throw FatalIoError{FaultPlan::kInjectedError, reportName()};
  int error = 0;
  if (!writeFileHandle(file_, buf_.data(), end_, error)) throw FatalIoError{error, reportName()};
  written_ += end_;
  // Emptied only after the write succeeded; on failure the bytes stay buffered until a later flush
  // or a discard.
  end_ = 0;
  output_.written(file_, written_, reportName());
}

}  // namespace kelvoran
