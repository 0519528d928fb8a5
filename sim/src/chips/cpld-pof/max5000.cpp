/*
 * Simulates the parts with a parallel address; a table of pin numbers per form tells the shared
 * code where data, address and control signals sit. Small parts latch row and column from the data
 * pins on two strobes, while the larger ones read them straight from address pins and have a
 * separate ID mode entered through a shift register. latch_changed() turns level changes into
 * edges, keeps the address, opens a pulse on the falling edge of the pulse pin and lets
 * pulse_ended() program the array when it rises. Pulses can only set bits in the array.
 */
#include "sim/chips/cpld-pof/max5000.hpp"

#include <algorithm>
#include <array>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr int kColumns = 512, kRows = 1024;
constexpr int kVppMinMv = 10000, kVppMaxMv = 13000;
constexpr int kProgrammingMv = 9000;
constexpr std::uint64_t kDataHoldNs = 50 * kUs;  // data held this long in a pulse is taken

constexpr std::uint64_t pin(int n) { return latch::pin_bit(n); }

struct Field {
  int first_pin, count, first_bit;
};

std::vector<std::uint16_t> text_id(std::string_view text, std::uint16_t revision) {
  std::vector<std::uint16_t> w(text.begin(), text.end());
  w.push_back(revision);
  return w;
}

}  // namespace

// output_enable doubles as the mark of a small part: nonzero there, 0 on the rest, where the two
// strobes are unused and the column and row fields are filled instead.
struct Max5000Chip::Pins {
  std::vector<Field> data, column, row;
  int column_strobe = 0, row_strobe = 0, output_enable = 0;  // small parts
  int pulse, vpp;
  std::vector<std::pair<int, int>> id_places;  // {row, column}, in word order
};

const Max5000Chip::Pins& Max5000Chip::pins() const {
  static const std::vector<std::pair<int, int>> kColumnFF = [] {
    std::vector<std::pair<int, int>> p;
    for (int r = 0xF0; r <= 0xF8; ++r) p.push_back({r, 0xFF});
    return p;
  }();
  static const std::vector<std::pair<int, int>> kA2{{0x44, 0x140}, {0x44, 0x141}, {0x44, 0x143},
                                                    {0x60, 0x143}, {0x60, 0x141}, {0x60, 0x140},
                                                    {0x48, 0x140}, {0x48, 0x141}, {0x48, 0x143}};
  static const std::vector<std::pair<int, int>> kA3{{0x48, 0x140}, {0x48, 0x141}, {0x60, 0x141},
                                                    {0x44, 0x141}, {0x44, 0x140}, {0x44, 0x143},
                                                    {0x60, 0x143}, {0x60, 0x140}, {0x48, 0x143}};
  // A field reads {first pin, pin count, first bit}: here pins 9 to 12 carry data bits 0 to 3 and
  // pins 1 to 4 bits 4 to 7. The numbers after the fields are column strobe, row strobe, output
  // enable, pulse and VPP pin.
  static const Pins k5016{{{9, 4, 0}, {1, 4, 4}}, {}, {}, 23, 24, 22, 21, 19, kColumnFF};
  static const Pins k5032{{{9, 8, 0}}, {}, {}, 23, 24, 22, 21, 19, kColumnFF};
  static const Pins k5064{{{21, 4, 0}}, {{10, 9, 0}}, {{1, 9, 0}}, 0, 0, 0, 28, 29, kA2};
  static const Pins k5128{{{21, 4, 0}, {33, 4, 4}}, {{10, 9, 0}}, {{1, 9, 0}}, 0, 0, 0, 28, 29, kA3};
  static const Pins k5192{{{21, 4, 0}, {33, 8, 4}}, {{11, 9, 0}}, {{1, 10, 0}}, 0, 0, 0, 28, 29, kA3};
  static const Pins k5130{{{21, 4, 0}, {33, 4, 4}}, {{11, 9, 0}}, {{1, 9, 0}}, 0, 0, 0, 28, 29, kA3};
  switch (part_.form) {
    case Max5000Form::Epm5016: return k5016;
    case Max5000Form::Epm5032: return k5032;
    case Max5000Form::Epm5064: return k5064;
    case Max5000Form::Epm5128: return k5128;
    case Max5000Form::Epm5192: return k5192;
    case Max5000Form::Epm5130: return k5130;
  }
  return k5032;
}

