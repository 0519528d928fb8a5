/*
 * Models a part that is programmed through two serial shift registers, one for the array and one
 * for the architecture rows. Each latch change first checks the supply and pin levels, then, while
 * VPP is high enough, follows the clock, the strobe and the enable to shift, load a row or time a
 * pulse. The tail of the selected register carries row, block and mode, so those bits must be in
 * place before the strobe moves. Cells hold 1 when erased and 0 when programmed, and a pulse
 * changes them only if it passes its rule.
 */
#include "sim/chips/cpld-jedec/mapl.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kSupplyPin = 32, kVopPin = 9, kDataIn = 11, kClock = 34, kDataOut = 35, kStrobe = 10, kArrayMode = 12,
              kEnable = 14;
constexpr int kModeMv = 10000;
constexpr int kProgramMode = 0, kEraseMode = 15;

const PulseRule kProgramA{"programming (algorithm 0)", 60 * kMs, 100 * kMs, 15200, 16200};
const PulseRule kProgramB{"programming (algorithm 1)", 20 * kMs, 40 * kMs, 16000, 17000};
const PulseRule kErase{"erase", 40 * kMs, 100 * kMs, 15200, 17000};

// A field of `bits` bits that starts `from` stages before the data-in end, first shifted
// the highest bit.
int field(const ShiftRegister& reg, int from, int bits) {
  // The last 14 stages hold row (6 bits), block (3) and mode (5) in that order, so the callers
  // pass 14, 8 and 5 as `from`. If the six oldest of them are 0 0 0 1 0 1, field(reg, 14, 6) gives
  // 5.
  const std::vector<bool> last = reg.last(from);
  int v = 0;
  for (int i = 0; i < bits; ++i) v = v << 1 | int(last[std::size_t(i)]);
  return v;
}

}  // namespace

PartRules mapl_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 32)", 4500, 5500, 7000};
  // The order matters: latch_changed passes its levels as VPP, then logic, and the pulse checks
  // use index 0 for VPP.
  r.pins = {{"VPP (socket pin 9)", 17500, kModeMv}, {"logic", 7000, 0}};
  r.order = {100 * kMs, 10 * kMs};
  return r;
}

// The stuck tables take their sizes from rows_ and arch_rows_, so the class must declare those two
// first. A programmed part starts with 0 in its cells, a blank one with 1.
MaplChip::MaplChip(MaplPart part)
    : part_(std::move(part)),
      rules_(mapl_rules()),
      rows_(std::size_t(kMaplBlocks * kMaplRowAddresses), std::vector<bool>(std::size_t(kMaplRowStages), !part_.programmed)),
      arch_rows_(std::size_t(kMaplArchRows), std::vector<bool>(std::size_t(kMaplArchBits), !part_.programmed)),
      stuck_rows_(rows_.size(), std::vector<bool>(std::size_t(kMaplRowStages), false)),
      stuck_arch_(arch_rows_.size(), std::vector<bool>(std::size_t(kMaplArchBits), false)),
      secured_(part_.secured) {
  for (const Cell& c : part_.stuck) {
    // Row numbers from kMaplArchRowCode up stand for architecture rows, and that range is tested
    // first. A cell that fits neither range is skipped without an error.
    if (c.row >= kMaplArchRowCode && c.row < kMaplArchRowCode + kMaplArchRows && c.bit >= 0 && c.bit < kMaplArchBits)
      stuck_arch_[std::size_t(c.row - kMaplArchRowCode)][std::size_t(c.bit)] = true;
    else if (c.row >= 0 && c.row < kMaplBlocks * kMaplRowAddresses && c.bit >= 0 && c.bit < kMaplRowStages)
      stuck_rows_[std::size_t(c.row)][std::size_t(c.bit)] = true;
  }
}

bool MaplChip::row_bit(int block, int row, int i) const {
  if (block < 0 || block >= kMaplBlocks || row < 0 || row >= kMaplRowAddresses || i < 0 || i >= kMaplRowStages)
    return true;
  return rows_[std::size_t(block * kMaplRowAddresses + row)][std::size_t(i)];
}

