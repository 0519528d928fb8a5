#include "platform/port_env.hpp"

#include <cstdlib>
#include <utility>

namespace platform {

EnvLookup process_environment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

EnvLookup environment_from(std::map<std::string, std::string, std::less<>> table) {
  return [table = std::move(table)](std::string_view name) -> std::optional<std::string> {
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace platform
