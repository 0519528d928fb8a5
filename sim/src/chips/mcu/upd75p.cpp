#include "sim/chips/mcu/upd75p.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint8_t kVccEnable2 = 0xEE, kSupplyF7 = 0xF7;
constexpr std::uint8_t kGroupASupply = 0x20, kGroupBSupply = 0x02;
constexpr int kClockEdgesPerStep = 4;

struct Wiring {
  std::array<int, 8> data;
  int strobe, select0, reset, clock;
  int mode_low, mode_high;  // the PROM pattern: the first low, the second high
  std::uint64_t not_logic;  // pins that carry the part's supply or the adaptor's own levels
};

constexpr std::array<int, 3> kOtherSelects{26, 28, 30};

constexpr Wiring kGroupA{{9, 10, 11, 12, 13, 14, 15, 16}, 5, 6, 8, 17, 3, 4,
                         latch::pin_bit(1) | latch::pin_bit(21)};
constexpr Wiring kGroupB{{22, 23, 24, 25, 26, 27, 28, 29}, 16, 15, 21, 19, 18, 17, 0};

struct Row {
  const char* name;
  std::uint32_t size;
  bool vpp21;
  int group_b_vpp_pin;  // 0: group A
};

constexpr Row kRows[] = {
    {"upd75p008cugb", 0x1F80, false, 0},   {"upd75p108cwdwgf", 0x2000, true, 0}, {"upd75p116cwgf", 0x4000, false, 0},
    {"upd75p108bcw", 0x1F80, false, 0},    {"upd77p56cr", 0x8000, false, 0},     {"upd77p57cr", 0x10000, false, 0},
    {"upd75p308gf", 0x1F80, false, 0},     {"upd75p316gf", 0x3F80, false, 0},    {"upd75p328gc", 0x1F80, false, 0},
    {"upd75p54gcs", 0x400, true, 11},      {"upd75p64gcs", 0x400, true, 11},     {"upd75p56gcs", 0x400, true, 9},
    {"upd75p66gcs", 0x400, true, 9},       {"upd75p516gf", 0x3F80, false, 0},    {"upd75p518gf", 0x7F80, false, 0},
    {"upd75cg208e", 0x2000, false, 0},     {"upd75cg208ea", 0x2000, false, 0},   {"upd75p216acw", 0x3F80, false, 0},
    {"upd75cg216ae", 0x4000, false, 0},    {"upd75cg216aea", 0x3F80, false, 0},  {"upd75p218cw", 0x7F80, false, 0},
    {"upd75p218gf", 0x7F80, false, 0},     {"upd75p316bgcbgk", 0x3F80, false, 0}, {"upd75p036cwgc", 0x3F80, false, 0},
    {"upd75p0016", 0x4000, false, 0},      {"upd75p3018gcgk", 0x7F80, false, 0}, {"upd75p3116gc", 0x4000, false, 0},
    {"upd75p3036gc", 0x4000, false, 0},    {"upd75p3036gk", 0x4000, false, 0},   {"upd75p3016gk", 0x4000, false, 0},
    {"upd75p3216gt", 0x4000, false, 0},
};

}  // namespace

