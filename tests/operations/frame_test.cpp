// What every set's screens share: the prompt keys, the start button, the adaptor check,
// type-ahead and abort, the LED after a success, the running step in monochrome.
#include <gtest/gtest.h>

#include "bench.hpp"
#include "operations/screen.hpp"

namespace {

using namespace ops_test;

struct SetCase {
  const char* deliverable;
  Screen screen;
  int top;           // the window's top frame row
  int first_column;  // the first inner column
  Op op;       // the first operation of the sequence
  int step_row, step_column;
  bool lf_leaves = true;
  bool filtered = false;  // the key wait drops keys other than Y, y, CR and ESC itself
  int abort_code = 1;     // a result that ends the sequence
};

const SetCase kSets[] = {
    {"tms370-mcu", Screen::Program, 12, 41, Op::Program, 14, 41, true, false, 4},
    {"epm7032-cpld", Screen::Program, 10, 41, Op::Program, 12, 41},
    {"epm7128e-7160e", Screen::Verify, 11, 41, Op::Verify, 13, 41, true, true},
    {"gal16v8-pld", Screen::Program, 10, 1, Op::Program, 14, 1, true, true, 2},
    {"lsi1000-cpld", Screen::Blank, 10, 41, Op::Blank, 12, 41, true, true},
    {"pml2852-pld", Screen::Program, 10, 41, Op::Program, 12, 41, true, true},
    {"cy7c330-pld", Screen::Verify, 10, 41, Op::Verify, 12, 41, false},
    {"upd71p301-mcu", Screen::Program, 10, 41, Op::Program, 12, 41},
    {"cop87l-mcu", Screen::Program, 11, 41, Op::Program, 14, 41},
    {"z86e40-mcu", Screen::Read, 11, 41, Op::Read, 13, 41},
};

int calls_of(const ScriptedModule& m, Op op) {
  int n = 0;
  for (const auto& c : m.calls) n += c.op == op;
  return n;
}

TEST(OperationFrame, LeaveKeysAtTheFirstPromptCloseTheWindowAndTouchNothing) {
  for (const SetCase& c : kSets) {
    std::vector<platform::BiosKey> leave{kEsc, kCr};
    if (c.lf_leaves && !c.filtered) leave.push_back(kLf);  // the filtered key waits drop LF
    for (platform::BiosKey key : leave) {
      Bench b(c.deliverable);
      b.keys.key(key);
      ASSERT_TRUE(b.run(c.screen)) << c.deliverable << " " << int(key.character);
      EXPECT_TRUE(b.device.calls.empty()) << c.deliverable;
      EXPECT_TRUE(b.writes_but_led().empty()) << c.deliverable;
      EXPECT_EQ(b.row_text(c.top + 1, c.first_column, 78), std::string(78 - c.first_column + 1, ' ')) << c.deliverable;
      EXPECT_EQ(b.attr(c.top, c.first_column), 0x7F) << c.deliverable;
    }
  }
}

TEST(OperationFrame, LfDoesNotLeaveTheCy7c330Prompt) {
  Bench b("cy7c330-pld");
  b.keys.key(kLf);
  EXPECT_FALSE(b.run(Screen::Verify));  // still asking
  EXPECT_TRUE(b.device.calls.empty());
  EXPECT_EQ(b.text(11, 41, 28), "Ready to verify (Y/<CR>)?   ");
}

TEST(OperationFrame, OtherKeysAskAgainAndRunNothing) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    b.keys.text("x").key(kEsc);
    ASSERT_TRUE(b.run(c.screen)) << c.deliverable;
    EXPECT_TRUE(b.device.calls.empty()) << c.deliverable;
    EXPECT_EQ(b.device.buttonhits, c.filtered ? 1 : 2) << c.deliverable;
  }
}

TEST(OperationFrame, Pic16OtherKeysAtProgramAndAutoMakeTheSerialStep) {
  const device::OpArgument serial_step = device::Selector{12};
  for (Screen screen : {Screen::Program, Screen::Auto}) {
    Bench b("pic16-mcu");
    b.keys.text("x").key(kCr);
    ASSERT_TRUE(b.run(screen));
    ASSERT_EQ(b.device.calls.size(), 1u);
    EXPECT_EQ(b.device.calls[0].op, Op::Security);
    EXPECT_EQ(b.device.calls[0].argument, serial_step);
  }
  Bench verify("pic16-mcu");
  verify.keys.text("x").key(kCr);
  ASSERT_TRUE(verify.run(Screen::Verify));
  EXPECT_TRUE(verify.device.calls.empty());
}

