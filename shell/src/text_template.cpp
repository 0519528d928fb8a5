#include "shell/text_template.hpp"

#include <charconv>

namespace shell {

std::string expand(std::string_view text, const FieldText& field) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, open - i));
    std::string_view spec = text.substr(open + 1, close - open - 1);
    std::size_t width = 0;
    if (const std::size_t colon = spec.find(':'); colon != std::string_view::npos) {
      const std::string_view digits = spec.substr(colon + 1);
      std::from_chars(digits.data(), digits.data() + digits.size(), width);
      spec = spec.substr(0, colon);
    }
    std::string value = field ? field(spec) : std::string();
    if (value.size() < width) value.append(width - value.size(), ' ');
    out += value;
    i = close + 1;
  }
  return out;
}

}  // namespace shell
