#include "dram_simm/module_types.hpp"

namespace dram_simm {
namespace {

constexpr ModuleTypeEntry kModuleTypes[module_type_count] = {
    {"256K x 8  (512x512)", 30, 512, 512, 8, 1},
    {"256K x 9  (512x512)", 30, 512, 512, 9, 1},
    {"1MB  x 8  (1024x1024)", 30, 1024, 1024, 8, 1},
    {"1MB  x 9  (1024x1024)", 30, 1024, 1024, 9, 1},
    {"4MB  x 8  (2048x2048)", 30, 2048, 2048, 8, 1},
    {"4MB  x 9  (2048x2048)", 30, 2048, 2048, 9, 1},
    {"1MB  x 32 (1024x1024x32)", 72, 1024, 1024, 32, 1},
    {"1MB  x 36 (1024x1024x36)", 72, 1024, 1024, 36, 1},
    {"4MB  x 32 (2048x2048x32)", 72, 2048, 2048, 32, 1},
    {"4MB  x 36 (2048x2048x36)", 72, 2048, 2048, 36, 1},
    {"256K x 32 (512x512x32)", 72, 512, 512, 32, 1},
    {"256K x 36 (512x512x36)", 72, 512, 512, 36, 1},
    {"512K x 32 (512x512x32x2)", 72, 512, 512, 32, 2},
    {"512K x 36 (512x512x36x2)", 72, 512, 512, 36, 2},
    {"2MB  x 32 (1024x1024x32x2)", 72, 1024, 1024, 32, 2},
    {"2MB  x 36 (1024x1024x36x2)", 72, 1024, 1024, 36, 2},
    {"8MB  x 32 (2048x2048x32x2)", 72, 2048, 2048, 32, 2},
    {"8MB  x 36 (2048x2048x36x2)", 72, 2048, 2048, 36, 2},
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
