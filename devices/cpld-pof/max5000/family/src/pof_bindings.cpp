#include "max5000_family/pof_bindings.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/files.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"

namespace max5000_family {
std::function<std::optional<max5000::CellZone>()> engineering_zone(shell::Program& p) {
  return [&p]() -> std::optional<max5000::CellZone> {
    if (!(p.port()->edition.DEBUG_MODE & 1)) return std::nullopt;
    return max5000::CellZone{p.zones().bufstart, p.zones().bufend};
  };
}

bool switch_key(max5000::DriverSwitches& switches, std::uint16_t key) {
  if (key == 'Y') switches.check_id_off = !switches.check_id_off;
  else if (key == 'G') switches.vmarg_default = !switches.vmarg_default;
  else return false;
  return true;
}

void bind_pof_image_screens(shell::Program& program, PofImageHooks hooks) {
  program.target_zone().before_checksum = [hooks](shell::ZoneGlobals& zone) {
    if (!hooks.has_module()) return;
    const auto sums = hooks.checksums();
    zone.bufstart = zone.devstart = 0;
    zone.bufend = zone.devend = sums.end;
  };
  program.target_zone().limits().device_sum = [hooks] { return hooks.has_module() ? hooks.data_sum() : 0; };
  // The load checks the file read whole, never longer than the buffer; the buffer takes
  // it only when it is good.
  programs::bind_file_menus(program, [hooks, &program](const std::filesystem::path& file) -> console::FuseMapLoad {
    console::Buffer& buffer = program.buffers().main;
    const programs::PofFile pof = programs::read_pof_file(file, buffer.BufferLength());
    if (pof.refusal) return {false, *pof.refusal};
    if (!hooks.has_module()) return {false, "FILE NOT FOUND !"};
    const max5000::LoadResult result = hooks.load(pof.bytes());
    if (result != max5000::LoadResult::Loaded) {
      program.target_zone().target_zone(1, program.zones(), buffer);
      return {false, result == max5000::LoadResult::OtherLayout ? "The POF file isn't this device's !"
                                                                 : programs::kNotPofText};
    }
    return {true, {}, hooks.checksums().end};
  });
}

void fit_pof_desk(shell::Program& program, operations::Desk& desk) {
  desk.image_byte = [&program](std::uint32_t a) { return program.buffers().second.ReadBuffer(a); };
  programs::fit_target_zone(program, desk);
}

}  // namespace max5000_family
