/*
 * Simulates MACH devices programmed over JTAG in a socket. Each latch change checks the pin
 * voltages and then feeds the pins to a TAP model, whose data registers load a column selection
 * and the row data. In-system kinds act when a held Run-Test/Idle wait ends, the others when a
 * strobe pulse ends under VPP. A cell is true when erased and false when programmed, and reads are
 * worked out from the cells at capture time. A table of kinds gives the geometry and pins, and a
 * text description is turned into a chip with its faults already applied.
 */
#include "sim/chips/cpld-jedec/mach_jtag.hpp"

#include <algorithm>
#include <array>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint32_t kIdcode = 1, kPreload = 2, kColumns = 3, kData = 4, kErase = 5, kProgram = 6, kRead = 7,
                        kSecure = 8, kSignature = 12, kDataLines = 13, kReadLines = 14, kMode = 15, kUsercode = 16;
constexpr int kHighVoltageMv = 8500;
constexpr std::uint64_t kMs = 1'000'000;
// data_pins() and the logic level in latch_changed() leave these out, so the supply is neither
// driven as data nor measured against the logic limit.
constexpr int kSupplyPins[] = {7, 9};

// Maps USERCODE bits to cells of the last column, eight per block in rows 1 to 8. The second and
// fourth groups run backwards: with (3, 4, 7), bit 0 is block 3 row 1, bit 8 is block 4 row 8, bit
// 15 is block 4 row 1 and bit 31 is block 0 row 1.
std::vector<UserCell> series1_usercode(int b1, int b2, int b3) {
  std::vector<UserCell> u(32);
  for (int j = 0; j < 8; ++j) u[std::size_t(j)] = {b1, j + 1};
  for (int j = 8; j < 16; ++j) u[std::size_t(j)] = {b2, 16 - j};
  for (int j = 16; j < 24; ++j) u[std::size_t(j)] = {b3, j - 15};
  for (int j = 24; j < 32; ++j) u[std::size_t(j)] = {0, 32 - j};
  return u;
}

// One unbroken run in block 1: bit 0 is row 2 and bit 31 is row 33.
std::vector<UserCell> series2_usercode() {
  std::vector<UserCell> u(32);
  for (int i = 0; i < 32; ++i) u[std::size_t(i)] = {1, 2 + i};
  return u;
}

MachJtagKind series1(const char* name, std::uint32_t idcode, bool low_voltage) {
  return {name, 8, 99, 80, 66, 195, idcode, low_voltage, {{14, 98, 11, 4, 4}}, series1_usercode(3, 4, 7)};
}

// The two swap ranges do not overlap: row 42 trades with 46 in the first, row 132 with 136 in the
// second.
MachJtagKind series2(const char* name, std::uint32_t idcode, bool low_voltage) {
  return {name, 8, 216, 82, 68, 386, idcode, low_voltage, {{41, 119, 11, 9, 4}, {131, 209, 11, 0, 4}},
          series2_usercode()};
}

// The USERCODE table is empty, so that register reads as 32 ones whatever the cells hold.
MachJtagKind in_system(const char* name, int blocks, int rows, int columns, int first_arch, std::uint32_t idcode) {
  return {name, blocks, rows, columns, first_arch, 0, idcode, false, {}, {}, kMachInSystemPins, true};
}

// The IDCODE is 0 here; the identity is the id byte, which show_id() puts on the data pins while
// pin 17 carries high voltage. Operations also need VPP on pin 34.
MachJtagKind in_system_1(const char* name, int blocks, int rows, int columns, int first_arch, int first_data,
                         std::uint8_t id) {
  return {name, blocks, rows, columns, first_arch, 0, 0, false, {}, {}, kMachInSystemPins1, true, 17, 34, first_data, id};
}

// The MACH435 on the JTAG MACH adaptor: the data lines on pins 25-32, VPP on pin 13.
MachJtagKind mach435() {
  MachJtagKind k{"mach435", 8, 99, 80, 66, 0, 0, false, {{14, 98, 11, 4, 4}}, {}};
  k.vpp_pin = 13;
  k.first_data_pin = 25;
  k.ir_length = 5;
  // A nonzero signature makes the constructor define the 7-bit SIGNATURE register instead of
  // IDCODE.
  k.signature = 22;
  k.parallel_data = true;
  k.strobe_active_high = true;
  return k;
}

