#pragma once
// The family of plsi-cpld.

#include <functional>
#include <memory>
#include <optional>

#include "operations/sets.hpp"
#include "plsi/module.hpp"
#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace plsi_family {

shell::ProgramProfile plsi_profile();
// `Computer` forced: the edition word of a test's run (0: the COM1 edition).
std::unique_ptr<programs::Family> plsi_family(std::optional<int> Computer = std::nullopt);

// The seven operation screens over the run's module (none until it is made).
operations::ScreenSet plsi_screens(std::function<plsi::PlsiModule*()> module);

// MenuState::type_class of plsi-cpld: 0 without the COM1 keys, else 1 + the index of
// the baud rate in 1200, 2400, ... 38400.
int com1_menu_class(int Computer, std::uint32_t baud);

}  // namespace plsi_family
