#include "platform/port_ppdev.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/port_clock.hpp"

namespace platform {
namespace {

class ParportBus final : public PortBus {
 public:
  explicit ParportBus(std::unique_ptr<ParportRegisters> registers) : registers_(std::move(registers)) {}

  void out(std::uint16_t port, std::uint8_t value) override {
    switch (port & 3) {
      case 0: registers_->write_data(value); break;
      case 2: registers_->write_control(value); break;
      default: break;  // the status register and offset 3 take no writes
    }
  }
  std::uint8_t in(std::uint16_t port) override {
    switch (port & 3) {
      case 0: return registers_->read_data();
      case 1: return registers_->read_status();
      case 2: return registers_->read_control();
      default: return 0xFF;
    }
  }
  // The device is there; whether a programmer hangs on it, the port cannot tell.
  bool programmer_present(std::uint16_t) override { return true; }
  Clock& clock() override { return clock_; }

 private:
  std::unique_ptr<ParportRegisters> registers_;
  MonotonicClock clock_;
};

// A failed ioctl on a claimed port leaves the register unchanged and reads FFh,
// as an unconnected port does.
class PpdevRegisters final : public ParportRegisters {
 public:
  explicit PpdevRegisters(int fd) : fd_(fd) {}
  ~PpdevRegisters() override {
    ioctl(fd_, PPRELEASE);
    close(fd_);
  }
  PpdevRegisters(const PpdevRegisters&) = delete;
  PpdevRegisters& operator=(const PpdevRegisters&) = delete;

  void write_data(std::uint8_t value) override { put(PPWDATA, value); }
  std::uint8_t read_data() override { return get(PPRDATA); }
  std::uint8_t read_status() override { return get(PPRSTATUS); }
  void write_control(std::uint8_t value) override { put(PPWCONTROL, value); }
  std::uint8_t read_control() override { return get(PPRCONTROL); }

 private:
  void put(unsigned long request, std::uint8_t value) {
    unsigned char byte = value;
    ioctl(fd_, request, &byte);
  }
  std::uint8_t get(unsigned long request) {
    unsigned char byte = 0xFF;
    if (ioctl(fd_, request, &byte) != 0) return 0xFF;
    return byte;
  }

  int fd_;
};

std::string open_refusal(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
      return path + " does not exist (the ppdev and parport_pc kernel modules provide it)";
    case EACCES:
    case EPERM:
      return "no permission to open " + path + " (its group, usually lp, needs read and write access)";
    default:
      return "cannot open " + path + " (" + std::strerror(error) + ")";
  }
}

}  // namespace

PortBusResult open_ppdev_bus(const std::string& device_path) {
  const int fd = open(device_path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return PortBusResult::refused(open_refusal(device_path, errno));
  if (ioctl(fd, PPCLAIM) != 0) {
    const int error = errno;
    close(fd);
    std::string message = "cannot claim the parallel port " + device_path + " (" + std::strerror(error) + ")";
    if (error == ENOTTY || error == EINVAL) message += ": it is not a parallel-port device";
    else if (error == EBUSY) message += ": another driver, such as lp, holds it";
    return PortBusResult::refused(message);
  }
  return {make_parport_bus(std::make_unique<PpdevRegisters>(fd)), {}};
}

std::unique_ptr<PortBus> make_parport_bus(std::unique_ptr<ParportRegisters> registers) {
  return std::make_unique<ParportBus>(std::move(registers));
}

}  // namespace platform
