/*
 * Simulates MCS-51 relatives and other OTP microcontrollers that reach the programmer through
 * adaptors. Parts with a standard MCS-51 core translate their pins or an internal counter into
 * mode lines and an address, and leave the rest to Mcs51Core. The others keep their own mode entry
 * and output logic and share cells, rules and pulse tracking through OtpPart. In each class
 * latch_changed does the work when levels move, and plugged calls it once so the part starts from
 * the levels present. The factory looks up the table row, applies the described faults and picks
 * the class by kind.
 */
#include "sim/chips/mcu/mcu552.hpp"

#include <algorithm>
#include <array>

#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr std::array<int, 8> kDataPins{39, 38, 37, 36, 35, 34, 33, 32};  // P0.0 first
constexpr int kProg = 30, kVpp = 31, kVcc = 40;
// These parts take Vpp 10 us after VCC and want it gone 10 us before VCC falls.
constexpr std::uint64_t kVppOrderNs = 10 * kUs;

std::uint64_t pins_of(std::initializer_list<int> pins) {
  std::uint64_t m = 0;
  for (const int p : pins) m |= latch::pin_bit(p);
  return m;
}

// The MCS-51 core behind an adaptor's pins: the front end gives the mode lines and the
// address, the rest is common.
class CorePart : public Mcu552Chip {
 public:
  explicit CorePart(Mcu552Part p) : part_(std::move(p)), core_(part_.core) {}
  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  Mcu552View view() const override {
    Mcu552View v;
    v.core = &core_;
    const Mcs51Pulses& p = core_.pulses(Mcs51Target::Code);
    v.pulses = p.counted, v.refused = p.refused, v.last_vpp_mv = p.last_vpp_mv;
    v.program_vcc_mv = program_vcc_mv_, v.read_vcc_mv = read_vcc_mv_;
    return v;
  }
  const Mcu552Part& part() const override { return part_; }

 protected:
  // The supply, Vpp, PROG and P0 into `lines`, the core's answer onto P0.
  void answer(Socket& socket, const SocketLevels& l, Mcs51Lines& lines, bool selected) {
    // All pins but Vpp and VCC count as logic here, so a high voltage on any other pin is judged
    // against the logic limit.
    static constexpr std::uint64_t kLogic = latch::kAllPins & ~latch::pin_bit(kVpp) & ~latch::pin_bit(kVcc);
    // A supply of 0 fails the core's powered test, so an unselected part neither takes pulses nor
    // drives P0.
    lines.vcc_mv = selected ? l.vcc_on(kVcc) : 0;  // unselected, the adaptor routes the socket elsewhere
    lines.vpp_mv = l.max_mv(latch::pin_bit(kVpp));
    lines.logic_mv = l.max_mv(kLogic);
    lines.prog_low = !l.high(kProg);
    lines.data = byte_on(l, kDataPins);
    const std::optional<std::uint8_t> out = core_.step(lines, socket.now_ns());
    if (out) read_vcc_mv_ = lines.vcc_mv;
    // The core doesn't report the end of a pulse, so a changed count is the sign of an accepted
    // one. The supply recorded is that of the step that closed the pulse.
    if (const int counted = core_.pulses(Mcs51Target::Code).counted; counted != counted_) {
      counted_ = counted;
      program_vcc_mv_ = lines.vcc_mv;
    }
    // The string must match the pin name that the core's rules use, or Vpp breaches would be
    // reported with pin 0.
    forward_breaches(socket, 0, core_.rules().breaches(), forwarded_,
                     [](const std::string& pin) { return pin == "EA/VPP" ? kVpp : 0; });
    outputs_.drive(socket, l, kDataPins, out, "data (socket pins 32-39)");
  }

  // part_ comes before core_ because the constructor builds the core from it.
  Mcu552Part part_;
  Mcs51Core core_;
  std::optional<SocketLevels> levels_;

 private:
  std::size_t forwarded_ = 0;
  DataOutputs outputs_;
  int counted_ = 0, program_vcc_mv_ = 0, read_vcc_mv_ = 0;
};

