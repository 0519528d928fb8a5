/*
 * Models a part with one long shift chain, whose strobe copies a column into the chain, programs a
 * column from it or erases the whole array. latch_changed checks the levels, shifts on the clock,
 * and on the start of a strobe decides from the other pins which operation it is. Reads take
 * effect at that start, while programming and erase wait for the end, when strobe_ended checks
 * width and VPP. The 7 stages nearest data in hold the column address and the rest hold data, so
 * the address is shifted in last. Security is an ordinary cell, which makes it subject to
 * programming and erase.
 */
#include "sim/chips/cpld-jedec/pz.hpp"

#include <algorithm>
#include <array>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1'000, kMs = 1'000'000;
constexpr int kVopPin = 17, kModePin = 19, kStrobePin = 23, kSupplyPin = 24;
constexpr int kColumns = 41;
constexpr std::uint8_t kSupplySwitch = 0x80;  // latch EEh bit 7: the adaptor's supply to pin 24

const PulseRule kReadPulse{"read", 20 * kUs, 1 * kMs, 0, 13500};
const PulseRule kErasePulse{"erase", 50 * kMs, 200 * kMs, 11400, 12600};
// Indexed by device_class, like kCells and kBlocks below, so the three tables must keep the same
// order.
const std::array<PulseRule, 3> kProgramPulse{{
    {"programming", 5 * kMs, 20 * kMs, 11400, 12600},
    {"programming", 25 * kMs, 100 * kMs, 11400, 12600},
    {"programming", 75 * kMs, 300 * kMs, 11400, 12600},
}};

constexpr int kCells[] = {255, 256, 257};
constexpr int kBlocks[] = {2, 4, 8};

// XORs the code with all its right shifts. For 60 (111100) that is 60 ^ 30 ^ 15 ^ 7 ^ 3 ^ 1 = 40,
// the last column.
int gray_to_binary(int g) {
  int b = 0;
  for (; g; g >>= 1) b ^= g;
  return b;
}

}  // namespace

PartRules pz_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 24)", 4500, 5500, 7000};
  // The index is used by the pulse checks: 0 for VPP when programming or erasing, 1 for logic when
  // reading.
  r.pins = {{"VPP (socket pin 17)", 13500, 10000}, {"logic", 7000, 0}};
  r.order = {100 * kMs, 100 * kMs};
  return r;
}

// A column covers half of the blocks, which gives 255, 512 or 1028 positions for the three
// classes; the chain is 7 stages longer to hold the address. erase_fails_ starts as a copy of the
// still empty stuck_, so stuck_ must be declared before it.
PzChip::PzChip(PzPart part)
    : part_(std::move(part)),
      pins_(part_.device_class == 0 ? Pins{16, 18, 21, 22} : Pins{22, 16, 26, 25}),
      positions_(kBlocks[part_.device_class] / 2 * kCells[part_.device_class]),
      rules_(pz_rules()),
      chain_(positions_ + 7),
      cells_(std::size_t(2 * kColumns), std::vector<bool>(std::size_t(positions_), !part_.programmed)),
      stuck_(cells_.size(), std::vector<bool>(std::size_t(positions_), false)),
      erase_fails_(stuck_) {
  // The row of a fault is the 7-bit address as it is shifted in, not a column number: bit 6 is the
  // half and the low 6 bits are Gray code. Row 124 (64 + 60) means half 1, column 40. Cells out of
  // range are skipped.
  const auto mark = [&](std::vector<std::vector<bool>>& table, const Cell& c) {
    const int half = c.row >> 6 & 1, column = gray_to_binary(c.row & 0x3F);
    if (column < kColumns && c.bit >= 0 && c.bit < positions_)
      table[std::size_t(half * kColumns + column)][std::size_t(c.bit)] = true;
  };
  for (const Cell& c : part_.stuck) mark(stuck_, c);
  for (const Cell& c : part_.erase_fails) mark(erase_fails_, c);
  if (part_.secured) set_cell(1, 40, part_.device_class == 2 ? 514 : 0, false);
}

// Positions outside the array read as 1, the erased value.
bool PzChip::cell(int half, int column, int position) const {
  if (half < 0 || half > 1 || column < 0 || column >= kColumns || position < 0 || position >= positions_) return true;
  return cells_[std::size_t(half * kColumns + column)][std::size_t(position)];
}

void PzChip::set_cell(int half, int column, int position, bool value) {
  if (half < 0 || half > 1 || column < 0 || column >= kColumns || position < 0 || position >= positions_) return;
  cells_[std::size_t(half * kColumns + column)][std::size_t(position)] = value;
}

// The part is secured while this one cell is 0, so no separate flag has to be kept in step. A part
// that starts as programmed has it at 0 too and counts as secured until an erase sets it.
bool PzChip::secured() const { return !cell(1, 40, part_.device_class == 2 ? 514 : 0); }

std::vector<bool>& PzChip::column_cells(int half, int column) { return cells_[std::size_t(half * kColumns + column)]; }

std::optional<std::pair<int, int>> PzChip::addressed() const {
  // The address register: the 7 stages nearest data in, the first shifted the highest bit.
  const std::vector<bool> bits = chain_.last(7);
  int address = 0;
  for (bool b : bits) address = address << 1 | int(b);
  const int column = gray_to_binary(address & 0x3F);
  // Six bits can name 64 columns but only 41 exist, so decoded values from 41 to 63 select
  // nothing.
  if (column >= kColumns) return std::nullopt;
  return std::pair{address >> 6 & 1, column};
}

