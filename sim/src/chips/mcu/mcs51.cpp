/*
 * Simulates MCS-51 microcontrollers with EPROM or flash code memory as the programmer sees them in
 * its sockets. A table row becomes a part, faults and flags from a description adjust it, and each
 * filled socket gets a core built from the result. When the socket levels move, the gang passes
 * them to its cores. A core's step then runs the electrical rules, an erase in progress, the
 * programming pulse and the output, in that order. Accepted pulses reach the cells and lock bits
 * in end_pulse. The cores' answers are merged and driven onto P0 once per change.
 */
#include "sim/chips/mcu/mcs51.hpp"

#include <algorithm>

#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;

// Socket pins of the part's lines.
constexpr std::array<int, 14> kAddressPins{1, 2, 3, 4, 5, 6, 7, 8, 21, 22, 23, 24, 25, 26};
constexpr int kA14Pin = 14;
constexpr std::array<int, 8> kDataPins{39, 38, 37, 36, 35, 34, 33, 32};  // P0.0 first
constexpr int kP26 = 27, kP36 = 16, kP37 = 17, kP33 = 13, kProg = 30, kVpp = 31, kVcc = 40;
// These pins are judged as logic pins in the voltage check. Vpp and VCC are left out because the
// rules hold them to limits of their own.
constexpr std::array<int, 6> kModePins{kP26, kP36, kP37, kP33, kProg, 9};

// The mode as 4 bits: P2.6, P2.7, P3.6, P3.7 from bit 3 down.
constexpr int mode_of(bool p26, bool p27, bool p36, bool p37) { return p26 << 3 | p27 << 2 | p36 << 1 | int(p37); }
// Verify is 0b0011 and code programming 0b0111, so the two differ in P2.7 alone. As P2.7 is wired
// per socket, one socket can go from reading to programming while the shared lines stay put.
constexpr int kProgramCode = 0b0111, kVerifyCode = 0b0011, kProgramKey = 0b0101, kReadSignature = 0b0000,
              kLock1 = 0b1111, kLock2 = 0b1100, kLock3 = 0b1010, kProgramOption = 0b0100,
              kLockStatus = 0b0001;
constexpr std::uint32_t kOptionAddress = 0xFC;

enum class Maker : std::uint8_t { Amd, Intel, Philips, Atmel, Dallas };

// How the parts of a programming generation are programmed (their data sheets' pulse,
// pulse count and Vpp).
struct Generation {
  std::uint64_t pulse_ns;
  int pulses;
  // The first two bound the Vpp of a pulse that counts. The third is the limit of the pin itself,
  // which rules_of hands to the checker.
  int vpp_min_mv, vpp_max_mv, vpp_abs_max_mv;
};
constexpr Generation k21Volt{1 * kMs, 1, 20500, 21500, 22000};
constexpr Generation kQuick25{100 * kUs, 25, 12500, 13250, 13500};
constexpr Generation kQuick5{100 * kUs, 5, 12500, 13250, 13500};
constexpr Generation kPhilips{50 * kUs, 5, 12500, 13000, 13500};
constexpr Generation kFlash{50 * kUs, 1, 11500, 12500, 13000};

struct Row {
  const char* name;
  Maker maker;
  std::uint32_t size;
  // With key_bytes 0 the core has no key mode and reads code unencrypted. The second and third
  // lock modes need lock_bits of at least 2 and 3; the first is accepted whatever the number.
  int key_bytes, lock_bits;
  const Generation* generation;
  bool fx_core;
  std::uint8_t part_code;  // the simulated part's byte at 31h
};

// Sizes must stay powers of two, because end_pulse folds an address into the array with cells - 1
// as a mask. For K4 the mask is 0x0FFF, so address 0x1005 lands in cell 0x005.
constexpr std::uint32_t K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000;

