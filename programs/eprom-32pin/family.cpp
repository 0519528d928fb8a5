// eprom-32pin: its tables; without operation screens or a device module, its operation
// keys are refused.
#include "programs/family.hpp"
#include "type_tables.hpp"

namespace programs::eprom_32pin {
namespace {

class Eprom32Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return eprom32_type_setup; }
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Eprom32Family>(); }

}  // namespace programs::eprom_32pin
