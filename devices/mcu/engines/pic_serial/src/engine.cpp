/*
 * Turns commands and words into clocked bits on the port's latch lines and runs the
 * program-and-verify loop on top. Each operation sends a 6-bit command, then a 16-bit frame if it
 * carries data, and the policy given at construction picks bit order, sample point and waits. The
 * part's address counter is not tracked here: loads, pulses and reads act on the current word, and
 * the caller moves on with increment().
 */
#include "pic_serial/engine.hpp"

namespace pic_serial {

CorePolicy twelve_bit_policy() {
  CorePolicy p;
  p.word_mask = 0xFFF;
  p.bit_form = BitForm::DataThenClock;
  p.read_form = ReadForm::AfterFall;
  p.command_wait_ms = 1;
  p.overprogram_factor = 3;
  // Success on try 4 gives 3 x (4 - 1) = 9 units; on try 1 it gives none, though begin and end
  // programming are still sent.
  p.overprogram_offset = -1;
  p.reload_before_overprogram = false;
  return p;
}

CorePolicy fourteen_bit_policy(bool self_timed) {
  using port::DelayId;
  CorePolicy p;
  p.word_mask = 0x3FFF;
  p.bit_form = BitForm::ClockThenData;
  p.read_form = ReadForm::WhileHigh;
  p.command_wait_ms = 0;
  p.after_load = {DelayId::dly01m};
  p.after_read = {DelayId::dly10u};
  p.overprogram_factor = 3;
  p.overprogram_offset = 0;
  p.reload_before_overprogram = true;
  p.after_reload = {DelayId::dly01m};
  p.after_overprogram = {DelayId::dly10u};
  if (self_timed) {
    // No units in a try: the 10 ms wait in pulse() is the whole write time. Over-programming still
    // adds its own units before that wait.
    p.try_units = 0;
    p.self_timed = {DelayId::dly10m};
  }
  return p;
}

void SerialEngine::wait(const std::vector<port::DelayId>& waits) {
  for (port::DelayId w : waits) port_.delays.run(w);
}

void SerialEngine::set(const std::vector<port::LatchLine>& signal, bool high) {
  for (int w = 0; w < policy_.writes_per_level; ++w)
    for (const port::LatchLine& line : signal) port_.lines.drive(line, high);
}

void SerialEngine::lines_low() {
  set(lines_.clock, false);
  set(lines_.data, false);
}

void SerialEngine::send_bits(std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    // Least significant bit first: increment address, 6, goes out as 0, 1, 1, 0, 0, 0.
    const bool bit = value >> i & 1;
    if (policy_.bit_form == BitForm::DataThenClock) {
      set(lines_.data, bit);
      set(lines_.clock, true);
      set(lines_.clock, false);
      set(lines_.data, false);
    } else {
      set(lines_.clock, true);
      set(lines_.data, bit);
      set(lines_.clock, false);
    }
  }
}

std::uint32_t SerialEngine::receive_bits(int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    bool bit = false;
    if (policy_.read_form == ReadForm::AfterFall) {
      set(lines_.data, true);
      set(lines_.clock, true);
      set(lines_.clock, false);
      bit = port_.lines.read(lines_.data_in);
    } else {
      for (int w = 0; w < policy_.writes_per_level; ++w) {
        // Data high is only staged, so the clock's write releases the data line in the same step
        // when both share a latch; the write after it covers data lines on another latch.
        for (const port::LatchLine& line : lines_.data) port_.lines.stage(line, true);
        for (const port::LatchLine& line : lines_.clock) port_.lines.drive(line, true);
        for (const port::LatchLine& line : lines_.data) port_.lines.write(line);
      }
      bit = port_.lines.read(lines_.data_in);
      set(lines_.clock, false);
    }
    if (bit) value |= std::uint32_t(1) << i;
  }
  set(lines_.data, false);
  return value;
}

void SerialEngine::command(Command code) {
  send_bits(std::uint32_t(code), kCommandBits);
  if (policy_.command_wait_ms) port_.delays.waitms(policy_.command_wait_ms);
}

void SerialEngine::load(std::uint16_t word) {
  command(Command::LoadData);
  // The shift in send_frame leaves bit 0 as the start bit: FFFh becomes 1FFEh, with the word in
  // bits 1 to 12 and zeros above.
  send_frame(word & policy_.word_mask);
}

void SerialEngine::load_configuration() {
  command(Command::LoadConfiguration);
  send_frame(0x3FFF);
}

void SerialEngine::load_data_memory(std::uint8_t byte) {
  command(Command::LoadDataMemory);
  send_frame(byte);
}

std::uint8_t SerialEngine::read_data_memory() {
  command(Command::ReadDataMemory);
  return std::uint8_t(receive_bits(kFrameBits) >> 1);
}

std::uint16_t SerialEngine::read() {
  command(Command::ReadData);
  // The shift drops the start bit, and the mask drops the frame bits above the core's width.
  return std::uint16_t((receive_bits(kFrameBits) >> 1) & policy_.word_mask);
}

void SerialEngine::increment() { command(Command::IncrementAddress); }

void SerialEngine::pulse(int units, const PulseUnit& unit) {
  command(Command::BeginProgramming);
  for (int i = 0; i < units; ++i) unit();
  // A self-timed part gets its waits in place of end programming.
  if (policy_.self_timed.empty())
    command(Command::EndProgramming);
  else
    wait(policy_.self_timed);
}

WordResult SerialEngine::program_word(std::uint16_t word, const PulseUnit& unit, std::uint16_t compare_mask) {
  word &= policy_.word_mask;
  // A narrower mask leaves bits out of the comparison only; the whole word is still programmed.
  const std::uint16_t mask = compare_mask ? compare_mask : policy_.word_mask;
  WordResult r;
  while (r.tries < policy_.tries) {
    ++r.tries;
    load(word);
    wait(policy_.after_load);
    pulse(policy_.try_units, unit);
    const std::uint16_t back = read();
    wait(policy_.after_read);
    if (((back ^ word) & mask) == 0) {
      r.programmed = true;
      break;
    }
  }
  // A word that never read back gets no over-programming; tries then equals the policy's limit.
  if (!r.programmed) return r;
  if (policy_.reload_before_overprogram) {
    load(word);
    wait(policy_.after_reload);
  }
  // Scales with the tries used: with factor 3 and offset 0, success on try 4 adds 12 units.
  pulse(policy_.overprogram_factor * (r.tries + policy_.overprogram_offset), unit);
  wait(policy_.after_overprogram);
  return r;
}

}  // namespace pic_serial
