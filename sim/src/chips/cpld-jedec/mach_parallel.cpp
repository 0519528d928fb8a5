/*
 * Simulates MACH devices programmed over parallel pins: clocks shift a column selection and one
 * row register per block, and a strobe pulse under VPP applies the operation chosen by M1 and M0.
 * A latch change is handled in a fixed order: voltage check, power, ID byte, clock edges, strobe
 * edges and finally the outputs. For reading, a 1 in a block's row register marks the row whose
 * cell appears on that block's data pin. Cells are true when erased, and fault handling is shared
 * with the JTAG chips.
 */
#include "sim/chips/cpld-jedec/mach_parallel.hpp"

#include <algorithm>
#include <array>

#include "sim/chips/cpld-jedec/mach_jtag.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kSupplyPins[] = {7, 9};
constexpr int kRowClock = 33, kColumnClock = 34, kStrobe = 37, kVpp = 13, kM0 = 17, kM1 = 18, kPin14 = 14,
              kPin19 = 19;
constexpr int kHighVoltageMv = 8500, kHighVoltageMaxMv = 10000;
// M1 is the upper bit and M0 the lower, so M1 high with M0 low means programming.
constexpr int kRead = 0b00, kProgram = 0b10, kErase = 0b01, kSecure = 0b11;

// The rules' pins, in the order of the levels handed to the checker.
enum PinIndex { kVppIndex, kM0Index, kElectricalIndex, kLogicIndex };

const std::array<MachParallelKind, 7>& kinds() {
  using E = MachElectrical;
  // The column register can be longer than the column count: mach221 has 62 stages for 61 columns,
  // and the extra stage selects no column.
  static const std::array<MachParallelKind, 7> k{{
      {"mach130", 4, 72, 61, 61, E::None, false},
      {"mach230", 8, 70, 61, 61, E::None, false},
      {"mach120", 4, 56, 61, 61, E::None, false},
      {"mach220", 8, 54, 61, 61, E::None, false},
      {"mach131", 4, 72, 61, 61, E::VhhOnColumnClock, false},
      {"mach231", 8, 70, 74, 74, E::LastColumn, false},
      {"mach221", 8, 54, 61, 62, E::VhhOnPin14, true},
  }};
  return k;
}

bool four_block(const MachParallelKind& k) { return k.blocks == 4; }

// Blocks 0 to 3 sit on pins 1 to 4 of a four-block part, blocks 0 to 7 on pins 25 to 32 of an
// eight-block one.
int data_pin(const MachParallelKind& k, int block) { return four_block(k) ? 1 + block : 25 + block; }
int serial_pin(const MachParallelKind& k) { return four_block(k) ? 5 : 24; }
// 0 means no pin selects the electrical cells: at_high_voltage() answers false for it, and the
// logic scan, which starts at pin 1, never meets it. LastColumn kinds get 0 too, as they reach
// those cells through the column register.
int electrical_pin(const MachParallelKind& k) {
  switch (k.electrical) {
    case MachElectrical::VhhOnColumnClock: return kColumnClock;
    case MachElectrical::VhhOnPin14: return kPin14;
    default: return 0;
  }
}

std::uint64_t data_pins(const MachParallelKind& k) {
  std::uint64_t mask = 0;
  for (int b = 0; b < k.blocks; ++b) mask |= latch::pin_bit(data_pin(k, b));
  return mask;
}

bool at_high_voltage(const Socket& socket, int pin) { return pin != 0 && socket.voltage(pin).vhh_mv >= kHighVoltageMv; }

}  // namespace

const MachParallelKind* mach_parallel_kind(std::string_view name) {
  for (const MachParallelKind& k : kinds())
    if (name == k.name) return &k;
  return nullptr;
}

// There are four entries for every kind, in PinIndex order, so the indexes stay fixed. A kind
// without an electrical pin reports 0 mV for the third.
PartRules mach_parallel_rules(const MachParallelKind& kind) {
  PartRules r;
  r.supply = SupplyRule{"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP", 13000, 7000},
            {"M0", 13000, 7000},
            {kind.electrical == MachElectrical::VhhOnColumnClock ? "CCLK" : "EVPP", 13000, 7000},
            {"logic", 7000, 0}};
  r.order.settle_ns = 10 * kMs;
  return r;
}