// The published IDCODEs of each kind (its first one where it has two).
const std::array<MachJtagKind, 12>& kinds() {
  // Built on the first call and kept until the program ends, which is what lets mach_jtag_kind()
  // hand out pointers into it.
  static const std::array<MachJtagKind, 12> k{
      mach435(),
      series1("mach445", 0x07568003, false),
      MachJtagKind{"mach355", 6, 107, 80, 66, 291, 0x071B8003, false, {{14, 106, 12, 3, 4}}, series1_usercode(2, 3, 5)},
      series2("mach465", 0x07608003, false),
      series1("machlv446", 0x0756C003, true),
      series1("mach446", 0x17568003, false),
      series2("machlv466", 0x0760C003, true),
      series2("mach466", 0x17608003, false),
      in_system("mach231sp", 8, 70, 74, 64, 0x070F8003),
      in_system("mach131sp", 4, 72, 62, 52, 0x074F8003),
      in_system_1("mach231/1", 8, 70, 74, 64, 25, 0xCC),
      in_system_1("mach131/1", 4, 72, 62, 52, 1, 0xF7),
  };
  return k;
}

}  // namespace

// The match is exact and case-sensitive. An unknown name gives null, which has to be tested before
// a chip is built from it.
const MachJtagKind* mach_jtag_kind(std::string_view name) {
  for (const MachJtagKind& k : kinds())
    if (name == k.name) return &k;
  return nullptr;
}

// The order of r.pins has to match levels[] in latch_changed(): logic, then ID, then VPP, with the
// last two present only if the kind has that pin. On mach435, which has no ID pin, VPP is entry 1;
// on mach231/1 it is entry 2.
PartRules mach_jtag_rules(const MachJtagKind& kind) {
  PartRules r;
  r.supply = kind.low_voltage ? SupplyRule{"VCC", 3000, 3600, 4600} : SupplyRule{"VCC", 4500, 5500, 7000};
  r.pins = {{"logic", kind.low_voltage ? 4600 : 7000, 0}};
  if (kind.id_pin) r.pins.push_back({"ID (pin 17)", 13000, 7000});
  if (kind.vpp_pin) r.pins.push_back({kind.vpp_pin == 13 ? "VPP (pin 13)" : "VPP (pin 34)", 13000, 7000});
  if (kind.vpp_pin) r.order.settle_ns = 10 * kMs;
  return r;
}

