// The tests' fault plan: one count over every kind of operation, as the fault sweep steps
// through a job.
#include "file_faults.h"

namespace kelvoran::test {

bool FileFaults::fails(IoOp) {
  ++operations_;
  if (watch_) watch_(operations_);
  return failAt_ != 0 && operations_ == failAt_;
}

}  // namespace kelvoran::test
