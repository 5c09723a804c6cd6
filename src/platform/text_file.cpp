// Buffered DOS text streams on the system's file handles.
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <system_error>

#include "platform/io_error.h"
#include "platform/temp_files.h"

namespace kelvoran {
namespace {
constexpr size_t kBufferSize = 64 * 1024;
constexpr uint64_t kSyncStep = 2 * 1024 * 1024;
}  // namespace

TextFile::~TextFile() {
  finishStepSync(false);
  if (file_ != kNoFile) closeFileHandle(file_);
}

bool TextFile::openHandle(FileOpen how) {
  close();
  if (fs_.injectFault(IoOp::Open)) {
    openError_ = FileSystem::kInjectedError;
    return false;
  }
  const std::string name = fs_.resolveName(path_);
  file_ = openFileHandle(name, how, openError_);
  if (file_ == kNoFile) return false;
  mode_ = how == FileOpen::ReadRegular ? Mode::Read : Mode::Write;
  path_ = name;
  startBuffer();
  return true;
}

bool TextFile::tryOpenRead() {
  return openHandle(FileOpen::ReadRegular);
}

void TextFile::openRead() {
  if (!tryOpenRead()) throw FatalIoError{openError_, path_};
}

bool TextFile::tryCreate() {
  return openHandle(FileOpen::Truncate);
}

void TextFile::create() {
  if (!tryCreate()) throw FatalIoError{openError_, path_};
}

void TextFile::openAppend() {
  if (!openHandle(FileOpen::Append)) throw FatalIoError{openError_, path_};
}

void TextFile::createFresh(const std::string& dir) {
  close();
  if (fs_.injectFault(IoOp::Open)) throw FatalIoError{FileSystem::kInjectedError, dir};
  // A killed run cannot remove its files; they go when the next one is made beside them.
  removeStaleTempFiles(dir);
  std::random_device seed;
  std::mt19937 random(seed());
  const std::string prefix = tempNamePrefix(dir);
  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = prefix + std::to_string(random() % 1000000000u) + ".tmp";
    const FileHandle file = openFileHandle(name, FileOpen::CreateNew, error);
    if (file == kNoFile) {
      if (isNameTaken(error)) continue;
      throw FatalIoError{error, name};
    }
    registerTempFile(fs_.absolutePath(name));
    file_ = file;
    mode_ = Mode::Write;
    path_ = name;
    startBuffer();
    return;
  }
  throw FatalIoError{error, prefix};
}

void TextFile::close() {
  if (file_ == kNoFile) return;
  if (mode_ == Mode::Write) flush();
  finishStepSync(true);
  const FileHandle file = file_;
  file_ = kNoFile;
  mode_ = Mode::Closed;
  const bool injected = fs_.injectFault(IoOp::Close);
  if (const int error = closeFileHandle(file); error != 0) throw FatalIoError{error, path_};
  if (injected) throw FatalIoError{FileSystem::kInjectedError, path_};
}

void TextFile::closeSynced() {
  if (file_ == kNoFile) return;
  flush();
  finishStepSync(true);
  if (fs_.injectFault(IoOp::Write)) throw FatalIoError{FileSystem::kInjectedError, path_};
  if (const int error = syncFile(file_); error != 0) throw FatalIoError{error, path_};
  close();
}

void TextFile::requireMode(Mode mode) {
  if (mode_ != mode) throw FatalIoError{kFileNotOpen, path_};
}

bool TextFile::refill() {
  requireMode(Mode::Read);
  if (fs_.injectFault(IoOp::Read)) throw FatalIoError{FileSystem::kInjectedError, path_};
  int error = 0;
  const long n = readFileHandle(file_, buf_.data(), buf_.size(), error);
  if (n < 0) throw FatalIoError{error, path_};
  pos_ = 0;
  end_ = static_cast<size_t>(n);
  const void* z = memchr(buf_.data(), kCtrlZ, end_);
  ctrlZ_ = z == nullptr ? end_ : static_cast<const char*>(z) - buf_.data();
  return n > 0;
}

std::string_view TextFile::searchText() {
  if (!fill()) return {};
  if (ctrlZ_ < pos_) {  // the Ctrl-Z found last was read as a character: search on behind it
    const void* z = memchr(buf_.data() + pos_, kCtrlZ, end_ - pos_);
    ctrlZ_ = z == nullptr ? end_ : static_cast<const char*>(z) - buf_.data();
  }
  return std::string_view(buf_.data() + pos_, ctrlZ_ - pos_);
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
    if (fill() && buf_[pos_] == static_cast<char>(kLF)) ++pos_;
    return;
  }
}

template <typename TakePiece>
void TextFile::readLineInPieces(TakePiece takePiece) {
  do {
    const std::string_view text = availableText();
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
    if (out.size() < capacity) out.append(piece.substr(0, capacity - out.size()));
  });
}

void TextFile::copyLine(TextFile& out) {
  readLineInPieces([&](std::string_view piece) { out.write(piece); });
  out.writeLineEnd();
}

void TextFile::writeBuffered(std::string_view text) {
  requireMode(Mode::Write);
  while (!text.empty()) {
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

void TextFile::startBuffer() {
  if (buf_.empty()) buf_.resize(kBufferSize);
  pos_ = end_ = 0;
  syncInSteps_ = false;
  written_ = stepStart_ = 0;
}

void TextFile::startStepSync() {
  if (stepSync_.joinable()) {
    if (!stepDone_.load(std::memory_order_acquire)) return;  // the last step is on its way still
    finishStepSync(true);
  }
  stepDone_.store(false, std::memory_order_relaxed);
  try {
    stepSync_ = std::thread([this, file = file_] {
      stepError_ = syncFileData(file);
      stepDone_.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    return;  // no thread to be had: the final sync does all the work
  }
  stepStart_ = written_;
}

void TextFile::finishStepSync(bool report) {
  if (!stepSync_.joinable()) return;
  stepSync_.join();
  // The failure of a step is the file's: the final sync may no longer see it.
  if (report && stepError_ != 0) throw FatalIoError{stepError_, path_};
}

void TextFile::flush() {
  if (end_ == 0) return;
  if (fs_.injectFault(IoOp::Write)) throw FatalIoError{FileSystem::kInjectedError, path_};
  int error = 0;
  if (!writeFileHandle(file_, buf_.data(), end_, error)) throw FatalIoError{error, path_};
  written_ += end_;
  end_ = 0;
  if (syncInSteps_ && written_ - stepStart_ >= kSyncStep) startStepSync();
}

}  // namespace kelvoran
