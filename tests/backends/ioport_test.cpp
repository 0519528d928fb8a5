// The direct I/O port backend: its refusal without CAP_SYS_RAWIO for real (in a
// child that has dropped the capability), the rest through the access seam.

#include "platform/port_ioport.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/backend.hpp"

namespace {

bool drop_raw_io_capability() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned word = CAP_SYS_RAWIO / 32, bit = 1u << (CAP_SYS_RAWIO % 32);
  data[word].effective &= ~bit;
  data[word].permitted &= ~bit;
  data[word].inheritable &= ~bit;
  return syscall(SYS_capset, &header, data) == 0;
}

// Opens DEVPROG_PORT=<setting> in a child without CAP_SYS_RAWIO; the refusal text,
// or "opened" when it was not refused. The child makes no transfer either way.
std::string open_without_raw_io(const std::string& setting) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    std::string text = "could not drop CAP_SYS_RAWIO";
    if (drop_raw_io_capability()) {
      auto result = backends::open_port_bus(platform::environment_from({{"DEVPROG_PORT", setting}}));
      text = result ? "opened" : result.error;
    }
    ssize_t written = write(pipe_fds[1], text.data(), text.size());
    _exit(written == ssize_t(text.size()) ? 0 : 1);
  }
  close(pipe_fds[1]);
  std::string text;
  char chunk[256];
  for (ssize_t n; (n = read(pipe_fds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, std::size_t(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

TEST(IoPortBackend, WithoutRawIoTheBackendIsRefusedWithWhatIsMissing) {
  const std::string error = open_without_raw_io("ioport:2E0");
#if defined(__x86_64__) || defined(__i386__)
  // EPERM on a kernel with I/O ports; a sandbox may have no ioperm at all (ENOSYS).
  const std::string prefix = "DEVPROG_PORT=ioport:2E0: no access to I/O ports 2E0h-2E2h (ioperm: ";
  EXPECT_EQ(error.rfind(prefix, 0), 0u) << error;
  const bool named = error == prefix + "Operation not permitted); direct port access needs root or the "
                                       "CAP_SYS_RAWIO capability (and a kernel not in lockdown)" ||
                     error == prefix + "Function not implemented); this kernel gives no direct port access "
                                       "(a sandbox or container without it)";
  EXPECT_TRUE(named) << error;
#else
  EXPECT_NE(error.find("direct I/O ports exist only on x86 processors"), std::string::npos) << error;
#endif
}

class FakeAccess final : public platform::IoPortAccess {
 public:
  struct Log {
    std::vector<std::string> calls;
    int ioperm_error = 0, iopl_error = 0;
    std::uint8_t next_in = 0x5A;
  };
  explicit FakeAccess(Log& log) : log_(log) {}
  int ioperm(std::uint16_t from, std::uint16_t count) override {
    log_.calls.push_back("ioperm " + hex(from) + " " + std::to_string(count));
    return log_.ioperm_error;
  }
  int iopl3() override {
    log_.calls.push_back("iopl 3");
    return log_.iopl_error;
  }
  void outb(std::uint16_t port, std::uint8_t value) override { log_.calls.push_back("outb " + hex(port) + " " + hex(value)); }
  std::uint8_t inb(std::uint16_t port) override {
    log_.calls.push_back("inb " + hex(port));
    return log_.next_in;
  }

 private:
  static std::string hex(unsigned v) {
    char text[8];
    std::snprintf(text, sizeof text, "%X", v);
    return text;
  }
  Log& log_;
};

TEST(IoPortBackend, OpeningGrantsTheBaseWindowAndTransfersUseInOut) {
  FakeAccess::Log log;
  auto result = platform::open_ioport_bus(0x378, std::make_unique<FakeAccess>(log));
  ASSERT_TRUE(result) << result.error;
  result.bus->out(0x378, 0xE7);
  result.bus->out(0x37A, 0x91);
  EXPECT_EQ(result.bus->in(0x37A), 0x5A);
  result.bus->out_direct(0x37A, 0xE4);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ioperm 378 3", "outb 378 E7", "outb 37A 91", "inb 37A", "outb 37A E4"}));
}

TEST(IoPortBackend, OtherPortsAreGrantedWhenFirstUsedAndDroppedWhenRefused) {
  FakeAccess::Log log;
  auto result = platform::open_ioport_bus(0x2E0, std::make_unique<FakeAccess>(log));
  ASSERT_TRUE(result);
  result.bus->out(0x278, 1);
  result.bus->out(0x278, 2);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ioperm 2E0 3", "ioperm 278 1", "outb 278 1", "outb 278 2"}));
  EXPECT_TRUE(result.bus->programmer_present(0x2E0));

  log.calls.clear();
  log.ioperm_error = EPERM;
  result.bus->out(0x3BC, 1);
  EXPECT_EQ(result.bus->in(0x3BC), 0xFF) << "a refused port reads as an empty bus";
  EXPECT_FALSE(result.bus->programmer_present(0x3BC));
  for (const std::string& call : log.calls) EXPECT_EQ(call.rfind("ioperm", 0), 0u) << call;
}

TEST(IoPortBackend, APermissionRefusalNamesTheCapability) {
  FakeAccess::Log log;
  log.ioperm_error = EPERM;
  auto result = platform::open_ioport_bus(0x2E0, std::make_unique<FakeAccess>(log));
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error,
            "no access to I/O ports 2E0h-2E2h (ioperm: Operation not permitted); direct port access needs root "
            "or the CAP_SYS_RAWIO capability (and a kernel not in lockdown)");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ioperm 2E0 3"})) << "no transfer after a refusal";
}

TEST(IoPortBackend, PortsBeyondIopermsReachUseIopl) {
  FakeAccess::Log log;
  auto result = platform::open_ioport_bus(0xD010, std::make_unique<FakeAccess>(log));
  ASSERT_TRUE(result);
  result.bus->out(0xD012, 7);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"iopl 3", "outb D012 7"}));

  FakeAccess::Log refused;
  refused.iopl_error = EPERM;
  auto failed = platform::open_ioport_bus(0xD010, std::make_unique<FakeAccess>(refused));
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error.rfind("no access to I/O ports D010h-D012h (iopl: Operation not permitted)", 0), 0u)
      << failed.error;
}

}  // namespace
