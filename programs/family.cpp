#include "programs/family.hpp"

#include "operations/sets.hpp"
#include "shell/type_setup.hpp"

namespace programs {

Family::TypeSetupFactory Family::type_setup() const { return {}; }

std::unique_ptr<shell::TypeSetup> Family::make_type_setup() {
  TypeSetupFactory factory = type_setup();
  return factory ? factory() : nullptr;
}

std::optional<operations::ScreenSet> Family::operation_screens() const { return std::nullopt; }

FuseMapProvider* Family::fuse_map() { return nullptr; }

void Family::fit_desk(shell::Program& program, operations::Desk& desk) {}

void Family::bind_own_screens(shell::Program& program) {}

bool Family::reads_serial_line() const { return false; }

std::vector<std::string> Family::model_words() const { return {}; }

}  // namespace programs