bool MaplChip::arch_bit(int n, int i) const {
  if (n < 0 || n >= kMaplArchRows || i < 0 || i >= kMaplArchBits) return true;
  return arch_rows_[std::size_t(n)][std::size_t(i)];
}

// Finds the row that a program pulse may change. In architecture mode the block number alone picks
// the row; nullptr means that no cells answer, and the caller then changes nothing.
std::vector<bool>* MaplChip::row_cells(bool array_mode, int block, int row) {
  if (!array_mode) return block < kMaplArchRows ? &arch_rows_[std::size_t(block)] : nullptr;
  if (row <= 57 || row == kMaplUesRow) return &rows_[std::size_t(block * kMaplRowAddresses + row)];
  return nullptr;
}

std::vector<bool> MaplChip::row_load(bool array_mode, int block, int row) const {
  // The signature row is handled before the test of secured_, so a secured part still identifies
  // itself.
  if (array_mode && row == kMaplSignatureRow) {
    std::vector<bool> bits(std::size_t(kMaplRowStages), true);
    // Bit 0 goes to stage `highest` and bit 7 seven stages below it. Device 0x28 put at 69 sets
    // stages 66 and 64 and clears the other six from 62 to 69.
    const auto put = [&](int highest, std::uint8_t byte) {
      for (int b = 0; b < 8; ++b) bits[std::size_t(highest - b)] = (byte >> b) & 1;
    };
    if (block == 1) {
      put(69, part_.device);
      put(61, part_.maker);
    } else if (block == 0) {
      put(61, std::uint8_t(part_.algorithm & 0x7F));
    }
    return bits;
  }
  const int n = array_mode ? kMaplRowStages : kMaplArchBits;
  // A secured part loads zeros for cells and unused rows alike; on an unsecured part the rows
  // without cells load ones.
  if (secured_) return std::vector<bool>(std::size_t(n), false);
  if (!array_mode) return block < kMaplArchRows ? arch_rows_[std::size_t(block)] : std::vector<bool>(std::size_t(n), true);
  if (row <= 57 || row == kMaplUesRow) return rows_[std::size_t(block * kMaplRowAddresses + row)];
  return std::vector<bool>(std::size_t(n), true);
}

void MaplChip::pulse_ended(Socket&, std::uint64_t now, std::uint64_t width, int vop) {
  const ShiftRegister& reg = pulse_array_ ? array_ : arch_;
  // Mode, block and row come from the register as it stands when the pulse ends, while the choice
  // of register dates from its start.
  const int mode = field(reg, 5, 5);
  const int block = field(reg, 8, 3);
  const int row = pulse_array_ ? field(reg, 14, 6) : 0;
  if (pulse_array_ && mode == kEraseMode) {
    if (!rules_.pulse(now, kErase, 0, width, vop, vop)) return;
    ++erase_pulses_;
    pulse_ns_ += width;
    // An erase ignores block and row: it sets the whole array and the architecture rows to 1 and
    // also lifts the security.
    for (auto& r : rows_) std::fill(r.begin(), r.end(), true);
    for (auto& r : arch_rows_) std::fill(r.begin(), r.end(), true);
    secured_ = false;
    return;
  }
  if (mode != kProgramMode) return;
  if (!rules_.pulse(now, part_.algorithm == 1 ? kProgramB : kProgramA, 0, width, vop, vop)) return;
  ++program_pulses_;
  pulse_ns_ += width;
  longest_pulse_ns_ = std::max(longest_pulse_ns_, width);
  // Securing has no cell of its own. A program pulse on this row sets the flag whatever data bits
  // are in the register.
  if (pulse_array_ && row == kMaplSecurityRow) {
    secured_ = true;
    return;
  }
  std::vector<bool>* cells = row_cells(pulse_array_, block, row);
  if (!cells) return;
  const std::vector<bool>& stuck =
      pulse_array_ ? stuck_rows_[std::size_t(block * kMaplRowAddresses + row)] : stuck_arch_[std::size_t(block)];
  // A 0 in the register clears the cell and a 1 leaves it as it is, so a pulse can't bring a 0
  // back to 1. Stuck cells keep their value.
  for (std::size_t i = 0; i < cells->size(); ++i)
    if (!reg.stage(int(i)) && !stuck[i]) (*cells)[i] = false;
}

