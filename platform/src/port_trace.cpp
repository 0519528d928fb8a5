#include "platform/port_trace.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <optional>

#include "pipe_signal_held.hpp"

namespace platform {

void TracingPortBus::record(TransferKind kind, std::uint16_t port, std::uint8_t value) {
  if (recording_) transfers_.push_back({kind, port, value, inner_.clock().peek_ns()});
}

void TracingPortBus::out(std::uint16_t port, std::uint8_t value) {
  record(TransferKind::Out, port, value);
  inner_.out(port, value);
}

std::uint8_t TracingPortBus::in(std::uint16_t port) {
  // Stamped before the read, like the writes: the time the transfer starts.
  const std::uint64_t time = inner_.clock().peek_ns();
  const std::uint8_t value = inner_.in(port);
  if (recording_) transfers_.push_back({TransferKind::In, port, value, time});
  return value;
}

void TracingPortBus::out_direct(std::uint16_t port, std::uint8_t value) {
  record(TransferKind::OutDirect, port, value);
  inner_.out_direct(port, value);
}

std::vector<LatchAccess> latch_accesses(const std::vector<PortTransfer>& trace, std::uint16_t base) {
  std::vector<LatchAccess> accesses;
  std::optional<std::uint8_t> selected;
  const std::uint16_t data = std::uint16_t(base + 2);
  for (const PortTransfer& t : trace) {
    if (t.kind == TransferKind::OutDirect) {
      if (t.port == data) accesses.push_back({LatchAccess::Kind::Direct, 0, t.value});
      else if (t.port == base) selected = t.value;
      continue;
    }
    if (t.port == base && t.kind == TransferKind::Out) {
      selected = t.value;
    } else if (t.port == data && selected) {
      accesses.push_back({t.kind == TransferKind::Out ? LatchAccess::Kind::Write : LatchAccess::Kind::Read,
                          *selected, t.value});
    }
  }
  return accesses;
}

std::string to_string(const PortTransfer& t) {
  static constexpr const char* kNames[] = {"out", "in", "direct"};
  char text[64];
  std::snprintf(text, sizeof text, "%s %X %02X @%llu", kNames[int(t.kind)], unsigned(t.port),
                unsigned(t.value), static_cast<unsigned long long>(t.time_ns));
  return text;
}

std::string to_string(const LatchAccess& a) {
  char text[32];
  switch (a.kind) {
    case LatchAccess::Kind::Write: std::snprintf(text, sizeof text, "%02X=%02X", a.code, a.value); break;
    case LatchAccess::Kind::Read: std::snprintf(text, sizeof text, "%02X?%02X", a.code, a.value); break;
    case LatchAccess::Kind::Direct: std::snprintf(text, sizeof text, "direct %02X", a.value); break;
  }
  return text;
}

}  // namespace platform

namespace platform {

namespace {
constexpr std::size_t kTraceChunk = 8192;  // lines written together, as a stdio buffer would
}

std::unique_ptr<TraceFileBus> TraceFileBus::open(const std::filesystem::path& file, std::unique_ptr<PortBus> inner,
                                                 std::string& error, Dropped dropped) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<TraceFileBus>(new TraceFileBus(fd, file.string(), std::move(inner), std::move(dropped)));
}

TraceFileBus::~TraceFileBus() {
  dropped_ = {};  // whoever listened may be gone by now
  flush();
  if (fd_ >= 0) ::close(fd_);
}

void TraceFileBus::flush() {
  if (fd_ < 0) return;
  PipeSignalHeld held;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const int number = n < 0 ? errno : EIO;
    ::close(fd_);
    fd_ = -1;
    pending_.clear();
    if (dropped_) dropped_(name_ + ": " + std::strerror(number) + "; the trace stopped there");
    return;
  }
  pending_.clear();
}

void TraceFileBus::write(TransferKind kind, std::uint16_t port, std::uint8_t value, std::uint64_t time_ns) {
  if (fd_ < 0) return;
  pending_ += to_string(PortTransfer{kind, port, value, time_ns});
  pending_ += '\n';
  if (pending_.size() >= kTraceChunk) flush();
}

void TraceFileBus::out(std::uint16_t port, std::uint8_t value) {
  write(TransferKind::Out, port, value, inner_->clock().peek_ns());
  inner_->out(port, value);
}

std::uint8_t TraceFileBus::in(std::uint16_t port) {
  const std::uint64_t time = inner_->clock().peek_ns();
  const std::uint8_t value = inner_->in(port);
  write(TransferKind::In, port, value, time);
  return value;
}

void TraceFileBus::out_direct(std::uint16_t port, std::uint8_t value) {
  write(TransferKind::OutDirect, port, value, inner_->clock().peek_ns());
  inner_->out_direct(port, value);
}

}  // namespace platform
