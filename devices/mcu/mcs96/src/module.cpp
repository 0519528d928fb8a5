#include "mcs96/module.hpp"

namespace mcs96 {
namespace {

using port::DelayId;
using port::LatchLine;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kE8 = 0xE8, kED = 0xED, kEE = 0xEE;
constexpr LatchLine kProg{kE2, 0x01}, kAddressStrobe{kE2, 0x02}, kReset{kE0, 0x06};
constexpr std::uint8_t kStatusLines = 0xC0, kPver = 0x80;
constexpr std::uint16_t kDei = 0x0719, kDed = 0x0759, kDeiData = 0x0008, kDedData = 0x0004;
constexpr int kNmosTypes = 5, kJcType = 18;

// The bits a lock-bit or UPROM call sets: a Selector (1, 2, 3), or the key that started
// it (Y both, 1 or 2 one).
int bits(const device::OpArgument& argument) {
  switch (device::argument_value<device::Key>(argument, 0)) {
    case '1': return 1;
    case '2': return 2;
    case 0: return device::argument_value<device::Selector>(argument, 3);
    default: return 3;
  }
}

mcu_eprom::WalkRule counter_box() {
  mcu_eprom::WalkRule r;
  r.counter_row = 6;
  r.counter_column = 73;
  return r;
}

}  // namespace

Mcs96Module::Mcs96Module(port::Port& port, console::Console& console, Inputs in)
    : PortControl(port), in_(std::move(in)), engine_(port, console) {}

void Mcs96Module::wrword_e4e3(std::uint16_t w) {
  port().lines.load(kE4, std::uint8_t(w >> 8));
  port().lines.load(kE3, std::uint8_t(w));
}

void Mcs96Module::wrword_e3e4(std::uint16_t w) {
  port().lines.load(kE3, std::uint8_t(w));
  port().lines.load(kE4, std::uint8_t(w >> 8));
}

void Mcs96Module::nibbles(std::uint8_t low, std::uint8_t high) {
  port::LatchLines& l = port().lines;
  for (int b = 0; b < 4; ++b) l.stage({kE1, std::uint8_t(1u << b)}, (low >> b & 1) != 0);
  l.write({kE1, 0});
  for (int b = 0; b < 4; ++b) l.stage({kE1, std::uint8_t(0x10u << b)}, (high >> b & 1) != 0);
  l.write({kE1, 0});
}

void Mcs96Module::pulses(const Selected& t) {
  for (int i = 0; i < t.pulses; ++i) {
    port().lines.lower(kProg);
    port().delays.dly01m();
    port().lines.raise(kProg);
    port().delays.dly10u();
  }
}

bool Mcs96Module::status_ok(const Selected& t) {
  const std::uint8_t s = port().lines.read_pins(kE2) & kStatusLines;
  return t.nmos_status ? s == kStatusLines : (s & kPver) != 0;
}

void Mcs96Module::strobe_address() {
  port().lines.lower(kAddressStrobe);
  port().delays.dly01m();
  port().lines.raise(kAddressStrobe);
}

bool Mcs96Module::write_word(const Selected& t, std::uint16_t address, std::uint16_t data) {
  wrword_e4e3(address);
  strobe_address();
  port().delays.dly01m();
  wrword_e3e4(data);
  port().delays.dly01m();
  pulses(t);
  port().delays.dly01m();
  return status_ok(t);
}

// The bus is released before pin 17 falls: the part drives the word as soon as it does.
std::uint16_t Mcs96Module::read_word(std::uint16_t address, DelayId settle) {
  wrword_e4e3(address);
  port().delays.dly01m();
  strobe_address();
  port().delays.dly01m();
  wrword_e4e3(0xFFFF);
  port().lines.lower(kProg);
  port().delays.run(settle);
  const auto w = std::uint16_t(port().lines.read_pins(kE4) << 8 | port().lines.read_pins(kE3));
  port().lines.raise(kProg);
  return w;
}

std::uint16_t Mcs96Module::read_address(const Selected& t, std::uint32_t a) {
  return t.group_a ? std::uint16_t((a - kEpromStart) & 0x3FFF) : std::uint16_t(a);
}

void Mcs96Module::power_up(const Selected& t, std::uint16_t first_wait_ms) {
  port::LatchLines& l = port().lines;
  port::Delays& d = port().delays;
  if (t.type < kNmosTypes || t.type == kJcType) {
    l.lower({kE2, 0x10});
    l.lower({kE2, 0x20});
  }
  l.lower(kReset);
  l.lower(kAddressStrobe);
  l.lower(kProg);
  wrword_e4e3(0);
  d.waitms(first_wait_ms);
  port().pins.setvcc(t.vcc);
  port().pins.setvop(t.vpp);
  d.waitms(200);
  l.raise({kEE, 0x20});
  d.dly10m();
  l.raise({kEE, 0x18});
  d.waitms(200);
  l.raise(kAddressStrobe);
  l.raise(kProg);
  wrword_e4e3(0xFFFF);
  nibbles(0, 5);
  d.dly1m();
  l.raise({kE8, 0x10});
  d.dly1m();
  l.raise({kE8, 0x40});
  d.waitms(200);
  l.raise(kReset);
  d.waitms(1);
}

void Mcs96Module::power_down(std::uint16_t fall_ms, std::uint16_t end_ms) {
  port::LatchLines& l = port().lines;
  port::Delays& d = port().delays;
  l.lower(kReset);
  l.lower({kE8, 0x40});
  d.dly1m();
  l.load(kE8, 0x00);
  d.waitms(fall_ms);
  l.lower(kAddressStrobe);
  l.lower(kProg);
  nibbles(0, 0);
  wrword_e4e3(0);
  l.load(kED, 0x00);
  l.load(kEE, 0x00);
  l.lower({kE0, 0x51});
  port().pins.setvop(0);
  port().pins.setvcc(0);
  d.waitms(end_ms);
  port().pins.initio();
}

int Mcs96Module::walk(const Selected& t, bool skip_reserved, bool program,
                      const std::function<bool(std::uint32_t, std::uint32_t)>& each) {
  const mcu_eprom::Zone z = in_.zone();
  const std::uint32_t length = in_.buffer.BufferLength();
  std::uint32_t a = z.devstart;
  for (std::uint32_t b = z.bufstart; b <= z.bufend && b + 1 < length && a + 1 < z.devsize; b += 2, a += 2) {
    if (skip_reserved && t.reserved(a)) continue;
    const bool poll = program ? (a & 0x0F) == 0 : (read_address(t, a) & 0xFF) == 0;
    if (poll) {
      if (program) engine_.show_counter(counter_box(), a);
      if (port().checks.chk_key()) {
        resultadr_ = a;
        return mcu_eprom::kFailed;
      }
    }
    resultadr_ = a;
    if (!each(a, b)) return mcu_eprom::kFailed;
  }
  resultadr_ = a - 1;
  return mcu_eprom::kOk;
}

int Mcs96Module::progop(const Selected& t) {
  const console::Buffer& buf = in_.buffer;
  power_up(t, 10);
  const int r = walk(t, true, true, [&](std::uint32_t a, std::uint32_t b) {
    const auto data = std::uint16_t(buf.ReadBuffer(b) | buf.ReadBuffer(b + 1) << 8);
    return write_word(t, std::uint16_t(t.group_a ? a | 0x8000 : a | 1), data);
  });
  engine_.show_counter(counter_box(), resultadr_);
  power_down(200, 600);
  return r;
}

int Mcs96Module::readop(const Selected& t) {
  console::Buffer& buf = in_.buffer;
  power_up(t, 10);
  const int r = walk(t, false, false, [&](std::uint32_t a, std::uint32_t b) {
    const std::uint16_t w = read_word(read_address(t, a), DelayId::dly50u);
    buf.WriteToBuffer(w & 0xFF, b);
    buf.WriteToBuffer(w >> 8, b + 1);
    return true;
  });
  power_down(200, 600);
  return r;
}

int Mcs96Module::verifyop(const Selected& t) {
  const console::Buffer& buf = in_.buffer;
  power_up(t, 20);
  const int r = walk(t, true, false, [&](std::uint32_t a, std::uint32_t b) {
    const std::uint16_t w = read_word(read_address(t, a), DelayId::dly10u);
    if ((w & 0xFF) != buf.ReadBuffer(b)) return false;
    if ((w >> 8) != buf.ReadBuffer(b + 1)) {
      resultadr_ = a + 1;
      return false;
    }
    return true;
  });
  power_down(200, 600);
  return r;
}

int Mcs96Module::blankop(const Selected& t) {
  power_up(t, 20);
  const int r = walk(t, true, false, [&](std::uint32_t a, std::uint32_t) {
    const std::uint16_t w = read_word(read_address(t, a), DelayId::dly10u);
    if (w == 0xFFFF) return true;
    if ((w & 0xFF) == 0xFF) resultadr_ = a + 1;
    return false;
  });
  power_down(200, 600);
  return r;
}

// Read, modify, write: only the chosen lock bits of the configuration byte are cleared.
int Mcs96Module::lockop(const Selected& t, int sel) {
  const std::uint8_t mask = sel == 1 ? 0xBF : sel == 2 ? 0x7F : 0x3F;
  power_up(t, 10);
  const std::uint16_t config = read_word(read_address(t, kConfigWord), DelayId::dly10u);
  const auto word = std::uint16_t((config & 0xFF00) | (config & mask));
  resultadr_ = kConfigWord;
  const bool ok = write_word(t, std::uint16_t(t.group_a ? 0x8000 | kConfigWord : kConfigWord | 1), word);
  power_down(50, 500);
  return ok ? mcu_eprom::kOk : mcu_eprom::kFailed;
}

int Mcs96Module::upromop(const Selected& t, int sel) {
  if (!t.uprom || sel < 1 || sel > 3) return mcu_eprom::kFailed;
  power_up(t, 10);
  const auto bit = [&](std::uint16_t address, std::uint16_t data) {
    wrword_e4e3(address);
    port().lines.lower(kAddressStrobe);
    port().delays.dly01m();
    port().lines.raise(kAddressStrobe);
    port().delays.dly10u();
    wrword_e3e4(data);
    port().delays.dly10u();
    pulses(t);
    port().delays.dly01m();
    return (port().lines.read_pins(kE2) & kPver) != 0;
  };
  bool ok = true;
  if (sel != 2) ok = bit(kDei, kDeiData);
  if (sel == 2 || (sel == 3 && ok)) ok = bit(kDed, kDedData);
  power_down(200, 500);
  return ok ? mcu_eprom::kOk : mcu_eprom::kFailed;
}

int Mcs96Module::operate(device::Op op, const device::OpArgument& argument) {
  const std::optional<Selected> t = in_.selected();
  if (!t) return mcu_eprom::kOutOfTable;
  switch (op) {
    case device::Op::Program: return progop(*t);
    case device::Op::Read: return readop(*t);
    case device::Op::Verify: return verifyop(*t);
    case device::Op::Blank: return blankop(*t);
    case device::Op::Security: return lockop(*t, bits(argument));
    case device::Op::Uprom: return upromop(*t, bits(argument));
    default: return device::kNoOperation;
  }
}

int Mcs96Module::read_begin(int part) {
  const std::optional<Selected> t = in_.selected();
  if (part != 0 || !t) return device::kRefused;
  reading_ = t;
  word_read_.reset();
  power_up(*t, 20);
  return 0;
}

int Mcs96Module::read_byte(std::uint32_t address) {
  if (!reading_ || address < kEpromStart || address >= kEpromStart + reading_->row->size) return device::kNoAnswer;
  const std::uint32_t a = address & ~1u;
  if (word_read_ != a) {
    word_ = read_word(read_address(*reading_, a), DelayId::dly10u);
    word_read_ = a;
  }
  return address & 1 ? word_ >> 8 : word_ & 0xFF;
}

void Mcs96Module::read_end() {
  if (!reading_) return;
  reading_.reset();
  power_down(200, 500);
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  Mcs96Module::Inputs inputs{[setting = in.setting] { return select(setting().typno); }, in.zone, in.buffer};
  return std::make_unique<Mcs96Module>(in.port, in.console, std::move(inputs));
}

}  // namespace mcs96
