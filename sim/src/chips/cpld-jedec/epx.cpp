/*
 * Simulates a JTAG-programmed EPX part at socket level. Each latch change reaches latch_changed,
 * which checks the supply and pin levels against the part's rules, clocks the TAP and times stays
 * in Run-Test/Idle with the enable pin raised. Data scans leave the address, two data words and
 * the row in fields, and a finished pulse acts on them through pulse_ended and program_shot.
 * Loading an instruction re-arms the program shot and clears the status bit, so programming runs
 * as load, pulse, status.
 */
#include "sim/chips/cpld-jedec/epx.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint32_t kIdentify = 2, kLoad = 5, kRead = 6, kErase = 17, kPrepare = 18, kPulse = 21;
constexpr int kSecurityRow = 50, kSecurityPosition = 33, kUseRow = 54;

// The identifications of the FX740/EPX740 dice are not published; the simulated parts
// answer words of their family's form.
const std::array<EpxKind, 6>& kinds() {
  static const std::array<EpxKind, 6> k{
      EpxKind{"epx780", 8, false, false, 0xC808, 0x4608, {25, 30}},
      EpxKind{"epx780q", 8, false, false, 0xC808, 0x4600, {25, 30, 34}},
      EpxKind{"epx740", 4, true, false, 0xC808, 0x4404, {25, 30}},
      EpxKind{"epx740-68", 4, true, false, 0xC808, 0x4406, {25, 30}},
      EpxKind{"epx880", 8, false, true, 0xBB00, 0x1108, {25, 30, 40}},
      EpxKind{"epx880q", 8, false, true, 0xBB00, 0x1100, {25, 30, 40}},
  };
  return k;
}

}  // namespace

const EpxKind* epx_kind(std::string_view name) {
  for (const EpxKind& k : kinds())
    if (name == k.name) return &k;
  return nullptr;
}

// The order of r.pins is fixed by its users: latch_changed passes its levels as enable, logic, and
// pulse_ended names the enable pin as rule 0.
PartRules epx_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP/EN", 14000, 11000}, {"logic", 7000, 0}};
  return r;
}

EpxChip::EpxChip(EpxPart part)
    : part_(std::move(part)),
      kind_(*part_.kind),
      rules_(epx_rules()),
      tap_({5, 0b01, kIdentify}),
      cells_(std::size_t(kind_.cfbs * (kEpxRows + 1) * kEpxPositions), part_.programmed),
      stuck_(cells_.size(), false) {
  // A stuck cell packs its CFB and row into one number: 312 is CFB 3, row 12. The index is taken
  // as it comes, so make_epx supplies the range test.
  for (const Cell& c : part_.stuck) stuck_[index(c.row / 100, c.row % 100, c.bit)] = true;
  secured_.fill(part_.secured);
  const std::uint32_t id = part_.id.value_or(std::uint32_t(kind_.id_high) << 16 | kind_.id_low);
  tap_.define(kIdentify, {"IDENTIFICATION", 32,
                          [id] {
                            TapBits bits(32);
                            for (int i = 0; i < 32; ++i) bits[std::size_t(i)] = (id >> (31 - i)) & 1;
                            return bits;
                          },
                          nullptr});
  // Bits 0-15 are the word for the even CFB, 16-31 the one for the odd CFB, 32-42 the address.
  // LOAD changes no cell; the words wait for the next program pulse.
  tap_.define(kLoad, {"LOAD", 43, nullptr, [this](const TapBits& b) {
                        const std::uint64_t v = tap_value(b);
                        even_ = std::uint16_t(v & 0xFFFF);
                        odd_ = std::uint16_t(v >> 16 & 0xFFFF);
                        address_ = std::uint16_t(v >> 32 & 0x7FF);
                      }});
  // The first data scan after an instruction load is 6 bits long and sets the row. Later scans
  // return that row, kEpxPositions bits a CFB, until Update-IR or a supply loss turns row
  // selection back on.
  tap_.define(kRead, {"ROW/READ", 6,
                      [this] { return row_select_ ? TapBits(6, false) : read_register(); },
                      [this](const TapBits& b) {
                        if (!row_select_) return;
                        row_ = int(tap_value(b));
                        row_select_ = false;
                      },
                      [this] { return row_select_ ? 6 : kEpxPositions * kind_.cfbs; }});
  const DataRegister status{"STATUS", 1, [this] { return TapBits{status_}; }, nullptr};
  tap_.define(kPulse, status);
  tap_.define(kPrepare, status);
  tap_.define(kErase, status);
}

