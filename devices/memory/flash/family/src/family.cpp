// The flash programs' family: the type set-up, the flash engine as the module, the blank
// part of the selected type, and the screens (operation keys, S, E, L, 8, the ID screens
// of the engineering mode and the ID function menu of X then z).

#include "flash_family/family.hpp"

#include <optional>

#include "flash_family/menus.hpp"
#include "flash_family/setup.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "platform/keyboard.hpp"
#include "programs/family_frame.hpp"

namespace flash_family {
namespace {

class FlashModule final : public flash::FlashEngine {
 public:
  using FlashEngine::FlashEngine;
  bool device_command(std::uint16_t key) override { return command && command(key); }
  std::function<bool(std::uint16_t)> command;
};

class FlashFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<FlashSetup>(); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<FlashSetup>();
    setup->engineering = [this] { return menus_ && menus_->engineering; };
    setup_ = setup.get();
    return setup;
  }

  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.main_size = 4 * 1024 * 1024;  // the largest type
    p.main_fill = shell::BlankFill::Erased;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<FlashModule>(
        *p.port(), memory_screen::characters(p.console()), p.buffers().main,
        [&p] {
          const shell::ZoneGlobals& z = p.zones();
          return flash::FlashZone{z.bufstart, z.bufend, z.devstart, z.devend};
        },
        [this] { return state(); });
    menus_.emplace(FlashMenus{p, *module, [this] { return state(); }, module.get()});
    module->command = [this, &p](std::uint16_t key) { return command(p, key); };
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_flash_chip(description);
    std::string why;
    const auto state = flash::flash_type_setup(s.mfgno, s.typno, nullptr, why);
    if (!state) return nullptr;
    return std::make_unique<sim::chips::FlashChip>(model_type_of(*state), sim::chips::FlashChip::Faults{});
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return flash_screens([this] { return menus_ ? &*menus_ : nullptr; });
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program& p) {
      if (menus_) id_function_manu(desk(p), *menus_);
    });
    program.set_menu(shell::MenuAction::WordSwap, [this](shell::Program& p) {
      if (menus_) swap_manu(desk(p), *menus_);
    });
  }

 private:
  flash::FlashState* state() const { return setup_ ? setup_->state() : nullptr; }

  // L, I, J and the engineering-mode key.
  bool command(shell::Program& p, std::uint16_t key) {
    if (!menus_) return false;
    switch (key) {
      case 'L': lock_manu(desk(p), *menus_); return true;
      case 'I':
        if (menus_->engineering) readid_manu(desk(p), *menus_);
        return true;
      case 'J':
        if (menus_->engineering) readprot_manu(desk(p), *menus_);
        return true;
      case 'U': engineering_toggle(p); return true;
      default: return false;
    }
  }

  // "Select function ? " on row 24; E then N toggles the engineering mode, and the key
  // that breaks the sequence goes back to the main menu as if typed there.
  void engineering_toggle(shell::Program& p) {
    console::Console& c = p.console();
    c.clscrn(24, 0, 24, 79);
    c.locate(24, 0);
    c.vid_puts("Select function ? ");
    std::uint16_t key = c.getkey();
    if ((key & 0xDF) == 'E') {
      key = c.getkey();
      if ((key & 0xDF) == 'N') {
        menus_->engineering = !menus_->engineering;
        key = 0;
      }
    }
    c.clscrn(24, 0, 24, 79);
    if (key != 0 && key < 0x100) c.machine().keyboard().press(platform::key_for_char(std::uint8_t(key)));
  }

  operations::Desk& desk(shell::Program& p) {
    return program_desk(desk_, p, [this, &p](operations::Desk& d) { fit_desk(p, d); });
  }

  FlashSetup* setup_ = nullptr;
  mutable std::optional<FlashMenus> menus_;
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<programs::Family> flash_family() { return std::make_unique<FlashFamily>(); }

}  // namespace flash_family