void MaplChip::forward(Socket& socket) {
  // forwarded_ is the number of breaches already handed over, so repeated calls record each one
  // once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void MaplChip::latch_changed(Socket& s, std::uint8_t) {
  const std::uint64_t now = s.now_ns();
  const int supply = s.voltage(kSupplyPin).vcc_mv;
  // The supply and VPP pins have limits of their own and must not count towards the logic level.
  const std::uint64_t others = latch::kAllPins & ~(latch::pin_bit(kSupplyPin) | latch::pin_bit(kVopPin));
  int logic = s.programmer_levels() & others ? kTtlHighMv : 0;
  if (s.vcc_pins() & others) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & others) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & others) logic = std::max(logic, s.vhh_mv());
  const int vop = s.voltage(kVopPin).vop_mv;
  const int levels[] = {s.level_mv(kVopPin), logic};
  rules_.check(now, supply, levels);
  forward(s);
  powered_ = rules_.supply_in_window();
  const ShiftPins out{kDataIn, kClock, kDataOut};
  in_mode_ = powered_ && vop >= kModeMv;
  // Losing the supply or VPP drops a running pulse without effect on the cells. strobe_high_
  // returns to true so that a strobe already high on the next entry isn't taken for a rising edge
  // and loads nothing.
  if (!in_mode_) {
    pulse_.reset();
    strobe_high_ = true;
    drive_out(s, out, std::nullopt);
    return;
  }
  const bool array_mode = s.programmer_high(kArrayMode);
  ShiftRegister& reg = array_mode ? array_ : arch_;
  // The clock is followed before the strobe, so a load in the same latch change takes its address
  // from the register after the shift.
  follow_clock(reg, s, out);
  const bool strobe_high = s.programmer_high(kStrobe), enable = s.programmer_high(kEnable);
  // A load: the strobe rising while programming is not enabled.
  if (strobe_high && !strobe_high_ && !enable) {
    const int block = field(reg, 8, 3);
    const int row = array_mode ? field(reg, 14, 6) : 0;
    reg.load(row_load(array_mode, block, row));
  }
  strobe_high_ = strobe_high;
  // A pulse: programming enabled with the strobe low.
  const StrobeWatch::Change c = pulse_.update(enable && !strobe_high, now);
  // The mode pin may change while the pulse runs, so the register is chosen here and kept for
  // pulse_ended.
  if (c.began) pulse_array_ = array_mode;
  if (c.ended_after_ns) {
    pulse_ended(s, now, *c.ended_after_ns, vop);
    forward(s);
  }
  drive_out(s, out, reg.out());
}

std::unique_ptr<MaplChip> make_mapl(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  MaplPart part;
  if (d->model == "mapl128") part.device = 0x28;
  else if (d->model != "mapl144") {
    error = "no MAPL model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<MaplChip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  // id= is the maker code.
  if (!apply_faults(p.faults, {id_in(part.maker, 0xFF), cells_in(part.stuck), {}, {}, flag_in(part.secured)}, error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    // The device byte is read as hex and alg as decimal: device=28 means 0x28, alg=28 means 28. A
    // value above 0xFF, such as device=100, is refused with the same message as an unknown key.
    const std::optional<long> v = parse_number(value, key == "device" ? 16 : 10);
    if ((key != "device" && key != "alg") || !v || *v < 0 || *v > 0xFF) {
      error = "unknown flag " + key;
      return nullptr;
    }
    if (key == "device") part.device = std::uint8_t(*v);
    else part.algorithm = int(*v);
  }
  return std::make_unique<MaplChip>(part);
}

}  // namespace sim::chips
