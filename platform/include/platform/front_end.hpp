#pragma once
// Where the machine meets the user: a terminal, or the headless front end of the tests.

#include <stdexcept>
#include <string>

#include "platform/keyboard.hpp"

namespace platform {

class Machine;

// The program is asked to end: SIGINT, SIGTERM or SIGHUP arrived, or the terminal went
// away (signal 0). The front end's pump throws it; the program runs its quit path.
struct TerminationRequested : std::runtime_error {
  explicit TerminationRequested(int signal_number)
      : std::runtime_error("termination requested (signal " + std::to_string(signal_number) + ")"),
        signal(signal_number) {}
  int signal;
};

class FrontEnd : public KeySource {
 public:
  // Shows the machine's text screen and cursor as they are now.
  virtual void present(const Machine& machine) = 0;
  // The bell character reached the console.
  virtual void bell() = 0;
  // A wait meant for a person (a message to read, a beep): shows the screen and lets ms
  // of real time pass, whatever clock the programmer runs on. Keys typed meanwhile stay
  // queued; a termination request ends the wait.
  virtual void pause(const Machine& machine, int ms) {}
  // Hands the terminal to a child program and takes it back (DOS shell).
  virtual void suspend() {}
  virtual void resume() {}
  // The machine this front end now serves (Machine::attach; nullptr when detached).
  // A front end that must draw before it blocks for a key draws this one.
  virtual void attached(const Machine* machine) {}
  // A termination request is pending; the next pump throws TerminationRequested.
  virtual bool termination_requested() const { return false; }
  // A listing longer than the screen waits for a key every screenful (the console's
  // listing pager): a person reads the screen only while it stands.
  virtual bool pages_listings() const { return true; }
};

}  // namespace platform