// The standard adaptors: pins as the header says.
class StandardPart final : public CorePart {
 public:
  using CorePart::CorePart;
  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    static constexpr std::array<int, 16> kAddress{1, 2, 3, 4, 5, 6, 7, 8, 21, 22, 23, 24, 25, 26, 14, 15};
    Mcs51Lines lines;
    lines.p26 = l.high(27), lines.p27 = l.high(28), lines.p36 = l.high(16), lines.p37 = l.high(17);
    lines.outputs_gated = part_.core.fx_core && l.high(13);
    std::uint32_t a = 0;
    for (std::size_t b = 0; b < kAddress.size(); ++b)
      if (l.high(kAddress[b])) a |= 1u << b;
    // Sixteen lines are read for every size and then folded, which needs a power of two. On an 8K
    // part the mask is 0x1FFF, so 0x2005 becomes 0x0005.
    lines.address = a & (part_.core.code.cells - 1);
    // Parts without a select pair are always on. Otherwise pins 18 and 19 must both match the
    // pair, 18 first.
    const bool selected = !part_.select || (l.high(18) == part_.select->first && l.high(19) == part_.select->second);
    answer(socket, l, lines, selected);
  }
};

// The 20-pin parts: the address in the part's own counter.
class CounterPart final : public CorePart {
 public:
  using CorePart::CorePart;
  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    // The pin serves as reset and as Vpp, so a programming voltage on it counts as high too.
    const bool rst = l.high(kVpp) || l.max_mv(latch::pin_bit(kVpp)) >= kTtlHighMv;
    const bool clock = l.high(10);
    // Resetting the counter takes two steps: reset rises while the clock is high, then the clock
    // falls.
    if (rst && !last_rst_ && clock) armed_ = true;
    if (clock != last_clock_) {
      if (armed_ && !clock)
        counter_ = 0, armed_ = false;
      else if (!armed_)
        counter_ = (counter_ + 1) & (part_.core.code.cells - 1);
    }
    // Saved after the edge tests above, which compare against the levels of the previous change.
    last_rst_ = rst, last_clock_ = clock;
    Mcs51Lines lines;
    lines.p26 = l.high(13), lines.p27 = l.high(14), lines.p36 = l.high(15), lines.p37 = l.high(17);
    // The mode lines and the counter are read after the clock edge has been applied, so the core
    // sees the new address in the same step.
    lines.address = counter_;
    answer(socket, l, lines, true);
  }

 private:
  std::uint32_t counter_ = 0;
  bool armed_ = false, last_rst_ = false, last_clock_ = false;
};

// The same shape of rules as the core's, for parts that don't use one: a supply range, a limit
// each for Vpp and logic pins, and the Vpp order times.
PartRules otp_rules(const EpromPart& code, int vcc_min_mv, int vcc_max_mv) {
  PartRules r;
  r.supply = {"VCC", vcc_min_mv, vcc_max_mv, 7000};
  r.pins = {{"VPP", code.vpp_abs_max_mv, kEpromProgrammingMv}, {"logic", 7000, 0}};
  r.order = {kVppOrderNs, kVppOrderNs};
  return r;
}

// A pulse of one kind under way: where it started and the Vpp it saw.
struct OtpPulse {
  std::uint64_t start_ns;
  std::uint32_t address;
  std::uint16_t data;
  int min_mv, max_mv;
};

// What the byte-less OTP parts share: their cells, rules and pulse bookkeeping.
class OtpPart : public Mcu552Chip {
 public:
  explicit OtpPart(Mcu552Part p)
      : part_(std::move(p)), cells_(part_.core.code), rules_(otp_rules(part_.core.code, part_.core.vcc_min_mv, part_.core.vcc_max_mv)) {}
  const Mcu552Part& part() const override { return part_; }
  Mcu552View view() const override {
    Mcu552View v;
    v.cells = &cells_;
    v.locks = locks_;
    v.pulses = counted_, v.refused = refused_, v.last_vpp_mv = last_vpp_mv_;
    v.last_address = last_address_;
    v.pulses_at_last = pulses_at_last_;
    return v;
  }

