/*
 * Simulates a serially programmed PLD, GAL or GDS, at the level of its socket pins. A pin change
 * reaches latch_changed, which checks the voltages, updates the power state and passes a rising
 * SCLK edge to clock. There a three-state machine collects a five-bit command and then carries it
 * out: shift a register, load a row for reading, or start a pulse. The pulse ends at the clock
 * that leaves Execute, and finish then applies it to the cell rows. Loss of supply resets the
 * state machine but keeps the cells.
 */
#include "sim/chips/pld/isp_gal.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kSclk = 18, kMode = 19, kSdi = 21, kSdo = 22, kSupply = 23;
// Compared with command_, whose five bits arrive lowest first: kProgram, 7, is sent as 1, 1, 1, 0,
// 0.
constexpr int kDataShift = 2, kBulkErase = 3, kProgram = 7, kVerify = 10, kArchShift = 20;

// ispGAL22V10: 44 product-term rows of 132 cells, the UES row, the security row; the
// architecture register's address.
constexpr int kGalTerms = 132, kGalRows = 44, kUesRow = 44, kUesCells = 64, kSecurityRow = 61;
constexpr int kGalArchCells = 20, kAddressBits = 6;
// ispGDS18: 11 lines of 11 cells, two UES lines of 16, three architecture lines of 22.
constexpr int kGdsLines = 11, kGdsLineCells = 11, kGdsUesCells = 16, kGdsArchLines = 3, kGdsArchCells = 22;
constexpr int kGdsAddressBits = 8, kGdsLineStages = 16;
// Negative, so index_of finds no row for it: load ignores this target and finish must test for it
// before looking up a row.
constexpr int kSecurityTarget = -2;

// The bit at first is the least significant: 1, 0, 1 gives 5. There is no bounds check, so first +
// count must stay within bits.
int bits_value(const std::vector<bool>& bits, std::size_t first, int count) {
  int v = 0;
  for (int b = 0; b < count; ++b)
    if (bits[first + std::size_t(b)]) v |= 1 << b;
  return v;
}

std::vector<bool> slice(const std::vector<bool>& bits, std::size_t first, int count) {
  return {bits.begin() + std::ptrdiff_t(first), bits.begin() + std::ptrdiff_t(first) + count};
}

}  // namespace

PartRules isp_gal_rules() {
  PartRules r;
  r.supply = {"VCC (pin 23)", 4500, 5500, 7000};
  r.pins = {{"logic (SCLK, MODE, SDI)", 7000, 0}};
  return r;
}

// A true cell is erased. The rows are stored as array lines, then UES, then architecture, and
// index_of depends on that order. data_ holds one row plus its address: 22 + 8 = 30 stages for a
// GDS, 132 + 6 = 138 for a GAL.
IspGalChip::IspGalChip(IspGalPart part)
    : part_(std::move(part)),
      rules_(isp_gal_rules()),
      data_(gds() ? kGdsArchCells + kGdsAddressBits : kGalTerms + kAddressBits),
      arch_(kGalArchCells),
      secured_(part_.secured) {
  if (gds()) {
    for (int i = 0; i < kGdsLines; ++i) rows_.emplace_back(kGdsLineCells, true);
    rows_.emplace_back(kGdsUesCells, true);
    rows_.emplace_back(kGdsUesCells, true);
    for (int k = 0; k < kGdsArchLines; ++k) rows_.emplace_back(kGdsArchCells, true);
  } else {
    for (int i = 0; i < kGalRows; ++i) rows_.emplace_back(kGalTerms, true);
    rows_.emplace_back(kUesCells, true);
    rows_.emplace_back(kGalArchCells, true);
  }
  // Copied for its shape, then cleared, so that stuck_ and rows_ can share the same indexes.
  stuck_ = rows_;
  for (auto& r : stuck_) std::fill(r.begin(), r.end(), false);
  // A stuck cell naming a row or bit the part lacks is dropped without an error.
  for (const Cell& c : part_.stuck)
    if (const auto i = index_of(c.row); i && c.bit >= 0 && c.bit < int(rows_[*i].size()))
      stuck_[*i][std::size_t(c.bit)] = true;
  data_.fill(true);
  arch_.fill(true);
  id_shift_ = part_.identification;
}

// Turns a row number into an index in rows_. Architecture rows are numbered from kIspGalArchRow +
// 1 but stored last: a GDS has 13 array rows, so its first architecture line is index 13 and its
// third is 15. A GAL's one architecture row is index 45.
std::optional<std::size_t> IspGalChip::index_of(int row) const {
  const int arch_lines = gds() ? kGdsArchLines : 1;
  const int array_rows = int(rows_.size()) - arch_lines;
  if (row > kIspGalArchRow && row <= kIspGalArchRow + arch_lines) return std::size_t(array_rows + row - kIspGalArchRow - 1);
  if (row >= 0 && row < array_rows) return std::size_t(row);
  return std::nullopt;
}

