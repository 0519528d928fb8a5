#pragma once
// Where the machine meets the user: a terminal, or the headless front end of the tests.

#include "platform/keyboard.hpp"

namespace platform {

class Machine;

class FrontEnd : public KeySource {
 public:
  // Shows the machine's text screen and cursor as they are now.
  virtual void present(const Machine& machine) = 0;
  // The bell character reached the console.
  virtual void bell() = 0;
  // Hands the terminal to a child program and takes it back (DOS shell).
  virtual void suspend() {}
  virtual void resume() {}
};

}  // namespace platform