MachParallelChip::MachParallelChip(MachParallelPart part)
    : part_(std::move(part)),
      kind_(*part_.kind),
      rules_(mach_parallel_rules(kind_)),
      cells_(std::size_t(kind_.columns * kind_.blocks * kind_.rows), !part_.programmed),
      stuck_(cells_.size(), false),
      electrical_(std::size_t(kind_.blocks * kind_.rows), !part_.programmed),
      column_register_(std::size_t(kind_.register_length), false),
      row_registers_(std::size_t(kind_.blocks * kind_.rows), false),
      secured_(part_.secured) {
  // On mach130, with 72 rows per block, fault row 73 is block 1 row 1.
  for (const Cell& c : part_.stuck) stuck_[index(c.row / kind_.rows, c.row % kind_.rows, c.bit)] = true;
}

std::size_t MachParallelChip::index(int block, int row, int column) const {
  return (std::size_t(column) * std::size_t(kind_.blocks) + std::size_t(block)) * std::size_t(kind_.rows) +
         std::size_t(row);
}

// LastColumn kinds keep these cells in cells_, where stuck cells and column erases apply. The
// others use a separate array, which is reset only by an erase of all columns.
bool MachParallelChip::electrical_cell(int block, int row) const {
  if (kind_.electrical == MachElectrical::LastColumn) return cell(block, row, kind_.columns - 1);
  return electrical_[std::size_t(block * kind_.rows + row)];
}

bool MachParallelChip::electrical_selected(const Socket& socket) const {
  return at_high_voltage(socket, electrical_pin(kind_));
}

// Reads use the lowest selected column, whereas programming and erasing apply to every selected
// one.
std::optional<int> MachParallelChip::selected_column() const {
  for (int c = 0; c < kind_.columns; ++c)
    if (column_register_[std::size_t(c)]) return c;
  return std::nullopt;
}

// True leaves the data pin undriven, which is also the answer for a secured part or a block with
// no row marked.
bool MachParallelChip::shown(int block, bool electrical) const {
  if (secured_) return true;
  const auto stages = row_registers_.begin() + block * kind_.rows;
  const auto marked = std::find(stages, stages + kind_.rows, true);
  if (marked == stages + kind_.rows) return true;
  // The first bit clocked in has moved furthest, so the top stage is row 0. On mach130 a 1 in
  // stage 0 marks row 71, and one more row clock moves it to row 70.
  const int row = kind_.rows - 1 - int(marked - stages);
  const std::optional<int> column = selected_column();
  const bool last_column = kind_.electrical == MachElectrical::LastColumn && column == kind_.columns - 1;
  // Tested before the empty column case, so high voltage on the electrical pin reads these cells
  // with no column selected. They read inverted: an erased one pulls its pin low.
  if (electrical || last_column) return !electrical_cell(block, row);
  if (!column) return true;
  return cell(block, row, *column);
}

void MachParallelChip::shift_columns(bool input) {
  // Moves every stage up by one; the top bit wraps to stage 0 and is overwritten there. After 61
  // clocks on mach130, the first bit in selects column 60.
  std::rotate(column_register_.rbegin(), column_register_.rbegin() + 1, column_register_.rend());
  column_register_[0] = input;
}

// While the chip drives the data pins, zeros are shifted in instead of its own output, so the row
// marker walks on and no second one enters.
void MachParallelChip::shift_rows(const Socket& socket, bool outputs) {
  for (int b = 0; b < kind_.blocks; ++b) {
    const auto first = row_registers_.begin() + b * kind_.rows;
    std::rotate(std::make_reverse_iterator(first + kind_.rows), std::make_reverse_iterator(first + kind_.rows) + 1,
                std::make_reverse_iterator(first));
    *first = !outputs && socket.programmer_high(data_pin(kind_, b));
  }
}

