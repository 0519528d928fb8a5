#pragma once
// The simulated programmer behind the two ports: the index register at base, data
// at base + 2, the write-only latches, the read indices (pins, model signature,
// start button, adaptor identity), the LED, the supplies and the 40-pin socket.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/port_bus.hpp"
#include "sim/button.hpp"
#include "sim/chip_model.hpp"
#include "sim/config.hpp"
#include "sim/socket.hpp"
#include "sim/virtual_clock.hpp"

namespace sim {

// Thrown by a port transfer that broke a part's electrical rules when the simulator
// is told to stop at the first breach; what() names the breach.
class BreachStop : public std::runtime_error {
 public:
  explicit BreachStop(const Breach& breach)
      : std::runtime_error("the simulated part's electrical rules were broken: " + breach.text()) {}
};

// A write made with out_direct (the reset hooks).
struct DirectWrite {
  std::uint16_t port;
  std::uint8_t value;
  std::uint64_t time_ns;
  friend bool operator==(const DirectWrite&, const DirectWrite&) = default;
};

class SimulatedProgrammer final : public platform::PortBus {
 public:
  explicit SimulatedProgrammer(SimConfig config = {});
  SimulatedProgrammer(const SimulatedProgrammer&) = delete;
  SimulatedProgrammer& operator=(const SimulatedProgrammer&) = delete;

  // Inline: a DRAM pass makes hundreds of millions of transfers.
  void out(std::uint16_t port, std::uint8_t value) override {
    count_transfer();
    if (!config_.present) return;
    if (port == config_.base) index_ = value;
    else if (port == data_port_) write_latch(index_, value);
  }
  std::uint8_t in(std::uint16_t port) override {
    count_transfer();
    if (!config_.present || port != data_port_) return 0xFF;
    return read_index(index_, chip_.get());
  }
  // A select and its data transfer in one call; the clock moves by both before the part acts.
  void latch_out(std::uint16_t idport, std::uint16_t dataport, std::uint8_t code, std::uint8_t value) override {
    if (!at_ports(idport, dataport)) return PortBus::latch_out(idport, dataport, code, value);
    count_transfers(2);
    index_ = code;
    write_latch(code, value);
  }
  std::uint8_t latch_in(std::uint16_t idport, std::uint16_t dataport, std::uint8_t code) override {
    if (!at_ports(idport, dataport)) return PortBus::latch_in(idport, dataport, code);
    count_transfers(2);
    index_ = code;
    return read_index(code, chip_.get());
  }
  // The same transfers, without a call through the interface for each.
  void transfer(std::span<platform::BusTransfer> run) override;
  void latch_transfer(std::uint16_t idport, std::uint16_t dataport, std::span<platform::LatchTransfer> run) override;
  // Recorded; a direct write to base + 2 loads no latch. Elsewhere it acts as out().
  void out_direct(std::uint16_t port, std::uint8_t value) override;
  bool programmer_present(std::uint16_t base) override { return config_.present && base == config_.base; }
  VirtualClock& clock() override { return clock_; }
  const VirtualClock& clock() const { return clock_; }

  // The socket: an empty socket drives nothing, so its pins read as the latches.
  void plug(std::unique_ptr<ChipModel> chip);
  std::unique_ptr<ChipModel> unplug();
  ChipModel* chip() const { return chip_.get(); }
  Socket& socket() { return socket_; }
  const Socket& socket() const { return socket_; }

  StartButton& button() { return button_; }
  // Every breach of the electrical rules the parts in the socket recorded.
  BreachLog& breaches() { return breaches_; }
  const BreachLog& breaches() const { return breaches_; }
  // The over-current line: index E7h bit 1 reads set while it is raised.
  void raise_overcurrent(bool raised) { overcurrent_ = raised; }
  const SimConfig& config() const { return config_; }

  // What a latch holds now (never readable through the ports).
  std::uint8_t latch(std::uint8_t code) const { return latches_[code]; }
  bool led_on() const { return latches_[latch::kOther1] & latch::kLedBit; }
  // VCC DAC at 91h and F6h at 0Fh (or 8Fh): the model test is set up.
  bool model_test_set_up() const;
  const std::vector<DirectWrite>& direct_writes() const { return direct_writes_; }
  // Port transfers made so far (each costs config().transfer_ns).
  std::uint64_t transfers() const { return transfers_; }

  // The run loop for the part in the socket, of type Part (ChipModel::run_loop).
  template <class Part>
  static void run_loop_for(SimulatedProgrammer& programmer, std::span<platform::LatchTransfer> run) {
    Part& part = static_cast<Part&>(*programmer.chip_);
    if (programmer.watch_breaches_) programmer.latch_run<true>(&part, run);
    else programmer.latch_run<false>(&part, run);
  }

 private:
  // What a transfer at each index reaches: a write the latch and then the part; a read
  // a TTL group's pins (with the model's own bits at two indices) or another index. A supply
  // latch (DAC or switch) has the socket work out its levels again.
  enum Route : std::uint8_t { kWritable = 1, kChipActs = 2, kTtlGroup = 4, kModelBits = 8, kSupply = 16 };

