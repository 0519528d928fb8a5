#include "sim/chips/memory/eprom27_gang.hpp"

#include <algorithm>
#include <array>

#include "sim/socket.hpp"

namespace sim::chips {
namespace {

// A0 to A15 on the adaptor, D0 to D7, the chip enables of sockets 1 to 4, OE.
constexpr const std::array<int, 16>& kAddressPins = kEprom27AddressPins;
constexpr std::array<int, 8> kDataPins = {17, 18, 19, 21, 22, 23, 24, 25};
constexpr std::array<int, kEpromSockets> kChipEnables = {26, 1, 2, 3};
constexpr int kOe = kEprom27Oe;
constexpr std::uint32_t kPageBits = 14;

constexpr std::array<Eprom27Kind, 13> kKinds = {{
    {"2716", 0, 25000},      {"2732", 1, 25000},       {"2732a", 1, 21000},      {"2764", 2, 21000},
    {"2764a", 2, 12500},     {"27128", 3, 21000},      {"27128a", 3, 12500},     {"27c256", 4, 12500},
    {"27c512", 5, 12500},    {"at27c513", 6, 12500},   {"d87c64", 7, 12500},     {"d87c256", 8, 12500},
    {"cy27c256", 4, 12500, true},
}};

std::uint32_t class_cells(int size_class) {
  constexpr std::array<std::uint32_t, 9> kCells = {0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x10000, 0x2000, 0x8000};
  return kCells[std::size_t(size_class)];
}

}  // namespace

std::optional<Eprom27Pins> eprom27_pins(int size_class) {
  Eprom27Pins p;
  switch (size_class) {
    case 0: p = {11, 29, 32, 0, false, true}; break;
    case 1: p = {12, kOe, 32, 0, true}; break;
    case 2: p = {13, 7, 34, 33}; break;
    case 3: p = {14, 7, 34, 33}; break;
    case 4: p = {15, 7, 34, 0}; p.verify_ce_high = true; break;
    case 5: p = {16, kOe, 34, 0, true}; break;
    case 6: p = {14, kOe, 34, 0, true, false, false, 33}; break;
    case 7: p = {13, 7, 34, 33, false, false, true}; break;
    case 8: p = {15, 7, 34, 0, false, false, true}; p.verify_ce_high = true; break;
    default: return std::nullopt;
  }
  return p;
}

std::optional<Eprom27Kind> eprom27_kind(std::string_view name) {
  for (const Eprom27Kind& k : kKinds)
    if (k.name == name) return k;
  return std::nullopt;
}

std::optional<EpromPart> eprom27_part(const Eprom27Type& type) {
  if (!eprom27_pins(type.size_class)) return std::nullopt;
  EpromPart part;
  part.cells = class_cells(type.size_class);
  part.pulse_ns = type.pulse_ns;
  part.vpp_min_mv = type.vpp_mv - 1000;
  part.vpp_max_mv = part.vpp_abs_max_mv = type.vpp_mv + 1500;
  part.longest_pulse_ns = 205'000'000;
  part.erased_zero = type.erased_zero;
  return part;
}

Eprom27Gang::Eprom27Gang(Eprom27Pins pins, const EpromParts& parts) : pins_(pins) {
  vpp_mask_ = latch::pin_bit(pins_.vpp);
  data_mask_ = pin_mask(kDataPins.data(), kDataPins.size());
  logic_mask_ = pin_mask(kAddressPins.data(), std::size_t(std::min(pins_.address_bits, 16))) | data_mask_ |
                pin_mask(kChipEnables.data(), kChipEnables.size()) | latch::pin_bit(kOe);
  if (pins_.pgm) logic_mask_ |= latch::pin_bit(pins_.pgm);
  if (pins_.page_strobe) logic_mask_ |= latch::pin_bit(pins_.page_strobe);
  logic_mask_ &= ~(vpp_mask_ | latch::pin_bit(pins_.vcc));
  address_field_ = eprom27_address_field(pins_);
  data_field_ = PinField(kDataPins.data(), kDataPins.size());
  for (int s = 0; s < kEpromSockets; ++s)
    if (parts[std::size_t(s)]) parts_[std::size_t(s)].emplace(*parts[std::size_t(s)]);
}

PinField eprom27_address_field(const Eprom27Pins& pins) {
  return PinField(kAddressPins.data(), std::size_t(std::min(pins.address_bits, int(kAddressPins.size()))));
}

Eprom27Inputs eprom27_inputs(const Eprom27Pins& pins, const SocketLevels& l, std::uint64_t vpp_mask,
                             std::uint64_t logic_mask, const PinField& address) {
  Eprom27Inputs c;
  c.vcc_mv = l.vcc_on(pins.vcc);
  c.vpp_mv = l.max_mv(vpp_mask);
  c.logic_mv = l.max_mv(logic_mask);
  c.powered = c.vcc_mv >= kEpromVccMinMv && c.vcc_mv <= kEpromVccMaxMv;
  c.at_vpp = c.vpp_mv >= kEpromProgrammingMv;
  c.oe_high = pins.oe_is_vpp ? c.at_vpp : l.high(kOe);
  c.pgm_high = pins.pgm && l.high(pins.pgm);
  c.strobe_high = pins.page_strobe && l.high(pins.page_strobe);
  c.address = address(l.ttl);
  return c;
}

std::optional<std::uint16_t> Eprom27Part::step(const Eprom27Pins& pins, const Eprom27Inputs& c, std::uint64_t now) {
  check(now, c.vcc_mv, c.vpp_mv, c.logic_mv);
  if (pins.latched_address && c.ce_high) latched_ = c.address;
  if (pins.page_strobe) {
    if (c.strobe_high && !strobe_high_ && c.powered && !c.at_vpp) latched_ = c.data & 0x03u;
    strobe_high_ = c.strobe_high;
  }
  std::uint32_t address = pins.latched_address ? latched_ : c.address;
  if (pins.page_strobe) address |= latched_ << kPageBits;
  address &= cells.part().cells - 1;

  const bool strobe = pins.ce_high_programs ? c.ce_high : !c.ce_high && !c.pgm_high;
  const bool programming = c.powered && c.at_vpp && c.oe_high && strobe;
  const bool starts = programming && !pulsing();
  program(now, programming, starts ? address : 0, starts ? c.data : 0, c.vpp_mv);
  const bool verifying = pins.verify_ce_high && c.at_vpp && c.ce_high;
  if (c.powered && !c.oe_high && !programming && (!c.ce_high || verifying)) return cells.read(address);
  return std::nullopt;
}

void Eprom27Gang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  // What the four parts share: the common pins, taken once.
  Eprom27Inputs c = eprom27_inputs(pins_, l, vpp_mask_, logic_mask_, address_field_);
  c.data = std::uint16_t(data_field_(l.ttl));
  std::optional<std::uint16_t> out;
  for (int s = 0; s < kEpromSockets; ++s) {
    auto& part = parts_[std::size_t(s)];
    if (!part) continue;
    c.ce_high = l.high(kChipEnables[std::size_t(s)]);
    if (const auto d = part->step(pins_, c, now)) out = std::uint16_t(out.value_or(0xFFFF) & *d);
    part->forward_breaches(socket, s);
  }
  drive_data(socket, kDataPins, data_mask_, out);
}