// Uses the mode and electrical selection latched when the strobe rose, but the registers as they
// stand when it falls. The lowest and highest VPP are both passed on, so a dip below 8500 mV
// counts even if the pulse began in range. A refused pulse changes nothing in the part.
void MachParallelChip::strobe_ended(const Socket& socket, std::uint64_t now, std::uint64_t width) {
  const PulseRule program{"programming", 40 * kMs, 200 * kMs, kHighVoltageMv, kHighVoltageMaxMv};
  const PulseRule erase{"erase", 80 * kMs, 500 * kMs, kHighVoltageMv, kHighVoltageMaxMv};
  const PulseRule secure{"security", 40 * kMs, 500 * kMs, kHighVoltageMv, kHighVoltageMaxMv};
  const int rows = kind_.rows;
  if (vpp_max_mv_ < kHighVoltageMv) return;  // without VPP the strobe is an ordinary input
  switch (mode_at_strobe_) {
    case kProgram: {
      if (!rules_.pulse(now, program, kVppIndex, width, vpp_min_mv_, vpp_max_mv_)) return;
      ++program_pulses_;
      for (int b = 0; b < kind_.blocks; ++b)
        for (int s = 0; s < rows; ++s) {
          // A 1 masks the row and a 0 programs it, in all selected columns at once.
          if (row_registers_[std::size_t(b * rows + s)]) continue;
          const int row = rows - 1 - s;
          if (electrical_at_strobe_) {
            electrical_[std::size_t(b * rows + row)] = false;
            continue;
          }
          for (int c = 0; c < kind_.columns; ++c)
            if (column_register_[std::size_t(c)] && !stuck_[index(b, row, c)]) cells_[index(b, row, c)] = false;
        }
      return;
    }
    case kErase: {
      if (!rules_.pulse(now, erase, kVppIndex, width, vpp_min_mv_, vpp_max_mv_)) return;
      ++erase_pulses_;
      bool all = true;
      for (int c = 0; c < kind_.columns; ++c) {
        // Only real columns are looked at, so the extra stage on mach221 has no say in whether the
        // erase is complete.
        if (!column_register_[std::size_t(c)]) {
          all = false;
          continue;
        }
        for (int k = 0; k < kind_.blocks * rows; ++k) cells_[index(0, k, c)] = true;
      }
      if (all) {
        secured_ = false;
        std::fill(electrical_.begin(), electrical_.end(), true);
      }
      return;
    }
    case kSecure:
      if (!rules_.pulse(now, secure, kVppIndex, width, vpp_min_mv_, vpp_max_mv_)) return;
      // Kinds with secure_frame need pin 19 low at the moment the strobe ends; the others are
      // secured by any accepted pulse.
      if (!kind_.secure_frame || !socket.programmer_high(kPin19)) secured_ = true;
      return;
    default: return;
  }
}

void MachParallelChip::drive_outputs(Socket& socket, bool electrical) {
  std::uint64_t low = 0;
  for (int b = 0; b < kind_.blocks; ++b)
    if (!shown(b, electrical)) low |= latch::pin_bit(data_pin(kind_, b));
  socket.release(data_pins(kind_));
  socket.drive(low, 0);
}

void MachParallelChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    if (b.pin == "VCC") b.pin += " (socket pins 7, 9)";
    socket.record(std::move(b));
  }
}