TEST(OperationFrame, Pic16EraseWithoutDataMemoryIsRefusedInPlaceOfThePrompt) {
  Bench none("pic16-mcu");
  none.device.script(Op::Security, {5});
  EXPECT_FALSE(none.run(Screen::Erase));  // waiting for the key that closes the window
  EXPECT_EQ(none.device.calls.size(), 1u);  // the check alone: no erase
  EXPECT_EQ(none.text(12, 41, 19), "No Erase function !");
  EXPECT_EQ(none.text(13, 41, 32), "press any key to go to main menu");

  Bench data("pic16-mcu");
  data.keys.text("y");
  EXPECT_FALSE(data.run(Screen::Erase));  // at the prompt again
  ASSERT_EQ(data.device.calls.size(), 2u);
  EXPECT_EQ(data.device.calls[1].op, Op::Erase);
  EXPECT_EQ(data.text(14, 41, 10), "erase ok !");
}

TEST(OperationFrame, AKeyIsEchoedAfterThePromptOnItsClearedRow) {
  Bench b("tms370-mcu");
  operations::OperationScreen screen(b.desk, operations::upper_right(12, 24));
  b.console.vid_display(13, 41, "%s", "leftover text from an earlier prompt");
  b.keys.text("x");
  EXPECT_EQ(screen.ask("Ready to program (Y/<CR>)?"), operations::Answer::Again);
  EXPECT_EQ(b.row_text(13, 41, 78), "Ready to program (Y/<CR>)?x" + std::string(11, ' '));
  b.keys.text("Y");
  EXPECT_EQ(screen.ask("Ready to program (Y/<CR>)?"), operations::Answer::Go);
}

TEST(OperationFrame, TheStartButtonActsAsY) {
  for (const SetCase& c : kSets) {
    sim::SimConfig config;
    config.button = {sim::ButtonPress{5, 3}};
    Bench b(c.deliverable, {config});
    b.keys.key(kEsc);  // typed only once the program has waited long for a key
    ASSERT_TRUE(b.run(c.screen)) << c.deliverable;
    EXPECT_EQ(calls_of(b.device, c.op), 1) << c.deliverable;
  }
}

TEST(OperationFrame, ThePromptSleepsForAKeyBetweenItsPolls) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    b.keys.set_idle_polls(20);
    b.keys.key(kEsc);  // typed at the 20th empty poll
    ASSERT_TRUE(b.run(c.screen)) << c.deliverable;
    // A round asks the DOS status and the BIOS at most: two polls, then a 10 ms sleep.
    EXPECT_GE(b.keys.sleeping_waits(), 9) << c.deliverable;
    EXPECT_EQ(b.keys.slept_ms(), b.keys.sleeping_waits() * 10) << c.deliverable;
  }
}

TEST(OperationFrame, AWrongAdaptorIsToldOnTheFirstWorkRowAndRunsNothing) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    b.desk.PROGRAMMER = 2;
    b.device.pac = 1;
    b.keys.text("y");
    EXPECT_FALSE(b.run(c.screen)) << c.deliverable;  // asking again
    EXPECT_TRUE(b.device.calls.empty()) << c.deliverable;
    EXPECT_EQ(b.text(c.top + 2, c.first_column, 33), "The PAC inserted is not correct !") << c.deliverable;
    EXPECT_EQ(b.attr(c.top + 2, c.first_column), 0x4F) << c.deliverable;
    EXPECT_EQ(b.keys.bells(), 3) << c.deliverable;
  }
}

TEST(OperationFrame, TheProgrammerReportsAWrongAdaptor) {
  sim::SimConfig config;
  config.adaptor = 5;
  Bench b("tms370-mcu", {config});
  b.port->edition.PROGRAMMER = 2;  // the programmer kind with the adaptor register
  b.keys.text("y");
  EXPECT_FALSE(b.run(Screen::Program));
  EXPECT_TRUE(b.device.calls.empty());
  EXPECT_EQ(b.text(14, 41, 33), "The PAC inserted is not correct !");
}

