/*
 * Models parts with a parallel bus that take a command on a strobe and then read, program or erase
 * under separate control lines. Command 0x14 serves both reading and programming, and 0x15 erases
 * half of the address space. latch_changed checks the levels, latches the command and tracks the
 * program line, and end_pulse changes the cells if the pulse passes its width and voltage rule. ID
 * bits and protect bits lie in the same address space as the data; the protect bits decide what
 * reads show and whether pulses have any effect.
 */
#include "sim/chips/cpld-jedec/xc9500.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint32_t kReadMode = 0x14, kEraseMode = 0x15;
// An index into the pins of xc9500_rules, not a socket pin; the pin itself is in Pins::vop.
constexpr int kVopPin = 0;
constexpr std::uint64_t kMs = 1'000'000;

// The driver's program pulse is 0.1 ms, its erase pulse 150 ms.
constexpr std::uint64_t kProgramPrescribedNs = 100'000, kErasePrescribedNs = 150 * kMs;

// Builds the rule at the end of each pulse, because the needed time can come from the part
// description. The voltage window is the level plus or minus the same tolerance.
PulseRule pulse_rule(const char* operation, std::uint64_t need_ns, std::uint64_t prescribed_ns, int level_mv) {
  return prescribed_pulse(operation, need_ns, prescribed_ns, level_mv - kXc9500PulseToleranceMv,
                          level_mv + kXc9500PulseToleranceMv);
}

std::vector<int> pin_range(int first, int count) {
  std::vector<int> pins;
  for (int i = 0; i < count; ++i) pins.push_back(first + i);
  return pins;
}

}  // namespace

// The XC9572 and XC95108 sizes aren't powers of two, so their address lines can name words past
// the end; shown() answers those with 0xFF.
std::uint32_t xc9500_image_size(Xc9500Kind kind) {
  switch (kind) {
    case Xc9500Kind::Xc9536: return 0x4000;
    case Xc9500Kind::Xc9572: return 0x7400;
    case Xc9500Kind::Xc95108: return 0xB600;
  }
  return 0;
}

int xc9500_blocks(Xc9500Kind kind) {
  switch (kind) {
    case Xc9500Kind::Xc9536: return 2;
    case Xc9500Kind::Xc9572: return 4;
    case Xc9500Kind::Xc95108: return 6;
  }
  return 0;
}

// Bits 7-6 of the ID bytes: XC95108 40 80 00 C0 00 00 80 00, XC9536 ... 80 ..., XC9572 ... C0 ...
std::uint16_t xc9500_id(Xc9500Kind kind) {
  switch (kind) {
    case Xc9500Kind::Xc95108: return 0x6308;
    case Xc9500Kind::Xc9536: return 0x6388;
    case Xc9500Kind::Xc9572: return 0x63C8;
  }
  return 0;
}

std::array<std::uint32_t, 8> xc9500_id_addresses() {
  std::array<std::uint32_t, 8> a{};
  // Runs downwards in steps of 0x40, from 0x028E to 0x00CE. The first address holds the top two
  // bits of the ID.
  for (std::uint32_t i = 0; i < 8; ++i) a[i] = 0x028E - 0x40 * i;
  return a;
}

std::vector<std::uint32_t> xc9500_read_protect_addresses(Xc9500Kind kind) {
  // The list has one common address and two per block, so the XC9536 gets 0x0060, 0x0163, 0x0883,
  // 0x2163 and 0x2883. The constructor relies on the common one being first.
  std::vector<std::uint32_t> a{0x0060};
  for (int j = 0; j < xc9500_blocks(kind); ++j) {
    a.push_back(0x0163 + 0x2000u * std::uint32_t(j));
    a.push_back(0x0883 + 0x2000u * std::uint32_t(j));
  }
  return a;
}

std::vector<std::uint32_t> xc9500_write_protect_addresses(Xc9500Kind kind) {
  // One common address and one per block; for the XC9536 these are 0x0080, 0x0880 and 0x2880.
  std::vector<std::uint32_t> a{0x0080};
  for (int j = 0; j < xc9500_blocks(kind); ++j) a.push_back(0x0880 + 0x2000u * std::uint32_t(j));
  return a;
}

PartRules xc9500_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // latch_changed passes its levels in this order, and it looks for these names to add the socket
  // pin to a breach.
  r.pins = {{"Vop", 13000, 10000}, {"logic", 7000, 0}, programming_supply_rule("Vop supply", 13000)};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Xc9500Chip::Pins Xc9500Chip::pins_of(Xc9500Kind kind) {
  Pins p;
  p.bus.data = pin_range(33, 8);
  p.bus.command = {17, 18, 19, 0, 21};
  // The XC9536 needs only 14 address lines for its 0x4000 bytes, which leaves pin 15 free for
  // data. Pin 30 is a supply pin here but carries Vop for the other kinds, so the two layouts
  // can't be mixed.
  if (kind == Xc9500Kind::Xc9536) {
    p.bus.address = pin_range(1, 14);
    p.bus.data[3] = 15;  // on this adaptor data bit 3 is wired to socket pin 15
    p.control = 26;
    p.vop = 25;
    p.supply = {30, 31};
  } else {
    p.bus.address = pin_range(1, 16);
    p.control = 29;
    p.vop = 30;
    p.supply = {31, 32};
  }
  return p;
}

