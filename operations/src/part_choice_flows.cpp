// The part-choice set's memory-part choice and its whole-device auto.
#include <string>

#include "operations/flows.hpp"
#include "operations/reporters.hpp"
#include "operations/sequence.hpp"

namespace operations {

namespace {

constexpr std::uint16_t kCr = 0x0D;

void set_part(Desk& desk, int part) {
  desk.parts.Choice = part;
  if (desk.parts.GetMargine) desk.parts.GetMargine();
}

// One step of the auto: running text, the call, finished text.
int step(OperationScreen& screen, int row, const char* text, device::Op op, const device::OpArgument& argument = {}) {
  const StepText t{text};
  screen.running(row, 41, t);
  const int code = screen.desk().device.operate(op, argument);
  screen.finished(row, 41, t);
  return code;
}

// An inline MessageLine step: "OK !" right after the text, an error on the next row.
// Returns the code; row is advanced past the step (and past its error text).
int inline_step(OperationScreen& screen, int& row, const char* text, device::Op op, const device::OpArgument& argument = {}) {
  const int code = step(screen, row, text, op, argument);
  MessageLine(screen, row, 41 + int(std::string_view(text).size()), code, true);
  ++row;
  if (code != 0) screen.ledoff();
  return code;
}

// The steps of one part; the row after its last line.
int auto_part(OperationScreen& screen, int part, int r) {
  Desk& desk = screen.desk();
  screen.put(r, 41, part == 0 ? "EEPROM part" : "EPROM part", kTitleAttr);
  ++r;
  set_part(desk, part);
  const int blank = step(screen, r, "Blank checking now... ",
                         part == 0 ? device::Op::BlankFirst : device::Op::BlankSecond);
  MessageLine(screen, r + 1, 41, blank, false);
  int n = r + 2;
  if (blank == device::kRefused) {
    screen.ledoff();
    return n + 1;
  }
  bool failed = blank != 0;
  if (failed) {
    screen.ledoff();
    if (part != 0) return n + 1;  // the EPROM part is never erased
    screen.recolour_rows(r + 1, r + 1);
    failed = inline_step(screen, n, "Erasing now... ", device::Op::Erase) != 0;
  }
  if (!failed) failed = inline_step(screen, n, "Programming now... ", device::Op::Program) != 0;
  if (!failed) {
    if (part == 0) {
      failed = inline_step(screen, n, "Verifying now... ", device::Op::Verify, device::Level{0}) != 0;
    } else {
      failed = inline_step(screen, n, "Low voltage verifying now... ", device::Op::Verify, device::Level{2}) != 0;
      if (!failed) failed = inline_step(screen, n, "High voltage verifying now... ", device::Op::Verify, device::Level{1}) != 0;
    }
  }
  return failed ? n + 1 : n;
}

}  // namespace

bool RomTypeChoice(OperationScreen& screen, int row, int column) {
  Desk& desk = screen.desk();
  TwoParts& parts = desk.parts;
  if (parts.RomType == 2) {
    static constexpr const char* kLines[] = {"Choose Rom Type(1/2/<CR>)? ", "---------------------------",
                                             "1.   EEPROM", "2.   EPROM", "<CR>.DEFAULT"};
    for (int i = 0; i < 5; ++i) screen.put(row + i, column, kLines[i], kWindowAttr);
    screen.console().locate(row, column + 27);
    screen.console().machine().present();
    const std::uint16_t key = desk.keys.read_key(0);
    if (key == '1')
      parts.Choice = 0;
    else if (key == '2')
      parts.Choice = 1;
    else if (key != kCr)
      return false;
  } else {
    parts.Choice = parts.RomType;
  }
  screen.console().clscrn(row, column, 23, 78);
  if (parts.GetMargine) parts.GetMargine();
  return true;
}

void part_choice_auto(Desk& desk, const ScreenEntry& entry) {
  const ScreenDesc& desc = entry.desc;
  screen_loop(desk, desc, [&](OperationScreen& screen) {
    const int saved = desk.parts.Choice;
    int r = screen.window().first_work_row();
    if (desk.parts.Size_EE) r = auto_part(screen, 0, r);
    if (desk.parts.Size_E) auto_part(screen, 1, r);
    desk.parts.Choice = saved;
    return true;
  });
}

}  // namespace operations
