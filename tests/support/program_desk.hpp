#pragma once
// A headless desk for a program's console: the machine, the headless operator in front of
// it and the console in the program's screen profile, set to its video mode. The machine
// lets go of the operator before either ends.

#include <string_view>

#include "console/console.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "program_forms.hpp"

namespace program_desk {

struct Operator {
  long idle_polls = platform::HeadlessFrontEnd::kDefaultIdlePolls;
  std::string_view typed;  // keys waiting in the script
};

struct Desk {
  Desk(std::string_view program, const Operator& op)
      : console(attached(machine, keys, op), test_support::screen_profile_of(program)) {
    console.get_video_mode();
  }
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;
  ~Desk() { machine.attach(nullptr); }

  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console;

 private:
  static platform::Machine& attached(platform::Machine& machine, platform::HeadlessFrontEnd& keys,
                                     const Operator& op) {
    keys.set_idle_polls(op.idle_polls);
    if (!op.typed.empty()) keys.text(op.typed);
    machine.attach(&keys);
    return machine;
  }
};

}  // namespace program_desk
