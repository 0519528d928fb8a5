/*
 * Executes 68HC05 code from a 2 KB adaptor RAM that the programmer and the simulated CPU share.
 * The programmer fills the RAM over the socket pins; once supplies, VPP and mode pins allow it,
 * try_start resets the core through a vector inside that RAM, and the core then reaches memory
 * through read and write. The CPU runs lazily: latch_changed and before_read first call advance to
 * bring it up to socket time, then put its port registers on the pins. EPROM pulses are timed on
 * cpu_ns_, the CPU's own clock, and count only if VPP stayed in its window throughout.
 */
#include "sim/chips/mcu/hc705k1.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVddPin = 32, kAdaptorVcc = 31, kVppPin = 30, kK1Reset = 25, kOe = 26, kWe = 27;
constexpr int kMode17 = 17, kMode18 = 18, kMode19 = 19, kK1RamWrite = 24, kJ1aMode15 = 15, kJ1aMode16 = 16;
constexpr std::uint64_t kDataPins = 0xFFull << 32;        // pins 33-40
constexpr std::uint64_t kK1PortPins = 0x3FFull;           // pins 1-10
constexpr std::uint64_t kJ1aPortPins = 0x3ull << 20;      // pins 21-22
constexpr std::uint32_t kRamBytes = 0x800;
// The vector sits at offset 0x7FE of the RAM window, so the start address comes from the
// programmer along with the code.
constexpr std::uint16_t kWindow = 0x0800, kResetVector = 0x0FFE;
// Times are in nanoseconds: a 4 ms pulse lasts 8000 CPU cycles of 500 ns.
constexpr std::uint64_t kMs = 1'000'000, kCycleNs = 500, kPulseNs = 4 * kMs;
constexpr int kSupplyMinMv = 4500, kSupplyMaxMv = 5500, kBootstrapMv = 9000;
constexpr int kVppMinMv = 15500, kVppMaxMv = 17000, kVppAbsMaxMv = 17500;
constexpr std::uint8_t kPorta = 0x00, kPortb = 0x01, kDdra = 0x04, kDdrb = 0x05, kPebsr = 0x0E, kPescr = 0x0F;
constexpr std::uint8_t kEprog = 0x18, kElat = 0x04, kMpgm = 0x02, kEpgm = 0x01, kPepgm = 0x20, kPedata = 0x80;

struct Range {
  std::uint16_t first, last;
};
constexpr Range kK1Eprom[] = {{0x0200, 0x03EF}, {0x03F8, 0x03FF}, {0x0017, 0x0017}};
constexpr Range kJ1aEprom[] = {{0x0300, 0x07CF}, {0x07F8, 0x07FF}, {0x07F1, 0x07F1}};

