/*
 * Simulates an EP1210 in a programming socket, with 4096 words of 8 bits behind shared address and
 * data pins. make_ep1210 parses the description and rejects bad cells, then the constructor
 * prepares cells_. At each pin update latch_changed checks the voltages, follows the programming
 * pulse through pulse_ and pulsing_, and drives or releases the data pins. Finished pulses go to
 * end_pulse, which alters cells only if the timing and voltage pass and the part is not secured.
 */
#include "sim/chips/cpld-jedec/ep1210.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kVppPin = 30, kPulsePin = 31, kEnablePin = 21, kVccPin = 32;
// Indexes into ep1210_rules().pins and the levels array, unlike the socket pin numbers above.
constexpr int kVppIndex = 0, kPulseIndex = 1;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kHighMv = 10000;  // pins 21 and 31 at or above: their high-voltage function
constexpr std::uint32_t kWords = 64 * 64, kSecurity = 0x10 * 64 + 63;

}  // namespace

PartRules ep1210_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 6500, 7000};
  r.pins = {{"Vpp", 14000, 11000}, {"PGM", 14000, 0}, {"OE", 14000, 0}, {"logic", 7000, 0}};
  r.order = {kMs, kMs};
  return r;
}

Ep1210Chip::Ep1210Chip(Ep1210Part part) : part_(std::move(part)), cells_({kWords, 8, false}), rules_(ep1210_rules()) {
  // The push order sets the address bits: six column bits low, six row code bits high. Row code 2
  // with column 5 is word 133.
  for (int p = 9; p <= 14; ++p) pins_.address.push_back(p);   // column
  for (int p = 33; p <= 38; ++p) pins_.address.push_back(p);  // row code
  for (int p = 1; p <= 8; ++p) pins_.data.push_back(p);
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, 2);
  if (part_.programmed)
    for (std::uint32_t a = 0; a < kWords; ++a)
      if (a != kSecurity) cells_.pulse(a, 0xFF);
  if (part_.secured) cells_.program_cell({int(kSecurity), 6});
}

bool Ep1210Chip::secured() const { return cells_.any_programmed({{int(kSecurity), 6}}); }

std::uint8_t Ep1210Chip::byte(int row_code, int column) const {
  const std::uint32_t a = std::uint32_t(row_code) * 64 + std::uint32_t(column);
  // Once secured, words other than the security word read 0xFF, the same as fully programmed ones.
  if (secured() && a != kSecurity) return 0xFF;
  return std::uint8_t(cells_.read(a));
}

void Ep1210Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kVccPin).vcc_mv;
  std::vector<int> logic = pins_.address;
  logic.insert(logic.end(), pins_.data.begin(), pins_.data.end());
  const int vpp = socket.level_mv(kVppPin), pgm = socket.voltage(kPulsePin).vop_mv, oe = socket.level_mv(kEnablePin);
  const int levels[] = {vpp, pgm, oe, highest_mv(socket, logic)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    // A copy is edited, so the list inside rules_ keeps the plain names that the comparison below
    // relies on.
    Breach b = rules_.breaches()[forwarded_];
    const std::string name = b.pin;
    const int pin = name == "Vpp" ? kVppPin : name == "PGM" ? kPulsePin : name == "OE" ? kEnablePin : name == "VCC" ? kVccPin : 0;
    if (pin) b.pin += " (socket pin " + std::to_string(pin) + ")";
    socket.record(std::move(b));
  }
  // Clearing pulsing_ as well means that conditions still present when the supply returns open a
  // new pulse with a new start time.
  if (!rules_.supply_in_window()) {
    pulse_.reset();
    pulsing_ = false;
    release_data(socket, pins_);
    return;
  }
  const BusState bus = decode(socket, pins_);
  const std::uint32_t address = bus.address;  // row code x 64 + column
  // Three conditions make a pulse: pin 31 at 10 V or more, pin 21 at 0, and Vpp at its programming
  // level. The pulse ends as soon as one of them fails.
  const bool pulsing = pgm >= kHighMv && oe == 0 && vpp >= ep1210_rules().pins[kVppIndex].programming_mv;
  // Levels are sampled only while the pulse holds, so the drop that ends it doesn't count. A pulse
  // at 12750 mV that falls to 0 keeps a minimum of 12750.
  if (pulsing && pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, pgm);
    pulse_->max_mv = std::max(pulse_->max_mv, pgm);
  }
  if (pulsing && !pulsing_) pulse_ = Pulse{address, std::uint8_t(bus.data), now, pgm, pgm};
  else if (!pulsing && pulsing_) end_pulse(now);
  pulsing_ = pulsing;
  // Reading needs pin 21 at 10 V or more and pulsing needs it at 0, so the part never drives data
  // during a pulse.
  if (oe >= kHighMv) drive_data(socket, pins_, byte(int(address / 64), int(address % 64)));
  else release_data(socket, pins_);
}

void Ep1210Chip::end_pulse(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  // The shortest accepted pulse is 1 ms unless the description sets another length; the longest is
  // 20 ms.
  const std::uint64_t need = part_.pulse_ms ? std::uint64_t(*part_.pulse_ms) * kMs : kMs;
  const std::uint64_t width = now_ns - p.start_ns;
  if (!rules_.pulse(now_ns, {"programming", need, 20 * kMs, 12000, 13500}, kPulseIndex, width, p.min_mv, p.max_mv))
    return;
  ++program_pulses_;
  pulse_ns_ += width;
  // Accepted pulses are counted even on a secured part, where they leave the cells alone.
  if (!secured()) cells_.pulse(p.address, p.data);
}

std::unique_ptr<Ep1210Chip> make_ep1210(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  if (d->model != "ep1210") {
    error = "no EP1210 model named " + d->model;
    return nullptr;
  }
  Ep1210Part part;
  if (!d->per_socket) return std::make_unique<Ep1210Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  if (!p.flags.empty()) {
    error = "the EP1210 has no flags of its own";
    return nullptr;
  }
  // The EP1210 has no signature.
  if (!apply_faults(p.faults, {{}, cells_in(part.stuck), cells_in(part.slow), pulse_ms_in(part.pulse_ms),
                                flag_in(part.secured)},
                    error))
    return nullptr;
  // A cell's row holds a word address here, 0 to 4095, not a row code.
  for (const auto* cells : {&part.stuck, &part.slow})
    for (Cell c : *cells)
      if (c.row < 0 || std::uint32_t(c.row) >= kWords || c.bit < 0 || c.bit > 7) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Ep1210Chip>(part);
}

}  // namespace sim::chips