 protected:
  // Pulses start, go on and end with `pulsing`; a counted one is handed to `done`.
  template <typename Done>
  void track(std::uint64_t now, bool pulsing, std::uint32_t address, std::uint16_t data, int vpp_mv, Done done) {
    if (pulse_) {
      // The step that ends the pulse still counts for the extremes, so Vpp must hold until the
      // pulse line has been released.
      pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv);
      pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv);
      if (!pulsing) {
        const OtpPulse p = *pulse_;
        pulse_.reset();
        const std::uint64_t width = now - p.start_ns;
        last_vpp_mv_ = p.max_mv;
        // A refused pulse is counted and its Vpp noted, but it never reaches `done`, so no cell or
        // lock bit changes.
        if (!rules_.pulse(now, cells_.pulse_rule(), 0, width, p.min_mv, p.max_mv)) {
          ++refused_;
          return;
        }
        ++counted_;
        // Counts accepted pulses in a row at one address: pulses at 5, 5, 5 and 6 give 1, 2, 3 and
        // 1. Coming back to an earlier address starts at 1 again.
        pulses_at_last_ = p.address == last_address_ ? pulses_at_last_ + 1 : 1;
        last_address_ = p.address;
        done(p, width);
      }
    }
    // Address and data are fixed at this point and passed on in the pulse; what the bus does later
    // has no effect on them.
    if (!pulse_ && pulsing) pulse_ = OtpPulse{now, address, data, vpp_mv, vpp_mv};
  }
  void forward(Socket& socket) {
    forward_breaches(socket, 0, rules_.breaches(), forwarded_, [](const std::string& pin) { return pin == "VPP" ? kVpp : 0; });
  }

  // Order matters: cells_ and rules_ are initialised from part_, so it must stay declared ahead of
  // them.
  Mcu552Part part_;
  EpromCells cells_;
  RulesChecker rules_;
  std::array<bool, 3> locks_{};
  std::optional<SocketLevels> levels_;
  DataOutputs outputs_;

 private:
  std::optional<OtpPulse> pulse_;
  std::size_t forwarded_ = 0;
  int counted_ = 0, refused_ = 0, last_vpp_mv_ = 0, pulses_at_last_ = 0;
  std::uint32_t last_address_ = 0;
};

class SiemensPart final : public OtpPart {
 public:
  using OtpPart::OtpPart;
  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    static constexpr std::array<int, 8> kBus{21, 22, 23, 24, 25, 26, 27, 28};
    const std::uint64_t now = socket.now_ns();
    const int vcc_mv = l.vcc_on(kVcc);
    const int vpp_mv = l.max_mv(latch::pin_bit(kVpp));
    rules_.check(now, vcc_mv, std::array<int, 2>{vpp_mv, l.max_mv(pins_of({9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 30}) |
                                                                   pin_mask(kDataPins.data(), kDataPins.size()))});
    const bool powered = vcc_mv >= part_.core.vcc_min_mv && vcc_mv <= part_.core.vcc_max_mv;
    if (!powered) in_mode_ = false;
    const bool strobe = l.high(14), reset = l.high(12);
    // The mode is entered on the falling edge of pin 12 with pin 10 high and pin 11 low. It lasts
    // until the supply leaves its range; the pins may change freely afterwards.
    if (powered && last_reset_ && !reset && l.high(10) && !l.high(11)) in_mode_ = true;
    last_reset_ = reset;
    // The high address byte follows the bus while the strobe is high and is kept when it falls.
    // With 0x12 on the bus at the strobe and 0x34 after it, the address is 0x1234.
    if (strobe) high_ = byte_on(l, kBus);
    const std::uint32_t a = std::uint32_t(high_) << 8 | byte_on(l, kBus);
    const bool p36 = l.high(10), p37 = l.high(11);
    // The strobe must be low, because while it is high both address bytes show the same bus value.
    const bool programming = in_mode_ && vpp_mv >= kEpromProgrammingMv && !l.high(kProg) && !strobe;
    const std::uint8_t d = byte_on(l, kDataPins);
    const bool lock_mode = !p36 && p37;
    track(now, programming && (lock_mode || (p36 && p37)), a, d, vpp_mv, [&](const OtpPulse& p, std::uint64_t width) {
      if (lock_mode) {
        if (p.address != 0xFFFF) return;
        // Lock pulses are honoured at address 0xFFFF alone, and the data byte picks the level:
        // 0xFE, 0xFD and 0xFC set locks 1, 2 and 3. Other data is counted as a pulse but sets
        // nothing.
        const int level = p.data == 0xFE ? 1 : p.data == 0xFD ? 2 : p.data == 0xFC ? 3 : 0;
        if (level) locks_[std::size_t(level - 1)] = true;
        return;
      }
      // Any one of the three locks stops programming.
      if (!locks_[0] && !locks_[1] && !locks_[2]) cells_.pulse(p.address & (part_.core.code.cells - 1), p.data, width);
    });
    forward(socket);