// A cell outside the part reads true, like an erased one.
bool IspGalChip::cell(int row, int bit) const {
  const auto i = index_of(row);
  return !i || bit < 0 || bit >= int(rows_[*i].size()) || rows_[*i][std::size_t(bit)];
}

// Writes directly, without a pulse and without regard to stuck_; a position outside the part is
// ignored.
void IspGalChip::set_cell(int row, int bit, bool value) {
  if (const auto i = index_of(row); i && bit >= 0 && bit < int(rows_[*i].size())) rows_[*i][std::size_t(bit)] = value;
}

// Decodes which row the shifted bits select and, with with_data, cuts out that row's bits. The
// widths must equal the row sizes made in the constructor, because finish indexes data by cell.
IspGalChip::Target IspGalChip::addressed(bool with_data) const {
  Target t;
  if (gds()) {
    const std::vector<bool> bits = data_.last(data_.length());
    const std::size_t address = std::size_t(kGdsArchCells);
    const int a = bits_value(bits, address, kGdsAddressBits);
    if (a >> 6) {
      t.row = kIspGalArchRow + (a >> 6);
      t.width = kGdsArchCells;
      if (with_data) t.data = slice(bits, address - kGdsArchCells + 6, kGdsArchCells);
    } else if ((a & 3) == 3 && (a >> 2) <= kGdsLines + 1) {
      t.row = a >> 2;
      t.width = t.row < kGdsLines ? kGdsLineCells : kGdsUesCells;
      if (with_data) t.data = slice(bits, address - std::size_t(t.width), t.width);
    }
    return t;
  }
  // The architecture register carries no address, so the last shift command decides: after an
  // architecture shift, verify and program go to this row until a data shift clears arch_shift_.
  if (arch_shift_) {
    t.row = kIspGalArchRow + 1;
    t.width = kGalArchCells;
    if (with_data) t.data = arch_.last(kGalArchCells);
    return t;
  }
  const std::vector<bool> bits = data_.last(data_.length());
  const int a = bits_value(bits, kGalTerms, kAddressBits);
  // Tested before the range check, which would reject 61 along with the other addresses above 44.
  if (a == kSecurityRow) {
    t.row = kSecurityTarget;
    return t;
  }
  if (a > kUesRow) return t;
  t.row = a;
  t.width = a == kUesRow ? kUesCells : kGalTerms;
  if (with_data) t.data = slice(bits, 0, t.width);
  return t;
}

// The row into the stages the programmer reads first; a GDS18 line into the last of its
// 16 stages; a secured part reads 0.
void IspGalChip::load(const Target& t) {
  if (!index_of(t.row)) return;
  std::vector<bool> bits;
  // An 11-cell line gets five ones in front; a 16-cell UES line gets none.
  if (gds() && t.row < kIspGalArchRow) bits.assign(std::size_t(kGdsLineStages - t.width), true);
  // Security masks UES and architecture cells as well as the array, while the padding still reads
  // 1.
  for (bool c : rows_[*index_of(t.row)]) bits.push_back(c && !secured_);
  if (!gds() && t.row == kUesRow) bits.resize(kGalTerms, true);
  shifted().load(bits);
}

// Ends a pulse and applies its effect. The registers don't move while a pulse runs, so the address
// and data read here are those it started with. A pulse that the rules reject changes no cells and
// isn't counted.
void IspGalChip::finish(std::uint64_t now) {
  if (!running_) return;
  running_ = false;
  const std::uint64_t width = now - started_ns_;
  // The algorithm's pulses: erase 100 ms, program 80 ms (ispGDS18 50 ms).
  const std::uint64_t program_ns = (gds() ? 50 : 80) * kMs;
  if (command_ == kBulkErase) {
    if (!rules_.pulse(now, prescribed_pulse("bulk erase", 100 * kMs, 100 * kMs), 0, width, 0, 0)) return;
    pulse_ns_ += width;
    ++erase_pulses_;
    // Stuck cells return to true as well, since stuck_ is consulted only when programming.
    for (auto& r : rows_) std::fill(r.begin(), r.end(), true);
    secured_ = false;
    return;
  }
  if (command_ != kProgram) return;
  if (!rules_.pulse(now, prescribed_pulse("programming", program_ns, program_ns), 0, width, 0, 0)) return;
  pulse_ns_ += width;
  program_pulse_ns_ += width;
  const Target t = addressed(true);
  // The address alone sets security; the data bits don't matter.
  if (t.row == kSecurityTarget && !gds()) {
    secured_ = true;
    programmed_rows_.push_back(kSecurityRow);
    return;
  }
  const auto index = index_of(t.row);
  if (!index) return;
  programmed_rows_.push_back(t.row);
  std::vector<bool>& cells = rows_[*index];
  // A 0 clears a cell and a 1 leaves it as it is, so a programmed cell needs an erase to become 1
  // again.
  for (std::size_t b = 0; b < cells.size(); ++b)
    if (!t.data[b] && !stuck_[*index][b]) cells[b] = false;
}

