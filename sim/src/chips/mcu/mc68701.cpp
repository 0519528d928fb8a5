/*
 * Simulates a microcontroller that runs its own bootstrap loader and talks to the programmer over
 * an eight-bit port with strobe and ready lines. latch_changed follows supply, mode voltage and
 * strobe edges: a falling edge raises the acknowledge or steps the blank report, and a rising edge
 * takes a command or data byte or puts out the next byte. Program pulses and the blank scan end by
 * simulated time, so before_read also brings the outputs up to date. Programming and reading share
 * one offset, which starts at 0 on entry to the bootstrap mode.
 */
#include "sim/chips/mcu/mc68701.hpp"

#include <algorithm>
#include <array>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVcc = 1, kStrobe = 2, kReady = 3, kMode = 5;
// Position in this array is the bit number, and the pins are not contiguous: byte 0x11 is pins 4
// and 21. port_byte and port_levels both depend on this order.
constexpr std::array<int, 8> kPortPins{4, 6, 7, 8, 21, 22, 23, 24};
constexpr int kModeHighMv = 4000;
constexpr int kVppMinMv = 20000, kVppMaxMv = 22000;
constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kByteOverheadNs = 500'000;
constexpr std::uint64_t kBlankScanNs = 200 * kMs;

PartRules mc68701_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 1)", 4500, 5500, 7000};
  r.pins = {{"MODE/VPP (socket pin 5)", 22500, 10000}, {"logic", 7000, 0}};
  r.order = {kMs, 0};
  return r;
}

std::uint64_t port_mask() { return pin_mask(kPortPins.data(), kPortPins.size()); }

std::uint8_t port_byte(std::uint64_t levels) {
  std::uint8_t v = 0;
  for (std::size_t b = 0; b < kPortPins.size(); ++b)
    if (levels & latch::pin_bit(kPortPins[b])) v |= std::uint8_t(1u << b);
  return v;
}

std::uint64_t port_levels(std::uint8_t v) {
  std::uint64_t levels = 0;
  for (std::size_t b = 0; b < kPortPins.size(); ++b)
    if (v >> b & 1) levels |= latch::pin_bit(kPortPins[b]);
  return levels;
}

// The pulse length a program command asks for, 0 for any other byte.
int program_ms(const Mc68701Kind& kind, std::uint8_t command) {
  const std::array<std::uint8_t, 3> codes = kind.u4 ? std::array<std::uint8_t, 3>{0xCC, 0xDD, 0xEE}
                                                     : std::array<std::uint8_t, 3>{0x77, 0x88, 0x99};
  // Runs parallel to codes: 0xDD on a u4 part, or 0x88 on the other, gives 40 ms.
  const std::array<int, 3> ms{50, 40, 30};
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == command) return ms[i];
  return 0;
}

}  // namespace

Mc68701Chip::Mc68701Chip(Mc68701Kind kind, EpromPart cells, std::optional<int> status, std::optional<int> halt_after)
    : kind_(kind), cells_(std::move(cells)), rules_(mc68701_rules()), status_(status), halt_after_(halt_after) {}

