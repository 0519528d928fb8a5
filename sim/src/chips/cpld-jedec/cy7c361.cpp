/*
 * Plays a CY7C361 whose fuses are reached through two shift registers, input_ and output_. Bits
 * shifted in select columns and architecture rows; a program pulse then blows fuses where that
 * selection meets the group and data taken from the pins. A parallel load replaces the register
 * contents with the state of the selected fuses, which are then shifted out on pin 33. cells_of
 * and parallel_load both rely on the tables of layout(), so writing and reading agree on where a
 * fuse sits.
 */
#include "sim/chips/cpld-jedec/cy7c361.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

using latch::pin_bit;

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVccPin = 36, kVhhPin = 16, kClockPin = 17, kOutPin = 33, kSerialPin = 1, kWidePin = 3;
constexpr int kLoadPin = 13, kPulseModePin = 14, kPulsePin = 15;
constexpr int kPulsesToBlow = 10;
// Kept apart from -1, which means no fuse in the tables; it must never be used as a fuse index.
constexpr int kSecurityCell = -2;
// The input array takes 82 rows of 56 fuses, and 82 * 56 = 4592. The output array adds 21 rows of
// 33, ending at 5284, just before the first architecture fuse, 5285.
constexpr int kOutputFirst = 4592;
constexpr PulseRule kPulse{"program", 200'000, 2 * kMs, 11800, 13000};

// The part's layout: the select lines of each input column and output column, where its
// rows sit in the registers, and its architecture cells.
struct Layout {
  std::array<std::vector<int>, 56> input_lines;
  std::array<int, 32> output_lines{};
  std::array<int, 94> row_of_input_bit{};   // -1: none
  std::array<int, 39> row_of_output_bit{};  // -1: none
  std::array<std::array<int, 82>, 4> input_arch{};   // row t, position j: fuse, -1 none
  std::array<std::array<int, 10>, 4> output_arch{};  // row t, entry e: fuse, -1 none
};

Layout make_layout() {
  Layout l;
  const int firsts[][2] = {{0, 0}, {12, 20}, {16, 32}, {18, 42}, {22, 54}, {24, 64}, {28, 76}, {40, 46}, {48, 68}};
  for (std::size_t k = 0; k < std::size(firsts); ++k) {
    const int last = k + 1 < std::size(firsts) ? firsts[k + 1][0] : 56;
    for (int c = firsts[k][0]; c < last; ++c) {
      const int line = firsts[k][1] + c - firsts[k][0];
      auto& lines = l.input_lines[std::size_t(c)];
      lines = {line};
      // Later columns need several lines set together: column 40 needs 46 and 34, and column 48
      // needs 68, 56, 24 and 12.
      if (c >= 40) lines.push_back(line - 12);
      if (c >= 48) lines.insert(lines.end(), {line - 44, line - 56});
    }
  }
  l.output_lines = {13, 15, 35, 65, 17, 19, 37, 67, 25, 27, 39, 77, 29, 31, 41, 79,
                    57, 59, 47, 81, 61, 63, 49, 83, 69, 71, 51, 85, 73, 75, 53, 87};
  l.row_of_input_bit.fill(-1);
  // Rows are dealt out downwards from bit 87. Six multiples of 11 (22 to 77) are skipped, which
  // leaves 82 of the 88 bits, so bit 0 ends up with row 0.
  int row = 81;
  for (int bit = 87; bit >= 0; --bit)
    if (bit % 11 != 0 || bit == 11 || bit == 0) l.row_of_input_bit[std::size_t(bit)] = row--;
  l.row_of_output_bit.fill(-1);
  // Pairs of output register bit and row. The rows are not in bit order, and bits without a pair,
  // such as 13, keep -1.
  const int rows[][2] = {{22, 1}, {21, 0}, {20, 6},  {19, 5}, {18, 4}, {17, 16}, {16, 17}, {15, 14}, {14, 15}, {12, 2}, {11, 3},
                         {10, 7}, {9, 8},  {8, 9},   {7, 10}, {6, 11}, {5, 12},  {4, 13},  {3, 18},  {2, 19},  {1, 20}};
  for (const auto& r : rows) l.row_of_output_bit[std::size_t(r[0])] = r[1];
  // Input architecture cells: each row's even positions from 4, the fuse advancing by
  // the step its position's tens-digit remainder gives (0: the position shares the next).
  struct ArchRow {
    int extras[2][2];
    int last, first;
    int steps[5];
  };
  const ArchRow arch[] = {{{{0, 5285}, {2, 5286}}, 80, 5287, {4, 1, 4, 4, 4}},
                          {{{80, 5290}, {-1, 0}}, 78, 5294, {4, 0, 4, 4, 5}},
                          {{{-1, 0}, {-1, 0}}, 80, 5289, {5, 0, 4, 4, 4}},
                          {{{-1, 0}, {-1, 0}}, 80, 5288, {5, 0, 4, 4, 4}}};
  for (std::size_t t = 0; t < 4; ++t) {
    auto& cells = l.input_arch[t];
    cells.fill(-1);
    for (const auto& e : arch[t].extras)
      if (e[0] >= 0) cells[std::size_t(e[0])] = e[1];
    // In the first row position 4 is fuse 5287, and steps of 4 lead to 5303 at position 12; the
    // step of 1 there makes position 14 fuse 5304. In the second row position 12 has step 0, so it
    // stays -1 and position 14 takes 5311.
    int fuse = arch[t].first;
    for (int j = 4; j <= arch[t].last; j += 2) {
      const int step = arch[t].steps[(j % 10) / 2];
      if (step != 0) cells[std::size_t(j)] = fuse;  // a shared position has no cell of its own
      fuse += step;
    }
  }
  // The -1 at row 3, entry 7 is the place of the security cell, which cells_of and parallel_load
  // handle before they look here.
  const int t4[4][10] = {{5453, 5456, 5426, 5429, 5455, 5458, 5428, 5431, 5433, 5434},
                         {5454, 5457, 5427, 5430, 5435, 5436, 5437, 5438, 5439, 5440},
                         {5441, 5442, 5443, 5444, 5445, 5446, 5447, 5448, 5422, 5423},
                         {5424, 5425, 5449, 5450, 5451, 5452, 5432, -1, -1, -1}};
  for (std::size_t t = 0; t < 4; ++t)
    for (std::size_t e = 0; e < 10; ++e) l.output_arch[t][e] = t4[t][e];
  return l;
}

const Layout& layout() {
  static const Layout kLayout = make_layout();
  return kLayout;
}

PartRules cy361_rules() {
  PartRules r;
  r.supply = {"VCC (socket pins 36, 9)", 4500, 5500, 7000};
  r.pins = {{"VHH (socket pin 16)", 13500, 10000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 0};
  return r;
}

// Register bit p as the ShiftRegister holds it (stage 0 next to the output).
bool reg_bit(const ShiftRegister& reg, int p) { return reg.stage(reg.length() - 1 - p); }

}  // namespace

Cy7c361Part::Cy7c361Part(Cy361Faults faults)
    : faults_(std::move(faults)),
      rules_(cy361_rules()),
      blown_(kCy361Fuses, false),
      counts_(kCy361Fuses, 0),
      secured_(faults_.secured) {}

// Lists the cells that one data bit of a group reaches under the current register selection.
// Groups 0 to 10 are input rows, ending with group 10, bit 1 (row 81); groups 11 to 15 are output
// register bits, ending with group 15, bit 6 (bit 38). Places beyond these ends give an empty
// list.
std::vector<int> Cy7c361Part::cells_of(int group, int bit) const {
  const Layout& l = layout();
  std::vector<int> cells;
  if (group <= 10) {
    const int row = group * 8 + bit;
    if (row > 81) return cells;
    for (int c = 0; c < 56; ++c) {
      const auto& lines = l.input_lines[std::size_t(c)];
      // More than one column can match, and then one pulse works on a fuse in each of them.
      if (std::all_of(lines.begin(), lines.end(), [this](int p) { return reg_bit(input_, p); }))
        cells.push_back(row * 56 + c);
    }
    for (int t = 0; t < 4; ++t)
      if (reg_bit(input_, 90 + t) && l.input_arch[std::size_t(t)][std::size_t(row)] >= 0)
        cells.push_back(l.input_arch[std::size_t(t)][std::size_t(row)]);
    return cells;
  }
  const int n = (group - 11) * 8 + bit;
  if (n > 38) return cells;
  const int row = l.row_of_output_bit[std::size_t(n)];
  for (int c = 0; c < 33; ++c) {
    const bool selected = c < 32 ? reg_bit(input_, l.output_lines[std::size_t(c)]) : reg_bit(output_, 32);
    if (selected && row >= 0) cells.push_back(kOutputFirst + row * 33 + c);
  }
  for (int t = 0; t < 4; ++t) {
    // Entries 0-9 sit on the even output bits 22 down to 4.
    if (!reg_bit(output_, 35 + t) || n % 2 != 0 || n < 4 || n > 22) continue;
    // Bit 22 is entry 0 and bit 4 is entry 9, so the security cell (entry 7) sits on bit 8.
    const int e = (22 - n) / 2;
    if (t == 3 && e == 7) cells.push_back(kSecurityCell);
    else if (l.output_arch[std::size_t(t)][std::size_t(e)] >= 0) cells.push_back(l.output_arch[std::size_t(t)][std::size_t(e)]);
  }
  return cells;
}

// Each register bit becomes 1 if any selected fuse on its row is blown. The selection lives in the
// registers being loaded, so the new contents are built in separate vectors first. A load
// overwrites the selection, which must be shifted in again before another one.
void Cy7c361Part::parallel_load() {
  const Layout& l = layout();
  const auto fuse_blown = [this](int f) { return f >= 0 && blown_[std::size_t(f)]; };
  std::vector<bool> in(94, false), out(39, false);
  // Register bit p goes to the mirrored index, the same mapping reg_bit uses: bit 0 of the 94-bit
  // register is index 93.
  const auto put = [](std::vector<bool>& bits, int p, bool v) {
    if (v) bits[bits.size() - 1 - std::size_t(p)] = true;
  };
  std::vector<int> columns;
  for (int c = 0; c < 56; ++c) {
    const auto& lines = l.input_lines[std::size_t(c)];
    if (std::all_of(lines.begin(), lines.end(), [this](int p) { return reg_bit(input_, p); })) columns.push_back(c);
  }
  std::vector<int> arch_rows, out_columns, out_arch;
  for (int t = 0; t < 4; ++t)
    if (reg_bit(input_, 90 + t)) arch_rows.push_back(t);
  for (int c = 0; c < 33; ++c)
    if (c < 32 ? reg_bit(input_, l.output_lines[std::size_t(c)]) : reg_bit(output_, 32)) out_columns.push_back(c);
  for (int t = 0; t < 4; ++t)
    if (reg_bit(output_, 35 + t)) out_arch.push_back(t);
  for (int p = 0; p < 94; ++p) {
    const int row = l.row_of_input_bit[std::size_t(p)];
    if (row < 0) continue;
    bool v = false;
    for (int c : columns) v = v || fuse_blown(row * 56 + c);
    for (int t : arch_rows) v = v || fuse_blown(l.input_arch[std::size_t(t)][std::size_t(row)]);
    put(in, p, v);
  }
  for (int n = 0; n < 39; ++n) {
    bool v = false;
    const int row = l.row_of_output_bit[std::size_t(n)];
    if (row >= 0)
      for (int c : out_columns) v = v || fuse_blown(kOutputFirst + row * 33 + c);
    if (n % 2 == 0 && n >= 4 && n <= 22)
      for (int t : out_arch) {
        const int e = (22 - n) / 2;
        v = v || (t == 3 && e == 7 ? secured_ : fuse_blown(l.output_arch[std::size_t(t)][std::size_t(e)]));
      }
    put(out, n, v);
  }
  input_.load(in);
  output_.load(out);
}

void Cy7c361Part::pulse_ended(std::uint64_t width_ns) {
  ++pulses_;
  pulse_ns_ += width_ns;
  last_pulsed_.clear();
  // With the pulse= fault a shorter pulse is counted in the totals but brings no fuse closer to
  // blowing.
  if (faults_.pulse_ns && width_ns < faults_.pulse_ns) return;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(data_ >> bit & 1)) continue;
    for (int cell : cells_of(group_, bit)) {
      last_pulsed_.push_back(cell);
      // Handled before the arrays below, because -2 is not a valid index into counts_ or blown_.
      if (cell == kSecurityCell) {
        if (++security_count_ >= kPulsesToBlow) secured_ = true;
        continue;
      }
      if (std::find(faults_.stuck.begin(), faults_.stuck.end(), cell) != faults_.stuck.end()) continue;
      // The tenth counted pulse blows the fuse. A stuck fuse skips this but is still listed in
      // last_pulsed_.
      if (++counts_[std::size_t(cell)] >= kPulsesToBlow) blown_[std::size_t(cell)] = true;
    }
  }
}

