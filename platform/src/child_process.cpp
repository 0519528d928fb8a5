#include "platform/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

extern char** environ;

namespace platform {
namespace {

std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : overrides)
      if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
        replaced = true;
    if (!replaced) entries.emplace_back(entry);
  }
  for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
  return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Hands the terminal's foreground to a process group, without being stopped for it
// when the caller is not in the foreground itself.
void give_terminal_to(pid_t group) {
  sigset_t block, previous;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  sigprocmask(SIG_BLOCK, &block, &previous);
  tcsetpgrp(STDIN_FILENO, group);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

ChildStart start_of(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ChildStart::NotFound;
    case ENOMEM:
    case E2BIG:
      return ChildStart::NoMemory;
    default:
      return ChildStart::Failed;
  }
}

ChildEnd failed(int error) { return ChildEnd{start_of(error), error, 0}; }

}  // namespace

ChildEnd run_child(const ChildRequest& request) {
  std::vector<std::string> args = request.args.empty() ? std::vector<std::string>{request.program} : request.args;
  std::vector<std::string> env = child_environment(request.environment);
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  std::string path = request.program;
  const bool along_path = request.search_path && path.find('/') == std::string::npos;
  if (!along_path && path.find('/') == std::string::npos) path = "./" + path;

  if (!request.notice.empty() && isatty(STDOUT_FILENO)) {
    // The terminal shows whatever it held before the program started: clear it, so the
    // notice stands alone at the top.
    const std::string line = "\x1b[H\x1b[2J" + request.notice + "\n";
    ssize_t ignored = write(STDOUT_FILENO, line.data(), line.size());
    (void)ignored;
  }

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return failed(errno);
  const bool job_control = isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();
  const pid_t parent_group = getpgrp();

  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return failed(error);
  }
  if (pid == 0) {
    close(report[0]);
    if (job_control) {
      setpgid(0, 0);
      give_terminal_to(getpid());
    }
    signal(SIGTTOU, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    if (along_path)
      execvpe(path.c_str(), argv.data(), envp.data());
    else
      execve(path.c_str(), argv.data(), envp.data());
    const int error = errno;
    ssize_t ignored = write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  if (job_control) {
    setpgid(pid, pid);  // also here: whichever of the two runs first
    give_terminal_to(pid);
  }
  int exec_error = 0;
  ssize_t got;
  do {
    got = read(report[0], &exec_error, sizeof exec_error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);

  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (job_control) give_terminal_to(parent_group);

  if (got == sizeof exec_error) return failed(exec_error);
  ChildEnd end;
  if (waited == pid) end.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return end;
}

ChildRequest command_line_request(const std::string& line) {
  ChildRequest request;
  request.program = "/bin/sh";
  request.args = {"sh", "-c", line};
  return request;
}

}  // namespace platform