void Mc68701Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vcc = l.vcc_on(kVcc);
  const int mode_mv = l.max_mv(latch::pin_bit(kMode));
  const int pins[] = {mode_mv, l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVcc) | latch::pin_bit(kMode)))};
  rules_.check(now, vcc, pins);

  const bool bootstrap =
      vcc >= 4500 && vcc <= 5500 && mode_mv >= kModeHighMv && !l.high(30) && !l.high(18) && l.high(19);
  // Leaving the mode discards a running pulse without touching its cell and frees the outputs. The
  // commands_ log is kept.
  if (!bootstrap) {
    state_ = State::Off;
    pulse_.reset();
    ack_ = false;
    port_out_.reset();
    socket.release(latch::pin_bit(kReady) | port_mask());
    forward_breaches(socket);
    return;
  }
  if (state_ == State::Off) {
    state_ = State::Command;
    // A strobe that is low on entry is taken as the resting level, so it does not count as a
    // falling edge.
    strobe_low_ = !l.high(kStrobe);
    next_ = 0;
    data_bytes_ = 0;
  }
  // The new level is merged before finish_pulse, so the voltage seen in the call that completes a
  // pulse still counts for it.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, mode_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, mode_mv);
  }
  // Finishing an elapsed pulse ahead of the edge handling lets a strobe in this same call deliver
  // the next byte instead of finding the part busy.
  finish_pulse(now);

  const bool low = !l.high(kStrobe);
  if (low && !strobe_low_) {
    switch (state_) {
      case State::Command:
      case State::Accept:
      case State::Program:
      case State::Read: ack_ = true; break;
      case State::BlankStatus:
        // The first address that is not blank follows in two steps: low byte on this falling edge,
        // high byte on the next rising edge. Address 0xF812 gives 0x12, then 0xF8. A fixed status_
        // suppresses this report.
        if (first_not_blank_ && !status_) {
          port_out_ = std::uint8_t(kind_.eprom_start() + *first_not_blank_);
          state_ = State::BlankLow;
        }
        break;
      case State::BlankHigh:
        port_out_.reset();
        state_ = State::Command;
        break;
      default: break;
    }
  } else if (!low && strobe_low_) {
    // The port is sampled as the strobe rises, so the programmer's byte must still be there at
    // that moment.
    rising_edge(socket, now, port_byte(socket.levels()));
  }
  strobe_low_ = low;
  update_outputs(socket, now);
  forward_breaches(socket);
}

void Mc68701Chip::rising_edge(Socket& socket, std::uint64_t now, std::uint8_t port) {
  // The test uses the count before this strobe: with halt_after_ at 2, two data bytes complete and
  // the third strobe halts the part. A value of 0 halts it at the first data strobe.
  const bool halting = halt_after_ && data_bytes_ >= *halt_after_;
  switch (state_) {
    case State::Command:
      ack_ = false;
      take_command(port, now);
      break;
    case State::Accept:
      // Until MODE reaches 20 V the acknowledge stays up and the state does not move, so the
      // programmer sees ready held low. The byte on the port is not used here.
      if (levels_->max_mv(latch::pin_bit(kMode)) >= kVppMinMv) {
        ack_ = false;
        state_ = State::Program;
      }
      break;
    case State::Program:
      ack_ = false;
      if (halting) {
        state_ = State::Halted;
        break;
      }
      if (pulse_) break;  // busy: the strobe is not taken
      // A 50 ms command keeps the part busy for 50.5 ms. next_ moves on in finish_pulse, not here,
      // so the pulse keeps the offset it started with.
      pulse_ = Pulse{now, now + std::uint64_t(pulse_ms_) * kMs + kByteOverheadNs, next_, port,
                     levels_->max_mv(latch::pin_bit(kMode)), levels_->max_mv(latch::pin_bit(kMode))};
      break;
    case State::Read:
      ack_ = false;
      if (halting) {
        state_ = State::Halted;
        port_out_.reset();
        break;
      }
      port_out_ = byte(next_++);
      ++data_bytes_;
      break;
    case State::BlankLow:
      port_out_ = std::uint8_t((kind_.eprom_start() + *first_not_blank_) >> 8);
      state_ = State::BlankHigh;
      break;
    default: break;
  }
  (void)socket;
}

void Mc68701Chip::take_command(std::uint8_t command, std::uint64_t now) {
  // Unknown bytes are logged as well, but leave the state at Command.
  commands_.push_back(command);
  const std::uint8_t read = kind_.u4 ? 0xAA : 0x66, blank = kind_.u4 ? 0xBB : 0x55;
  if (const int ms = program_ms(kind_, command)) {
    pulse_ms_ = ms;
    state_ = State::Accept;
  } else if (command == read) {
    state_ = State::Read;
  } else if (command == blank) {
    first_not_blank_.reset();
    // The result is fixed when the command arrives; blank_ready_ns_ merely holds back its
    // appearance for 200 ms.
    for (std::uint32_t a = 0; a < kind_.bytes() && !first_not_blank_; ++a)
      if (byte(a) != 0xFF) first_not_blank_ = a;
    blank_ready_ns_ = now + kBlankScanNs;
    state_ = State::BlankScan;
  }
}

