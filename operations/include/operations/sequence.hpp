#pragma once
// The screen loop shared by the operation screens: frame, prompt, key or start button,
// adaptor check, the steps with their results, the success signal, prompt again.

#include <functional>
#include <vector>

#include "operations/desk.hpp"
#include "operations/reporters.hpp"
#include "operations/screen.hpp"
#include "operations/screen_desc.hpp"

namespace operations {

enum class Confirm : std::uint8_t { Leave, Again, WrongAdaptor, Go };

// One prompt of the desc: its text or ready_prompt, and on a go key the LED off, the
// rows cleared and the adaptor checked.
Confirm confirm(OperationScreen& screen, const ScreenDesc& desc);

struct RunResult {
  bool failed = false;      // a step's result ended the sequence
  bool skip_panel = false;
};

struct StepRun {
  int code = 0;
  Shown shown;
};
// One step: running text, the copies and the call (and its chain), finished text, the
// result through the step's reporter. A result that stops the sequence puts the LED out.
StepRun run_step(OperationScreen& screen, const Step& step, const StepText& text, std::uint16_t key);

// The steps of one run (key: the key that started it).
RunResult run_steps(OperationScreen& screen, const ScreenDesc& desc, const std::vector<Step>& steps,
                    std::uint16_t key);

// The success signal and panel refresh after a run, as the desc has them.
void after_run(OperationScreen& screen, const ScreenDesc& desc, const RunResult& result);

// The loop of a screen: the window, the desc's prompt until a leave key, and `go` after
// every confirmed go with the right adaptor; on leaving the window is closed. `go`
// returns false to end the screen at once (a listing that owns the whole screen);
// on_open runs once after the window is drawn, false closing the screen at once.
void screen_loop(Desk& desk, const ScreenDesc& desc, const std::function<bool(OperationScreen&)>& go,
                 const std::function<bool(OperationScreen&)>& on_open = {});

struct SequenceHooks {
  // Runs once after the window is drawn; false closes the screen at once.
  std::function<bool(OperationScreen&)> on_open;
  // The steps of each run (empty: the desc's).
  std::function<std::vector<Step>()> steps;
};

void sequence_manu(Desk& desk, const ScreenDesc& desc, const SequenceHooks& hooks = {});

}  // namespace operations
