#pragma once
// What the programs over a tag-7 POF image (max5000-cpld, eps464-pld) bind alike: the
// module following the frame's selection and the engineering mode's target zone, the
// switch keys Y and G, the checksum hook laying header and CRC, the DATA sum, the raw POF
// load under the frame's load screen, and the desk's display image and panel.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/operations.hpp"
#include "operations/desk.hpp"
#include "pof_image/pof_image.hpp"
#include "shell/program.hpp"

namespace max5000_family {

// The cell zone while DEBUG_MODE is on (the target zone's buffer range), else nothing.
std::function<std::optional<max5000::CellZone>()> engineering_zone(shell::Program& program);

// The module follows the program's selection and target zone.
template <class Module>
void follow_program(Module& module, shell::Program& program) {
  module.selected = [&program] {
    return std::pair<int, int>{int(program.selection().mfgno), int(program.selection().typno)};
  };
  module.select(int(program.selection().mfgno), int(program.selection().typno));
  module.zone = engineering_zone(program);
}

// Y toggles the ID check, G the manual Vmarg; false for another key.
bool switch_key(max5000::DriverSwitches& switches, std::uint16_t key);

// The module's side of the image screens; each is asked only once a module exists.
struct PofImageHooks {
  std::function<bool()> has_module;
  std::function<pof_image::PofChecksum()> checksums;
  std::function<std::uint16_t()> data_sum;
  std::function<max5000::LoadResult(std::span<const std::uint8_t> file)> load;
};
void bind_pof_image_screens(shell::Program& program, PofImageHooks hooks);
// The display reads into the second buffer; a good read redraws the panel with a new CRC.
void fit_pof_desk(shell::Program& program, operations::Desk& desk);

}  // namespace max5000_family
