/*
 * Simulates a microcontroller that routes its core's bus accesses to registers, RAM, EEPROM and
 * EPROM, and trades timed serial characters with the USART. Control-register writes open and close
 * programming pulses, and a pulse is judged and applied when it closes. download and dump_eprom
 * each end whatever else was under way. advance drives the model: deliver passes on the characters
 * that are due, a finished download leads to run, and the core steps until cpu_ns_, the clock that
 * pulses and serial shifts share, reaches the caller's time.
 */
#include "sim/chips/toolkit/hc705_mcu.hpp"

#include <algorithm>

namespace sim::chips {
namespace {

constexpr std::uint64_t kSciBitNs = 104'167;  // 9600 baud
constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kEepromNs = 10 * kMs, kDownloadIdleNs = 20 * kMs;
constexpr std::uint8_t kScsr = 0x10, kScdr = 0x11, kEeprog = 0x07, kProg = 0x1C;

// Cells start at 0 and span the whole memory size, so a CPU address is used as the cell row
// without an offset.
EpromPart eprom_part(const Hc705Memory& m, const std::vector<Cell>& stuck) {
  EpromPart p;
  p.cells = m.size;
  p.first = 0;
  p.pulse_ns = m.eprom_pulse_ns;
  p.vpp_min_mv = m.vpp_min_mv;
  p.vpp_max_mv = m.vpp_max_mv;
  p.vpp_abs_max_mv = m.vpp_abs_max_mv;
  p.erased_zero = !m.eprom_erased_ff;
  p.stuck = stuck;
  return p;
}

}  // namespace

// The EEPROM also spans the full memory size and is indexed by CPU address. The stuck list comes
// from the member because the argument has been moved from, so faults_ must be initialised before
// eprom_cells_.
Hc705Mcu::Hc705Mcu(const Hc705Memory& memory, Hc705Faults faults, I8251& usart)
    : m_(memory),
      faults_(std::move(faults)),
      usart_(usart),
      core_(*this),
      ram_(std::size_t(memory.ram_last - kRamFirst + 1), 0),
      eeprom_(memory.size, 0xFF),
      eprom_cells_(eprom_part(memory, faults_.stuck)) {}

bool Hc705Mcu::in_eprom(std::uint16_t a) const {
  return std::any_of(m_.eprom.begin(), m_.eprom.end(), [a](const Hc705Range& r) { return r.holds(a); });
}

bool Hc705Mcu::in_eeprom(std::uint16_t a) const {
  return std::any_of(m_.eeprom.begin(), m_.eeprom.end(), [a](const Hc705Range& r) { return r.holds(a); });
}

// Collects the stuck bits of one address into a mask: a stuck cell in bit 3 alone gives 08h.
// eeprom_control ORs it in so that programming cannot clear those bits.
std::uint8_t Hc705Mcu::stuck_bits(std::uint16_t a) const {
  std::uint8_t bits = 0;
  for (const Cell& c : faults_.stuck)
    if (c.row == a) bits = std::uint8_t(bits | 1u << c.bit);
  return bits;
}

// Looks past the latch bits that make read return FFh or 00h, which is what the dump needs. EEPROM
// wins where ranges overlap.
std::uint8_t Hc705Mcu::memory(std::uint16_t a) const {
  if (in_eeprom(a)) return eeprom_[a];
  if (in_eprom(a)) return std::uint8_t(eprom_cells_.read(a));
  return m_.unimplemented;
}

// Sets contents without the latch, timing and voltage checks of the control registers; EPROM takes
// one pulse of the width the part asks for.
void Hc705Mcu::preset(std::uint16_t a, std::uint8_t value) {
  if (in_eeprom(a)) eeprom_[a] = value;
  if (in_eprom(a)) eprom_cells_.pulse(a, value, m_.eprom_pulse_ns);
}

std::uint8_t Hc705Mcu::read(std::uint16_t a) {
  if (a < 0x20) {
    if (a == kScsr) {
      std::uint8_t s = 0;
      if (!sci_tdr_) s |= 0x80;
      if (!sci_tdr_ && !sci_shift_) s |= 0x40;
      if (rdrf_) s |= 0x20;
      return s;
    }
    // Reading the data register clears the received flag, so one read takes one character.
    if (a == kScdr) {
      rdrf_ = false;
      return rdr_;
    }
    if (m_.ports && a < 4) {
      // Output bits come from the data latch and input bits from the pins: data A5h, direction F0h
      // and pins 3Ch read as ACh.
      const std::uint8_t out = regs_[4 + a];
      return std::uint8_t((regs_[a] & out) | ((port_pins_ ? port_pins_(a) : 0xFF) & ~out));
    }
    return regs_[a];
  }
  if (a >= kRamFirst && a < kRamFirst + ram_.size()) return ram_[a - kRamFirst];
  // While the latch bit is set the array itself is hidden and a fixed value is read.
  if (in_eeprom(a)) return (regs_[kEeprog] & 0x02) ? 0xFF : eeprom_[a];
  if (in_eprom(a)) return (regs_[kProg] & 0x04) ? 0x00 : std::uint8_t(eprom_cells_.read(a));
  return m_.unimplemented;
}

// Tells the core which addresses can be read once in place of many times. The SCI data register
// cannot, since reading it drops the received flag.
bool Hc705Mcu::steady(std::uint16_t a) const { return a != kScdr; }

void Hc705Mcu::write(std::uint16_t a, std::uint8_t v) {
  if (a < 0x20) {
    if (a == kScdr) {
      sci_tdr_ = v;
      if (!sci_shift_) sci_start_shift();
    } else if (a == kEeprog && !m_.ports) {
      // With ports this address is the direction register of port 3, so it controls the EEPROM on
      // parts without ports.
      eeprom_control(v);
    } else if (a == kProg) {
      eprom_control(v);
    } else if (a != kScsr) {
      regs_[a] = v;
    }
    return;
  }
  if (a >= kRamFirst && a < kRamFirst + ram_.size()) {
    ram_[a - kRamFirst] = v;
    return;
  }
  // A byte is latched while the latch bit is on and the programming bit is off. A later write
  // replaces it, and the cell is unchanged until the pulse ends.
  if (in_eeprom(a) && (regs_[kEeprog] & 0x03) == 0x02) ee_latch_ = Latched{a, v};
  if (in_eprom(a) && (regs_[kProg] & 0x05) == 0x04) ep_latch_ = Latched{a, v};
}

void Hc705Mcu::set_vpp(int mv) {
  vpp_mv_ = mv;
  // The extremes over the whole pulse are kept, so a short dip or spike in the supply still spoils
  // it.
  if (ep_since_) {
    ep_min_mv_ = std::min(ep_min_mv_, mv);
    ep_max_mv_ = std::max(ep_max_mv_, mv);
  }
  if (ee_since_) ee_min_mv_ = std::min(ee_min_mv_, mv);
}

// A pulse runs while bits 05h are both set and needs a latched byte at its start. When either bit
// drops, the width and the voltage extremes decide whether the cell is programmed.
void Hc705Mcu::eprom_control(std::uint8_t v) {
  const bool was_on = ep_since_.has_value(), on = (v & 0x05) == 0x05;
  regs_[kProg] = v;
  if (!was_on && on && ep_latch_) {
    ep_since_ = cpu_ns_;
    ep_min_mv_ = ep_max_mv_ = vpp_mv_;
  }
  if (was_on && !on) {
    const std::uint64_t width = cpu_ns_ - *ep_since_;
    ep_since_.reset();
    if (ep_latch_ && width >= m_.eprom_pulse_ns && ep_min_mv_ >= m_.vpp_min_mv && ep_max_mv_ <= m_.vpp_max_mv) {
      eprom_cells_.pulse(ep_latch_->address, ep_latch_->data, width);
      ++eprom_pulses_;
    }
  }
  // Released after the pulse is judged, because a single write of 0 ends the pulse and drops the
  // latch together.
  if (!(v & 0x04)) ep_latch_.reset();
}

// Bits 03h time the pulse and bits 0Ch choose the action: both set erase every range, 04h alone
// erases the latched byte, otherwise the byte is programmed. The choice is taken from the old
// value, since the closing write may already have cleared it.
void Hc705Mcu::eeprom_control(std::uint8_t v) {
  const std::uint8_t old = regs_[kEeprog];
  regs_[kEeprog] = v;
  const bool was_on = (old & 0x03) == 0x03, on = (v & 0x03) == 0x03;
  // Bulk erase needs no latched byte, but its bits must be set beforehand: 0Eh then 0Fh starts it.
  if (!was_on && on && (ee_latch_ || (old & 0x0C) == 0x0C)) {
    ee_since_ = cpu_ns_;
    ee_min_mv_ = vpp_mv_;
  }
  if (was_on && !on && ee_since_) {
    const bool long_enough = cpu_ns_ - *ee_since_ >= kEepromNs;
    const bool supplied = !m_.eeprom_needs_vpp || (ee_min_mv_ >= m_.vpp_min_mv && vpp_ok());
    ee_since_.reset();
    // Counts failed pulses too, unlike eprom_pulses_.
    ++eeprom_cycles_;
    if (long_enough && supplied) {
      if ((old & 0x0C) == 0x0C) {
        for (const Hc705Range& r : m_.eeprom)
          if (r.first <= r.last) std::fill(eeprom_.begin() + r.first, eeprom_.begin() + r.last + 1, 0xFF);
      } else if (ee_latch_ && (old & 0x04)) {
        eeprom_[ee_latch_->address] = 0xFF;
      } else if (ee_latch_) {
        std::uint8_t& cell = eeprom_[ee_latch_->address];
        // Programming can only clear bits: F0h programmed with 3Ch gives 30h, or B0h if bit 7 is
        // stuck.
        cell = std::uint8_t(cell & (ee_latch_->data | stuck_bits(ee_latch_->address)));
      }
    }
  }
  if (!(v & 0x02)) ee_latch_.reset();
}

void Hc705Mcu::sci_start_shift() {
  if (!sci_tdr_) return;
  SerialChar c;
  c.bit_ns = kSciBitNs;
  // Ten bit times cover start, eight data bits and stop, 1,041,670 ns in all, counted from the end
  // of the previous character if the line is still busy.
  c.end_ns = std::max(cpu_ns_, sci_line_free_ns_) + 10 * kSciBitNs;
  c.value = *sci_tdr_;
  sci_tdr_.reset();
  sci_line_free_ns_ = c.end_ns;
  sci_shift_ = c;
}

// Handles both directions in order of end time, the USART first on a tie. It loops because a
// finished character may start another that also ends by `until`.
void Hc705Mcu::deliver(std::uint64_t until) {
  for (;;) {
    const auto usart_end = usart_.next_transmit_end();
    const bool usart_due = usart_end && *usart_end <= until;
    const bool sci_due = sci_shift_ && sci_shift_->end_ns <= until;
    if (!usart_due && !sci_due) return;
    if (usart_due && (!sci_due || *usart_end <= sci_shift_->end_ns)) {
      const SerialChar c = *usart_.transmit(until);
      if (!on_) continue;
      // A character at the wrong rate or length arrives as 0 instead of being lost.
      std::uint8_t value = bit_times_match(kSciBitNs, c) && c.data_bits == 8 ? c.value : 0;
      if (faults_.noise && *faults_.noise == ++received_chars_) value ^= 0x01;
      // In a counted download with no length yet, the first character is the length and is not
      // stored.
      if (downloading_ && counting_ && !counted_) {
        counted_ = value;
      } else if (downloading_) {
        // Bytes beyond the loader's room are dropped, but still restart the idle time.
        if (download_at_ < kLoaderStart + m_.loader_room) ram_[download_at_++ - kRamFirst] = value;
        last_char_ns_ = c.end_ns;
        if (counting_ && download_at_ - kLoaderStart >= *counted_) run(c.end_ns);
      } else if (running_) {
        rdr_ = value;
        rdrf_ = true;
      }
    } else {
      const SerialChar c = *sci_shift_;
      sci_shift_.reset();
      ++sent_chars_;
      if (!faults_.nosync) usart_.receive(c);
      if (sci_tdr_) sci_start_shift();
      feed_dump();
    }
  }
}

// Keeps the transmit register filled. With the shifter idle the first byte moves straight on, so
// two bytes are taken at the start; empty ranges are skipped.
void Hc705Mcu::feed_dump() {
  while (dump_ && !dump_->done && !sci_tdr_) {
    const Hc705Range& r = m_.eprom[dump_->range];
    if (r.first > r.last || dump_->next > r.last) {
      if (++dump_->range == m_.eprom.size()) {
        dump_->done = true;
        return;
      }
      dump_->next = m_.eprom[dump_->range].first;
      continue;
    }
    sci_tdr_ = memory(std::uint16_t(dump_->next++));
    if (!sci_shift_) sci_start_shift();
  }
}

void Hc705Mcu::dump_eprom(std::uint64_t now) {
  cpu_ns_ = now;
  running_ = downloading_ = false;
  // The part must have at least one EPROM range.
  dump_ = Dump{0, m_.eprom[0].first, false};
  feed_dump();
}

void Hc705Mcu::set_port(int port, std::uint8_t data, std::uint8_t direction) {
  regs_[port & 3] = data;
  if (m_.ports) regs_[4 + (port & 3)] = direction;
}

// Open pulses are forgotten without being judged, so they program nothing.
void Hc705Mcu::clear_state() {
  std::fill(std::begin(regs_), std::end(regs_), 0);
  ep_latch_.reset();
  ee_latch_.reset();
  ep_since_.reset();
  ee_since_.reset();
}

// Both switching on and switching off clear RAM and serial state, while EEPROM and EPROM keep
// their contents. Repeating the present state does nothing.
void Hc705Mcu::power(bool on) {
  if (on == on_) return;
  on_ = on;
  running_ = downloading_ = false;
  dump_.reset();
  std::fill(ram_.begin(), ram_.end(), 0);
  clear_state();
  sci_tdr_.reset();
  sci_shift_.reset();
  rdrf_ = false;
}

// Unlike power, this keeps RAM and any character being shifted.
void Hc705Mcu::hold() {
  running_ = downloading_ = false;
  dump_.reset();
  clear_state();
}

void Hc705Mcu::download(std::uint64_t now, bool run_after_idle) {
  cpu_ns_ = now;
  running_ = false;
  dump_.reset();
  downloading_ = true;
  run_after_idle_ = run_after_idle;
  counting_ = false;
  counted_.reset();
  download_at_ = kLoaderStart;
}

void Hc705Mcu::download_counted(std::uint64_t now) {
  download(now, false);
  // Must follow download, which clears counting_ and the length.
  counting_ = true;
}

void Hc705Mcu::download_length(std::uint64_t now, int length) {
  download(now, false);
  counting_ = true;
  counted_ = length;
}

void Hc705Mcu::run(std::uint64_t now) {
  cpu_ns_ = std::max(cpu_ns_, now);
  downloading_ = false;
  // Called before the core is reset, so memory it fills is ready for the first instruction.
  if (before_run_) before_run_();
  running_ = true;
  stop_reported_ = false;
  core_.reset(0);  // the vector is the bootstrap firmware's: the loader's start
  core_.registers().pc = kLoaderStart;
}

void Hc705Mcu::load_ram(std::span<const std::uint8_t> bytes) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), m_.loader_room);
  std::copy_n(bytes.begin(), n, ram_.begin() + (kLoaderStart - kRamFirst));
}

