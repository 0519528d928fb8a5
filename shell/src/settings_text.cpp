#include "shell/settings_text.hpp"

#include <cstdio>

namespace shell {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> HexValueReader::next() {
  while (at_ < text_.size() && is_space(text_[at_])) ++at_;
  std::size_t p = at_;
  bool negative = false;
  if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
  if (p + 2 < text_.size() && text_[p] == '0' && (text_[p + 1] == 'x' || text_[p + 1] == 'X') &&
      digit_value(text_[p + 2]) >= 0)
    p += 2;
  if (p >= text_.size() || digit_value(text_[p]) < 0) return std::nullopt;

  std::int32_t value = 0;
  for (; p < text_.size() && digit_value(text_[p]) >= 0; ++p)
    if (value < kTooLarge) value = value * 16 + digit_value(text_[p]);
  at_ = p;
  if (value >= kTooLarge) return kTooLarge;
  return negative ? -value : value;
}

bool HexValueReader::at_end() const {
  for (std::size_t p = at_; p < text_.size(); ++p)
    if (!is_space(text_[p])) return false;
  return true;
}

std::string hex_value(std::int16_t value, bool lower_case) {
  char text[8];
  std::snprintf(text, sizeof text, lower_case ? "%hx" : "%hX", std::uint16_t(value));
  return text;
}

}  // namespace shell