Xc9500Chip::Xc9500Chip(Xc9500Part part)
    : part_(std::move(part)),
      pins_(pins_of(part_.kind)),
      cells_({xc9500_image_size(part_.kind), 8, true}),
      rules_(xc9500_rules()) {
  std::vector<int> logic = pins_.bus.address;
  logic.insert(logic.end(), pins_.bus.data.begin(), pins_.bus.data.end());
  logic.insert(logic.end(), {17, 18, 19, 21, pins_.strobe, pins_.program, pins_.read, pins_.control});
  logic_pins_ = pin_mask(logic);
  const std::uint16_t id = part_.id.value_or(xc9500_id(part_.kind));
  const std::array<std::uint32_t, 8> ids = xc9500_id_addresses();
  // Each ID byte carries two bits in its bits 7-6, highest pair first. For 0x6308 and i = 1 the
  // shift by 12 leaves 6, the mask makes it 2, and the byte gets 0x80. The mask 0xC0 leaves the
  // lower six bits as ordinary cells.
  for (int i = 0; i < 8; ++i) cells_.fix(ids[std::size_t(i)], {0xC0, std::uint32_t((id >> (14 - 2 * i)) & 3) << 6});
  // Both lists must be filled before the programmed part is set up below, since is_protect_or_id
  // searches them. The protect bit is bit 6 at each address.
  for (std::uint32_t a : xc9500_read_protect_addresses(part_.kind)) read_protect_cells_.push_back({int(a), 6});
  for (std::uint32_t a : xc9500_write_protect_addresses(part_.kind)) write_protect_cells_.push_back({int(a), 6});
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, 2);
  // Protect and ID addresses get 0xFF, which programs nothing, so a programmed part doesn't start
  // out protected.
  if (part_.programmed)
    for (std::uint32_t a = 0; a < cells_.geometry().words; ++a) cells_.pulse(a, is_protect_or_id(a) ? 0xFF : 0x00);
  // One programmed cell is enough to protect the part, so only the common address is used.
  if (part_.read_protected) cells_.program_cell(read_protect_cells_.front());
  if (part_.write_protected) cells_.program_cell(write_protect_cells_.front());
}

bool Xc9500Chip::read_protected() const { return cells_.any_programmed(read_protect_cells_); }
bool Xc9500Chip::write_protected() const { return cells_.any_programmed(write_protect_cells_); }

// Compares whole addresses, so the other bits of a protect or ID byte are treated like its special
// bits.
bool Xc9500Chip::is_protect_or_id(std::uint32_t address) const {
  auto in = [address](const std::vector<Cell>& cells) {
    return std::any_of(cells.begin(), cells.end(), [address](Cell c) { return std::uint32_t(c.row) == address; });
  };
  const auto ids = xc9500_id_addresses();
  return in(read_protect_cells_) || in(write_protect_cells_) ||
         std::find(ids.begin(), ids.end(), address) != ids.end();
}

std::uint8_t Xc9500Chip::shown(std::uint32_t address, int vop_mv) const {
  if (address >= cells_.geometry().words) return 0xFF;
  // A read-protected part shows zeros, except at the protect and ID addresses, which stay
  // readable.
  if (read_protected() && !is_protect_or_id(address)) return 0x00;
  std::uint8_t byte = std::uint8_t(cells_.read(address));
  // With the Vop supply below the margin level, marginal cells read as programmed: a byte of 0xFF
  // with bit 3 marginal shows as 0xF7.
  if (vop_mv < kXc9500MarginMv)
    for (Cell c : part_.marginal)
      if (std::uint32_t(c.row) == address) byte = std::uint8_t(byte & ~(1u << c.bit));
  return byte;
}