std::optional<std::string> Hc705Mcu::advance(std::uint64_t now) {
  if (downloading_) deliver(now);
  // Tested again because deliver may have reached the count and called run.
  if (downloading_) {
    const bool idle = download_at_ > kLoaderStart &&
                      (now - last_char_ns_ >= kDownloadIdleNs || download_at_ == kLoaderStart + m_.loader_room);
    if (!run_after_idle_ || !idle) {
      cpu_ns_ = now;
      return std::nullopt;
    }
    // If the room filled up early this start lies ahead of `now`, and the loader waits for later
    // calls.
    run(last_char_ns_ + kDownloadIdleNs);
  }
  // The USART's schedule changes only in deliver (the programmer writes it between
  // advances), the SCI's when the loader writes its data register: a character is
  // looked for only when one is due.
  std::optional<std::uint64_t> usart_end = usart_.next_transmit_end();
  while (running_ && !core_.halted() && cpu_ns_ < now) {
    if ((usart_end && *usart_end <= cpu_ns_) || (sci_shift_ && sci_shift_->end_ns <= cpu_ns_)) {
      deliver(cpu_ns_);
      usart_end = usart_.next_transmit_end();
    }
    // Idle loops run at once up to the next character or `now`, whichever comes first.
    std::uint64_t until = now;
    if (usart_end) until = std::min(until, *usart_end);
    if (sci_shift_) until = std::min(until, sci_shift_->end_ns);
    // Rounded up, so a gap shorter than one cycle still lets the core move on.
    const std::uint64_t cycles = core_.step_within((until - cpu_ns_ + kCycleNs - 1) / kCycleNs);
    if (cycles == 0) break;
    cpu_ns_ += cycles * kCycleNs;
  }
  // The last instruction may have carried the clock past `now`; that lead is kept for the next
  // call.
  cpu_ns_ = std::max(cpu_ns_, now);
  deliver(now);
  if (running_ && core_.stopped() && !stop_reported_) {
    // A stop is reported once for each run.
    stop_reported_ = true;
    return *core_.stopped();
  }
  return std::nullopt;
}

}  // namespace sim::chips
