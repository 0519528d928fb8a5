// tms370-mcu: its tables and operation screens; its device module is not built, so
// every operation is refused.
#include "programs/family.hpp"
#include "type_tables.hpp"

namespace programs::tms370_mcu {
namespace {

class Tms370Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return tms370_type_setup; }
  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::screen_set_for("tms370-mcu");
  }
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Tms370Family>(); }

}  // namespace programs::tms370_mcu
