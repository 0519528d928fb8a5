// The HELP screen of m34250-mcu: how the buffer keeps the 9-bit words.
#include <array>

#include "m34250/module.hpp"

namespace m34250 {

bool M34250Module::device_command(std::uint16_t key) {
  if (key != 'H') return false;
  constexpr std::array<const char*, 9> kDrawing{
      "0000h +--+",
      "      |  | * Low-order 4 bits",
      "0800h +--+",
      "      |  |   Low-order 4 bits the same",
      "1000h +--+",
      "      |  | * High-order 5 bits",
      "1800h +--+",
      "      |  |   High-order 5 bits the same ",
      "1FFFh +--+",
  };
  console_.window(9, 40, 23, 79);
  console_.clscrn(10, 41, 22, 78);
  console_.vid_display(9, 45, "  HELP : ");
  console_.vid_display(10, 41, "ROM Capacity 2K OTP File");
  for (std::size_t i = 0; i < kDrawing.size(); ++i) console_.vid_display(11 + int(i), 41, "%s", kDrawing[i]);
  console_.vid_display(21, 41, "Press any key to continue");
  console_.vid_display(22, 41, "Or press <CR> to back to main menu.");
  console_.getkey();
  return true;
}

}  // namespace m34250