void Xc9500Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  int supply = 0;
  // The supply may come as VCC or VHH on either of the two pins, and the highest level counts.
  for (int p : pins_.supply) supply = std::max(supply, std::max(socket.voltage(p).vhh_mv, socket.voltage(p).vcc_mv));
  const int vop = socket.level_mv(pins_.vop), vop_supply = socket.voltage(pins_.vop).vop_mv;
  const int levels[] = {vop, socket.max_mv(logic_pins_), vop_supply};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    const int pin = b.pin == std::string("Vop") || b.pin == std::string("Vop supply") ? pins_.vop
                    : b.pin == std::string("VCC")                                   ? pins_.supply[0]
                                                                                    : 0;
    if (pin) b.pin += " (socket pin " + std::to_string(pin) + ")";
    socket.record(std::move(b));
  }

  powered_ = rules_.supply_in_window();
  // Everything in progress is forgotten when the supply leaves its window. The line states are set
  // so that a strobe already high on the next power-up counts as a rising edge and latches a
  // command.
  if (!powered_) {
    mode_.reset();
    pulse_.reset();
    strobe_ = false;
    program_ = true;
    release_data(socket, pins_.bus);
    return;
  }
  const BusState bus = decode(socket, pins_.bus);
  const bool strobe = socket.level(pins_.strobe);
  if (strobe && !strobe_) mode_ = bus.command;
  strobe_ = strobe;
  // Being enabled implies that a command has been latched, which is what makes the later uses of
  // *mode_ valid.
  const bool enabled = mode_ && socket.level(pins_.control);
  const bool read_line_low = !socket.level(pins_.read);

  // Both extremes are kept, so a dip as well as a peak during the pulse can break the voltage
  // rule. This comes before the edge handling so that the last level is included.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vop);
    pulse_->max_mv = std::max(pulse_->max_mv, vop);
  }
  const bool program = socket.level(pins_.program);
  // Lowering the control line or the read line during a pulse drops it uncounted. Otherwise a
  // falling edge stores address, data and command, and later bus changes don't affect the pulse.
  if (!enabled || read_line_low) pulse_.reset();
  else if (program_ && !program) pulse_ = Pulse{bus.address, bus.data, *mode_, now, vop, vop};
  else if (!program_ && program) end_pulse(now);
  // Kept up to date while disabled too, so a line that is already low on enabling starts no pulse.
  program_ = program;

  // Reading needs the 0x14 command; under the erase command the data pins stay released.
  if (enabled && read_line_low && *mode_ == kReadMode)
    drive_data(socket, pins_.bus, shown(bus.address, vop_supply));
  else release_data(socket, pins_.bus);
}

// Takes the pulse out first, so each one is judged once whether it passes or not. Pulses under a
// command other than 0x14 and 0x15 are ignored.
void Xc9500Chip::end_pulse(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  if (p.mode == kEraseMode) {
    const PulseRule erase = pulse_rule("erase", kXc9500EraseNs, kErasePrescribedNs, kXc9500EraseMv);
    if (!rules_.pulse(now_ns, erase, kVopPin, width, p.min_mv, p.max_mv)) return;
    ++erase_pulses_;
    pulse_ns_ += width;
    // The pulse has already been counted when write protection stops it. Since a protected part
    // isn't erased, its write protect bits can't be cleared this way either.
    if (write_protected() || part_.erase_never_completes) return;
    // Address bit 12 selects the half: a pulse at 0x1000 erases 0x1000-0x1FFF, 0x3000-0x3FFF and
    // so on. The protect addresses all have this bit at 0, so read protection goes with the erase
    // of the lower half.
    const std::uint32_t half = p.address & 0x1000;
    cells_.erase([half](std::uint32_t a) { return (a & 0x1000) == half; });
    return;
  }
  if (p.mode != kReadMode) return;
  // pulse_ms in the description replaces the normal programming time with a longer or shorter one,
  // in milliseconds.
  const std::uint64_t need = part_.pulse_ms ? std::uint64_t(*part_.pulse_ms) * kMs : kXc9500ProgramNs;
  const PulseRule program = pulse_rule("programming", need, kProgramPrescribedNs, kXc9500ProgramMv);
  if (!rules_.pulse(now_ns, program, kVopPin, width, p.min_mv, p.max_mv)) return;
  ++program_pulses_;
  pulse_ns_ += width;
  if (!write_protected()) cells_.pulse(p.address, p.data);
}

std::unique_ptr<Xc9500Chip> blank_xc9500(Xc9500Kind kind) {
  Xc9500Part part;
  part.kind = kind;
  return std::make_unique<Xc9500Chip>(part);
}

std::unique_ptr<Xc9500Chip> make_xc9500(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Xc9500Part part;
  if (d->model == "xc9536") part.kind = Xc9500Kind::Xc9536;
  else if (d->model == "xc9572") part.kind = Xc9500Kind::Xc9572;
  else if (d->model == "xc95108") part.kind = Xc9500Kind::Xc95108;
  else {
    error = "no XC9500 model named " + d->model;
    return nullptr;
  }
  // Without a per-socket description the default part of that kind is used.
  if (!d->per_socket) return std::make_unique<Xc9500Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  if (!apply_faults(p.faults, {id_in(part.id, 0xFFFF), cells_in(part.stuck), cells_in(part.slow),
                                pulse_ms_in(part.pulse_ms), flag_in(part.read_protected)},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    // wprot and noerase take no value, while margin needs a cell. A value in the wrong place or a
    // cell that can't be parsed ends in the same message as an unknown key.
    if (key == "wprot" && value.empty()) part.write_protected = true;
    else if (key == "noerase" && value.empty()) part.erase_never_completes = true;
    else if (const std::optional<Cell> cell = key == "margin" ? parse_cell(value) : std::nullopt)
      part.marginal.push_back(*cell);
    else {
      error = "unknown flag " + key;
      return nullptr;
    }
  }
  const std::uint32_t size = xc9500_image_size(part.kind);
  // The three fault lists share one check against the size of the chosen kind. A negative row
  // becomes a huge number through the cast and is refused as well.
  for (const auto* cells : {&part.stuck, &part.slow, &part.marginal})
    for (Cell c : *cells)
      if (std::uint32_t(c.row) >= size || c.bit > 7) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Xc9500Chip>(part);
}

}  // namespace sim::chips
