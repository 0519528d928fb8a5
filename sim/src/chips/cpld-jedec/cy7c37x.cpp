/*
 * Simulates a CY7C371 to CY7C375 CPLD in a programming socket, from the pin levels it sees to the
 * bytes it drives back. make_cy37x turns a text description into a part, and the constructor puts
 * that part's faults, counter and security bit into cells_. From then on latch_changed does the
 * work: it judges the voltages, latches row and column, opens or closes a pulse, and last answers
 * reads. Edges are found by comparing pins with the levels stored at the previous update. A closed
 * pulse goes to end_pulse, which changes cells_ only when rules_ accepts it.
 */
#include "sim/chips/cpld-jedec/cy7c37x.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1000 * kUs;
constexpr std::uint32_t kModeId = 0x1, kModeErase = 0x4, kModeProg = 0xF, kModeRead = 0xC;
// An index into cy37x_rules().pins, not a socket pin number.
constexpr int kVopPin = 0;
constexpr int kVopMv = 12000, kToleranceMv = 1000;

const WordBusPins kPins{{9, 10, 11, 12, 13, 14, 15, 16}, {1, 2, 3, 4, 5, 6, 7, 8}, {33, 34, 35, 36}};

// The counter and the security bit sit in rows 124 and up, so the lock tests built on this leave
// them readable and programmable on a secured part.
bool is_array_row(std::uint32_t address) { return address / 128 < 124; }

}  // namespace

PartRules cy37x_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP (pin 21)", 13000, 11000}, {"VHH (pins 31, 32)", 7000, 0}, {"logic", 7000, 0}};
  r.order = {50 * kMs, 50 * kMs};
  return r;
}

Cy37xChip::Cy37xChip(Cy37xPart part) : part_(std::move(part)), cells_({128 * 128, 8, false}), rules_(cy37x_rules()) {
  // The supply and the high-voltage pins 21, 31 and 32 stay out of logic_, because 12 V on pin 21
  // would break the 7000 mV logic limit.
  for (int p = 1; p <= 40; ++p)
    if (p != kCy37xSupplyPin && p != 21 && p != 31 && p != 32) logic_.push_back(p);
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, 2);
  // With pulses=N above 1 the need is set for each cell that is not stuck, including those just
  // listed as slow.
  if (part_.pulses_needed > 1)
    for (std::uint32_t a = 0; a < cells_.geometry().words; ++a)
      for (int b = 0; b < 8; ++b)
        if (std::find(part_.stuck.begin(), part_.stuck.end(), Cell{int(a), b}) == part_.stuck.end())
          cells_.need({int(a), b}, part_.pulses_needed);
  write_counter(part_.counter);
  // The security bit is bit 0 of row 127, at column 0 on class 1 and column 80 on the others;
  // secured() reads the same cell.
  if (part_.secured) cells_.program_cell({int(cy37x_byte(127, part_.device_class == 1 ? 0 : 80)), 0});
}

bool Cy37xChip::secured() const { return cells_.read(cy37x_byte(127, part_.device_class == 1 ? 0 : 80)) & 1; }

// CY7C371: row 124, column 17 the low byte, column 18 the high byte; the others bit 0
// of row 124, columns 88-91 (bits 0-3) and of row 125, columns 80-91 (bits 4-15).
void Cy37xChip::write_counter(std::uint32_t n) {
  const auto put = [this](int row, int column, int bit) { cells_.program_cell({int(cy37x_byte(row, column)), bit}); };
  // Only one bits are programmed; zero bits stay blank. On class 2, a count of 0x0013 has bits 0,
  // 1 and 4 set, which go to row 124, columns 88 and 89, and row 125, column 80.
  for (int j = 0; j < 16; ++j) {
    if (!(n >> j & 1)) continue;
    if (part_.device_class == 1) put(124, j < 8 ? 17 : 18, j % 8);
    else if (j < 4) put(124, 88 + j, 0);
    else put(125, 76 + j, 0);
  }
}

std::uint32_t Cy37xChip::counter() const {
  if (part_.device_class == 1) return std::uint32_t(byte(124, 18)) << 8 | byte(124, 17);
  std::uint32_t n = 0;
  for (int j = 0; j < 16; ++j) n |= std::uint32_t((j < 4 ? byte(124, 88 + j) : byte(125, 76 + j)) & 1) << j;
  return n;
}