constexpr Row kRows[] = {
    {"amd8751h", Maker::Amd, K4, 0, 1, &k21Volt, false, 0x51},
    {"amd8753h", Maker::Amd, K8, 0, 1, &k21Volt, false, 0x53},
    {"amd87c51", Maker::Amd, K4, 32, 2, &kQuick25, false, 0x51},
    {"amd87c521", Maker::Amd, K8, 32, 2, &kQuick25, false, 0x21},
    {"amd87c541", Maker::Amd, K16, 32, 2, &kQuick25, false, 0x41},
    {"amd87c52t2", Maker::Amd, K8, 32, 2, &kQuick25, false, 0x52},
    {"intel8751h", Maker::Intel, K4, 0, 1, &k21Volt, false, 0x51},
    {"intel8752h", Maker::Intel, K8, 0, 1, &k21Volt, false, 0x52},
    {"intel8751bh", Maker::Intel, K4, 32, 2, &kQuick25, false, 0x51},
    {"intel8752bh", Maker::Intel, K8, 32, 2, &kQuick25, false, 0x52},
    {"intel87c51", Maker::Intel, K4, 32, 2, &kQuick25, false, 0x51},
    {"intel87c252", Maker::Intel, K8, 32, 2, &kQuick25, false, 0x52},
    {"intel8744h", Maker::Intel, K4, 0, 1, &k21Volt, false, 0x44},
    {"intel87c51fa", Maker::Intel, K8, 64, 3, &kQuick5, true, 0xFA},
    {"intel87c51fb", Maker::Intel, K16, 64, 3, &kQuick5, true, 0xFB},
    {"intel87c51fc", Maker::Intel, K32, 64, 3, &kQuick5, true, 0xFC},
    {"intel87c54", Maker::Intel, K16, 64, 3, &kQuick5, true, 0x54},
    {"intel87c58", Maker::Intel, K32, 64, 3, &kQuick5, true, 0x58},
    {"intel87c51fxcore", Maker::Intel, K4, 64, 3, &kQuick5, true, 0x51},
    {"intel87c52", Maker::Intel, K8, 64, 3, &kQuick5, true, 0x52},
    {"intel87l51fa", Maker::Intel, K8, 64, 3, &kQuick5, true, 0xFA},
    {"intel87l51fb", Maker::Intel, K16, 64, 3, &kQuick5, true, 0xFB},
    {"intel87l51fc", Maker::Intel, K32, 64, 3, &kQuick5, true, 0xFC},
    {"intel87l52", Maker::Intel, K8, 64, 3, &kQuick5, true, 0x52},
    {"intel87l54", Maker::Intel, K16, 64, 3, &kQuick5, true, 0x54},
    {"intel87l58", Maker::Intel, K32, 64, 3, &kQuick5, true, 0x58},
    {"philips87c51", Maker::Philips, K4, 32, 2, &kPhilips, false, 0x51},
    {"philips97c100", Maker::Philips, K32, 64, 2, &kQuick25, false, 0xA0},
    {"philips87c52", Maker::Philips, K8, 32, 2, &kPhilips, false, 0x52},
    {"philips87c528", Maker::Philips, K32, 64, 3, &kPhilips, false, 0x28},
    {"philips87c652", Maker::Philips, K8, 32, 2, &kPhilips, false, 0x65},
    {"philips87c654", Maker::Philips, K16, 32, 2, &kPhilips, false, 0x66},
    {"philips87c524", Maker::Philips, K16, 64, 3, &kPhilips, false, 0x24},
    {"philips87cl51fb", Maker::Philips, K16, 32, 2, &kPhilips, false, 0xFB},
    {"philips87cl51fa", Maker::Philips, K8, 32, 2, &kPhilips, false, 0xFA},
    {"philips87c51fc", Maker::Philips, K32, 32, 3, &kPhilips, true, 0xFC},
    {"philips87c504", Maker::Philips, K16, 32, 2, &kPhilips, false, 0x04},
    {"atmelat89clv51", Maker::Atmel, K4, 0, 3, &kFlash, false, 0x51},
    {"atmelat89clv52", Maker::Atmel, K8, 0, 3, &kFlash, false, 0x52},
    {"dallasds87c520", Maker::Dallas, K16, 64, 3, &kQuick5, true, 0x20},
};

// The simulated parts' maker bytes at 30h.
constexpr std::uint8_t maker_code(Maker m) {
  switch (m) {
    case Maker::Amd: return 0x01;
    case Maker::Intel: return 0x89;
    case Maker::Philips: return 0x15;
    case Maker::Atmel: return 0x1E;
    case Maker::Dallas: return 0xDA;
  }
  return 0xFF;
}