std::optional<Max5000Part> max5000_part(const PartDescription& d) {
  Max5000Part p;
  p.name = d.kind;
  using F = Max5000Form;
  if (d.kind == "epm5016") p.form = F::Epm5016, p.id_words = text_id("ALTERA89", 1);
  else if (d.kind == "epm5032") p.form = F::Epm5032, p.id_words = text_id("ALTERA89", 3);
  else if (d.kind == "epm5064") p.form = F::Epm5064, p.id_words = {0x04, 0x01, 0x04, 0x0C, 0x05, 0x04, 0x05, 0x02, 1};
  else if (d.kind == "epm5128") p.form = F::Epm5128, p.id_words = text_id("ALTERA90", 4);
  else if (d.kind == "epm5192")
    p.form = F::Epm5192, p.id_words = {0x601, 0x638, 0x658, 0x611, 0x646, 0x405, 0x0E1, 0x1C0, 0};
  else if (d.kind == "epm5130l" || d.kind == "epm5130p") p.form = F::Epm5130, p.id_words = text_id("ALTERA90", 0);
  else return std::nullopt;
  if (!d.flags.empty()) return std::nullopt;
  // id= is the revision, the last ID word.
  FaultPlaces at = cell_fault_places(p.faults);
  // Every ID list has nine words, which index 8 here and the nine id_places both rely on.
  at.id = id_in(p.id_words[8], 0xFFF);
  std::string error;
  if (!apply_faults(d.faults, at, error) || !faults_within(p.faults, kColumns, kRows)) return std::nullopt;
  return p;
}

PartRules max5000_rules(const Max5000Part& part) {
  const bool small = part.form == Max5000Form::Epm5016 || part.form == Max5000Form::Epm5032;
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // latch_changed() builds its levels arrays in this same pin order, one for each kind of part; a
  // pin added here needs its level there.
  if (small) r.pins = {{"VPP (pin 19)", 13500, kProgrammingMv}, {"VHH (pin 30)", 13500, 0}};
  else
    r.pins = {{"VPP (pin 29)", 13500, kProgrammingMv}, {"PGM (pin 28)", 13500, 0}, {"SEL (pin 27)", 13500, 0},
              {"VHH (pin 25)", 13500, 0}};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Max5000Chip::Max5000Chip(Max5000Part part)
    : part_(std::move(part)),
      rules_(max5000_rules(part_)),
      cells_(std::size_t(kColumns) * kRows, 0),
      pulses_(part_.faults) {
  const Pins& p = pins();
  if (p.output_enable)  // the small parts hold the ID in the array
    for (std::size_t j = 0; j < p.id_places.size(); ++j)
      set_cell(p.id_places[j].second, p.id_places[j].first, part_.id_words[j]);
}

std::size_t Max5000Chip::index(int column, int row) const { return std::size_t(column) * kRows + std::size_t(row); }
std::uint16_t Max5000Chip::cell(int column, int row) const { return cells_[index(column, row)]; }
void Max5000Chip::set_cell(int column, int row, std::uint16_t value) { cells_[index(column, row)] = value; }

namespace {
std::uint32_t gather(const Socket& s, const std::vector<Field>& fields) {
  std::uint32_t v = 0;
  for (const Field& f : fields)
    for (int i = 0; i < f.count; ++i)
      if (s.programmer_high(f.first_pin + i)) v |= 1u << (f.first_bit + i);
  return v;
}
// The reverse of gather(): the returned levels hold the value's 1 bits on their pins, and mask
// gains every pin of the fields, so the caller must start it at 0.
std::uint64_t spread(const std::vector<Field>& fields, std::uint32_t value, std::uint64_t& mask) {
  std::uint64_t levels = 0;
  for (const Field& f : fields)
    for (int i = 0; i < f.count; ++i) {
      mask |= pin(f.first_pin + i);
      if ((value >> (f.first_bit + i)) & 1) levels |= pin(f.first_pin + i);
    }
  return levels;
}
}  // namespace

std::uint16_t Max5000Chip::data_in(const Socket& s) const { return std::uint16_t(gather(s, pins().data)); }
int Max5000Chip::column_of(const Socket& s) const { return pins().output_enable ? column_ : int(gather(s, pins().column)); }
int Max5000Chip::row_of(const Socket& s) const { return pins().output_enable ? row_ : int(gather(s, pins().row)); }

// In ID mode the row comes from the shift register, not from the row pins, and a place outside the
// list reads 0: on the EPM5128, shifted row 0x48 with column 0x141 gives word 1.
std::uint16_t Max5000Chip::output() const {
  if (!id_mode_) return cell(column_, row_);
  const auto& places = pins().id_places;
  for (std::size_t j = 0; j < places.size(); ++j)
    if (places[j].first == id_row_ && places[j].second == column_) return part_.id_words[j];
  return 0;
}

void Max5000Chip::drive(Socket& socket) {
  const Pins& p = pins();
  std::uint64_t mask = 0;
  const std::uint64_t levels = spread(p.data, output(), mask);
  // The outputs stay off during a pulse, when the data pins carry the programmer's data. Small
  // parts enable them with a low output enable, the others with a high pulse pin.
  const bool enabled = rules_.supply_in_window() && !pulse_ &&
                       (p.output_enable ? !socket.programmer_high(p.output_enable) : socket.programmer_high(p.pulse));
  socket.overdrive(mask, enabled ? mask : 0, levels);
}

void Max5000Chip::before_read(Socket& socket, int) { drive(socket); }

// Called at each latch change inside a pulse, it credits the data that stood until now, then notes
// what replaces them. Data 0x0F held for 60 us and then 0xF0 for another 60 us leave 0xFF in
// taken; a value replaced after 40 us adds nothing.
void Max5000Chip::hold_data(const Socket& s, std::uint64_t now) {
  if (!pulse_) return;
  if (now - pulse_->data_since_ns >= kDataHoldNs) pulse_->taken |= pulse_->data;
  const std::uint16_t data = data_in(s);
  if (data != pulse_->data) pulse_->data = data, pulse_->data_since_ns = now;
}

void Max5000Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const Pins& p = pins();
  const int supply = socket.vcc_pins() ? socket.vcc_mv() : 0;
  const int vpp = socket.level_mv(p.vpp);
  if (p.output_enable) {
    const int levels[] = {vpp, socket.level_mv(30)};
    rules_.check(now, supply, levels);
  } else {
    const int levels[] = {vpp, socket.level_mv(28), socket.level_mv(27), socket.level_mv(25)};
    rules_.check(now, supply, levels);
  }
  const std::uint64_t levels = socket.programmer_levels();
  const std::uint64_t rose = levels & ~previous_, fell = ~levels & previous_;
  // Updated before the supply test, so an edge that happens without supply is not seen later as a
  // new one.
  previous_ = levels;
  if (!rules_.supply_in_window()) {
    id_mode_ = false;
    shift_count_ = 0;
    pulse_.reset();
  } else {
    if (pulse_) pulse_->min_mv = std::min(pulse_->min_mv, vpp), pulse_->max_mv = std::max(pulse_->max_mv, vpp);
    if (p.output_enable) {
      if (fell & pin(p.column_strobe)) column_ = data_in(socket);
      if (fell & pin(p.row_strobe)) row_ = data_in(socket);
    } else {
      column_ = column_of(socket);
      row_ = row_of(socket);
      // A rising pin 27 clears the register and each rising pin 26 then shifts in pin 25, highest
      // bit first: 1, 0, 0, 0, 1, 0, 0 makes 0x44.
      if (rose & pin(27)) shifted_ = 0, shift_count_ = 0;
      if (rose & pin(26)) shifted_ = (shifted_ << 1 | (socket.programmer_high(25) ? 1 : 0)) & 0x7F, ++shift_count_;
      const bool vpp27 = socket.voltage(27).vop_mv >= kProgrammingMv;
      // The ID row is taken once, when the programming level arrives on pin 27; fewer than seven
      // shifts since the last clear select the array instead. The mode then outlasts that level
      // until the next such rise or a loss of supply.
      if (vpp27 && !vpp27_) {
        id_mode_ = shift_count_ >= 7;
        id_row_ = shifted_;
      }
      vpp27_ = vpp27;
    }
    hold_data(socket, now);
    // The address was updated above, so the pulse keeps the one of this very latch change, and
    // later changes do not move it.
    if (fell & pin(p.pulse))
      pulse_ = Pulse{now, now, data_in(socket), 0, column_, row_, vpp, vpp};
    if ((rose & pin(p.pulse)) && pulse_) {
      hold_data(socket, now);
      pulse_ended(now);
    }
  }
  drive(socket);
  forward(socket);
}

