#include "upd75p/module.hpp"

namespace upd75p {
namespace {

using port::LatchLine;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE9 = 0xE9, kEA = 0xEA, kEE = 0xEE, kEF = 0xEF,
                       kF2 = 0xF2, kF7 = 0xF7;
constexpr std::array<LatchLine, 3> kOtherSelects{{{kE3, 0x02}, {kE3, 0x08}, {kE3, 0x20}}};

// The lines that differ by group.
struct Wiring {
  LatchLine strobe, select0, reset;
};
constexpr Wiring kGroupA{{kE0, 0x10}, {kE0, 0x20}, {kE0, 0x80}};
constexpr Wiring kGroupB{{kE1, 0x80}, {kE1, 0x40}, {kE2, 0x10}};
const Wiring& wiring(const Selected& t) { return t.group == Group::A ? kGroupA : kGroupB; }

constexpr int kClockPulses = 4;
constexpr std::uint16_t kVhh = 83, kEntryVcc = 125, kEntryVop = 52;
constexpr std::uint16_t kSwitchSettleMs = 600, kStepMs = 200;
constexpr std::uint8_t kBlankA = 0xFF, kBlankB = 0x00;

mcu_eprom::WalkRule program_rule() {
  mcu_eprom::WalkRule r;
  r.poll_mask = 0x0F;
  r.on_counter = true;
  r.show_counter = true;
  r.counter_row = 8;
  r.counter_column = 72;
  return r;
}

}  // namespace

Upd75pModule::Upd75pModule(port::Port& port, console::Console& console, Inputs in)
    : PortControl(port), in_(std::move(in)), engine_(port, console) {}

void Upd75pModule::vhh(const Selected& t, bool on) {
  if (t.group == Group::A) port().lines.drive({kF2, 0x10}, on);
  if (on) port().delays.waitms(kSwitchSettleMs);
}

void Upd75pModule::vcc(const Selected& t, bool on) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    if (on) {
      l.load(kEF, 0x00);
      l.drive({kEE, 0x20}, true);
    } else {
      l.load(kEE, 0x00);
    }
  } else {
    if (on) l.load(kEF, 0xC0);
    l.drive({kF7, 0x02}, on);
  }
  if (on) port().delays.waitms(kSwitchSettleMs);
}

void Upd75pModule::vop(const Selected& t, bool on) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    if (on) l.lower({kE2, 0x80});
    l.drive({kEA, 0x02}, on);
  } else {
    // The TTL pin beside the Vpp pin held low: pin 9 for Vpp on pin 11, and the reverse.
    const auto vpp_bit = std::uint8_t(1u << t.group_b_vpp_bit);
    if (on) l.lower({kE1, std::uint8_t(vpp_bit == 0x04 ? 0x01 : 0x04)});
    l.drive({kE9, vpp_bit}, on);
  }
  if (on) port().delays.waitms(kSwitchSettleMs);
}

void Upd75pModule::setmode(const Selected& t) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    l.stage({kE0, 0x28}, true);
    l.stage({kE0, 0x14}, false);
    l.write({kE0, 0});
  } else {
    l.stage({kE1, 0x80}, false);
    l.stage({kE1, 0x40}, true);
    l.write({kE1, 0});
    l.stage({kE2, 0x02}, false);
    l.stage({kE2, 0x01}, true);
    l.write({kE2, 0});
  }
}

void Upd75pModule::reset_pulse(const Selected& t) {
  port::LatchLines& l = port().lines;
  const LatchLine reset = wiring(t).reset;
  l.lower(reset);
  port().delays.run(t.group == Group::A ? port::DelayId::dly10u : port::DelayId::dly50u);
  l.raise(reset);
  port().delays.run(port::DelayId::dly50m);
  if (t.group == Group::A) {
    l.stage({kE2, 0x01}, false);
    l.stage({kE2, 0x04}, true);
    l.write({kE2, 0});
  } else {
    l.lower({kE2, 0x04});
  }
}

