// The test family: one maker with two types, a module that records what it is asked,
// and the MCU screens of upd71p301-mcu.
#include <array>

#include "device/port_control.hpp"
#include "programs/family_frame.hpp"

namespace programs::test_prom {
namespace {

struct TestRow {
  const char* name;
  std::uint32_t size;
};

constexpr std::array<TestRow, 3> kTypes{{{.name = "TP-1", .size = 0x100}, {.name = "TP-2", .size = 0x200}, {}}};
constexpr std::array<device::MakerEntry<TestRow>, 1> kMakers{{{"TEST", kTypes}}};

// Programs answer 0; a read answers 1 (a part that does not answer).
class TestModule final : public device::PortControl {
 public:
  using PortControl::PortControl;
  int operate(device::Op op, const device::OpArgument&) override { return op == device::Op::Read ? 1 : 0; }
};

class TestFamily final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] {
      return std::make_unique<shell::ZoneFromTypeSetup<TestRow>>(device::TypeTables<TestRow>::counted(kMakers, 1));
    };
  }
  std::unique_ptr<device::Module> make_module(shell::Program& program) override {
    return std::make_unique<TestModule>(*program.port());
  }
  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::mcu_set({operations::mcu_frames::window_screens});
  }
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<TestFamily>(); }

}  // namespace programs::test_prom
