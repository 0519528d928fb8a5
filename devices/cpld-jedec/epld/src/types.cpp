#include "epld/types.hpp"

namespace epld {

namespace {

using Tables = device::TypeTables<EpldTypeRow>;

constexpr EpldTypeRow kTiTypes[] = {
    {.name = "EP1810-35/-45", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
    {.name = "EP1830-20/-25/-30", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
};
constexpr EpldTypeRow kAlteraTypes[] = {
    {.name = "EP1800JC/LC/GC/-2/-3", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},       {.name = "EP1810JC/LC/GC/-55/-45", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
    {.name = "EP1810JC/LC/GC/-35/-25/-20", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2}, {.name = "EP1810LC/-35T/-25T/-20T", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
    {.name = "EP1830LC/-20", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},               {.name = "EP1830LC/-20T", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
    {.name = "EP1800I", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2},
};
constexpr EpldTypeRow kIntelTypes[] = {{.name = "5C180-75/-90", .inputs = 88, .terms = 480, .architecture = 240, .further = 8, .last = 2}};

constexpr EpldTypeRow kIntel324[] = {{.name = "5AC324", .inputs = 120, .terms = 394, .architecture = 212, .further = 1, .last = 0}};
constexpr EpldTypeRow kAltera324[] = {{.name = "EP324", .inputs = 120, .terms = 394, .architecture = 212, .further = 1, .last = 0}};

constexpr EpldTypeRow kEp1210[] = {{.name = "EP1200/EP1210", .inputs = 64, .terms = 236, .architecture = 41, .further = 2, .last = 0}};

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
