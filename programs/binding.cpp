#include "programs/binding.hpp"

#include <memory>
#include <utility>

#include "operations/sets.hpp"
#include "programs/console_menus.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "programs/registry.hpp"
#include "shell/save_menu.hpp"
#include "shell/buffer_menus.hpp"

namespace programs {

namespace {

// The operation screens of one run. Their desk is made when the first screen opens:
// the port and the device module exist from start-up on.
class OperationScreens {
 public:
  OperationScreens(operations::ScreenSet set, Family& family) : set_(std::move(set)), family_(family) {}

  void run(shell::Program& program, operations::Screen screen) {
    if (!program.device()) return;
    operations::Desk& d = desk(program);
    // The memory parts of the selected type, and the part the screen leaves in use.
    shell::ZoneGlobals& z = program.zones();
    d.parts.RomType = z.RomType;
    d.parts.Choice = z.Choice;
    d.parts.Size_EE = z.Size_EE;
    d.parts.Size_E = z.Size_E;
    operations::run_screen(d, set_, screen);
    z.Choice = std::uint8_t(d.parts.Choice);
  }

 private:
  operations::Desk& desk(shell::Program& program) {
    if (desk_) return *desk_;
    port::Port* port = program.port();
    desk_ = std::make_unique<operations::Desk>(program.console(), *program.device(), port ? &port->checks : nullptr);
    operations::Desk& d = *desk_;
    if (port) d.PROGRAMMER = port->edition.PROGRAMMER;
    d.typno = [&program] { return int(program.selection().typno); };
    d.ReadBuffer = [&program](std::uint32_t a) { return program.buffers().main.ReadBuffer(a); };
    d.current_zone = [&program] {
      const shell::ZoneGlobals& z = program.zones();
      return operations::Zone{z.bufstart, z.bufend, z.devstart, z.devend};
    };
    d.set_device_end = [&program](std::uint32_t end) { program.zones().devend = end; };
    d.parts.GetMargine = [&program, &d] {
      program.zones().Choice = std::uint8_t(d.parts.Choice);
      return shell::GetMargine(program.zones());
    };
    family_.fit_desk(program, d);
    return d;
  }

  operations::ScreenSet set_;
  Family& family_;
  std::unique_ptr<operations::Desk> desk_;
};

struct ScreenKey {
  operations::Screen screen;
  shell::MenuAction action;
};

constexpr ScreenKey kScreenKeys[] = {
    {operations::Screen::Program, shell::MenuAction::Program},
    {operations::Screen::Verify, shell::MenuAction::Verify},
    {operations::Screen::Auto, shell::MenuAction::Auto},
    {operations::Screen::Read, shell::MenuAction::Read},
    {operations::Screen::Blank, shell::MenuAction::Blank},
    {operations::Screen::Erase, shell::MenuAction::Erase},
    {operations::Screen::Security, shell::MenuAction::Security},
    {operations::Screen::LockBit, shell::MenuAction::LockBit},
    {operations::Screen::RcOscillator, shell::MenuAction::RcOscillator},
    {operations::Screen::RamProtect, shell::MenuAction::RamProtect},
    {operations::Screen::Display, shell::MenuAction::DisplayDevice},
    {operations::Screen::Compare, shell::MenuAction::Compare},
    {operations::Screen::LoopRead, shell::MenuAction::LoopRead},
    {operations::Screen::LoopVerify, shell::MenuAction::LoopVerify},
};

void bind_operation_screens(shell::Program& program, Family& family) {
  std::optional<operations::ScreenSet> set = family.operation_screens();
  if (!set) return;
  auto screens = std::make_shared<OperationScreens>(*set, family);
  for (const ScreenKey& k : kScreenKeys)
    if (set->find(k.screen))
      program.set_menu(k.action, [screens, screen = k.screen](shell::Program& p) { screens->run(p, screen); });
}

// The operation keys that no screen answers: the program has no device module for them.
void refuse_other_operations(shell::Program& program) {
  for (const ScreenKey& k : kScreenKeys)
    if (!program.has_menu(k.action))
      program.set_menu(k.action, [](shell::Program& p) {
        operations::refuse_operation(p.console(), p.profile().menu.prompt_row, 20);
      });
}


shell::SaveBinding save_binding(FuseMapProvider* fuse_map) {
  shell::SaveBinding binding;
  if (!fuse_map) return binding;
  binding.fuse_geometry = [fuse_map](shell::Program& p) { return fuse_map->geometry(p); };
  binding.body = [fuse_map](std::string& out, const formats::jedec::FuseImage& image,
                            const formats::jedec::FuseGeometry& geometry) { fuse_map->body_writer()(out, image, geometry); };
  return binding;
}

}  // namespace

void bind(shell::Program& program, std::unique_ptr<Family> family) {
  if (!family) family = std::make_unique<Family>();
  Family& offers = *family;
  program.adopt_family(std::move(family));
  if (offers.type_setup()) program.device_selection().use_setup(offers.make_type_setup());
  bind_console_menus(program);
  bind_fuse_menus(program, offers.fuse_map());
  bind_file_menus(program);
  shell::install_save_menu(program, save_binding(offers.fuse_map()));
  shell::install_buffer_menus(program);
  bind_operation_screens(program, offers);
  offers.bind_own_screens(program);
  refuse_other_operations(program);
}

}  // namespace programs
