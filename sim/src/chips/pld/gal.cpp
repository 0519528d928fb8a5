/*
 * Simulates one GAL in its edit mode, worked through strobe, clock and data lines. Each update()
 * checks the voltages and then acts on edges: a falling strobe loads a row into the shift register
 * or starts a pulse, a rising strobe ends the pulse and programs or erases, and a rising clock
 * shifts by one bit. Reading and writing share that register, so a row's data must be clocked in
 * before its programming pulse ends. gal_cell_fuse() stands apart and maps a cell to its JEDEC
 * fuse number.
 */
#include "sim/chips/pld/gal.hpp"

#include <algorithm>

namespace sim::chips {

namespace {


// The JEDEC sections of a family with `cols` input lines.
struct Sections {
  int xorbase, uesbase, ac1base, ptdbase, syn, ac0;
};
// The sections lie end to end, so each base is the one before plus its length: 32 input lines give
// 2048, 2056, 2120 and 2128, then syn at 2192 and ac0 at 2193.
Sections sections(int cols) {
  const int xorbase = cols * 64, uesbase = xorbase + 8, ac1base = uesbase + 64, ptdbase = ac1base + 8;
  return {xorbase, uesbase, ac1base, ptdbase, ptdbase + 64, ptdbase + 65};
}

// The architecture row, first cell first: the "A" parts' order and the first generation's.
std::vector<int> architecture_cells(GalGeneration generation, const Sections& f) {
  // Both orders list 82 cells. gal_cell_fuse() indexes the result with any bit below kGalArchBits,
  // so that constant must not exceed this length.
  std::vector<int> cells;
  auto run = [&cells](int first, int count) {
    for (int i = 0; i < count; ++i) cells.push_back(first + i);
  };
  if (generation == GalGeneration::A) {
    run(f.xorbase, 4), run(f.ac0, 1), run(f.ac1base, 4), run(f.ptdbase, 64), run(f.ac1base + 4, 4), run(f.syn, 1),
        run(f.xorbase + 4, 4);
  } else {
    run(f.ptdbase, 32), run(f.xorbase, 4), run(f.ac0, 1), run(f.ac1base, 8), run(f.syn, 1), run(f.xorbase + 4, 4),
        run(f.ptdbase + 32, 32);
  }
  return cells;
}

}  // namespace

PartRules gal_rules(const GalPart& part) {
  PartRules r;
  r.supply = {"VCC", kGalVccMinMv, kGalVccMaxMv, kGalVccAbsMaxMv};
  r.pins = {{"edit", std::max(part.vpp_mv + kGalEditOverMv, kGalEditLevelMv), kGalProgrammingMv},
            {"logic", kGalLogicMaxMv, 0}};
  r.order = {kGalSettleNs, kGalClearNs};
  return r;
}

std::optional<int> gal_cell_fuse(const GalPart& part, int row, int bit) {
  const int cols = part.input_lines;
  const Sections f = sections(cols);
  // Rows run along the input lines while fuse numbers count through all lines of one bit first:
  // with 32 lines, row 3, bit 2 is fuse 2 * 32 + 3 = 67.
  if (row >= 0 && row < cols && bit >= 0 && bit < kGalRowBits) return bit * cols + row;
  if (row == cols && bit >= 0 && bit < kGalRowBits) return f.uesbase + bit;
  if (row == kGalArchRow && bit >= 0 && bit < kGalArchBits) return architecture_cells(part.generation, f)[std::size_t(bit)];
  return std::nullopt;
}

GalChip::GalChip(GalPart part)
    : part_(std::move(part)), secured_(part_.secured), rules_(gal_rules(part_)),
      supply_(kGalEditPin, kGalEditLevelMv, "before the signature row was read", kGalVccMinMv, kGalVccMaxMv) {
  // Addresses without cells keep an empty vector. row_bits() then gives 0, which lets load() and
  // write_row() take any row number.
  rows_.resize(64);
  for (int r = 0; r <= part_.input_lines; ++r) rows_[std::size_t(r)].assign(kGalRowBits, true);
  rows_[kGalArchRow].assign(kGalArchBits, true);
  auto& signature = rows_[kGalSignatureRow];
  signature.resize(kGalRowBits);
  // Least significant bit first: signature bit 10 is bit 2 of byte 1.
  for (int b = 0; b < kGalRowBits; ++b) signature[std::size_t(b)] = part_.signature[std::size_t(b / 8)] >> (b % 8) & 1;
  pulsed_.resize(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) pulsed_[r].assign(rows_[r].size(), false);
  supply_.arm(rules_);
}

int GalChip::row_bits(int row) const {
  return row >= 0 && row < int(rows_.size()) ? int(rows_[std::size_t(row)].size()) : 0;
}

bool GalChip::cell(int row, int bit) const {
  return bit >= 0 && bit < row_bits(row) && rows_[std::size_t(row)][std::size_t(bit)];
}

bool GalChip::is_stuck(int row, int bit) const {
  return std::find(part_.stuck.begin(), part_.stuck.end(), std::pair{row, bit}) != part_.stuck.end();
}

bool GalChip::is_slow(int row, int bit) const {
  return std::find(part_.slow.begin(), part_.slow.end(), std::pair{row, bit}) != part_.slow.end();
}

std::optional<bool> GalChip::update(const GalLines& lines, std::uint64_t now_ns) {
  const int levels[] = {lines.edit_mv, lines.logic_mv};
  rules_.check(now_ns, lines.vcc_mv, levels);
  const bool edit = supply_.powered(rules_, lines.vcc_mv) && lines.edit_mv >= kGalEditMinMv;
  if (!edit) {
    // Leaving edit mode ends a pulse unfinished and loses the shift register.
    edit_ = false;
    pulse_.reset();
    shift_.fill(false);
    return std::nullopt;
  }
  if (!edit_) {
    // Edges count from the levels found on entry.
    edit_ = true;
    sclk_ = lines.sclk;
    stb_ = lines.stb;
  }
  // Sampled before the strobe edges, so the level in the update that ends a pulse still counts in
  // its range.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, lines.edit_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, lines.edit_mv);
  }
  // If strobe and clock change in one update, the strobe acts first, on the register as it was
  // before the shift.
  if (stb_ && !lines.stb) strobe_fell(lines, now_ns);
  if (!stb_ && lines.stb) strobe_rose(now_ns);
  stb_ = lines.stb;
  if (!sclk_ && lines.sclk) shift(lines.sdin, lines.row);
  sclk_ = lines.sclk;
  return shift_[0];
}

