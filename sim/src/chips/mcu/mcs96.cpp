/*
 * Simulates MCS-96 microcontrollers with on-chip EPROM in their slave programming mode, one chip
 * per socket. A table row gives the part, and a description may add cell faults. Each level change
 * runs through one function: it checks the supplies, enters or leaves the mode on reset, latches a
 * command word from the bus, and then programs or dumps the addressed word while PROG is low. The
 * previous levels of reset, strobe and PROG are kept between calls, since the protocol works on
 * their edges.
 */
#include "sim/chips/mcu/mcs96.hpp"

#include <algorithm>
#include <array>

#include "sim/part_description.hpp"

namespace sim::chips {
namespace {

constexpr std::uint32_t kEpromStart = 0x2000;
constexpr std::uint32_t kDei = 0x0718, kDed = 0x0758;
constexpr int kVccPin = 1, kVppPin = 5, kEaPin = 7, kProgPin = 17, kAddressPin = 18, kPactPin = 23, kPverPin = 24;
constexpr std::array<int, 2> kResetPins{2, 3};
constexpr std::array<int, 8> kModePins{9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::uint8_t kModePattern = 0x50;
constexpr std::array<int, 16> kBusPins{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
constexpr std::array<int, 2> kStatusPins{kPactPin, kPverPin};
constexpr int kEaMinMv = 11500;

struct Row {
  const char* name;
  // Byte address just past the EPROM, which starts at 0x2000. An end of 0x4000 gives (0x4000 -
  // 0x2000) / 2 = 0x1000 words.
  std::uint32_t end;
  int vpp_mv;
  bool bit15, nmos, uprom;
  int pulses;
};

constexpr Row kRows[] = {
    {"8795bh", 0x4000, 12750, true, true, false, 25},     {"8796bh", 0x4000, 12750, true, true, false, 25},
    {"8797bh", 0x4000, 12750, true, true, false, 25},     {"8797jf", 0x6000, 12750, true, true, false, 25},
    {"8798", 0x4000, 12750, true, true, false, 25},       {"87c196kb", 0x4000, 12500, true, false, false, 25},
    {"87c196kc", 0x6000, 12500, false, false, true, 5},   {"87c196kq", 0x5000, 12500, false, false, true, 25},
    {"87c196jq", 0x5000, 12500, false, false, true, 25},  {"87c196kr", 0x6000, 12500, false, false, true, 25},
    {"87c196jr", 0x6000, 12500, false, false, true, 25},  {"87c19887c194", 0x4000, 12750, true, false, false, 25},
    {"87c196mc", 0x6000, 12500, false, false, true, 5},   {"87cl196kd", 0xA000, 12500, false, false, false, 5},
    {"87c196kt", 0xA000, 12500, false, false, false, 25}, {"87c196ks", 0xA000, 12500, false, false, false, 25},
    {"87c196nt", 0xA000, 12500, false, false, false, 25}, {"87c196nq", 0xA000, 12500, false, false, false, 25},
    {"8796jc", 0x5000, 12750, true, true, false, 25},     {"87c196md", 0x6000, 12500, false, false, true, 5},
    {"87c196ca", 0xA000, 12500, false, false, true, 5},   {"87c196mh", 0xA000, 12500, false, false, true, 5},
    {"87c196jt", 0xA000, 12500, false, false, false, 25}, {"87c196jv", 0xE000, 12500, false, false, false, 25},
    {"87c196cb", 0x10000, 12500, false, false, false, 25},
};

std::uint16_t bus_of(const SocketLevels& lv) {
  std::uint16_t v = 0;
  for (std::size_t b = 0; b < kBusPins.size(); ++b)
    if (lv.high(kBusPins[b])) v = std::uint16_t(v | 1u << b);
  return v;
}

}  // namespace

std::optional<Mcs96Part> mcs96_part(std::string_view name) {
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    Mcs96Part p;
    p.name = r.name;
    p.bit15_program = r.bit15;
    p.nmos_status = r.nmos;
    p.uprom = r.uprom;
    p.code.cells = (r.end - kEpromStart) / 2;
    p.code.width = 16;
    p.code.pulse_ns = 95'000;
    p.code.longest_pulse_ns = 1'000'000;
    p.code.pulses_per_cell = r.pulses;
    // The window is 0.5 V either side of the nominal value: 12750 gives 12250 to 13250.
    p.code.vpp_min_mv = r.vpp_mv - 500;
    p.code.vpp_max_mv = r.vpp_mv + 500;
    return p;
  }
  return std::nullopt;
}

int Mcs96Chip::pulses_at(std::uint32_t address) const {
  // pulsed_ holds one entry per finished pulse under its byte address, so the count is a scan of
  // the whole log.
  return int(std::count(pulsed_.begin(), pulsed_.end(), address));
}

void Mcs96Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& lv = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vcc = lv.vcc_on(kVccPin);
  const int vpp = lv.max_mv(latch::pin_bit(kVppPin));
  const int ea = lv.max_mv(latch::pin_bit(kEaPin));
  const std::uint64_t own = latch::pin_bit(kVccPin) | latch::pin_bit(kVppPin) | latch::pin_bit(kEaPin);
  // EA takes the programming level beside VPP: the rules judge the higher of the two.
  eprom_.check(now, vcc, std::max(vpp, ea), lv.max_mv(latch::kAllPins & ~own));
  const bool powered = vcc >= 4500 && vcc <= 5500;
  const bool reset = lv.high(kResetPins[0]) && lv.high(kResetPins[1]);
  std::uint8_t mode_pins = 0;
  for (std::size_t b = 0; b < kModePins.size(); ++b)
    if (lv.high(kModePins[b])) mode_pins = std::uint8_t(mode_pins | 1u << b);
  if (!powered || !reset) mode_ = false;
  else if (!reset_ && ea >= kEaMinMv && mode_pins == kModePattern) mode_ = true;
  reset_ = reset && powered;

