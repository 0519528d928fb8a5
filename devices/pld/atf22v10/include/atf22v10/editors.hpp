#pragma once
// The fuse-map editor menu of atf22v10-pld and its screens on the buffer's map: the
// switch array, the UES, the architecture (the ISP type's form) and the PTD fuses.

#include <cstdint>
#include <span>

#include "atf22v10/types.hpp"
#include "console/console.hpp"
#include "device/selection.hpp"

namespace atf22v10 {

// The ATV750B/BL/BQ/BQL (ATMEL type 2) and its fuse that stays '0' (its security fuse).
inline constexpr int kAtv750b = 2;
inline constexpr std::uint32_t kAtv750bSecurityFuse = 14394;

void fuse_map_editor(console::Console& console, const Layout& layout, const device::Selection& selection,
                     std::span<std::uint8_t> map);

// The architecture screen alone (key 3 of the menu).
void edit_architecture(console::Console& console, const Layout& layout, const device::Selection& selection,
                       std::span<std::uint8_t> map);

}  // namespace atf22v10
