#pragma once
// The command line of a program: "/BW" where the program scans for it, --help and
// --version answered before anything starts, every other argument refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program_profile.hpp"

namespace shell {

struct CommandLineAnswer {
  int exit_code = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// What --help tells beyond the profile, from the program's family.
struct HelpFacts {
  bool serial_line = false;              // the program reads DEVPROG_COM1
  std::vector<std::string> chip_models;  // the models DEVPROG_SIM_CHIP takes for it
  std::vector<std::string> chip_faults;  // the shared faults they take, as --help shows them
};

// nullopt: the arguments are the program's own and the run starts. args[0] is the
// program name.
std::optional<CommandLineAnswer> answer_command_line(const ProgramProfile& profile,
                                                     std::span<const std::string_view> args,
                                                     const HelpFacts& facts = {});

// What --help prints, in at most 24 lines of at most 80 columns: what the program is,
// every key its main menu takes (with the unlisted ones and the key sequences), the
// DEVPROG_ variables it reads with its chip models (as many as fit, the rest left to the
// guide) and their faults, its files and its guide.
std::string usage_text(const ProgramProfile& profile, const HelpFacts& facts = {});

}  // namespace shell
