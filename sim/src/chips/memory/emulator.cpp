/*
 * Models a byte-wide RAM that answers on the pins of a socket. Each latch change decodes the pin
 * levels, checks the voltage rules, commits a write cycle that has just ended, then drives or
 * releases the data pins. The `sw1` position decides whether the RAM takes writes or gives reads,
 * so the two never overlap. State kept between changes supplies the edges for power-up and end of
 * write. The factory turns a text description into a part and returns null if it can't accept it.
 */
#include "sim/chips/memory/emulator.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

// The index is the address bit and the value its socket pin: a high pin 15 sets bit 1, adding
// 0x0002. Smaller sizes use only the leading entries.
constexpr std::array<int, 16> kAddress{16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33, 7};
constexpr std::array<int, 8> kData{17, 18, 19, 21, 22, 23, 24, 25};
constexpr int kCe = 26, kOe = 28;
constexpr std::array<const char*, 6> kNames{"x16", "x32", "x64", "x128", "x256", "x512"};

struct SizeWiring {
  int address_lines, strobe, vcc;
};
// Rows follow `kNames`, and row i needs 11 + i address lines for 2048 << i bytes. The strobe moves
// when an address line claims its pin: row 1 needs pin 29 for bit 11, and row 5 needs pin 7 for
// bit 15.
constexpr std::array<SizeWiring, 6> kWiring{
    {{11, 29, 32}, {12, kOe, 32}, {13, 7, 34}, {14, 7, 34}, {15, 7, 34}, {16, kOe, 34}}};

PartRules emulator_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"logic", 7000, 0}};
  return r;
}

}  // namespace

Emulator::Emulator(EmulatorPart part)
    : part_(std::move(part)),
      ram_(std::size_t(2048) << part_.size_index, 0xFF),
      rules_(emulator_rules()) {}

std::uint32_t Emulator::address(const SocketLevels& l) const {
  std::uint32_t a = 0;
  for (int b = 0; b < kWiring[std::size_t(part_.size_index)].address_lines; ++b)
    if (l.high(kAddress[std::size_t(b)])) a |= 1u << b;
  return a;
}

void Emulator::latch_changed(Socket& socket, std::uint8_t code) {
  const SizeWiring& w = kWiring[std::size_t(part_.size_index)];
  const std::uint64_t now = socket.now_ns();
  levels_moved(levels_, socket, code);
  const SocketLevels& l = *levels_;
  const int vcc_mv = l.vcc_on(w.vcc);
  std::uint64_t logic = pin_mask(kAddress.data(), std::size_t(w.address_lines)) | pin_mask(kData.data(), kData.size());
  for (int pin : {kCe, kOe, w.strobe}) logic |= latch::pin_bit(pin);
  const std::array<int, 1> pins{l.max_mv(logic & ~latch::pin_bit(w.vcc))};
  rules_.check(now, vcc_mv, pins);
  // `forwarded_` counts the breaches already passed on, so each is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  const bool powered = vcc_mv >= 4500 && vcc_mv <= 5500;
  // Coming back into the supply window refills the RAM with 0xFF, so a dip loses its contents.
  if (powered && !powered_) {
    std::fill(ram_.begin(), ram_.end(), 0xFF);
    ++power_ups_;
  }
  powered_ = powered;
  const bool ce = powered && !l.high(kCe);
  const bool write_cycle = ce && !part_.sw1->read_position && !l.high(w.strobe);
  const std::uint32_t a = address(l);
  // The byte is stored when the cycle ends, from the address and data levels of that change. If
  // power ended the cycle, nothing is stored.
  if (writing_ && !write_cycle && powered) {
    std::uint8_t v = byte_on(l, kData);
    for (const Cell& c : part_.stuck)
      if (std::uint32_t(c.row) == a) v = std::uint8_t(v & ~(1u << c.bit));
    ram_[a] = v;
    ++writes_;
    // Turning the switch here, before `outputs` is worked out, lets this same change start a read.
    if (part_.turn_after > 0 && writes_ == part_.turn_after) part_.sw1->read_position = true;
  }
  writing_ = write_cycle;
  const bool outputs = ce && part_.sw1->read_position && !l.high(kOe);
  outputs_.drive(socket, l, kData, outputs ? std::optional<std::uint16_t>(ram_[a]) : std::nullopt, "D0-D7");
}

std::unique_ptr<Emulator> make_emulator(std::string_view description) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  // Flags given without a socket part get one: "name+flag" becomes "name:blank+flag".
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d || d->model != kEmulatorModel) return nullptr;
  EmulatorPart part;
  if (d->per_socket) {
    if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
    const PartDescription& p = *d->sockets[0];
    if (p.kind != "blank") return nullptr;
    for (const auto& [key, value] : p.flags) {
      const auto* name = std::find(kNames.begin(), kNames.end(), value);
      if (key == "size" && name != kNames.end())
        part.size_index = int(name - kNames.begin());
      else if (key == "sw1" && (value == "rd" || value == "wr"))
        part.sw1->read_position = value == "rd";
      else if (const std::optional<long> n = parse_number(value, 10); key == "turn" && n && *n > 0)
        part.turn_after = int(*n);
      else
        return nullptr;
    }
    // Stuck bits of the size chosen are the module's only shared fault.
    const std::uint32_t size = std::uint32_t(2048) << part.size_index;
    if (!apply_faults(p.faults, {{}, cells_in(part.stuck, cells_within(size, 8), error), {}, {}, {}}, error))
      return nullptr;
  }
  return std::make_unique<Emulator>(part);
}

}  // namespace sim::chips