// With MODE high the clock moves the state machine: SDI low goes to Id from any state, SDI high
// goes from Shift to Execute and otherwise to Shift. With MODE low it does the work of the current
// state.
void IspGalChip::clock(Socket&, std::uint64_t now, bool mode, bool sdi) {
  if (mode) {
    if (state_ == State::Execute) finish(now);
    if (!sdi) {
      state_ = State::Id;
      id_shift_ = part_.identification;
      return;
    }
    state_ = state_ == State::Shift ? State::Execute : State::Shift;
    return;
  }
  switch (state_) {
    // The code leaves lowest bit first with ones filling in behind: 0x71 gives 1, 0, 0, 0, 1, 1,
    // 1, 0 and then ones.
    case State::Id: id_shift_ = std::uint8_t(id_shift_ >> 1 | 0x80); return;
    case State::Shift: command_ = std::uint8_t((command_ >> 1 | (sdi ? 0x10 : 0)) & 0x1F); return;
    case State::Execute:
      if (command_ == kDataShift || command_ == kArchShift) {
        // On a GDS the architecture command shifts the data register, because its architecture
        // lines are addressed there.
        arch_shift_ = command_ == kArchShift && !gds();
        ShiftRegister& r = shifted();
        r.clock(false, sdi);
        r.clock(true, sdi);
      } else if (command_ == kVerify) {
        load(addressed(false));
      } else if (!running_) {
        // Only the first Execute clock starts the pulse; further ones don't restart its time.
        running_ = true;
        started_ns_ = now;
      }
      return;
  }
}

void IspGalChip::latch_changed(Socket& s, std::uint8_t) {
  const std::uint64_t now = s.now_ns();
  const int supply = s.voltage(kSupply).vhh_mv;
  const std::uint64_t logic_pins = latch::pin_bit(kSclk) | latch::pin_bit(kMode) | latch::pin_bit(kSdi);
  // One level stands for the three logic pins: the highest voltage that any source puts on any of
  // them.
  int logic = s.programmer_levels() & logic_pins ? kTtlHighMv : 0;
  if (s.vcc_pins() & logic_pins) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & logic_pins) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & logic_pins) logic = std::max(logic, s.vhh_mv());
  const int levels[] = {logic};
  rules_.check(now, supply, levels);
  const ShiftPins out{kSdi, kSclk, kSdo};
  const bool was_powered = powered_;
  powered_ = rules_.supply_in_window();
  const bool sclk = s.programmer_high(kSclk);
  // sclk_ follows the pin even without power, so a clock already high at power-up isn't taken for
  // an edge.
  const bool rising = sclk && !sclk_;
  sclk_ = sclk;
  if (!powered_) {
    if (was_powered) {
      state_ = State::Id;
      running_ = false;
      id_shift_ = part_.identification;
    }
    drive_out(s, out, std::nullopt);
  } else {
    // Clocked before the output level is worked out, so SDO shows the bit that follows this edge.
    if (rising) clock(s, now, s.programmer_high(kMode), s.programmer_high(kSdi));
    const bool level = state_ == State::Id ? bool(id_shift_ & 1)
                       : state_ == State::Execute && command_ == kArchShift && !gds() ? arch_.out()
                                                                                      : data_.out();
    drive_out(s, out, level);
  }
  // forwarded_ counts the breaches already recorded, so none is reported to the socket twice.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) s.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<IspGalChip> make_isp_gal(std::string_view description, std::string& error) {
  const std::optional<SingleSocket> d = single_socket(description);
  IspGalPart part;
  if (d && d->model == "ispgds18") {
    part.kind = IspGalKind::Gds18;
    part.identification = 0x71;
  } else if (!d || d->model != "ispgal22v10") {
    error = "not an ispGDS18 or ispGAL22V10 description: " + std::string(description);
    return nullptr;
  }
  // An empty socket also gives nullptr, but leaves error untouched; callers can tell the two apart
  // that way.
  if (d->empty) return nullptr;
  if (d->part) {
    const PartDescription& p = *d->part;
    if (p.kind != "blank" || !p.flags.empty()) {
      error = "an ispGDS18 or ispGAL22V10 is blank, with id=HH, stuck=ROW.BIT or secured";
      return nullptr;
    }
    if (!apply_faults(p.faults, {id_in(part.identification, 0xFF), cells_in(part.stuck), {}, {}, flag_in(part.secured)},
                      error))
      return nullptr;
  }
  return std::make_unique<IspGalChip>(part);
}

}  // namespace sim::chips
