/*
 * Runs a 68HC11 bootstrap program on a simulated CPU that talks to the programmer through a USART
 * in the socket. On a latch update the part first catches up to the socket's time and then takes
 * over the new levels: supply, reset, and the USART bus. Serial characters travel both ways
 * through one time-ordered delivery loop, and the CPU sees them through register reads and writes.
 * EEPROM and EPROM writes are only latched at first; control register writes start and end the
 * programming pulse, whose width is measured in CPU time.
 */
#include "sim/chips/mcu/hc11_bootstrap.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"
#include "sim_hc11_rom/bootstrap_rom.hpp"

namespace sim::chips {
namespace {

constexpr int kVdd = 32, kReset = 28, kVppe = 29, kModeSelect = 30;
constexpr int kUsartReset = 10, kUsartControl = 11, kUsartRd = 12, kUsartWr = 13, kUsartCs = 14;
constexpr int kRxRdy = 15, kTxRdy = 16;
// Pin 1 is bit 0, so pins 33 to 40 are bits 32 to 39, and shifting by 32 turns them into the data
// byte.
constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr std::uint64_t kUsartClockHz = 500'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kModeMv = 4000;
constexpr int kVppMinMv = 11750, kVppMaxMv = 12750;
constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kEepromNs = 10 * kMs, kEpromNs = 2 * kMs;
constexpr std::uint16_t kRomBase = 0xBE00;
// HPRIO: RBOOT (bit 7) maps the bootstrap ROM; software may clear it in the bootstrap
// mode, which leaves reset with RBOOT and SMOD set (AN1060, "Bootstrap Mode Logic").
constexpr std::uint8_t kHprio = 0x3C, kRboot = 0x80, kHprioBootstrap = 0xC5;
// Indexes into the pin rules of hc11_rules and the levels array of latch_changed; the two must
// keep the same order.
constexpr int kVppRule = 0, kModeRule = 1, kLogicRule = 2;

// The ROM's parameter block (see hc11_rom/bootstrap.s).
enum Param : std::uint16_t {
  // Offsets into the ROM image, each the high byte of a 16-bit word that the constructor fills in
  // for the chosen kind.
  kScsr = 0x1A0, kScdr = 0x1A2, kRam = 0x1A4, kRamEnd = 0x1A6, kTimeout = 0x1A8, kEpCtl = 0x1AA,
  kEpStart = 0x1AC, kPulse = 0x1AE, kRegs = 0x1B0, kEeStart = 0x1B2, kBaud = 0x1B4, kBaudValue = 0x1B6,
  kSccr2 = 0x1B8,
};
// Four character times at 7812.5 baud (10240 E cycles) in rounds of the ROM's 23-cycle wait.
constexpr std::uint16_t kIdleRounds = 445;
// 4096 cycles of 500 ns make 2.048 ms, just above the 2 ms that eprom_control demands.
constexpr std::uint16_t kDefaultPulseCycles = 0x1000;  // 2.05 ms

PartRules hc11_rules() {
  PartRules r;
  r.supply = {"VDD (socket pin 32)", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"XIRQ/VPPE (socket pin 29)", 13500, 7000}, {"MODE (socket pin 30)", 7000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

// Fills an unused second range; the constructor passes over ranges of size 0.
constexpr Hc11Range kNone{};
const Hc11Kind kKinds[] = {
    {.name = "mc68hc711e9", .ram = {0x0000, 512}, .eeprom = {0xB600, 512}, .eprom = {{{0xD000, 0x3000}, kNone}}},
    {.name = "mc68s711e9", .ram = {0x0000, 512}, .eeprom = {0xB600, 512}, .eprom = {{{0xD000, 0x3000}, kNone}}},
    {.name = "mc68hc711e20", .ram = {0x0000, 768}, .eeprom = {0xB600, 512},
     .eprom = {{{0x9000, 0x2000}, {0xD000, 0x3000}}}, .eprom_control = 0x36},
    {.name = "mc68hc711d3", .ram = {0x0000, 192}, .eprom = {{{0xF000, 0x1000}, kNone}}},
    {.name = "mc68hc11e9", .ram = {0x0000, 512}, .eeprom = {0xB600, 512}, .rom = {{{0xD000, 0x3000}, kNone}}},
    {.name = "mc68hc11a8", .ram = {0x0000, 256}, .eeprom = {0xB600, 512}, .rom = {{{0xE000, 0x2000}, kNone}},
     .variable_download = false},
    {.name = "mc68hc811e2", .ram = {0x0000, 256}, .eeprom = {0xF800, 2048}, .config_bits = 0xFF,
     .variable_download = false},
    {.name = "mc68hc11f1", .ram = {0x0000, 1024}, .eeprom = {0xFE00, 512}, .config_fixed = 0xF0},
    {.name = "mc68hc711k4", .regs = 0x0000, .ram = {0x0080, 768}, .eeprom = {0x0D80, 640},
     .eprom = {{{0x2000, 0x6000}, kNone}}, .eprom_control = 0x2B, .config_bits = 0xFF, .k_sci = true},
    {.name = "mc68hc711ka4", .regs = 0x0000, .ram = {0x0080, 1024}, .eeprom = {0x0D80, 640},
     .eprom = {{{0xA000, 0x6000}, kNone}}, .eprom_control = 0x2B, .config_bits = 0xFF, .k_sci = true},
};

std::uint8_t scsr_offset(const Hc11Kind& k) { return k.k_sci ? 0x74 : 0x2E; }
std::uint8_t scdr_offset(const Hc11Kind& k) { return k.k_sci ? 0x77 : 0x2F; }
std::uint8_t sccr2_offset(const Hc11Kind& k) { return k.k_sci ? 0x73 : 0x2D; }
// The K parts have registers at 0x0000 and use offsets up to 0x77, beyond what a block of 0x40
// would hold.
std::size_t register_count(const Hc11Kind& k) { return k.regs == 0 ? 0x80 : 0x40; }

}  // namespace

// Exact match on the name, nullptr when there is none. The result points into the static table, so
// it stays valid for the whole run.
const Hc11Kind* hc11_kind(std::string_view name) {
  for (const Hc11Kind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// Copies the shared ROM image and patches its parameter block, so one bootstrap program serves all
// kinds. Words go in high byte first: for mc68hc711k4 the status register address 0x0074 is stored
// as 00 74.
Hc11BootstrapPart::Hc11BootstrapPart(const Hc11Kind& kind, Hc11Faults faults)
    : kind_(kind), faults_(std::move(faults)), core_(*this), usart_(kUsartClockHz), rules_(hc11_rules()) {
  std::copy(hc11_rom::bootstrap_rom.begin(), hc11_rom::bootstrap_rom.end(), rom_.begin());
  auto param = [&](Param p, std::uint16_t v) {
    rom_[p] = std::uint8_t(v >> 8);
    rom_[p + 1u] = std::uint8_t(v);
  };
  param(kScsr, std::uint16_t(kind_.regs + scsr_offset(kind_)));
  param(kScdr, std::uint16_t(kind_.regs + scdr_offset(kind_)));
  param(kRam, kind_.ram.first);
  param(kRamEnd, std::uint16_t(kind_.ram.first + kind_.ram.size));
  param(kTimeout, kind_.variable_download ? kIdleRounds : 0);
  param(kEpCtl, std::uint16_t(kind_.regs + kind_.eprom_control));
  param(kEpStart, kind_.eprom_start());
  param(kPulse, kDefaultPulseCycles);
  param(kRegs, kind_.regs);
  param(kEeStart, kind_.eeprom.size ? kind_.eeprom.first : 0);
  // 7812.5 baud: prescaler 4, divider 4 (BAUD = 22h), or a divider of 16 on the K parts.
  param(kBaud, std::uint16_t(kind_.regs + (kind_.k_sci ? 0x70 : 0x2B)));
  // BAUD is an 8-bit register, so its value 0x22 sits in the high byte; the K parts take the full
  // 16-bit divider.
  param(kBaudValue, kind_.k_sci ? 0x0010 : 0x2200);
  param(kSccr2, std::uint16_t(kind_.regs + sccr2_offset(kind_)));

  eeprom_.assign(kind_.eeprom.size, 0xFF);
  for (const Hc11Range& r : kind_.eprom) {
    if (!r.size) continue;
    EpromPart part;
    part.cells = r.size;
    part.first = r.first;
    part.pulse_ns = kEpromNs;
    part.vpp_min_mv = kVppMinMv;
    part.vpp_max_mv = kVppMaxMv;
    part.vpp_abs_max_mv = 13500;
    // Rows of stuck cells are CPU addresses, so each EPROM range takes the cells that lie inside
    // it. EEPROM ones are looked up later, in eeprom_control.
    for (const Cell& c : faults_.stuck)
      if (r.holds(std::uint16_t(c.row))) part.stuck.push_back(c);
    eproms_.emplace_back(part);
  }
  config_ = faults_.secured ? 0xF7 : 0xFF;  // NOSEC programmed, or the cell erased
}

EpromCells* Hc11BootstrapPart::eprom_at(std::uint16_t address) {
  for (EpromCells& c : eproms_)
    if (c.holds(address)) return &c;
  return nullptr;
}

int Hc11BootstrapPart::eprom_pulses() const {
  int n = 0;
  for (const EpromCells& c : eproms_) n += c.pulses();
  return n;
}

// Looks at stored contents without the effects of programming latches or the boot ROM overlay that
// read applies. RAM is empty until the first power change, hence the check; an address that
// belongs to none of these arrays gives 0xFF.
std::uint8_t Hc11BootstrapPart::memory(std::uint16_t address) const {
  if (kind_.eeprom.holds(address)) return eeprom_[address - kind_.eeprom.first];
  for (const EpromCells& c : eproms_)
    if (c.holds(address)) return std::uint8_t(c.read(address));
  if (kind_.ram.holds(address) && !ram_.empty()) return ram_[address - kind_.ram.first];
  return 0xFF;
}

// EEPROM bytes are set directly, while an EPROM byte goes through a pulse of full length. Other
// addresses are ignored.
void Hc11BootstrapPart::preset(std::uint16_t address, std::uint8_t value) {
  if (kind_.eeprom.holds(address)) eeprom_[address - kind_.eeprom.first] = value;
  if (EpromCells* c = eprom_at(address)) c->pulse(address, value, kEpromNs);
}

// Bit time is 16 times the divider in E clocks. BAUD 0x22 gives prescaler 4 and divider 4, so 256
// clocks of 500 ns or 128 us, and a K part with divider 16 gets the same. A zero K divider returns
// 0, which sci_start_shift takes as no baud rate.
std::uint64_t Hc11BootstrapPart::sci_bit_ns() const {
  if (kind_.k_sci) {
    const unsigned br = unsigned(regs_[0x70] & 0x1F) << 8 | regs_[0x71];
    return br ? 16ull * br * kEClockNs : 0;
  }
  static constexpr unsigned kPrescale[4] = {1, 3, 4, 13};
  const std::uint8_t baud = regs_[0x2B];
  return 16ull * kPrescale[baud >> 4 & 3] * (1u << (baud & 7)) * kEClockNs;
}

// The counter isn't stored but worked out from the time since reset was released, and the cast
// wraps it at 65536.
std::uint16_t Hc11BootstrapPart::tcnt() const {
  static constexpr unsigned kTimerPrescale[4] = {1, 4, 8, 16};
  const std::uint64_t cycles = (cpu_ns_ - timer_base_ns_) / kEClockNs;
  return std::uint16_t(cycles / kTimerPrescale[regs_[0x24] & 3]);
}

bool Hc11BootstrapPart::in_rom(std::uint16_t a) const {
  // The size test comes first because regs_ is empty before the first power change.
  return regs_.size() > kHprio && (regs_[kHprio] & kRboot) && a >= kRomBase && std::size_t(a - kRomBase) < rom_.size();
}

// Earlier checks hide later ones, so the boot ROM covers whatever shares its addresses while RBOOT
// is set. EEPROM and EPROM read 0xFF while their latch bit is set, so a program can't verify a
// byte before it clears that bit.
std::uint8_t Hc11BootstrapPart::read(std::uint16_t a) {
  if (in_rom(a)) return rom_[a - kRomBase];
  if (a >= kind_.regs && std::size_t(a - kind_.regs) < regs_.size()) return read_register(std::uint8_t(a - kind_.regs));
  if (kind_.ram.holds(a)) return ram_[a - kind_.ram.first];
  if (kind_.eeprom.holds(a)) return (pprog_ & 0x02) ? 0xFF : eeprom_[a - kind_.eeprom.first];
  if (const EpromCells* c = eprom_at(a)) {
    // Kinds with control offset 0x3B share one register between EEPROM and EPROM, kept in pprog_;
    // the others have a separate one in eprog_.
    const std::uint8_t latch = kind_.eprom_control == 0x3B ? pprog_ : eprog_;
    return (latch & 0x20) ? 0xFF : std::uint8_t(c->read(a));
  }
  return 0xFF;
}

void Hc11BootstrapPart::write(std::uint16_t a, std::uint8_t v) {
  if (in_rom(a)) return;
  if (a >= kind_.regs && std::size_t(a - kind_.regs) < regs_.size()) return write_register(std::uint8_t(a - kind_.regs), v);
  if (kind_.ram.holds(a)) {
    ram_[a - kind_.ram.first] = v;
    return;
  }
  if (kind_.eeprom.holds(a)) {
    // Takes address and data while the latch bit is set and the voltage bit is still clear.
    // Nothing is stored yet, and a second write replaces the first.
    if ((pprog_ & 0x03) == 0x02) ee_latch_ = Latched{a, v};
    return;
  }
  if (eprom_at(a)) {
    const std::uint8_t control = kind_.eprom_control == 0x3B ? pprog_ : eprog_;
    if ((control & 0x21) == 0x20) ep_latch_ = Latched{a, v};
  }
}

std::uint8_t Hc11BootstrapPart::read_register(std::uint8_t off) {
  // CPU time moves on only after a core step, so both halves of the counter agree when one step
  // reads them.
  if (off == 0x0E) return std::uint8_t(tcnt() >> 8);
  if (off == 0x0F) return std::uint8_t(tcnt());
  if (off == scsr_offset(kind_)) {
    std::uint8_t s = 0;
    // Bit 0x80 says the holding register is empty; 0x40 also needs the shifter to be idle, so the
    // last character has left the line.
    if (!sci_tdr_) s |= 0x80;
    if (!sci_tdr_ && !sci_shift_) s |= 0x40;
    if (rdrf_) s |= 0x20;
    if (sci_or_) s |= 0x08;
    if (sci_fe_) s |= 0x02;
    return s;
  }
  if (off == scdr_offset(kind_)) {
    rdrf_ = sci_or_ = sci_fe_ = false;
    return rdr_;
  }
  if (off == 0x3B) return pprog_;
  if (off == kind_.eprom_control) return eprog_;
  if (off == 0x3F) return config();
  return regs_[off];
}

void Hc11BootstrapPart::write_register(std::uint8_t off, std::uint8_t v) {
  if (off == 0x0E || off == 0x0F) return;
  if (off == 0x23 || off == 0x25) {  // timer flags: a 1 clears
    regs_[off] = std::uint8_t(regs_[off] & ~v);
    return;
  }
  if (off == scdr_offset(kind_)) {
    // Without the transmitter enable bit the byte is dropped. Otherwise it waits in the holding
    // register, and moves to the shifter at once if that is free.
    if (regs_[sccr2_offset(kind_)] & 0x08) {
      sci_tdr_ = v;
      if (!sci_shift_) sci_start_shift();
    }
    return;
  }
  if (off == sccr2_offset(kind_)) {
    regs_[off] = v;
    if (v & 0x01) {
      sci_break_ = true;
      if (!sci_shift_) sci_start_shift();
    }
    return;
  }
  if (off == 0x3B) {
    // One write serves both memories when the register is shared. The EEPROM call goes first
    // because it stores the value in pprog_, which eprom_control leaves to it.
    eeprom_control(v);
    if (kind_.eprom_control == 0x3B) eprom_control(v);
    return;
  }
  if (off == kind_.eprom_control) {
    eprom_control(v);
    return;
  }
  if (off == 0x3F) {
    // The configuration byte is programmed like an EEPROM byte: the write is latched here and
    // takes effect when the pulse ends.
    if ((pprog_ & 0x03) == 0x02) ee_latch_ = Latched{std::uint16_t(kind_.regs + 0x3F), v};
    return;
  }
  regs_[off] = v;
}

// A cycle runs while bits 0x01 and 0x02 are both set, and takes effect when either one clears. One
// that lasted less than 10 ms still counts in eeprom_cycles_ but changes nothing.
void Hc11BootstrapPart::eeprom_control(std::uint8_t v) {
  const std::uint8_t old = pprog_;
  pprog_ = v;
  const bool was_on = (old & 0x03) == 0x03, on = (v & 0x03) == 0x03;
  if (!was_on && on && ee_latch_) ee_since_ = cpu_ns_;
  if (was_on && !on && ee_since_ && ee_latch_) {
    const bool long_enough = cpu_ns_ - *ee_since_ >= kEepromNs;
    const std::uint8_t bprot = regs_[0x35];
    const Latched l = *ee_latch_;
    ++eeprom_cycles_;
    // The kind of cycle comes from the old value, since the write that ends it may already have
    // cleared the erase bits.
    const bool erase = old & 0x04;
    if (long_enough && l.address == kind_.regs + 0x3F) {
      // Protection bit 0x10 guards the configuration byte and the low four guard the array; any of
      // those four blocks the whole array.
      if (!(bprot & 0x10)) config_ = erase ? 0xFF : std::uint8_t(config_ & l.data);
    } else if (long_enough && kind_.eeprom.holds(l.address) && !(bprot & 0x0F)) {
      const std::size_t at = l.address - kind_.eeprom.first;
      if (erase && (old & 0x10)) {
        eeprom_[at] = 0xFF;
      } else if (erase && (old & 0x08)) {
        // Erases the 16-byte row around the address: offset 0x25 clears 0x20 to 0x2F.
        std::fill_n(eeprom_.begin() + std::ptrdiff_t(at & ~std::size_t(15)), 16, 0xFF);
      } else if (erase) {
        std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
      } else {
        std::uint8_t keep = 0;  // stuck bits stay 1
        for (const Cell& c : faults_.stuck)
          if (c.row == l.address) keep = std::uint8_t(keep | 1u << c.bit);
        // Programming can only turn ones into zeros. With bit 0 stuck, writing 0x00 over 0xFF
        // leaves 0x01.
        eeprom_[at] = std::uint8_t(eeprom_[at] & (l.data | keep));
      }
    }
    ee_since_.reset();
  }
  // Dropped last, so a single write that clears both bits still stores the byte above.
  if (!(v & 0x02)) ee_latch_.reset();
}

// The pulse needs a latched byte, at least 2 ms, and VPP between 11.75 V and 12.75 V throughout;
// latch_changed widens the recorded minimum and maximum while it runs. A pulse that fails one of
// these leaves the cell untouched.
void Hc11BootstrapPart::eprom_control(std::uint8_t v) {
  const bool was_on = ep_since_.has_value();
  const bool on = (v & 0x21) == 0x21;
  if (kind_.eprom_control != 0x3B) eprog_ = v;
  if (!was_on && on && ep_latch_) {
    ep_since_ = cpu_ns_;
    ep_min_mv_ = ep_max_mv_ = vpp_mv_;
  }
  if (was_on && !on) {
    const std::uint64_t width = cpu_ns_ - *ep_since_;
    ep_since_.reset();
    if (ep_latch_ && width >= kEpromNs && ep_min_mv_ >= kVppMinMv && ep_max_mv_ <= kVppMaxMv)
      if (EpromCells* c = eprom_at(ep_latch_->address)) c->pulse(ep_latch_->address, ep_latch_->data, width);
  }
  if (!(v & 0x20)) ep_latch_.reset();
}

void Hc11BootstrapPart::sci_start_shift() {
  const std::uint64_t bit = sci_bit_ns();
  if (!bit || !(regs_[sccr2_offset(kind_)] & 0x08) || (!sci_tdr_ && !sci_break_)) return;
  SerialChar c;
  c.bit_ns = bit;
  // Ten bit times cover start, eight data and stop bits, 1.28 ms at 128 us per bit. Starting no
  // earlier than the line falls free keeps characters from overlapping.
  c.end_ns = std::max(cpu_ns_, sci_line_free_ns_) + 10 * bit;
  if (sci_break_) {
    c.value = 0;
    c.data_bits = 0;  // a break: no stop bit
    sci_break_ = false;
  } else {
    c.value = *sci_tdr_;
    sci_tdr_.reset();
  }
  sci_line_free_ns_ = c.end_ns;
  sci_shift_ = c;
}

// Handles finished characters of both directions in order of their end times, the USART's first on
// a tie. A new character that starts inside the loop may also end before the limit, so the loop
// repeats until nothing is due.
void Hc11BootstrapPart::deliver(std::uint64_t until) {
  for (;;) {
    const auto usart_end = usart_.next_transmit_end();
    const bool usart_due = usart_end && *usart_end <= until;
    const bool sci_due = sci_shift_ && sci_shift_->end_ns <= until;
    if (!usart_due && !sci_due) return;
    if (usart_due && (!sci_due || *usart_end <= sci_shift_->end_ns)) {
      const SerialChar c = *usart_.transmit(until);
      // With the CPU stopped or the receiver disabled, the character is taken off the USART and
      // lost.
      if (running_ && (regs_[sccr2_offset(kind_)] & 0x04)) {
        const std::uint64_t bit = sci_bit_ns();
        // An unread byte stays and the new one is lost. A wrong bit time or length delivers 0 with
        // the framing flag instead.
        if (rdrf_) sci_or_ = true;
        else if (bit_times_match(bit, c) && c.data_bits == 8) rdr_ = c.value, rdrf_ = true;
        else rdr_ = 0, rdrf_ = true, sci_fe_ = true;
      }
    } else {
      SerialChar c = *sci_shift_;
      sci_shift_.reset();
      ++sent_chars_;
      // Characters count from 1, so noise=3 flips the lowest bit of the third one sent.
      if (faults_.noise && *faults_.noise == sent_chars_) c.value ^= 1;
      if (!faults_.nosync) {
        if (c.data_bits == 0) {
          c.data_bits = 8;
          c.bit_ns = 0;  // a break reads as a framing error
        }
        usart_.receive(c);
      }
      if (sci_tdr_ || sci_break_) sci_start_shift();
    }
  }
}

// Brings the CPU and the serial line up to the given time. A halted CPU still lets time pass and
// characters finish, and the reason for a stop is recorded once per run.
void Hc11BootstrapPart::advance(Socket& socket, std::uint64_t now) {
  if (!running_ || core_.halted()) {
    if (running_ && core_.stopped() && !stop_reported_) {
      stop_reported_ = true;
      socket.record({Rule::UnknownSequence, "68HC11 CPU", 0, now, *core_.stopped(), ""});
    }
    cpu_ns_ = std::max(cpu_ns_, now);
    deliver(now);
    return;
  }
  while (cpu_ns_ < now) {
    // Characters due by the CPU's own time come in before the next step, so the program can't miss
    // one it should see. The last step may run past now; the next call then starts from there.
    deliver(cpu_ns_);
    const std::uint16_t before = tcnt();
    const int cycles = core_.step();
    if (cycles == 0) {
      // A step of zero cycles would never move time, so the loop jumps to the target and leaves.
      cpu_ns_ = now;
      break;
    }
    cpu_ns_ += std::uint64_t(cycles) * kEClockNs;
    const std::uint16_t after = tcnt();
    const std::uint16_t toc1 = std::uint16_t(regs_[0x16] << 8 | regs_[0x17]);
    // Differences in 16 bits survive the wrap: from 0xFFF0 to 0x0005 passes 0x15 counts, and a
    // compare value of 0x0002 lies 0x12 ahead, so it is hit. A distance of 0 is left out, as the
    // step that reached that count already flagged it.
    const std::uint16_t passed = std::uint16_t(after - before), to_compare = std::uint16_t(toc1 - before);
    if (to_compare != 0 && to_compare <= passed) regs_[0x23] |= 0x80;
    if (after < before) regs_[0x25] |= 0x80;
  }
  deliver(now);
  if (core_.stopped() && !stop_reported_) {
    stop_reported_ = true;
    socket.record({Rule::UnknownSequence, "68HC11 CPU", 0, now, *core_.stopped(), ""});
  }
}

// Acts on a change only, and both directions clear RAM, registers, serial state and any pulse in
// progress. EEPROM, EPROM and the configuration byte keep their contents. The CPU stays stopped
// until reset is released.
void Hc11BootstrapPart::power(Socket& socket, bool on) {
  if (on == powered_) return;
  powered_ = on;
  running_ = false;
  usart_.reset();
  ram_.assign(kind_.ram.size, 0);
  regs_.assign(register_count(kind_), 0);
  sci_tdr_.reset();
  sci_shift_.reset();
  rdrf_ = sci_or_ = sci_fe_ = sci_break_ = false;
  ee_latch_.reset();
  ep_latch_.reset();
  ee_since_.reset();
  ep_since_.reset();
  pprog_ = eprog_ = 0;
  if (!on) socket.release(kDataPins | latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy));
}

void Hc11BootstrapPart::drive_outputs(Socket& socket) {
  if (!powered_) return;
  const bool rx = usart_.rxrdy(), tx = usart_.txrdy();
  socket.drive(latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy),
               (rx ? latch::pin_bit(kRxRdy) : 0) | (tx ? latch::pin_bit(kTxRdy) : 0));
}

void Hc11BootstrapPart::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // Must run before the levels are updated: the instructions up to now belong to the old levels,
  // VPP included. It also runs when no level moved, since time has passed all the same.
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vdd = l.vcc_on(kVdd);
  vpp_mv_ = l.max_mv(latch::pin_bit(kVppe));
  // The peak counts only while the VPP supply is switched to the pin, so a logic high doesn't
  // register.
  if (l.vop & latch::pin_bit(kVppe)) vpp_peak_mv_ = std::max(vpp_peak_mv_, vpp_mv_);
  const int mode_mv = l.max_mv(latch::pin_bit(kModeSelect));
  int levels[3] = {};
  levels[kVppRule] = vpp_mv_;
  levels[kModeRule] = mode_mv;
  levels[kLogicRule] = l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVdd) | latch::pin_bit(kVppe) | latch::pin_bit(kModeSelect)));
  rules_.check(now, vdd, levels);
  // A pulse in progress records the new VPP level, so a short dip spoils it even if the voltage
  // recovers before the end.
  if (ep_since_) {
    ep_min_mv_ = std::min(ep_min_mv_, vpp_mv_);
    ep_max_mv_ = std::max(ep_max_mv_, vpp_mv_);
  }

  power(socket, vdd >= kVddMinMv && vdd <= kVddMaxMv);
  if (!powered_) {
    forward_breaches(socket);
    return;
  }
  const bool reset_low = !l.high(kReset);
  if (reset_low) {
    running_ = false;
  } else if (reset_low_) {  // leaves reset: the bootstrap mode when pin 30 is high
    regs_.assign(register_count(kind_), 0);
    // All protection bits start set, so the downloaded program has to clear them before EEPROM or
    // configuration changes take effect.
    regs_[0x35] = 0x1F;
    regs_[kHprio] = kHprioBootstrap;
    pprog_ = eprog_ = 0;
    ee_latch_.reset();
    ep_latch_.reset();
    timer_base_ns_ = now;
    cpu_ns_ = now;
    // With pin 30 below 4 V the part leaves reset but no code runs.
    running_ = mode_mv >= kModeMv;
    stop_reported_ = false;
    if (running_) {
      core_.set_vector_page(0xBF00);
      // The vector at 0xBFFE is read from the boot ROM image at offset 0x1FE, so the registers
      // must already have RBOOT set.
      core_.reset(0xBFFE);
    }
  }
  reset_low_ = reset_low;

  if (l.high(kUsartReset)) {
    usart_.reset();
  } else {
    // Select, read and write are active low and are inverted here. The data pins are driven only
    // while the USART returns a byte, which leaves them to the programmer at other times.
    const auto out = usart_.bus(now, !l.high(kUsartCs), l.high(kUsartControl), !l.high(kUsartRd),
                                !l.high(kUsartWr), std::uint8_t(l.ttl >> 32));
    if (out)
      socket.drive(kDataPins, std::uint64_t(*out) << 32);
    else
      socket.release(kDataPins);
  }
  drive_outputs(socket);
  forward_breaches(socket);
}

