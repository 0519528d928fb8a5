#pragma once
// Main-menu key 3: the save screen of the deliverable with the writer its form uses
// (binary range, Intel HEX whole image, or the JEDEC file of the fuse map).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/buffer.hpp"
#include "console/jedec_writer.hpp"
#include "console/save_screen.hpp"

namespace shell {

class Program;

// What the save screen takes from other parts of the program. Unset: the proposed
// range is the whole buffer; the V8 fuse-map programs take their counts from the
// family's type row (every type of one program has the same) and a type name of "".
struct SaveBinding {
  std::function<console::SaveRange(Program&)> proposed;  // getstartadr, getendadr
  std::function<std::optional<console::jedec::FuseGeometry>(Program&)> fuse_geometry;
  std::function<std::uint32_t(Program&)> image_size;  // the whole-image writers' type size
};

// Installs the save screen for MenuAction::Save when the deliverable has one whose
// writer is built here; other deliverables are left as they are.
void install_save_menu(Program& program, SaveBinding binding = {});

// The file a V8 fuse map saves to: the JEDEC file of image 0 in the program's line ends.
std::optional<std::string> jedec_save_file(std::string_view deliverable, console::Buffer& buffer,
                                           const console::jedec::FuseGeometry& geometry);

}  // namespace shell