Mcs51Part part_of(const Row& r) {
  Mcs51Part p;
  p.name = r.name;
  const Generation& g = *r.generation;
  p.code.cells = r.size;
  p.code.pulse_ns = g.pulse_ns;
  p.code.pulses_per_cell = g.pulses;
  p.code.vpp_min_mv = g.vpp_min_mv;
  p.code.vpp_max_mv = g.vpp_max_mv;
  p.code.vpp_abs_max_mv = g.vpp_abs_max_mv;
  p.key_bytes = r.key_bytes;
  p.lock_bits = r.lock_bits;
  p.fx_core = r.fx_core;
  p.signature = {maker_code(r.maker), r.part_code};
  if (r.maker == Maker::Amd) {
    // AMD's lock bits take 14.0 V.
    p.lock_vpp_min_mv = 13500, p.lock_vpp_max_mv = 14500;
    // The absolute limit must not lie below the lock window, or a correct lock pulse would count
    // as over-voltage. A kQuick25 part goes from 13500 to 14500 here, a k21Volt part keeps its
    // 22000.
    p.code.vpp_abs_max_mv = std::max(p.code.vpp_abs_max_mv, 14500);
  }
  if (r.maker == Maker::Intel) p.third_address = 0x60, p.third = 0xFF;
  if (r.maker == Maker::Atmel) p.third_address = 0x32, p.third = 0xFF, p.flash = true;
  p.option_register = r.maker == Maker::Dallas;
  p.lock_status = r.maker == Maker::Philips;
  // The lower minimum feeds both the supply rule and the powered test in step, so these parts
  // still answer at 2.7 V.
  if (std::string_view(r.name).starts_with("intel87l")) p.vcc_min_mv = 2700;  // read at low voltage
  return p;
}

// An Atmel part programmed at 5 V: Vpp at the supply's level, 05h at 32h.
void five_volt(Mcs51Part& p) {
  p.third = 0x05;
  p.code.vpp_min_mv = 4500, p.code.vpp_max_mv = 5500, p.code.vpp_abs_max_mv = 7000;
  // step accepts a programming mode from vpp_on_mv upward, so the threshold has to come down with
  // the window. With a threshold above 5 V no pulse would ever start.
  p.vpp_on_mv = 4500;
}

PartRules rules_of(const Mcs51Part& p) {
  PartRules r;
  r.supply = {"VCC", p.vcc_min_mv, p.vcc_max_mv, 7000};
  // The name EA/VPP is compared again in forward_breaches to find the socket pin, so both strings
  // must stay equal.
  r.pins = {{"EA/VPP", p.code.vpp_abs_max_mv, p.vpp_on_mv >= kEpromProgrammingMv ? kEpromProgrammingMv : 0},
            {"logic", 7000, 0}};
  r.order = {p.vpp_order_ns, p.vpp_order_ns};
  return r;
}

EpromPart table_cells(const Mcs51Part& p, std::uint32_t cells) {
  EpromPart t = p.code;
  // A part without key bytes still gets a table of one cell, as 0 is raised to 1. The fault lists
  // are emptied because they name cells of the code array and would otherwise mark key or option
  // cells with the same numbers.
  t.cells = std::max<std::uint32_t>(cells, 1);
  t.stuck.clear(), t.slow.clear(), t.not_blank.clear();
  return t;
}

template <std::size_t N>
constexpr std::uint64_t mask_of(const std::array<int, N>& pins) {
  std::uint64_t m = 0;
  for (int p : pins) m |= latch::pin_bit(p);
  return m;
}
constexpr std::uint64_t kDataMask = mask_of(kDataPins);
constexpr std::uint64_t kSharedLogicPins = mask_of(kAddressPins) | kDataMask | mask_of(kModePins) | latch::pin_bit(kA14Pin);

std::uint64_t logic_pins(int enable_pin) { return kSharedLogicPins | latch::pin_bit(enable_pin); }

}  // namespace

// The tables and rules are built from part_ and not from the moved-from argument, so part_ must be
// declared ahead of them in the class. A part that starts locked has its lock bits set here:
// verify reads 0xFF, and code, key and option pulses change nothing.
Mcs51Core::Mcs51Core(Mcs51Part part)
    : part_(std::move(part)),
      code_(part_.code),
      key_(table_cells(part_, std::uint32_t(part_.key_bytes))),
      option_(table_cells(part_, 1)),
      rules_(rules_of(part_)) {
  if (part_.locked) locks_.fill(true);
}

// Accepted code pulses are counted under the address the lines carried, before end_pulse folds it
// into the array, and on a locked part too. An address that got none gives 0.
int Mcs51Core::code_pulses_at(std::uint32_t address) const {
  const auto it = code_pulses_.find(address);
  return it == code_pulses_.end() ? 0 : it->second;
}

