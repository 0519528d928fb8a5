/*
 * Puts an 8051-type core behind the pins of one socket part: each change of levels becomes a set
 * of core lines, the core is stepped once, and its answer goes to the data pins. Breaches the core
 * has noted are passed on after the step.
 */
#include "sim/chips/mcu/c100.hpp"

#include <array>

#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::array<int, 8> kData{33, 34, 35, 36, 37, 38, 39, 40};
constexpr int kVpp = 17, kProg = 21, kReset = 24, kVcc = 32;

class C100Part final : public C100Chip {
 public:
  explicit C100Part(Mcs51Part p) : core_(std::move(p)) {}
  const Mcs51Core& core() const override { return core_; }
  void plugged(Socket& socket) override { latch_changed(socket, 0); }

  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    static constexpr std::uint64_t kLogic = latch::kAllPins & ~latch::pin_bit(kVpp) & ~latch::pin_bit(kVcc);
    // Reset must be high for PROG to count and for data to appear. The core is stepped either way,
    // so it still receives the voltages.
    const bool running = l.high(kReset);
    Mcs51Lines lines;
    lines.p26 = l.high(28), lines.p27 = l.high(27), lines.p36 = l.high(26), lines.p37 = l.high(25);
    std::uint32_t a = 0;
    for (int b = 0; b < 16; ++b)
      if (l.high(b + 1)) a |= 1u << b;
    // The mask wraps addresses beyond the array and works only for a power of two: with 8000h
    // cells, 9234h becomes 1234h.
    lines.address = a & (core_.part().code.cells - 1);
    lines.vcc_mv = l.vcc_on(kVcc);
    lines.vpp_mv = l.max_mv(latch::pin_bit(kVpp));
    lines.logic_mv = l.max_mv(kLogic);
    lines.prog_low = running && !l.high(kProg);
    lines.data = byte_on(l, kData);
    std::optional<std::uint8_t> out = core_.step(lines, socket.now_ns());
    if (!running) out.reset();
    // Only the EA/VPP breach is tied to a socket pin; others are reported with pin 0.
    forward_breaches(socket, 0, core_.rules().breaches(), forwarded_,
                     [](const std::string& pin) { return pin == "EA/VPP" ? kVpp : 0; });
    outputs_.drive(socket, l, kData, out, "data (socket pins 33-40)");
  }

 private:
  Mcs51Core core_;
  std::optional<SocketLevels> levels_;
  std::size_t forwarded_ = 0;
  DataOutputs outputs_;
};

}  // namespace

std::unique_ptr<C100Chip> make_c100_part(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d || d->model != "philips97c100") return nullptr;
  std::optional<Mcs51Part> p = mcs51_part(d->model);
  if (p && d->per_socket) {
    // A per-socket description has to hold exactly one part, and that place must not be empty.
    if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
    p = mcs51_described(*p, *d->sockets[0]);
  }
  if (!p) return nullptr;
  return std::make_unique<C100Part>(std::move(*p));
}

}  // namespace sim::chips
