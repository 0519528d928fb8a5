#pragma once
// The abort poll of the device operations and the COUNTER display beside it.

#include <cstdint>

#include "operations/desk.hpp"

namespace operations {

// The value field of the target zone's COUNTER box: the device address while an
// operation runs. The field's cell is the frame's; the operations only write into it.
class CounterDisplay {
 public:
  CounterDisplay(console::Console& console, int row, int column, int digits)
      : console_(console), row_(row), column_(column), digits_(digits) {}

  // dspcount: curadr as upper-case hex digits, characters only (the attributes stay).
  void dspcount();
  // curadr = address, written when address is a multiple of every.
  void show(std::uint32_t address, std::uint32_t every = 1);

  std::uint32_t curadr = 0;

 private:
  console::Console& console_;
  int row_, column_, digits_;
};

class AbortPoll {
 public:
  // flag_first: a key already pushed back is not read again (the reference form); some
  // programs' polls read whatever waits.
  explicit AbortPoll(Desk& desk, bool flag_first = true) : desk_(desk), flag_first_(flag_first) {}

  // intrup: 1 for ESC; any other key is pushed back once, and the flag set, so that it
  // answers the next prompt; 0 when no key waits. Each poll also refreshes the COUNTER
  // display while one is installed: there is no timer tick to do it.
  int intrup();
  void install(CounterDisplay* counter) { counter_ = counter; }

 private:
  Desk& desk_;
  bool flag_first_;
  CounterDisplay* counter_ = nullptr;
};

}  // namespace operations
