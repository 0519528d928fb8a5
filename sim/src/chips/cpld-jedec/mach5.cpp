/*
 * Simulates MACH 5 parts programmed over JTAG, with an array of 77 columns, each as long as the
 * data register. latch_changed checks the supply and pin levels and clocks the TAP, whose
 * registers hold the column selection, the data and the mode; a stay in Run-Test/Idle calls idle,
 * which programs, erases or secures. Apart from that path, mach5_cell_of turns a fuse number into
 * a cell through one of two layouts chosen by sizeclass, and Mach5Chip::fuse uses it to read the
 * array as fuses.
 */
#include "sim/chips/cpld-jedec/mach5.hpp"

#include <algorithm>
#include <array>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint32_t kIdcode = 1, kBoundary = 2, kColumns = 3, kData = 4, kErase = 5, kProgram = 6, kRead = 7,
                        kSecure = 8, kMode = 15;
constexpr int kColumnCount = 77;
constexpr int kSupplyPins[] = {1, 34, 36, 40};

// IDCODE: 0000 0111 1000 cccc 000v 0000 0000 0011 with the class code c and, set on the
// 5 V parts, the voltage bit v.
constexpr std::uint32_t idcode(std::uint32_t class_code, bool low_voltage) {
  // Class 1 at 5 V gives 0x07811003; class 7 at low voltage gives 0x07870003.
  return 0x07800003u | class_code << 16 | (low_voltage ? 0u : 1u << 12);
}

const std::array<Mach5Kind, 9>& kinds() {
  static const std::array<Mach5Kind, 9> k{{
      {"mach5-128", 0, 8, 625, 256, 776, false, idcode(1, false)},
      {"mach5-192", 1, 12, 946, 360, 1160, false, idcode(2, false)},
      {"mach5-256", 2, 16, 1250, 520, 1544, false, idcode(4, false)},
      {"mach5-512", 3, 32, 2528, 1032, 4616, false, idcode(7, false)},
      {"mach5-320", 4, 20, 1580, 648, 2288, false, idcode(5, false)},
      {"mach5-384", 5, 24, 1896, 776, 2960, false, idcode(6, false)},
      {"mach5lv-512", 3, 32, 2528, 1032, 4616, true, idcode(7, true)},
      {"mach5lv-320", 4, 20, 1580, 648, 2288, true, idcode(5, true)},
      {"mach5lv-384", 5, 24, 1896, 776, 2960, true, idcode(6, true)},
  }};
  return k;
}

// The cells of the parts with a switch matrix (128 to 256 macrocells): per column a
// lead, then 76 cells a block, the last block first.
struct SmallLayout {
  const Mach5Kind& k;
  static constexpr std::array<int, 16> kMacrocell{12, 19, 20, 27, 28, 35, 36, 43, 44, 51, 52, 59, 60, 67, 68, 75};
  int lead() const { return k.drlen - 76 * k.blocks; }
  // For the mach5-128 the lead is 625 - 8 x 76 = 17, so block 7 starts at position 17 and block 0
  // at 549.
  int group(int b) const { return lead() + 76 * (k.blocks - 1 - b); }

  // A block has 5069 fuses in four runs: 192 in three matrix rows, 73 rows of 64, 16 macrocells of
  // 12, and 13 L-fuses from 5056. Fuse 4900 is 36 past 4864, so it sits in column 64 at
  // kMacrocell[3] = 27 within the block. An empty result means that the fuse has no cell.
  std::optional<Mach5Cell> block_fuse(int b, int r) const {
    if (r < 192) {
      const int j = r / 64, line = r % 64;
      if (j == 1 && line % 2 == 1) return std::nullopt;
      // The third matrix row of block b is carried by its partner's cells.
      const int carrier = j == 2 ? 4 * (b / 4) + 3 - b % 4 : b;
      // Blocks pair up from the outside of each group of four: 0 with 3, 1 with 2, 4 with 7.
      return Mach5Cell{line, group(carrier) + j};
    }
    if (r < 192 + 73 * 64) return Mach5Cell{(r - 192) % 64, group(b) + 3 + (r - 192) / 64};
    if (r < 5056) return Mach5Cell{64 + (r - 5056 + 192) % 12, group(b) + kMacrocell[std::size_t((r - 5056 + 192) / 12)]};
    // Block L-fuse r: (column, position 4 or 11).
    static constexpr std::array<std::array<int, 2>, 13> kLFuse{{
        {71, 4}, {76, 11}, {75, 4}, {74, 11}, {69, 11}, {71, 11}, {73, 4},
        {74, 4}, {75, 11}, {73, 11}, {69, 4}, {68, 11}, {66, 11}}};
    const auto& at = kLFuse[std::size_t(r - 5056)];
    return Mach5Cell{at[0], group(b) + at[1]};
  }