    std::optional<std::uint16_t> out;
    // Reading needs PROG high, so the part doesn't drive P0 while a pulse holds data on it.
    if (in_mode_ && !l.high(13) && l.high(kProg)) {
      if (p36 && p37)
        out = locks_[1] || locks_[2] ? 0xFF : cells_.read(a & (part_.core.code.cells - 1));
      else if (p36 && !p37)
        out = a == 0xFC ? part_.core.signature[0] : a == 0xFD ? part_.core.signature[1] : a == 0xFE ? part_.core.third : 0xFF;
    }
    outputs_.drive(socket, l, kDataPins, out, "data (socket pins 32-39)");
  }

 private:
  std::uint8_t high_ = 0;
  bool in_mode_ = false, last_reset_ = false;
};

class WordOtpPart final : public OtpPart {
 public:
  using OtpPart::OtpPart;
  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    static constexpr std::array<int, 16> kData{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    constexpr int kWordVpp = 21, kPulse = 23, kRead = 22, kCommand = 19, kP37 = 17;
    const std::uint64_t now = socket.now_ns();
    // This part's supply isn't read from a socket pin: it is the programmer's VCC while bit 7 of
    // latch 0xEE is set, and 0 otherwise.
    const int vcc_mv = socket.latch(0xEE) & 0x80 ? socket.vcc_mv() : 0;
    const int vpp_mv = l.max_mv(latch::pin_bit(kWordVpp));
    rules_.check(now, vcc_mv, std::array<int, 2>{vpp_mv, l.max_mv(latch::kAllPins & ~latch::pin_bit(kWordVpp))});
    const bool powered = vcc_mv >= part_.core.vcc_min_mv && vcc_mv <= part_.core.vcc_max_mv;
    if (!powered) in_mode_ = false;
    std::uint16_t data = 0;
    for (std::size_t b = 0; b < kData.size(); ++b)
      if (l.high(kData[b])) data |= std::uint16_t(1u << b);
    const bool command = l.high(kCommand);
    // A rising command line with 0x001E on the data pins enters the mode. As last_command_ is
    // updated without supply too, a line already high at power-up is no edge.
    if (powered && command && !last_command_ && data == 0x001E) in_mode_ = true;
    last_command_ = command;
    std::uint32_t byte_address = 0;
    for (int b = 0; b < 16; ++b)
      if (l.high(b + 1)) byte_address |= 1u << b;
    // The pins carry a byte address, the cells are words: 0x0102 selects word 0x81.
    const std::uint32_t word = byte_address >> 1;
    const bool programming = in_mode_ && !l.high(kP37) && vpp_mv >= kEpromProgrammingMv && !l.high(kPulse);
    // part_.words must not be 0 here; part_of sets it for this kind.
    track(now, programming, word, data, vpp_mv,
          [&](const OtpPulse& p, std::uint64_t width) { cells_.pulse(p.address % part_.words, p.data, width); });
    forward(socket);
    std::optional<std::uint16_t> out;
    if (in_mode_ && !l.high(kRead)) out = cells_.read(word % part_.words);
    outputs_.drive(socket, l, kData, out, "data (socket pins 25-40)");
  }

 private:
  bool in_mode_ = false, last_command_ = false;
};

constexpr std::uint32_t K1 = 0x400, K2 = 0x800, K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000, K64 = 0x10000;