void MachParallelChip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  int supply = 0;
  for (int p : kSupplyPins) supply = std::max(supply, socket.voltage(p).vcc_mv);
  const int epin = electrical_pin(kind_);
  int logic = 0;
  for (int p = 1; p <= latch::kPins; ++p)
    if (p != kSupplyPins[0] && p != kSupplyPins[1] && p != kVpp && p != kM0 && p != epin)
      logic = std::max(logic, socket.level_mv(p));
  const int levels[] = {socket.level_mv(kVpp), socket.level_mv(kM0), epin ? socket.level_mv(epin) : 0, logic};
  rules_.check(now, supply, levels);
  forward(socket);
  powered_ = rules_.supply_in_window();
  // Losing power empties the registers and forgets a strobe in progress, so that pulse is never
  // applied, while the cells keep their contents. A clock pin still high when power returns counts
  // as a rising edge.
  if (!powered_) {
    std::fill(column_register_.begin(), column_register_.end(), false);
    std::fill(row_registers_.begin(), row_registers_.end(), false);
    strobe_ = column_clock_ = alternate_clock_ = row_clock_ = false;
    socket.release(data_pins(kind_));
    return;
  }
  // Returning here leaves clocks and strobe unread, so their last seen levels stand until M0 comes
  // down. Bit b belongs to block b's pin, so a four-block part shows the low four bits.
  if (at_high_voltage(socket, kM0)) {
    std::uint64_t low = 0;
    for (int b = 0; b < kind_.blocks; ++b)
      if (!(part_.id >> b & 1)) low |= latch::pin_bit(data_pin(kind_, b));
    socket.release(data_pins(kind_));
    socket.drive(low, 0);
    return;
  }
  const bool electrical = electrical_selected(socket);
  const int mode = (socket.programmer_high(kM1) ? 2 : 0) | (socket.programmer_high(kM0) ? 1 : 0);
  const bool strobe = socket.programmer_high(kStrobe);
  const bool outputs = mode == kRead && strobe;

  // The column clock on pin 34, or on pin 19 while pin 34 carries VHH.
  const bool column_clock = socket.programmer_high(kColumnClock) && !at_high_voltage(socket, kColumnClock);
  const bool alternate = kind_.electrical == MachElectrical::VhhOnColumnClock && at_high_voltage(socket, kColumnClock) &&
                         socket.programmer_high(kPin19);
  if ((column_clock && !column_clock_) || (alternate && !alternate_clock_))
    shift_columns(socket.programmer_high(serial_pin(kind_)));
  column_clock_ = column_clock;
  alternate_clock_ = alternate;

  const bool row_clock = socket.programmer_high(kRowClock);
  // outputs comes from this same latch change, so a row clock raised together with the read strobe
  // already shifts in zeros.
  if (row_clock && !row_clock_) shift_rows(socket, outputs);
  row_clock_ = row_clock;

  const int vpp = at_high_voltage(socket, kVpp) ? socket.voltage(kVpp).vhh_mv : socket.level_mv(kVpp);
  if (strobe && !strobe_) {
    strobe_since_ns_ = now;
    mode_at_strobe_ = mode;
    electrical_at_strobe_ = electrical;
    vpp_min_mv_ = vpp_max_mv_ = vpp;
  } else if (strobe) {
    // The change that drops the strobe takes no sample, so lowering VPP in that same step does not
    // count as a dip.
    vpp_min_mv_ = std::min(vpp_min_mv_, vpp);
    vpp_max_mv_ = std::max(vpp_max_mv_, vpp);
  }
  if (!strobe && strobe_) {
    strobe_ended(socket, now, now - strobe_since_ns_);
    forward(socket);
  }
  strobe_ = strobe;

  // Done last so that the pins show the registers and cells as this change left them.
  if (outputs) drive_outputs(socket, electrical);
  else socket.release(data_pins(kind_));
}

std::unique_ptr<MachParallelChip> blank_mach_parallel(const MachParallelKind& kind) {
  MachParallelPart part;
  part.kind = &kind;
  return std::make_unique<MachParallelChip>(part);
}

std::unique_ptr<MachParallelChip> make_mach_parallel(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  MachParallelPart part;
  part.kind = mach_parallel_kind(d->model);
  if (!part.kind) {
    error = "no parallel MACH model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<MachParallelChip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  // id= is the identification byte under VHH.
  FaultPlaces at =
      mach_fault_places(part.kind->blocks * part.kind->rows, part.kind->columns, part.stuck, part.secured, error);
  // The limit is one byte here, against 32 bits for the JTAG parts.
  at.id = id_in(part.id, 0xFF);
  if (!mach_faults(p, std::move(at), error)) return nullptr;
  return std::make_unique<MachParallelChip>(part);
}

}  // namespace sim::chips
