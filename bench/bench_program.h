// The program state a measured job or viewer runs on, as the jobs find it after start-up: a
// console fed by the measurement's keys, the file system, the clock at 5.3.2003, 9:07, and the
// message table loaded from the scratch directory.
#pragma once

#include "core/program_state.h"
#include "data/message_table.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"

namespace kelvoran::bench {

class BenchProgram {
 public:
  explicit BenchProgram(ConsoleFrontEnd& keys) : console_(keys), state_(console_, files_, clock_) {
    loadMessageTable(state_);
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  ProgramState& state() { return state_; }

 private:
  Console console_;
  FileSystem files_;
  FixedClock clock_{{5, 3, 2003, 9, 7}};
  ProgramState state_;
};

}  // namespace kelvoran::bench