void Cy37xChip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kCy37xSupplyPin).vcc_mv;
  const int vop = socket.level_mv(21);
  // The order must match the pins in cy37x_rules(): VPP, VHH, logic.
  const int levels[] = {vop, std::max(socket.level_mv(31), socket.level_mv(32)), highest_mv(socket, logic_)};
  rules_.check(now, supply, levels);
  // forwarded_ counts the breaches already passed on, so one breach is recorded once however many
  // updates follow.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  powered_ = rules_.supply_in_window();
  // Without a valid supply an open pulse is dropped unjudged and changes no cells.
  if (!powered_) {
    pulse_.reset();
    socket.release_all();
    return;
  }
  const BusState bus = decode(socket, kPins);
  const bool row_strobe = socket.level(25), column_strobe = socket.level(26);
  // Row and column share the address pins and are taken on the rising edges of pins 25 and 26,
  // seven bits each, so both range from 0 to 127.
  if (row_strobe && !row_strobe_) row_ = int(bus.address) & 127;
  if (column_strobe && !column_strobe_) column_ = int(bus.address) & 127;
  row_strobe_ = row_strobe;
  column_strobe_ = column_strobe;

  const std::uint32_t mode = bus.command;
  const bool pulse_line = socket.level(29);
  // This runs before the edge tests, so the voltage at the update that closes the pulse counts
  // too.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vop);
    pulse_->max_mv = std::max(pulse_->max_mv, vop);
  }
  // A pulse lasts while pin 29 is low. Address, data and mode are fixed at the falling edge, so
  // later changes on those pins don't affect it.
  if (pulse_line_ && !pulse_line && (mode == kModeProg || mode == kModeErase))
    pulse_ = Pulse{cy37x_byte(row_, column_), std::uint32_t(socket.programmer_levels() & 0xFF), mode, now, vop, vop};
  else if (!pulse_line_ && pulse_line && pulse_)
    end_pulse(now);
  pulse_line_ = pulse_line;

  const bool read_enable = !socket.level(30);
  if (read_enable && mode == kModeId) {
    // Without an id from the description the part answers with its class in the high four bits:
    // class 3 gives 0x30.
    drive_data(socket, kPins, part_.id.value_or(std::uint8_t(part_.device_class << 4)));
    return;
  }
  const int vhh_pin = part_.device_class == 2 ? 31 : 32;
  // Classes above 1 need at least 4500 mV on their high-voltage pin to read, pin 31 for class 2
  // and pin 32 for the rest.
  const bool can_read = part_.device_class == 1 || socket.voltage(vhh_pin).vhh_mv >= 4500;
  if (read_enable && mode == kModeRead) {
    const std::uint32_t address = cy37x_byte(row_, column_);
    const std::uint32_t cells = !can_read || (secured() && is_array_row(address)) ? 0 : cells_.read(address);
    // Programmed cells read low: cells 0x01 go out as 0xFE. A locked array row, or a read without
    // the high voltage, takes cells as 0 and so looks blank, 0xFF.
    drive_data(socket, kPins, ~cells & 0xFF);
    return;
  }
  release_data(socket, kPins);
}

void Cy37xChip::end_pulse(std::uint64_t now) {
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  if (p.mode == kModeErase) {
    const PulseRule rule{"erase", 500 * kMs, 2000 * kMs, kVopMv - kToleranceMv, kVopMv + kToleranceMv};
    if (!rules_.pulse(now, rule, kVopPin, width, p.min_mv, p.max_mv)) return;
    ++erase_pulses_;
    pulse_ns_ += width;
    // The erase takes in each word, so the counter and the security bit are covered as well as the
    // array.
    cells_.erase([](std::uint32_t) { return true; });
    return;
  }
  const PulseRule rule{"programming", 300 * kUs, 5 * kMs, kVopMv - kToleranceMv, kVopMv + kToleranceMv};
  if (!rules_.pulse(now, rule, kVopPin, width, p.min_mv, p.max_mv)) return;
  ++program_pulses_;
  pulse_ns_ += width;
  // A pulse on a secured array row is still counted above, though the cells keep their contents.
  if (!secured() || !is_array_row(p.address)) cells_.pulse(p.address, p.data);
}

std::unique_ptr<Cy37xChip> make_cy37x(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Cy37xPart part;
  const char* names[] = {"cy7c371", "cy7c372", "cy7c373", "cy7c374", "cy7c375"};
  const auto named = std::find(std::begin(names), std::end(names), d->model);
  if (named == std::end(names)) {
    error = "no CY7C37x model named " + d->model;
    return nullptr;
  }
  // The position in names gives the class, so the order of that list matters: cy7c374 is at index
  // 3 and becomes class 4.
  part.device_class = int(named - std::begin(names)) + 1;
  if (!d->per_socket) return std::make_unique<Cy37xChip>(part);
  bool programmed = false;
  const PartDescription* described = blank_or_programmed(*d, programmed, error);
  if (!described) return nullptr;
  if (programmed) {
    error = "a CY7C37x part is described blank, with its faults";
    return nullptr;
  }
  const PartDescription& p = *described;
  // A CY7C37x part takes the pulses it is given; pulses=N asks for more of them.
  if (!apply_faults(p.faults, {id_in(part.id, 0xFF), cells_in(part.stuck), cells_in(part.slow), {},
                                flag_in(part.secured)},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::optional<long> n = parse_number(value, 10);
    if (key == "pulses" && n && *n >= 1 && *n <= 100) part.pulses_needed = int(*n);
    else if (key == "counter" && n && *n >= 0 && *n <= 0xFFFF) part.counter = std::uint32_t(*n);
    else {
      // A known key gets here when its number is malformed or out of range, hence the separate
      // messages.
      error = key == "pulses" ? "pulses= takes 1 to 100" : key == "counter" ? "counter= takes 0 to 65535" : "unknown flag " + key;
      return nullptr;
    }
  }
  // Here row means a byte address from 0 to 16383. The check comes before construction because the
  // constructor hands these cells to cells_ unchecked.
  for (const auto* cells : {&part.stuck, &part.slow})
    for (Cell c : *cells)
      if (c.row < 0 || c.row >= 128 * 128 || c.bit < 0 || c.bit > 7) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Cy37xChip>(part);
}

}  // namespace sim::chips