// One counter step: four clock pulses (group A drives the clock pins 17 and 19 in
// opposite phase).
void Upd75pModule::clock4(const Selected& t) {
  port::LatchLines& l = port().lines;
  for (int i = 0; i < kClockPulses; ++i) {
    if (t.group == Group::A) {
      l.stage({kE2, 0x01}, true);
      l.stage({kE2, 0x04}, false);
      l.write({kE2, 0});
      port().delays.dly20u();
      l.stage({kE2, 0x01}, false);
      l.stage({kE2, 0x04}, true);
      l.write({kE2, 0});
    } else {
      l.raise({kE2, 0x04});
      port().delays.dly20u();
      l.lower({kE2, 0x04});
    }
    port().delays.dly20u();
  }
}

void Upd75pModule::release_data(const Selected& t) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    l.load(kE1, 0xFF);
  } else {
    l.raise({kE2, 0xE0});
    l.raise({kE3, 0x1F});
  }
}

void Upd75pModule::select_low(const Selected& t, int s) {
  if (s < 0 || s >= kSockets) return;
  port().lines.lower(s == 0 ? wiring(t).select0 : kOtherSelects[std::size_t(s - 1)]);
}

// Sockets 2-4 are deselected before the read strobe (E0h) rises: in the other order a
// socket that was reading would see a program pulse of a few microseconds.
void Upd75pModule::select_high(const Selected& t) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    l.raise({kE3, 0x3F});
    l.raise({kE0, 0x3C});
  } else {
    l.raise({kE1, 0xC0});
    l.raise({kE2, 0x03});
  }
}

// Group B: data bits 0-2 on E2h bits 5-7, bits 3-7 on E3h bits 0-4.
void Upd75pModule::write_data(const Selected& t, std::uint8_t d) {
  port::LatchLines& l = port().lines;
  if (t.group == Group::A) {
    l.load(kE1, d);
  } else {
    for (int b = 0; b < 3; ++b) l.stage({kE2, std::uint8_t(0x20u << b)}, (d >> b & 1) != 0);
    l.write({kE2, 0});
    for (int b = 3; b < 8; ++b) l.stage({kE3, std::uint8_t(1u << (b - 3))}, (d >> b & 1) != 0);
    l.write({kE3, 0});
  }
  port().delays.dly01m();
}

std::uint8_t Upd75pModule::read_socket(const Selected& t, int s) {
  port::LatchLines& l = port().lines;
  release_data(t);
  l.lower(wiring(t).strobe);
  select_low(t, s);
  std::uint8_t byte = 0;
  if (t.group == Group::A) {
    byte = l.read_pins(kE1);
  } else {
    const std::uint8_t x = l.read_pins(kE2), y = l.read_pins(kE3);
    byte = std::uint8_t(y << 3 | x >> 5);
  }
  select_high(t);
  return byte;
}

void Upd75pModule::initio() {
  PortControl::initio();
  const std::optional<Selected> t = in_.selected();
  if (!t || t->group != Group::B) return;
  port().lines.load(kEF, 0xC0);
  port().lines.load(kE1, 0xC7);
}

void Upd75pModule::power_up(const Selected& t, std::uint16_t run_vcc, std::uint32_t devstart) {
  port::PinDriver& pins = port().pins;
  port::Delays& d = port().delays;
  pins.setvhh(kVhh);
  vhh(t, true);
  d.waitms(kStepMs);
  pins.setvcc(kEntryVcc);
  vcc(t, true);
  d.waitms(kStepMs);
  pins.setvop(kEntryVop);
  vop(t, true);
  d.waitms(kStepMs);
  reset_pulse(t);
  setmode(t);
  pins.setvcc(run_vcc);
  vcc(t, true);
  d.waitms(kStepMs);
  pins.setvop(t.vpp);
  vop(t, true);
  d.waitms(kStepMs);
  select_high(t);
  for (std::uint32_t i = 0; i < devstart; ++i) clock4(t);
}

