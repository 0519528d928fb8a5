#pragma once
// How the port layer reads its settings: a lookup of environment variables, so tests
// can hand in their own table instead of the process environment.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
EnvLookup process_environment();
// A fixed table (tests).
EnvLookup environment_from(std::map<std::string, std::string, std::less<>> table);

}  // namespace platform
