/*
 * Models parts with a parallel address and data bus, where a low level on one line reads a word
 * and a timed low level on another programs it. Facts for each kind, such as size, Vop pin,
 * programming voltage, ID words and security bits, come from one table, and three bus types differ
 * in their control pins. latch_changed checks the levels, latches the command where the bus has
 * one, tracks the pulse and drives or releases the data pins. A pulse keeps the address and data
 * from its start, and end_pulse applies them to the cells if width and voltage pass.
 */
#include "sim/chips/cpld-jedec/xc7200.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint32_t kProgramMode = 0x14, kReadMode = 0x15;
// kVopRule is an index into the pins of xc7200_rules, not a socket pin.
constexpr int kSupplyPin = 31, kVopRule = 0;
constexpr std::uint64_t kMs = 1'000'000;

enum class Bus : std::uint8_t { Xc7236, Xc7272, Xc7300 };

// Kinds not named here use the XC7300 bus, so a new kind with other control pins needs a case of
// its own.
Bus bus_of(Xc7200Kind k) {
  switch (k) {
    case Xc7200Kind::Xc7236:
    case Xc7200Kind::Xc7236A: return Bus::Xc7236;
    case Xc7200Kind::Xc7272:
    case Xc7200Kind::Xc7272A: return Bus::Xc7272;
    default: return Bus::Xc7300;
  }
}

std::vector<int> pin_range(int first, int count) {
  std::vector<int> pins;
  for (int i = 0; i < count; ++i) pins.push_back(first + i);
  return pins;
}

// Signature bytes: the eight ID addresses of the XC7300 parts with their values.
std::map<std::uint32_t, std::uint16_t> pairs(const std::vector<std::uint32_t>& at, const std::vector<std::uint16_t>& v) {
  // Pairs the lists by index, so `v` must have at least as many entries as `at`.
  std::map<std::uint32_t, std::uint16_t> m;
  for (std::size_t i = 0; i < at.size(); ++i) m[at[i]] = v[i];
  return m;
}

const std::vector<std::uint32_t> kPairs{0x0462, 0x04E2, 0x0463, 0x04E3, 0x0468, 0x04E8, 0x0464, 0x04E4};
const std::vector<std::uint32_t> kPairs44{0x0463, 0x04E3, 0x0462, 0x04E2, 0x0464, 0x04E4, 0x0468, 0x04E8};

std::vector<std::pair<std::uint32_t, std::uint16_t>> four(std::uint32_t high, std::uint16_t bits) {
  // The last two addresses are always 6 apart: 0x0A62 gives 0x0A62 and 0x0A68.
  return {{0x05E2, bits}, {0x05E8, bits}, {high, bits}, {high + 6, bits}};
}

