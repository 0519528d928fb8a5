#include "operations/abort_poll.hpp"

#include <cstdio>
#include <string_view>

namespace operations {

void CounterDisplay::dspcount() {
  char digits[12];
  const std::uint64_t mask = digits_ >= 8 ? 0xFFFFFFFFu : (std::uint64_t{1} << (4 * digits_)) - 1;
  std::snprintf(digits, sizeof digits, "%0*lX", digits_, static_cast<unsigned long>(curadr & mask));
  const int n = int(std::string_view(digits).size());
  for (int i = 0; i < n; ++i) console_.display_ch(row_, column_ + i, std::uint8_t(digits[i]));
}

void CounterDisplay::show(std::uint32_t address, std::uint32_t every) {
  curadr = address;
  if (every == 0 || address % every == 0) dspcount();
}

int AbortPoll::intrup() {
  if (counter_) counter_->dspcount();
  std::uint16_t& flag = desk_.key_flag();
  if (!desk_.keys.key_pending() || (flag_first_ && flag)) return 0;
  const std::uint16_t key = desk_.keys.read_key(0);
  if (key == port::keycode::kEsc) return 1;
  desk_.keys.push_back(key);
  flag = 1;
  return 0;
}

}  // namespace operations
