#pragma once
// A bus that records every transfer and passes it on to the bus it wraps.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/port_bus.hpp"

namespace platform {

enum class TransferKind : std::uint8_t { Out, In, OutDirect };

struct PortTransfer {
  TransferKind kind;
  std::uint16_t port;
  std::uint8_t value;    // written, or read back
  std::uint64_t time_ns; // the wrapped bus's clock when the transfer was made
  friend bool operator==(const PortTransfer&, const PortTransfer&) = default;
};

// One latch access decoded from the select-then-data protocol at a base address.
struct LatchAccess {
  enum class Kind : std::uint8_t { Write, Read, Direct } kind;
  std::uint8_t code;   // the selected latch or read index (0 for Direct)
  std::uint8_t value;  // written, or read back
  friend bool operator==(const LatchAccess&, const LatchAccess&) = default;
};

class TracingPortBus final : public PortBus {
 public:
  explicit TracingPortBus(PortBus& inner) : inner_(inner) {}

  void out(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t in(std::uint16_t port) override;
  void out_direct(std::uint16_t port, std::uint8_t value) override;
  bool programmer_present(std::uint16_t base) override { return inner_.programmer_present(base); }
  Clock& clock() override { return inner_.clock(); }

  const std::vector<PortTransfer>& transfers() const { return transfers_; }
  void clear() { transfers_.clear(); }
  // While off, transfers pass through unrecorded.
  void set_recording(bool on) { recording_ = on; }
  PortBus& inner() { return inner_; }

 private:
  void record(TransferKind kind, std::uint16_t port, std::uint8_t value);

  PortBus& inner_;
  std::vector<PortTransfer> transfers_;
  bool recording_ = true;
};

// A bus that writes every transfer, one to_string line each, to a file and passes it on
// to the bus it owns: what a run did to the latches, for the user to read.
class TraceFileBus final : public PortBus {
 public:
  // Told once, when the file can no longer be written (a reader of a pipe that went
  // away, a full disk): the trace stops there and the run goes on. The last lines,
  // written as the bus is destroyed, fail untold.
  using Dropped = std::function<void(const std::string& message)>;
  // The file is created or truncated; a FIFO or a device is written into (opened
  // without blocking: a FIFO with no reader is refused). nullptr and error set when it
  // does not open.
  static std::unique_ptr<TraceFileBus> open(const std::filesystem::path& file, std::unique_ptr<PortBus> inner,
                                            std::string& error, Dropped dropped = {});
  ~TraceFileBus() override;
  TraceFileBus(const TraceFileBus&) = delete;
  TraceFileBus& operator=(const TraceFileBus&) = delete;

  void out(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t in(std::uint16_t port) override;
  void out_direct(std::uint16_t port, std::uint8_t value) override;
  bool programmer_present(std::uint16_t base) override { return inner_->programmer_present(base); }
  Clock& clock() override { return inner_->clock(); }
  PortBus& inner() { return *inner_; }
  // Whether the file is still being written.
  bool writing() const { return fd_ >= 0; }

 private:
  TraceFileBus(int fd, std::string name, std::unique_ptr<PortBus> inner, Dropped dropped)
      : fd_(fd), name_(std::move(name)), inner_(std::move(inner)), dropped_(std::move(dropped)) {}
  void write(TransferKind kind, std::uint16_t port, std::uint8_t value, std::uint64_t time_ns);
  void flush();

  int fd_;
  std::string name_;
  std::string pending_;  // lines not yet written
  std::unique_ptr<PortBus> inner_;
  Dropped dropped_;
};

// The latch writes and index reads of a trace at `base` (select at base, each data
// transfer at base + 2 given the code selected last) and the direct writes to
// base + 2. Transfers at other ports, and data transfers before the first select,
// are left out: compare the raw transfers where those matter.
std::vector<LatchAccess> latch_accesses(const std::vector<PortTransfer>& trace, std::uint16_t base);

// "out 2E0 E7 @1000" / "in 2E2 FF @3000" / "direct 2E2 00 @0": one line per transfer.
std::string to_string(const PortTransfer& transfer);
std::string to_string(const LatchAccess& access);  // "E7=91", "E1?5D", "direct 00"

}  // namespace platform