// The position in this list is the numeric value of the kind, because xc7200_facts indexes it with
// the enum. A new entry must stand at the place of its enumerator.
std::vector<Xc7200Facts> make_facts() {
  const auto id7236 = [](std::uint16_t variant) {
    return std::map<std::uint32_t, std::uint16_t>{{0x0462, 0xF4}, {0x0463, 0xFC}, {0x0468, 0xF0}, {0x0464, variant}};
  };
  const auto id7272 = [](std::uint16_t variant) {
    return std::map<std::uint32_t, std::uint16_t>{{0x07C7, 0xC4}, {0x07C6, variant}};
  };
  const auto xc7354 = pairs(kPairs, {0xD3, 0xD3, 0xF3, 0xF3, 0xC3, 0xC3, 0xF3, 0xF3});
  const auto xc7372 = pairs(kPairs, {0xD3, 0xD3, 0xF3, 0xF3, 0xC7, 0xC7, 0xC7, 0xC7});
  const auto xc7336 = pairs(kPairs44, {0x0C, 0x0C, 0x04, 0x04, 0x0E, 0x0E, 0x00, 0x00});
  const auto xc7336a = pairs(kPairs44, {0x0C, 0x0C, 0x04, 0x04, 0x06, 0x06, 0x01, 0x01});
  const auto xc73108 = pairs(kPairs, {0xFD3, 0xFD3, 0xFF3, 0xFF3, 0xFC3, 0xFC3, 0xFEF, 0xFEF});
  const auto sec7336 = four(0x0BE2, 0x0F);
  std::vector<Xc7200Facts> f;
  f.push_back({"XC7236", 0x4000, 8, 28, 13900, id7236(0xF8), 0x0464, {{0x05EB, 0x09}}});
  f.push_back({"XC7236A", 0x4000, 8, 28, 11900, id7236(0xF9), 0x0464, {{0x05EB, 0x09}}});
  f.push_back({"XC7272", 0x10000, 8, 25, 13900, id7272(0x06), 0x07C6, {{0x8000, 0x80}, {0xBFFF, 0x80}}});
  f.push_back({"XC7272A", 0x10000, 8, 25, 11900, id7272(0x0A), 0x07C6, {{0x8000, 0x80}, {0xBFFF, 0x80}}});
  f.push_back({"XC7354", 0x8000, 8, 25, 12000, xc7354, 0x04E4, four(0x0A62, 0x3C)});
  f.push_back({"XC7336", 0x4000, 8, 25, 12000, xc7336, 0x04E8, sec7336});
  f.push_back({"XC7318", 0x4000, 8, 25, 12000, xc7336, 0x04E8, sec7336});
  f.push_back({"XC7372", 0x8000, 8, 25, 12000, xc7372, 0x04E4, four(0x0A62, 0xFC)});
  f.push_back({"XC7336A", 0x4000, 8, 25, 12000, xc7336a, 0x04E8, sec7336});
  f.push_back({"XC7318A", 0x4000, 8, 25, 12000, xc7336a, 0x04E8, sec7336});
  f.push_back({"XC7336Q", 0x4000, 8, 25, 12000, xc7336a, 0x04E8, sec7336});
  f.push_back({"XC73108", 0x10000, 12, 30, 12200, xc73108, 0x04E4, four(0x0A62, 0xFFC)});
  // The second XC7372 entry serves the XC73108 adaptor: the same cells and ID, but Vop on pin 30
  // instead of 25 and 12200 mV instead of 12000.
  f.push_back({"XC7372", 0x8000, 8, 30, 12200, xc7372, 0x04E4, four(0x0A62, 0xFC)});
  return f;
}

}  // namespace

const Xc7200Facts& xc7200_facts(Xc7200Kind kind) {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. A kind without an entry makes at() throw.
  static const std::vector<Xc7200Facts> facts = make_facts();
  return facts.at(std::size_t(kind));
}

PartRules xc7200_rules() {
  PartRules r;
  r.supply = {"VCC", 4250, 5500, 7000};
  // latch_changed compares breaches with the names "Vop" and "VCC" to add the socket pin, so a
  // renamed entry would lose that suffix.
  r.pins = {{"Vop", 14500, 11000}, {"logic", 7000, 0}};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Xc7200Chip::Xc7200Chip(Xc7200Part part)
    : part_(std::move(part)),
      facts_(xc7200_facts(part_.kind)),
      cells_({facts_.words, facts_.width, true}),
      rules_(xc7200_rules()) {
  bus_.address = pin_range(1, 16);
  bus_.data = pin_range(33, 8);
  // The 12-bit part takes its upper four data bits from pins 25 to 28.
  if (facts_.width == 12)
    for (int p = 25; p <= 28; ++p) bus_.data.push_back(p);
  bus_.command = {17, 18, 19, 0, 21};
  std::vector<int> logic = bus_.address;
  logic.insert(logic.end(), bus_.data.begin(), bus_.data.end());
  for (int p = 17; p <= 24; ++p) logic.push_back(p);
  // Pins 25 and 26 are control lines only on the XC7236 bus. On most of the other kinds pin 25
  // carries Vop, and counting it as logic would break the 7000 mV limit during programming.
  if (bus_of(part_.kind) == Bus::Xc7236) logic.insert(logic.end(), {25, 26});
  logic_pins_ = pin_mask(logic);
  const std::uint32_t all = (1u << facts_.width) - 1;
  for (const auto& [a, v] : facts_.id) cells_.fix(a, {all, v});
  // The address of the variant byte is among the ID addresses as well, so the ID from the
  // description is fixed after the table's values.
  if (part_.id) cells_.fix(facts_.variant_id, {all, *part_.id});
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, part_.slow_pulses);
  if (part_.programmed)
    for (std::uint32_t a = 0; a < facts_.words; ++a)
      for (int b = 0; b < facts_.width; ++b) cells_.program_cell({int(a), b});
  // Programs each security bit listed for the kind. With 0x09 at 0x05EB those are bits 0 and 3.
  if (part_.secured)
    for (const auto& [a, bits] : facts_.security)
      for (int b = 0; b < facts_.width; ++b)
        if (bits >> b & 1) cells_.program_cell({int(a), b});
}