// part.kind must not be null, as it is dereferenced here. Members initialise in declaration order,
// so part_ and kind_ must come before the members sized from them, and cells_ before stuck_.
MachJtagChip::MachJtagChip(MachJtagPart part)
    : part_(std::move(part)),
      kind_(*part_.kind),
      rules_(mach_jtag_rules(kind_)),
      tap_({kind_.ir_length, 0b01, kind_.signature ? 0u : kIdcode}),
      cells_(std::size_t(kind_.columns * kind_.blocks * kind_.rows), !part_.programmed),
      stuck_(cells_.size(), false),
      electrical_cells_(std::size_t(kind_.blocks * kind_.rows), !part_.programmed),
      column_register_(std::size_t(kind_.columns), false),
      data_register_(std::size_t(kind_.blocks * kind_.rows), true),
      secured_(part_.secured) {
  // A fault's row counts through the blocks: on mach445, with 99 rows per block, row 100 is block
  // 1 row 1.
  for (const Cell& c : part_.stuck) stuck_[index(c.row / kind_.rows, c.row % kind_.rows, c.bit)] = true;
  if (kind_.signature) {
    // An idcode given with the part replaces the table's value, be it the signature, the IDCODE or
    // the byte shown by show_id().
    const std::uint32_t signature = part_.idcode.value_or(kind_.signature);
    tap_.define(kSignature, {"SIGNATURE", 7, [signature] { return tap_bits(signature, 7); }, nullptr});
  } else {
    const std::uint32_t id = part_.idcode.value_or(kind_.idcode);
    tap_.define(kIdcode, {"IDCODE", 32, [id] { return tap_bits(id, 32); }, nullptr});
  }
  if (kind_.parallel_data) {
    // The scan path is one stage; the data lines carry the rows.
    tap_.define(kDataLines, {"DATA LINES", 1, nullptr, nullptr});
    // The whole column is read once at capture, so the rows clocked out afterwards come from one
    // snapshot.
    tap_.define(kReadLines, {"READ LINES", 1, [this] {
                               column_out_ = column_read();
                               out_row_ = 0;
                               return TapBits(1, true);
                             },
                             nullptr});
  }
  tap_.define(kPreload, {"BOUNDARY", kind_.boundary_length, nullptr, nullptr});
  tap_.define(kColumns, {"COLUMN", kind_.columns, [this] { return column_register_; },
                         [this](const TapBits& b) { column_register_ = b; }});
  // A 1 in DATA leaves its cell alone, so the all-ones starting value programs nothing.
  tap_.define(kData, {"DATA", kind_.blocks * kind_.rows, [this] { return data_register_; },
                      [this](const TapBits& b) { data_register_ = b; }});
  tap_.define(kRead, {"READ", kind_.blocks * kind_.rows, [this] { return column_read(); }, nullptr});
  // Other MODE values leave the setting as it was. While electrical_ is set, the last column
  // stands for electrical_cells_ in reads and in programming.
  tap_.define(kMode, {"MODE", 5, nullptr, [this](const TapBits& b) {
                        if (tap_value(b) == 0b01001) electrical_ = true;
                        else if (tap_value(b) == 0b01000) electrical_ = false;
                      }});
  tap_.define(kUsercode, {"USERCODE", 32, [this] { return usercode(); }, nullptr});
  // The callback relies on latch_changed() having put the current time in idle_end_ns_ before
  // follow_pins(); the start of the wait is that time less the length of the stay.
  if (kind_.in_system)
    tap_.on_idle([this](std::uint32_t op, std::uint64_t ns, int) { end_wait(op, idle_end_ns_ - ns, idle_end_ns_); });
}

// Passing through Run-Test/Idle between scans does nothing; a held wait acts once, when
// the controller leaves it, VPP goes or the power does.
void MachJtagChip::end_wait(std::uint32_t op, std::uint64_t start_ns, std::uint64_t now_ns) {
  // start_ns identifies the wait. Keeping it in acted_dwell_ stops a wait that already acted when
  // VPP dropped from acting again when the controller moves on. Exactly 1 ms is long enough.
  if (now_ns - start_ns < kMs || acted_dwell_ == start_ns || !vpp_on_) return;
  acted_dwell_ = start_ns;
  act(op, now_ns, now_ns - start_ns);
}

// On mach131/1 the run starts at pin 1, so pin 7 drops out and seven pins remain.
std::uint64_t MachJtagChip::data_pins() const {
  std::uint64_t mask = 0;
  for (int i = 0; i < 8; ++i)
    if (kind_.first_data_pin + i != kSupplyPins[0] && kind_.first_data_pin + i != kSupplyPins[1])
      mask |= latch::pin_bit(kind_.first_data_pin + i);
  return mask;
}

// Works on changes only, so repeated latch changes do not drive the pins again. For 0xF7 from pin
// 1, bit 3 pulls pin 4 low, bit 6 falls on supply pin 7 and is masked off, and the other six pins
// go high.
void MachJtagChip::show_id(Socket& socket, bool on) {
  if (on == showing_id_) return;
  showing_id_ = on;
  const std::uint64_t pins = data_pins();
  const auto id = std::uint8_t(part_.idcode.value_or(kind_.id_byte));  // id=HH: another byte
  std::uint64_t ones = 0;
  for (int i = 0; i < 8; ++i)
    if (id >> i & 1) ones |= latch::pin_bit(kind_.first_data_pin + i);
  ones &= pins;
  if (!on) {
    socket.overdrive(pins, 0, 0);
    socket.release(pins);
    return;
  }
  socket.overdrive(pins, ones, ones);
  socket.drive(pins & ~ones, 0);
}

// One column is a contiguous run of blocks x rows entries, which act() relies on when it erases
// with block 0 and a row counter that runs past kind_.rows. On mach445, block 1, row 1, column 2
// is (2 x 8 + 1) x 99 + 1 = 1684.
std::size_t MachJtagChip::index(int block, int row, int column) const {
  return (std::size_t(column) * std::size_t(kind_.blocks) + std::size_t(block)) * std::size_t(kind_.rows) +
         std::size_t(row);
}

