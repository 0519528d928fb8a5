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
    {.deliverable = "epm7128e-7160e", .plan = fixed(K16, K16, F::Zero)},
    {.deliverable = "epm7192e-7256e", .plan = fixed(K16, K16, F::Zero)},
    {.deliverable = "gal16v8-pld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "gal20v8-pld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "gal26cv12-pld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "atf1500-cpld", .plan = fixed(K16, K16, F::Zero)},
    {.deliverable = "atf22v10-pld", .plan = fixed(K16, K16, F::FuseIntact, F::FuseIntact)},
    {.deliverable = "peel22cv10", .plan = fixed(K16, K16)},
    {.deliverable = "peel18cv8", .plan = fixed(K16, K16, F::FuseBlown, F::FuseBlown)},
    {.deliverable = "palce20v8-pld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "palce16v8-pld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "pls105-fpls", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "pls100-fpla", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "ep1210-epld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "plhs473-pla", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "pal16l8d-pal", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "ticpal16l8", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "lsi1000-cpld", .plan = fixed(K16, K16, F::FuseIntact)},
    {.deliverable = "hc705sr3-mcu", .plan = fixed(K16, K16, F::Erased)},
    {.deliverable = "pz5032-cpld",
     .plan = with_message(fixed(K16, K16, F::Erased, F::Erased), "\nMemory size is not enough!\n")},
    {.deliverable = "cy7c361-pld", .plan = fixed(7168, 7168, F::FuseIntact, F::FuseIntact)},
    {.deliverable = "cy7c370-cpld", .plan = fixed(8192, 8192, F::Zero)},
    {.deliverable = "phd48n22-pld", .plan = fixed(8192, 8192, F::FuseIntact)},
    {.deliverable = "epm7000-cpld", .plan = fixed(8192, 8192)},
    {.deliverable = "cy7c330-pld", .plan = fixed(17408, 17408, F::FuseIntact, F::FuseIntact)},
    {.deliverable = "mach-cpld", .plan = fixed(20480, 20480, F::Zero)},
    {.deliverable = "mapl-pld", .plan = fixed(22528, 22528, F::FuseIntact)},
    {.deliverable = "gal22v10-pld", .plan = fixed(25600, 25600, F::FuseIntact)},
    {.deliverable = "lsi2000-cpld", .plan = fixed(25600, 25600, F::FuseIntact)},
    {.deliverable = "cpld-mach5", .plan = fixed(K32, K32, F::Zero)},
    {.deliverable = "hc705b5-mcu", .plan = fixed(K32, K32, F::ByType)},
    {.deliverable = "epx780-cpld", .plan = fixed(35840, 35840, F::FuseIntact)},
    {.deliverable = "lsi3000-cpld", .plan = fixed(35840, 35840, F::FuseIntact)},
    {.deliverable = "ep1810-epld", .plan = fixed(43008, 43008, F::FuseIntact)},
    {.deliverable = "ep324-epld", .plan = fixed(51200, 51200, F::FuseIntact)},
    {.deliverable = "pml2852-pld", .plan = fixed(61440, 61440, F::FuseIntact)},
    {.deliverable = "pml2552-pld", .plan = fixed(61440, 61440, F::FuseIntact)},
    {.deliverable = "cpld-xc9500", .plan = fixed(K64, K64)},
    {.deliverable = "hc711-mcu", .plan = fixed(K64, K64)},
    {.deliverable = "xc7200-epld", .plan = fixed(K64, K64)},
    {.deliverable = "hc705l-mcu", .plan = fixed(K64, K64, F::Erased)},
    {.deliverable = "eps464-pld", .plan = fixed(K64, K64)},
    {.deliverable = "max5000-cpld", .plan = fixed(55296, 55296)},  // the largest image with room to spare
    {.deliverable = "epm7032-cpld", .plan = fixed(K64, K64)},
    {.deliverable = "plsi-cpld", .plan = plus_extra(fixed(K64, K64), 2, 1024)},
    {.deliverable = "plv2500-pld", .plan = fixed(72000, 72000, F::FuseIntact)},
    {.deliverable = "hc705c-mcu", .plan = fixed(K64, K16)},
    {.deliverable = "hc711g5-mcu", .plan = fixed(K64, K16)},
    {.deliverable = "68hc811-mcu", .plan = fixed(K64, 2048, F::None, F::Erased)},
    {.deliverable = "pic17c4x-mcu", .plan = fixed(K128, K64, F::Zero)},
    {.deliverable = "xc73108-epld", .plan = fixed(K128)},
    {.deliverable = "h8-otp-mcu", .plan = fixed(K128)},
    {.deliverable = "pic-17c75x", .plan = fixed(K64, 0, F::Zero)},
    {.deliverable = "pic16-mcu", .plan = fixed(K64, 0, F::Zero)},
    {.deliverable = "cop8sa-mcu", .plan = fixed(K64)},
    {.deliverable = "cop87l-mcu", .plan = fixed(K64)},
    {.deliverable = "87c51-mcu", .plan = fixed(K64, 0, F::Zero)},
    {.deliverable = "87c751-mcu", .plan = fixed(K64, 0, F::Zero)},
    {.deliverable = "87c196-mcu", .plan = fixed(K64)},
    {.deliverable = "82hs-prom", .plan = fixed(K64)},
    {.deliverable = "97c100-mcu", .plan = fixed(K64, 0, F::Zero)},
    {.deliverable = "mb7100-prom", .plan = fixed(K64)},
    {.deliverable = "mc68701-mcu", .plan = fixed(K64)},
    {.deliverable = "mc68705-mcu", .plan = fixed(K64)},
    {.deliverable = "hd63701-mcu", .plan = fixed(K64)},
    {.deliverable = "eprom-emulator", .plan = fixed(K64)},
    {.deliverable = "cy7c27x-prom", .plan = fixed(K64)},
    {.deliverable = "tms370-mcu", .plan = fixed(K64)},
    {.deliverable = "pic12c5xx-mcu", .plan = fixed(K64)},
    {.deliverable = "upd75p-mcu", .plan = fixed(K64)},
    {.deliverable = "upd78p-mcu",
     .plan = with_message(fixed(K64), "\nmemory size not enough for 64 K bytes allocation\n", 500)},
    {.deliverable = "tms320e-dsp", .plan = fixed(K64)},
    // Room for a 16-bit image that two parts hold, its even bytes in one, its odd in the other.
    {.deliverable = "cdp18u42-prom", .plan = fixed(512)},
    {.deliverable = "x2212-novram", .plan = with_message(fixed(K64),
                                  "\nmemory size not enough for 64 K bytes(512 K bits) allocation\n"
                                  "Can not READ,PROGRAM ...Program Halt!\n",
                                  5000)},
    {.deliverable = "st62t-mcu", .plan = fixed(K64)},
    {.deliverable = "8748-mcu", .plan = fixed(K64)},
    {.deliverable = "m34250-mcu", .plan = fixed(K64)},
    {.deliverable = "z86e40-mcu", .plan = fixed(K64)},
    {.deliverable = "tmp47p20x-mcu", .plan = fixed(K64)},
    {.deliverable = "hd647180-mcu", .plan = fixed(K64)},
    {.deliverable = "hd4074-mcu", .plan = fixed(K64)},
    {.deliverable = "hd6475208-mcu", .plan = fixed(K64)},
    {.deliverable = "hd4074418-mcu", .plan = fixed(K64)},
    {.deliverable = "upd71p301-mcu", .plan = fixed(K64)},
    {.deliverable = "hc705bd3-mcu", .plan = fixed(K32, 0, F::Zero)},
    {.deliverable = "hc705k1-mcu", .plan = fixed(K16, 0, F::Zero)},
    {.deliverable = "nm95-eeprom", .plan = fixed(1024)},
    // (fuse count 163164 - 1) / 8 + 1 bytes each
    {.deliverable = "plv5000-pld", .plan = with_message(fixed(20396, 20396), "\nmemory size not enough !\n")},
    {.deliverable = "eprom-32pin", .plan = ladder(524288, 6)},
    {.deliverable = "eprom16-40pin", .plan = ladder(524288, 6, 2)},
    {.deliverable = "27c800-eprom", .plan = ladder(524288, 6)},
    {.deliverable = "tmp47p-mcu", .plan = ladder(524288, 6)},
    {.deliverable = "27c160-eprom", .plan = ladder(4194304, 6)},
    {.deliverable = "mcu-87c552", .plan = ladder(262144, 5)},
    {.deliverable = "eprom-27c512", .plan = halving(524288, false)},
    {.deliverable = "27c512-gang", .plan = halving(262144, true)},
    {.deliverable = "memory-card", .plan = device_module(K16)},
    {.deliverable = "flash-28f400", .plan = device_module()},
    {.deliverable = "eeprom-28c256", .plan = device_module()},
    {.deliverable = "flash-29f1610", .plan = device_module()},
    {.deliverable = "psd3xx-periph", .plan = device_module()},
    {.deliverable = "psd4xx-periph", .plan = device_module()},
    {.deliverable = "dram-simm-test", .plan = device_module()},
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

MemoryWarningBox card_memory_warning() { return {{11, 40, 22, 78}, ScreenRect{10, 39, 23, 79}, kCardWarning}; }
MemoryWarningBox eprom_memory_warning() { return {{11, 41, 20, 78}, std::nullopt, kEpromWarning}; }
MemoryWarningBox mcu_memory_warning() { return {{11, 41, 20, 78}, std::nullopt, kMcuWarning}; }

}  // namespace shell
