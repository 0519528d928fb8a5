#pragma once
// The operation screens of cy7c370-cpld.

#include "operations/sets.hpp"

namespace cy7c370_family {

operations::ScreenSet cy7c370_screens();

}  // namespace cy7c370_family
