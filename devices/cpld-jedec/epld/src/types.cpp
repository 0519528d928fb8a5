#include "epld/types.hpp"

namespace epld {

namespace {

using Tables = device::TypeTables<EpldTypeRow>;

constexpr EpldTypeRow kTiTypes[] = {
    {"EP1810-35/-45", 88, 480, 240, 8, 2},
    {"EP1830-20/-25/-30", 88, 480, 240, 8, 2},
};
constexpr EpldTypeRow kAlteraTypes[] = {
    {"EP1800JC/LC/GC/-2/-3", 88, 480, 240, 8, 2},       {"EP1810JC/LC/GC/-55/-45", 88, 480, 240, 8, 2},
    {"EP1810JC/LC/GC/-35/-25/-20", 88, 480, 240, 8, 2}, {"EP1810LC/-35T/-25T/-20T", 88, 480, 240, 8, 2},
    {"EP1830LC/-20", 88, 480, 240, 8, 2},               {"EP1830LC/-20T", 88, 480, 240, 8, 2},
    {"EP1800I", 88, 480, 240, 8, 2},
};
constexpr EpldTypeRow kIntelTypes[] = {{"5C180-75/-90", 88, 480, 240, 8, 2}};

constexpr EpldTypeRow kIntel324[] = {{"5AC324", 120, 394, 212, 1, 0}};
constexpr EpldTypeRow kAltera324[] = {{"EP324", 120, 394, 212, 1, 0}};

constexpr EpldTypeRow kEp1210[] = {{"EP1200/EP1210", 64, 236, 41, 2, 0}};

}  // namespace

Tables ep1810_tables() {
  static constexpr const char* kMakers[] = {"TI", "ALTERA", "INTEL"};
  static constexpr std::span<const EpldTypeRow> kRows[] = {kTiTypes, kAlteraTypes, kIntelTypes};
  static constexpr std::int16_t kCounts[] = {2, 7, 1};
  return Tables::parallel(kMakers, kRows, kCounts);
}

Tables ep324_tables() {
  static constexpr const char* kMakers[] = {"INTEL", "ALTERA"};
  static constexpr std::span<const EpldTypeRow> kRows[] = {kIntel324, kAltera324};
  static constexpr std::int16_t kCounts[] = {1, 1};
  return Tables::parallel(kMakers, kRows, kCounts);
}

Tables ep1210_tables() { return Tables::single("ALTERA", kEp1210, 1); }

}  // namespace epld
