#include "shell/buffer_menus.hpp"

#include <memory>

#include "console/buffer_tools.hpp"
#include "console/dos_shell.hpp"

namespace shell {
namespace {

console::BufferToolHooks hooks_of(Program& program) {
  console::BufferToolHooks hooks;
  if (auto shell_options = console::dos_shell_options_for(program.profile().name)) {
    hooks.shell_command = [&program, options = *shell_options](std::string_view text) {
      console::DosShell(program.console(), options, program.env()).shell(text);
    };
  }
  hooks.delay_ms = [&program](int ms) {
    port::Port* port = program.port();
    if (!port) return program.console().waitms(ms);
    const port::DelayId id = ms >= 50 ? port::DelayId::dly50m
                             : ms >= 20 ? port::DelayId::dly20m
                             : ms >= 10 ? port::DelayId::dly10m
                                        : port::DelayId::dly5m;
    port->delays.run(id);
  };
  hooks.button = [&program] { return program.device() && program.device()->buttonhit(); };
  return hooks;
}

}  // namespace

void install_buffer_menus(Program& program) {
  if (console::disk_buffer_for(program.profile().name)) {
    program.set_menu(MenuAction::BufferStructure, [](Program& p) {
      if (console::BufferStructures* structures = p.structures()) structures->modify_struc({});
    });
  }
  std::optional<console::BufferToolsOptions> options = console::buffer_tools_for(program.profile().name);
  if (!options) return;
  // Made at the first use: the buffer is allocated and the port opened by then.
  auto tools = std::make_shared<std::unique_ptr<console::BufferTools>>();
  auto use = [tools, options = *options](Program& p) -> console::BufferTools& {
    if (!*tools)
      *tools = std::make_unique<console::BufferTools>(p.console(), p.buffers().main, options, p.env(), hooks_of(p),
                                                      p.structures());
    return **tools;
  };
  program.set_menu(MenuAction::Edit, [use](Program& p) { use(p).edit_manu(); });
  program.set_menu(MenuAction::DisplayBuffer, [use](Program& p) { use(p).dspbuf_manu(); });
  if (options->word_swap) program.set_menu(MenuAction::WordSwap, [use](Program& p) { use(p).swap_manu(); });
}

}  // namespace shell