  bool excluded_electrical(int e) const {
    const int p = e % 72;
    switch (k.sizeclass) {
      case 0: return p == 20 || p == 35 || p == 38 || p == 53;
      case 1: return p >= 20 && p <= 35;
      default:
        return p == 2 || p == 3 || p == 16 || p == 17 || (p >= 20 && p <= 35) || p == 38 || p == 39 || p == 52 ||
               p == 53;
    }
  }

  // Fuses run from the last block down, 18 a block. On the mach5-128, e = 2 is block 7, t = 2:
  // column 76, position 17 + 75 = 92. The cells are inverted, which Mach5Chip::fuse undoes. The
  // single fuse after the last block has a cell only on the two wider sizes.
  std::optional<Mach5Cell> electrical(int e) const {
    const int efuses = 18 * k.blocks + 1;
    if (e == efuses - 1) {
      if (k.sizeclass == 0) return std::nullopt;
      return Mach5Cell{22, 0, true};
    }
    if (excluded_electrical(e)) return std::nullopt;
    const int g = e / 18, t = e % 18, b = k.blocks - 1 - g;
    if (t < 2) return Mach5Cell{65, group(b) + (t == 0 ? 11 : 4), true};
    return Mach5Cell{76, group(b) + kMacrocell[std::size_t(17 - t)], true};
  }

  std::optional<Mach5Cell> level3(int i) const {
    if (i < 8) {
      // Columns of S(0)..S(7): the first eight each alone in a column.
      static constexpr std::array<int, 8> kClass0{8, 10, 12, 14, 20, 22, 16, 18};
      static constexpr std::array<int, 8> kWider{24, 26, 28, 30, 28, 30, 24, 26};
      if (k.sizeclass == 0) return Mach5Cell{kClass0[std::size_t(i)], 0};
      return Mach5Cell{kWider[std::size_t(i)], i < 4 ? 17 : 0};
    }
    // These cells lie in the lead, 256 for each four blocks. On the mach5-128, i = 108 gives j =
    // 100, s = 0, w = 100, rest = 36, half = 1, within = 4: column 8 + 1 = 9, position 1 + 0 + 1 =
    // 2.
    const int j = i - 8, s = j / 256;
    if (s >= k.blocks / 4) return std::nullopt;
    static constexpr std::array<int, 4> kStarts12{18, 20, 3, 1};
    const int ps = k.sizeclass == 0 ? 1 + 2 * s : kStarts12[std::size_t(s)];
    const int w = j % 256, rest = w % 64, half = rest / 32, within = rest % 32;
    return Mach5Cell{8 * (w / 64) + within / 4, ps + 4 * (within % 4) + half};
  }
};

// The cells of the parts without a switch matrix (320 to 512 macrocells): per column a
// 316-cell part a segment, the last segment first, each 12 lead cells and 76 a block
// from the segment's fourth block down.
struct LargeLayout {
  const Mach5Kind& k;
  int segments() const { return k.blocks / 4; }
  int lead(int s) const { return 316 * (segments() - 1 - s); }
  int group(int b) const { return lead(b / 4) + 12 + 76 * (3 - b % 4); }
  // Columns used by a segment's 12 lead positions, so a segment has 12 x n such fuses. With the 8
  // single ones, the mach5-512 comes to 8 + 12 x 48 x 8 = 4616, its count in the table.
  int columns() const { return k.sizeclass == 3 ? 48 : k.sizeclass == 4 ? 38 : 41; }

  // Numbered as in the small layout, but without carriers: 76 rows of 64 lie straight on the
  // block's 76 positions. Columns 64 and up hold the macrocell fuses at every fourth position from
  // 12 and the last 13 fuses at position 3.
  std::optional<Mach5Cell> block_fuse(int b, int r) const {
    if (r < 76 * 64) {
      const int j = r / 64, line = r % 64;
      if (j == 1 && line % 2 == 1) return std::nullopt;
      return Mach5Cell{line, group(b) + j};
    }
    if (r < 5056) return Mach5Cell{64 + (r - 76 * 64) % 12, group(b) + 12 + 4 * ((r - 76 * 64) / 12)};
    return Mach5Cell{64 + (r - 5056), group(b) + 3};
  }

  std::optional<Mach5Cell> electrical(int e) const {
    if (e == 18 * k.blocks) return std::nullopt;
    const int g = e / 18, t = e % 18, b = k.blocks - 1 - g;
    if (t < 2) return Mach5Cell{t == 0 ? 65 : 64, group(b) + 4, true};
    return Mach5Cell{76, group(b) + 12 + 4 * (17 - t), true};
  }

