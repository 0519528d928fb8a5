// A step that asks before its operation, and the call a failing step makes: pic-17c75x's
// AUTO on a PIC16C92x type (the module answers scripted results).
#include <gtest/gtest.h>

#include "bench.hpp"

namespace {

using namespace ops_test;

constexpr int kProgramConfig = 1, kVerifyConfig = 3, kSerialStep = 9, kReadsBlank = 10;

int selector(const ScriptedModule::Call& c) { return device::argument_value<device::Selector>(c.argument, 0); }

struct Auto75 : Bench {
  explicit Auto75(std::function<int(int)> security) : Bench("pic-17c75x") {
    device.answer = [security](const ScriptedModule::Call& c) { return c.op == Op::Security ? security(selector(c)) : 0; };
  }
  int security_calls(int which) const {
    int n = 0;
    for (const auto& c : device.calls) n += c.op == Op::Security && selector(c) == which;
    return n;
  }
};

TEST(StepQuestion, ABlankPartIsAskedAndOnlyAYesProgramsTheConfiguration) {
  struct Case {
    bool blank;
    const char* keys;  // the script ends at the question, or answers it
    std::vector<std::pair<int, std::string>> rows;  // from column 41
    int programmed;
    int attribute_22;
  };
  const std::vector<Case> cases = {
      {true, "y", {{21, "Your device is blank. Do You want to"}, {22, "program the configuration word.(Y/N)?"}}, 0, 0x3F},
      {true, "yn", {{21, "Programming configuration bit now...  "}, {22, "Program error !!!                     "}}, 0, 0x4F},
      {true, "yY", {{21, "Verifying configuration bit now..."}, {22, "Verify ok"}}, 1, 0x3F},
      {false, "y", {{21, "Verifying configuration bit now..."}, {22, "Verify ok"}}, 1, 0x3F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Auto75 b([&c](int s) { return s == kReadsBlank && c.blank ? 1 : 0; });
    b.keys.text(c.keys);
    b.run(Screen::Auto);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(b.text(row, 41, int(text.size())), text) << row;
    EXPECT_EQ(b.attr(22, 41), c.attribute_22);
    EXPECT_EQ(b.security_calls(kProgramConfig), c.programmed);
    if (c.programmed == 0) { EXPECT_EQ(b.security_calls(kVerifyConfig), 0); }
  }
}

TEST(StepFailureCall, AFailedConfigurationCompareStepsTheSerialNumberOnce) {
  for (const bool fails : {true, false}) {
    Auto75 b([fails](int s) { return s == kVerifyConfig && fails ? 1 : 0; });
    b.keys.text("y");
    b.run(Screen::Auto);
    EXPECT_EQ(b.text(22, 41, 14), fails ? "Verify error !" : "Verify ok     ");
    EXPECT_EQ(b.security_calls(kSerialStep), 1) << fails;
  }
}

}  // namespace