std::optional<Mcs51Target> Mcs51Core::program_mode(int mode) const {
  // The erase mode belongs to the part and is tested ahead of the fixed modes, so it wins if its
  // bits equal one of theirs.
  if (part_.flash && mode == part_.erase_mode) return Mcs51Target::Erase;
  switch (mode) {
    case kProgramCode: return Mcs51Target::Code;
    // An empty result means the part lacks this mode; step then starts no pulse, however PROG
    // moves.
    case kProgramKey: return part_.key_bytes ? std::optional(Mcs51Target::Key) : std::nullopt;
    case kLock1: return Mcs51Target::Lock1;
    case kLock2: return part_.lock_bits >= 2 ? std::optional(Mcs51Target::Lock2) : std::nullopt;
    case kLock3: return part_.lock_bits >= 3 ? std::optional(Mcs51Target::Lock3) : std::nullopt;
    case kProgramOption: return part_.option_register ? std::optional(Mcs51Target::Option) : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<std::uint8_t> Mcs51Core::output(int mode, std::uint32_t a) const {
  switch (mode) {
    case kVerifyCode: {
      // The second lock bit hides the code, so each address reads 0xFF. The first bit alone leaves
      // reading open and stops programming in end_pulse.
      if (locks_[1]) return 0xFF;
      const std::uint8_t d = code(a);
      const std::uint8_t k = part_.key_bytes ? key(int(a % std::uint32_t(part_.key_bytes))) : 0xFF;
      // The output is the XNOR of code and key, the key repeating every key_bytes addresses. An
      // unprogrammed key byte 0xFF leaves the code as it is: 0x3C ^ 0xFF = 0xC3, inverted 0x3C.
      // With key byte 0x0F the same code reads 0xCC.
      return std::uint8_t(~(d ^ k));
    }
    case kReadSignature:
      if (a == part_.signature_address) return part_.signature[0];
      if (a == part_.signature_address + 1u) return part_.signature[1];
      // A third_address of 0 stands for no third byte, so a third byte can't be placed at address
      // 0.
      if (part_.third_address && a == part_.third_address) return part_.third;
      if (part_.option_register && a == kOptionAddress) return option();
      return 0xFF;
    case kLockStatus:
      if (!part_.lock_status) return std::nullopt;
      // A set lock bit shows as a 0: locks 1, 2 and 3 clear bits 7, 6 and 3. With the first two
      // set the byte is 0xFF & 0x7F & 0xBF = 0x3F.
      return std::uint8_t(0xFF & ~(locks_[0] ? 0x80 : 0) & ~(locks_[1] ? 0x40 : 0) & ~(locks_[2] ? 0x08 : 0));
    default: return std::nullopt;
  }
}

std::uint32_t Mcs51Core::address(const SocketLevels& l) const {
  std::uint32_t a = 0;
  for (std::size_t b = 0; b < kAddressPins.size(); ++b)
    if (l.high(kAddressPins[b])) a |= 1u << b;
  // Up to 0x4000 cells, bits 0 to 13 cover the array and the level on pin 14 must not leak into
  // the address.
  if (part_.code.cells > 0x4000 && l.high(kA14Pin)) a |= 1u << 14;
  return a;
}

PulseRule Mcs51Core::rule(Mcs51Target t) const {
  PulseRule r = code_.pulse_rule();
  const bool lock = t == Mcs51Target::Lock1 || t == Mcs51Target::Lock2 || t == Mcs51Target::Lock3;
  // Lock pulses swap the Vpp window if the part sets one; pulse width and the other limits stay
  // those of the code cells.
  if (lock && part_.lock_vpp_min_mv) r.min_mv = part_.lock_vpp_min_mv, r.max_mv = part_.lock_vpp_max_mv;
  return r;
}

void Mcs51Core::end_pulse(std::uint64_t now) {
  // A pulse must be under way, as pulse_ is dereferenced at once. It is copied and cleared first,
  // so the early return for a refused pulse leaves nothing behind either.
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  Mcs51Pulses& seen = seen_[std::size_t(p.target)];
  seen.last_vpp_mv = p.max_mv;
  if (!rules_.pulse(now, rule(p.target), 0, width, p.min_mv, p.max_mv)) {
    ++seen.refused;
    return;
  }
  ++seen.counted;
  seen.ns += width;
  // The first lock bit keeps code, key and option from changing, although such pulses still count
  // as accepted. Lock pulses are not held back, so further lock bits can follow the first.
  const bool open = !locks_[0];
  switch (p.target) {
    case Mcs51Target::Code:
      ++code_pulses_[p.address];
      if (open) code_.pulse(p.address & (part_.code.cells - 1), p.data, width);
      break;
    case Mcs51Target::Key:
      if (open) key_.pulse(p.address % std::uint32_t(part_.key_bytes), p.data, width);
      break;
    case Mcs51Target::Option:
      if (open && p.address == kOptionAddress) option_.pulse(0, p.data, width);
      break;
    case Mcs51Target::Lock1:
    case Mcs51Target::Lock2:
    case Mcs51Target::Lock3: {
      const std::size_t n = std::size_t(p.target) - std::size_t(Mcs51Target::Lock1);
      // A lock bit needs the pulses of an unfaulted cell.
      if (++lock_pulses_[n] >= table_cells(part_, 1).pulses_per_cell) locks_[n] = true;
      break;
    }
    case Mcs51Target::Erase: erase_since_ = p.start_ns; break;
  }
}

std::optional<std::uint8_t> Mcs51Core::update(const SocketLevels& l, std::uint64_t now, int s) {
  Mcs51Lines lines;
  lines.vcc_mv = l.vcc_on(kVcc);
  lines.vpp_mv = l.max_mv(latch::pin_bit(kVpp));
  // Each socket has its own enable pin, read as P2.7 below, while the other lines are common to
  // the gang. The logic voltage therefore covers the shared pins plus this socket's enable pin.
  lines.logic_mv = l.max_mv(logic_pins(kMcs51EnablePins[std::size_t(s)]));
  lines.p26 = l.high(kP26);
  lines.p27 = l.high(kMcs51EnablePins[std::size_t(s)]);
  lines.p36 = l.high(kP36);
  lines.p37 = l.high(kP37);
  lines.outputs_gated = part_.fx_core && l.high(kP33);
  lines.prog_low = !l.high(kProg);
  lines.address = address(l);
  lines.data = 0;
  for (std::size_t b = 0; b < kDataPins.size(); ++b)
    if (l.high(kDataPins[b])) lines.data |= std::uint8_t(1u << b);
  return step(lines, now);
}

std::optional<std::uint8_t> Mcs51Core::step(const Mcs51Lines& l, std::uint64_t now) {
  const int vcc_mv = l.vcc_mv;
  const int vpp_mv = l.vpp_mv;
  rules_.check(now, vcc_mv, std::array<int, 2>{vpp_mv, l.logic_mv});

  const bool powered = vcc_mv >= part_.vcc_min_mv && vcc_mv <= part_.vcc_max_mv;
  const int mode = mode_of(l.p26, l.p27, l.p36, l.p37);
  const bool at_vpp = vpp_mv >= part_.vpp_on_mv;
  // The program mode in force (kNone: none).
  constexpr int kNone = -1;
  int target = kNone;
  // Without supply or Vpp there is no target, which also ends a running pulse further down.
  if (powered && at_vpp)
    if (const std::optional<Mcs51Target> t = program_mode(mode)) target = int(*t);
  const bool prog_low = l.prog_low;

  // A chip erase runs while its mode and Vpp stay for the hold time from its pulse's start.
  if (erase_since_) {
    // Time passes between calls, so an elapsed hold is honoured before the mode is looked at: the
    // step that leaves the erase mode still completes an erase whose time is up. Clearing the lock
    // bits with the cells makes the part programmable again.
    if (now - *erase_since_ >= part_.erase_hold_ns) {
      code_.erase(), key_.erase(), option_.erase();
      locks_ = {}, lock_pulses_ = {};
      ++erases_;
      erase_since_.reset();
    } else if (target != int(Mcs51Target::Erase)) {
      erase_since_.reset();
    }
  }

  if (pulse_) {
    // The closing step's Vpp is included, so if Vpp falls in the same step as PROG rises, the
    // minimum drops and the pulse can be refused.
    pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv);
    if (!prog_low || target != int(pulse_->target)) end_pulse(now);
  }
  // Address and data are taken at the start of the pulse; later changes on those lines don't
  // matter. Since this follows the ending above, a mode change with PROG still low closes one
  // pulse and opens the next in one step.
  if (!pulse_ && prog_low && target != kNone) pulse_ = Pulse{Mcs51Target(target), now, l.address, l.data, vpp_mv, vpp_mv};

  // A high P2.7 turns the outputs off in every mode, so the programmer can put data on P0 for a
  // code pulse.
  if (!powered || (mode & 0b0100) || l.outputs_gated) return std::nullopt;
  return output(mode, l.address);
}

void Mcs51Core::forward_breaches(Socket& socket, int s) {
  // The qualified name is needed because this member hides the free function of the same name.
  sim::chips::forward_breaches(socket, s, rules_.breaches(), forwarded_, [](const std::string& pin) {
    return pin == "EA/VPP" ? kVpp : 0;
  });
}

Mcs51Gang::Mcs51Gang(std::array<std::optional<Mcs51Part>, kMcs51Sockets> parts) {
  for (std::size_t s = 0; s < parts.size(); ++s)
    if (parts[s]) cores_[s].emplace(std::move(*parts[s]));
}

void Mcs51Gang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  std::optional<std::uint16_t> out;
  for (int s = 0; s < kMcs51Sockets; ++s) {
    auto& core = cores_[std::size_t(s)];
    if (!core) continue;
    const std::optional<std::uint8_t> d = core->update(l, now, s);
    core->forward_breaches(socket, s);
    bool against = false;
    if (d) {
      // Parts sharing P0 are merged so that a 0 wins: 0xF0 and 0x3C give 0x30. If no core drives,
      // out stays empty.
      out = std::uint16_t(out.value_or(0xFF) & *d);
      for (std::size_t b = 0; b < kDataPins.size(); ++b)
        if ((*d >> b & 1) && !l.high(kDataPins[b])) against = true;
    }
    // A breach is recorded when contention begins and not again until it has ended, as this runs
    // on each level change.
    if (against && !contention_[std::size_t(s)])
      socket.record(Breach{Rule::OutputContention, "P0 (socket pins 32-39)", kTtlHighMv, now,
                           "the part drives its outputs while the programmer holds a data pin low",
                           "TEXTOOL " + std::to_string(s + 1)});
    contention_[std::size_t(s)] = against;
  }
  drive_data(socket, kDataPins, kDataMask, out);
}

