#pragma once
// What each deliverable allocates for its device image at start-up, how it presets the
// blocks, and what it tells the user when memory is short.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

enum class AllocationScheme : std::uint8_t {
  Fixed,         // main block, then the second block and any extra blocks; failure ends the run
  Ladder,        // the first size of the ladder that can be had; the last rung is unusable
  Halving,       // up to four requests, halving the size after each failure
  DeviceModule,  // the device module or the disk-backed buffer allocates
};

// The blank value a block is preset to before the first screen.
enum class BlankFill : std::uint8_t {
  None,
  FuseIntact,  // the character "0"
  FuseBlown,   // the character "1"
  Zero,        // 00h
  Erased,      // FFh
  ByType,      // hc705b5-mcu: 00h for the types 0, 2 and 4, FFh for the others
};

struct BufferPlan {
  AllocationScheme scheme = AllocationScheme::Fixed;
  std::uint32_t main_size = 0;
  std::uint32_t second_size = 0;       // 0: no second block
  std::uint8_t extra_blocks = 0;       // further blocks of extra_size (plsi-cpld)
  std::uint32_t extra_size = 0;
  std::array<std::uint32_t, 6> ladder{};  // Ladder: largest first; Halving: the first size
  std::uint8_t ladder_rungs = 0;
  std::uint32_t last_rung_unit = 1;    // size recorded for the last rung (bytes)
  bool halving_failure_ends = false;   // 27c512-gang; eprom-27c512 goes on without a buffer
  BlankFill main_fill = BlankFill::None;
  BlankFill second_fill = BlankFill::None;
  std::string_view failure_message = "\nmemory size not enough\n";
  std::uint32_t failure_wait_ms = 0;  // pause before the run ends
  std::uint32_t attribute_size = 0;   // memory-card's attribute memory (optional block)
};

// The plans the programs start from: fixed blocks with their blank values; a ladder of
// halving sizes from `largest`; up to four requests halving from `first`; the device
// module's own allocation.
BufferPlan fixed_plan(std::uint32_t main, std::uint32_t second = 0, BlankFill main_fill = BlankFill::None,
                      BlankFill second_fill = BlankFill::None);
BufferPlan ladder_plan(std::uint32_t largest, std::uint8_t rungs, std::uint32_t last_rung_unit = 1);
BufferPlan halving_plan(std::uint32_t first, bool failure_ends);
BufferPlan device_module_plan(std::uint32_t attribute_size = 0);

// memory-card when its attribute memory cannot be had: printed, then a key is awaited.
inline constexpr std::array<std::string_view, 3> kAttributeMemoryNotice = {
    "Buffer size is not enough\n", "Attribute memory function cannot be executed.\n",
    "Any key to continue"};

// The warning box shown instead of a refused operation while no buffer is usable.
struct WarningLine {
  int row;
  std::string_view text;
  bool reverse = false;
  std::string_view highlighted{};  // words of text shown highlighted
};

struct ScreenRect {
  int top, left, bottom, right;  // inclusive
};

struct MemoryWarningBox {
  ScreenRect box;
  // Cells saved before and restored after the key; without them the box is cleared.
  std::optional<ScreenRect> saved;
  std::span<const WarningLine> lines;
};

// The boxes a program's menu may show (MainMenu::warning_box): the memory-card box, whose
// cells are saved before and restored after the key; the EPROM box ("  WARNING ! "); the
// MCU box ("WARRING ! ").
MemoryWarningBox card_memory_warning();
MemoryWarningBox eprom_memory_warning();
MemoryWarningBox mcu_memory_warning();

}  // namespace shell