// Gives a repeatable view of a word: bits the part doesn't store read as 1 here, while shown()
// puts noise in their place.
std::uint16_t Xc7200Chip::word(std::uint32_t address) const {
  return std::uint16_t(cells_.read(address) | unstored(address)) & std::uint16_t((1u << facts_.width) - 1);
}

bool Xc7200Chip::secured() const {
  // One security bit at 0 is enough. With mask 0x09, a word of 0xFE leaves 0x08, which differs
  // from the mask, so the part counts as secured.
  for (const auto& [a, bits] : facts_.security)
    if ((cells_.read(a) & bits) != bits) return true;
  return false;
}

std::uint16_t Xc7200Chip::shown(std::uint32_t address) {
  if (address >= facts_.words) return 0;
  // An xorshift step, run once per call, so two reads of the same address can differ in the
  // unstored bits. The state must not be 0, since it would then stay 0.
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 7;
  noise_ ^= noise_ << 17;
  const std::uint16_t fixed = unstored(address);
  // Stored bits come from the cells and the others from the noise. With cells 0xFF, unstored bits
  // 0xF0 and a noise byte of 0x35 the result is 0x3F.
  return std::uint16_t((cells_.read(address) & ~fixed) | (std::uint16_t(noise_) & fixed));
}

// The ID bytes and the security bits are always the part's own.
std::uint16_t Xc7200Chip::unstored(std::uint32_t address) const {
  if (!part_.unstored || facts_.id.count(address) || (part_.id && address == facts_.variant_id)) return 0;
  // Security bits are taken out of the mask: 0xFF at 0x05EB of an XC7236 becomes 0xF6, so bits 0
  // and 3 still read from the cells.
  std::uint16_t bits = part_.unstored(address);
  for (const auto& [a, security] : facts_.security)
    if (a == address) bits &= std::uint16_t(~security);
  return bits;
}

void Xc7200Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const Bus bus = bus_of(part_.kind);
  const int supply = std::max(socket.voltage(kSupplyPin).vcc_mv, socket.voltage(kSupplyPin).vhh_mv);
  const int vop = socket.level_mv(facts_.vop_pin);
  const int levels[] = {vop, socket.max_mv(logic_pins_)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    const int pin = b.pin == std::string("Vop") ? facts_.vop_pin : b.pin == std::string("VCC") ? kSupplyPin : 0;
    if (pin) b.pin += " (socket pin " + std::to_string(pin) + ")";
    socket.record(std::move(b));
  }

  // Counts changes from no supply to a valid one, so powered_ must still hold the old state here.
  if (rules_.supply_in_window() && !powered_) ++power_ups_;
  powered_ = rules_.supply_in_window();
  // Power loss forgets the command and drops a running pulse. With strobe_ false, a strobe that is
  // already high when the supply returns latches its command at once; with program_ true, a
  // program line that is low by then looks like a falling edge.
  if (!powered_) {
    mode_.reset();
    pulse_.reset();
    strobe_ = false;
    program_ = true;
    release_data(socket, bus_);
    return;
  }
  const BusState state = decode(socket, bus_);
  // Done before the edges are handled, so the level at the end of the pulse counts too.
  if (pulse_) pulse_->max_mv = std::max(pulse_->max_mv, vop);

  bool reading = false, program = true, may_program = false;
  if (bus == Bus::Xc7272) {
    // Pin 22 low: with pin 21 low a read, with pin 21 high a program pulse.
    const bool enable = !socket.level(21);
    program = socket.level(22) || enable;
    reading = !socket.level(22) && enable;
    may_program = true;
    // Only a rise of pin 22 completes the pulse. If pin 21 goes low first, `program` turns true
    // and the later rise finds no pulse to end, so nothing is programmed.
    if (!program_ && socket.level(22)) end_pulse(now);
    else if (program_ && !program) pulse_ = Pulse{state.address, state.data, now, vop};
  } else {
    const bool strobe = socket.level(22);
    if (strobe && !strobe_) mode_ = state.command;
    strobe_ = strobe;
    const int read_pin = bus == Bus::Xc7236 ? 26 : 24, program_pin = bus == Bus::Xc7236 ? 25 : 23;
    const bool read_low = !socket.level(read_pin);
    program = socket.level(program_pin);
    // The programming command also allows reads, so a word can be verified without latching a new
    // command.
    reading = mode_ && (*mode_ == kProgramMode || *mode_ == kReadMode) && read_low && program;
    may_program = mode_ && *mode_ == kProgramMode && !read_low;
    // A pulse is dropped without effect as soon as the command or the read line no longer allows
    // programming.
    if (!may_program) pulse_.reset();
    else if (program_ && !program) pulse_ = Pulse{state.address, state.data, now, vop};
    else if (!program_ && program) end_pulse(now);
  }
  // Updated even when programming isn't allowed, so a line that was already low doesn't start a
  // pulse later; it has to fall again.
  program_ = program;
  // Reached after end_pulse, so a read in the same change shows the new cell contents.
  if (reading) drive_data(socket, bus_, shown(state.address));
  else release_data(socket, bus_);
}

