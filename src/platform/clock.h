// Clock: the date and time of day for the job log header; the system clock gives local time,
// tests use a fixed one.
#pragma once

namespace kelvoran {

struct DateTime {
  int day = 1, month = 1, year = 2000, hour = 0, minute = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime now() const override { return at_; }

 private:
  DateTime at_;
};

}  // namespace kelvoran
