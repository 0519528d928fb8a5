#pragma once
// What a signal handler or an exit needs to give the terminal back.

#include <termios.h>

#include <array>
#include <csignal>
#include <string_view>

namespace platform::rescue {

// Raise a termination request.
inline constexpr std::array<int, 3> kRequestSignals{SIGINT, SIGTERM, SIGHUP};
// Restore the terminal, then end the process as the signal would.
inline constexpr std::array<int, 6> kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
using PreviousActions = std::array<struct sigaction, kRequestSignals.size() + kCrashSignals.size()>;

// Keeps the terminal's modes to restore (stdin) and the output (stdout) that leaves the
// alternate screen; false when another terminal front end holds them.
bool arm(const termios& saved);
// The terminal's own sequences, copied without padding (a default one until then).
void set_restore_sequence(std::string_view sequence);
// Installs the handlers; previous holds what was there.
void install(PreviousActions& previous);
void uninstall(const PreviousActions& previous);
// The terminal was restored the normal way: nothing is left to do.
void disarm();

// The first request signal that arrived, 0 when none.
int requested_signal();
// While a child program owns the terminal its SIGINT is no request of ours.
void set_child_owns_terminal(bool owns);

}  // namespace platform::rescue