PartRules k1_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 31)", kSupplyMinMv, kSupplyMaxMv, 7000};
  // latch_changed passes its levels array in this same order.
  r.pins = {{"IRQ/VPP (socket pin 30)", kVppAbsMaxMv, kBootstrapMv}, {"VDD (socket pin 32)", 7000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

EpromPart array_part(std::uint32_t cells, std::vector<Cell> stuck) {
  EpromPart p;
  p.cells = cells;
  p.pulse_ns = kPulseNs;
  p.vpp_min_mv = kVppMinMv;
  p.vpp_max_mv = kVppMaxMv;
  p.vpp_abs_max_mv = kVppAbsMaxMv;
  p.erased_zero = true;
  p.stuck = std::move(stuck);
  return p;
}

bool in_window(int mv) { return mv >= kSupplyMinMv && mv <= kSupplyMaxMv; }

}  // namespace

// The later initialisers read faults_ because the parameter has been moved from, so faults_ must
// be declared before ram_ and cells_. The EPROM array is indexed by CPU address and therefore
// reaches up to the last vector byte; the eight personality bytes match the six-bit selector.
Hc705k1Part::Hc705k1Part(K1Group group, K1Faults faults)
    : group_(group),
      faults_(std::move(faults)),
      core_(*this),
      rules_(k1_rules()),
      ram_(kRamBytes, faults_.ram_fault),
      cells_(array_part(group == K1Group::K1 ? 0x400 : 0x800, faults_.stuck)),
      peprom_(array_part(8, {})),
      cpu_ram_(0x40, 0) {}

bool Hc705k1Part::in_eprom(std::uint16_t a) const {
  const auto holds = [a](const Range& r) { return a >= r.first && a <= r.last; };
  return group_ == K1Group::K1 ? std::any_of(std::begin(kK1Eprom), std::end(kK1Eprom), holds)
                               : std::any_of(std::begin(kJ1aEprom), std::end(kJ1aEprom), holds);
}

std::uint8_t Hc705k1Part::eprom(std::uint16_t a) const { return in_eprom(a) ? std::uint8_t(cells_.read(a)) : 0x00; }

// One pulse of the full programming time; addresses outside the EPROM are ignored.
void Hc705k1Part::preset(std::uint16_t a, std::uint8_t value) {
  if (in_eprom(a)) cells_.pulse(a, value, kPulseNs);
}

void Hc705k1Part::preset_personality(int byte, std::uint8_t value) { peprom_.pulse(std::uint32_t(byte), value, kPulseNs); }

// Gates writes by the CPU only; the programmer's writes in programmer_bus do not pass here. Before
// the first levels arrive the answer is no.
bool Hc705k1Part::ram_writable() const {
  if (!levels_) return false;
  if (group_ == K1Group::K1) return !levels_->high(kK1RamWrite);
  return levels_->high(kJ1aMode15) && !levels_->high(kJ1aMode16);
}

std::uint8_t Hc705k1Part::read(std::uint16_t a) {
  const std::uint16_t ram_first = group_ == K1Group::K1 ? 0x00E0 : 0x00C0;
  if (a >= kWindow && a < kWindow + kRamBytes) return ram_.read(a - kWindow);
  // Both groups index from 0x00C0, so the K1's first RAM byte, 0x00E0, is element 0x20.
  if (a >= ram_first && a <= 0x00FF) return cpu_ram_[a - 0x00C0];
  // This test must come before the register test: on the K1 0x0017 is an EPROM byte inside the
  // register area. While the latch bit is set, the array reads as zero.
  if (in_eprom(a)) return (regs_[kEprog] & kElat) ? 0x00 : std::uint8_t(cells_.read(a));
  if (a < 0x20) {
    if (group_ == K1Group::K1 && a == kPescr) {
      // The selector picks one of 64 bits: 19 means byte 2, bit 3. Its value is returned in bit 7
      // of the register.
      const int bit = regs_[kPebsr] & 0x3F;
      const bool set = peprom_.read(std::uint32_t(bit / 8)) >> (bit % 8) & 1;
      return std::uint8_t((regs_[kPescr] & ~kPedata) | (set ? kPedata : 0));
    }
    return regs_[a];
  }
  return 0x00;
}

void Hc705k1Part::write(std::uint16_t a, std::uint8_t v) {
  const std::uint16_t ram_first = group_ == K1Group::K1 ? 0x00E0 : 0x00C0;
  if (a >= kWindow && a < kWindow + kRamBytes) {
    if (ram_writable()) ram_.write(a - kWindow, v);
  } else if (a >= ram_first && a <= 0x00FF) {
    cpu_ram_[a - 0x00C0] = v;
  } else if (in_eprom(a)) {
    // A byte is taken only with the latch bit set and no pulse under way; a second write before
    // the pulse replaces the first.
    if ((regs_[kEprog] & kElat) && !pulse_since_) latched_ = Latched{a, v};
  } else if (a == kEprog) {
    eprog(v);
  } else if (a == kPescr && group_ == K1Group::K1) {
    pescr(v);
  } else if (a < 0x20) {
    regs_[a] = v;
  }
}

bool Hc705k1Part::pulse_counts(std::uint64_t since) const {
  // Both VPP extremes are tested, so a brief dip or peak during the pulse voids it even if the
  // level has recovered.
  return cpu_ns_ - since >= kPulseNs && vpp_min_mv_ >= kVppMinMv && vpp_max_mv_ <= kVppMaxMv;
}

void Hc705k1Part::eprog(std::uint8_t v) {
  regs_[kEprog] = v;
  // On the K1 this one address is programmed with its own bit, kMpgm; elsewhere kEpgm starts the
  // pulse.
  const bool mor = latched_ && latched_->address == mor_address() && group_ == K1Group::K1;
  const bool on = (v & kElat) && (v & (mor ? kMpgm : kEpgm));
  if (!pulse_since_ && on && latched_) {
    pulse_since_ = cpu_ns_;
    // The extremes start afresh here, so VPP changes from before the pulse do not count against
    // it.
    vpp_min_mv_ = vpp_max_mv_ = vpp_mv_;
  } else if (pulse_since_ && !on) {
    if (latched_ && pulse_counts(*pulse_since_)) {
      // The array is written when the pulse ends, with its measured length; a pulse that fails the
      // test leaves no trace.
      cells_.pulse(latched_->address, latched_->data, cpu_ns_ - *pulse_since_);
      ++pulses_;
    }
    pulse_since_.reset();
  }
  // This comes last because one write may clear the program and latch bits together, and the
  // ending pulse still needs the latched byte.
  if (!(v & kElat)) latched_.reset();
}

void Hc705k1Part::pescr(std::uint8_t v) {
  const bool on = v & kPepgm;
  // The data bit is not stored, as read works it out from the array.
  regs_[kPescr] = std::uint8_t(v & ~kPedata);
  if (!pe_since_ && on) {
    pe_since_ = cpu_ns_;
    vpp_min_mv_ = vpp_max_mv_ = vpp_mv_;
  } else if (pe_since_ && !on) {
    if (pulse_counts(*pe_since_)) {
      const int bit = regs_[kPebsr] & 0x3F;
      // Only the selected bit is sent: selector 19 gives byte 2 with value 0x08.
      peprom_.pulse(std::uint32_t(bit / 8), std::uint16_t(1u << (bit % 8)), cpu_ns_ - *pe_since_);
    }
    pe_since_.reset();
  }
}

void Hc705k1Part::power(Socket& socket, bool adaptor_on, bool part_on) {
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    if (!adaptor_on) {
      ram_ = AdaptorSram(kRamBytes, faults_.ram_fault);  // the RAM forgets without its supply
      socket.release(kDataPins);
    }
  }
  // A change in either direction stops the CPU and drops an unfinished pulse without programming
  // anything.
  if (part_on != part_on_) {
    part_on_ = part_on;
    running_ = false;
    std::fill(std::begin(regs_), std::end(regs_), 0);
    latched_.reset();
    pulse_since_.reset();
    pe_since_.reset();
  }
}

