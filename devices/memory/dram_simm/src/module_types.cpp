#include "dram_simm/module_types.hpp"

#include <string_view>

namespace dram_simm {
namespace {

constexpr ModuleTypeEntry kModuleTypes[module_type_count] = {
    {.name = "256K x 8  (512x512)", .pins = 30, .rows = 512, .cols = 512, .width = 8, .banks = 1},
    {.name = "256K x 9  (512x512)", .pins = 30, .rows = 512, .cols = 512, .width = 9, .banks = 1},
    {.name = "1MB  x 8  (1024x1024)", .pins = 30, .rows = 1024, .cols = 1024, .width = 8, .banks = 1},
    {.name = "1MB  x 9  (1024x1024)", .pins = 30, .rows = 1024, .cols = 1024, .width = 9, .banks = 1},
    {.name = "4MB  x 8  (2048x2048)", .pins = 30, .rows = 2048, .cols = 2048, .width = 8, .banks = 1},
    {.name = "4MB  x 9  (2048x2048)", .pins = 30, .rows = 2048, .cols = 2048, .width = 9, .banks = 1},
    {.name = "1MB  x 32 (1024x1024x32)", .pins = 72, .rows = 1024, .cols = 1024, .width = 32, .banks = 1},
    {.name = "1MB  x 36 (1024x1024x36)", .pins = 72, .rows = 1024, .cols = 1024, .width = 36, .banks = 1},
    {.name = "4MB  x 32 (2048x2048x32)", .pins = 72, .rows = 2048, .cols = 2048, .width = 32, .banks = 1},
    {.name = "4MB  x 36 (2048x2048x36)", .pins = 72, .rows = 2048, .cols = 2048, .width = 36, .banks = 1},
    {.name = "256K x 32 (512x512x32)", .pins = 72, .rows = 512, .cols = 512, .width = 32, .banks = 1},
    {.name = "256K x 36 (512x512x36)", .pins = 72, .rows = 512, .cols = 512, .width = 36, .banks = 1},
    {.name = "512K x 32 (512x512x32x2)", .pins = 72, .rows = 512, .cols = 512, .width = 32, .banks = 2},
    {.name = "512K x 36 (512x512x36x2)", .pins = 72, .rows = 512, .cols = 512, .width = 36, .banks = 2},
    {.name = "2MB  x 32 (1024x1024x32x2)", .pins = 72, .rows = 1024, .cols = 1024, .width = 32, .banks = 2},
    {.name = "2MB  x 36 (1024x1024x36x2)", .pins = 72, .rows = 1024, .cols = 1024, .width = 36, .banks = 2},
    {.name = "8MB  x 32 (2048x2048x32x2)", .pins = 72, .rows = 2048, .cols = 2048, .width = 32, .banks = 2},
    {.name = "8MB  x 36 (2048x2048x36x2)", .pins = 72, .rows = 2048, .cols = 2048, .width = 36, .banks = 2},
};

constexpr BitMap x32_map() {
  BitMap m{};
  for (std::uint16_t i = 0; i < 32; ++i) m[i] = i;
  return m;
}

// The data lines without the parity lines 8, 17, 26 and 35, then the parity lines.
constexpr BitMap x36_map() {
  BitMap m{};
  for (std::uint16_t i = 0; i < 32; ++i) m[i] = std::uint16_t(i + i / 8);
  m[32] = 26;
  m[33] = 8;
  m[34] = 17;
  m[35] = 35;
  return m;
}

}  // namespace

const BitMap bit_map_x32 = x32_map();
const BitMap bit_map_x36 = x36_map();

std::span<const ModuleTypeEntry> module_types() { return kModuleTypes; }

namespace {

// "256K x 8 (512x512)", "512K x 36 (512x512x36x2)": the name a row's geometry gives,
// its blanks single.
std::string geometry_name(const ModuleTypeEntry& r) {
  const std::uint32_t cells = std::uint32_t(r.rows) * r.cols * r.banks;
  const bool megabytes = cells != 0 && cells % (1u << 20) == 0;
  std::string name = megabytes ? std::to_string(cells >> 20) + "MB" : std::to_string(cells >> 10) + "K";
  name += " x " + std::to_string(r.width) + " (" + std::to_string(r.rows) + "x" + std::to_string(r.cols);
  if (r.pins == 72) name += "x" + std::to_string(r.width);
  if (r.banks == 2) name += "x2";
  return name + ")";
}

std::string single_blanks(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

}  // namespace

std::vector<std::string> row_faults(const ModuleTypeEntry& r) {
  std::vector<std::string> faults;
  const bool rm1b = r.pins == 72;
  if (r.pins != 30 && !rm1b) faults.push_back("pins " + std::to_string(r.pins) + " neither 30 nor 72");
  const bool width_fits = rm1b ? (r.width == 32 || r.width == 36) : (r.width == 8 || r.width == 9);
  if (!width_fits)
    faults.push_back("width " + std::to_string(r.width) + " not " + (rm1b ? "32 or 36" : "8 or 9") + " on " +
                     std::to_string(r.pins) + " pins");
  if (r.banks != 1 && !(rm1b && r.banks == 2))
    faults.push_back("banks " + std::to_string(r.banks) + " not " + (rm1b ? "1 or 2" : "1") + " on " +
                     std::to_string(r.pins) + " pins");
  if (r.rows == 0) faults.push_back("no rows");
  const std::uint32_t bytes = std::uint32_t(r.cols) * (rm1b ? 2 : 1);
  if (r.cols == 0 || bytes > kPatternBytes)
    faults.push_back("columns " + std::to_string(r.cols) + " take " + std::to_string(bytes) + " pattern bytes, not 1 to " +
                     std::to_string(kPatternBytes));
  if (r.name && single_blanks(r.name) != geometry_name(r))
    faults.push_back("name not its geometry, " + geometry_name(r));
  return faults;
}

std::optional<LoadedType> load_module_type(int typno) {
  if (typno < 0 || typno >= module_type_count) return std::nullopt;
  LoadedType t;
  t.entry = kModuleTypes[typno];
  t.typno = typno;
  if (t.entry.pins == 72) {
    t.adaptor_name = "RM1B";
    t.bit_map = t.entry.width == 36 ? bit_map_x36 : bit_map_x32;
  }
  return t;
}

}  // namespace dram_simm