bool MachJtagChip::cell(int block, int row, int column) const { return cells_[index(block, row, column)]; }
void MachJtagChip::set_cell(int block, int row, int column, bool value) { cells_[index(block, row, column)] = value; }

// The result runs opposite to data_register_: on mach445, block 0 row 0 is programmed from
// position 693 and read at position 98, which add up to 791. A secured part or an empty column
// selection reads as all ones.
TapBits MachJtagChip::column_read() const {
  TapBits bits(std::size_t(kind_.blocks * kind_.rows), true);
  if (secured_) return bits;
  // Position p of the register is column p; bit 0 is the highest position.
  int column = -1;
  // The lowest selected column wins here, while act() works on all the selected ones.
  for (int p = 0; p < kind_.columns && column < 0; ++p)
    if (column_register_[std::size_t(kind_.columns - 1 - p)]) column = p;
  if (column < 0) return bits;
  const bool arch = column >= kind_.first_arch_column;
  for (int n = 0; n < kind_.blocks; ++n) {
    for (int r = 0; r < kind_.rows; ++r) {
      int shown = r;
      // Rows trade places when read but not when programmed. With {14, 98, 11, 4, 4}, row 15 (15 %
      // 11 = 4) shows at 19, and the second branch shows row 19 at 15.
      if (arch)
        for (const RowSwap& s : kind_.read_swaps) {
          if (r >= s.first && r <= s.last && r % s.modulus == s.residue) shown = r + s.shift;
          else if (r - s.shift >= s.first && r - s.shift <= s.last && (r - s.shift) % s.modulus == s.residue)
            shown = r - s.shift;
        }
      const bool electrical = electrical_ && column == kind_.columns - 1;
      // An erased cell in the last column of an in-system kind therefore reads 0. Electrical cells
      // bypass the inversion.
      const bool inverted = kind_.in_system && column == kind_.columns - 1;
      bits[std::size_t(n * kind_.rows + (kind_.rows - 1 - shown))] =
          electrical ? electrical_cell(n, r) : cell(n, r, column) != inverted;
    }
  }
  return bits;
}

// Takes the cells directly, without row swaps or inversion. Bits beyond the kind's table stay 1.
TapBits MachJtagChip::usercode() const {
  TapBits bits(32, true);
  if (secured_) return bits;
  for (std::size_t i = 0; i < kind_.usercode.size() && i < 32; ++i)
    bits[i] = cell(kind_.usercode[i].block, kind_.usercode[i].row, kind_.columns - 1);
  return bits;
}

// Applies one operation to the registers as they stand; other op values do nothing. A pulse that
// rules_.pulse() refuses changes neither cells nor counters.
void MachJtagChip::act(std::uint32_t op, std::uint64_t now_ns, std::uint64_t width_ns) {
  const PulseRule program{"programming", kMachProgramMinNs, 200 * kMs, 0, 7000};
  const PulseRule erase{"erase", kMachEraseMinNs, 500 * kMs, 0, 7000};
  const PulseRule secure{"security", kMachProgramMinNs, 200 * kMs, 0, 7000};
  const int rows = kind_.rows;
  auto selected = [this](int c) { return bool(column_register_[std::size_t(kind_.columns - 1 - c)]); };
  if (op == kErase) {
    if (!rules_.pulse(now_ns, erase, 0, width_ns, 0, 0)) return;
    ++erase_pulses_;
    pulse_ns_ += width_ns;
    // Stuck cells are set as well, since stuck_ holds back programming alone.
    for (int c = 0; c < kind_.columns; ++c)
      if (selected(c))
        for (int k = 0; k < kind_.blocks * rows; ++k) cells_[index(0, k, c)] = true;
    // Leaving out even one column keeps the security state and the electrical cells as they were.
    if (std::all_of(column_register_.begin(), column_register_.end(), [](bool b) { return b; })) {
      secured_ = false;
      std::fill(electrical_cells_.begin(), electrical_cells_.end(), true);
    }
  } else if (op == kProgram) {
    if (!rules_.pulse(now_ns, program, 0, width_ns, 0, 0)) return;
    ++program_pulses_;
    pulse_ns_ += width_ns;
    for (int c = 0; c < kind_.columns; ++c) {
      if (!selected(c)) continue;
      for (int k = 0; k < kind_.blocks * rows; ++k) {
        if (data_register_[std::size_t(k)]) continue;
        // Position 0 belongs to the highest block: on mach445 it is block 7 row 0, and position
        // 791 is block 0 row 98.
        const int block = kind_.blocks - 1 - k / rows;
        if (electrical_ && c == kind_.columns - 1) {
          electrical_cells_[std::size_t(block * rows + k % rows)] = false;
          continue;
        }
        const std::size_t i = index(block, k % rows, c);
        if (!stuck_[i]) cells_[i] = false;
      }
    }
  } else if (op == kSecure) {
    if (!rules_.pulse(now_ns, secure, 0, width_ns, 0, 0)) return;
    pulse_ns_ += width_ns;
    secured_ = true;
  }
}

