#pragma once
// The family of gal22v10-pld.

#include <memory>

#include "programs/family.hpp"

namespace gal22v10_family {

std::unique_ptr<programs::Family> gal22v10_family();

}  // namespace gal22v10_family
