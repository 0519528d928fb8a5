#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "platform/machine.hpp"

namespace platform {
namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { machine.attach(&front); }
  Keyboard& kb() { return machine.keyboard(); }
  HeadlessFrontEnd front;
  Machine machine;
};

TEST_F(HeadlessTest, AKeyIsTypedWhenTheProgramWaitsNotWhenItPollsOnce) {
  front.text("ab");
  EXPECT_FALSE(kb().bios_key_waiting());  // an abort poll during an operation finds nothing
  EXPECT_EQ(kb().bios_read(), key_for_char('a'));
  EXPECT_EQ(front.keys_left(), 1u);
  EXPECT_EQ(kb().dos_read(), 'b');
  EXPECT_THROW(kb().dos_read(), KeysExhausted);
}

TEST_F(HeadlessTest, APollingLoopGetsTheKeyAfterIdlePolls) {
  front.set_idle_polls(5);
  front.key(keys::F2);
  int polls = 0;
  while (!kb().bios_key_waiting()) ++polls;
  EXPECT_EQ(polls, 4);
  EXPECT_EQ(kb().bios_peek(), keys::F2);
}

TEST_F(HeadlessTest, APollingLoopWithTheScriptSpentEndsInKeysExhausted) {
  front.set_idle_polls(3);
  EXPECT_THROW(
      {
        for (;;) kb().bios_key_waiting();
      },
      KeysExhausted);
}

TEST_F(HeadlessTest, TypedAheadKeysArriveAtTheNextPoll) {
  front.typed_ahead(keys::Esc).typed_ahead(key_for_char('x')).key(keys::Enter);
  ASSERT_TRUE(kb().dos_input_waiting());
  EXPECT_EQ(kb().dos_read(), 0x1B);
  EXPECT_EQ(kb().dos_read(), 'x');
  EXPECT_FALSE(kb().dos_input_waiting());
  EXPECT_EQ(kb().bios_read(), keys::Enter);
}

TEST_F(HeadlessTest, TerminationComesAtItsPlaceInTheScriptAndStands) {
  front.text("q").terminate(SIGHUP);
  EXPECT_EQ(kb().dos_read(), 'q');
  EXPECT_FALSE(front.termination_requested());
  try {
    kb().dos_read();
    FAIL();
  } catch (const TerminationRequested& t) {
    EXPECT_EQ(t.signal, SIGHUP);
  }
  EXPECT_TRUE(front.termination_requested());
  EXPECT_THROW(kb().bios_key_waiting(), TerminationRequested);
}

TEST_F(HeadlessTest, KeysOneAtATimeSoABufferFlushCannotEatTheScript) {
  front.keys({keys::Up, keys::Down});
  kb().bios_read();
  EXPECT_EQ(kb().bios_buffered(), 0u);
  EXPECT_EQ(front.keys_left(), 1u);
}

TEST_F(HeadlessTest, CountsBellsPresentsAndShellSuspends) {
  machine.stdout_write("\a");
  machine.present();
  front.suspend();
  front.resume();
  EXPECT_EQ(front.bells(), 1);
  EXPECT_EQ(front.presents(), 1);
  EXPECT_EQ(front.suspends(), 1);
  EXPECT_EQ(front.resumes(), 1);
}

TEST(Headless, ConstructedFromAListOfKeys) {
  HeadlessFrontEnd front({keys::F10, key_for_char('y')});
  Keyboard kb(&front);
  EXPECT_EQ(kb.bios_read(), keys::F10);
  EXPECT_EQ(kb.bios_read().character, 'y');
}

}  // namespace
}  // namespace platform
