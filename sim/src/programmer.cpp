#include "sim/programmer.hpp"

#include <utility>

namespace sim {

namespace {

// Power-on values: the idle state. TTL outputs high; 0F6h at 80h and extended
// latch 06h at FFh on the later model; everything else 0. Only the latches the model
// has are writable.
void power_on(std::array<std::uint8_t, 256>& latches, std::array<std::uint8_t, 256>& route, std::uint8_t writable,
              Model model) {
  for (int code = latch::kTtl; code <= latch::kSwitchF8; ++code) route[code] = writable;
  for (int g = 0; g < 5; ++g) latches[latch::kTtl + g] = 0xFF;
  if (model == Model::Later) {
    for (int code = latch::kExtendedFirst; code <= latch::kExtendedLast; ++code) route[code] = writable;
    latches[latch::kVhhEnableC + 1] = 0x80;
    latches[0x06] = 0xFF;
  }
}

}  // namespace

SimulatedProgrammer::SimulatedProgrammer(SimConfig config)
    : config_(std::move(config)), clock_(config_.clock_read_ns), socket_(latches_, clock_, config_, breaches_),
      data_port_(std::uint16_t(config_.base + 2)),
      overcurrent_(config_.overcurrent),
      watch_breaches_(config_.stop_at_breach) {
  power_on(latches_, route_, kWritable, config_.model);
  for (int g = 0; g < 5; ++g) route_[latch::kTtl + g] |= kTtlGroup;
  for (int code = 0; code < 256; ++code)
    if (Socket::supply_latch(std::uint8_t(code))) route_[code] |= kSupply;
  route_[latch::kSignatureIndex] |= kModelBits;
  if (config_.model != Model::Later) route_[latch::kEarlierButtonIndex] |= kModelBits;
  socket_.latches_loaded();
  button_.add(config_.button);
}

void SimulatedProgrammer::plug(std::unique_ptr<ChipModel> chip) {
  socket_.release_all();
  chip_ = std::move(chip);
  route_to_chip();
  if (chip_) chip_->plugged(socket_);
}

std::unique_ptr<ChipModel> SimulatedProgrammer::unplug() {
  socket_.release_all();
  std::unique_ptr<ChipModel> chip = std::move(chip_);
  route_to_chip();
  return chip;
}

void SimulatedProgrammer::route_to_chip() {
  run_loop_ = chip_ ? chip_->run_loop() : nullptr;
  for (int code = 0; code < 256; ++code) {
    std::uint8_t& route = route_[code];
    route &= std::uint8_t(~kChipActs);
    if ((route & kWritable) && chip_ && chip_->acts_on(std::uint8_t(code))) route |= kChipActs;
  }
}

bool SimulatedProgrammer::model_test_set_up() const {
  return latches_[latch::kVccDac] == 0x91 && (latches_[latch::kVhhEnableC + 1] & 0x7F) == 0x0F;
}

void SimulatedProgrammer::out_direct(std::uint16_t port, std::uint8_t value) {
  direct_writes_.push_back({port, value, clock_.peek_ns()});
  if (port == std::uint16_t(config_.base + 2)) count_transfer();
  else out(port, value);
}

void SimulatedProgrammer::transfer(std::span<platform::BusTransfer> run) {
  if (!config_.present) return absent(run);
  if (watch_breaches_) return transfer_run<true>(chip_.get(), run);
  transfer_run<false>(chip_.get(), run);
}

void SimulatedProgrammer::latch_transfer(std::uint16_t idport, std::uint16_t dataport,
                                         std::span<platform::LatchTransfer> run) {
  if (!at_ports(idport, dataport))
    return PortBus::latch_transfer(idport, dataport, run);
  if (run_loop_) return run_loop_(*this, run);
  if (watch_breaches_) return latch_run<true>(chip_.get(), run);
  latch_run<false>(chip_.get(), run);
}

void SimulatedProgrammer::absent(std::span<platform::BusTransfer> run) {
  for (platform::BusTransfer& t : run) {
    count_transfer();
    if (t.in) t.value = 0xFF;
  }
}

void SimulatedProgrammer::stop_at_breach(std::size_t seen) {
  if (breaches_.entries().size() <= seen) [[likely]]
    return;
  watch_breaches_ = false;
  throw BreachStop(breaches_.entries()[seen]);
}

std::uint8_t SimulatedProgrammer::model_bits(std::uint8_t index, std::uint8_t pins) {
  const bool later = config_.model == Model::Later;
  if (index == latch::kSignatureIndex && model_test_set_up()) {
    pins &= std::uint8_t(~latch::kSignatureBits);
    if (!later) pins |= latch::kSignatureBits;
  }
  if (index == latch::kEarlierButtonIndex && !later) pins = (pins & 0x7F) | (button_.sample() ? 0x80 : 0);
  return pins;
}

std::uint8_t SimulatedProgrammer::read_other(std::uint8_t index) {
  const bool later = config_.model == Model::Later;
  if (index == latch::kStatusIndex) {
    const std::uint8_t line = overcurrent_ ? latch::kOvercurrentBit : 0;
    if (later) return std::uint8_t((button_.sample() ? 0x01 : 0x00) | line);
    return std::uint8_t(0xFF & ~latch::kOvercurrentBit) | line;
  }
  if (later && index == latch::kAdaptorId) return config_.adaptor.value_or(0xFF);
  return 0xFF;  // nothing drives the data bus
}

}  // namespace sim
