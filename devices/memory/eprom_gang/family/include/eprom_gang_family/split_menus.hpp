#pragma once
// The screens of eprom-27c512: the operation menus with a line per socket in use, the
// speed menu, the mode menu and its help, the shuffle read, the buffer warning and the
// target-zone panel of the mapping modes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "eprom_gang/engine_split.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace eprom_gang_family {

struct SplitMenus {
  shell::Program& program;
  eprom_gang::SplitEngine& engine;
  std::function<eprom_gang::Gang27Setting()> setting;
  std::function<std::optional<eprom_gang::Mapping>()> mapping;  // the mode over the program's zone
  std::function<char()> mode;
  std::function<void(int)> choose_speed;
  std::function<void(char)> choose_mode;  // the type set up again with the mode
  std::function<std::string()> partless;  // the selected type's name when it has no simulated part
  // What the panel found at its last draw, and its sums.
  bool buffer_short = false;
  std::array<std::uint32_t, 4> sums{};
};

operations::ScreenSet split_screens(std::function<SplitMenus*()> menus);

// The panel (main screen, after a mode change, a read or a zone entry).
void split_target_zone(SplitMenus& m, console::Console& c);
// zone_checksums: `count` rows of sums from row 7, recomputed when the buffer changed.
void zone_checksums(SplitMenus& m, console::Console& c, int count);
// The keys of the program's own menus: L the mode menu, H the shuffle read.
bool split_command(operations::Desk& desk, SplitMenus& m, std::uint16_t key);
// The warning of a mode whose sockets' ranges do not fit the buffer.
void buffer_warning(console::Console& c);

}  // namespace eprom_gang_family
