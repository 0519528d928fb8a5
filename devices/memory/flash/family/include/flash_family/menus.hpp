#pragma once
// The operation, erase, protection, lock and ID screens of the flash programs.

#include <functional>

#include "flash/engine.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace flash_family {

struct FlashMenus {
  shell::Program& program;
  flash::FlashEngine& engine;
  std::function<flash::FlashState*()> state;
  bool engineering = false;  // DEBUG_MODE: keys I and J
};

operations::ScreenSet flash_screens(std::function<FlashMenus*()> menus);

// The screens the main menu reaches outside the operation keys.
void swap_manu(operations::Desk& desk, FlashMenus& m);
void readid_manu(operations::Desk& desk, FlashMenus& m);
void readprot_manu(operations::Desk& desk, FlashMenus& m);
void id_function_manu(operations::Desk& desk, FlashMenus& m);
void lock_manu(operations::Desk& desk, FlashMenus& m);

}  // namespace flash_family
