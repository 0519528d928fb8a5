#include "sram_selfprog/adaptor_sram.hpp"

namespace sram_selfprog {

constexpr std::uint8_t kDataLatch = 0xE4;

void AdaptorSram::waits(const std::vector<port::DelayId>& ids) {
  for (port::DelayId id : ids) delays_.run(id);
}

void AdaptorSram::reset_counter() {
  if (!wiring_.counter) return;
  lines_.raise(wiring_.counter->reset);
  waits(wiring_.counter_reset_high);
  lines_.lower(wiring_.counter->reset);
  waits(wiring_.counter_reset_low);
}

void AdaptorSram::step(const std::vector<port::DelayId>& low) {
  if (!wiring_.counter) return;
  lines_.lower(wiring_.counter->clock);
  waits(low);
  lines_.raise(wiring_.counter->clock);
}

void AdaptorSram::set_address(std::uint32_t offset) {
  lines_.load(wiring_.address_low, std::uint8_t(offset));
  if (wiring_.address_high_bits == 0xFF) {
    lines_.load(wiring_.address_high, std::uint8_t(offset >> 8));
    return;
  }
  port::LineSet high;
  const int group = wiring_.address_high - port::latch::kTtl;
  high.keep[std::size_t(group)] = std::uint8_t(~wiring_.address_high_bits);
  high.set[std::size_t(group)] = std::uint8_t((offset >> 8) & wiring_.address_high_bits);
  high.writes = std::uint8_t(1u << group);
  lines_.apply(high);
}

void AdaptorSram::write(std::span<const std::uint8_t> bytes, std::uint32_t first_offset) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!wiring_.counter) set_address(first_offset + std::uint32_t(i));
    lines_.load(kDataLatch, bytes[i]);
    lines_.lower(wiring_.write_strobe);
    waits(wiring_.strobe_low);
    lines_.raise(wiring_.write_strobe);
    waits(wiring_.strobe_high);
    step(wiring_.write_clock_low);
  }
}

void AdaptorSram::skip(std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) step({});
}

std::uint8_t AdaptorSram::read_data() {
  lines_.load(kDataLatch, 0xFF);  // released, so the SRAM's lows show
  if (wiring_.settle_before_read) delays_.dly01m();
  return lines_.read_pins(kDataLatch);
}

std::optional<std::uint32_t> AdaptorSram::check(std::span<const std::uint8_t> bytes, const EscTest& esc,
                                                std::uint32_t first_offset) {
  std::optional<std::uint32_t> failed;
  for (std::size_t i = 0; i < bytes.size() && !failed; ++i) {
    const std::uint32_t offset = first_offset + std::uint32_t(i);
    if ((offset & 0xFF) == 0 && esc && esc()) {
      failed = offset;
      break;
    }
    if ((wiring_.counter ? read_data() : read_at(offset)) != bytes[i]) failed = offset;
    step(wiring_.read_clock_low);
  }
  return failed;
}

std::uint8_t AdaptorSram::read_at(std::uint32_t offset) {
  output(false);
  set_address(offset);
  output(true);
  return read_data();
}

std::uint8_t AdaptorSram::read_next() {
  const std::uint8_t value = read_data();
  step({});
  return value;
}

}  // namespace sram_selfprog
