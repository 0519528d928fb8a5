#include "atv/listing.hpp"

#include <cstdio>

#include "console/fuse_display.hpp"

namespace atv {

namespace {
constexpr std::size_t kPerScreenLine = 70;
}

void listing_line(std::vector<std::string>& lines, std::uint32_t first, int number_width, const std::string& digits) {
  char number[32];
  std::snprintf(number, sizeof number, "L%0*lu ", number_width, static_cast<unsigned long>(first));
  const std::string indent(std::size_t(number_width) + 2, ' ');
  for (std::size_t at = 0; at < digits.size(); at += kPerScreenLine)
    lines.push_back((at ? indent : std::string(number)) + digits.substr(at, kPerScreenLine));
  lines.back() += "*";
}

void show_jedec(console::Console& console, const std::vector<std::string>& lines) {
  console::fuse::Listing listing;
  listing.array_lines = lines;
  console::fuse::DisplayOptions o;
  o.wait_ms = 0;
  console::fuse::dspfuse_manu(console, listing, o);
}

void listing_refused(console::Console& console, const char* text) {
  console.clscrn(0, 0, 24, 79);
  console.attrib(0, 0, text, std::uint16_t(console.vid_mod ? 0x4F : 0x70));
  console.attrib(1, 0, "Press any key to continue", std::uint16_t(0x3F));
  console.errbeep();
  console.getkey();
}

}  // namespace atv
