#pragma once
// The operation menus of 27c512-gang and its speed menu.

#include <functional>

#include "eprom_gang/engine27.hpp"
#include "eprom_gang_family/gang27.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace eprom_gang_family {

struct Gang27Menus {
  shell::Program& program;
  eprom_gang::Gang27Engine& engine;
  std::function<eprom_gang::Gang27Setting()> setting;
  std::function<eprom_gang::GangZone()> zone;
  std::function<void(int)> choose_speed;
};

operations::ScreenSet gang27_screens(std::function<Gang27Menus*()> menus);

}  // namespace eprom_gang_family