// The ready pins can change through time alone, with no latch update, so the part catches up
// before the programmer samples them.
void Hc11BootstrapPart::before_read(Socket& socket, int) {
  if (!powered_) return;
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

void Hc11BootstrapPart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc11BootstrapPart> make_hc11_bootstrap_part(std::string_view description) {
  std::string text(description);
  // A bare part name is widened to the model form the parser expects: mc68hc711e9+noise=3 becomes
  // mc68hc711e9:mc68hc711e9+noise=3.
  if (text.find(':') == std::string::npos) text = text.substr(0, text.find('+')) + ":" + text;
  std::string error;
  const auto model = parse_model_description(text, error);
  // Exactly one socket, and it must be filled; the model name has to equal the part name as well.
  if (!model || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  const Hc11Kind* kind = hc11_kind(d.kind);
  if (!kind || model->model != d.kind) return nullptr;
  Hc11Faults faults;
  // Stuck EPROM or EEPROM bits and NOSEC programmed are the part's shared faults.
  if (!apply_faults(d.faults, {{}, cells_in(faults.stuck), {}, {}, flag_in(faults.secured)}, error)) return nullptr;
  for (const auto& [key, value] : d.flags) {
    if (key == "nosync" && value.empty()) {
      faults.nosync = true;
    } else if (key == "noise") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1) return nullptr;
      faults.noise = int(*n);
    } else {
      return nullptr;
    }
  }
  return std::make_unique<Hc11BootstrapPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
