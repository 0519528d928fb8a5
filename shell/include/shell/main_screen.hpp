#pragma once
// The main screen as data: banner, colour regions, the menu heading and lines, the
// buffer lines, and the prompt row.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "shell/banner.hpp"
#include "shell/main_menu.hpp"

namespace shell {

struct ColourRegion {
  int top, left, bottom, right;
  std::uint8_t attribute;
};

// What the banner and buffer lines show that changes at run time.
struct MainScreenValues {
  BannerValues banner;
  MenuState menu_state;
  std::uint32_t BufferLength = 0;
  platform::FarPtr MemoryBuffer{};
  std::string buffer_structure;
  // Drawn after the colours: the adaptor line and reminder of the selection.
  std::function<void()> after_colours;
};

enum class BufferLines {
  None,
  SizeAndAddress,    // "Buffer size      : %3dK bytes", "Starting address at %Fp"
  SizeAndStructure,  // "Buffer size      : %3dK bytes", "Buffer structure : %s"
  AllocationAndAddress,  // "Allocation buffer size : " and the allocation size, "Starting address at %Fp"
};

// What follows "Allocation buffer size : ": a program's fixed text ("64K Bytes", "256 bytes"),
// or, when that is empty, the buffer's size in K as "%*dK Bytes" in `width` columns.
struct AllocationSize {
  std::string fixed;
  int width = 0;
};

struct MainScreenLayout {
  BannerOptions banner;
  std::vector<ColourRegion> colours;  // applied in order after the banner
  int heading_row = 4;
  std::string heading = "------------  Main Menu  -------------";
  std::uint8_t heading_mono = 0x07, heading_colour = 0x3F;
  std::optional<std::uint8_t> heading_colour_in_service;  // the colour while the service flag is set
  BufferLines buffer_lines = BufferLines::SizeAndAddress;
  int buffer_lines_row = 20;
  AllocationSize allocation_size;  // for AllocationAndAddress
};

class MainScreen {
 public:
  MainScreen(console::Console& console, const MainScreenLayout& layout, const MainMenu& menu)
      : console_(console), layout_(layout), menu_(menu) {}

  // Clears the screen and draws banner, colours, heading, menu lines and buffer lines.
  void draw(const MainScreenValues& values);
  // Before each key: the prompt as the menu's prompt form has it, cursor on.
  void prompt();
  // After a screen has been drawn: the prompt text for the two-cell form.
  void first_prompt();

 private:
  void banner(const MainScreenValues& values);
  void menu_lines(const MainScreenValues& values);
  void buffer_lines(const MainScreenValues& values);

  console::Console& console_;
  const MainScreenLayout& layout_;
  const MainMenu& menu_;
};

}  // namespace shell