void Hc705k1Part::try_start(const SocketLevels& l, std::uint64_t now) {
  const bool k1 = group_ == K1Group::K1;
  const bool modes = k1 ? l.high(kMode17) && !l.high(kMode18) && !l.high(kMode19)
                        : !l.high(kMode17) && l.high(kMode18) && !l.high(kMode19);
  if (vpp_mv_ < kBootstrapMv || !modes) return;  // the user's program: not modelled
  // Counted before the silent check, so a silent part still shows that its start conditions were
  // met.
  ++runs_;
  if (faults_.silent) return;
  std::fill(std::begin(regs_), std::end(regs_), 0);
  std::fill(cpu_ram_.begin(), cpu_ram_.end(), 0);
  cpu_ns_ = now;
  core_.reset(kResetVector);
  running_ = true;
  stop_reported_ = false;
}

void Hc705k1Part::advance(Socket& socket, std::uint64_t now) {
  while (running_ && !core_.halted() && cpu_ns_ < now) {
    const int cycles = core_.step();
    // A step of zero cycles would never move the clock, and the loop would not end.
    if (cycles == 0) break;
    cpu_ns_ += std::uint64_t(cycles) * kCycleNs;
  }
  // The last instruction may overrun now. From 0 to 1200 ns, a three-cycle step ends at 1500, and
  // the clock stays there until the socket catches up.
  cpu_ns_ = std::max(cpu_ns_, now);
  if (running_ && core_.stopped() && !stop_reported_) {
    stop_reported_ = true;
    socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *core_.stopped(), ""});
  }
}

