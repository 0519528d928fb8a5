#include "sim/config.hpp"

#include <charconv>

namespace sim {

std::optional<std::uint16_t> parse_hex_address(const std::string& text) {
  std::string_view digits = text;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
  else if (!digits.empty() && (digits.back() == 'h' || digits.back() == 'H')) digits.remove_suffix(1);
  std::uint16_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

namespace {

std::optional<std::uint8_t> parse_byte(const std::string& text) {
  std::string_view digits = text;
  int radix = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
    radix = 16;
  }
  std::uint8_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string bad(const char* name, const std::string& value, const std::string& accepted) {
  return std::string(name) + "=" + value + ": " + accepted;
}

}  // namespace

SimConfigResult sim_config_from_env(const platform::EnvLookup& env, SimConfig config) {
  auto value_of = [&env](const char* name) {
    std::optional<std::string> value = env(name);
    return value && !value->empty() ? value : std::nullopt;
  };

  if (auto v = value_of(kEnvProgrammer)) {
    if (*v == "present") config.present = true;
    else if (*v == "absent") config.present = false;
    else return {config, bad(kEnvProgrammer, *v, "use present or absent")};
  }
  if (auto v = value_of(kEnvBase)) {
    auto base = parse_hex_address(*v);
    if (!base) return {config, bad(kEnvBase, *v, "use a hexadecimal I/O address such as 2E0")};
    config.base = *base;
  }
  if (auto v = value_of(kEnvModel)) {
    if (*v == "earlier") config.model = Model::Earlier;
    else if (*v == "later") config.model = Model::Later;
    else return {config, bad(kEnvModel, *v, "use earlier or later")};
  }
  if (auto v = value_of(kEnvAdaptor)) {
    if (*v == "absent") {
      config.adaptor.reset();
    } else {
      auto id = parse_byte(*v);
      if (!id) return {config, bad(kEnvAdaptor, *v, "use an identity 0 to 255 (or 0x00 to 0xFF) or absent")};
      config.adaptor = *id;
    }
  }
  if (auto v = value_of(kEnvButton)) {
    std::string error;
    auto presses = parse_button_script(*v, error);
    if (!presses) return {config, bad(kEnvButton, *v, error)};
    config.button = std::move(*presses);
  }
  if (auto v = value_of(kEnvBreach)) {
    if (*v == "record") config.stop_at_breach = false;
    else if (*v == "stop") config.stop_at_breach = true;
    else return {config, bad(kEnvBreach, *v, "use record or stop")};
  }
  if (auto v = value_of(kEnvOvercurrent)) {
    if (*v == "no") config.overcurrent = false;
    else if (*v == "yes") config.overcurrent = true;
    else return {config, bad(kEnvOvercurrent, *v, "use no or yes")};
  }
  return {config, {}};
}

}  // namespace sim
