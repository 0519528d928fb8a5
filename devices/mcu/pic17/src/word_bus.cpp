#include "pic17/word_bus.hpp"

#include <map>

namespace pic17 {

std::uint16_t WordBus::read() {
  std::map<std::uint8_t, std::uint8_t> pins;
  for (std::uint8_t code : lines_.reads) pins[code] = port_.lines.read_pins(code);
  std::uint16_t word = 0;
  for (std::size_t i = 0; i < lines_.bus.lines.size() && i < 16; ++i) {
    const port::LatchLine& line = lines_.bus.lines[i];
    const auto at = pins.find(line.code);
    if (at != pins.end() && (at->second & line.mask)) word |= std::uint16_t(1u << i);
  }
  return word;
}

void WordBus::wait_us(int us) {
  using port::DelayId;
  for (; us >= 1000; us -= 1000) port_.delays.run(DelayId::dly1m);
  for (; us >= 100; us -= 100) port_.delays.run(DelayId::dly01m);
  for (; us >= 50; us -= 50) port_.delays.run(DelayId::dly50u);
  for (; us >= 10; us -= 10) port_.delays.run(DelayId::dly10u);
}

void WordBus::clock_pulse(int high_us) {
  clock(true);
  wait_us(high_us);
  clock(false);
}

WordResult WordBus::program_word(std::uint16_t word, const std::function<std::uint16_t()>& attempt,
                                 const std::function<void(int)>& overprogram) {
  for (int n = 1; n <= kTries; ++n) {
    if (attempt() != word) continue;
    overprogram(n);
    return {true, n};
  }
  return {false, kTries};
}

}  // namespace pic17
