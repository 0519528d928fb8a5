#pragma once
// The boxed operation screens of atf22v10-pld.

#include "operations/sets.hpp"

namespace atf22v10_family {

operations::ScreenSet atf22v10_screens();

}  // namespace atf22v10_family