void Max5000Chip::pulse_ended(std::uint64_t now) {
  const Pulse pl = *pulse_;
  pulse_.reset();
  // A pulse without the programming level is a read strobe or an idle edge.
  if (pl.max_mv < kProgrammingMv || id_mode_) return;
  const std::uint64_t width = now - pl.start_ns;
  // This window starts above kProgrammingMv: a pulse at 9500 mV is no read strobe and so goes to
  // the rule check.
  const PulseRule rule{"programming", 100 * kUs, 100 * kMs, kVppMinMv, kVppMaxMv};
  if (!rules_.pulse(now, rule, 0, width, pl.min_mv, pl.max_mv) || !pulses_.count(width)) return;
  if (!pulses_.programs(Cell{pl.column, pl.row})) return;
  cells_[index(pl.column, pl.row)] |= pl.taken;
}

void Max5000Chip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

// A bare name such as epm5032 becomes max5000:epm5032; text with a colon is parsed as it is.
// Exactly one filled socket is required. make_max5000_command_chip() uses this too, and the part
// functions then sort the kinds, each refusing those it does not know.
std::optional<PartDescription> max5000_description(std::string_view name) {
  const std::string text = name.find(':') == std::string_view::npos ? "max5000:" + std::string(name) : std::string(name);
  std::string error;
  auto model = parse_model_description(text, error);
  if (!model || model->model != "max5000" || model->sockets.size() != 1 || !model->sockets[0]) return std::nullopt;
  return *model->sockets[0];
}

std::unique_ptr<Max5000Chip> make_max5000_chip(std::string_view name) {
  const auto d = max5000_description(name);
  auto p = d ? max5000_part(*d) : std::nullopt;
  if (!p) return nullptr;
  return std::make_unique<Max5000Chip>(std::move(*p));
}

}  // namespace sim::chips