TEST(OperationFrame, AKeyTypedDuringAnOperationAnswersTheNextPrompt) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    b.keys.text("y");
    bool typed = false;
    b.device.on_call = [&](const ScriptedModule::Call& call) {
      if (call.op != c.op || typed) return;
      typed = true;
      b.keys.typed_ahead(k('y'));
      operations::AbortPoll poll(b.desk);
      EXPECT_EQ(poll.intrup(), 0) << c.deliverable;
      EXPECT_EQ(poll.intrup(), 0) << c.deliverable;  // read once, kept for the prompt
    };
    EXPECT_FALSE(b.run(c.screen)) << c.deliverable;
    EXPECT_EQ(calls_of(b.device, c.op), 2) << c.deliverable;
  }
}

TEST(OperationFrame, EscDuringAnOperationStopsTheSequence) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    b.keys.text("y");
    b.device.on_call = [&](const ScriptedModule::Call& call) {
      if (call.op != c.op) return;
      b.keys.typed_ahead(kEsc);
      operations::AbortPoll poll(b.desk);
      EXPECT_EQ(poll.intrup(), 1) << c.deliverable;
      b.device.script(c.op, {c.abort_code});
    };
    EXPECT_FALSE(b.run(c.screen)) << c.deliverable;
    EXPECT_EQ(b.device.operations().size(), 1u) << c.deliverable;
    EXPECT_FALSE(b.programmer.led_on()) << c.deliverable;
  }
  Bench b("tms370-mcu");
  b.keys.text("y");
  b.device.on_call = [&](const ScriptedModule::Call&) {
    b.keys.typed_ahead(kEsc);
    if (operations::AbortPoll(b.desk).intrup()) b.device.script(Op::Program, {4});
  };
  b.run(Screen::Program);
  EXPECT_EQ(b.text(15, 41, 23), "User interrupts at 1234");
}

TEST(OperationFrame, AfterASuccessTheLedStaysLitUntilTheNextPromptIsAnswered) {
  for (const SetCase& c : kSets) {
    Bench b(c.deliverable);
    std::vector<bool> led_at_prompt;
    b.device.on_buttonhit = [&] { led_at_prompt.push_back(b.programmer.led_on()); };
    b.keys.text("y").key(kEsc);
    ASSERT_TRUE(b.run(c.screen)) << c.deliverable;
    ASSERT_EQ(led_at_prompt.size(), 2u) << c.deliverable;
    EXPECT_FALSE(led_at_prompt[0]) << c.deliverable;
    EXPECT_TRUE(led_at_prompt[1]) << c.deliverable;
  }
}

TEST(OperationFrame, TheRunningStepBlinksAndTheFinishedStepIsPlain) {
  for (bool mono : {false, true}) {
    for (const SetCase& c : kSets) {
      Bench b(c.deliverable, {{}, mono});
      std::uint8_t running = 0;
      b.device.on_call = [&](const ScriptedModule::Call& call) {
        if (call.op == c.op && !running) running = b.attr(c.step_row, c.step_column);
      };
      b.keys.text("y");
      b.run(c.screen);
      EXPECT_EQ(running, mono ? 0xF0 : 0xAF) << c.deliverable << " mono " << mono;
      EXPECT_EQ(b.attr(c.step_row, c.step_column), mono ? 0x07 : 0x3F) << c.deliverable << " mono " << mono;
    }
  }
}

TEST(OperationFrame, TheCounterFieldShowsTheAddressAndThePollRefreshesIt) {
  Bench b("upd71p301-mcu");
  operations::CounterDisplay counter(b.console, 8, 73, 4);
  counter.show(0x12345, 256);
  EXPECT_EQ(b.text(8, 73, 4), "    ");  // not a multiple of 256
  counter.show(0x12300, 256);
  EXPECT_EQ(b.text(8, 73, 4), "2300");
  operations::CounterDisplay dspcount(b.console, 8, 72, 5);
  operations::AbortPoll poll(b.desk);
  poll.install(&dspcount);
  dspcount.curadr = 0x1ABCD;
  b.keys.set_idle_polls(1000000);
  EXPECT_EQ(poll.intrup(), 0);
  EXPECT_EQ(b.text(8, 72, 5), "1ABCD");
}

}  // namespace