void Upd75pModule::power_down(const Selected& t) {
  port::PinDriver& pins = port().pins;
  port::Delays& d = port().delays;
  setmode(t);
  vhh(t, false);
  d.waitms(kStepMs);
  vop(t, false);
  d.waitms(kStepMs);
  vcc(t, false);
  d.waitms(kStepMs);
  pins.setvhh(0);
  pins.setvcc(0);
  pins.setvop(0);
  d.waitms(500);
  initio();
}

void Upd75pModule::set_range(int range) {
  first_ = range >= 0 && range < kSockets ? range : 0;
  last_ = range == kAllSockets ? kSockets - 1 : first_;
  results_ = {};
}

void Upd75pModule::fail(int s, std::uint32_t counter) {
  if (results_.failed[std::size_t(s)]) return;
  results_.failed[std::size_t(s)] = true;
  results_.address[std::size_t(s)] = counter;
}

bool Upd75pModule::range_failed() const {
  for (int s = first_; s <= last_; ++s)
    if (!results_.failed[std::size_t(s)]) return false;
  return true;
}

void Upd75pModule::fail_rest(std::uint32_t counter) {
  for (int s = first_; s <= last_; ++s) fail(s, counter);
}

std::uint32_t Upd75pModule::resultadr() const {
  return results_.failed[std::size_t(first_)] ? results_.address[std::size_t(first_)] : counter_;
}

int Upd75pModule::finish(const Selected& t, const mcu_eprom::WalkEnd& end) {
  counter_ = end.resultadr;
  if (end.stopped) fail_rest(end.resultadr);
  power_down(t);
  return end.result == mcu_eprom::kOk && !range_failed() ? mcu_eprom::kOk : mcu_eprom::kFailed;
}

int Upd75pModule::progop(const Selected& t, int range) {
  set_range(range);
  const mcu_eprom::Zone z = in_.zone();
  const console::Buffer& buffer = in_.buffer;
  counter_ = z.devstart;
  if (!mcu_eprom::walk_end(z, buffer.BufferLength())) {
    fail_rest(z.devstart);
    return mcu_eprom::kFailed;
  }
  power_up(t, t.program_vcc, z.devstart);
  port::Delays& d = port().delays;
  const mcu_eprom::WalkEnd end =
      engine_.walk(z, buffer.BufferLength(), program_rule(), [&](std::uint32_t counter, std::uint32_t b) {
        const auto value = std::uint8_t(buffer.ReadBuffer(b));
        std::array<bool, kSockets> pending{};
        for (int s = first_; s <= last_; ++s) pending[std::size_t(s)] = !results_.failed[std::size_t(s)];
        int n = 1;
        // n < limit: at most limit - 1 pulses, as the adaptor's firmware has always run it.
        for (; n < t.pulse_limit; ++n) {
          write_data(t, value);
          for (int s = first_; s <= last_; ++s)
            if (!results_.failed[std::size_t(s)]) select_low(t, s);
          d.dly1m();
          select_high(t);
          release_data(t);
          bool differs = false;
          for (int s = first_; s <= last_; ++s) {
            if (!pending[std::size_t(s)]) continue;
            if (read_socket(t, s) == value)
              pending[std::size_t(s)] = false;
            else
              differs = true;
          }
          if (!differs) break;
        }
        for (int s = first_; s <= last_; ++s)
          if (pending[std::size_t(s)]) fail(s, counter);
        if (range_failed()) return false;
        const int over = t.triple_over ? 3 * n : n;
        write_data(t, value);
        for (int s = first_; s <= last_; ++s)
          if (!results_.failed[std::size_t(s)]) select_low(t, s);
        for (int i = 0; i < over; ++i) d.dly1m();
        select_high(t);
        clock4(t);
        return true;
      });
  return finish(t, end);
}

