#include "pic17/pic17c4x.hpp"

#include <algorithm>

namespace pic17 {
namespace {

using device::Op;
using port::LatchLine;

constexpr LatchLine kTestPin{0xE2, 0x01};        // pin 17: high in programming mode
constexpr LatchLine kVppPin{0xE2, 0x10};         // pin 21
constexpr LatchLine kVppEnable{0xF2, 0x10};      // VHH onto pin 21
constexpr LatchLine kSupplyPin{0xE3, 0x01};      // pin 25
constexpr LatchLine kSupplyEnable{0xEE, 0x80};
constexpr std::uint8_t kOtherEnable = 0xEF, kSupplyRoute = 0x30;
constexpr std::uint16_t kEntryBus = 0xE1FF, kPrepareFuse = 0x00FF;

constexpr std::array<TypeRow, 4> kMicrochip = {{{.name = "PIC 17C42", .words = 0x800, .unused = 3}, {.name = "PIC 17C44", .words = 0x2000, .unused = 3},
                                                 {.name = "PIC 17C43", .words = 0x1000, .unused = 3}, {}}};
constexpr std::array<device::MakerEntry<TypeRow>, 2> kMakers = {{{.name = "Microchip", .types = kMicrochip}, {.name = nullptr, .types = {}}}};

}  // namespace

device::TypeTables<TypeRow> pic17c4x_tables() { return device::TypeTables<TypeRow>::terminated(kMakers); }

BusLines pic17c4x_lines() {
  BusLines l;
  for (int bit = 0; bit < 16; ++bit) l.bus.lines.push_back(port::ttl_pin(bit + 1));
  l.bus.writes = {0xE0, 0xE1};
  l.reads = {0xE1, 0xE0};
  l.clock = port::ttl_pin(28);
  l.pulse = port::ttl_pin(29);
  return l;
}

Pic17c4xModule::Pic17c4xModule(port::Port& port, ModuleInputs inputs)
    : PortControl(port), inputs_(std::move(inputs)), bus_(port, pic17c4x_lines()) {}

// ---------------------------------------------------------------- power

// Clock and pulse low (as the latches idle), supply and VHH levels, VDD on, the test pin
// high, the bus at E1FFh while VPP comes, then the first address and the clock that takes it.
void Pic17c4xModule::power_up(const Levels& l, std::uint16_t address) {
  bus_.clock(false);
  bus_.pulse(false);
  setvcc(l.vcc);
  setvhh(l.vhh);
  if (l.wait_1ms) port().delays.waitms(1);
  port().lines.load(kOtherEnable, kSupplyRoute);
  port().lines.raise(kSupplyEnable);
  port().lines.raise(kSupplyPin);
  port().delays.waitms(200);
  port().lines.raise(kTestPin);
  if (l.wait_before_vpp) port().delays.waitms(100);
  bus_.put(kEntryBus);
  if (l.wait_after_bus) bus_.wait_us(100);
  port().lines.raise(kVppPin);
  port().lines.raise(kVppEnable);
  port().delays.waitms(200);
  bus_.put(address);
  bus_.wait_us(l.clock_lead_us);
  bus_.clock_pulse(l.clock_high_us);
}

// VPP off, the test pin low, VDD off, the levels at 0; then the latches idle.
void Pic17c4xModule::power_down() {
  port().lines.lower(kVppEnable);
  port().lines.lower(kVppPin);
  port().delays.waitms(100);
  port().lines.lower(kTestPin);
  port().lines.lower(kSupplyEnable);
  port().lines.load(kOtherEnable, 0);
  port().delays.waitms(100);
  setvhh(0);
  setvcc(0);
  port().delays.waitms(500);
  initio();
}

template <class Steps>
int Pic17c4xModule::cycle(const Levels& levels, std::uint16_t address, Steps steps) {
  power_up(levels, address);
  const int result = steps();
  power_down();
  return result;
}

bool Pic17c4xModule::escaped() { return port().checks.chk_key() == 1; }

std::uint16_t Pic17c4xModule::buffer_word(std::uint32_t word) const {
  const std::uint32_t a = 2 * (inputs_.zone().bufstart + word);
  const console::Buffer& b = *inputs_.buffer;
  return std::uint16_t((b.ReadBuffer(a) & 0xFF) | (b.ReadBuffer(a + 1) & 0xFF) << 8);
}

// The zone's words: buffer start to end word, within the buffer and the part.
std::uint32_t Pic17c4xModule::zone_words() const {
  const Zone z = inputs_.zone();
  const std::uint32_t held = inputs_.buffer->BufferLength() / 2;
  const std::uint32_t end = std::min(z.bufend, held ? held - 1 : 0);
  if (held == 0 || end < z.bufstart) return 0;
  const std::uint32_t part = inputs_.words ? inputs_.words() : 0;
  const std::uint32_t room = z.devstart < part ? part - z.devstart : 0;
  return std::min(end - z.bufstart + 1, room);
}

void Pic17c4xModule::clocks(int count, int high_us) {
  for (int i = 0; i < count; ++i) bus_.clock_pulse(high_us);
}

// Clock high, the wait, the bus released and read, clock low.
std::uint16_t Pic17c4xModule::read_step(int wait_us) {
  bus_.clock(true);
  bus_.wait_us(wait_us);
  bus_.put(kReleased);
  const std::uint16_t word = bus_.read();
  bus_.clock(false);
  return word;
}

// ---------------------------------------------------------------- dispatch

int Pic17c4xModule::operate(Op op, const device::OpArgument& argument) {
  std::uint8_t& fuses = *inputs_.fuses;
  switch (op) {
    case Op::Program: return progop();
    case Op::Verify: return verifyop();
    case Op::Read: return readop();
    case Op::Blank: return blankop();
    case Op::Security: break;
    default: return device::kNoOperation;
  }
  switch (FuseOp(device::argument_value<device::Selector>(argument, 0))) {
    case FuseOp::Read: fuses = read_config(); return kPassed;
    case FuseOp::Verify: return verify_config(fuses);
    case FuseOp::Program: return program_config(fuses);
    case FuseOp::AutoProgram:
      fuses = std::uint8_t(fuses & ~kModeBits);
      return program_config(fuses);
    case FuseOp::ProtectProgram: return program_config(kProtectFuses);
    case FuseOp::ProtectVerify: return read_config() & kModeBits ? kFuseError : kPassed;
  }
  return device::kNoOperation;
}

// ---------------------------------------------------------------- memory walks

int Pic17c4xModule::progop() {
  const Zone z = inputs_.zone();
  return cycle({138, 215, true, true, true, 50, 50}, std::uint16_t(z.devstart), [&]() -> int {
    const std::uint32_t words = zone_words();
    std::uint32_t w = 0;
    for (; w < words; ++w) {
      const std::uint32_t address = z.devstart + w;
      if (w % 16 == 0) {
        if (inputs_.progress) inputs_.progress(address);
        if (escaped()) break;
      }
      for (int i = 0; i < 2; ++i) {
        bus_.wait_us(50);
        bus_.clock_pulse(50);
      }
      const std::uint16_t word = buffer_word(w);
      const auto attempt = [&] {
        bus_.put(word);
        bus_.pulse(true);
        bus_.wait_us(50);
        bus_.clock(true);
        bus_.wait_us(100);
        bus_.pulse(false);
        bus_.wait_us(100);
        bus_.clock(false);
        bus_.clock(true);
        bus_.wait_us(100);
        bus_.put(kReleased);
        bus_.wait_us(100);
        const std::uint16_t back = bus_.read();
        bus_.clock(false);
        bus_.clock_pulse(50);
        return back;
      };
      const auto overprogram = [&](int tries) {
        bus_.put(word);
        bus_.pulse(true);
        bus_.clock(true);
        bus_.wait_us(300 * tries);
        bus_.pulse(false);
        bus_.wait_us(100);
        bus_.clock(false);
        bus_.clock_pulse(50);
        bus_.clock_pulse(100);
        bus_.clock_pulse(50);
      };
      if (!bus_.program_word(word, attempt, overprogram).programmed) break;
    }
    fail_address_ = z.devstart + (w == words && w > 0 ? w - 1 : w);
    if (inputs_.progress) inputs_.progress(fail_address_);
    return w == words ? kPassed : kWordError;
  });
}

int Pic17c4xModule::readop() {
  const Zone z = inputs_.zone();
  const int r = cycle({125, 215, true, false, true, 100, 50}, std::uint16_t(z.devstart), [&]() -> int {
    const std::uint32_t words = zone_words();
    for (std::uint32_t w = 0; w < words; ++w) {
      const std::uint32_t address = z.devstart + w;
      if ((address & 0xFF) < 2 && escaped()) {
        fail_address_ = address;
        return kWordError;
      }
      const std::uint16_t word = read_step(50);
      const std::uint32_t a = 2 * (z.bufstart + w);
      inputs_.buffer->WriteToBuffer(word & 0xFF, a);
      inputs_.buffer->WriteToBuffer(word >> 8, a + 1);
      clocks(2, 50);
    }
    return kPassed;
  });
  if (r == kPassed) *inputs_.fuses = read_config();
  return r;
}

int Pic17c4xModule::verifyop() {
  const Zone z = inputs_.zone();
  return cycle({125, 215, true, false, false, 0, 50}, std::uint16_t(z.devstart), [&]() -> int {
    const std::uint32_t words = zone_words();
    for (std::uint32_t w = 0; w < words; ++w) {
      const std::uint32_t address = z.devstart + w;
      fail_address_ = address;
      if ((address & 0xFF) < 2 && escaped()) return kWordError;
      const std::uint16_t word = read_step(50);
      if (word != buffer_word(w)) return kWordError;
      clocks(2, 50);
    }
    return kPassed;
  });
}

int Pic17c4xModule::blankop() {
  const Zone z = inputs_.zone();
  const int r = cycle({125, 215, false, false, true, 100, 50}, std::uint16_t(z.devstart), [&]() -> int {
    const std::uint32_t words = zone_words();
    for (std::uint32_t w = 0; w < words; ++w) {
      const std::uint32_t address = z.devstart + w;
      fail_address_ = address;
      if ((address & 0xFF) < 2 && escaped()) return kWordError;
      if (read_step(50) != kReleased) return kWordError;
      bus_.clock_pulse(50);
      bus_.wait_us(50);
      bus_.clock_pulse(50);
    }
    return kPassed;
  });
  if (r != kPassed) return r;
  return read_config() == kErasedFuses ? kPassed : kFusesNotBlank;
}

// ---------------------------------------------------------------- configuration fuses

std::uint8_t Pic17c4xModule::read_config() {
  std::uint16_t word = 0;
  cycle({125, 200, true, false, true, 0, 100}, kFuseAddress, [&] {
    word = read_step(100);
    bus_.clock_pulse(100);
    bus_.wait_us(1000);
    return 0;
  });
  return std::uint8_t(word);
}

int Pic17c4xModule::verify_config(std::uint8_t expected) {
  std::uint16_t word = 0;
  cycle({125, 200, true, false, true, 0, 50}, kFuseAddress, [&] {
    bus_.clock(true);
    bus_.wait_us(50);
    bus_.put(kReleased);
    bus_.wait_us(50);
    word = bus_.read();
    bus_.clock(false);
    bus_.clock_pulse(50);
    bus_.wait_us(1000);
    return 0;
  });
  return std::uint8_t(word) == expected ? kPassed : kFuseError;
}

// Each of FE00h-FE07h one clock step; a fuse whose bit is 0 gets its pulses, one whose
// bit is 1 none (it stays erased).
int Pic17c4xModule::program_config(std::uint8_t fuses) {
  return cycle({138, 225, true, false, true, 100, 50}, kFuseAddress, [&] {
    for (int k = 0; k < 8; ++k) {
      bus_.clock_pulse(50);
      bus_.wait_us(50);
      bus_.clock_pulse(50);
      if (!(fuses >> k & 1)) {
        bus_.put(kPrepareFuse);
        bus_.pulse(true);
        bus_.wait_us(50);
        bus_.clock(true);
        bus_.wait_us(1000);
        bus_.pulse(false);
        bus_.wait_us(100);
        bus_.clock(false);
        bus_.wait_us(50);
        bus_.clock(true);
        bus_.wait_us(50);
        bus_.put(kReleased);
        bus_.read();
        bus_.wait_us(50);
        bus_.clock(false);
        bus_.wait_us(50);
        bus_.clock_pulse(1000);
        bus_.put(fuses);
        bus_.pulse(true);
        bus_.clock(true);
        bus_.wait_us(3000);
        bus_.pulse(false);
        bus_.wait_us(1000);
        bus_.clock(false);
        bus_.clock_pulse(50);
        bus_.clock_pulse(1000);
      }
      bus_.clock_pulse(1000);
    }
    return kPassed;
  });
}

// ---------------------------------------------------------------- display and compare

int Pic17c4xModule::read_begin(int) {
  read_end();
  listing_ = true;
  return 0;
}

// Byte 2w or 2w + 1 of device word w. The part opens at the first word asked for and
// steps forward a word at a time; a word behind it opens the part again there.
int Pic17c4xModule::read_byte(std::uint32_t address) {
  if (!listing_) return device::kNoAnswer;
  const std::uint32_t word = address / 2;
  if (word > 0xFFFF) return device::kNoAnswer;
  if (!read_word_ || read_word_->first != word) {
    if (reading_ && word < *reading_) {
      power_down();
      reading_.reset();
    }
    if (!reading_) {
      power_up({125, 215, true, false, false, 0, 50}, std::uint16_t(word));
      reading_ = word;
    }
    std::uint16_t value = 0;
    for (; *reading_ <= word; ++*reading_) {
      value = read_step(50);
      clocks(2, 0);
    }
    read_word_ = {word, value};
  }
  return address & 1 ? read_word_->second >> 8 : read_word_->second & 0xFF;
}

void Pic17c4xModule::read_end() {
  listing_ = false;
  read_word_.reset();
  if (!reading_) return;
  reading_.reset();
  power_down();
}

}  // namespace pic17
