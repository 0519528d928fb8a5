#include "sim/chips/hc705b.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kAdaptorVcc = 32, kVdd1 = 28, kVdd2 = 30, kVpp = 29, kIrq = 31, kReset = 17;
constexpr int kMode0 = 23, kMode1 = 24, kSramWe = 26, kSramOe = 27;
constexpr int kUsartReset = 10, kRxRdy = 11, kTxRdy = 12, kUsartControl = 13, kUsartRd = 14, kUsartWr = 15,
              kUsartCs = 16;
constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr std::uint64_t kUsartClockHz = 153'600;
constexpr std::uint64_t kSciBitNs = 104'167;  // 9600 baud
constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kEpromPulseNs = 4 * kMs, kEepromNs = 10 * kMs, kDownloadIdleNs = 20 * kMs;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;
constexpr int kVppMinMv = 15000, kVppMaxMv = 17000;
constexpr std::uint16_t kRamFirst = 0x0050, kLoaderStart = 0x0050, kLoaderRoom = 0xAA;  // 0050h-00F9h, the stack above
constexpr std::uint8_t kScsr = 0x10, kScdr = 0x11, kEeprog = 0x07, kProg = 0x1C;
constexpr int kVppRule = 0, kIrqRule = 1, kLogicRule = 2;

constexpr Hc705Range kNone{1, 0};
constexpr Hc705Range kEeprom{0x0100, 0x01FF};
const Hc705bKind kKinds[] = {
    {.name = "mc68hc705b5", .size = 0x2000,
     .eprom = {{{0x0020, 0x004F}, {0x0100, 0x01FF}, {0x0800, 0x1EFD}, {0x1FF2, 0x1FFF}}},
     .eeprom = {{kNone, kNone, kNone, kNone}}},
    {.name = "mc68hc805b6", .size = 0x2000, .eprom = {{kNone, kNone, kNone, kNone}},
     .eeprom = {{{0x0020, 0x004F}, kEeprom, {0x0800, 0x1EFF}, {0x1FF2, 0x1FFF}}}, .vpp_abs_max_mv = 20500,
     .unimplemented = 0xFF},
    {.name = "mc68hc705b16", .size = 0x4000,
     .eprom = {{{0x0020, 0x004F}, {0x0300, 0x3DFE}, {0x3FF0, 0x3FFF}, kNone}},
     .eeprom = {{kEeprom, kNone, kNone, kNone}}},
    {.name = "mc68hc705x32", .size = 0x8000,
     .eprom = {{{0x0400, 0x7DFF}, {0x7FDE, 0x7FDE}, {0x7FF0, 0x7FFF}, kNone}},
     .eeprom = {{kEeprom, kNone, kNone, kNone}}},
    {.name = "mc68hc05b6", .size = 0x2000, .eprom = {{kNone, kNone, kNone, kNone}},
     .eeprom = {{kEeprom, kNone, kNone, kNone}}, .vpp_abs_max_mv = 7000, .unimplemented = 0xFF},
};