int Upd75pModule::check(const Selected& t, bool settle, const mcu_eprom::Engine::ByteCheck& good) {
  const mcu_eprom::Zone z = in_.zone();
  const std::uint32_t length = in_.buffer.BufferLength();
  counter_ = z.devstart;
  if (!mcu_eprom::walk_end(z, length)) {
    fail_rest(z.devstart);
    return mcu_eprom::kFailed;
  }
  power_up(t, kRunVcc, z.devstart);
  if (settle) port().delays.dly1m();
  const mcu_eprom::WalkEnd end = engine_.walk(z, length, {}, [&](std::uint32_t counter, std::uint32_t b) {
    for (int s = first_; s <= last_; ++s)
      if (!results_.failed[std::size_t(s)] && !good(counter, b, read_socket(t, s))) fail(s, counter);
    if (range_failed()) return false;
    clock4(t);
    return true;
  });
  return finish(t, end);
}

int Upd75pModule::verifyop(const Selected& t, int range) {
  set_range(range);
  return check(t, false, mcu_eprom::matches(in_.buffer));
}

int Upd75pModule::blankop(const Selected& t, int range) {
  set_range(range);
  const std::uint8_t blank = t.group == Group::A ? kBlankA : kBlankB;
  return check(t, true, [blank](std::uint32_t, std::uint32_t, std::uint8_t byte) { return byte == blank; });
}

int Upd75pModule::readop(const Selected& t, int socket) {
  set_range(socket);
  const mcu_eprom::Zone z = in_.zone();
  console::Buffer& buffer = in_.buffer;
  if (z.bufstart <= z.bufend && z.bufend - z.bufstart >= buffer.BufferLength()) return kBufferShort;
  counter_ = z.devstart;
  if (!mcu_eprom::walk_end(z, buffer.BufferLength())) return mcu_eprom::kFailed;
  power_up(t, kRunVcc, z.devstart);
  const mcu_eprom::Engine::ByteCheck store = mcu_eprom::store_into(buffer);
  const mcu_eprom::WalkEnd end = engine_.walk(z, buffer.BufferLength(), {}, [&](std::uint32_t counter, std::uint32_t b) {
    store(counter, b, read_socket(t, first_));
    clock4(t);
    return true;
  });
  counter_ = end.resultadr;
  if (end.stopped) fail(first_, end.resultadr);
  power_down(t);
  return end.result;
}

int Upd75pModule::operate(device::Op op, const device::OpArgument& argument) {
  const std::optional<Selected> t = in_.selected();
  if (!t) return mcu_eprom::kOutOfTable;
  int range = device::argument_value<device::Selector>(argument, 0);
  if (range < 0 || range > kAllSockets) range = 0;
  switch (op) {
    case device::Op::Program: return progop(*t, range);
    case device::Op::Verify: return verifyop(*t, range);
    case device::Op::Blank: return blankop(*t, range);
    case device::Op::Read: return readop(*t, range == kAllSockets ? 0 : range);
    default: return device::kNoOperation;
  }
}

int Upd75pModule::read_begin(int part) {
  const std::optional<Selected> t = in_.selected();
  if (part != 0 || !t) return device::kRefused;
  reading_ = t;
  power_up(*t, kRunVcc, 0);
  read_counter_ = 0;
  return 0;
}

// The counter only steps forward: an address below it starts the part's counter again.
int Upd75pModule::read_byte(std::uint32_t address) {
  if (!reading_ || address >= reading_->row->size) return device::kNoAnswer;
  if (address < read_counter_) {
    reset_pulse(*reading_);
    setmode(*reading_);
    select_high(*reading_);
    read_counter_ = 0;
  }
  for (; read_counter_ < address; ++read_counter_) clock4(*reading_);
  return read_socket(*reading_, 0);
}

void Upd75pModule::read_end() {
  if (!reading_) return;
  power_down(*reading_);
  reading_.reset();
}

}  // namespace upd75p

namespace upd75p {

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  Upd75pModule::Inputs inputs{[setting = in.setting] { return select(setting().typno); }, in.zone, in.buffer};
  return std::make_unique<Upd75pModule>(in.port, in.console, std::move(inputs));
}

}  // namespace upd75p