void Cy7c361Part::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vhh = l.vhh & pin_bit(kVhhPin) ? l.vhh_mv : 0;
  // Pins 36, 9 and 16 are masked out here, since the logic limit of 7 V is not meant for them.
  const std::array<int, 2> levels{vhh, l.max_mv(latch::kAllPins & ~(pin_bit(kVccPin) | pin_bit(9) | pin_bit(kVhhPin)))};
  rules_.check(now, l.vcc_on(kVccPin), levels);
  const bool powered = rules_.supply_in_window();
  const bool pulse_mode = l.high(kPulseModePin);
  const bool pulsing = powered && pulse_mode && !l.high(kPulsePin) && vhh >= 10000;
  if (pulsing && !pulse_since_) {
    pulse_since_ = now;
    int g = 0;
    // Pin 1 is the highest group bit: pins 1, 3 and 4 high give 8 + 2 + 1 = 11, the first output
    // group. Group and data are held until the pulse ends.
    for (int b = 0; b < 4; ++b)
      if (l.high(1 + b)) g |= 1 << (3 - b);
    group_ = g;
    data_ = 0;
    for (int b = 0; b < 8; ++b)
      if (l.high(25 + b)) data_ |= 1 << b;
  } else if (!pulsing && pulse_since_) {
    const std::uint64_t width = now - *pulse_since_;
    pulse_since_.reset();
    // This has to come before the register handling below: if pin 14 falls to end the pulse, the
    // same call may clock or load a register, and the fuses must be chosen by the old contents.
    // When pin 16 has already lost VHH, the socket's VHH value is used for the check.
    if (rules_.pulse(now, kPulse, 0, width, vhh ? vhh : l.vhh_mv, l.vhh_mv)) pulse_ended(width);
  }
  ShiftRegister& reg = l.high(kWidePin) ? output_ : input_;
  const bool clock = l.high(kClockPin);
  if (powered && !pulse_mode && l.high(kLoadPin)) {
    // Loads on the rising clock edge only; a clock that stays high does not load again.
    if (clock && !clock_high_) parallel_load();
    clock_high_ = clock;
  } else if (powered && !pulse_mode) {
    reg.clock(clock, l.high(kSerialPin));
    clock_high_ = clock;
  } else {
    // The clock level is followed here too, so a clock that is already high when pulse mode ends
    // or supply returns is not taken for a load edge.
    clock_high_ = clock;
  }
  // Comes after the clocking, so the newly shifted or loaded bit is what appears. A secured part
  // gives 0, and one without supply has no output value.
  drive_out(socket, {kSerialPin, kClockPin, kOutPin}, powered ? std::optional<bool>(!secured_ && reg.out()) : std::nullopt);
  forward_breaches(socket);
}