std::size_t EpxChip::index(int cfb, int row, int position) const {
  return (std::size_t(cfb) * (kEpxRows + 1) + std::size_t(row)) * kEpxPositions + std::size_t(position);
}

bool EpxChip::cell(int cfb, int row, int position) const { return cells_[index(cfb, row, position)]; }
void EpxChip::set_cell(int cfb, int row, int position, bool value) { cells_[index(cfb, row, position)] = value; }

// The highest CFB and its highest position come first. Security covers CFBs in pairs; a hidden
// pair reads as ones, except in row 54, which stays readable. A row outside 1 to kEpxRows reads as
// zeros.
TapBits EpxChip::read_register() const {
  TapBits bits(std::size_t(kEpxPositions * kind_.cfbs), false);
  if (row_ < 1 || row_ > kEpxRows) return bits;
  for (int j = 0; j < kind_.cfbs; ++j) {
    const int cfb = kind_.cfbs - 1 - j;
    const bool hidden = secured_[std::size_t(cfb / 2)] && row_ != kUseRow;
    for (int m = 0; m < kEpxPositions; ++m)
      bits[std::size_t(j * kEpxPositions + m)] = hidden || cell(cfb, row_, kEpxPositions - 1 - m);
  }
  return bits;
}

// Each word carries 15 cells, five positions apart, so k from 0 to 4 covers 75 positions. Address
// 1603 on a part that is not doubled gives r = 50, p = 0, k = 3, and word bit 6 lands on x = 3 +
// 30 = 33, the security position, which sets the pair's flag instead of a cell.
void EpxChip::program_shot() {
  int r = 0, p = 0, k = 0, shift = 0;
  if (kind_.doubled) {
    // A doubled part takes even addresses only, and its cells sit in word bits 1 to 15: address
    // 1606 halves to 803, again r = 50, p = 0, k = 3.
    if (address_ & 1) return;
    const int a = address_ / 2;
    r = a / 16, p = a % 16 / 8, k = a % 8, shift = 1;
  } else {
    r = address_ / 32, p = address_ % 32 / 8, k = address_ % 8;
  }
  if (r < 1 || r > kEpxRows || k > 4 || 2 * p + 1 >= kind_.cfbs) return;
  for (int half = 0; half < 2; ++half) {
    const std::uint16_t word = half ? odd_ : even_;
    const int cfb = 2 * p + half;
    for (int l = 0; l < 15; ++l) {
      if (!(word >> (l + shift) & 1)) continue;
      const int x = k + 5 * l;
      if (r == kSecurityRow && x == kSecurityPosition) {
        secured_[std::size_t(p)] = true;
        continue;
      }
      const std::size_t i = index(cfb, r, x);
      if (!stuck_[i]) cells_[i] = true;
    }
  }
}

void EpxChip::pulse_ended(std::uint32_t instruction, std::uint64_t now_ns, std::uint64_t width_ns, int vop_mv) {
  if (instruction == kPulse) {
    // The shot is spent before the rule is checked, so a pulse that is too short or at a wrong
    // voltage also needs a new instruction load.
    shot_armed_ = false;
    const PulseRule rule{"programming", kEpxProgramMinNs, 50'000'000, 11500, 13000};
    if (!rules_.pulse(now_ns, rule, 0, width_ns, vop_mv, vop_mv)) return;
    ++program_pulses_;
    pulse_ns_ += width_ns;
    program_shot();
    if (!part_.no_status) status_ = true;
  } else if (instruction == kPrepare && kind_.erasable) {
    prepare_ns_ += width_ns;
    pulse_ns_ += width_ns;
    if (prepare_ns_ >= kEpxPrepareNs) {
      prepared_ = true;
      status_ = true;
    }
  } else if (instruction == kErase && kind_.erasable && prepared_) {
    // prepared_ outlasts the change to the erase instruction, though Update-IR zeroes both timers.
    // The status bit set by an erase blocks a second one until the next load.
    erase_ns_ += width_ns;
    pulse_ns_ += width_ns;
    if (erase_ns_ >= kEpxEraseNs && !part_.no_erase && !status_) {
      std::fill(cells_.begin(), cells_.end(), false);
      secured_.fill(false);
      ++erases_;
      status_ = true;
    }
  }
}

