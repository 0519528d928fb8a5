// The DOS shell and editor command forms the programs start from.

#include "console/dos_shell.hpp"

namespace console {

DosShellOptions direct_video_dos_shell(bool redetect_after_child) {
  DosShellOptions o;
  o.key_after_any_failure = true;
  o.redetect_after_child = redetect_after_child;
  o.command = CommandRun::Interpreter;
  o.after = CommandAfter::ClearScreen;
  return o;
}

DosShellOptions no_command_dos_shell(std::string_view banner) {
  DosShellOptions o;
  o.banner = banner;
  o.not_found = kCanntBeFound;
  o.no_memory = kNotEnougheMemory;
  o.command = CommandRun::None;
  return o;
}

DosShellOptions terse_dos_shell() {
  DosShellOptions o;
  o.not_found = " %s can'nt be found\n";
  o.no_memory = "NOT ENOUGH MEMORY TO EXECUTE DOS SHELL\n";
  o.after_not_found = "         Press any key to return...";
  o.after_no_memory = "            Press any key to return...";
  o.banner_then_row1 = true;
  o.unknown_command = "\nUnknown command";
  o.not_started = "\nFile not found or Argument error";
  o.newline_before_run = false;
  o.after = CommandAfter::Redetect;
  return o;
}

}  // namespace console
