/*
 * Simulates the parts that are driven by commands: four low pins hold a code that is captured when
 * the strobe on pin 19 falls, and loads and programming take effect with the data present when it
 * rises. Three registers steer the rest: rd_ is the column, rb_ the row, and r3_ either equals
 * ones() to select the array or addresses an extended cell. Programming sets bits in one of the
 * two stores, and update_output() shows the selected cell while the output command is held with
 * the strobe low. Register loads therefore come before a program or output command.
 */
#include "sim/chips/cpld-pof/max5000_command.hpp"

#include "sim/chips/cpld-pof/max5000.hpp"

#include <algorithm>
#include <utility>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr int kStrobePin = 19, kVppPin = 29, kVhhPin = 25;
constexpr int kVppMinMv = 8000, kVppMaxMv = 13000;
constexpr int kWeakCellMv = 7500;  // a weak cell reads programmed only above this on pin 25
constexpr std::uint8_t kCmdOutput = 1, kCmdConfig = 2, kCmdR3 = 3, kCmdReadExtended = 4, kCmdReadArray = 5,
                       kCmdProgram = 7, kCmdRB = 0xB, kCmdRD = 0xD;

using Span = std::pair<int, int>;  // first, one past the last
bool in_spans(int v, std::initializer_list<Span> spans) {
  return std::any_of(spans.begin(), spans.end(), [v](const Span& s) { return v >= s.first && v < s.second; });
}
// The row blocks of the 8-bit logic-array columns, both parts.
bool low_block_row(int r) { return in_spans(r, {{0, 64}, {80, 132}, {136, 140}, {144, 148}, {152, 156}}); }

std::vector<std::uint16_t> text_id(std::string_view text, std::uint16_t revision) {
  std::vector<std::uint16_t> w(text.begin(), text.end());
  w.push_back(revision);
  return w;
}

}  // namespace

std::optional<Max5000CommandPart> max5000_command_part(const PartDescription& d) {
  Max5000CommandPart p;
  p.name = d.kind;
  if (d.kind == "epm5128a" || d.kind == "cy7c342b") p.id_words = text_id("ALTERA92", 2);
  else if (d.kind == "epm5192a") p.wide = true, p.id_words = text_id("ALTERA94", 1);
  else return std::nullopt;
  // Accepts weak=column.row flags, so weak=12.34 marks column 12, row 34; another key or a
  // malformed pair refuses the whole part.
  for (const auto& [key, value] : d.flags) {
    const auto at = split(value, '.');
    const auto column = at.size() == 2 ? parse_number(at[0], 10) : std::nullopt;
    const auto row = at.size() == 2 ? parse_number(at[1], 10) : std::nullopt;
    if (key != "weak" || !column || !row) return std::nullopt;
    p.weak.push_back(Cell{int(*column), int(*row)});
  }
  // id= is the revision, the last ID word.
  FaultPlaces at = cell_fault_places(p.faults);
  at.id = id_in(p.id_words[8], 0xFF);
  std::string error;
  if (!apply_faults(d.faults, at, error)) return std::nullopt;
  return p;
}

PartRules max5000_command_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP (pin 29)", 13500, kVppMinMv}, {"VHH (pin 25)", 13500, 0}};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Max5000CommandChip::Max5000CommandChip(Max5000CommandPart part)
    : part_(std::move(part)),
      rules_(max5000_command_rules()),
      columns_(part_.wide ? 384 : 192),
      rows_(part_.wide ? 412 : 208),
      cells_(std::size_t(columns_) * std::size_t(rows_), 0),
      extended_(512, 0),
      pulses_(part_.faults) {
  // The eight characters fill 0xF0 to 0xF7 (0x1F0 to 0x1F7 on the wide part); the revision sits
  // one place further on, leaving 0xF8 (0x1F8) at 0.
  const int id_first = part_.wide ? 0x1F0 : 0xF0, revision = part_.wide ? 0x1F9 : 0xF9;
  for (int j = 0; j < 8; ++j) extended_[std::size_t(id_first + j)] = std::uint8_t(part_.id_words[std::size_t(j)]);
  extended_[std::size_t(revision)] = std::uint8_t(part_.id_words[8]);
}

