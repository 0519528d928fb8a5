#pragma once
// The boxed operation screens of atf1500-cpld.

#include "operations/sets.hpp"

namespace atf1500_family {

operations::ScreenSet atf1500_screens();

}  // namespace atf1500_family
