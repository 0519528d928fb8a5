#pragma once
// The maker and type tables of gal16v8-pld: names only for the frame.

#include <memory>

#include "shell/type_setup.hpp"

namespace programs {

std::unique_ptr<shell::TypeSetup> gal16v8_type_setup();

}  // namespace programs
