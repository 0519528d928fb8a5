#pragma once
// The maker and type tables of tms370-mcu and their type set-up.

#include <memory>

#include "shell/type_setup.hpp"

namespace programs {

std::unique_ptr<shell::TypeSetup> tms370_type_setup();

}  // namespace programs