void Cy7c361Part::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Cy7c361Part> make_cy7c361_part(std::string_view description, std::string& error) {
  if (description == "cy7c361") return std::make_unique<Cy7c361Part>(Cy361Faults{});
  const std::optional<PartDescription> d = single_part(description, "cy7c361");
  if (!d) {
    // An error the caller has already set is kept.
    if (error.empty()) error = "not a CY7C361 description: " + std::string(description);
    return nullptr;
  }
  if (d->kind != "blank" || !d->flags.empty()) {
    error = "a CY7C361 is blank, with stuck=FUSE.0, pulse=MS or secured";
    return nullptr;
  }
  Cy361Faults faults;
  // Fuses have a single number, so the bit part of FUSE.0 must be 0. The range check matters
  // because the number later indexes blown_ and counts_.
  const auto fuse = [&faults, &error](const Cell& c) {
    if (c.row < 0 || c.row >= kCy361Fuses || c.bit != 0) {
      error = "no CY7C361 fuse " + std::to_string(c.row);
      return false;
    }
    return faults.stuck.push_back(c.row), true;
  };
  if (!apply_faults(d->faults, {{}, fuse, {}, pulse_ns_in(faults.pulse_ns), flag_in(faults.secured)}, error))
    return nullptr;
  return std::make_unique<Cy7c361Part>(std::move(faults));
}

}  // namespace sim::chips