  std::optional<Mach5Cell> level3(int i) const {
    static constexpr std::array<std::array<int, 4>, 3> kFirst{{{3, 7, 19, 23}, {3, 7, 11, 15}, {3, 7, 15, 19}}};
    if (i < 8) return Mach5Cell{64 + i % 2, group(kFirst[std::size_t(k.sizeclass - 3)][std::size_t(i / 2)]) + 2};
    const int n = columns(), j = i - 8;
    // Two thirds of the fuses fill offsets 0 and 1 of each three lead positions, the last third
    // offset 2. On the mach5-512, i = 508 gives j = 500, s = 1, w = 116, rem = 20, index = 48 + 20
    // = 68: column 17, position lead(1) = 1896.
    if (j < 8 * n * segments()) {
      const int s = j / (8 * n), w = j % (8 * n), rem = w % (2 * n);
      const int index = n * (w / (2 * n)) + rem % n;
      return Mach5Cell{index / 4, lead(s) + 3 * (index % 4) + rem / n};
    }
    const int j2 = j - 8 * n * segments(), s = j2 / (4 * n), index = j2 % (4 * n);
    return Mach5Cell{index / 4, lead(s) + 3 * (index % 4) + 2};
  }
};

// Fuse numbers run through the blocks, then the level3 fuses, then the electrical ones. On the
// mach5-128, fuse 10147 is block 2, r = 10147 - 2 x 5069 = 9.
template <class Layout>
std::optional<Mach5Cell> cell_in(const Layout& l, const Mach5Kind& k, std::uint32_t fuse) {
  const std::uint32_t blocks_end = std::uint32_t(k.blocks) * 5069u;
  if (fuse < blocks_end) return l.block_fuse(int(fuse / 5069), int(fuse % 5069));
  if (fuse < blocks_end + std::uint32_t(k.smfuses)) return l.level3(int(fuse - blocks_end));
  if (fuse < k.fuse_total()) return l.electrical(int(fuse - blocks_end - std::uint32_t(k.smfuses)));
  return std::nullopt;
}

}  // namespace

const Mach5Kind* mach5_kind(std::string_view name) {
  for (const Mach5Kind& k : kinds())
    if (name == k.name) return &k;
  return nullptr;
}

PartRules mach5_rules(const Mach5Kind& kind) {
  PartRules r;
  r.supply = kind.low_voltage ? SupplyRule{"VCC", 3000, 3600, 4600} : SupplyRule{"VCC", 4500, 5500, 7000};
  r.pins = {{"logic", kind.low_voltage ? 5500 : 7000, 0}};
  return r;
}

std::optional<Mach5Cell> mach5_cell_of(const Mach5Kind& kind, std::uint32_t fuse) {
  if (kind.sizeclass <= 2) return cell_in(SmallLayout{kind}, kind, fuse);
  return cell_in(LargeLayout{kind}, kind, fuse);
}

// Blank cells are 1, and the data register also starts as ones, so a program pulse before the
// first DATA scan clears nothing.
Mach5Chip::Mach5Chip(Mach5Part part)
    : part_(std::move(part)),
      kind_(*part_.kind),
      rules_(mach5_rules(kind_)),
      tap_({6, 0b01, kIdcode}),
      cells_(std::size_t(kColumnCount * kind_.drlen), !part_.programmed),
      stuck_(cells_.size(), false),
      column_register_(std::size_t(kColumnCount), false),
      data_register_(std::size_t(kind_.drlen), true),
      secured_(part_.secured) {
  for (const Cell& c : part_.stuck) stuck_[index(c.row, c.bit)] = true;
  const std::uint32_t id = part_.idcode.value_or(kind_.idcode);
  tap_.define(kIdcode, {"IDCODE", 32, [id] { return tap_bits(id, 32); }, nullptr});
  tap_.define(kBoundary, {"BOUNDARY", kind_.boundary, nullptr, nullptr});
  tap_.define(kColumns, {"COLUMN", kColumnCount, [this] { return column_register_; },
                         [this](const TapBits& b) { column_register_ = b; }});
  tap_.define(kData, {"DATA", kind_.drlen, [this] { return data_register_; },
                      [this](const TapBits& b) { data_register_ = b; }});
  tap_.define(kRead, {"READ", kind_.drlen, [this] { return column_read(); }, nullptr});
  // Only 01000 turns programming on; loading another value turns it off.
  tap_.define(kMode, {"MODE", 5, nullptr, [this](const TapBits& b) { programming_mode_ = tap_value(b) == 0b01000; }});
  tap_.on_idle([this](std::uint32_t instruction, std::uint64_t ns, int) { idle(instruction, ns); });
}