PartRules hc705b_rules(int vpp_abs_max_mv) {
  PartRules r;
  r.supply = {"VCC (socket pin 32)", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"VPP (socket pin 29)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 31)", 10000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

EpromPart eprom_part(const Hc705bKind& kind, const std::vector<Cell>& stuck) {
  EpromPart p;
  p.cells = kind.size;
  p.first = 0;
  p.pulse_ns = kEpromPulseNs;
  p.vpp_min_mv = kVppMinMv;
  p.vpp_max_mv = kVppMaxMv;
  p.vpp_abs_max_mv = kind.vpp_abs_max_mv;
  p.erased_zero = true;
  p.stuck = stuck;
  return p;
}

}  // namespace

const Hc705bKind* hc705b_kind(std::string_view name) {
  for (const Hc705bKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

Hc705bPart::Hc705bPart(const Hc705bKind& kind, Hc705bFaults faults)
    : kind_(kind),
      faults_(std::move(faults)),
      core_(*this),
      usart_(kUsartClockHz),
      rules_(hc705b_rules(kind.vpp_abs_max_mv)),
      eeprom_(kind.size, 0xFF),
      eprom_cells_(eprom_part(kind, faults_.stuck)) {
  sram_.fill(0xFF);
}

bool Hc705bPart::in_eprom(std::uint16_t a) const {
  return std::any_of(kind_.eprom.begin(), kind_.eprom.end(), [a](const Hc705Range& r) { return r.holds(a); });
}

bool Hc705bPart::in_eeprom(std::uint16_t a) const {
  return std::any_of(kind_.eeprom.begin(), kind_.eeprom.end(), [a](const Hc705Range& r) { return r.holds(a); });
}

std::uint8_t Hc705bPart::stuck_bits(std::uint16_t a) const {
  std::uint8_t bits = 0;
  for (const Cell& c : faults_.stuck)
    if (c.row == a) bits = std::uint8_t(bits | 1u << c.bit);
  return bits;
}

std::uint8_t Hc705bPart::memory(std::uint16_t a) const {
  if (in_eeprom(a)) return eeprom_[a];
  if (in_eprom(a)) return std::uint8_t(eprom_cells_.read(a));
  return kind_.unimplemented;
}

void Hc705bPart::preset(std::uint16_t a, std::uint8_t value) {
  if (in_eeprom(a)) eeprom_[a] = value;
  if (in_eprom(a)) eprom_cells_.pulse(a, value, kEpromPulseNs);
}

std::uint8_t Hc705bPart::read(std::uint16_t a) {
  if (a < 0x20) {
    if (a == kScsr) {
      std::uint8_t s = 0;
      if (!sci_tdr_) s |= 0x80;
      if (!sci_tdr_ && !sci_shift_) s |= 0x40;
      if (rdrf_) s |= 0x20;
      return s;
    }
    if (a == kScdr) {
      rdrf_ = false;
      return rdr_;
    }
    return regs_[a];
  }
  if (a >= kRamFirst && a < kRamFirst + ram_.size()) return ram_[a - kRamFirst];
  if (in_eeprom(a)) return (regs_[kEeprog] & 0x02) ? 0xFF : eeprom_[a];
  if (in_eprom(a)) return (regs_[kProg] & 0x04) ? 0x00 : std::uint8_t(eprom_cells_.read(a));
  return kind_.unimplemented;
}

void Hc705bPart::write(std::uint16_t a, std::uint8_t v) {
  if (a < 0x20) {
    if (a == kScdr) {
      sci_tdr_ = v;
      if (!sci_shift_) sci_start_shift();
    } else if (a == kEeprog) {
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
  if (in_eeprom(a) && (regs_[kEeprog] & 0x03) == 0x02) ee_latch_ = Latched{a, v};
  if (in_eprom(a) && (regs_[kProg] & 0x05) == 0x04) ep_latch_ = Latched{a, v};
}

void Hc705bPart::eprom_control(std::uint8_t v) {
  const bool was_on = ep_since_.has_value(), on = (v & 0x05) == 0x05;
  regs_[kProg] = v;
  if (!was_on && on && ep_latch_) {
    ep_since_ = cpu_ns_;
    ep_min_mv_ = ep_max_mv_ = vpp_mv_;
  }
  if (was_on && !on) {
    const std::uint64_t width = cpu_ns_ - *ep_since_;
    ep_since_.reset();
    if (ep_latch_ && width >= kEpromPulseNs && ep_min_mv_ >= kVppMinMv && ep_max_mv_ <= kVppMaxMv) {
      eprom_cells_.pulse(ep_latch_->address, ep_latch_->data, width);
      ++eprom_pulses_;
    }
  }
  if (!(v & 0x04)) ep_latch_.reset();
}

void Hc705bPart::eeprom_control(std::uint8_t v) {
  const std::uint8_t old = regs_[kEeprog];
  regs_[kEeprog] = v;
  const bool was_on = (old & 0x03) == 0x03, on = (v & 0x03) == 0x03;
  if (!was_on && on && (ee_latch_ || (old & 0x0C) == 0x0C)) ee_since_ = cpu_ns_;
  if (was_on && !on && ee_since_) {
    const bool long_enough = cpu_ns_ - *ee_since_ >= kEepromNs;
    ee_since_.reset();
    ++eeprom_cycles_;
    if (long_enough) {
      if ((old & 0x0C) == 0x0C) {
        for (const Hc705Range& r : kind_.eeprom)
          if (r.first <= r.last) std::fill(eeprom_.begin() + r.first, eeprom_.begin() + r.last + 1, 0xFF);
      } else if (ee_latch_ && (old & 0x04)) {
        eeprom_[ee_latch_->address] = 0xFF;
      } else if (ee_latch_) {
        std::uint8_t& cell = eeprom_[ee_latch_->address];
        cell = std::uint8_t(cell & (ee_latch_->data | stuck_bits(ee_latch_->address)));
      }
    }
  }
  if (!(v & 0x02)) ee_latch_.reset();
}

void Hc705bPart::sci_start_shift() {
  if (!sci_tdr_) return;
  SerialChar c;
  c.bit_ns = kSciBitNs;
  c.end_ns = std::max(cpu_ns_, sci_line_free_ns_) + 10 * kSciBitNs;
  c.value = *sci_tdr_;
  sci_tdr_.reset();
  sci_line_free_ns_ = c.end_ns;
  sci_shift_ = c;
}

void Hc705bPart::deliver(std::uint64_t until) {
  for (;;) {
    const auto usart_end = usart_.next_transmit_end();
    const bool usart_due = usart_end && *usart_end <= until;
    const bool sci_due = sci_shift_ && sci_shift_->end_ns <= until;
    if (!usart_due && !sci_due) return;
    if (usart_due && (!sci_due || *usart_end <= sci_shift_->end_ns)) {
      const SerialChar c = *usart_.transmit(until);
      if (!part_on_) continue;
      std::uint8_t value = bit_times_match(kSciBitNs, c) && c.data_bits == 8 ? c.value : 0;
      if (faults_.noise && *faults_.noise == ++received_chars_) value ^= 0x01;
      if (downloading_) {
        if (download_at_ < kLoaderStart + kLoaderRoom) ram_[download_at_++ - kRamFirst] = value;
        last_char_ns_ = c.end_ns;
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
    }
  }
}

void Hc705bPart::run_loader() {
  downloading_ = false;
  running_ = true;
  stop_reported_ = false;
  core_.reset(0);  // the vector is the bootstrap firmware's: the loader's start
  core_.registers().pc = kLoaderStart;
}

void Hc705bPart::advance(Socket& socket, std::uint64_t now) {
  if (downloading_) {
    deliver(now);
    if (download_at_ > kLoaderStart && (now - last_char_ns_ >= kDownloadIdleNs || download_at_ == kLoaderStart + kLoaderRoom)) {
      cpu_ns_ = std::max(last_char_ns_ + kDownloadIdleNs, cpu_ns_);
      run_loader();
    } else {
      cpu_ns_ = now;
      return;
    }
  }
  while (running_ && !core_.halted() && cpu_ns_ < now) {
    deliver(cpu_ns_);
    const int cycles = core_.step();
    if (cycles == 0) break;
    cpu_ns_ += std::uint64_t(cycles) * kCycleNs;
  }
  cpu_ns_ = std::max(cpu_ns_, now);
  deliver(now);
  if (running_ && core_.stopped() && !stop_reported_) {
    stop_reported_ = true;
    socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *core_.stopped(), ""});
  }
}

void Hc705bPart::power(Socket& socket, bool adaptor_on, bool part_on) {
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    usart_.reset();
    if (!adaptor_on) {
      sram_.fill(0xFF);  // the SRAM forgets without its supply
      socket.release(kDataPins | latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy));
    }
  }
  if (part_on != part_on_) {
    part_on_ = part_on;
    running_ = downloading_ = false;
    ram_.fill(0);
    std::fill(std::begin(regs_), std::end(regs_), 0);
    sci_tdr_.reset();
    sci_shift_.reset();
    rdrf_ = false;
    ep_latch_.reset();
    ee_latch_.reset();
    ep_since_.reset();
    ee_since_.reset();
  }
}

void Hc705bPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  std::fill(std::begin(regs_), std::end(regs_), 0);
  ep_latch_.reset();
  ee_latch_.reset();
  cpu_ns_ = now;
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv) return;  // the user's program: not modelled
  const bool mode1 = l.high(kMode1), mode0 = l.high(kMode0);
  if (mode1 && !mode0) {
    if (l.high(kSramOe)) return;  // the loader memory does not answer: the firmware finds no loader
    const int n = std::min<int>(sram_[0], kLoaderRoom);
    for (int i = 0; i < n; ++i) ram_[std::size_t(kLoaderStart - kRamFirst + i)] = sram_[std::size_t(i + 1)];
    run_loader();
  } else if (mode0) {
    downloading_ = true;
    download_at_ = kLoaderStart;
  }
}