std::optional<Mcs51Part> mcs51_part(std::string_view name) {
  for (const Row& r : kRows)
    if (name == r.name) return part_of(r);
  return std::nullopt;
}

std::vector<std::string> mcs51_names() {
  std::vector<std::string> names;
  for (const Row& r : kRows) names.emplace_back(r.name);
  return names;
}

FaultPlaces mcs51_fault_places(Mcs51Part& p) {
  FaultPlaces at = eprom_fault_places(p.code);
  at.id = id_in(p.signature[1], 0xFF);
  at.secured = flag_in(p.locked);
  return at;
}

std::optional<Mcs51Part> mcs51_described(Mcs51Part p, const PartDescription& d) {
  // Another kind, a fault that can't be applied, an unknown flag or a value out of range rejects
  // the whole description.
  if (d.kind != "blank") return std::nullopt;
  std::string error;
  if (!apply_faults(d.faults, mcs51_fault_places(p), error)) return std::nullopt;
  for (const auto& [key, value] : d.flags) {
    if (key == "passes") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1 || *n > 50) return std::nullopt;
      p.code.pulses_per_cell *= int(*n);
    } else if (key == "5v" && value.empty() && p.flash) {
      five_volt(p);
    } else if (key == "notblank") {
      const auto a = parse_number(value, 16);
      if (!a || *a < 0 || std::uint64_t(*a) >= p.code.cells) return std::nullopt;
      p.code.not_blank.push_back(std::uint32_t(*a));
    } else {
      return std::nullopt;
    }
  }
  return p;
}

std::unique_ptr<Mcs51Gang> make_mcs51_gang(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  const std::optional<Mcs51Part> blank = mcs51_part(d->model);
  if (!blank) return nullptr;
  // The lambda works from a fresh copy of the blank part for each socket, so one socket's faults
  // don't reach another.
  const auto parts = socket_parts<Mcs51Part, kMcs51Sockets>(
      *d, *blank, [&blank](const PartDescription& p) { return mcs51_described(*blank, p); });
  if (!parts) return nullptr;
  return std::make_unique<Mcs51Gang>(*parts);
}

}  // namespace sim::chips