// How a part is programmed, from its data sheet: pulse, pulses a cell needs, Vpp window.
struct Programming {
  std::uint64_t pulse_ns;
  int pulses;
  int vpp_min_mv, vpp_max_mv;
};
constexpr Programming kQuick5x50{50 * kUs, 5, 12500, 13000};
constexpr Programming kQuick25{100 * kUs, 25, 12500, 13000};
constexpr Programming kQuick5x100{100 * kUs, 5, 12500, 13000};
constexpr Programming kCounter25{100 * kUs, 25, 12500, 13000};
constexpr Programming kFiveVolt{2 * kMs, 1, 4500, 5500};
constexpr Programming kSiemens115{250 * kUs, 1, 11000, 12000};
constexpr Programming kSiemens120{250 * kUs, 1, 11500, 12500};
constexpr Programming kWord120{100 * kUs, 1, 11500, 12500};

struct Row {
  const char* name;
  Mcu552Kind kind;
  std::uint32_t size;  // bytes or words
  int key_bytes, lock_bits;
  const Programming* programming;
  bool fx_core;
  std::uint8_t maker_code, part_code;
  // Defaults from here on let a row stop early, but a later field can be set only by writing out
  // those before it, as with the 0 and 4500 in several rows.
  int select = 0;  // adaptor 3: 1 pin 18 low and 19 high, 2 pin 19 low and 18 high
  int vcc_min_mv = 4500;
  bool flash = false, option = false, third = false;
};

constexpr Row kRows[] = {
    {"philips87c451", Mcu552Kind::Standard, K4, 32, 2, &kQuick5x50, false, 0x15, 0x45},
    {"philips87c552", Mcu552Kind::Standard, K8, 32, 2, &kQuick5x50, false, 0x15, 0x52},
    {"philips87c592", Mcu552Kind::Standard, K16, 32, 2, &kQuick5x50, false, 0x15, 0x92},
    {"philips89ce558", Mcu552Kind::Standard, K32, 0, 1, &kFiveVolt, false, 0x15, 0x58, 1, 4500, true},
    {"philips87ce598", Mcu552Kind::Standard, K32, 32, 2, &kQuick25, false, 0x15, 0x98, 2},
    {"philips51xag37", Mcu552Kind::Standard, K32, 0, 3, &kQuick5x50, true, 0x15, 0x37, 0, 4500, false, false, true},
    {"philips51xag27", Mcu552Kind::Standard, K16, 0, 3, &kQuick5x50, true, 0x15, 0x27, 0, 4500, false, false, true},
    {"philips51xag17", Mcu552Kind::Standard, K8, 0, 3, &kQuick5x50, true, 0x15, 0x17, 0, 4500, false, false, true},
    {"philips87c453", Mcu552Kind::Standard, K8, 32, 2, &kQuick5x50, false, 0x15, 0x53},
    {"philips87ce560", Mcu552Kind::Standard, K64, 64, 3, &kQuick5x100, false, 0x15, 0x60, 1},
    {"intel87c51gbwindow", Mcu552Kind::Standard, K8, 64, 3, &kQuick5x100, true, 0x89, 0xEB, 0, 4500, false, false, true},
    {"intel87c51gbotp", Mcu552Kind::Standard, K8, 64, 3, &kQuick5x100, true, 0x89, 0xEB, 0, 4500, false, false, true},
    {"intelsb87c51sl", Mcu552Kind::Standard, K16, 0, 0, &kQuick5x100, true, 0x89, 0xD2, 0, 2700, false, false, true},
    {"intelku87c51sl", Mcu552Kind::Standard, K16, 0, 0, &kQuick5x100, true, 0x89, 0xD2, 0, 4500, false, false, true},
    {"dallasds87c530", Mcu552Kind::Standard, K16, 64, 3, &kQuick5x100, true, 0xDA, 0x30, 0, 4500, false, true, true},
    {"lgsemicon97c1051", Mcu552Kind::Counter, K1, 32, 2, &kCounter25, false, 0x1E, 0x11},
    {"lgsemicon97c2051", Mcu552Kind::Counter, K2, 32, 2, &kCounter25, false, 0x1E, 0x21},
    {"siemensc505ca4e", Mcu552Kind::Siemens, K32, 0, 3, &kSiemens115, false, 0xC1, 0x85},
    {"siemensc5042e", Mcu552Kind::Siemens, K16, 0, 3, &kSiemens120, false, 0xC1, 0x84},
    {"siemensc505l4e", Mcu552Kind::Siemens, K32, 0, 3, &kSiemens115, false, 0xC1, 0x86},
    {"siemensc515c8e", Mcu552Kind::Siemens, K64, 0, 3, &kSiemens115, false, 0xC1, 0x88},
    {"siemensc164ci8em", Mcu552Kind::WordOtp, K32, 0, 0, &kWord120, false, 0xC1, 0x64},
};

