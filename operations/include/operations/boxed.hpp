#pragma once
// The boxed operation screens: boxed windows (rows 10-23, the title centred on the
// frame), the step texts on row 12, every result, 0 included, through the device
// module's reporter on the row below; a failing step ends the sequence.

#include <string>
#include <vector>

#include "operations/sets.hpp"

namespace operations {

// Every result through the device module's reporter, which beeps for a failure itself.
Report boxed_device_reporter();
// A boxed window whose prompt is the module's prompt number `op`.
ScreenDesc boxed(std::string title, int op, std::vector<Step> steps);
// PROGRAM (the verify on row 14), VERIFY, READ (the panels after a success), BLANK CHECK
// and SECURITY of the array fuses, recalibrating at each prompt.
ScreenSet boxed_set();
// The set with the ERASE window (the erase with its blank check, the argument asks for
// both) and AUTO (erase, blank check, program, verify, security); an erase that fails
// ends AUTO unless `erase_goes_on`, which shows its result and goes on.
ScreenSet with_erase_and_auto(ScreenSet set, bool erase_goes_on);

}  // namespace operations
