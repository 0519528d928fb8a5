#include "platform/port_ioport.hpp"

#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/utsname.h>

#include "platform/port_clock.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/syscall.h>
#include <unistd.h>
#define PLATFORM_HAS_IO_PORTS 1
#endif

namespace platform {
namespace {

constexpr std::uint32_t kIopermLimit = 0x400;  // ioperm reaches ports below this

std::string hex_range(std::uint16_t from, std::uint16_t count) {
  char text[32];
  std::snprintf(text, sizeof text, "%Xh-%Xh", unsigned(from), unsigned(from + count - 1));
  return text;
}

std::string refusal(std::uint16_t from, std::uint16_t count, const char* call, int error) {
  std::string message = "no access to I/O ports " + hex_range(from, count) + " (" + call + ": " +
                        std::strerror(error) + ")";
  if (error == EPERM)
    message += "; direct port access needs root or the CAP_SYS_RAWIO capability (and a kernel not in lockdown)";
  else if (error == ENOSYS)
    message += "; this kernel gives no direct port access (a sandbox or container without it)";
  return message;
}

class IoPortBus final : public PortBus {
 public:
  explicit IoPortBus(std::unique_ptr<IoPortAccess> access) : access_(std::move(access)) {}

  // Empty on success, else what was refused.
  std::string grant(std::uint16_t from, std::uint16_t count) {
    if (std::uint32_t(from) + count <= kIopermLimit) {
      if (int error = access_->ioperm(from, count)) return refusal(from, count, "ioperm", error);
      for (std::uint32_t p = from; p < std::uint32_t(from) + count; ++p) granted_.set(p);
      return {};
    }
    if (!all_ports_) {
      if (int error = access_->iopl3()) return refusal(from, count, "iopl", error);
      all_ports_ = true;
    }
    return {};
  }

  void out(std::uint16_t port, std::uint8_t value) override {
    if (reachable(port)) access_->outb(port, value);
  }
  std::uint8_t in(std::uint16_t port) override { return reachable(port) ? access_->inb(port) : 0xFF; }
  // Whether the base can be reached; whether a programmer is behind it, the bus
  // cannot tell.
  bool programmer_present(std::uint16_t base) override { return reachable(base) && reachable(base + 2); }
  Clock& clock() override { return clock_; }

 private:
  bool reachable(std::uint16_t port) {
    if (all_ports_ || (port < kIopermLimit && granted_.test(port))) return true;
    return grant(port, 1).empty();
  }

  std::unique_ptr<IoPortAccess> access_;
  std::bitset<kIopermLimit> granted_;
  bool all_ports_ = false;
  MonotonicClock clock_;
};

#ifdef PLATFORM_HAS_IO_PORTS
class NativeIoPortAccess final : public IoPortAccess {
 public:
  int ioperm(std::uint16_t from, std::uint16_t count) override {
    return syscall(SYS_ioperm, (unsigned long)from, (unsigned long)count, 1) == 0 ? 0 : errno;
  }
  int iopl3() override { return syscall(SYS_iopl, 3) == 0 ? 0 : errno; }
  void outb(std::uint16_t port, std::uint8_t value) override {
    asm volatile("outb %0, %1" : : "a"(value), "Nd"(port));
  }
  std::uint8_t inb(std::uint16_t port) override {
    std::uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
  }
};
#endif

[[maybe_unused]] std::string machine_name() {
  utsname names{};
  if (uname(&names) == 0 && names.machine[0] != '\0') return names.machine;
  return "unknown";
}

}  // namespace

std::unique_ptr<IoPortAccess> native_io_port_access(std::string& why_not) {
#ifdef PLATFORM_HAS_IO_PORTS
  why_not.clear();
  return std::make_unique<NativeIoPortAccess>();
#else
  why_not = "direct I/O ports exist only on x86 processors; this machine is " + machine_name() +
            " (a printer-port programmer works through ppdev)";
  return nullptr;
#endif
}

PortBusResult open_ioport_bus(std::uint16_t base) {
  std::string why_not;
  auto access = native_io_port_access(why_not);
  if (!access) return PortBusResult::refused(why_not);
  return open_ioport_bus(base, std::move(access));
}

PortBusResult open_ioport_bus(std::uint16_t base, std::unique_ptr<IoPortAccess> access) {
  auto bus = std::make_unique<IoPortBus>(std::move(access));
  if (std::string refused = bus->grant(base, 3); !refused.empty()) return PortBusResult::refused(refused);
  return {std::move(bus), {}};
}

}  // namespace platform
