#include "pic12c5xx/module.hpp"

#include <algorithm>
#include <cstdio>

namespace pic12c5xx {
namespace {

using pic_serial::SerialLines;
using port::LatchLine;
using port::ttl_pin;

constexpr std::uint32_t kPicEntry = 0xFFF;  // the counter after entry: the configuration word
constexpr int kCounterRow = 6, kCounterColumn = 72;
constexpr std::uint16_t kPowerWaitMs = 200;
constexpr std::uint16_t kConfigFill = 0xFE0;
constexpr std::uint16_t kWordMask = 0xFFF, kIdMask = 0x0F;
constexpr int kIdWords = 4;
constexpr int kIdlePins[] = {18, 19, 21, 22, 23, 10, 11, 29, 30, 31};
constexpr int kVddPins[] = {24, 9};
constexpr int kMclrPins[] = {17, 12};
constexpr LatchLine kAuxiliary{0x01, 0x10};
constexpr LatchLine kVccEnableA{0xEE, 0x80}, kVccEnableB{0xEE, 0x04};
constexpr LatchLine kVppEnableA{0xEA, 0x01}, kVppEnableB{0xE9, 0x08};  // pins 17 and 12

}  // namespace

SerialLines adaptor_lines() {
  return SerialLines{.clock = {ttl_pin(22), ttl_pin(30)}, .data = {ttl_pin(23), ttl_pin(31)}, .data_in = ttl_pin(23)};
}

Pic12Module::Pic12Module(port::Port& port, console::Console& console, ModuleInputs inputs)
    : PortControl(port),
      engine_(port, adaptor_lines(), pic_serial::twelve_bit_policy()),
      console_(console),
      inputs_(std::move(inputs)) {}

int Pic12Module::operate(device::Op op, const device::OpArgument& argument) {
  const int level = device::argument_value<device::Level>(argument, 2);
  const Supply supply = level == 1 ? Supply::High : Supply::Low;
  switch (op) {
    case device::Op::Program: return progop();
    case device::Op::Verify: return verifyop(supply);
    case device::Op::Read: return readop();
    case device::Op::Blank: return blankop();
    case device::Op::Security:
      switch (ConfigOp(device::argument_value<device::Selector>(argument, 0))) {
        case ConfigOp::Program: return progcfg_op();
        case ConfigOp::VerifyLow: return verifycfg_op(Supply::Low);
        case ConfigOp::VerifyHigh: return verifycfg_op(Supply::High);
        case ConfigOp::ProgramConfigOnly: return progcfg_only_op();
        case ConfigOp::ProgramIds: return progid_op();
        case ConfigOp::ReadConfig: return readcfg_op();
        case ConfigOp::ReadIds: return readid_op();
        default: return device::kNoOperation;
      }
    default: return device::kNoOperation;
  }
}

void Pic12Module::pins_idle() {
  for (int pin : kIdlePins) port().lines.lower(ttl_pin(pin));
  port().lines.raise(kAuxiliary);
}

void Pic12Module::vdd_on(Supply level) {
  for (int pin : kVddPins) port().lines.raise(ttl_pin(pin));
  int code = working_.vcc_code;
  if (level == Supply::Low) code -= kVddMargin;
  if (level == Supply::High) code += kVddMargin;
  setvcc(code - 5);
  port().delays.waitms(kPowerWaitMs);
  port().lines.raise(kVccEnableA);
  port().lines.raise(kVccEnableB);
}

void Pic12Module::vpp_on() {
  for (int pin : kMclrPins) port().lines.raise(ttl_pin(pin));
  port().lines.raise(kVppEnableA);
  port().lines.raise(kVppEnableB);
  setvop(working_.vpp_code);
  port().delays.waitms(kPowerWaitMs);
}

void Pic12Module::pic_power_off() {
  setvop(0);
  port().delays.waitms(kPowerWaitMs);
  port().lines.lower(kVppEnableA);
  port().lines.lower(kVppEnableB);
  setvcc(0);
  port().delays.waitms(kPowerWaitMs);
  disvcc();
  initio();
}

int Pic12Module::power_cycle(Supply level, const std::function<int()>& steps) {
  working_ = inputs_.working ? inputs_.working() : Working{};
  pins_idle();
  vdd_on(level);
  vpp_on();
  position_ = kPicEntry;
  const int result = steps();
  pic_power_off();
  return result;
}

void Pic12Module::count_step() {
  ++counter_;
  if ((counter_ & 0x0F) != 0x0F) return;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(counter_));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

void Pic12Module::increment() {
  engine_.increment();
  position_ = (position_ + 1) & kPicEntry;
}

void Pic12Module::skip_to(std::uint32_t word) {
  while (position_ < word) increment();
}

pic_serial::PulseUnit Pic12Module::unit() {
  return [this] { port().delays.run_index(working_.pulse_wait); };
}

// The last program word holds the part's oscillator calibration: a zone that ends on it
// leaves it alone; a zone that ends anywhere else is walked to its end.
std::uint32_t Pic12Module::walk_end(const WalkZone& z) const {
  return z.last_word == working_.last_word ? z.last_word - 1 : z.last_word;
}

bool Pic12Module::in_buffer(const WalkZone& z, std::uint32_t word) const {
  const std::uint32_t b = buffer_address(z, word);
  return b + 1 <= z.bufend && b + 1 < inputs_.buffer->BufferLength();
}

int Pic12Module::read_config() {
  inputs_.image->config = std::uint8_t(engine_.read() & kConfigMask);
  inputs_.buffer->WriteToBuffer(inputs_.image->config, kConfigByte);
  increment();
  return kPassed;
}

int Pic12Module::blank_config() {
  if ((engine_.read() & kConfigMask) != kConfigMask) return kConfigNotBlank;
  increment();
  return kPassed;
}

int Pic12Module::program_config() {
  const std::uint8_t config = inputs_.image->config & kConfigMask;
  engine_.load(std::uint16_t(config | kConfigFill));
  engine_.pulse(1, [this] { port().delays.waitms(kConfigPulseMs); });
  if ((engine_.read() & kConfigMask) != config) return kConfigProgramError;
  increment();
  return kConfigProgramPassed;
}

int Pic12Module::verify_config() {
  if ((engine_.read() & kConfigMask) != (inputs_.image->config & kConfigMask)) return kConfigVerifyError;
  increment();
  return kConfigVerifyPassed;
}

int Pic12Module::read_memory() {
  const WalkZone z = inputs_.zone();
  while (position_ < z.devstart) {
    increment();
    count_step();
  }
  for (std::uint32_t w = z.devstart; w <= z.last_word && in_buffer(z, w); ++w) {
    const std::uint16_t word = engine_.read();
    const std::uint32_t b = buffer_address(z, w);
    inputs_.buffer->WriteToBuffer(word & 0xFF, b);
    inputs_.buffer->WriteToBuffer(word >> 8 & 0x0F, b + 1);
    increment();
    count_step();
  }
  skip_to_id();
  return kPassed;
}

int Pic12Module::program_memory() {
  const WalkZone z = inputs_.zone();
  skip_to(z.devstart);
  for (std::uint32_t w = z.devstart; w <= walk_end(z) && in_buffer(z, w); ++w) {
    const std::uint16_t word = buffer_word(*inputs_.buffer, buffer_address(z, w));
    if (!engine_.program_word(word, unit()).programmed) return failed(kProgramError, w);
    increment();
    count_step();
  }
  skip_to_id();
  return kProgramPassed;
}

int Pic12Module::verify_memory() {
  const WalkZone z = inputs_.zone();
  skip_to(z.devstart);
  for (std::uint32_t w = z.devstart; w <= walk_end(z) && in_buffer(z, w); ++w) {
    if (!engine_.verify_word(buffer_word(*inputs_.buffer, buffer_address(z, w)), kWordMask))
      return failed(kVerifyError, w);
    increment();
  }
  return kVerifyPassed;
}

int Pic12Module::blank_memory() {
  const WalkZone z = inputs_.zone();
  skip_to(z.devstart);
  for (std::uint32_t w = z.devstart; w <= walk_end(z) && in_buffer(z, w); ++w) {
    if (!engine_.blank_word(kWordMask)) return failed(kWordNotBlank, w);
    increment();
    count_step();
  }
  skip_to_id();
  return kPassed;
}

int Pic12Module::read_id() {
  for (int i = 0; i < kIdWords; ++i) {
    const auto id = std::uint8_t(engine_.read() & kIdMask);
    inputs_.image->ids[std::size_t(i)] = id;
    inputs_.buffer->WriteToBuffer(id, 2 * (working_.id_start() + std::uint32_t(i)));
    increment();
  }
  return kPassed;
}

int Pic12Module::program_id() {
  for (int i = 0; i < kIdWords; ++i) {
    const std::uint8_t id = inputs_.image->ids[std::size_t(i)] & kIdMask;
    engine_.load(id);
    engine_.pulse(1, unit());
    if (!engine_.verify_word(id, kIdMask)) return kIdProgramError;
    increment();
  }
  return kConfigProgramPassed;
}

int Pic12Module::verify_id() {
  for (int i = 0; i < kIdWords; ++i) {
    if (!engine_.verify_word(inputs_.image->ids[std::size_t(i)], kIdMask)) return kIdVerifyError;
    increment();
  }
  return kConfigVerifyPassed;
}

int Pic12Module::blank_id() {
  for (int i = 0; i < kIdWords; ++i) {
    if (!engine_.blank_word(kIdMask)) return kIdNotBlank;
    increment();
  }
  return kPassed;
}

int Pic12Module::progop() {
  counter_ = 0;
  return power_cycle(Supply::Nominal, [this] {
    increment();
    return program_memory();
  });
}

int Pic12Module::verifyop(Supply level) {
  return power_cycle(level, [this] {
    increment();
    return verify_memory();
  });
}

int Pic12Module::progcfg_op() {
  return power_cycle(Supply::Nominal, [this] {
    const int r = program_config();
    if (r != kConfigProgramPassed) return r;
    skip_to_id();
    return program_id();
  });
}

int Pic12Module::verifycfg_op(Supply level) {
  return power_cycle(level, [this] {
    const int r = verify_config();
    if (r != kConfigVerifyPassed) return r;
    skip_to_id();
    return verify_id();
  });
}

int Pic12Module::readop() {
  counter_ = 0;
  return power_cycle(Supply::Nominal, [this] {
    read_config();
    read_memory();
    return read_id();
  });
}

int Pic12Module::blankop() {
  counter_ = 0;
  return power_cycle(Supply::Low, [this] {
    int r = blank_config();
    if (r == kPassed) r = blank_memory();
    if (r == kPassed) r = blank_id();
    return r;
  });
}

int Pic12Module::readcfg_op() {
  return power_cycle(Supply::Nominal, [this] { return read_config(); });
}

int Pic12Module::progcfg_only_op() {
  return power_cycle(Supply::Nominal, [this] { return program_config(); });
}

int Pic12Module::progid_op() {
  return power_cycle(Supply::Nominal, [this] {
    increment();
    skip_to_id();
    return program_id();
  });
}

int Pic12Module::readid_op() {
  return power_cycle(Supply::Nominal, [this] {
    increment();
    skip_to_id();
    return read_id();
  });
}

int Pic12Module::read_begin(int) {
  working_ = inputs_.working ? inputs_.working() : Working{};
  reading_ = true;
  pins_idle();
  vdd_on(Supply::Nominal);
  vpp_on();
  position_ = kPicEntry;
  read_word_.reset();
  increment();
  return 0;
}

int Pic12Module::read_byte(std::uint32_t address) {
  if (!reading_) return device::kNoAnswer;
  const std::uint32_t word = address / 2;
  if (!read_word_ || read_word_->first != word) {
    if (word < position_) {
      read_end();
      read_begin(0);
    }
    skip_to(word);
    read_word_ = std::pair{word, engine_.read()};
  }
  const std::uint16_t value = read_word_->second;
  return address & 1 ? value >> 8 : value & 0xFF;
}

void Pic12Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  pic_power_off();
}

}  // namespace pic12c5xx
