/*
 * Models a serially programmed EPROM microcontroller in a programmer socket. Latch updates become
 * pin levels, and edges on the clock, strobe, transfer and pulse pins are found by comparing them
 * with stored levels. Clocked bits gather in shift registers and a strobe copies them to the
 * working address and data; from there a transfer edge fetches a byte for output, or the end of a
 * pulse programs one. Leaving the programming voltages drops the mode register and the output but
 * keeps the working address and the cells.
 */
#include "sim/chips/mcu/cop87l.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVpp = 5, kTransfer = 16, kData = 17, kAddressLow = 18, kAddressHigh = 19, kClock = 26, kStrobe = 28,
              kMode = 34, kPulse = 35, kVcc = 36;
constexpr int kVccMinMv = 4000, kVccMaxMv = 6500, kProgrammingVccMv = 5500;
constexpr int kVppMinMv = 11500, kVppMaxMv = 13500;
constexpr PulseRule kProgramPulse{"program pulse", 40'000, 2'000'000, kVppMinMv, kVppMaxMv};
constexpr std::uint16_t kModeRegister = 0x8001, kSecurityByte = 0x8003, kDeviceCode = 0x7F, kArchitectureCode = 0x7E;

PartRules cop87l_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 36)", kVccMinMv, kVccMaxMv, 7000};
  // The order must match the pins array in latch_changed: VPP first, the highest logic level
  // second.
  r.pins = {{"VPP (socket pin 5)", 14000, 11000}, {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

struct SizeCode {
  std::string_view name;
  std::uint32_t bytes;
  std::uint8_t architecture;
};
// The names are the values size= accepts; size=8K, for example, gives 0x2000 cells and
// architecture code 0xF1.
constexpr std::array<SizeCode, 8> kSizes{{{"1K", 0x400, 0xE5},
                                          {"2K", 0x800, 0xE9},
                                          {"4K", 0x1000, 0xED},
                                          {"8K", 0x2000, 0xF1},
                                          {"16K", 0x4000, 0xFD},
                                          {"20K", 0x5000, 0xF5},
                                          {"24K", 0x6000, 0xF9},
                                          {"32K", 0x8000, 0xE1}}};

}  // namespace

Cop87lChip::Cop87lChip(Cop87lKind kind, EpromPart memory, bool secured)
    : kind_(kind), memory_(std::move(memory)), rules_(cop87l_rules()), security_(secured ? 0xFF : 0x00) {}

// The order of the checks matters. With mode 0x80 the two codes replace the cells at 0x7F and
// 0x7E, and they, the mode register and the security byte stay readable when security is 0xFF.
// Other addresses then read 0x00; otherwise an address past the array reads 0xFF.
std::uint8_t Cop87lChip::read_at(std::uint32_t address) const {
  if (mode_ == 0x80 && address == kDeviceCode) return kind_.device;
  if (mode_ == 0x80 && address == kArchitectureCode) return kind_.architecture;
  if (address == kModeRegister) return mode_;
  if (address == kSecurityByte) return security_;
  if (security_ == 0xFF) return 0x00;
  return address < kind_.bytes ? byte(address) : 0xFF;
}

void Cop87lChip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vcc = l.vcc_on(kVcc);
  const int vpp = l.max_mv(latch::pin_bit(kVpp));
  const int pins[] = {vpp, l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVcc) | latch::pin_bit(kVpp)))};
  rules_.check(now, vcc, pins);

  const bool mode = vcc >= kVccMinMv && vcc <= kVccMaxMv && vpp >= kVppMinMv && l.high(kMode);
  if (!mode) {
    if (in_mode_) {
      in_mode_ = false;
      mode_ = 0;
      clocks_ = 0;
      output_.reset();
      socket.release(latch::pin_bit(kData));
    }
    forward_breaches(socket);
    return;
  }
  // On entry the present levels become the reference, so a pin that is already high doesn't count
  // as an edge.
  if (!in_mode_) {
    in_mode_ = true;
    clock_ = l.high(kClock);
    strobe_ = l.high(kStrobe);
    pulse_pin_ = l.high(kPulse);
    transfer_high_ = l.high(kTransfer);
  }
  // Runs before the pulse edge is handled, so the VPP level of the update that ends a pulse still
  // counts.
  if (pulse_pin_) {
    pulse_min_mv_ = std::min(pulse_min_mv_, vpp);
    pulse_max_mv_ = std::max(pulse_max_mv_, vpp);
  }
  // Strobe goes before transfer: when both change in one update, the output byte comes from the
  // newly latched address.
  if (l.high(kStrobe) != strobe_) {
    strobe_ = l.high(kStrobe);
    if (strobe_) strobe_rise();
  }
  if (l.high(kTransfer) != transfer_high_) {
    transfer_high_ = l.high(kTransfer);
    if (!transfer_high_) {
      output_ = read_at(address_);
      out_bit_ = 0;
    } else {
      output_.reset();
    }
  }
  if (l.high(kClock) != clock_) {
    clock_ = l.high(kClock);
    if (clock_)
      clock_rise();
    else
      clock_fall(socket);
  }
  if (l.high(kPulse) != pulse_pin_) {
    pulse_pin_ = l.high(kPulse);
    if (pulse_pin_) {
      pulse_start_ = now;
      pulse_min_mv_ = pulse_max_mv_ = vpp;
    } else {
      pulse_end(now);
    }
  }
  if (output_)
    socket.drive_pin(kData, (*output_ >> out_bit_) & 1);
  else
    socket.release(latch::pin_bit(kData));
  forward_breaches(socket);
}