  const bool strobe = lv.high(kAddressPin);
  // The command is taken on the strobe's rising edge, so the bus can carry data afterwards.
  if (mode_ && strobe && !strobe_) latched_ = bus_of(lv);
  strobe_ = strobe;

  // Bit 15 or bit 0 of the command marks programming, depending on the part. With bit 15, 0xA080
  // programs 0x2080 and 0x0080 dumps 0x2080. With bit 0, 0x2081 programs 0x2080 and 0x2080 dumps
  // it.
  const bool program = part_.bit15_program ? (latched_ & 0x8000) != 0 : (latched_ & 1) != 0;
  const std::uint32_t word = part_.bit15_program ? (program ? latched_ & 0x7FFF : kEpromStart + (latched_ & 0x3FFF))
                                                 : latched_ & ~1u;
  const bool prog = mode_ && !lv.high(kProgPin);
  // Data is held from PROG's falling edge; the status compares against this value when PROG rises.
  if (prog && !prog_ && program) sent_ = bus_of(lv);
  // The first test has to come first: below kEpromStart the unsigned subtraction would wrap to a
  // huge index.
  const bool array = word >= kEpromStart && eprom_.cells.holds((word - kEpromStart) / 2);
  const std::size_t pulses_before = std::size_t(eprom_.cells.pulses());
  // Called on every change and not just while PROG is low, so that the model also sees the pulse
  // end. A rise in its pulse count is what gets logged.
  if (array) eprom_.program(now, prog && program, (word - kEpromStart) / 2, sent_, vpp);
  if (std::size_t(eprom_.cells.pulses()) > pulses_before) pulsed_.push_back(word);
  if (!prog && prog_ && program) {
    if (part_.uprom && (word == kDei || word == kDed) && vpp >= kEpromProgrammingMv) {
      (word == kDei ? dei_ : ded_) = (sent_ & (word == kDei ? 0x08 : 0x04)) != 0 || (word == kDei ? dei_ : ded_);
      status_ = word == kDei ? dei_ : ded_;
    } else {
      // This must run after the program call above, so that the comparison reads the word with the
      // finished pulse in it.
      status_ = array && this->word(word) == sent_;
    }
  }
  prog_ = prog;
  eprom_.forward_breaches(socket, 0);

  // The status lines while in the mode; the word on the bus during a dump.
  std::optional<std::uint16_t> status;
  if (mode_) status = std::uint16_t((status_ ? 0x02 : 0) | (status_ && part_.nmos_status ? 0x01 : 0));
  drive_data(socket, kStatusPins, pin_mask(kStatusPins.data(), kStatusPins.size()), status);
  std::optional<std::uint16_t> out;
  // A dump outside the array reads as blank, 0xFFFF.
  if (prog && !program) out = array ? this->word(word) : std::uint16_t(0xFFFF);
  const std::uint64_t bus_mask = pin_mask(kBusPins.data(), kBusPins.size());
  std::uint64_t high = 0;
  if (out)
    for (std::size_t b = 0; b < kBusPins.size(); ++b)
      if (*out >> b & 1) high |= latch::pin_bit(kBusPins[b]);
  const bool fight = out && (high & ~socket.programmer_levels() & bus_mask) != 0;
  if (fight && !contention_)
    socket.record({Rule::OutputContention, "bus", 5000, now, "the programmer holds a bus line low", ""});
  contention_ = fight;
  drive_data(socket, kBusPins, bus_mask, out);
}

std::unique_ptr<Mcs96Chip> make_mcs96_chip(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  std::optional<Mcs96Part> part = mcs96_part(d->model);
  if (!part) return nullptr;
  if (d->per_socket) {
    // The chip sits in a single socket, so a per-socket description must name exactly one, and it
    // must be filled.
    if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
    const PartDescription& p = *d->sockets[0];
    if (p.kind != "blank") return nullptr;
    // A cell is given by its byte address; the part keeps words.
    const auto word = [](std::vector<Cell>& cells) {
      return [&cells](const Cell& c) {
        // Byte address 0x2010 becomes word (0x2010 - 0x2000) / 2 = 8.
        return cells.push_back(Cell{int((std::uint32_t(c.row) - kEpromStart) / 2), c.bit}), true;
      };
    };
    std::string error;
    if (!apply_faults(p.faults, {{}, word(part->code.stuck), word(part->code.slow), {}, {}}, error) ||
        !only_pulses_flag(p, part->code))
      return nullptr;
  }
  return std::make_unique<Mcs96Chip>(*part);
}

}  // namespace sim::chips
