// TextFile: the text stream every file of the program is read and written through. A line ends
// at a carriage return (a line feed right behind it belongs to the line end; any other line feed
// is an ordinary character); the text ends at the physical end or in front of the first Ctrl-Z;
// lines are written with CR LF. A Unix text's line feeds reach the readers as CR LF, and a UTF-8
// byte order mark at the start is passed over (line_ends.h). Buffered: no system call per
// character. Output that replaces a user's file is written under a temporary name and committed
// onto it whole, synced in steps as it is written where it is large (replacing_output.h); a
// temporary file that was not committed goes when the stream is discarded or destroyed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/line_ends.h"
#include "platform/replacing_output.h"

namespace kelvoran {

class TextFile {
 public:
  static constexpr uint8_t kCtrlZ = 26;
  static constexpr uint8_t kCR = 13;
  static constexpr uint8_t kLF = 10;

  explicit TextFile(FileSystem& fs) : fs_(fs), output_(fs) {}
  ~TextFile() { discard(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Binds the stream to a name (relative to the current directory, or absolute); the name is
  // looked up without regard to case when the stream is opened.
  // A temporary file the stream was bound to is discarded first.
  void bind(std::string path);
  const std::string& path() const { return path_; }
  // The name a failure of this stream is reported with: the user's file that a temporary file
  // stands for, else the stream's own name.
  const std::string& reportName() const {
    return output_.holds() && !output_.shownName().empty() ? output_.shownName() : path_;
  }

  // Opens for reading; only regular files open. The try forms answer failure with false, the
  // others throw FatalIoError. A text whose first carriage return or line feed is a line feed is
  // a Unix text: each of its line feeds reaches the readers as a carriage return and a line feed
  // (a carriage return in front of one is part of that line end). A UTF-8 byte order mark at the
  // start is no part of the text. LineFeeds::AsTheyStand keeps every line end as the file holds
  // it, for readers that take CR, LF and CR LF alike.
  bool tryOpenRead(LineFeeds feeds = LineFeeds::AsDos);
  void openRead(LineFeeds feeds = LineFeeds::AsDos);
  // Opens a file the program wrote itself, or one to be copied byte for byte, by the DOS rules
  // alone: no mark is passed over and no line end is added.
  void openReadAsWritten();
  // Whether the file being read is UTF-16: it begins with a UTF-16 mark (FF FE or FE FF), or
  // its start reads as UTF-16 without one (readsAsUtf16). Every job that reads a text asks this.
  bool startsWithUtf16() {
    fill();
    return utf16_;
  }
  // Right after opening for reading: the text as the readers will get it from the first 64 KiB
  // of the file (after a byte order mark), and in goesOn whether the file is longer.
  std::string_view head(bool& goesOn) {
    fill();
    goesOn = firstReadFull_;
    return std::string_view(buf_.data() + pos_, end_ - pos_);
  }
  bool tryCreate();
  void create();
  void openAppend();
  // Creates a new file under a fresh hidden name in dir that no file has yet and binds the
  // stream to it: a temporary file, registered so that a signal removes it, reported as
  // shownName, and removed by discard unless committed.
  void createFresh(const std::string& dir, const std::string& shownName = "");
  // Output that will replace the file `name` whole, or create it: a temporary file beside the
  // file that name leads to (a symbolic link is followed), so that commit can move it there in
  // one step. Refused before anything is made where the file may not be replaced (a directory,
  // a write-protected file; FileSystem::replaceRefusal). The try form answers failure with
  // false and openError() set; the other throws FatalIoError.
  bool tryCreateReplacing(const std::string& name);
  void createReplacing(const std::string& name);
  // The file a replacing stream's commit will replace; empty for any other stream.
  const std::string& target() const { return output_.target(); }
  // Flushes, syncs and closes the replacing stream's output and moves it onto its target, which
  // keeps the earlier file's permission bits and owner; the stream is then bound to the name it
  // was created for. On failure (FatalIoError) the earlier file stands as it was.
  void commit();
  // Whether the stream holds a temporary file that is not committed (a replacing or fresh
  // output, or one handed over).
  bool holdsOutput() const { return output_.holds(); }
  // Hands a closed replacing output, not committed, to `to`, which may then read it and commit or
  // discard it; this stream is left bound to the name the output was created for.
  void handOver(TextFile& to);
  // A closed replacing output's commit goes onto target instead, reported as shownName.
  void retarget(const std::string& target, const std::string& shownName) {
    output_.retarget(target, shownName);
  }
  // For a closed, synced replacing output that is to become a backup later: its file gets the
  // hidden name of a copy in waiting for its target (FileSystem::setAside), which the stream
  // gives up and returns; no discard removes it then.
  std::string setAside();
  // Closes the stream without writing what is buffered and ignoring every failure, and removes
  // a temporary file that was not committed: the way out of a job that failed. Nothing happens
  // to a stream that is closed and no temporary file.
  void discard() noexcept;
  // Closing a stream that is not open does nothing.
  void close();
  // Flushes, syncs to the disk and closes: for output that will replace a user's file.
  void closeSynced();
  // For output that closeSynced will end: from now on, every few MiB written are synced to the
  // disk in the background while the program goes on writing, so that the final sync, which
  // waits, finds little left (a virtual machine's disk may write only when told to sync). Until
  // the stream is opened again.
  void syncInSteps() { output_.syncInSteps(); }
  bool isOpen() const { return file_ != kNoFile; }
  // The system's error number of the last open that failed (a try form's false).
  int openError() const { return openError_; }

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
  // The line of the Ctrl-Z that ends the text, counted from 1, when anything but the usual end of
  // a DOS file follows it (only carriage returns, line feeds, blanks and further Ctrl-Z
  // characters); 0 when none does or the text ends at the physical end. The next Ctrl-Z from
  // the read position on is the one tested: at the start of a file its first, at the end of its
  // text the one there. Lines end as editors show them: at a carriage return, and at a line feed
  // that does not follow one. Reads the rest of the file; the stream is then at its physical end.
  int64_t earlyCtrlZLine();
  // Writes everything from the read position to the physical end to `out`, byte for byte.
  void copyRest(TextFile& out);

  void write(std::string_view text) {
    if (mode_ == Mode::Write && text.size() <= buf_.size() - end_) {
      std::memcpy(buf_.data() + end_, text.data(), text.size());
      end_ += text.size();
    } else {
      writeBuffered(text);
    }
  }
  void writeChar(char c);
  // The bytes written to an output stream since it was created.
  uint64_t size() const { return written_ + end_; }
  // Cuts an output stream back to its first `bytes` bytes; writing goes on from there.
  void truncate(uint64_t bytes);
  void writeLineEnd() { write("\r\n"); }
  void writeLine(std::string_view text) {
    write(text);
    writeLineEnd();
  }

 private:
  enum class Mode { Closed, Read, Write };
  // False with the system's error number in openError_.
  bool openHandle(FileOpen how);
  bool openTemporary(const std::string& dir, const std::string& shownName);
  // The read itself: up to size bytes into to, 0 at the physical end.
  size_t readBytes(char* to, size_t size);
  // On the first read: passes over a byte order mark and notes a UTF-16 text.
  void takeMark();
  // Until the first carriage return or line feed: looks for it in the buffer; for a Unix text,
  // the rest of the buffer is expanded and the raw buffer made.
  void decideLineEnds();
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

  FileSystem& fs_;
  std::string path_;
  FileHandle file_ = kNoFile;
  int openError_ = 0;  // why the last open failed
  Mode mode_ = Mode::Closed;
  ReplacingOutput output_;  // path_'s temporary file, while the stream holds one
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
  uint64_t bufferStart_ = 0;  // the file offset of the buffer's first byte
  size_t ctrlZ_ = 0;  // the first Ctrl-Z at or after the buffer's start of the last search, or end_
  // Reading: the line ends so far, and for a Unix text the bytes as read, before the expansion
  // into buf_, and whether the last of them was a carriage return.
  LineEnds lineEnds_ = LineEnds::Undecided;
  std::vector<char> raw_;
  bool crBehind_ = false;
  bool atStart_ = false;  // nothing read yet: the mark is still to be looked at
  bool utf16_ = false;
  bool firstReadFull_ = false;
  uint64_t written_ = 0;  // bytes written to the file since it was opened
};

}  // namespace kelvoran