void Cop87lChip::clock_rise() {
  const SocketLevels& l = *levels_;
  // Two bytes shift side by side, lowest bit first. The mask clears both top bits, so bit 8 of the
  // high half can't slide into bit 7 of the low half.
  shift_address_ = std::uint16_t(shift_address_ >> 1 & 0x7F7F);
  if (l.high(kAddressLow)) shift_address_ |= 0x0080;
  if (l.high(kAddressHigh)) shift_address_ |= 0x8000;
  shift_data_ = std::uint8_t(shift_data_ >> 1 | (l.high(kData) ? 0x80 : 0));
  ++clocks_;
}

void Cop87lChip::clock_fall(Socket&) {
  // Bits leave lowest first, starting with bit 0 on the transfer's fall; further clocks after bit
  // 7 keep showing bit 7.
  if (output_ && out_bit_ < 7) ++out_bit_;
}

// With fewer than eight clocks the former address and data stay in place; with more, the last
// eight bits count. The count restarts either way.
void Cop87lChip::strobe_rise() {
  if (clocks_ >= 8) {
    address_ = shift_address_;
    data_ = shift_data_;
  }
  clocks_ = 0;
}

void Cop87lChip::pulse_end(std::uint64_t now) {
  const std::uint64_t width = now - pulse_start_;
  if (!rules_.pulse(now, kProgramPulse, 0, width, pulse_min_mv_, pulse_max_mv_)) return;
  // The mode register takes any supply; the cells need the programming supply.
  if (address_ == kModeRegister) {
    mode_ = data_;
    return;
  }
  if (levels_->vcc_on(kVcc) < kProgrammingVccMv) return;
  if (address_ == kSecurityByte) {
    // Security bits accumulate: 0xF0 followed by 0x0F gives 0xFF, the one value that blocks
    // reading and programming the cells.
    security_ |= data_;
  } else if (address_ < kind_.bytes && security_ != 0xFF) {
    memory_.pulse(address_, data_, width);
  }
}

// forwarded_ remembers how far the list was passed on, so a breach is recorded in the socket once.
void Cop87lChip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Cop87lChip> make_cop87l_chip(std::string_view description) {
  // With neither separator present both searches give npos, and substr then takes the whole text.
  const std::string_view kind_name = description.substr(0, std::min(description.find('+'), description.find(':')));
  if (kind_name != "cop87l80" && kind_name != "cop87l88") return nullptr;
  const std::optional<PartDescription> d = single_part(description, kind_name);
  if (!d) return nullptr;
  Cop87lKind kind;
  EpromPart memory;
  memory.pulse_ns = kProgramPulse.min_ns;
  memory.vpp_min_mv = kVppMinMv;
  memory.vpp_max_mv = kVppMaxMv;
  for (const auto& [key, value] : d->flags) {
    if (key == "size") {
      const std::string_view wanted = value;
      const auto size = std::find_if(kSizes.begin(), kSizes.end(), [wanted](const SizeCode& s) { return s.name == wanted; });
      if (size == kSizes.end()) return nullptr;
      kind.bytes = size->bytes;
      kind.architecture = size->architecture;
    } else if (key == "pulses") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1 || *n > 100) return nullptr;
      memory.pulses_per_cell = int(*n);
    } else {
      return nullptr;
    }
  }
  // Set after the loop because size= may have changed the cell count.
  memory.cells = kind.bytes;
  // id= is the device code; the cells of the size the flags chose.
  bool secured = false;
  std::string error;
  const auto stuck = cells_in(memory.stuck, cells_within(kind.bytes, 8), error);
  if (!apply_faults(d->faults, {id_in(kind.device, 0xFF), stuck, {}, {}, flag_in(secured)}, error)) return nullptr;
  return std::make_unique<Cop87lChip>(kind, std::move(memory), secured);
}

}  // namespace sim::chips
