#pragma once
// What a gang module tells of each socket while an operation runs; the gang screens
// place it under the socket's heading. Socket s is TEXTOOL s + 1. Modules hand over
// texts and results here and never write to the screen themselves.

#include <string>
#include <string_view>
#include <vector>

namespace device {

// A socket's error box: its lines, the box's width and the lines' indent in it.
struct ErrorBox {
  int width = 0;
  int offset = 0;
  std::vector<std::string> lines;
};

class SocketResults {
 public:
  virtual ~SocketResults() = default;

  // The socket's signature was accepted ("Algo=2") or refused ("Device error").
  virtual void accepted(int s, std::string_view text) = 0;
  virtual void refused(int s, std::string_view text) = 0;
  // The signature check passed: the operation goes on with the accepted sockets.
  virtual void checked() = 0;
  virtual void ok(int s) = 0;
  virtual void failed(int s) = 0;
  virtual void error_box(int s, const ErrorBox& box) = 0;
  // The operation stopped for every socket, with its reason.
  virtual void stopped(std::string_view message) = 0;
};

// The results of an operation that nothing shows.
class UnshownResults final : public SocketResults {
 public:
  void accepted(int, std::string_view) override {}
  void refused(int, std::string_view) override {}
  void checked() override {}
  void ok(int) override {}
  void failed(int) override {}
  void error_box(int, const ErrorBox&) override {}
  void stopped(std::string_view) override {}
};

}  // namespace device