// Nonzero only for an address inside the array that has cells, so it serves both as the bounds
// check before index() and as the mask of the bits that exist. On the narrow part column 10, row
// 70 has none, column 10, row 80 has all eight, and column 160, row 0 lacks bits 4 and 5.
std::uint8_t Max5000CommandChip::cell_mask(int c, int r) const {
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return 0;
  if (!part_.wide) {
    if (c < 152) return low_block_row(r) ? 0xFF : 0;
    if (c >= 160)
      return in_spans(r, {{0, 128}, {144, 145}, {147, 149}, {151, 177}, {179, 181}, {183, 185}, {187, 189}, {191, 208}})
                 ? 0xCF
                 : 0;
    return 0;
  }
  if (c % 16 >= 12) return 0;
  if (c < 304) return low_block_row(r) ? 0xFF : 0;
  if (c >= 320) {
    const bool row = (r < 256 && r % 16 < 12) ||
                     in_spans(r, {{288, 289}, {293, 295}, {299, 300}, {304, 305}, {309, 311}, {315, 316}, {320, 321},
                                  {325, 327}, {331, 332}, {336, 337}, {341, 343}, {347, 348}, {352, 364}, {368, 380},
                                  {384, 396}, {400, 412}});
    return row ? 0xCF : 0;
  }
  return 0;
}

std::size_t Max5000CommandChip::index(int column, int row) const { return std::size_t(column) * std::size_t(rows_) + std::size_t(row); }
std::uint8_t Max5000CommandChip::cell(int column, int row) const {
  return cell_mask(column, row) ? cells_[index(column, row)] : 0;
}
void Max5000CommandChip::set_cell(int column, int row, std::uint8_t value) {
  if (const std::uint8_t m = cell_mask(column, row)) cells_[index(column, row)] = std::uint8_t(value & m);
}
std::uint8_t Max5000CommandChip::extended(int address) const { return extended_[std::size_t(address) & 0x1FF]; }
void Max5000CommandChip::set_extended(int address, std::uint8_t value) { extended_[std::size_t(address) & 0x1FF] = value; }
// Bit 1 of a single extended cell, so a program pulse with data 0x02 at address 253 (506 on the
// wide part) sets it.
bool Max5000CommandChip::secured() const { return extended(part_.wide ? 506 : 253) & 0x02; }

std::uint16_t Max5000CommandChip::data_in(std::uint64_t levels) const {
  // Pins 21 to 24 carry bits 0 to 3 and the pins from 33 up the rest: four more on the narrow
  // part, eight on the wide one, making 8 or 12 bits.
  std::uint16_t v = std::uint16_t((levels >> 20) & 0x0F);
  v = std::uint16_t(v | ((levels >> 32) & (part_.wide ? 0xFF : 0x0F)) << 4);
  return v;
}

void Max5000CommandChip::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // Levels are read and checked only when a latch outside the TTL group changes; between those
  // changes vpp_mv_ holds the last VPP, which the strobe handling below uses.
  if (code < latch::kTtl || code > latch::kTtl + 4) {  // a supply, level or switch latch
    const int supply = socket.vcc_pins() ? socket.vcc_mv() : 0;
    vpp_mv_ = socket.level_mv(kVppPin);
    const int levels[] = {vpp_mv_, socket.level_mv(kVhhPin)};
    rules_.check(now, supply, levels);
    for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
  }
  const std::uint64_t levels = socket.programmer_levels();
  const std::uint64_t strobe_bit = latch::pin_bit(kStrobePin);
  const bool fell = (previous_ & strobe_bit) && !(levels & strobe_bit);
  const bool rose = !(previous_ & strobe_bit) && (levels & strobe_bit);
  previous_ = levels;
  if (!rules_.supply_in_window()) {
    // A strobe open at this point is dropped, so its command is not carried out, and the registers
    // must be loaded again.
    strobe_.reset();
    r3_ = rb_ = rd_ = 0;
  } else {
    if (strobe_) strobe_->min_mv = std::min(strobe_->min_mv, vpp_mv_), strobe_->max_mv = std::max(strobe_->max_mv, vpp_mv_);
    if (fell) strobe_ = Strobe{now, std::uint8_t(levels & 0x0F), vpp_mv_, vpp_mv_};
    if (rose && strobe_) strobe_ended(now, data_in(levels));
  }
  update_output(socket);
}

