// The fuse-link programs whole on their simulated parts: the TICPAL device display asks
// for the adaptor before it powers or senses the part.

#include <gtest/gtest.h>

#include <sstream>

#include "frame_fixture.hpp"

namespace {

// Whether the trace shows the switch latch `code` loaded with a bit set.
bool switched_on(const std::string& trace, const std::string& code) {
  bool selected = false;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (selected && line.rfind("out 2E2 ", 0) == 0 && line.rfind("out 2E2 00 ", 0) != 0) return true;
    if (line.rfind("out 2E0 ", 0) == 0) selected = line.rfind("out 2E0 " + code + " ", 0) == 0;
  }
  return false;
}

// ticpal16l8 on a printer-port programmer (kind 2), whose adaptor identity is read.
class OnPrinterPortProgrammer final : public programs::Family {
 public:
  OnPrinterPortProgrammer() : inner_(programs::family_for("ticpal16l8")) {}
  shell::TypeSetupFactory type_setup() const override { return inner_->type_setup(); }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return inner_->make_type_setup(); }
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    p.port()->edition.PROGRAMMER = 2;
    return inner_->make_module(p);
  }
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& selection,
                                                 std::string_view description) override {
    return inner_->simulated_part(selection, description);
  }
  std::optional<operations::ScreenSet> operation_screens() const override { return inner_->operation_screens(); }
  programs::FuseMapProvider* fuse_map() override { return inner_->fuse_map(); }
  void fit_desk(shell::Program& program, operations::Desk& desk) override { inner_->fit_desk(program, desk); }
  void bind_own_screens(shell::Program& program) override { inner_->bind_own_screens(program); }

 private:
  std::unique_ptr<programs::Family> inner_;
};

TEST(FuseLinkProgram, TicpalDeviceDisplayChecksTheAdaptorBeforeItSensesThePart) {
  struct Case {
    const char* adaptor;
    bool fits;
  } cases[] = {{"7", false}, {"1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adaptor);
    frame_test::ProgramRun run("ticpal16l8");
    run.family = [] { return std::make_unique<OnPrinterPortProgrammer>(); };
    run.opens_own_bus = true;
    const std::string trace = (run.dir.path() / "trace.txt").string();
    run.environment = {{"DEVPROG_SIM_ADAPTOR", c.adaptor}, {"DEVPROG_PORT_TRACE", trace}};
    run.keys.text("D");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    const std::optional<std::string> lines = run.dir.read("trace.txt");
    ASSERT_TRUE(lines);
    if (c.fits)
      EXPECT_EQ(run.row_text(23, 7, 38), "00000000000000000000000000000000");
    else
      EXPECT_EQ(run.row_text(1, 0, 32), "The PAC inserted is not correct !");
    // The sense: Vop onto pin 11 (E9h bit 2).
    EXPECT_EQ(switched_on(*lines, "E9"), c.fits);
  }
}

}  // namespace