std::optional<Eprom27Parts> eprom27_parts(const Eprom27Type& type, std::string_view description) {
  Eprom27Type t = type;
  std::string_view model = "eprom27";
  if (!description.empty()) {
    const std::string_view name = description.substr(0, description.find(':'));
    if (const std::optional<Eprom27Kind> kind = eprom27_kind(name)) {
      t.size_class = kind->size_class;
      t.vpp_mv = kind->vpp_mv;
      t.erased_zero = kind->erased_zero;
      model = kind->name;
    } else if (name != model) {
      return std::nullopt;
    }
  }
  const std::optional<EpromPart> base = eprom27_part(t);
  if (!base) return std::nullopt;
  const std::optional<EpromParts> parts = eprom_parts(model, *base, description);
  if (!parts) return std::nullopt;
  return Eprom27Parts{t, model, *parts};
}

std::unique_ptr<Eprom27Gang> make_eprom27_gang(const Eprom27Type& type, std::string_view description) {
  const std::optional<Eprom27Parts> made = eprom27_parts(type, description);
  if (!made) return nullptr;
  const std::optional<Eprom27Pins> pins = eprom27_pins(made->type.size_class);
  if (!pins) return nullptr;
  return std::make_unique<Eprom27Gang>(*pins, made->parts);
}

}  // namespace sim::chips
