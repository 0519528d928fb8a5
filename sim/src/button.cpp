#include "sim/button.hpp"

#include <charconv>

namespace sim {

void StartButton::add(const std::vector<ButtonPress>& presses) {
  presses_.insert(presses_.end(), presses.begin(), presses.end());
}

bool StartButton::held() const {
  return !gap_ && !presses_.empty() && presses_.front().idle_reads == 0 && presses_.front().held_reads > 0;
}

bool StartButton::sample() {
  ++reads_;
  if (gap_) {
    gap_ = false;
    return false;
  }
  if (presses_.empty()) return false;
  ButtonPress& next = presses_.front();
  if (next.idle_reads > 0) {
    --next.idle_reads;
    return false;
  }
  if (next.held_reads == 0) {  // a press of no length: only its release remains
    presses_.pop_front();
    return false;
  }
  if (next.held_reads != ButtonPress::kForever && --next.held_reads == 0) {
    presses_.pop_front();
    gap_ = true;
  }
  return true;
}

namespace {

std::optional<std::uint32_t> parse_count(std::string_view text) {
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::vector<ButtonPress>> parse_button_script(std::string_view script, std::string& error) {
  std::vector<ButtonPress> presses;
  while (!script.empty()) {
    const std::size_t comma = script.find(',');
    std::string_view item = trim(script.substr(0, comma));
    script = comma == std::string_view::npos ? std::string_view() : script.substr(comma + 1);

    ButtonPress press;
    const std::size_t slash = item.find('/');
    const auto idle = parse_count(item.substr(0, slash));
    std::optional<std::uint32_t> held = press.held_reads;
    if (slash != std::string_view::npos) {
      const std::string_view length = item.substr(slash + 1);
      held = length == "hold" ? std::optional<std::uint32_t>(ButtonPress::kForever) : parse_count(length);
    }
    if (!idle || !held || *held == 0) {
      error = "\"" + std::string(item) + "\" is not a press: use IDLE, IDLE/HELD or IDLE/hold (read counts)";
      return std::nullopt;
    }
    press.idle_reads = *idle;
    press.held_reads = *held;
    presses.push_back(press);
  }
  return presses;
}

}  // namespace sim
