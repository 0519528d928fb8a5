#pragma once
// The operation menus of eprom-32pin: program, read, auto, verify and blank check with
// their socket columns, compare, device display, and the speed menu.

#include <functional>

#include "eprom_gang/engine32.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace eprom_gang_family {

// What the menus work with: the run, the engine, and the working values of the
// selected type (the speed menu changes the speed code through `choose_speed`).
struct Eprom32Menus {
  shell::Program& program;
  eprom_gang::Eprom32Engine& engine;
  std::function<eprom_gang::Eprom32Setting()> setting;
  std::function<eprom_gang::GangZone()> zone;
  std::function<void(int)> choose_speed;
};

operations::ScreenSet eprom32_screens(std::function<Eprom32Menus*()> menus);

}  // namespace eprom_gang_family
