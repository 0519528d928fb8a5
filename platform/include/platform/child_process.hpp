#pragma once
// Starting a child program on the terminal the program runs in, and waiting for it:
// the DOS shell and the buffer editor's command line. The child inherits the standard
// streams and the environment (with the overrides given); on a terminal it becomes the
// foreground job, so the keyboard's signals reach it alone.

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct ChildRequest {
  std::string program;            // a name without "/" is a file of the current directory,
  bool search_path = false;       // or with this, a program along PATH
  std::vector<std::string> args;  // argv, argv[0] included
  std::vector<std::pair<std::string, std::string>> environment;  // set in the child's environment
  std::string notice;  // a line written at the top of the cleared terminal before the child starts (when it is one)
};

// How the start went, in the error numbers of the DOS execute service.
enum class ChildStart {
  Ran,       // the child ran and ended
  NotFound,  // error 2: no such program
  NoMemory,  // error 12: not enough memory to start it
  Failed,    // any other start failure
};

struct ChildEnd {
  ChildStart start = ChildStart::Ran;
  int error = 0;        // errno of the failed start
  int exit_status = 0;  // the child's exit code, 128 + the signal that ended it
};

ChildEnd run_child(const ChildRequest& request);

// A command line for the POSIX interpreter: /bin/sh -c line.
ChildRequest command_line_request(const std::string& line);

}  // namespace platform