// pulse_ is cleared before the checks, so a refused pulse can't be used again. The highest Vop
// seen serves as both limits of the voltage check.
void Xc7200Chip::end_pulse(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  const PulseRule rule{"programming", kXc7200MinPulseNs, kXc7200MaxPulseNs, facts_.program_mv - kXc7200PulseToleranceMv,
                       facts_.program_mv + kXc7200PulseToleranceMv};
  if (!rules_.pulse(now_ns, rule, kVopRule, width, p.max_mv, p.max_mv)) return;
  // Pulses past the end of the array pass the rule but are left out of the counters.
  if (p.address >= facts_.words) return;
  ++program_pulses_;
  ++pulses_at_[p.address];
  pulse_ns_ += width;
  // Unstored bits are forced to 1, which leaves their cells unprogrammed whatever the data says.
  cells_.pulse(p.address, p.data | unstored(p.address));
}

std::unique_ptr<Xc7200Chip> blank_xc7200(Xc7200Kind kind) {
  Xc7200Part part;
  part.kind = kind;
  return std::make_unique<Xc7200Chip>(part);
}

std::unique_ptr<Xc7200Chip> make_xc7200(std::string_view description, Xc7200Adaptor adaptor, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  static constexpr std::pair<const char*, Xc7200Kind> kNames[] = {
      {"xc7236", Xc7200Kind::Xc7236},   {"xc7236a", Xc7200Kind::Xc7236A}, {"xc7272", Xc7200Kind::Xc7272},
      {"xc7272a", Xc7200Kind::Xc7272A}, {"xc7354", Xc7200Kind::Xc7354},   {"xc7336", Xc7200Kind::Xc7336},
      {"xc7318", Xc7200Kind::Xc7318},   {"xc7372", Xc7200Kind::Xc7372},   {"xc7336a", Xc7200Kind::Xc7336A},
      {"xc7318a", Xc7200Kind::Xc7318A}, {"xc7336q", Xc7200Kind::Xc7336Q}, {"xc73108", Xc7200Kind::Xc73108},
  };
  Xc7200Part part;
  const auto* named = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return d->model == n.first; });
  if (named == std::end(kNames)) {
    error = "no XC7200/XC7300 model named " + d->model;
    return nullptr;
  }
  part.kind = named->second;
  const bool on_73108 = adaptor == Xc7200Adaptor::Xc73108;
  // The XC7372 fits both adaptors and switches to its other table entry here. Otherwise the
  // XC73108 adaptor takes only the XC73108, and that part fits no other adaptor.
  if (on_73108 && part.kind == Xc7200Kind::Xc7372) part.kind = Xc7200Kind::Xc7372OnXc73108;
  else if (on_73108 != (part.kind == Xc7200Kind::Xc73108)) {
    error = d->model + " does not fit this program's adaptors";
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Xc7200Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  // A pulse counts by the data sheet's window alone: the part has no place for pulse=.
  if (!apply_faults(p.faults, {id_in(part.id, 0xFFF), cells_in(part.stuck), cells_in(part.slow), {},
                                flag_in(part.secured)},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::optional<long> n = parse_number(value, 10);
    // One count serves all the slow cells of the part. A value outside 1 to 100 gives the same
    // message as an unknown key.
    if (key == "pulses" && n && *n >= 1 && *n <= 100) part.slow_pulses = int(*n);
    else {
      error = "unknown flag " + key;
      return nullptr;
    }
  }
  const Xc7200Facts& f = xc7200_facts(part.kind);
  // Checked after the kind is final, because the limits depend on it. The cast turns a negative
  // row into a huge number, so one comparison covers both ends.
  for (const auto* cells : {&part.stuck, &part.slow})
    for (Cell c : *cells)
      if (std::uint32_t(c.row) >= f.words || c.bit >= f.width) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Xc7200Chip>(part);
}

}  // namespace sim::chips