// forwarded_ counts the breaches already handed over, so several calls in one latch change still
// record each breach once.
void MachJtagChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    if (b.pin == "VCC") b.pin += " (socket pins 7, 9)";
    socket.record(std::move(b));
  }
}

void MachJtagChip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  int supply = 0;
  for (int p : kSupplyPins) supply = std::max(supply, socket.voltage(p).vcc_mv);
  // Pins with limits of their own are masked out, or high voltage on them would be held against
  // the logic limit.
  std::uint64_t others = latch::kAllPins & ~(latch::pin_bit(kSupplyPins[0]) | latch::pin_bit(kSupplyPins[1]));
  if (kind_.id_pin) others &= ~latch::pin_bit(kind_.id_pin);
  if (kind_.vpp_pin) others &= ~latch::pin_bit(kind_.vpp_pin);
  int logic = socket.programmer_levels() & others ? kTtlHighMv : 0;
  if (socket.vcc_pins() & others) logic = std::max(logic, socket.vcc_mv());
  if (socket.vop_pins() & others) logic = std::max(logic, socket.vop_mv());
  if (socket.vhh_pins() & others) logic = std::max(logic, socket.vhh_mv());
  int levels[3] = {logic, 0, 0};
  std::size_t count = 1;
  if (kind_.id_pin) levels[count++] = socket.level_mv(kind_.id_pin);
  if (kind_.vpp_pin) levels[count++] = socket.level_mv(kind_.vpp_pin);
  rules_.check(now, supply, std::span<const int>(levels, count));
  forward(socket);
  const bool was_powered = powered_;
  powered_ = rules_.supply_in_window();
  const bool in_wait = kind_.in_system && tap_.state() == TapState::RunTestIdle;
  if (!powered_) {
    // This has to come before tap_.reset(), which takes the controller out of the state the wait
    // is measured in.
    if (was_powered && in_wait) {
      end_wait(tap_.instruction(), now - tap_.idle_ns(now), now);
      forward(socket);
    }
    tap_.reset();
    strobe_active_ = tck_high_ = false;
    if (kind_.id_pin) show_id(socket, false);
    if (driving_data_) {
      socket.release(data_pins());
      driving_data_ = false;
    }
    socket.release(latch::pin_bit(kind_.pins.tdo));
    return;
  }
  if (kind_.vpp_pin) {
    const bool vpp = socket.voltage(kind_.vpp_pin).vhh_mv >= kHighVoltageMv;
    // vpp_on_ still holds the old value here. Storing the new one first would make end_wait() drop
    // the operation.
    if (!vpp && vpp_on_ && in_wait) {
      end_wait(tap_.instruction(), now - tap_.idle_ns(now), now);
      forward(socket);
    }
    vpp_on_ = vpp;
    if (kind_.id_pin) {
      show_id(socket, socket.voltage(kind_.id_pin).vhh_mv >= kHighVoltageMv);
      // While the ID byte is on the pins, the TAP sees none of their changes.
      if (showing_id_) return;
    }
  }
  idle_end_ns_ = now;
  const bool tck = socket.programmer_high(kind_.pins.tck);
  // Tested before follow_pins() moves the TAP, because the rising edge that leaves Shift-DR still
  // shifts; testing the new state would lose the last row.
  if (kind_.parallel_data && tck && !tck_high_ && tap_.state() == TapState::ShiftDr) data_lines_clocked(socket);
  tck_high_ = tck;
  follow_pins(tap_, socket, kind_.pins);
  forward(socket);
  if (kind_.in_system) return;
  // Comparing with the polarity covers both cases: for an active-low kind, a low pin counts as
  // active.
  const bool strobe_active = socket.programmer_high(kMachStrobePin) == kind_.strobe_active_high;
  if (strobe_active && !strobe_active_) strobe_since_ns_ = now;
  if (!strobe_active && strobe_active_ && vpp_on_) {
    strobe_ended(now, now - strobe_since_ns_);
    forward(socket);
  }
  strobe_active_ = strobe_active;
  if (kind_.parallel_data) drive_data_lines(socket);
}

