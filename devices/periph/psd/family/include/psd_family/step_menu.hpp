#pragma once
// The operation menus of the PSD programs: a window with its area table and prompt,
// then the steps of a table run in order, one result line a step. A step is an area
// routine with its progress text, the line it leaves on success and its error line with
// the failing buffer address. The first step that does not succeed ends the operation.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "operations/desk.hpp"

namespace psd_family {

// Results of an area routine: 0 success, 1 failure at fail_addr, 3 stopped with Esc.
struct AreaStep {
  std::function<int()> routine;
  std::string progress;
  std::string ok;
  std::string error;             // "%05lX" takes fail_addr; empty: the routine has no error line
  std::string progress_done;     // the progress text as the finished step rewrites it (empty: the same)
  bool stoppable = false;        // its result 1 is a stop with Esc too (the two long reads)
};

struct StepMenuForm {
  int top = 11, bottom = 23;
  std::string title, prompt;
  std::vector<std::string> area_table;  // the lines between two rows of dashes; empty: none
  int first_row = 14;                   // the first step's row
  bool counter = false;                 // the status zone's counter field starts at 00000
  bool new_checksum = false;            // the target zone redrawn with a new checksum after success
  bool stop_rings_once = false;         // a stop with Esc sounds one bell, not errbeep
};

struct StepRun {
  // Before any step: a refusal line (the device check), or nothing to go on.
  std::function<std::optional<std::string>()> refusal;
  // The steps of this run, made when Y is answered (the type may have changed).
  std::function<std::vector<AreaStep>()> steps;
  std::function<std::uint32_t()> fail_addr;
};

// The prompt loop of one operation menu: CR, LF or Esc leave, Y or the start button
// run the steps.
void step_menu(operations::Desk& desk, const StepMenuForm& form, const StepRun& run);

// The status zone's counter field (row 5, column 72).
void show_counter(console::Console& console, std::uint32_t value);

inline constexpr int kTextColumn = 41;
inline const std::string kDashes(38, '-');

}  // namespace psd_family
