#pragma once
// The family of pz5032-cpld.

#include <functional>
#include <memory>

#include "operations/sets.hpp"
#include "programs/family.hpp"
#include "pz/module.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace pz_family {

shell::ProgramProfile pz_profile();
std::unique_ptr<programs::Family> pz_family();

// The seven operation screens over the run's module (none until it is made).
operations::ScreenSet pz_screens(std::function<pz::PzModule*()> module);

}  // namespace pz_family