void Hc705bPart::adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const std::uint8_t address = std::uint8_t(l.ttl);
  const std::uint8_t data = std::uint8_t(l.ttl >> 32);
  const bool we_low = !l.high(kSramWe);
  if (we_low) sram_[address] = data;  // the write ends with the data last on the bus
  we_low_ = we_low;
  std::optional<std::uint8_t> out;
  if (!l.high(kSramOe) && !we_low) {
    std::uint8_t v = sram_[address];
    if (faults_.sram_fault && *faults_.sram_fault == address) v ^= 0x01;
    out = v;
  }
  if (l.high(kUsartReset)) {
    usart_.reset();
  } else {
    const auto u = usart_.bus(now, !l.high(kUsartCs), l.high(kUsartControl), !l.high(kUsartRd), !l.high(kUsartWr), data);
    if (u) out = u;
  }
  if (out)
    socket.drive(kDataPins, std::uint64_t(*out) << 32);
  else
    socket.release(kDataPins);
}

void Hc705bPart::drive_outputs(Socket& socket) {
  if (!adaptor_on_) return;
  const bool rx = usart_.rxrdy(), tx = usart_.txrdy();
  socket.drive(latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy),
               (rx ? latch::pin_bit(kRxRdy) : 0) | (tx ? latch::pin_bit(kTxRdy) : 0));
}

