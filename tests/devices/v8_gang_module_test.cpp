// The V8 gang module over a protocol of another kind of part: the checks after a read
// and each socket's result reach the socket results, and the module writes nothing on
// the screen itself.

#include <gtest/gtest.h>

#include "gal_rig.hpp"
#include "gal16v8/v8_gang_module.hpp"

namespace {

using gal16v8::kSockets;

// Reads image 0 of the buffer into every socket's image but changes one fuse of
// TEXTOOL 2; TEXTOOL 3 is refused.
class ScriptedProtocol final : public gal16v8::GangProtocol {
 public:
  ScriptedProtocol(const console::Buffer& buffer, console::Buffer& work) : buffer_(buffer), work_(work) {}
  int program(const gal16v8::FuseLayout&, device::SocketResults&) override { return 0; }
  int read(const gal16v8::FuseLayout& f, int, device::SocketResults& results) override {
    sockstat = {gal16v8::kUsable, gal16v8::kUsable, gal16v8::kRefused, gal16v8::kUsable};
    results.refused(2, "Device error");
    for (int s = 0; s < kSockets; ++s)
      for (int n = 0; n < f.fusecount; ++n)
        work_.WriteToBuffer(buffer_.ReadBuffer(std::uint32_t(n)), std::uint32_t(s * f.fusecount + n));
    const std::uint32_t wrong = std::uint32_t(f.fusecount + f.xorbase + 3);
    work_.WriteToBuffer(work_.ReadBuffer(wrong) == '1' ? '0' : '1', wrong);
    return 0;
  }
  int erase(device::SocketResults&) override { return 0; }
  int secure(device::SocketResults&) override { return 0; }

 private:
  const console::Buffer& buffer_;
  console::Buffer& work_;
};

struct Recorded final : device::SocketResults {
  void accepted(int s, std::string_view t) override { log.push_back("accepted " + std::to_string(s) + " " + std::string(t)); }
  void refused(int s, std::string_view t) override { log.push_back("refused " + std::to_string(s) + " " + std::string(t)); }
  void checked() override { log.push_back("checked"); }
  void ok(int s) override { log.push_back("ok " + std::to_string(s)); }
  void failed(int s) override { log.push_back("failed " + std::to_string(s)); }
  void error_box(int s, const device::ErrorBox& b) override {
    std::string text = "box " + std::to_string(s) + " " + std::to_string(b.width) + "/" + std::to_string(b.offset);
    for (const std::string& line : b.lines) text += "|" + line;
    log.push_back(text);
  }
  void stopped(std::string_view t) override { log.push_back("stopped " + std::string(t)); }
  std::vector<std::string> log;
};

TEST(V8GangModule, ResultsOfEverySocketGoToTheSocketResultsAndNothingIsDrawn) {
  gal_test::GalRig rig("gal16v8-pld", "gal16v8:-");
  rig.load(gal_test::random_fuses(2194, 3));
  ScriptedProtocol protocol(rig.buffer, rig.work);
  gal16v8::V8GangModule module({*rig.port, rig.console, rig.buffer, rig.work, rig.selection}, protocol,
                               gal16v8::gal_variant("gal16v8-pld")->boxes,
                               *gal16v8::type_tables("gal16v8-pld"));
  Recorded results;
  EXPECT_EQ(module.operate(device::Op::Verify, device::SocketRow{15, &results}), 3);
  EXPECT_EQ(results.log, (std::vector<std::string>{"refused 2 Device error",
                                                   "box 1 16/2| Error at:|XOR fuse of|MACRO CELL NO.4", "ok 0",
                                                   "ok 3"}));
  EXPECT_EQ(protocol.sockstat[1], gal16v8::kFailedCompare);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(rig.row_text(row, 0, 79), std::string(80, ' ')) << row;

  // Without socket results the operation runs and shows nothing.
  EXPECT_EQ(module.operate(device::Op::Verify, {}), 3);
}

}  // namespace
