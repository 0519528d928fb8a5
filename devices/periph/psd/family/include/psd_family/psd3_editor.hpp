#pragma once
// Key E of psd3xx-periph: the PAD fuse-map editor, the ACR editor with its warning
// before the security bit SECA is cleared, and the PORT editor, all on the buffer
// (the device is not touched). Wrong input never reaches the buffer.

#include <cstdint>
#include <functional>
#include <span>

#include "console/console.hpp"
#include "psd/psd3_types.hpp"

namespace psd_family {

struct EditorHooks {
  std::function<void()> ledoff;
  std::function<void()> redraw_zone;  // the target zone with a new checksum
};

void edit_cfg_manu(console::Console& console, const psd::Psd3TypeRow& type, std::span<std::uint8_t> buffer,
                   const EditorHooks& hooks);

// The full-screen PAD editor, and the editors of the four ACR bytes and the PORT bytes.
void pad_edit(console::Console& console, const psd::Psd3TypeRow& type, std::span<std::uint8_t> buffer);
void acr_edit(console::Console& console, const psd::Psd3TypeRow& type, std::span<std::uint8_t> buffer);
void port_edit(console::Console& console, const psd::Psd3TypeRow& type, std::span<std::uint8_t> buffer);

}  // namespace psd_family
