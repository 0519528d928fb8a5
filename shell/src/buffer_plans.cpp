// Buffer sizes, presets and memory messages of every deliverable.

#include "shell/buffer_plan.hpp"
#include "catalog/deliverables.hpp"

namespace shell {
namespace {

using F = BlankFill;

constexpr BufferPlan fixed(std::uint32_t main, std::uint32_t second = 0, F main_fill = F::None,
                           F second_fill = F::None) {
  BufferPlan p;
  p.main_size = main;
  p.second_size = second;
  p.main_fill = main_fill;
  p.second_fill = second_fill;
  return p;
}

constexpr BufferPlan with_message(BufferPlan p, std::string_view message, std::uint32_t wait_ms = 0) {
  p.failure_message = message;
  p.failure_wait_ms = wait_ms;
  return p;
}

constexpr BufferPlan ladder(std::uint32_t largest, std::uint8_t rungs, std::uint32_t unit = 1) {
  BufferPlan p;
  p.scheme = AllocationScheme::Ladder;
  for (std::uint8_t i = 0; i < rungs; ++i) p.ladder[i] = largest >> i;
  p.ladder_rungs = rungs;
  p.last_rung_unit = unit;
  p.main_size = largest;
  return p;
}

constexpr BufferPlan halving(std::uint32_t first, bool failure_ends) {
  BufferPlan p;
  p.scheme = AllocationScheme::Halving;
  p.ladder[0] = first;
  p.ladder_rungs = 4;
  p.main_size = first;
  p.halving_failure_ends = failure_ends;
  return p;
}

constexpr BufferPlan device_module(std::uint32_t attribute = 0) {
  BufferPlan p;
  p.scheme = AllocationScheme::DeviceModule;
  p.attribute_size = attribute;
  return p;
}

constexpr BufferPlan plus_extra(BufferPlan p, std::uint8_t count, std::uint32_t size) {
  p.extra_blocks = count;
  p.extra_size = size;
  return p;
}

struct PlanRow {
  std::string_view deliverable;
  BufferPlan plan;
};

constexpr std::uint32_t K16 = 16384, K32 = 32768, K64 = 65536, K128 = 131072;

constexpr PlanRow kRows[] = {
    {"epm7128e-7160e", fixed(K16, K16, F::Zero)},
    {"epm7192e-7256e", fixed(K16, K16, F::Zero)},
    {"gal16v8-pld", fixed(K16, K16, F::FuseIntact)},
    {"gal20v8-pld", fixed(K16, K16, F::FuseIntact)},
    {"gal26cv12-pld", fixed(K16, K16, F::FuseIntact)},
    {"atf1500-cpld", fixed(K16, K16, F::Zero)},
    {"atf22v10-pld", fixed(K16, K16, F::FuseIntact, F::FuseIntact)},
    {"peel22cv10", fixed(K16, K16)},
    {"peel18cv8", fixed(K16, K16, F::FuseBlown, F::FuseBlown)},
    {"palce20v8-pld", fixed(K16, K16, F::FuseIntact)},
    {"palce16v8-pld", fixed(K16, K16, F::FuseIntact)},
    {"pls105-fpls", fixed(K16, K16, F::FuseIntact)},
    {"pls100-fpla", fixed(K16, K16, F::FuseIntact)},
    {"ep1210-epld", fixed(K16, K16, F::FuseIntact)},
    {"plhs473-pla", fixed(K16, K16, F::FuseIntact)},
    {"pal16l8d-pal", fixed(K16, K16, F::FuseIntact)},
    {"ticpal16l8", fixed(K16, K16, F::FuseIntact)},
    {"lsi1000-cpld", fixed(K16, K16, F::FuseIntact)},
    {"hc705sr3-mcu", fixed(K16, K16, F::Erased)},
    {"pz5032-cpld", with_message(fixed(K16, K16, F::Erased, F::Erased), "\nMemory size is not enough!\n")},
    {"cy7c361-pld", fixed(7168, 7168, F::FuseIntact, F::FuseIntact)},
    {"cy7c370-cpld", fixed(8192, 8192, F::Zero)},
    {"phd48n22-pld", fixed(8192, 8192, F::FuseIntact)},
    {"epm7000-cpld", fixed(8192, 8192)},
    {"cy7c330-pld", fixed(17408, 17408, F::FuseIntact, F::FuseIntact)},
    {"mach-cpld", fixed(20480, 20480, F::Zero)},
    {"mapl-pld", fixed(22528, 22528, F::FuseIntact)},
    {"gal22v10-pld", fixed(25600, 25600, F::FuseIntact)},
    {"lsi2000-cpld", fixed(25600, 25600, F::FuseIntact)},
    {"cpld-mach5", fixed(K32, K32, F::Zero)},
    {"hc705b5-mcu", fixed(K32, K32, F::ByType)},
    {"epx780-cpld", fixed(35840, 35840, F::FuseIntact)},
    {"lsi3000-cpld", fixed(35840, 35840, F::FuseIntact)},
    {"ep1810-epld", fixed(43008, 43008, F::FuseIntact)},
    {"ep324-epld", fixed(51200, 51200, F::FuseIntact)},
    {"pml2852-pld", fixed(61440, 61440, F::FuseIntact)},
    {"pml2552-pld", fixed(61440, 61440, F::FuseIntact)},
    {"cpld-xc9500", fixed(K64, K64)},
    {"hc711-mcu", fixed(K64, K64)},
    {"xc7200-epld", fixed(K64, K64)},
    {"hc705l-mcu", fixed(K64, K64, F::Erased)},
    {"eps464-pld", fixed(K64, K64)},
    {"epm7032-cpld", fixed(K64, K64)},
    {"plsi-cpld", plus_extra(fixed(K64, K64), 2, 1024)},
    {"plv2500-pld", fixed(72000, 72000, F::FuseIntact)},
    {"hc705c-mcu", fixed(K64, K16)},
    {"hc711g5-mcu", fixed(K64, K16)},
    {"68hc811-mcu", fixed(K64, 2048, F::None, F::Erased)},
    {"pic17c4x-mcu", fixed(K128, K64, F::Zero)},
    {"xc73108-epld", fixed(K128)},
    {"h8-otp-mcu", fixed(K128)},
    {"pic-17c75x", fixed(K64, 0, F::Zero)},
    {"pic16-mcu", fixed(K64, 0, F::Zero)},
    {"cop8sa-mcu", fixed(K64)},
    {"cop87l-mcu", fixed(K64)},
    {"87c51-mcu", fixed(K64, 0, F::Zero)},
    {"87c751-mcu", fixed(K64, 0, F::Zero)},
    {"87c196-mcu", fixed(K64)},
    {"82hs-prom", fixed(K64)},
    {"97c100-mcu", fixed(K64, 0, F::Zero)},
    {"mb7100-prom", fixed(K64)},
    {"mc68701-mcu", fixed(K64)},
    {"mc68705-mcu", fixed(K64)},
    {"hd63701-mcu", fixed(K64)},
    {"eprom-emulator", fixed(K64)},
    {"cy7c27x-prom", fixed(K64)},
    {"tms370-mcu", fixed(K64)},
    {"pic12c5xx-mcu", fixed(K64)},
    {"upd75p-mcu", fixed(K64)},
    {"upd78p-mcu", with_message(fixed(K64), "\nmemory size not enough for 64 K bytes allocation\n", 500)},
    {"tms320e-dsp", fixed(K64)},
    {"x2212-novram", with_message(fixed(K64),
                                  "\nmemory size not enough for 64 K bytes(512 K bits) allocation\n"
                                  "Can not READ,PROGRAM ...Program Halt!\n",
                                  5000)},
    {"st62t-mcu", fixed(K64)},
    {"8748-mcu", fixed(K64)},
    {"m34250-mcu", fixed(K64)},
    {"z86e40-mcu", fixed(K64)},
    {"tmp47p20x-mcu", fixed(K64)},
    {"hd647180-mcu", fixed(K64)},
    {"hd4074-mcu", fixed(K64)},
    {"hd6475208-mcu", fixed(K64)},
    {"hd4074418-mcu", fixed(K64)},
    {"upd71p301-mcu", fixed(K64)},
    {"hc705bd3-mcu", fixed(K32, 0, F::Zero)},
    {"hc705k1-mcu", fixed(K16, 0, F::Zero)},
    {"nm95-eeprom", fixed(1024)},
    // (fuse count 163164 - 1) / 8 + 1 bytes each
    {"plv5000-pld", with_message(fixed(20396, 20396), "\nmemory size not enough !\n")},
    {"eprom-32pin", ladder(524288, 6)},
    {"eprom16-40pin", ladder(524288, 6, 2)},
    {"27c800-eprom", ladder(524288, 6)},
    {"tmp47p-mcu", ladder(524288, 6)},
    {"27c160-eprom", ladder(4194304, 6)},
    {"mcu-87c552", ladder(262144, 5)},
    {"eprom-27c512", halving(524288, false)},
    {"27c512-gang", halving(262144, true)},
    {"max5000-cpld", device_module()},
    {"memory-card", device_module(K16)},
    {"flash-28f400", device_module()},
    {"eeprom-28c256", device_module()},
    {"flash-29f1610", device_module()},
    {"psd3xx-periph", device_module()},
    {"psd4xx-periph", device_module()},
    {"cdp18u42-prom", device_module()},
    {"dram-simm-test", device_module()},
};

constexpr WarningLine kCardWarning[] = {
    {12, "Warnning !", true},
    {14, "PC memory size is not enough !"},
    {16, "Please use Modify buffer structure to", false, "Modify buffer structure"},
    {18, "assign the buffer to DISK C:,D:,E:,F:"},
    {20, "any key to continue"},
};
constexpr WarningLine kEpromWarning[] = {
    {12, "  WARNING ! "},
    {14, "PC memory is not enough . "},
    {16, "Please modify buffer structure . "},
    {19, "Hit any key to continue.... "},
};
constexpr WarningLine kMcuWarning[] = {
    {12, "WARRING ! "},
    {14, "PC memory is not enough . "},
    {16, "Please modify buffer structure . "},
    {19, "Hit any key to continue... "},
};

}  // namespace

std::optional<BufferPlan> buffer_plan_for(std::string_view deliverable) {
  if (const PlanRow* row = catalog::find_deliverable_row<PlanRow>(kRows, deliverable)) return row->plan;
  return std::nullopt;
}

std::optional<MemoryWarningBox> memory_warning_for(std::string_view deliverable) {
  struct WarningRow {
    catalog::Names names;
    MemoryWarningBox box;
  };
  const WarningRow warnings[] = {
      {.names = "memory-card", .box = {{11, 40, 22, 78}, ScreenRect{10, 39, 23, 79}, kCardWarning}},
      {.names = "27c160-eprom 27c800-eprom tmp47p-mcu", .box = {{11, 41, 20, 78}, std::nullopt, kEpromWarning}},
      {.names = "mcu-87c552", .box = {{11, 41, 20, 78}, std::nullopt, kMcuWarning}},
  };
  if (const WarningRow* row = catalog::first_row(warnings, deliverable)) return row->box;
  return std::nullopt;
}

}  // namespace shell
