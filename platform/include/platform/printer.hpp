#pragma once
// The printers LPT1 to LPT3. DEVPROG_LPT1 .. DEVPROG_LPT3 say where each one prints:
//   "|COMMAND"  the listing goes to the standard input of COMMAND, run by /bin/sh;
//   a character device (e.g. /dev/usb/lp0): opened for writing, never created;
//   a FIFO: written while a reader holds it open; with none the printer is not ready;
//   any other path: a file, created when missing and written on at its end.
// An unset or empty variable is a printer that is not there.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/port_env.hpp"

namespace platform {

inline constexpr int kPrinterPorts = 3;

class PrinterStream {
 public:
  virtual ~PrinterStream() = default;
  // In text mode every LF goes out as CR LF (the DOS text-mode stream). After a
  // failed write nothing more is written and every write fails.
  virtual std::optional<FileError> write(std::string_view text) = 0;
  // Ends the stream; for a command, waits for it and reports a failing exit.
  virtual std::optional<FileError> close() = 0;
};

struct PrinterOpening {
  std::unique_ptr<PrinterStream> stream;  // empty when the printer is not ready
  std::optional<FileError> error;
};

// port: 0 for LPT1 .. 2 for LPT3.
PrinterOpening open_printer(const EnvLookup& env, int port, bool text_mode);

// The variable of a port: "DEVPROG_LPT1" for port 0.
std::string printer_variable(int port);

}  // namespace platform