// Acts on the kind of strobe noted at its start, but takes the address, the data and the VPP level
// as they are at its end. A strobe of neither kind changes nothing.
void PzChip::strobe_ended(Socket& s, std::uint64_t now, std::uint64_t width) {
  const int vop = s.voltage(kVopPin).vop_mv;
  const std::optional<std::pair<int, int>> at = addressed();
  if (strobe_erase_) {
    if (!rules_.pulse(now, kErasePulse, 0, width, vop, vop)) return;
    ++erase_pulses_;
    pulse_ns_ += width;
    // The erase covers both halves whatever the address. Cells marked in erase_fails_ come out as
    // 0 even if they were 1 before.
    for (std::size_t k = 0; k < cells_.size(); ++k)
      for (std::size_t p = 0; p < cells_[k].size(); ++p) cells_[k][p] = !erase_fails_[k][p];
    return;
  }
  if (strobe_program_) {
    if (!rules_.pulse(now, kProgramPulse[std::size_t(part_.device_class)], 0, width, vop, vop)) return;
    ++program_pulses_;
    pulse_ns_ += width;
    // A pulse on an address without a column has been counted by now, but it has no cells to
    // change.
    if (!at) return;
    std::vector<bool>& cells = column_cells(at->first, at->second);
    const std::vector<bool>& stuck = stuck_[std::size_t(at->first * kColumns + at->second)];
    // Stage i of the data register (0 next to data out) is position positions - 1 - i.
    for (int p = 0; p < positions_; ++p)
      if (!chain_.stage(positions_ - 1 - p) && !stuck[std::size_t(p)]) cells[std::size_t(p)] = false;
  }
}

void PzChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void PzChip::latch_changed(Socket& s, std::uint8_t) {
  const std::uint64_t now = s.now_ns();
  // With the switch off the part sees 0 mV, whatever VCC the programmer has set.
  const int supply = (s.latch(latch::kVccEnable + 1) & kSupplySwitch) ? s.vcc_mv() : 0;
  const std::uint64_t others = latch::kAllPins & ~(latch::pin_bit(kVopPin) | latch::pin_bit(kSupplyPin));
  int logic = s.programmer_levels() & others ? kTtlHighMv : 0;
  if (s.vcc_pins() & others) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & others) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & others) logic = std::max(logic, s.vhh_mv());
  const int levels[] = {s.level_mv(kVopPin), logic};
  rules_.check(now, supply, levels);
  forward(s);
  const ShiftPins shift{pins_.data_in, pins_.clock, pins_.data_out};
  powered_ = rules_.supply_in_window();
  // Without a valid supply the strobe watch is reset, so a strobe cut off by power loss neither
  // programs nor erases.
  if (!powered_) {
    strobe_.reset();
    drive_out(s, shift, std::nullopt);
    return;
  }
  follow_clock(chain_, s, shift);
  const StrobeWatch::Change c = strobe_.update(s.programmer_high(kStrobePin), now);
  if (c.began) {
    const bool read = s.programmer_high(kModePin);
    const bool enable = s.programmer_high(pins_.enable);
    // The three flags are set once per strobe, because the pins may have changed by the time it
    // ends. With mode and enable both low, a high data in or clock leaves all of them false.
    strobe_read_ = read;
    strobe_program_ = !read && enable;
    strobe_erase_ = !read && !enable && !s.programmer_high(pins_.data_in) && !s.programmer_high(pins_.clock);
    if (read) {
      const std::optional<std::pair<int, int>> at = addressed();
      std::vector<bool> bits(std::size_t(positions_), true);
      // Position 0 goes to the highest data stage and the last position to stage 0, the same
      // mapping that programming uses, so a column read out can be shifted back in unchanged. A
      // secured part or an address without a column gives zeros.
      for (int p = 0; p < positions_; ++p)
        bits[std::size_t(positions_ - 1 - p)] = !secured() && at && cell(at->first, at->second, p);
      chain_.load(bits);
    }
  }
  if (c.ended_after_ns) {
    if (strobe_read_) {
      // The data was loaded when the strobe rose, so a read of the wrong width still delivers its
      // bits and only goes uncounted. The zeros passed as voltages lie within kReadPulse.
      if (rules_.pulse(now, kReadPulse, 1, *c.ended_after_ns, 0, 0)) ++read_pulses_;
    } else {
      strobe_ended(s, now, *c.ended_after_ns);
    }
    forward(s);
  }
  // Comes last so that data out shows the chain after any shift or load of this change.
  drive_out(s, shift, chain_.out());
}

std::unique_ptr<PzChip> make_pz(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  PzPart part;
  const std::string& m = d->model;
  if (m == "pz3032" || m == "pz5032") part.device_class = 0;
  else if (m == "pz3064" || m == "pz5064") part.device_class = 1;
  else if (m == "pz3128" || m == "pz5128") part.device_class = 2;
  else {
    error = "no PZ model named " + m;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<PzChip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  // The empty slots are the faults this part doesn't take: the ID, slow cells and the pulse
  // length.
  if (!apply_faults(p.faults, {{}, cells_in(part.stuck), {}, {}, flag_in(part.secured)}, error)) return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::vector<std::string_view> fields = split(value, '.');
    std::optional<long> address, position;
    if (fields.size() == 2) {
      // The address may be hex or decimal, the position is decimal. erasefail=0x7C.514 names half
      // 1, column 40, position 514, which on the largest class is the security cell.
      const bool hex = fields[0].rfind("0x", 0) == 0;
      address = parse_number(hex ? fields[0].substr(2) : fields[0], hex ? 16 : 10);
      position = parse_number(fields[1], 10);
    }
    if (key != "erasefail" || !address || !position) {
      error = "unknown flag " + key + (key == "erasefail" ? "=" + value : "");
      return nullptr;
    }
    part.erase_fails.push_back(Cell{int(*address), int(*position)});
  }
  return std::make_unique<PzChip>(part);
}

}  // namespace sim::chips