void Max5000CommandChip::strobe_ended(std::uint64_t now, std::uint16_t data) {
  const Strobe s = *strobe_;
  strobe_.reset();
  switch (s.command) {
    case kCmdR3: r3_ = std::uint16_t(data & ones()); break;
    case kCmdRB: rb_ = std::uint16_t(data & ones()); break;
    case kCmdRD: rd_ = std::uint16_t(data & ones()); break;
    case kCmdReadExtended: read_extended_ = true; break;
    case kCmdReadArray: read_extended_ = false; break;
    case kCmdProgram: {
      const std::uint64_t width = now - s.start_ns;
      const PulseRule rule{"programming", 100 * kUs, 10 * kMs, kVppMinMv, kVppMaxMv};
      if (rules_.pulse(now, rule, 0, width, s.min_mv, s.max_mv) && pulses_.count(width)) program(now, data);
      break;
    }
    case kCmdConfig:
    default: break;
  }
}

void Max5000CommandChip::program(std::uint64_t, std::uint16_t data) {
  // On the narrow part addresses 96 to 103 are spare rows: data 0xFF at 100 adds 0x01, at 104 it
  // adds 0xFF. This branch returns before pulses_.programs(), so that cell check applies to the
  // array alone.
  if (r3_ != ones()) {  // an extended cell: the spare rows keep bit 0
    const int spare_first = part_.wide ? 192 : 96, spare_count = part_.wide ? 12 : 8;
    const bool spare = r3_ >= spare_first && r3_ < spare_first + spare_count;
    extended_[r3_] = std::uint8_t(extended_[r3_] | (data & (spare ? 0x01 : 0xFF)));
    return;
  }
  // rd_ and rb_ come straight from the programmer and may lie outside the array; a zero mask then
  // ends the pulse without touching cells_.
  const std::uint8_t mask = cell_mask(rd_, rb_);
  if (!mask) return;
  if (!pulses_.programs(Cell{rd_, rb_})) return;
  cells_[index(rd_, rb_)] = std::uint8_t(cells_[index(rd_, rb_)] | (data & mask));
}

void Max5000CommandChip::update_output(Socket& socket) {
  const std::uint64_t levels = previous_;
  const bool enabled = rules_.supply_in_window() && (levels & 0x0F) == kCmdOutput &&
                       !(levels & latch::pin_bit(kStrobePin));
  std::uint16_t value = 0;
  // With read_extended_ clear, the array is shown only if r3_ equals ones(); any other r3_ reads
  // as 0.
  if (enabled) value = read_extended_ ? extended(r3_) : (r3_ == ones() ? cell(rd_, rb_) : 0);
  // The level on pin 25 is read afresh here, so raising it while the output command is held brings
  // a weak cell back at that latch change.
  if (enabled && !read_extended_ && !part_.weak.empty() &&
      std::find(part_.weak.begin(), part_.weak.end(), Cell{rd_, rb_}) != part_.weak.end() &&
      socket.level_mv(kVhhPin) < kWeakCellMv)
    value = 0;
  if (enabled == driving_ && value == driven_) return;
  driving_ = enabled;
  driven_ = value;
  std::uint64_t mask = 0xFull << 20 | (part_.wide ? 0xFFull : 0x0Full) << 32;
  // The reverse of data_in(): 0xA5 puts 5 on pins 21 to 24 and 0xA on pins 33 to 36.
  const std::uint64_t out = std::uint64_t(value & 0x0F) << 20 | std::uint64_t(value >> 4) << 32;
  socket.overdrive(mask, enabled ? mask : 0, out & mask);
}

std::unique_ptr<Max5000CommandChip> make_max5000_command_chip(std::string_view name) {
  const auto d = max5000_description(name);
  auto p = d ? max5000_command_part(*d) : std::nullopt;
  if (!p) return nullptr;
  return std::make_unique<Max5000CommandChip>(std::move(*p));
}

}  // namespace sim::chips
