#include "shell/buffer_menus.hpp"

#include <memory>

#include "console/buffer_tools.hpp"
#include "console/dos_shell.hpp"
#include "shell/checksum.hpp"
#include "shell/option_picker.hpp"

namespace shell {
namespace {

// The zone the display and the swap walk. Two-area parts list each area of the type in
// turn, their zone globals left on the last area listed and Choice as it was.
std::vector<console::AddressRange32> zone_areas(Program& program, bool two_areas) {
  ZoneGlobals& z = program.zones();
  if (!two_areas) return {{z.bufstart, z.bufend}};
  std::vector<console::AddressRange32> areas;
  const std::uint8_t choice = z.Choice;
  for (std::uint8_t area : z.RomType == 2 ? std::vector<std::uint8_t>{0, 1} : std::vector<std::uint8_t>{z.RomType}) {
    z.Choice = area;
    GetMargine(z);
    areas.push_back({z.bufstart, z.bufend});
  }
  z.Choice = choice;
  return areas;
}

console::BufferToolHooks hooks_of(Program& program, bool two_areas) {
  console::BufferToolHooks hooks;
  if (const auto& shell_options = program.profile().dos_shell) {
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
  hooks.redraw_target_zone = [&program] {
    program.target_zone().target_zone(1, program.zones(), program.buffers().main);
  };
  hooks.changed = [&program] { program.zones().change_flag = 1; };
  hooks.on_quit = [&program] {
    if (program.device()) program.device()->operate(device::Op::FixedFuses, {});
  };
  hooks.byte_sum = [](const console::Buffer& buffer, std::uint32_t first, std::uint32_t last) {
    return byte_sum(buffer, first, last);
  };
  hooks.zone_areas = [&program, two_areas] { return zone_areas(program, two_areas); };
  return hooks;
}

// The four-slot structure menu's list at column 45: the index form, or the vertical list
// that ends on CR, ESC or "*".
console::StructurePicker structure_picker(console::Console& c, const console::FourSlotForm& form) {
  constexpr int kColumn = 45, kEchoColumn = 61;
  return [&c, form](std::span<const std::string_view> names, int current) {
    const PickerKeys keys = picker_keys(c);
    if (form.numbered_list) return numbered_list(c, form.list_row, kColumn, form.select_row, kEchoColumn, names, current, keys);
    std::int16_t index = std::int16_t(current);
    for (;;) {
      const int ended = vertical_list(c, form.list_row, kColumn, {form.select_row - 1, kEchoColumn}, names, index, keys);
      if (ended == -'\r') return int(index);
      if (ended == -0x1B || ended == -'*') return -1;
    }
  };
}

}  // namespace

void install_buffer_menus(Program& program) {
  if (const auto& disk = program.profile().disk_buffer) {
    program.set_menu(MenuAction::BufferStructure, [form = disk->slots](Program& p) {
      console::BufferStructures* structures = p.structures();
      if (!structures) return;
      structures->modify_struc([&p] {
        ZoneGlobals& z = p.zones();
        z.buff_size = p.buffers().main.BufferLength() ? p.buffers().main.BufferLength() - 1 : 0;
        p.device_selection().type_setup();  // the type's zone in the new buffer
        z.change_flag = 1;
        p.target_zone().target_zone(1, z, p.buffers().main);
      }, structure_picker(p.console(), form));
    });
  }
  const std::optional<console::BufferToolsOptions>& options = program.profile().buffer_tools;
  if (!options) return;
  // Made at the first use: the buffer is allocated and the port opened by then.
  auto tools = std::make_shared<std::unique_ptr<console::BufferTools>>();
  auto use = [tools, options = *options](Program& p) -> console::BufferTools& {
    if (!*tools)
      *tools = std::make_unique<console::BufferTools>(p.console(), p.buffers().main, options, p.env(), hooks_of(p, options.display.two_areas),
                                                      p.structures());
    return **tools;
  };
  program.set_menu(MenuAction::DisplayBuffer, [use](Program& p) { use(p).dspbuf_manu(); });
  if (options->memories) {
    program.set_menu(MenuAction::Edit, [](Program& p) {
      const std::uint32_t length = p.buffers().main.BufferLength();
      if (length) edit_memory(p, console::Memory::Main, length - 1);
    });
    return;
  }
  program.set_menu(MenuAction::Edit, [use](Program& p) { use(p).edit_manu(); });
  program.set_menu(MenuAction::BufferEditor, [use](Program& p) { use(p).edit_manu(); });
  if (options->word_swap) program.set_menu(MenuAction::WordSwap, [use](Program& p) { use(p).swap_manu(); });
}

void edit_memory(Program& program, console::Memory memory, std::uint32_t last) {
  const std::optional<console::BufferToolsOptions>& options = program.profile().buffer_tools;
  if (!options || !options->memories) return;
  const bool main = memory == console::Memory::Main;
  console::BufferToolHooks hooks = hooks_of(program, false);
  if (!main) {
    hooks.redraw_target_zone = {};
    hooks.changed = {};
  }
  hooks.on_quit = {};
  console::BufferTools tools(program.console(), main ? program.buffers().main : program.buffers().attribute, *options,
                             program.env(), std::move(hooks), main ? program.structures() : nullptr);
  tools.edit_manu(memory, last);
}

}  // namespace shell
