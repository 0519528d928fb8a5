#include "programs/console_menus.hpp"

#include "console/dos_shell.hpp"
#include "console/io_menu.hpp"

namespace programs {
namespace {

// The I/O menu's view of a run: the frame's tables, the port layer and the device module.
class ProgramIoTarget final : public console::IoMenuTarget {
 public:
  explicit ProgramIoTarget(shell::Program& program) : program_(program) {}

  std::span<const std::uint16_t> iotab() const override { return program_.io().iotab(); }
  std::uint16_t ioadr() const override { return program_.io().ioadr(); }
  bool select(int index) override {
    if (!program_.io().select(index)) return false;
    if (port::Port* port = program_.port()) port->io.set_base(program_.io().ioadr());
    return true;
  }
  bool programmer_present() override {
    port::Port* port = program_.port();
    return port && port->io.bus().programmer_present(program_.io().ioadr());
  }
  void initio() override {
    if (auto* device = program_.device()) device->initio();
  }
  void check_tm300() override {
    if (auto* device = program_.device()) device->check_tm300();
  }
  void reset_printer() override {
    if (port::Port* port = program_.port()) port->io.reset_printer();
  }
  void RESET_ALL() override {
    if (port::Port* port = program_.port()) port->io.RESET_ALL();
  }
  int& cardok() override { return program_.card_ok(); }

 private:
  shell::Program& program_;
};

console::IoMenuEdition io_edition(shell::Program& program) {
  console::IoMenuEdition e;
  if (port::Port* port = program.port()) {
    e.Computer = port->edition.Computer;
    e.PortType = port->edition.PortType;
    e.PROGRAMMER = port->edition.PROGRAMMER;
    e.PortKind = port->edition.mach_kind;
  }
  return e;
}

}  // namespace

void bind_console_menus(shell::Program& program) {
  const std::string& name = program.profile().name;
  if (auto options = console::dos_shell_options_for(name)) {
    program.set_menu(shell::MenuAction::DosShell, [options = *options](shell::Program& p) {
      console::DosShell(p.console(), options, p.env()).dir_manu();
    });
  }
  if (auto options = console::io_menu_options_for(name)) {
    program.set_menu(shell::MenuAction::IoBase, [options = *options](shell::Program& p) {
      ProgramIoTarget target(p);
      console::IoMenu(p.console(), options, io_edition(p), target).io_manu();
    });
  }
}

}  // namespace programs