std::optional<Upd75pPart> upd75p_part(std::string_view name) {
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    Upd75pPart p;
    p.name = r.name;
    p.group_b = r.group_b_vpp_pin != 0;
    p.vpp_pin = p.group_b ? r.group_b_vpp_pin : 18;
    p.code.cells = r.size;
    p.code.erased_zero = p.group_b;
    p.code.pulse_ns = kMs * 95 / 100;
    p.code.longest_pulse_ns = 650 * kMs;  // the longest over-program pulse: 3 x 199 ms
    p.code.vpp_min_mv = r.vpp21 ? 20500 : 12000;
    p.code.vpp_max_mv = r.vpp21 ? 21500 : 13000;
    p.code.vpp_abs_max_mv = r.vpp21 ? 22000 : 13500;
    return p;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Upd75pChip::update(const Upd75pLines& l, std::uint64_t now) {
  eprom_.check(now, l.vcc_mv, l.vpp_mv, l.logic_mv);
  const bool powered = l.vcc_mv >= kEpromVccMinMv && l.vcc_mv <= kEpromVccMaxMv;
  if (!powered) armed_ = prom_ = false;
  if (!l.reset) {
    armed_ = powered;
    prom_ = false;
    counter_ = 0;
    edges_ = 0;
  } else if (armed_ && l.mode) {
    armed_ = false;
    prom_ = true;
  }
  if (prom_ && l.clock && !clock_ && ++edges_ % kClockEdgesPerStep == 0) ++counter_;
  clock_ = l.clock;

  const bool selected = prom_ && !l.select && !part_.select_open;
  eprom_.program(now, selected && l.strobe && l.vpp_mv >= kEpromProgrammingMv, counter_, l.data, l.vpp_mv);
  if (!selected || l.strobe) return std::nullopt;
  return cell(counter_);
}

void Upd75pGang::latch_changed(Socket& socket, std::uint8_t code) {
  const bool moved = levels_moved(levels_, socket, code);
  const Upd75pChip* first = nullptr;
  for (int s = 0; s < 4 && !first; ++s) first = chip(s);
  if (!first) return;
  const bool group_b = first->part().group_b;
  const std::uint8_t supply = group_b ? socket.latch(kSupplyF7) & kGroupBSupply : socket.latch(kVccEnable2) & kGroupASupply;
  if (!moved && supply == supply_switch_) return;
  supply_switch_ = supply;
  const SocketLevels& lv = *levels_;
  const Wiring& w = group_b ? kGroupB : kGroupA;
  const int vpp_pin = first->part().vpp_pin;

  Upd75pLines l;
  l.vcc_mv = supply ? lv.vcc_mv : 0;
  l.vpp_mv = lv.max_mv(latch::pin_bit(vpp_pin));
  l.logic_mv = lv.max_mv(latch::kAllPins & ~(w.not_logic | latch::pin_bit(vpp_pin)));
  l.reset = lv.high(w.reset);
  l.mode = !lv.high(w.mode_low) && lv.high(w.mode_high);
  l.clock = lv.high(w.clock);
  l.strobe = lv.high(w.strobe);
  l.data = 0;
  for (std::size_t b = 0; b < w.data.size(); ++b)
    if (lv.high(w.data[b])) l.data = std::uint8_t(l.data | 1u << b);

  const std::uint64_t now = socket.now_ns();
  data_.begin();
  for (int s = 0; s < 4; ++s) {
    Upd75pChip* c = chip(s);
    if (!c) continue;
    l.select = lv.high(s == 0 ? w.select0 : kOtherSelects[std::size_t(s - 1)]);
    data_.add(c->update(l, now));
    c->forward_breaches(socket, s);
  }
  data_.drive(socket, w.data, "data");
}

std::unique_ptr<Upd75pGang> make_upd75p_gang(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  const std::optional<Upd75pPart> blank = upd75p_part(d->model);
  if (!blank) return nullptr;
  auto parts = socket_parts<Upd75pPart, 4>(*d, *blank, [&blank](const PartDescription& p) -> std::optional<Upd75pPart> {
    if (p.kind != "blank") return std::nullopt;
    Upd75pPart part = *blank;
    // The part has no identification or protection and takes the pulses it is given.
    FaultPlaces at = eprom_fault_places(part.code);
    at.pulse = {};
    std::string error;
    if (!apply_faults(p.faults, at, error)) return std::nullopt;
    for (const auto& [key, value] : p.flags) {
      if (key == "open" && value.empty()) {
        part.select_open = true;
        continue;
      }
      const auto n = parse_number(value, 10);
      if (key != "pulses" || !n || *n < 1 || *n > 200) return std::nullopt;
      part.code.pulses_per_cell = int(*n);
    }
    return part;
  });
  if (!parts) return nullptr;
  if (blank->group_b) {
    if (!d->per_socket) {
      parts->fill(std::nullopt);
      (*parts)[0] = *blank;
    }
    for (std::size_t s = 1; s < 4; ++s)
      if ((*parts)[s]) return nullptr;  // the group-B adaptor has one socket
  }
  return std::make_unique<Upd75pGang>(*parts);
}

}  // namespace sim::chips
