#pragma once
// An operation screen as data: window, title, prompt, the steps with the device call
// each makes, how each result is shown and when the sequence stops.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "operations/attributes.hpp"
#include "operations/screen.hpp"
#include "device/module.hpp"

namespace operations {

// What one range of result codes shows and does.
struct Outcome {
  int lo = 0, hi = 0;         // the codes covered
  std::string text = {};      // with the failing address where it has a conversion; empty: none
  int row = 0;                // 0: the row below the step
  int column = 41;
  int colour_to = 0;          // the error colour over the columns up to this one (0: the text's own)
  bool error = false;         // error attribute (else the window attribute)
  bool beep = false;          // errbeep after the text
  bool stop = false;          // the sequence ends here
  bool device_report = false; // the device module's own reporter writes the result
  bool skip_panel = false;    // no panel refresh after this result
  bool signal = false;        // LED on and one BEL after the text
  bool bel = false;           // one BEL after the text
  std::optional<Attr> attr;   // the text's own colour and monochrome attributes
  bool covers(int code) const { return code >= lo && code <= hi; }
};

inline Outcome ok_text(std::string text, int column = 41) { return Outcome{0, 0, std::move(text), 0, column}; }
inline Outcome failure(int lo, int hi, std::string text, int colour_to = 0) {
  return Outcome{lo, hi, std::move(text), 0, 41, colour_to, true, true, true};
}
inline Outcome any_failure(std::string text, int colour_to = 0) { return failure(INT_MIN, INT_MAX, std::move(text), colour_to); }
inline Outcome go_on(int lo = INT_MIN, int hi = INT_MAX) { return Outcome{lo, hi}; }

enum class Reporter : std::uint8_t {
  Outcomes,     // the step's table; a code it does not cover shows nothing and stops when non-zero
  MessageLine,  // part-choice set
  RowResult,    // row_result_msg, POF set
  OpResult,     // op_result_msg, fuse-map set
};

struct Report {
  Reporter kind = Reporter::Outcomes;
  std::vector<Outcome> outcomes;
  int row = 0;      // named reporters: 0 the row below the step
  int column = 41;  // named reporters
  bool inline_flag = false;        // MessageLine: errors on the next row
  int shown_for_no_answer = 0;     // MessageLine: code kNoAnswer shown as this code (0: itself)
  std::optional<int> shown_as;     // the code shown whatever the result
};

// Where a step's argument comes from: the step's own, its screen row (a gang step's
// per-socket results), or the key that started it.
enum class Argument : std::uint8_t { Fixed, Row, Key };

// A second operation run under the same step text when the first result allows it.
struct Chain {
  device::Op op;
  device::OpArgument argument;
  int lo = 0, hi = 0;   // first results that lead to it
  bool except = false;  // every first result but lo..hi
  bool after(int code) const { return (code >= lo && code <= hi) != except; }
};

// One call of the device module outside the steps.
struct DeviceCall {
  device::Op op = device::Op::Security;
  device::OpArgument argument;
};

// Asked after the step's text when the probe answers non-zero: the lines from the row
// below the step (moved up to stay inside the window), one key; any answer but Y or y
// shows `declined` as the step's failure and the operation is not made.
struct StepQuestion {
  DeviceCall probe;
  std::vector<std::string> lines;
  std::string declined;
};

struct Step {
  int row = 0;
  StepText text;
  device::Op op = device::Op::Program;
  device::OpArgument argument;
  Argument argument_kind = Argument::Fixed;
  std::vector<device::Op> before, after;  // device copies around the operation
  bool after_on_success = false;           // the copies after it only on a result of 0
  std::optional<Chain> chain;
  std::optional<int> only_type;   // runs only while this type index is selected
  std::vector<int> only_types;    // runs only while one of these type indices is selected (empty: any)
  // Runs only when the step before gave a result in this range (its rows cleared first,
  // unless keeps_rows: its padded texts overwrite what the step before showed); the steps
  // after it follow its result.
  std::optional<std::pair<int, int>> only_after;
  bool keeps_rows = false;
  std::optional<int> part;        // sets the memory part (Choice) and its zone first
  // The sequence ends before this step while the desk's device option has this value.
  std::optional<int> ends_with_option;
  int wait_before_ms = 0;
  int column = 41;
  std::string caption;  // a line on the row below the text, written before the operation
  std::optional<StepQuestion> question;
  std::optional<DeviceCall> on_stop;  // made when this step's result ends the sequence
  Report report;
};

enum class Headers : std::uint8_t { None, FirstSocket, AllSockets };

// Asked as the window opens: a non-zero answer shows the lines in place of the prompt,
// one a row from the prompt's row, sounds a BEL, waits for a key and closes the window.
struct OpenRefusal {
  DeviceCall call;
  std::vector<std::string> lines;
};

// When the TARGET ZONE panel is refreshed.
enum class Panel : std::uint8_t {
  Never,
  OnSuccess,    // after the last step succeeded
  AfterSteps,   // after the steps, whatever their results (not after a wrong adaptor)
  AfterGoKeys,  // after every key that does not leave, also after a wrong adaptor
  AfterAnyKey,  // after every key but the leave keys and a wrong adaptor
};

// Texts of the steps by the key that started the sequence.
struct KeyTexts {
  char key;
  std::vector<StepText> texts;
};

// A fixed line of a screen, written at the window's first column when it opens.
struct ScreenLine {
  int row = 0;
  std::string text;
};

struct ScreenDesc {
  WindowDesc window;
  std::string title;
  std::string prompt;  // the screen's own prompt text
  int prompt_op = -1;  // >= 0: ready_prompt with this operation code
  PromptRule rule;
  AdaptorRule adaptor = AdaptorRule::Always;
  std::string wrong_adaptor = kWrongAdaptor;
  int clear_first = 0, clear_last = 0;  // rows cleared on go (0: the work area)
  int recolour_first = 0, recolour_last = 0;  // rows recoloured on go (0: none)
  int clear_every_key_first = 0, clear_every_key_last = 0;
  bool ledoff_on_go = true;
  bool ledoff_on_leave = true;  // the loop verify's LED off when the screen is left
  bool clear_on_open = false;   // the rows inside the frame cleared when the window opens
  Headers headers = Headers::None;
  bool size_read = false;       // the memory size read of the part before the steps
  bool blank_before = false;    // 22 columns blanked at (18, 41) on go
  std::vector<Step> steps;
  std::vector<KeyTexts> key_texts;
  std::vector<ScreenLine> lines;  // kept outside the rows cleared on go
  bool success_signal = true;   // LED on and one BEL after the last step succeeded
  Panel panel = Panel::Never;
  bool panel_with_status = false;  // the status panel is redrawn before the TARGET ZONE
  bool zone_end_before_panel = false;
  bool restore_choice = false;  // the memory part is restored after the steps
  bool close_after_go = false;  // the screen closes after one run of its steps
  int close_top = -1, close_bottom = -1;  // rows cleared on leaving (-1: the window's)
  std::optional<OpenRefusal> refusal;
  // Made when the prompt is answered with a key that neither starts nor leaves.
  std::optional<DeviceCall> other_key_call;
};

}  // namespace operations