// Completes a pulse once its time is up and does nothing before that. The cells get the commanded
// length without the 0.5 ms overhead.
void Mc68701Chip::finish_pulse(std::uint64_t now) {
  if (!pulse_ || now < pulse_->end_ns) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  // The level fell away or rose too high during the pulse: the byte takes nothing.
  if (p.min_mv >= kVppMinMv && p.max_mv <= kVppMaxMv) cells_.pulse(p.offset, p.data, std::uint64_t(pulse_ms_) * kMs);
  // The offset advances even when the voltage spoiled the pulse, so later bytes still land at
  // their own addresses.
  ++next_;
  ++data_bytes_;
}

void Mc68701Chip::update_outputs(Socket& socket, std::uint64_t now) {
  finish_pulse(now);
  if (state_ == State::BlankScan && now >= blank_ready_ns_) {
    state_ = State::BlankStatus;
    const int status = status_.value_or(first_not_blank_ ? 0 : 1);
    // The status sits in bits 7 and 6 with the rest high: blank (1) gives 0x7F, not blank (0)
    // gives 0x3F.
    port_out_ = std::uint8_t((status & 3) << 6 | 0x3F);
  }
  // Ready stays low from the acknowledge through the whole pulse, which is how the programmer sees
  // that a byte is still being written.
  if (ack_ || pulse_)
    socket.drive(latch::pin_bit(kReady), 0);
  else
    socket.release(latch::pin_bit(kReady));
  if (port_out_)
    socket.drive(port_mask(), port_levels(*port_out_));
  else
    socket.release(port_mask());
}

// Time can pass with no change of levels, so a polling programmer would miss the end of a pulse or
// scan without this update.
void Mc68701Chip::before_read(Socket& socket, int) {
  if (state_ == State::Off) return;
  update_outputs(socket, socket.now_ns());
}

void Mc68701Chip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Mc68701Chip> make_mc68701_chip(std::string_view description) {
  // "KIND+FLAGS" is short for "KIND:KIND+FLAGS".
  std::string text(description);
  if (text.find(':') == std::string::npos) text = text.substr(0, text.find('+')) + ":" + text;
  std::string error;
  const auto model = parse_model_description(text, error);
  if (!model || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  Mc68701Kind kind;
  if (d.kind == "mc68701u4")
    kind.u4 = true;
  else if (d.kind != "mc68701")
    return nullptr;
  if (model->model != d.kind) return nullptr;
  EpromPart part;
  part.cells = kind.bytes();
  part.pulse_ns = 30 * kMs;
  part.longest_pulse_ns = 60 * kMs;
  part.vpp_min_mv = kVppMinMv;
  part.vpp_max_mv = kVppMaxMv;
  part.vpp_abs_max_mv = 22500;
  // Stuck cells and the pulse the part needs are its shared faults.
  FaultPlaces at = eprom_fault_places(part);
  // Slow cells are taken out of the accepted faults.
  at.slow = {};
  if (!apply_faults(d.faults, at, error)) return nullptr;
  std::optional<int> status, halt;
  // An unknown flag or a value out of range refuses the whole description.
  for (const auto& [key, value] : d.flags) {
    const auto n = parse_number(value, 10);
    if (key == "status" && n && *n >= 0 && *n <= 3)
      status = int(*n);
    else if (key == "halt" && n && *n >= 0)
      halt = int(*n);
    else
      return nullptr;
  }
  return std::make_unique<Mc68701Chip>(kind, std::move(part), status, halt);
}

}  // namespace sim::chips
