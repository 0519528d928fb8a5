#pragma once
// The operation, erase, protection, lock and ID screens of the flash programs.

#include <functional>
#include <memory>
#include <string>

#include "flash/engine.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace flash_family {

struct FlashMenus {
  shell::Program& program;
  flash::FlashOperations& engine;
  std::function<flash::FlashState*()> state;
  // The 28F/29F engine of flash-28f400, for its protection, lock-bit and ID screens;
  // null in a program on another flash engine.
  flash::FlashEngine* command_sets = nullptr;
  bool engineering = false;  // DEBUG_MODE: keys I and J
};

operations::ScreenSet flash_screens(std::function<FlashMenus*()> menus);
// The operation screens every flash program shares: P, R, V, C, B, D and E.
operations::ScreenSet shared_flash_screens(std::string name, std::function<FlashMenus*()> menus);

// The desk a family's own screens open on: made at the first one, fitted by the family.
operations::Desk& program_desk(std::unique_ptr<operations::Desk>& desk, shell::Program& p,
                               const std::function<void(operations::Desk&)>& fit);

// The operation screens every flash program shares: their prompts, the even and odd
// halves, the checks before them and the results.
void prog_manu(operations::Desk& desk, FlashMenus& m);
void read_manu(operations::Desk& desk, FlashMenus& m);
void verify_manu(operations::Desk& desk, FlashMenus& m);
void compare_manu(operations::Desk& desk, FlashMenus& m);
void blank_manu(operations::Desk& desk, FlashMenus& m);
void dspmas_manu(operations::Desk& desk, FlashMenus& m);
void erase_manu(operations::Desk& desk, FlashMenus& m);

// The screens the main menu reaches outside the operation keys.
void swap_manu(operations::Desk& desk, FlashMenus& m);
void readid_manu(operations::Desk& desk, FlashMenus& m);
void readprot_manu(operations::Desk& desk, FlashMenus& m);
void id_function_manu(operations::Desk& desk, FlashMenus& m);
void lock_manu(operations::Desk& desk, FlashMenus& m);

}  // namespace flash_family