void GalChip::strobe_fell(const GalLines& lines, std::uint64_t now_ns) {
  // The row is fixed here; address lines that move during the pulse don't redirect it.
  if (lines.pv) pulse_ = Pulse{lines.row, now_ns, lines.edit_mv, lines.edit_mv};
  else load(lines.row);
}

void GalChip::strobe_rose(std::uint64_t now_ns) {
  // A strobe that loaded a row also rises, with no pulse to end.
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  const bool erase_row = p.row == kGalEraseRow;
  const PulseRule rule = erase_row ? gang_pulse_rule("erase", part_.erase_ms, part_.vpp_mv)
                                   : gang_pulse_rule("programming", part_.program_ms, part_.vpp_mv);
  // A pulse the rules turn down is not counted and changes no cell.
  if (!rules_.pulse(now_ns, rule, kGalEditPin, width, p.min_mv, p.max_mv)) return;
  ++pulses_;
  pulse_ns_ += width;
  if (erase_row) erase();
  else if (p.row == kGalSecurityRow) secured_ = true;
  else write_row(p.row);
}

void GalChip::load(int row) {
  shift_.fill(false);
  const int n = row_bits(row);
  // A secured array reads as all ones, the same as an erased one. Rows from input_lines up, the
  // user signature first, stay readable.
  const bool hidden = secured_ && row < part_.input_lines;
  for (int b = 0; b < n; ++b) shift_[std::size_t(b)] = hidden || rows_[std::size_t(row)][std::size_t(b)];
  if (row == kGalSignatureRow) supply_.shown(rules_);
}

void GalChip::shift(bool sdin, int row) {
  // The register is as long as the selected row, so the row address must be set while clocking,
  // not just at the strobe. After n clocks the first bit sent is in cell 0.
  const int n = row_bits(row) > 0 ? row_bits(row) : kGalRowBits;
  for (int b = 0; b + 1 < n; ++b) shift_[std::size_t(b)] = shift_[std::size_t(b + 1)];
  shift_[std::size_t(n - 1)] = sdin;
}

void GalChip::write_row(int row) {
  if (row == kGalSignatureRow) return;  // read only
  const int n = row_bits(row);
  for (int b = 0; b < n; ++b) {
    // A 0 in the register programs its cell and a 1 leaves it as it was, so writing can't turn a 0
    // back into a 1.
    if (shift_[std::size_t(b)] || is_stuck(row, b)) continue;
    const std::size_t r = std::size_t(row), i = std::size_t(b);
    // A programmed cell stays programmed until the bulk erase; a slow one needs a second pulse.
    if (is_slow(row, b) && !pulsed_[r][i]) pulsed_[r][i] = true;
    else rows_[r][i] = false;
  }
}

void GalChip::erase() {
  for (int r = 0; r < int(rows_.size()); ++r) {
    if (r == kGalSignatureRow) continue;
    std::fill(rows_[std::size_t(r)].begin(), rows_[std::size_t(r)].end(), true);
    // Slow cells need two pulses again after an erase.
    std::fill(pulsed_[std::size_t(r)].begin(), pulsed_[std::size_t(r)].end(), false);
  }
  secured_ = false;
}

}  // namespace sim::chips