void Hc705k1Part::programmer_bus(Socket& socket, const SocketLevels& l) {
  if (!adaptor_on_) return;
  // The mask works because the RAM size is a power of two.
  const auto address = std::uint32_t(l.ttl & (kRamBytes - 1));
  const bool we_low = !l.high(kWe);
  if (we_low) ram_.write(address, std::uint8_t(l.ttl >> 32));
  if (!l.high(kOe) && !we_low)
    socket.drive(kDataPins, std::uint64_t(ram_.read(address)) << 32);
  else
    socket.release(kDataPins);
}

void Hc705k1Part::drive_ports(Socket& socket) {
  const std::uint64_t pins = group_ == K1Group::K1 ? kK1PortPins : kJ1aPortPins;
  // Releasing first lets go of pins whose direction bit has since been cleared.
  socket.release(pins);
  if (!part_on_) return;
  const std::uint64_t b_mask = regs_[kDdrb] & 0x03, b_levels = regs_[kPortb] & 0x03;
  if (group_ == K1Group::K1)
    socket.drive(regs_[kDdra] | b_mask << 8, regs_[kPorta] | b_levels << 8);
  else
    socket.drive(b_mask << 20, b_levels << 20);
}

void Hc705k1Part::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // Must run before levels_ changes, so that instructions due before this moment still see the old
  // levels.
  advance(socket, now);
  if (levels_moved(levels_, socket, code)) {
    const SocketLevels& l = *levels_;
    const int vcc = l.vcc_on(kAdaptorVcc);
    const int vdd = l.vhh & latch::pin_bit(kVddPin) ? l.vhh_mv : 0;
    vpp_mv_ = l.max_mv(latch::pin_bit(kVppPin));
    vpp_min_mv_ = std::min(vpp_min_mv_, vpp_mv_);
    vpp_max_mv_ = std::max(vpp_max_mv_, vpp_mv_);
    const std::uint64_t named = latch::pin_bit(kVppPin) | latch::pin_bit(kVddPin) | latch::pin_bit(kAdaptorVcc);
    const int levels[3] = {vpp_mv_, l.max_mv(latch::pin_bit(kVddPin)), l.max_mv(latch::kAllPins & ~named)};
    rules_.check(now, vcc, levels);
    // Saved before power() overwrites part_on_.
    const bool was_on = part_on_;
    power(socket, in_window(vcc), in_window(vdd));
    const bool held = group_ == K1Group::K1 ? !l.high(kK1Reset) : false;
    if (!part_on_ || held) {
      running_ = false;
    } else if (group_ == K1Group::K1 ? held_ : !was_on) {
      try_start(l, now);
    }
    // An unpowered part counts as held, so a K1 powered up with reset already high starts as well.
    held_ = held || !part_on_;
    programmer_bus(socket, l);
  }
  drive_ports(socket);
  forward_breaches(socket);
}

void Hc705k1Part::before_read(Socket& socket, int) {
  advance(socket, socket.now_ns());
  drive_ports(socket);
  forward_breaches(socket);
}

void Hc705k1Part::forward_breaches(Socket& socket) {
  // forwarded_ remembers how far the list has been passed on, so a breach is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc705k1Part> make_hc705k1_part(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part) return nullptr;
  const PartDescription& d = *part;
  K1Group group;
  if (d.kind == "mc68hc705k1")
    group = K1Group::K1;
  else if (d.kind == "mc68hc705j1a")
    group = K1Group::J1A;
  else
    return nullptr;
  K1Faults faults;
  // Stuck cells are the part's only shared fault.
  std::string error;
  if (!apply_faults(d.faults, {{}, cells_in(faults.stuck), {}, {}, {}}, error)) return nullptr;
  for (const auto& [key, value] : d.flags) {
    // Numbers may be decimal or hexadecimal, so 0x10 and 16 name the same RAM address.
    const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    const auto n = parse_number(hex ? std::string_view(value).substr(2) : std::string_view(value), hex ? 16 : 10);
    if (key == "silent" && value.empty())
      faults.silent = true;
    else if (key == "ramfault" && n && *n >= 0 && *n < long(kRamBytes))
      faults.ram_fault = std::uint32_t(*n);
    else
      return nullptr;
  }
  return std::make_unique<Hc705k1Part>(group, std::move(faults));
}

}  // namespace sim::chips
