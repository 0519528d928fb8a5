#pragma once
// The command line of a program: "/BW" where the program scans for it, --help and
// --version answered before anything starts, every other argument refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/program_profile.hpp"

namespace shell {

struct CommandLineAnswer {
  int exit_code = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// nullopt: the arguments are the program's own and the run starts. args[0] is the
// program name.
std::optional<CommandLineAnswer> answer_command_line(const ProgramProfile& profile,
                                                     std::span<const std::string_view> args);

// What --help prints: what the program is, its keys, the DEVPROG_ variables and where
// its files go, all drawn from the profile.
std::string usage_text(const ProgramProfile& profile);

}  // namespace shell
