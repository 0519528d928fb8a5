#pragma once
// The seam to the programmer: byte transfers at 16-bit I/O ports and the clock that
// the delays wait on. Backends: the simulated programmer (default), direct x86 I/O
// ports, the Linux parallel-port device; a trace wrapper records what passes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// The time base of a backend. Hardware backends use the monotonic clock; the
// simulator keeps virtual time that waiting advances at once.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t now_ns() const = 0;
  // The time now for records and measurements. On hardware it is now_ns(); the
  // simulator charges every now_ns() read the time a clock read takes, and this one
  // reads for free, so observing never moves virtual time.
  virtual std::uint64_t peek_ns() const { return now_ns(); }
  // Returns at or after the given time, never before.
  virtual void wait_until_ns(std::uint64_t deadline_ns) = 0;
  void wait_ns(std::uint64_t ns) { wait_until_ns(now_ns() + ns); }
  // wait_ns for a wait the program names (a delay routine, a pulse floor); a clock that
  // accounts for its time keeps each step's share. `step` has static storage.
  virtual void wait_step_ns(std::uint64_t ns, std::string_view step) { wait_ns(ns); }
  // BIOS timer tick count (INT 1Ah): 1193182 / 65536 ticks a second since start.
  virtual std::uint32_t bios_ticks() const {
    return std::uint32_t((now_ns() / 1000) * 1193182ull / 65536ull / 1000000ull);
  }
};

// One OUT or IN of a run of transfers; an IN's value is what it read once the run is made.
struct BusTransfer {
  std::uint16_t port;
  std::uint8_t value;
  bool in;
};

// One latch access of a latch run (port/latch_run.hpp): when `select`, `code` first goes
// to the index port; then `value` goes to the data port or, when `in`, is read from it.
struct LatchTransfer {
  std::uint8_t code;
  std::uint8_t value;
  bool select;
  bool in;
};

class PortBus {
 public:
  virtual ~PortBus() = default;
  // OUT / IN of one byte. The latch protocol writes the index to base and data to
  // and from base + 2.
  virtual void out(std::uint16_t port, std::uint8_t value) = 0;
  virtual std::uint8_t in(std::uint16_t port) = 0;
  // A write to base + 2 made directly, outside the select-then-data protocol
  // (the reset hooks); a backend may treat it as any other OUT.
  virtual void out_direct(std::uint16_t port, std::uint8_t value) { out(port, value); }
  // A latch select and its data transfer: `code` to `idport`, then `value` out to (or the
  // pins in from) `dataport`, exactly as the two calls make them. A bus that can make the
  // pair in one call overrides these.
  virtual void latch_out(std::uint16_t idport, std::uint16_t dataport, std::uint8_t code, std::uint8_t value) {
    out(idport, code);
    out(dataport, value);
  }
  virtual std::uint8_t latch_in(std::uint16_t idport, std::uint16_t dataport, std::uint8_t code) {
    out(idport, code);
    return in(dataport);
  }
  // Transfers made back to back, in order, each exactly as out() or in() would make it.
  // A bus that can make a run more cheaply than call by call overrides this; the others
  // (trace wrappers, hardware) make them one at a time.
  virtual void transfer(std::span<BusTransfer> run) {
    for (BusTransfer& t : run) {
      if (t.in) t.value = in(t.port);
      else out(t.port, t.value);
    }
  }
  // Latch accesses at index port `idport` and data port `dataport`, back to back: the
  // transfers they stand for, in order, each exactly as transfer() makes it. A bus that
  // can make them more cheaply overrides this; the others make them as transfers.
  virtual void latch_transfer(std::uint16_t idport, std::uint16_t dataport, std::span<LatchTransfer> run) {
    constexpr std::size_t kChunk = 64;
    std::array<BusTransfer, 2 * kChunk> buffer;
    for (std::size_t first = 0; first < run.size(); first += kChunk) {
      const std::span<LatchTransfer> chunk = run.subspan(first, std::min(kChunk, run.size() - first));
      std::size_t n = 0;
      for (const LatchTransfer& t : chunk) {
        if (t.select) buffer[n++] = {idport, t.code, false};
        buffer[n++] = {dataport, t.in ? std::uint8_t(0) : t.value, t.in};
      }
      transfer({buffer.data(), n});
      n = 0;
      for (LatchTransfer& t : chunk) {
        n += t.select;
        if (t.in) t.value = buffer[n].value;
        ++n;
      }
    }
  }
  // Whether a programmer answers at this base (the I/O base-address menu asks).
  virtual bool programmer_present(std::uint16_t base) = 0;
  virtual Clock& clock() = 0;
};

}  // namespace platform
