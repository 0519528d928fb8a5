#pragma once
// The maker and type tables of eprom-32pin and their type set-up.

#include <memory>

#include "shell/type_setup.hpp"

namespace programs {

std::unique_ptr<shell::TypeSetup> eprom32_type_setup();

}  // namespace programs
