#include "atf1500/listing.hpp"

#include <algorithm>

#include "atf1500/jedec.hpp"
#include "atf1500/types.hpp"
#include "cpld_kit/bottom_listing.hpp"
#include "formats/jedec_fuse_image.hpp"

namespace atf1500 {

namespace {

namespace jedec = formats::jedec;

constexpr std::uint8_t kWindow = 0x3F;
constexpr std::uint16_t kEsc = 0x1B, kCr = 0x0D;
constexpr int kFirstLineWaitMs = 500;

std::vector<std::string> lines_of(const jedec::FuseImage& image, const cpld_kit::Section& section) {
  cpld_kit::JedecLayout one;
  one.sections = {section};
  return cpld_kit::section_lines(image, one);
}

using cpld_kit::bottom_line;
using cpld_kit::prompt_key;

}  // namespace

FuseListing fuse_listing(int type, std::span<const std::uint8_t> fuses) {
  const Geometry g = geometry(type);
  std::vector<std::uint8_t> bytes((g.fuses + 7) / 8, 0);
  for (std::size_t i = 0; i < bytes.size() && i < fuses.size(); ++i) bytes[i] = fuses[i];
  const jedec::FuseImage image = jedec::FuseImage::packed(bytes, g.fuses);
  const cpld_kit::JedecLayout file = jedec_layout(type);
  FuseListing listing;
  // The file's sections in order: array, configuration, then (ATF1508) UIM and the
  // device-configuration line, the UES, then (ATF1500 types) the sleep and keeper lines.
  const cpld_kit::Section& array = file.sections.at(0);
  const std::uint64_t per_row = array.form.fuses_per_line;
  for (std::uint64_t first = array.first; first < array.first + array.count; first += per_row) {
    cpld_kit::Section row = array;
    row.first = first;
    row.count = per_row;
    listing.array_rows.push_back(lines_of(image, row));
  }
  listing.later.emplace_back();
  const bool test_port = g.device_class == kClass1508;
  for (std::size_t s = 1; s < file.sections.size(); ++s) {
    cpld_kit::Section section = file.sections[s];
    // The ATF1500 types' sleep and keeper groups: a line with each group's first fuse.
    if (!test_port && section.first >= g.sleep) section.count = std::min<std::uint64_t>(section.count, 1);
    for (std::string& line : lines_of(image, section)) listing.later.push_back(std::move(line));
    if (s == 1) listing.later.emplace_back();
    else if (test_port && s <= 3) listing.later.emplace_back(7, ' ');
  }
  if (test_port) listing.later.emplace_back("L74134 00*");
  return listing;
}

void listing_frame(console::Console& c, const char* title) { cpld_kit::listing_frame(c, title, 23); }

void show_fuses(console::Console& c, const FuseListing& listing) {
  c.waitms(kFirstLineWaitMs);
  for (const std::vector<std::string>& row : listing.array_rows) {
    for (const std::string& line : row) bottom_line(c, 24, line);
    if (!c.kb_hit()) continue;
    const std::uint16_t key = c.getkey() & 0xFF;
    c.attrib(24, 0, kListingPrompt, kWindow);
    c.machine().present();
    if (key == kEsc) {
      c.getkey();
      return;
    }
    if (key == kCr) c.getkey();
  }
  for (const std::string& line : listing.later) {
    bottom_line(c, 23, line);
    if (c.kb_hit() && (c.getkey() & 0xFF) == kEsc) {
      prompt_key(c);
      return;
    }
  }
  prompt_key(c);
}

}  // namespace atf1500
