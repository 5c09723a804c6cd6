// TextFile: the DOS text stream every file of the program is read and written through. A line
// ends at a carriage return (a line feed right behind it belongs to the line end; any other line
// feed is an ordinary character); the text ends at the physical end or in front of the first
// Ctrl-Z; lines are written with CR LF. Buffered: no system call per character; output that is
// to be synced can be synced in steps in the background as it is written.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_handle.h"
#include "platform/file_system.h"

namespace kelvoran {

class TextFile {
 public:
  static constexpr uint8_t kCtrlZ = 26;
  static constexpr uint8_t kCR = 13;
  static constexpr uint8_t kLF = 10;

  explicit TextFile(FileSystem& fs) : fs_(fs) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Binds the stream to a name (relative to the current directory, or absolute); the name is
  // looked up without regard to case when the stream is opened.
  void bind(std::string path) { path_ = std::move(path); }
  const std::string& path() const { return path_; }

  // Opens for reading; only regular files open. The try forms answer failure with false, the
  // others throw FatalIoError.
  bool tryOpenRead();
  void openRead();
  bool tryCreate();
  void create();
  void openAppend();
  // Creates a new file under a fresh name in dir that no file has yet, binds the stream to it and
  // registers it as a temporary file until it is renamed or deleted.
  void createFresh(const std::string& dir);
  // Closing a stream that is not open does nothing.
  void close();
  // Flushes, syncs to the disk and closes: for output that will replace a user's file.
  void closeSynced();
  // For output that closeSynced will end: from now on, every few MiB written are synced to the
  // disk in the background while the program goes on writing, so that the final sync, which
  // waits, finds little left (a virtual machine's disk may write only when told to sync). Until
  // the stream is opened again.
  void syncInSteps() { syncInSteps_ = true; }
  bool isOpen() const { return file_ != kNoFile; }

  // The character tests and reads are inline: readers call them per line or per character.
  // The end-of-text test: true when the next character is a Ctrl-Z or there is none.
  bool eof() { return !fill() || static_cast<uint8_t>(buf_[pos_]) == kCtrlZ; }
  // The end-of-line test: true at a carriage return or at the end of the text.
  bool eoln() {
    if (!fill()) return true;
    const auto c = static_cast<uint8_t>(buf_[pos_]);
    return c == kCR || c == kCtrlZ;
  }
  // The next character; at the physical end 26, consuming nothing. A Ctrl-Z is returned (and
  // passed) like any other character.
  uint8_t readChar() { return fill() ? static_cast<uint8_t>(buf_[pos_++]) : kCtrlZ; }
  // The next character without consuming it; -1 at the physical end.
  int peek() { return fill() ? static_cast<uint8_t>(buf_[pos_]) : -1; }
  // The characters buffered from the read position on (refilled when empty; empty at the
  // physical end), and consuming n of them: for readers that scan a line in bulk.
  std::string_view available() {
    return fill() ? std::string_view(buf_.data() + pos_, end_ - pos_) : std::string_view();
  }
  // The same, up to the end of the text: in front of the next Ctrl-Z (empty there), which is
  // searched once per buffer and not per line.
  std::string_view availableText() {
    if (pos_ < end_ && ctrlZ_ >= pos_) return std::string_view(buf_.data() + pos_, ctrlZ_ - pos_);
    return searchText();
  }
  void consume(size_t n) { pos_ += n; }
  // Passes over everything up to and including the next carriage return and a line feed
  // directly behind it; at the end of the text it passes over nothing.
  void skipLine();
  // Reads a line, keeping its first capacity characters; the rest of the line is skipped. At the
  // end of the text the line is empty.
  void readLine(std::string& out, size_t capacity);
  // Reads a line as readLine does, whole, and writes it with a line end to `out`, piece by piece
  // as the buffer holds it.
  void copyLine(TextFile& out);

  void write(std::string_view text) {
    if (mode_ == Mode::Write && text.size() <= buf_.size() - end_) {
      std::memcpy(buf_.data() + end_, text.data(), text.size());
      end_ += text.size();
    } else {
      writeBuffered(text);
    }
  }
  void writeChar(char c);
  void writeLineEnd() { write("\r\n"); }
  void writeLine(std::string_view text) {
    write(text);
    writeLineEnd();
  }

 private:
  enum class Mode { Closed, Read, Write };
  // False with the system's error number in openError_.
  bool openHandle(FileOpen how);
  void requireMode(Mode mode);
  bool fill() { return pos_ < end_ || refill(); }  // false at the physical end
  bool refill();
  std::string_view searchText();
  void writeBuffered(std::string_view text);
  // Hands each piece of the line up to its end to takePiece, then passes the line end.
  template <typename TakePiece>
  void readLineInPieces(TakePiece takePiece);
  void startBuffer();
  void flush();
  void startStepSync();
  // Waits for the step's sync in the background, if any; `report` throws its failure.
  void finishStepSync(bool report);

  FileSystem& fs_;
  std::string path_;
  FileHandle file_ = kNoFile;
  int openError_ = 0;
  Mode mode_ = Mode::Closed;
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
  size_t ctrlZ_ = 0;  // the first Ctrl-Z at or after the buffer's start of the last search, or end_
  bool syncInSteps_ = false;
  uint64_t written_ = 0;    // bytes written to the file since it was opened
  uint64_t stepStart_ = 0;  // of these, the bytes that a step's sync has been started for
  // The step's sync runs on a thread of its own, which sets stepError_ and then stepDone_;
  // it is joined before the next step, and before the file is closed.
  std::thread stepSync_;
  std::atomic<bool> stepDone_ = false;
  int stepError_ = 0;
};

}  // namespace kelvoran
