#pragma once
// flash-29f1610's offers to a run: the type set-up over the MX table, the MX engine as
// the module, a blank MX29F8100 or MX29F1610 in the simulated socket (unless
// DEVPROG_SIM_CHIP names a part), the flash programs' shared screens and its own:
// the protection menu of the two groups, its auto sequence and, in the engineering
// mode (U, I, u), the ID read (I) and the protection read (J).

#include <memory>

#include "flash/mx_engine.hpp"
#include "flash_family/menus.hpp"
#include "programs/family_frame.hpp"

namespace flash_family {

std::unique_ptr<programs::Family> mx_family();

struct MxMenus {
  FlashMenus shared;
  flash::MxEngine& engine;
};

void mx_protect_manu(operations::Desk& desk, MxMenus& m);
void mx_readprot_manu(operations::Desk& desk, MxMenus& m);
void mx_auto_manu(operations::Desk& desk, MxMenus& m);

}  // namespace flash_family
