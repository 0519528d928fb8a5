#include "platform/printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "pipe_signal_held.hpp"

extern char** environ;

namespace platform {
namespace {

FileError error_for(const std::string& what, int number) {
  return FileError{number, what + ": " + std::generic_category().message(number)};
}

class DescriptorPrinter final : public PrinterStream {
 public:
  DescriptorPrinter(int fd, std::string what, bool text_mode, pid_t child)
      : fd_(fd), what_(std::move(what)), text_mode_(text_mode), child_(child) {}
  ~DescriptorPrinter() override { close(); }

  std::optional<FileError> write(std::string_view text) override {
    if (failed_) return failed_;
    if (fd_ < 0) return error_for(what_, EBADF);
    std::string translated;
    if (text_mode_) {
      translated.reserve(text.size() + 8);
      for (char c : text) {
        if (c == '\n') translated += '\r';
        translated += c;
      }
      text = translated;
    }
    PipeSignalHeld held;
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed_ = error_for(what_, n < 0 ? errno : EIO);
        return failed_;
      }
      text.remove_prefix(std::size_t(n));
    }
    return std::nullopt;
  }

  std::optional<FileError> close() override {
    if (fd_ < 0) return std::nullopt;
    std::optional<FileError> error = failed_;
    if (::close(fd_) != 0 && !error) error = error_for(what_, errno);
    fd_ = -1;
    if (child_ > 0) {
      int status = 0;
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      if (!error && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        error = FileError{EIO, what_ + ": the printer command failed"};
      child_ = -1;
    }
    return error;
  }

 private:
  int fd_;
  std::string what_;
  bool text_mode_;
  pid_t child_;
  std::optional<FileError> failed_;
};

PrinterOpening open_command(const std::string& command, bool text_mode) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {nullptr, error_for(command, errno)};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  // The screen belongs to the program: what the command prints goes nowhere.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    return {nullptr, error_for(command, spawned)};
  }
  return {std::make_unique<DescriptorPrinter>(pipe_fds[1], command, text_mode, child), std::nullopt};
}

PrinterOpening open_path(const std::string& path, bool text_mode) {
  struct stat st {};
  const bool device = ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
  // Opened without blocking (a FIFO with no reader is a printer that is not ready, ENXIO),
  // then written blocking as any printer.
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | (device ? 0 : O_CREAT | O_APPEND);
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {nullptr, error_for(path, errno)};
  const int now = ::fcntl(fd, F_GETFL);
  if (now < 0 || ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK) != 0) {
    const int number = errno;
    ::close(fd);
    return {nullptr, error_for(path, number)};
  }
  return {std::make_unique<DescriptorPrinter>(fd, path, text_mode, -1), std::nullopt};
}

}  // namespace

std::string printer_variable(int port) { return "DEVPROG_LPT" + std::to_string(port + 1); }

PrinterOpening open_printer(const EnvLookup& env, int port, bool text_mode) {
  const std::string variable = printer_variable(port);
  if (port < 0 || port >= kPrinterPorts) return {nullptr, FileError{ENODEV, variable + ": no such printer"}};
  const std::optional<std::string> value = env(variable);
  if (!value || value->empty()) return {nullptr, FileError{ENODEV, variable + ": not set"}};
  if (value->front() == '|') {
    const std::string command = value->substr(1);
    if (command.find_first_not_of(" \t") == std::string::npos)
      return {nullptr, FileError{EINVAL, variable + ": no command"}};
    return open_command(command, text_mode);
  }
  return open_path(*value, text_mode);
}

}  // namespace platform