// The inversion is taken out, so the result is the fuse's value rather than the cell's. A fuse
// without a cell gives no value.
std::optional<bool> Mach5Chip::fuse(std::uint32_t n) const {
  const std::optional<Mach5Cell> at = mach5_cell_of(kind_, n);
  if (!at) return std::nullopt;
  return cell(at->column, at->position) != at->inverted;
}

// Reads the lowest selected column only, with position 0 in the register's last bit. A secured
// part gives all zeros, an unsecured one without a selection all ones.
TapBits Mach5Chip::column_read() const {
  TapBits bits(std::size_t(kind_.drlen), false);
  if (secured_) return bits;
  std::fill(bits.begin(), bits.end(), true);
  for (int c = 0; c < kColumnCount; ++c) {
    if (!selected(c)) continue;
    for (int p = 0; p < kind_.drlen; ++p) bits[std::size_t(kind_.drlen - 1 - p)] = cell(c, p);
    break;
  }
  return bits;
}

// Each stay counts by itself: one shorter than its limit has no effect and does not add to the
// next. Outside programming mode a stay is ignored.
void Mach5Chip::idle(std::uint32_t instruction, std::uint64_t ns) {
  if (!programming_mode_) return;
  if (instruction == kProgram && ns >= kMach5ProgramNs) {
    ++program_pulses_;
    pulse_ns_ += ns;
    // One pulse programs every selected column with the same data, and only zeros act.
    for (int c = 0; c < kColumnCount; ++c) {
      if (!selected(c)) continue;
      for (int p = 0; p < kind_.drlen; ++p)
        if (!data_register_[std::size_t(p)] && !stuck_[index(c, p)]) cells_[index(c, p)] = false;
    }
  } else if (instruction == kErase && ns >= kMach5EraseNs) {
    ++erase_pulses_;
    pulse_ns_ += ns;
    std::fill(cells_.begin(), cells_.end(), true);
    secured_ = false;
  } else if (instruction == kSecure && ns >= kMach5ProgramNs) {
    pulse_ns_ += ns;
    secured_ = true;
  }
}

void Mach5Chip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    if (b.pin == "VCC") b.pin += " (socket pins 1, 34, 36, 40)";
    socket.record(std::move(b));
  }
}

void Mach5Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  int supply = 0;
  std::uint64_t supply_mask = 0;
  for (int p : kSupplyPins) {
    supply = std::max(supply, socket.voltage(p).vcc_mv);
    supply_mask |= latch::pin_bit(p);
  }
  const std::uint64_t others = latch::kAllPins & ~supply_mask;
  int logic = socket.programmer_levels() & others ? kTtlHighMv : 0;
  if (socket.vcc_pins() & others) logic = std::max(logic, socket.vcc_mv());
  if (socket.vop_pins() & others) logic = std::max(logic, socket.vop_mv());
  if (socket.vhh_pins() & others) logic = std::max(logic, socket.vhh_mv());
  const int levels[] = {logic};
  rules_.check(now, supply, levels);
  forward(socket);
  powered_ = rules_.supply_in_window();
  if (!powered_) {
    tap_.reset();
    programming_mode_ = false;
    socket.release(latch::pin_bit(kMach5TapPins.tdo));
    return;
  }
  follow_pins(tap_, socket, kMach5TapPins);
  // Reaching Test-Logic-Reset through the pins leaves programming mode, so MODE has to be loaded
  // again after it.
  if (tap_.state() == TapState::TestLogicReset) programming_mode_ = false;
}

std::unique_ptr<Mach5Chip> blank_mach5(const Mach5Kind& kind) {
  Mach5Part part;
  part.kind = &kind;
  return std::make_unique<Mach5Chip>(part);
}

std::unique_ptr<Mach5Chip> make_mach5(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Mach5Part part;
  part.kind = mach5_kind(d->model);
  if (!part.kind) {
    error = "no MACH 5 model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Mach5Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  const auto stuck = cells_in(part.stuck, cells_within(std::uint32_t(kColumnCount), part.kind->drlen), error);
  if (!apply_faults(p.faults, {id_in(part.idcode, 0xFFFFFFFF), stuck, {}, {}, flag_in(part.secured)}, error))
    return nullptr;
  // No flags exist for these parts, so the first one given becomes the error.
  if (!p.flags.empty()) {
    error = "unknown flag " + p.flags.front().first;
    return nullptr;
  }
  return std::make_unique<Mach5Chip>(part);
}

}  // namespace sim::chips