// forwarded_ counts the breaches already handed on, so repeated calls record each one once.
void EpxChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    if (b.pin == "VCC") b.pin += " (socket pins 25, 30)";
    else if (b.pin == "VPP/EN") b.pin += " (socket pin 9)";
    socket.record(std::move(b));
  }
}

void EpxChip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  int supply = 1 << 30;
  // The lowest supply pin counts: one of them left unpowered takes the part out of its window.
  for (int p : kind_.supply_pins) supply = std::min(supply, socket.voltage(p).vcc_mv);
  const int enable = socket.level_mv(kEpxEnablePin);
  int logic = 0;
  for (int p : {kEpxTapPins.tck, kEpxTapPins.tms, kEpxTapPins.tdi, kEpxTapPins.tdo}) logic = std::max(logic, socket.level_mv(p));
  const int levels[] = {enable, logic};
  rules_.check(now, supply, levels);
  forward(socket);
  powered_ = rules_.supply_in_window();
  // Losing the supply drops a running pulse without effect and forgets the preparation; cells and
  // security stay.
  if (!powered_) {
    tap_.reset();
    pulsing_ = false;
    status_ = false;
    prepared_ = false;
    row_select_ = true;
    socket.release(latch::pin_bit(kEpxTapPins.tdo));
    return;
  }
  // The pulse that this change may end belongs to the instruction held before the TAP moves.
  const std::uint32_t before = tap_.instruction();
  follow_pins(tap_, socket, kEpxTapPins);
  if (tap_.state() == TapState::UpdateIr) {
    row_select_ = true;
    status_ = false;
    shot_armed_ = true;
    prepare_ns_ = erase_ns_ = 0;
  }
  // One program pulse an instruction load; erase preparation and erase count every stay.
  const int vop = socket.voltage(kEpxEnablePin).vop_mv;
  // 11000 mV starts a pulse but programming needs 11500, so 11200 mV uses up the shot and programs
  // nothing.
  const bool pulsing = tap_.state() == TapState::RunTestIdle && vop >= 11000 &&
                       (tap_.instruction() != kPulse || shot_armed_);
  if (pulsing && !pulsing_) {
    pulse_since_ns_ = now;
    pulse_mv_ = vop;
  }
  if (!pulsing && pulsing_) {
    pulse_ended(before, now, now - pulse_since_ns_, pulse_mv_);
    forward(socket);
  }
  pulsing_ = pulsing;
}

std::unique_ptr<EpxChip> blank_epx(const EpxKind& kind) {
  EpxPart part;
  part.kind = &kind;
  return std::make_unique<EpxChip>(part);
}

std::unique_ptr<EpxChip> make_epx(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  EpxPart part;
  part.kind = epx_kind(d->model);
  if (!part.kind) {
    error = "no EPX model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<EpxChip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  const auto exists = [&part](const Cell& c) {
    const int cfb = c.row / 100, row = c.row % 100;
    return c.row >= 0 && cfb < part.kind->cfbs && row >= 1 && row <= kEpxRows && c.bit >= 0 && c.bit < kEpxPositions;
  };
  if (!apply_faults(p.faults, {id_in(part.id, 0xFFFFFFFF), cells_in(part.stuck, exists, error), {}, {},
                                flag_in(part.secured)},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    if (key == "nostatus" && value.empty()) part.no_status = true;
    else if (key == "noerase" && value.empty()) part.no_erase = true;
    else {
      error = "unknown flag " + key;
      return nullptr;
    }
  }
  return std::make_unique<EpxChip>(part);
}

}  // namespace sim::chips