// Rows go in lowest first: after 99 clocks on mach435, the first level sampled is at row 0 and the
// last at row 98. Reading runs the other way, starting from row 98.
void MachJtagChip::data_lines_clocked(Socket& socket) {
  const int rows = kind_.rows;
  if (tap_.instruction() == kReadLines) {
    ++out_row_;
    return;
  }
  if (tap_.instruction() != kDataLines) return;
  // Block n's rows sit at (blocks - 1 - n) x rows + row; each clock moves them a row on.
  for (int n = 0; n < kind_.blocks; ++n) {
    const auto base = std::size_t((kind_.blocks - 1 - n) * rows);
    for (int r = 0; r + 1 < rows; ++r) data_register_[base + std::size_t(r)] = data_register_[base + std::size_t(r + 1)];
    data_register_[base + std::size_t(rows - 1)] = socket.programmer_high(kind_.first_data_pin + n);
  }
}

// out_row_ keeps counting if clocks continue after the last row, so the range test both frees the
// lines and guards the index into column_out_.
void MachJtagChip::drive_data_lines(Socket& socket) {
  const bool outputs = tap_.instruction() == kReadLines && tap_.state() == TapState::ShiftDr && strobe_active_ &&
                       out_row_ < std::size_t(kind_.rows) && !column_out_.empty();
  if (!outputs) {
    if (driving_data_) socket.release(data_pins());
    driving_data_ = false;
    return;
  }
  std::uint64_t low = 0;
  for (int n = 0; n < kind_.blocks; ++n)
    if (!column_out_[std::size_t(n * kind_.rows) + out_row_]) low |= latch::pin_bit(kind_.first_data_pin + n);
  // Released first so that zeros from the previous row do not stay driven; ones are left undriven.
  socket.release(data_pins());
  socket.drive(low, 0);
  driving_data_ = true;
}

// rows is the total over all blocks, matching the row number that the chip constructors split into
// block and row.
FaultPlaces mach_fault_places(int rows, int columns, std::vector<Cell>& stuck, bool& secured, std::string& error) {
  return {{}, cells_in(stuck, cells_within(std::uint32_t(rows), columns), error), {}, {}, flag_in(secured)};
}

// These parts take no flags, so the first one found is refused by name.
bool mach_faults(const PartDescription& p, FaultPlaces places, std::string& error) {
  if (!apply_faults(p.faults, places, error)) return false;
  if (!p.flags.empty()) {
    error = "unknown flag " + p.flags.front().first;
    return false;
  }
  return true;
}

std::unique_ptr<MachJtagChip> blank_mach_jtag(const MachJtagKind& kind) {
  MachJtagPart part;
  part.kind = &kind;
  return std::make_unique<MachJtagChip>(part);
}

std::unique_ptr<MachJtagChip> make_mach_jtag(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  MachJtagPart part;
  part.kind = mach_jtag_kind(d->model);
  if (!part.kind) {
    error = "no JTAG MACH model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<MachJtagChip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  FaultPlaces at =
      mach_fault_places(part.kind->blocks * part.kind->rows, part.kind->columns, part.stuck, part.secured, error);
  at.id = id_in(part.idcode, 0xFFFFFFFF);
  // This fills in part, so the chip can be built only afterwards.
  if (!mach_faults(p, std::move(at), error)) return nullptr;
  return std::make_unique<MachJtagChip>(part);
}

}  // namespace sim::chips