void Hc705bPart::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vcc = l.vcc_on(kAdaptorVcc);
  const int vdd = std::min(l.vcc_on(kVdd1), l.vcc_on(kVdd2));
  vpp_mv_ = l.max_mv(latch::pin_bit(kVpp));
  vpp_peak_mv_ = std::max(vpp_peak_mv_, vpp_mv_);
  int levels[3] = {};
  levels[kVppRule] = vpp_mv_;
  levels[kIrqRule] = l.max_mv(latch::pin_bit(kIrq));
  levels[kLogicRule] = l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVpp) | latch::pin_bit(kIrq)));
  rules_.check(now, vcc, levels);
  if (ep_since_) {
    ep_min_mv_ = std::min(ep_min_mv_, vpp_mv_);
    ep_max_mv_ = std::max(ep_max_mv_, vpp_mv_);
  }
  const bool adaptor_on = vcc >= kVddMinMv && vcc <= kVddMaxMv;
  power(socket, adaptor_on, adaptor_on && vdd >= kVddMinMv && vdd <= kVddMaxMv);
  if (!adaptor_on_) {
    forward_breaches(socket);
    return;
  }
  const bool reset_low = !l.high(kReset);
  if (reset_low || !part_on_) {
    running_ = downloading_ = false;
  } else if (reset_low_) {
    leave_reset(l, now);
  }
  reset_low_ = reset_low || !part_on_;
  adaptor_bus(socket, l, now);
  drive_outputs(socket);
  forward_breaches(socket);
}

void Hc705bPart::before_read(Socket& socket, int) {
  if (!adaptor_on_) return;
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

void Hc705bPart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc705bPart> make_hc705b_part(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part) return nullptr;
  const PartDescription& d = *part;
  const Hc705bKind* kind = hc705b_kind(d.kind);
  if (!kind || d.faults.id || !d.faults.slow.empty() || d.faults.pulse_ms || d.faults.secured) return nullptr;
  Hc705bFaults faults;
  faults.stuck = d.faults.stuck;
  for (const auto& [key, value] : d.flags) {
    if (key == "nosync" && value.empty()) {
      faults.nosync = true;
    } else if (key == "sramfault") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 0 || *n > 255) return nullptr;
      faults.sram_fault = int(*n);
    } else if (key == "noise") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1) return nullptr;
      faults.noise = int(*n);
    } else {
      return nullptr;
    }
  }
  return std::make_unique<Hc705bPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
