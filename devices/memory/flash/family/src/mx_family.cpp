// flash-29f1610's family: the MX table's set-up, the MX engine, the blank part of the
// selected type, the shared flash screens with the program's own protection, auto,
// ID and protection-read screens.

#include "flash_family/mx_family.hpp"

#include <optional>

#include "device/code.hpp"
#include "eprom_gang_family/menu_frame.hpp"
#include "flash_family/setup.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/mx29f1610.hpp"

namespace flash_family {
namespace {

class MxModule final : public flash::MxEngine {
 public:
  using MxEngine::MxEngine;
  bool device_command(std::uint16_t key) override { return command && command(key); }
  std::function<bool(std::uint16_t)> command;
};

std::optional<flash::FlashState> mx_state(int maker, int type, const flash::FlashState*, std::string& why) {
  return flash::mx_type_setup(maker, type, why);
}

// The zone editor keys on the program mode: a page type's zone is whole pages.
void type_facts(shell::ZoneLimits& limits) {
  std::string why;
  const auto s = flash::mx_type_setup(limits.maker, limits.type, why);
  limits.word_mode = true;
  if (s) limits.type = device::code(s->type.program_mode);
}

class MxFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<FlashSetup>(flash::mx_makers(), mx_state); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<FlashSetup>(flash::mx_makers(), mx_state);
    setup_ = setup.get();
    return setup;
  }

  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.main_size = 2 * 1024 * 1024;  // the MX29F1610
    p.main_fill = shell::BlankFill::Erased;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<MxModule>(
        *p.port(), memory_screen::characters(p.console()), p.buffers().main,
        [&p] {
          const shell::ZoneGlobals& z = p.zones();
          return flash::FlashZone{z.bufstart, z.bufend, z.devstart, z.devend};
        },
        [this] { return state(); });
    menus_.emplace(MxMenus{FlashMenus{p, *module, [this] { return state(); }}, *module});
    module->command = [this, &p](std::uint16_t key) { return command(p, key); };
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_mx29f1610(description, error);
    const auto state = flash::mx_type_setup(s.mfgno, s.typno, error);
    if (!state) return nullptr;
    return sim::chips::make_mx29f1610(state->type.size > 0x100000 ? "mx29f1610" : "mx29f8100", error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    using operations::Screen;
    const auto shared = [this]() -> FlashMenus* { return menus_ ? &menus_->shared : nullptr; };
    const auto own = [this]() -> MxMenus* { return menus_ ? &*menus_ : nullptr; };
    operations::ScreenSet set = shared_flash_screens("flash-29f1610", shared);
    const operations::ScreenSet mine = eprom_gang_family::own_screens<MxMenus>(
        "flash-29f1610", own, {{Screen::Auto, mx_auto_manu}, {Screen::Security, mx_protect_manu}});
    set.screens.insert(set.screens.end(), mine.screens.begin(), mine.screens.end());
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = type_facts;
    program.set_menu(shell::MenuAction::WordSwap, [this](shell::Program& p) {
      if (menus_) swap_manu(desk(p), menus_->shared);
    });
  }

 private:
  flash::FlashState* state() const { return setup_ ? setup_->state() : nullptr; }

  // I and J, while the engineering mode (U, I, u) is on.
  bool command(shell::Program& p, std::uint16_t key) {
    if (!menus_ || (key != 'I' && key != 'J')) return false;
    if (!p.port() || !(p.port()->edition.DEBUG_MODE & 1)) return true;
    if (key == 'I')
      readid_manu(desk(p), menus_->shared);
    else
      mx_readprot_manu(desk(p), *menus_);
    return true;
  }

  operations::Desk& desk(shell::Program& p) {
    return program_desk(desk_, p, [this, &p](operations::Desk& d) { fit_desk(p, d); });
  }

  FlashSetup* setup_ = nullptr;
  mutable std::optional<MxMenus> menus_;
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<programs::Family> mx_family() { return std::make_unique<MxFamily>(); }

}  // namespace flash_family
