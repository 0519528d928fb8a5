#include "dram_simm/module_types.hpp"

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
