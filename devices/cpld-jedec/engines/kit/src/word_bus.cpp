#include "cpld_kit/word_bus.hpp"

#include <map>

namespace cpld_kit {

std::vector<FieldLine> byte_lines(int group, int first, int count, int low) {
  std::vector<FieldLine> lines;
  for (int i = 0; i < count; ++i) lines.push_back({first + i, port::ttl_line(group, std::uint8_t(1u << (low + i)))});
  return lines;
}

void WordBus::put(const Field& field, std::uint32_t value) {
  for (const FieldLine& l : field.lines) lines_.stage(l.line, value >> l.bit & 1);
  for (std::uint8_t code : field.writes) lines_.write(port::LatchLine{code, 0});
}

std::uint32_t WordBus::get(const Field& field) {
  std::map<std::uint8_t, std::uint8_t> pins;
  for (std::uint8_t code : field.reads) pins[code] = lines_.read_pins(code);
  std::uint32_t value = 0;
  for (const FieldLine& l : field.lines) {
    const auto at = pins.find(l.line.code);
    if (at == pins.end()) continue;
    const std::uint32_t bit = 1u << l.bit;
    value = (at->second & l.line.mask) ? value | bit : value & ~bit;
  }
  return value;
}

std::uint32_t WordBus::read() {
  put(map_.data, 0xFFFFFFFFu);
  return get(map_.data);
}

void WordBus::program_pulse(port::DelayId width) {
  level(map_.program, true);
  delays_.run(width);
  level(map_.program, false);
}

void WordBus::program_pulse_ms(std::uint16_t ms) {
  level(map_.program, true);
  delays_.waitms(ms);
  level(map_.program, false);
}

WordProgramResult program_until_read_back(std::uint32_t want, const WordProgramRule& rule,
                                          const std::function<void()>& pulse,
                                          const std::function<std::uint32_t()>& read) {
  WordProgramResult r;
  for (; r.pulses < rule.try_limit;) {
    pulse();
    ++r.pulses;
    r.read = read();
    if (((r.read ^ want) & rule.mask) == 0) {
      r.ok = true;
      break;
    }
  }
  if (!r.ok) return r;
  for (int extra = rule.over_factor * r.pulses + rule.over_fixed; extra > 0; --extra) pulse();
  return r;
}

PassResult program_then_verify_passes(int attempts, const std::function<void()>& program_pass,
                                      const std::function<int()>& verify_pass, const std::function<bool()>& abort) {
  PassResult r;
  while (r.attempts < attempts) {
    program_pass();
    ++r.attempts;
    r.result = verify_pass();
    if (r.result == 0 || abort()) break;
  }
  return r;
}

}  // namespace cpld_kit