  void write_latch(std::uint8_t code, std::uint8_t value) {
    if (load_latch(code, value)) chip_acts<true>(chip_.get(), code);
  }
  // The latch takes the value; true when it changed and the part acts on it.
  bool load_latch(std::uint8_t code, std::uint8_t value) {
    const std::uint8_t route = route_[code], was = latches_[code];
    if (!(route & kWritable) || was == value) return false;
    latches_[code] = value;
    if (route & kTtlGroup) socket_.ttl_moved(code, was ^ value);
    else if (route & kSupply) socket_.supplies_moved();
    return route & kChipActs;
  }
  // `may_watch` false: the caller knows the simulator is not told to stop at a breach.
  template <bool may_watch, class Part>
  void chip_acts(Part* part, std::uint8_t code) {
    if (!may_watch || !watch_breaches_) return part->latch_changed(socket_, code);
    const std::size_t seen = breaches_.entries().size();
    part->latch_changed(socket_, code);
    stop_at_breach(seen);
  }
  template <bool may_watch = true, class Part = ChipModel>
  std::uint8_t read_index(std::uint8_t index, Part* part = nullptr) {
    const std::uint8_t route = route_[index];
    if (!(route & kTtlGroup)) return read_other(index);
    const std::uint8_t pins = read_pins<may_watch>(part, index - latch::kTtl);
    if (route & kModelBits) return model_bits(index, pins);
    return pins;
  }
  template <bool may_watch, class Part>
  std::uint8_t read_pins(Part* part, int group) {
    if (part) {
      if (!may_watch || !watch_breaches_) {
        part->before_read(socket_, group);
      } else {
        const std::size_t seen = breaches_.entries().size();
        part->before_read(socket_, group);
        stop_at_breach(seen);
      }
    }
    return socket_.read_byte(group);
  }
  // The data transfer of a run at the latch selected: a read taken, or a write loaded and
  // the part told. The transfers are counted (the clock moved) only before anything that
  // may look at the clock or throw. `part` is the part in the socket, or null.
  template <bool may_watch, class Part>
  [[gnu::always_inline]] void data_transfer(Part* part, std::uint8_t index, bool in, std::uint8_t& value,
                                            std::uint64_t& uncounted) {
    if (in) {
      count_transfers(std::exchange(uncounted, 0));
      value = read_index<may_watch>(index, part);
    } else if (load_latch(index, value)) {
      count_transfers(std::exchange(uncounted, 0));
      chip_acts<may_watch>(part, index);
    }
  }
  // Each element of a run made by `make(element, index, uncounted)`, the latch selected
  // kept in a register and the index register set from it at the end or when it throws.
  template <class Element, class Make>
  [[gnu::always_inline]] void make_run(std::span<Element> run, Make make) {
    std::uint8_t index = index_;
    std::uint64_t uncounted = 0;
    try {
      for (Element& t : run) make(t, index, uncounted);
    } catch (...) {
      index_ = index;
      throw;
    }
    index_ = index;
    count_transfers(uncounted);
  }
  template <bool may_watch, class Part>
  void transfer_run(Part* part, std::span<platform::BusTransfer> run) {
    const std::uint16_t base = config_.base, data = data_port_;
    make_run(run, [&](platform::BusTransfer& t, std::uint8_t& index, std::uint64_t& uncounted) {
      ++uncounted;
      if (t.port == data) data_transfer<may_watch>(part, index, t.in, t.value, uncounted);
      else if (t.port == base && !t.in) index = t.value;
      else if (t.in) t.value = 0xFF;
    });
  }
  // The same for latch accesses at this programmer's ports.
  template <bool may_watch, class Part>
  void latch_run(Part* part, std::span<platform::LatchTransfer> run) {
    make_run(run, [&](platform::LatchTransfer& t, std::uint8_t& index, std::uint64_t& uncounted) {
      uncounted += 1 + t.select;
      if (t.select) index = t.code;
      data_transfer<may_watch>(part, index, t.in, t.value, uncounted);
    });
  }
  bool at_ports(std::uint16_t idport, std::uint16_t dataport) const {
    return config_.present && idport == config_.base && dataport == data_port_;
  }
  // The part's routes, after a part was plugged or unplugged.
  void route_to_chip();
  // A run with no programmer at the ports: counted, every read FFh.
  void absent(std::span<platform::BusTransfer> run);
  // The indices other than the TTL groups' pins.
  std::uint8_t read_other(std::uint8_t index);
  // The model signature and the earlier model's button on the pins of E1h and E4h.
  std::uint8_t model_bits(std::uint8_t index, std::uint8_t pins);
  // Ends the run at the first breach recorded since `seen` entries.
  void stop_at_breach(std::size_t seen);
  void count_transfer() { count_transfers(1); }
  void count_transfers(std::uint64_t n) {
    transfers_ += n;
    clock_.advance_ns(n * config_.transfer_ns);
  }

  SimConfig config_;
  VirtualClock clock_;
  BreachLog breaches_;
  std::array<std::uint8_t, 256> latches_{};
  std::array<std::uint8_t, 256> route_{};
  Socket socket_;
  std::unique_ptr<ChipModel> chip_;
  ChipModel::RunLoop run_loop_ = nullptr;  // the part's own latch-run loop, if it has one
  StartButton button_;
  std::vector<DirectWrite> direct_writes_;
  std::uint16_t data_port_;  // base + 2
  std::uint8_t index_ = 0;
  bool overcurrent_ = false;
  std::uint64_t transfers_ = 0;
  // Told to stop at the first breach, and none has ended the run yet: only then does a
  // transfer look for new entries in the log.
  bool watch_breaches_;
};

}  // namespace sim
