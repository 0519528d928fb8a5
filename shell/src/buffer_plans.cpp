// The buffer plans the programs start from, and the memory warnings.

#include "shell/buffer_plan.hpp"

namespace shell {
namespace {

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

BufferPlan fixed_plan(std::uint32_t main, std::uint32_t second, BlankFill main_fill, BlankFill second_fill) {
  BufferPlan p;
  p.main_size = main;
  p.second_size = second;
  p.main_fill = main_fill;
  p.second_fill = second_fill;
  return p;
}

BufferPlan ladder_plan(std::uint32_t largest, std::uint8_t rungs, std::uint32_t last_rung_unit) {
  BufferPlan p;
  p.scheme = AllocationScheme::Ladder;
  for (std::uint8_t i = 0; i < rungs; ++i) p.ladder[i] = largest >> i;
  p.ladder_rungs = rungs;
  p.last_rung_unit = last_rung_unit;
  p.main_size = largest;
  return p;
}

BufferPlan halving_plan(std::uint32_t first, bool failure_ends) {
  BufferPlan p;
  p.scheme = AllocationScheme::Halving;
  p.ladder[0] = first;
  p.ladder_rungs = 4;
  p.main_size = first;
  p.halving_failure_ends = failure_ends;
  return p;
}

BufferPlan device_module_plan(std::uint32_t attribute_size) {
  BufferPlan p;
  p.scheme = AllocationScheme::DeviceModule;
  p.attribute_size = attribute_size;
  return p;
}

MemoryWarningBox card_memory_warning() { return {{11, 40, 22, 78}, ScreenRect{10, 39, 23, 79}, kCardWarning}; }
MemoryWarningBox eprom_memory_warning() { return {{11, 41, 20, 78}, std::nullopt, kEpromWarning}; }
MemoryWarningBox mcu_memory_warning() { return {{11, 41, 20, 78}, std::nullopt, kMcuWarning}; }

}  // namespace shell
