#include "platform/serial_line.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::optional<speed_t> speed_of(std::uint32_t baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    default: return std::nullopt;
  }
}

class TtyLine final : public SerialLine {
 public:
  TtyLine(int fd, const termios& saved) : fd_(fd), saved_(saved) {}
  ~TtyLine() override {
    tcsetattr(fd_, TCSANOW, &saved_);
    close(fd_);
  }

  bool write(std::span<const std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) {
        pollfd p{fd_, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      if (n <= 0) return false;
      done += std::size_t(n);
    }
    return true;
  }

  std::optional<std::uint8_t> read_byte(int timeout_ms) override {
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, timeout_ms);
    if (ready <= 0 || !(p.revents & POLLIN)) return std::nullopt;
    std::uint8_t byte = 0;
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n != 1) return std::nullopt;
    return byte;
  }

  void discard_input() override { tcflush(fd_, TCIFLUSH); }

 private:
  int fd_;
  termios saved_;
};

std::string failure(const std::string& device, int error) { return device + ": " + std::strerror(error); }

}  // namespace

SerialOpening open_serial_line(const std::string& device, std::uint32_t baud) {
  const std::optional<speed_t> speed = speed_of(baud);
  if (!speed) return {nullptr, device + ": no such baud rate " + std::to_string(baud)};
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {nullptr, failure(device, errno)};
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) {
    const int error = errno;
    close(fd);
    return {nullptr, failure(device, error)};
  }
  termios raw = saved;
  cfmakeraw(&raw);
  raw.c_cflag |= CLOCAL | CREAD;
  raw.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  cfsetispeed(&raw, *speed);
  cfsetospeed(&raw, *speed);
  if (tcsetattr(fd, TCSANOW, &raw) != 0) {
    const int error = errno;
    close(fd);
    return {nullptr, failure(device, error)};
  }
  return {std::make_unique<TtyLine>(fd, saved), {}};
}

}  // namespace platform