Mcu552Part part_of(const Row& r) {
  Mcu552Part p;
  p.kind = r.kind;
  Mcs51Part& c = p.core;
  c.name = r.name;
  const Programming& g = *r.programming;
  c.code.cells = r.size;
  c.code.pulse_ns = g.pulse_ns;
  c.code.pulses_per_cell = g.pulses;
  c.code.vpp_min_mv = g.vpp_min_mv;
  c.code.vpp_max_mv = g.vpp_max_mv;
  c.code.vpp_abs_max_mv = 13500;
  c.key_bytes = r.key_bytes;
  // Rows with 0 lock bits are raised to 1, which matches the core: it accepts the first lock mode
  // regardless of this number.
  c.lock_bits = std::max(r.lock_bits, 1);
  c.fx_core = r.fx_core;
  c.vcc_min_mv = r.vcc_min_mv;
  c.vcc_max_mv = 6500;  // read at a raised VCC by some parts
  c.vpp_order_ns = kVppOrderNs;
  c.signature = {r.maker_code, r.part_code};
  if (r.third) c.third_address = 0x60, c.third = 0xFF;
  c.option_register = r.option;
  c.lock_status = r.maker_code == 0x15;
  // This block has to follow the general settings, since it replaces the 13500 limit. Vpp counts
  // as on from 4.5 V, and an erase takes effect after its mode has been held for 5 ms.
  if (r.flash) {
    c.flash = true;
    c.vpp_on_mv = 4500;
    c.code.vpp_abs_max_mv = 7000;
    c.erase_hold_ns = 5 * kMs;
    c.erase_mode = 0b1110;
  }
  // The signature bytes of these parts are then read at counter values 0 and 1.
  if (r.kind == Mcu552Kind::Counter) c.signature_address = 0;
  if (r.kind == Mcu552Kind::Siemens) c.third = 0xFF;
  if (r.kind == Mcu552Kind::WordOtp) {
    c.code.width = 16;
    p.words = r.size;
  }
  // The pair holds the levels wanted on pins 18 and 19, in that order.
  if (r.select == 1) p.select = std::pair{false, true};
  if (r.select == 2) p.select = std::pair{true, false};
  return p;
}

std::optional<Mcu552Part> with_description(Mcu552Part p, const PartDescription& d) {
  // Flags are refused outright here, unlike in mcs51_described; faults are the one thing a
  // description can add.
  if (d.kind != "blank" || !d.flags.empty()) return std::nullopt;
  std::string error;
  if (!apply_faults(d.faults, mcs51_fault_places(p.core), error)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<Mcu552Part> mcu552_part(std::string_view name) {
  for (const Row& r : kRows)
    if (name == r.name) return part_of(r);
  return std::nullopt;
}

std::vector<std::string> mcu552_names() {
  std::vector<std::string> names;
  for (const Row& r : kRows) names.emplace_back(r.name);
  return names;
}

std::unique_ptr<Mcu552Chip> make_mcu552_part(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  std::optional<Mcu552Part> part = mcu552_part(d->model);
  if (!part) return nullptr;
  if (d->per_socket) {
    // The adaptor holds one part, so a per-socket description must list exactly one socket, and
    // not an empty one.
    if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
    part = with_description(*part, *d->sockets[0]);
    if (!part) return nullptr;
  }
  switch (part->kind) {
    // Each case returns, so the part is moved from just once and isn't used afterwards.
    case Mcu552Kind::Standard: return std::make_unique<StandardPart>(std::move(*part));
    case Mcu552Kind::Counter: return std::make_unique<CounterPart>(std::move(*part));
    case Mcu552Kind::Siemens: return std::make_unique<SiemensPart>(std::move(*part));
    case Mcu552Kind::WordOtp: return std::make_unique<WordOtpPart>(std::move(*part));
  }
  return nullptr;
}

}  // namespace sim::chips
