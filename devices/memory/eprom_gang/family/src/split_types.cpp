// The type tables of eprom-27c512: 30 makers, 210 types. A row: name, size in bytes,
// Vpp index, speed code, pins of the package, size class (0 2716 ... 5 27512, 6 CY7C26x,
// 7 CY7C25x, 8 CY7C27x, 9 D87C64, 10 D87C256, 11 MCM68764/66, 12 TI 2532, 13 TI 2564).

#include "eprom_gang_family/split.hpp"
#include "eprom27_shared_rows.hpp"

namespace eprom_gang_family {
namespace {
constexpr Gang27Row kMaker2[] = {
    {"AT27HC64/L", 0x2000, 3, 1, 28, 2},
    {"AT27C128", 0x4000, 3, 1, 28, 3},
    {"AT27C/HC256/L", 0x8000, 4, 2, 28, 4},
    {"AT27C512", 0x10000, 4, 2, 28, 5},
    {"AT27C/HC256R/RL", 0x8000, 5, 4, 28, 4},
    {"AT27C512R", 0x10000, 5, 4, 28, 5},
    {"AT27LV256R", 0x8000, 5, 4, 28, 4},
    {"AT27LV512R", 0x10000, 5, 4, 28, 5},
    {},
};
constexpr Gang27Row kMaker4[] = {
    {"CY7C261", 0x2000, 3, 5, 24, 6},
    {"CY7C263", 0x2000, 3, 5, 24, 6},
    {"CY7C264", 0x2000, 3, 5, 24, 6},
    {"CY7C251", 0x4000, 3, 5, 28, 7},
    {"CY7C253", 0x4000, 3, 5, 28, 7},
    {"CY7C254", 0x4000, 3, 5, 28, 7},
    {"CY7C271", 0x8000, 3, 5, 28, 8},
    {"CY7C274", 0x8000, 3, 5, 28, 4},
    {"CY7C277", 0x8000, 3, 5, 28, 8},
    {"CY7C279", 0x8000, 3, 5, 28, 8},
    {"CY27C256", 0x8000, 3, 5, 28, 4},
    {"CY27C128", 0x4000, 3, 5, 28, 4},
    {},
};
constexpr Gang27Row kIntelLatched[] = {
    {"D87C64", 0x2000, 3, 1, 28, 9},
    {"D87C256", 0x8000, 4, 2, 28, 10},
};
constexpr auto kMaker8 = shared_rows::closed_rows(shared_rows::kIntelFirstRows, kIntelLatched, shared_rows::kIntelLastRows);
constexpr Gang27Row kMaker10[] = {
    {"27C64/HC64", 0x2000, 3, 1, 28, 2},
    {"27C128", 0x4000, 3, 1, 28, 3},
    {"27C/HC256/LV256", 0x8000, 4, 2, 28, 4},
    {"27C512/LV512", 0x10000, 4, 2, 28, 5},
    {},
};
constexpr Gang27Row kMaker13[] = {
    {"MCM68764", 0x2000, 1, 6, 24, 11},
    {"MCM68766", 0x2000, 1, 6, 24, 11},
    {},
};
constexpr Gang27Row kMaker15[] = {
    {"NMC2716/C16", 0x800, 1, 7, 24, 0},
    {"NMC27C16B", 0x800, 5, 7, 24, 0},
    {"NMC27C32", 0x1000, 1, 7, 24, 1},
    {"NMC27C32B", 0x1000, 5, 7, 24, 1},
    {"NMC27C64", 0x2000, 5, 7, 28, 2},
    {"NM/NMC27C128/B", 0x4000, 5, 7, 28, 3},
    {"NMC27CP128", 0x4000, 5, 7, 28, 3},
    {"NMC27C256", 0x8000, 5, 7, 28, 4},
    {"NMC27C256B", 0x8000, 3, 7, 28, 4},
    {"NM/NMC27C512", 0x10000, 5, 7, 28, 5},
    {"NMC27C512A", 0x10000, 3, 7, 28, 5},
    {"NM27LC64", 0x2000, 5, 2, 28, 2},
    {"NM27C256/LC256", 0x8000, 3, 2, 28, 4},
    {"NMC87C257", 0x8000, 4, 2, 28, 4},
    {"NM27LC512/LV512", 0x10000, 4, 2, 28, 5},
    {"NM27P512", 0x10000, 4, 2, 28, 5},
    {},
};
constexpr Gang27Row kSgsThomson2716[] = {
    {"2716/C16", 0x800, 1, 1, 24, 0},
};
constexpr auto kMaker20 = shared_rows::closed_rows(kSgsThomson2716, shared_rows::kSgsThomsonRows);
// The TI 2532 and 2564 classes of this adaptor.
constexpr Gang27Row kTi25[] = {
    {"2532", 0x1000, 1, 1, 24, 12},
    {"2532A", 0x1000, 2, 1, 24, 12},
    {"2564", 0x2000, 2, 1, 28, 13},
};
constexpr auto kMaker21 = shared_rows::closed_rows(shared_rows::kTiRows, kTi25);
constexpr Gang27Row kToshibaFirst[] = {
    {"TMM2732", 0x1000, 1, 1, 24, 1},
    {"TMM2764", 0x2000, 2, 1, 28, 2},
    {"TMM2764A", 0x2000, 3, 1, 28, 2},
    {"TMM27128", 0x4000, 2, 1, 28, 3},
};
constexpr auto kMaker22 = shared_rows::closed_rows(kToshibaFirst, shared_rows::kToshibaRows);
constexpr device::MakerEntry<Gang27Row> kMakers[] = {
    {"27/27C", shared_rows::kGenericRows},
    {"AMD/MMI", shared_rows::kAmdMmiRows},
    {"ATMEL", kMaker2},
    {"CATALYST", shared_rows::kCatalystRows},
    {"CYPRESS", kMaker4},
    {"FUJITSU", shared_rows::kFujitsuRows},
    {"HITACHI", shared_rows::kHitachiRows},
    {"HYUNDAI", shared_rows::kHyundaiRows},
    {"INTEL", kMaker8},
    {"MATSUSHITA", shared_rows::kMatsushitaRows},
    {"MICROCHIP", kMaker10},
    {"MITSUBISHI", shared_rows::kMitsubishiRows},
    {"MOSTEK", shared_rows::kMostekRows},
    {"MOTOROLA", kMaker13},
    {"NEC", shared_rows::kNecRows},
    {"NS", kMaker15},
    {"OKI", shared_rows::kOkiRows},
    {"RICOH", shared_rows::kRicohRows},
    {"PHILIPS", shared_rows::kPhilipsRows},
    {"SMOS", shared_rows::kSmosRows},
    {"SGS-THOMSON", kMaker20},
    {"TI", kMaker21},
    {"TOSHIBA", kMaker22},
    {"WSI", shared_rows::kWsiRows},
    {"VLSI", shared_rows::kVlsiRows},
    {"SEEQ", shared_rows::kSeeqRows},
    {"MXIC", shared_rows::kMxicRows},
    {"SONY", shared_rows::kSonyRows},
    {"ICT", shared_rows::kIctRows},
    {"OMNI-WAVE", shared_rows::kOmniWaveRows},
    {nullptr, {}},
};

}  // namespace

Gang27Makers split_makers() { return kMakers; }

}  // namespace eprom_gang_family
