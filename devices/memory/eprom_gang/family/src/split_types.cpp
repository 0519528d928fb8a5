// The type tables of eprom-27c512: 30 makers, 210 types. A row: name, size in bytes,
// Vpp index, speed code, pins of the package, size class (0 2716 ... 5 27512, 6 CY7C26x,
// 7 CY7C25x, 8 CY7C27x, 9 D87C64, 10 D87C256, 11 MCM68764/66, 12 TI 2532, 13 TI 2564).

#include "eprom_gang_family/split.hpp"
#include "eprom27_shared_rows.hpp"

namespace eprom_gang_family {
namespace {
constexpr Gang27Row kMaker2[] = {
    {.name = "AT27HC64/L", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "AT27C128", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "AT27C/HC256/L", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "AT27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "AT27C/HC256R/RL", .size = 0x8000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 4},
    {.name = "AT27C512R", .size = 0x10000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 5},
    {.name = "AT27LV256R", .size = 0x8000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 4},
    {.name = "AT27LV512R", .size = 0x10000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 5},
    {},
};
constexpr Gang27Row kMaker4[] = {
    {.name = "CY7C261", .size = 0x2000, .vpp = 3, .speed = 5, .pins = 24, .sizeclass = 6},
    {.name = "CY7C263", .size = 0x2000, .vpp = 3, .speed = 5, .pins = 24, .sizeclass = 6},
    {.name = "CY7C264", .size = 0x2000, .vpp = 3, .speed = 5, .pins = 24, .sizeclass = 6},
    {.name = "CY7C251", .size = 0x4000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 7},
    {.name = "CY7C253", .size = 0x4000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 7},
    {.name = "CY7C254", .size = 0x4000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 7},
    {.name = "CY7C271", .size = 0x8000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 8},
    {.name = "CY7C274", .size = 0x8000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 4},
    {.name = "CY7C277", .size = 0x8000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 8},
    {.name = "CY7C279", .size = 0x8000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 8},
    {.name = "CY27C256", .size = 0x8000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 4},
    {.name = "CY27C128", .size = 0x4000, .vpp = 3, .speed = 5, .pins = 28, .sizeclass = 4},
    {},
};
constexpr Gang27Row kIntelLatched[] = {
    {.name = "D87C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 9},
    {.name = "D87C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 10},
};
constexpr auto kMaker8 = shared_rows::closed_rows(shared_rows::kIntelFirstRows, kIntelLatched, shared_rows::kIntelLastRows);
constexpr Gang27Row kMaker10[] = {
    {.name = "27C64/HC64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27C128", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27C/HC256/LV256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "27C512/LV512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
constexpr Gang27Row kMaker13[] = {
    {.name = "MCM68764", .size = 0x2000, .vpp = 1, .speed = 6, .pins = 24, .sizeclass = 11},
    {.name = "MCM68766", .size = 0x2000, .vpp = 1, .speed = 6, .pins = 24, .sizeclass = 11},
    {},
};
constexpr Gang27Row kMaker15[] = {
    {.name = "NMC2716/C16", .size = 0x800, .vpp = 1, .speed = 7, .pins = 24, .sizeclass = 0},
    {.name = "NMC27C16B", .size = 0x800, .vpp = 5, .speed = 7, .pins = 24, .sizeclass = 0},
    {.name = "NMC27C32", .size = 0x1000, .vpp = 1, .speed = 7, .pins = 24, .sizeclass = 1},
    {.name = "NMC27C32B", .size = 0x1000, .vpp = 5, .speed = 7, .pins = 24, .sizeclass = 1},
    {.name = "NMC27C64", .size = 0x2000, .vpp = 5, .speed = 7, .pins = 28, .sizeclass = 2},
    {.name = "NM/NMC27C128/B", .size = 0x4000, .vpp = 5, .speed = 7, .pins = 28, .sizeclass = 3},
    {.name = "NMC27CP128", .size = 0x4000, .vpp = 5, .speed = 7, .pins = 28, .sizeclass = 3},
    {.name = "NMC27C256", .size = 0x8000, .vpp = 5, .speed = 7, .pins = 28, .sizeclass = 4},
    {.name = "NMC27C256B", .size = 0x8000, .vpp = 3, .speed = 7, .pins = 28, .sizeclass = 4},
    {.name = "NM/NMC27C512", .size = 0x10000, .vpp = 5, .speed = 7, .pins = 28, .sizeclass = 5},
    {.name = "NMC27C512A", .size = 0x10000, .vpp = 3, .speed = 7, .pins = 28, .sizeclass = 5},
    {.name = "NM27LC64", .size = 0x2000, .vpp = 5, .speed = 2, .pins = 28, .sizeclass = 2},
    {.name = "NM27C256/LC256", .size = 0x8000, .vpp = 3, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "NMC87C257", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "NM27LC512/LV512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "NM27P512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
constexpr Gang27Row kSgsThomson2716[] = {
    {.name = "2716/C16", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
};
constexpr auto kMaker20 = shared_rows::closed_rows(kSgsThomson2716, shared_rows::kSgsThomsonRows);
// The TI 2532 and 2564 classes of this adaptor.
constexpr Gang27Row kTi25[] = {
    {.name = "2532", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 12},
    {.name = "2532A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 12},
    {.name = "2564", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 13},
};
constexpr auto kMaker21 = shared_rows::closed_rows(shared_rows::kTiRows, kTi25);
constexpr Gang27Row kToshibaFirst[] = {
    {.name = "TMM2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "TMM2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "TMM2764A", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "TMM27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
};
constexpr auto kMaker22 = shared_rows::closed_rows(kToshibaFirst, shared_rows::kToshibaRows);
constexpr device::MakerEntry<Gang27Row> kMakers[] = {
    {.name = "27/27C", .types = shared_rows::kGenericRows},
    {.name = "AMD/MMI", .types = shared_rows::kAmdMmiRows},
    {.name = "ATMEL", .types = kMaker2},
    {.name = "CATALYST", .types = shared_rows::kCatalystRows},
    {.name = "CYPRESS", .types = kMaker4},
    {.name = "FUJITSU", .types = shared_rows::kFujitsuRows},
    {.name = "HITACHI", .types = shared_rows::kHitachiRows},
    {.name = "HYUNDAI", .types = shared_rows::kHyundaiRows},
    {.name = "INTEL", .types = kMaker8},
    {.name = "MATSUSHITA", .types = shared_rows::kMatsushitaRows},
    {.name = "MICROCHIP", .types = kMaker10},
    {.name = "MITSUBISHI", .types = shared_rows::kMitsubishiRows},
    {.name = "MOSTEK", .types = shared_rows::kMostekRows},
    {.name = "MOTOROLA", .types = kMaker13},
    {.name = "NEC", .types = shared_rows::kNecRows},
    {.name = "NS", .types = kMaker15},
    {.name = "OKI", .types = shared_rows::kOkiRows},
    {.name = "RICOH", .types = shared_rows::kRicohRows},
    {.name = "PHILIPS", .types = shared_rows::kPhilipsRows},
    {.name = "SMOS", .types = shared_rows::kSmosRows},
    {.name = "SGS-THOMSON", .types = kMaker20},
    {.name = "TI", .types = kMaker21},
    {.name = "TOSHIBA", .types = kMaker22},
    {.name = "WSI", .types = shared_rows::kWsiRows},
    {.name = "VLSI", .types = shared_rows::kVlsiRows},
    {.name = "SEEQ", .types = shared_rows::kSeeqRows},
    {.name = "MXIC", .types = shared_rows::kMxicRows},
    {.name = "SONY", .types = shared_rows::kSonyRows},
    {.name = "ICT", .types = shared_rows::kIctRows},
    {.name = "OMNI-WAVE", .types = shared_rows::kOmniWaveRows},
    {.name = nullptr, .types = {}},
};

}  // namespace

Gang27Makers split_makers() { return kMakers; }

}  // namespace eprom_gang_family
