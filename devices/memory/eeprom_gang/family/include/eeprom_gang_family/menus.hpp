#pragma once
// The gang screens of eeprom-28c256: program and auto with a result column per socket,
// verify, blank check, read, display, compare, data protection and erase.

#include <functional>
#include <optional>

#include "eeprom_gang/engine.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace eeprom_gang_family {

struct GangMenus {
  shell::Program& program;
  eeprom_gang::GangEngine& engine;
  std::function<std::optional<eeprom_gang::TypeChoice>()> type;
  std::function<const char*()> type_name;  // the selected name, with data or not
  std::function<bool()> partless;          // the selected type has no simulated part: refused by name
  eeprom_gang::EraseChoice erase;           // the marks and range, kept while the program runs
};

operations::ScreenSet gang_screens(std::function<GangMenus*()> menus);

}  // namespace eeprom_gang_family
