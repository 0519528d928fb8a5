#include "m34250/module.hpp"

#include "port/latch_lines.hpp"

namespace m34250 {
namespace {

constexpr std::uint8_t kProgram = 0x35, kOverprogram = 0x25, kRead = 0x15;
constexpr int kFieldClocks = 16, kAddressBits = 11, kWordBits = 9;
constexpr int kEsc = 1;
constexpr port::LatchLine kClock = port::ttl_pin(17), kData = port::ttl_pin(18), kStrobe = port::ttl_pin(19);
constexpr serial_frame::Wiring kWiring{kClock, kData, false, kData, true};
constexpr std::uint16_t kVcc = 106, kVhh = 66, kVop = 125;
constexpr mcu_eprom::WalkRule kCounter{.poll_mask = 0x0F, .show_counter = true, .counter_row = 6, .counter_column = 73};

}  // namespace

std::uint16_t word_of(const console::Buffer& buffer, std::uint32_t a) {
  return std::uint16_t((buffer.ReadBuffer(a + kHighQuarter) & 0x1F) << 4 | (buffer.ReadBuffer(a) & 0x0F));
}

void store_word(console::Buffer& buffer, std::uint32_t a, std::uint16_t w) {
  const auto low = std::uint8_t((w & 0x0F) | 0xF0), high = std::uint8_t(((w >> 4) & 0x1F) | 0xE0);
  buffer.WriteToBuffer(low, a);
  buffer.WriteToBuffer(low, a + kCopy);
  buffer.WriteToBuffer(high, a + kHighQuarter);
  buffer.WriteToBuffer(high, a + kHighQuarter + kCopy);
}

serial_frame::Frame M34250Module::frame() { return serial_frame::Frame(port(), kWiring); }

void M34250Module::strobe(bool low) { port().lines.drive(kStrobe, !low); }

void M34250Module::fields(std::uint8_t command, std::uint32_t a) {
  serial_frame::Frame f = frame();
  f.shift_out(command, 8, 8);
  f.data(true);
  f.shift_out(a, kAddressBits, kFieldClocks);
  f.data(true);
}

std::uint16_t M34250Module::prog_word(std::uint32_t a, std::uint16_t w) {
  serial_frame::Frame f = frame();
  fields(kProgram, a);
  f.shift_out(w, kWordBits, kFieldClocks);
  f.data(true);
  strobe(true);
  port().delays.dly02m();
  strobe(false);
  strobe(true);
  strobe(false);
  return std::uint16_t(f.shift_in(kWordBits, kFieldClocks));
}

void M34250Module::overprog(std::uint32_t a, std::uint16_t w, int n) {
  serial_frame::Frame f = frame();
  fields(kOverprogram, a);
  f.shift_out(w, kWordBits, kFieldClocks);
  f.data(true);
  strobe(true);
  for (int i = 0; i < n + 1; ++i) port().delays.dly02m();
  strobe(false);
}

std::uint16_t M34250Module::read_word(std::uint32_t a) {
  fields(kRead, a);
  strobe(true);
  strobe(false);
  return std::uint16_t(frame().shift_in(kWordBits, kFieldClocks));
}

void M34250Module::power_up() {
  port::LatchLines& l = port().lines;
  l.stage(port::ttl_pin(12), false);
  l.drive(port::ttl_pin(16), false);
  l.stage(kClock, true);
  l.stage(kData, true);
  l.drive(kStrobe, true);
  port::LatchSequence raw(port().io);
  raw.start();
  raw.out(0xF6, 0x08);  // VHH onto the supply pin, past the shadow
  port().pins.setvcc(kVcc);
  port().pins.setvhh(kVhh);
  port().pins.setvop(kVop);
  l.drive(port::vhh_switch(port::ttl_pin(11)), true);
  port().delays.waitms(200);
  l.drive(port::vop_switch(port::ttl_pin(15)), true);
  port().delays.waitms(200);
}

void M34250Module::power_down() {
  port().lines.drive(port::vop_switch(port::ttl_pin(15)), false);
  port().lines.load(0xF1, 0x00);
  port().delays.waitms(200);
  port().pins.setvop(0);
  port().pins.setvhh(0);
  port().pins.setvcc(0);
  port().delays.waitms(200);
  initio();
}

bool M34250Module::zone_words(std::uint32_t& first, std::uint32_t& last) {
  const mcu_eprom::Zone z = zone_();
  first = z.devstart;
  last = z.devsize == 0 ? 0 : z.devsize - 1;
  if (last >= kWords) last = kWords - 1;
  // Every quarter of every word stays inside the buffer.
  return first <= last && buffer_.BufferLength() >= kBufferSize;
}

namespace {
// The low part's address, or the high part's (1000h higher) when the low parts agree.
std::uint32_t differs_at(std::uint32_t a, std::uint16_t got, std::uint16_t want) {
  return (got & 0x0F) == (want & 0x0F) ? a + kHighQuarter : a;
}
}  // namespace

int M34250Module::walk(Walk kind) {
  std::uint32_t first = 0, last = 0;
  if (!zone_words(first, last)) {
    resultadr_ = first;
    return mcu_eprom::kFailed;
  }
  power_up();
  int result = mcu_eprom::kOk;
  std::uint32_t a = first, failed_at = 0;
  for (; a <= last && result == mcu_eprom::kOk; ++a) {
    if (kind == Walk::Program && a % 16 == 0) engine_.show_counter(kCounter, a);
    if ((kind == Walk::Program ? a % 16 : a & 0xFF) == 0 && port().checks.chk_key() == kEsc) {
      result = mcu_eprom::kFailed;
      failed_at = a;
      break;
    }
    const std::uint16_t want = kind == Walk::Blank ? kBlank : word_of(buffer_, a);
    if (kind == Walk::Program) {
      std::uint16_t r = 0;
      int failed = 0;
      while (failed < kTries && (r = prog_word(a, want)) != want) ++failed;
      if (failed < kTries) {
        overprog(a, want, 2 * (failed + 1));
        continue;
      }
      result = mcu_eprom::kFailed;
      failed_at = differs_at(a, r, want);
      break;
    }
    const std::uint16_t r = read_word(a);
    if (kind == Walk::Read) {
      store_word(buffer_, a, r);
    } else if (r != want) {
      result = mcu_eprom::kFailed;
      failed_at = differs_at(a, r, want);
    }
  }
  resultadr_ = result == mcu_eprom::kOk ? last : failed_at;
  if (kind == Walk::Program && result == mcu_eprom::kOk) engine_.show_counter(kCounter, last);
  power_down();
  return result;
}

int M34250Module::progop() { return walk(Walk::Program); }
int M34250Module::readop() { return walk(Walk::Read); }
int M34250Module::verifyop() { return walk(Walk::Verify); }
int M34250Module::blankop() { return walk(Walk::Blank); }

int M34250Module::operate(device::Op op, const device::OpArgument&) {
  switch (op) {
    case device::Op::Program: return progop();
    case device::Op::Read: return readop();
    case device::Op::Verify: return verifyop();
    case device::Op::Blank: return blankop();
    default: return device::kNoOperation;
  }
}

int M34250Module::read_begin(int) {
  reading_ = true;
  cached_ = -1;
  power_up();
  return 0;
}

int M34250Module::read_byte(std::uint32_t address) {
  if (address >= kBufferSize) return 0xFF;
  const std::uint32_t a = address % kWords;
  if (int(a) != cached_) {
    cached_ = int(a);
    cached_word_ = read_word(a);
  }
  return address < kHighQuarter ? (cached_word_ & 0x0F) | 0xF0 : ((cached_word_ >> 4) & 0x1F) | 0xE0;
}

void M34250Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  power_down();
}

}  // namespace m34250
