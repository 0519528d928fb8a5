// The type tables of 27c512-gang: 29 makers, 196 types. A row: name, size in bytes,
// Vpp index, speed code, pins of the package, size class.

#include "eprom_gang_family/gang27.hpp"
#include "eprom27_shared_rows.hpp"

namespace eprom_gang_family {
namespace {
constexpr Gang27Row kMaker2[] = {
    {"AT27HC64/L", 0x2000, 3, 1, 28, 2},
    {"AT27C128", 0x4000, 3, 1, 28, 3},
    {"AT27C/HC256/L", 0x8000, 4, 2, 28, 4},
    {"AT27C512", 0x10000, 4, 2, 28, 5},
    {"AT27C513", 0x10000, 4, 2, 28, 6},
    {"AT27C/HC256R/RL", 0x8000, 5, 4, 28, 4},
    {"AT27C512R", 0x10000, 5, 4, 28, 5},
    {"AT27C513R", 0x10000, 5, 4, 28, 6},
    {"AT27LV256R", 0x8000, 5, 4, 28, 4},
    {"AT27LV512R", 0x10000, 5, 4, 28, 5},
    {},
};
constexpr Gang27Row kIntelLatched[] = {
    {"D87C64", 0x2000, 3, 1, 28, 7},
    {"D87C256", 0x8000, 4, 2, 28, 8},
};
constexpr auto kMaker7 = shared_rows::closed_rows(shared_rows::kIntelFirstRows, kIntelLatched, shared_rows::kIntelLastRows);
constexpr Gang27Row kMaker9[] = {
    {"27C64/HC64/LV64", 0x2000, 3, 1, 28, 2},
    {"27C128", 0x4000, 3, 1, 28, 3},
    {"27C/HC256/LV256", 0x8000, 4, 2, 28, 4},
    {"27C512/LV512", 0x10000, 4, 2, 28, 5},
    {},
};
constexpr Gang27Row kMaker14[] = {
    {"NMC2716/C16", 0x800, 1, 7, 24, 0},
    {"NMC27C16B", 0x800, 5, 7, 24, 0},
    {"NMC27C32", 0x1000, 1, 7, 24, 1},
    {"NMC27C32B", 0x1000, 5, 7, 24, 1},
    {"NMC27C64/B", 0x2000, 5, 7, 28, 2},
    {"NM/NMC27C128/B", 0x4000, 5, 7, 28, 3},
    {"NMC27CP128", 0x4000, 5, 7, 28, 3},
    {"NMC27C256", 0x8000, 5, 7, 28, 4},
    {"NMC27C256B", 0x8000, 3, 7, 28, 4},
    {"NM/NMC27C512", 0x10000, 5, 7, 28, 5},
    {"NMC27C512A", 0x10000, 3, 7, 28, 5},
    {"NM27LC64", 0x2000, 5, 7, 28, 2},
    {"NM27C256/LC256", 0x8000, 4, 2, 28, 4},
    {"NMC87C257", 0x8000, 4, 2, 28, 4},
    {"NM27LC512/LV512", 0x10000, 4, 2, 28, 5},
    {"NM27P512", 0x10000, 4, 2, 28, 5},
    {},
};
constexpr Gang27Row kSgsThomson2716[] = {
    {"27/C16", 0x800, 1, 1, 24, 0},
};
constexpr auto kMaker18 = shared_rows::closed_rows(kSgsThomson2716, shared_rows::kSgsThomsonRows);
constexpr auto kMaker21 = shared_rows::closed_rows(shared_rows::kTiRows);
constexpr Gang27Row kToshibaFirst[] = {
    {"TMM2732", 0x1000, 1, 1, 24, 1},
    {"TMM2764D", 0x2000, 2, 1, 28, 2},
    {"TMM2764A", 0x2000, 3, 1, 28, 2},
    {"TMM27128D", 0x4000, 2, 1, 28, 3},
};
constexpr auto kMaker22 = shared_rows::closed_rows(kToshibaFirst, shared_rows::kToshibaRows);
constexpr Gang27Row kMaker28[] = {
    {"CY27C256", 0x8000, 3, 5, 28, 4},
    {},
};

constexpr device::MakerEntry<Gang27Row> kMakers[] = {
    {"27/27C", shared_rows::kGenericRows},
    {"AMD/MMI", shared_rows::kAmdMmiRows},
    {"ATMEL", kMaker2},
    {"CATALYST", shared_rows::kCatalystRows},
    {"FUJITSU", shared_rows::kFujitsuRows},
    {"HITACHI", shared_rows::kHitachiRows},
    {"HYUNDAI", shared_rows::kHyundaiRows},
    {"INTEL", kMaker7},
    {"MATSUSHITA", shared_rows::kMatsushitaRows},
    {"MICROCHIP", kMaker9},
    {"MITSUBISHI", shared_rows::kMitsubishiRows},
    {"MOSTEK", shared_rows::kMostekRows},
    {"MXIC", shared_rows::kMxicRows},
    {"NEC", shared_rows::kNecRows},
    {"NS", kMaker14},
    {"OKI", shared_rows::kOkiRows},
    {"RICOH", shared_rows::kRicohRows},
    {"SEEQ", shared_rows::kSeeqRows},
    {"SGS-THOMSON", kMaker18},
    {"PHILIPS", shared_rows::kPhilipsRows},
    {"SMOS", shared_rows::kSmosRows},
    {"TI", kMaker21},
    {"TOSHIBA", kMaker22},
    {"VLSI", shared_rows::kVlsiRows},
    {"WSI", shared_rows::kWsiRows},
    {"SONY", shared_rows::kSonyRows},
    {"ICT", shared_rows::kIctRows},
    {"OMNI-WAVE", shared_rows::kOmniWaveRows},
    {"CYPRESS", kMaker28},
    {nullptr, {}},
};

}  // namespace

Gang27Makers gang27_makers() { return kMakers; }

}  // namespace eprom_gang_family
