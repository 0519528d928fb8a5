/*
 * Runs the operator checks of many programs against scripted keys and a simulated button: model
 * detection, button and key waits, the adaptor check and the abort poll. A Desk joins the
 * simulator bench to a ScriptedKeys object, and a test sets up presses and keys, makes one call,
 * then compares the returned key with the button reads left in the trace. The checks share state
 * that tests set directly: io.is_tm300 picks the button input in most programs, and key_flag says
 * that a key was pushed back. Button presses are timed in reads, not in milliseconds, so the
 * number of reads a wait makes decides its outcome.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "support/recording_bus.hpp"
#include "support/trace_bench.hpp"

namespace {

using namespace port_test;
using sim::ButtonPress;

class ScriptedKeys final : public port::KeyInput {
 public:
  explicit ScriptedKeys(std::deque<std::uint16_t> keys = {}) : keys_(std::move(keys)) {}
  bool key_pending() override {
    // Each poll made too early uses up one count, so 2 means that two polls find nothing and the
    // third sees the key. Keys in pushed are not reported here; key_flag is what announces them.
    if (polls_before_key > 0) {
      --polls_before_key;
      return false;
    }
    return !keys_.empty();
  }
  std::uint16_t read_key(int reader) override {
    readers.push_back(reader);
    // A pushed-back key is read before the scripted ones, as it was taken from the keyboard
    // earlier.
    std::deque<std::uint16_t>& from = pushed.empty() ? keys_ : pushed;
    // Reading with no key throws, so a wait that reads without polling first fails the test
    // instead of passing with a made-up key.
    if (from.empty()) throw std::runtime_error("read with no key");
    const std::uint16_t k = from.front();
    from.pop_front();
    return k;
  }
  void push_back(std::uint16_t key) override { pushed.push_front(key); }
  // Returns at once and only notes the limit, so no simulated time passes. The timing tests rely
  // on that.
  void wait_for_key(std::chrono::milliseconds limit) override { waits.push_back(limit); }

  int polls_before_key = 0;
  std::vector<std::chrono::milliseconds> waits;
  std::vector<int> readers;
  std::deque<std::uint16_t> pushed;

 private:
  std::deque<std::uint16_t> keys_;
};

// A program on the simulator with its keyboard.
struct Desk : SimBench {
  explicit Desk(std::string_view deliverable, sim::SimConfig config = {})
      : SimBench(deliverable, std::move(config)) {
    // The checks hold the address of this member, so tests change the script by assigning to keys.
    // Assigning replaces the whole object, so polls_before_key has to be set after it.
    port->checks.set_keys(&keys);
  }
  port::OperatorChecks& checks() { return port->checks; }
  std::size_t reads_of(std::uint8_t index) {
    std::size_t n = 0;
    // Counts what the trace still holds, so it has to be called before take() empties it.
    for (const auto& a : platform::latch_accesses(trace.transfers(), 0x2E0))
      n += a.kind == LatchAccess::Kind::Read && a.code == index;
    return n;
  }
  ScriptedKeys keys;
};

sim::SimConfig with_button(std::vector<ButtonPress> presses, sim::SimConfig c = {}) {
  c.button = std::move(presses);
  return c;
}

sim::SimConfig with_adaptor(std::optional<std::uint8_t> adaptor, sim::Model model = sim::Model::Later) {
  sim::SimConfig c;
  c.adaptor = adaptor;
  c.model = model;
  return c;
}

const ButtonPress kPress{};                                 // pressed at once, three reads
const ButtonPress kHeldTooLong{0, 1000};                    // still down at read 1000
const ButtonPress kLastPress{0, 999};                       // released at read 1000
const ButtonPress kStuck{0, ButtonPress::kForever};

// ---- model test

TEST(ModelTest, LaterModel) {
  SimBench b{"gal16v8-pld"};
  b.port->checks.check_tm300();
  EXPECT_EQ(b.port->io.is_tm300, 0);
  const auto a = b.take();
  ASSERT_EQ(a.size(), 3 + base_initio().size());
  EXPECT_EQ(Accesses(a.begin(), a.begin() + 2), (Accesses{W(0xE7, 0x91), W(0xF6, 0x0F)}));
  EXPECT_EQ(a[2].code, 0xE1);
  // The mask 0xA2 picks the three bits of the 0xE1 read that tell the models apart; on the later
  // model all three are low.
  EXPECT_EQ(a[2].value & 0xA2, 0);
  EXPECT_EQ(Accesses(a.begin() + 3, a.end()), base_initio());
  EXPECT_EQ(*b.port->io.shadow(0xE7), 0);
  const auto& t = b.trace.transfers();
  EXPECT_GE(t[4].time_ns - t[3].time_ns, 100'000'000u);  // 100 ms before the read
}

TEST(ModelTest, EarlierModel) {
  SimBench b{"gal16v8-pld", earlier_model()};
  b.port->checks.check_tm300();
  EXPECT_EQ(b.port->io.is_tm300, 1);
}

TEST(ModelTest, ExtendedKindIsNeverTheEarlierModel) {
  // The simulated hardware is the earlier model both times. With PROGRAMMER 2 this program answers
  // 0 regardless of it, and with 1 it goes by what it reads.
  for (auto [programmer, expected] : {std::pair{2, 0}, {1, 1}}) {
    SimBench b{"flash-28f400", earlier_model()};
    b.port->edition.PROGRAMMER = std::uint16_t(programmer);
    b.port->checks.check_tm300();
    EXPECT_EQ(b.port->io.is_tm300, expected) << "PROGRAMMER " << programmer;
  }
  // Not of that version: PROGRAMMER 2 does not matter.
  SimBench pic{"pic16-mcu", earlier_model()};
  pic.port->edition.PROGRAMMER = 2;
  pic.port->checks.check_tm300();
  EXPECT_EQ(pic.port->io.is_tm300, 1);
}

TEST(ModelTest, SignatureBits) {
  const struct {
    std::uint8_t v, expected;
  } cases[] = {{0x5D, 0}, {0x00, 0}, {0x02, 1}, {0x20, 1}, {0x80, 1}, {0xFF, 1}};
  // The answer is 1 when any of the bits in 0xA2 is set. 0x5D has every bit except those and still
  // gives 0, while 0x02, 0x20 and 0x80 each suffice alone.
  for (const auto& c : cases) {
    RecordingBus bus;
    auto p = program_port::make("gal16v8-pld", bus);
    p->io.set_base(0x2E0);
    bus.queue(0xE1, {c.v});
    p->checks.check_tm300();
    EXPECT_EQ(p->io.is_tm300, c.expected) << "v=" << int(c.v);
  }
}

TEST(ModelTest, Versions) {
  SimBench upd{"upd78p-mcu"};
  upd.port->checks.check_tm300();
  EXPECT_EQ(upd.take()[1], W(0xF6, 0x8F));

  SimBench tms{"tms370-mcu"};
  tms.port->checks.check_tm300();
  const auto& t = tms.trace.transfers();
  // An access is two transfers, so the write a[3] below is t[6] and t[7], and t[8] is the select
  // that follows the wait.
  EXPECT_GE(t[8].time_ns - t[7].time_ns, 100'000'000u);  // 100 ms after setvcc 0
  auto a = tms.take();
  EXPECT_EQ(a[3], W(0xE7, 15));
  EXPECT_EQ(a[4], W(0xE0, 0xFF));

  SimBench dram{"dram-simm-test"};
  dram.port->checks.check_tm300();
  a = dram.take();
  EXPECT_EQ(Accesses(a.begin(), a.begin() + 7),
            (Accesses{W(0xE0, 0xFF), W(0xE1, 0xFF), W(0xE2, 0xFF), W(0xE3, 0xFF), W(0xE4, 0xFF),
                      W(0xE7, 0x91), W(0xF6, 0x0F)}));
}

// ---- the press test

TEST(Button, SamplingPress) {
  Desk d{"pic16-mcu", with_button({kPress})};
  EXPECT_EQ(d.checks().buttonhit(), 'y');
  // Three reads find the button down and the fourth sees it released, which completes the press.
  // The press is then used up, so the next call answers 0.
  EXPECT_EQ(d.take(), (Accesses{R(0xE7, 1), R(0xE7, 1), R(0xE7, 1), R(0xE7, 0)}));
  EXPECT_EQ(d.checks().buttonhit(), 0);
}

TEST(Button, HeldPastTheReadLimitIsNoPress) {
  Desk held{"pic16-mcu", with_button({kHeldTooLong})};
  EXPECT_EQ(held.checks().buttonhit(), 0);
  // The reads stop at the limit even though the button is still down, so a stuck button can't hang
  // the call.
  EXPECT_EQ(held.reads_of(0xE7), std::size_t(port::OperatorChecks::kHeldReads));

  Desk last{"pic16-mcu", with_button({kLastPress})};
  EXPECT_EQ(last.checks().buttonhit(), 'y');
  // The 999 reads with the button down leave exactly one, the 1000th, to see the release.
  EXPECT_EQ(last.reads_of(0xE7), 1000u);
}

TEST(Button, EarlierModelInput) {
  Desk d{"mc68701-mcu", with_button({kPress}, earlier_model())};
  // The flag moves the button read from 0xE7 to 0xE4. On this input an enable write to 0xEF comes
  // first, as the second program below shows.
  d.port->io.is_tm300 = 1;
  EXPECT_EQ(d.checks().buttonhit(), 'y');
  EXPECT_EQ(d.reads_of(0xE4), 4u);
  EXPECT_EQ(d.reads_of(0xE7), 0u);

  Desk m{"8748-mcu", earlier_model()};
  m.port->io.is_tm300 = 1;
  EXPECT_EQ(m.checks().buttonhit(), 0);
  const auto a = m.take();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], W(0xEF, 0x01));
  EXPECT_EQ(a[1].code, 0xE4);
}

TEST(Button, SamplingResults) {
  Desk pic{"pic17c4x-mcu", with_button({kPress})};
  // This program reports a press as the number 1, not as the letter its sister programs return.
  EXPECT_EQ(pic.checks().buttonhit(), 1);

  Desk eprom{"eprom-32pin", with_button({kPress})};
  eprom.port->pins.ledon();
  EXPECT_EQ(eprom.checks().buttonhit(), 'y');
  EXPECT_FALSE(eprom.sim.led_on());
}

// ---- key loops

TEST(Button, FilteredLoopIgnoresOtherKeys) {
  Desk d{"gal16v8-pld"};
  d.keys = ScriptedKeys({'n', 0x1B});
  EXPECT_EQ(d.checks().buttonhit(), 0x1B);
  EXPECT_EQ(d.reads_of(0xE7), 1u);  // one press test between the two keys
}

TEST(Button, FilteredLoopWaitsThroughAHeldButton) {
  Desk d{"gal16v8-pld", with_button({kHeldTooLong, kPress})};
  // The first press outlasts the read limit and counts for nothing, but it doesn't end the wait
  // either. The loop goes on and takes the second press.
  EXPECT_EQ(d.checks().buttonhit(), 'y');
  EXPECT_EQ(d.sim.button().pending(), 0u);
}

// epx780-cpld's wait reads the later model's input and takes a release within 1000
// reads after the first; its sister programs within 999.
TEST(Button, Epx780TakesAPressReleasedWithin1000FurtherReads) {
  const struct {
    const char* deliverable;
    std::uint32_t held;
    std::uint16_t result;  // the key typed after the presses when the first is no press
  } cases[] = {{"epx780-cpld", 1000, 'y'}, {"epx780-cpld", 1001, 0x1B}, {"ep1810-epld", 1000, 0x1B}};
  for (const auto& c : cases) {
    Desk d{c.deliverable, with_button({{0, c.held}})};
    d.keys = ScriptedKeys({0x1B});
    // With a key pending from the start the wait would end before reading the button. Two empty
    // polls let the press be tried first, and ESC then ends the wait if the press was refused.
    d.keys.polls_before_key = 2;
    EXPECT_EQ(d.checks().buttonhit(), c.result) << c.deliverable << " held " << c.held;
  }
  Desk earlier{"epx780-cpld", with_button({kPress})};
  earlier.port->io.is_tm300 = 1;
  EXPECT_EQ(earlier.checks().buttonhit(), 'y');
  // Even with is_tm300 set this program stays on 0xE7, so the other input is never read.
  EXPECT_EQ(earlier.reads_of(0xE4), 0u);
}

TEST(Button, FilteredLoopExtraKeys) {
  const struct {
    const char* deliverable;
    std::uint16_t ignored, accepted;
    bool led_off;
  } cases[] = {
      {"hc705b5-mcu", '5', '3', false}, {"hc705k1-mcu", '6', '5', false},
      {"cpld-xc9500", '2', '0', false}, {"psd4xx-periph", 'n', 's', true},
      {"peel22cv10", 'n', 'Y', true},   {"plsi-cpld", 'S', 0x0D, false},
  };
  // The first key of each row has to be swallowed and the second returned. Case counts: plsi-cpld
  // ignores a capital S, while psd4xx-periph takes a small one.
  for (const auto& c : cases) {
    Desk d{c.deliverable};
    d.port->pins.ledon();
    d.keys = ScriptedKeys({c.ignored, c.accepted});
    EXPECT_EQ(d.checks().buttonhit(), c.accepted) << c.deliverable;
    EXPECT_EQ(d.sim.led_on(), !c.led_off) << c.deliverable;
  }
}

TEST(Button, AnyKeyLoop) {
  Desk d{"cpld-mach5", with_button({{2, 3}})};
  d.keys = ScriptedKeys({'n'});
  EXPECT_EQ(d.checks().buttonhit(), 'n');
  // The key is gone by now, so this call ends on the button, which this program reports as a
  // capital Y.
  EXPECT_EQ(d.checks().buttonhit(), 'Y');
}

TEST(Button, PendingFlagLoopTakesThePushedBackKey) {
  Desk d{"eprom-27c512"};
  d.port->pins.ledon();
  d.keys.pushed = {'r'};
  // The flag alone makes the wait read a key: key_pending() would report nothing here. The wait
  // takes the key, clears the flag, and does not touch the button.
  d.checks().key_flag = 1;
  EXPECT_EQ(d.checks().buttonhit(), 'r');
  EXPECT_EQ(d.checks().key_flag, 0);
  EXPECT_FALSE(d.sim.led_on());
  EXPECT_EQ(d.reads_of(0xE7), 0u);
}

TEST(Button, PendingFlagLoopOf87c51FinishesIdle) {
  Desk d{"87c51-mcu", with_button({kPress}, earlier_model())};
  d.port->io.is_tm300 = 1;
  EXPECT_EQ(d.checks().buttonhit(), 'y');
  const auto a = d.take();
  EXPECT_EQ(a.front(), W(0xEF, 0x01));
  EXPECT_EQ(a[5], W(0xF7, 0x00));  // after the four button reads: LED off
  // With one enable write and four reads in front, the LED write has index 5 and the first write
  // of initio index 6.
  EXPECT_EQ(a[6], W(0xE0, 0xFF));  // then initio
}

TEST(Button, PressAndReleaseHasNoReadBound) {
  Desk d{"max5000-cpld", with_button({{2, 5000}})};
  // The flag is set but no key was pushed back. This wait clears it and goes on to the button;
  // reading a key here would throw.
  d.checks().key_flag = 1;
  EXPECT_EQ(d.checks().buttonhit(), 'y');
  // Two reads before the press, 5000 while it is held and one that sees the release. The 1000-read
  // limit of the other programs doesn't apply.
  EXPECT_EQ(d.reads_of(0xE7), 2u + 5000u + 1u);
  EXPECT_EQ(d.checks().key_flag, 0);
}

TEST(Button, PressAndReleaseCountsAButtonHeldAtTheStart) {
  Desk d{"plv2500-pld", with_button({kStuck})};  // never released: only a key ends the wait
  // The button is down for good, so without the key after 50 polls this wait would not end.
  d.keys = ScriptedKeys({'x'});
  d.keys.polls_before_key = 50;
  EXPECT_EQ(d.checks().buttonhit(), 'x');

  Desk e{"plv2500-pld", with_button({{0, 40}})};
  EXPECT_EQ(e.checks().buttonhit(), 'y');
}

TEST(Button, PressAndReleaseSettlesOnTheEarlierModel) {
  Desk d{"nm95-eeprom", earlier_model()};
  d.port->io.is_tm300 = 1;
  d.keys = ScriptedKeys({'q'});
  d.keys.polls_before_key = 2;
  const std::uint64_t start = d.now();
  EXPECT_EQ(d.checks().buttonhit(), 'q');
  EXPECT_EQ(d.reads_of(0xE4), 2u);
  EXPECT_GE(d.now() - start, 20'000'000u);  // dly10m before each read
  // Two rounds of 10 ms make 20 ms. The narrow upper bound shows that each delay is made once per
  // read and that nothing else in the loop takes noticeable time.
  EXPECT_LT(d.now() - start, 21'000'000u);
}

TEST(Button, TwoReaderFormReturnsThePushedBackKey) {
  Desk d{"flash-28f400"};
  d.keys.pushed = {'v'};
  d.checks().key_flag = 1;
  EXPECT_EQ(d.checks().buttonhit(1), 'v');
  // The argument of buttonhit is the reader number passed on to read_key.
  EXPECT_EQ(d.keys.readers, std::vector{1});
  EXPECT_EQ(d.checks().key_flag, 0);
  EXPECT_EQ(d.reads_of(0xE7), 0u);
}

// Every round of a key wait that found neither a key nor a press sleeps 10 ms for a key
// before it reads the button again.
TEST(Button, EveryWaitSleepsForAKeyBetweenItsButtonReads) {
  const struct {
    const char* deliverable;
    bool waitbutton;
  } cases[] = {{"gal16v8-pld", false}, {"cpld-mach5", false}, {"eprom-27c512", false},
               {"max5000-cpld", false}, {"flash-28f400", false}, {"pic16-mcu", true}};
  for (const auto& c : cases) {
    Desk d{c.deliverable};
    d.keys = ScriptedKeys({'Y'});
    // Seven empty polls mean seven rounds, so seven sleeps and seven button reads before the key
    // is taken on the eighth poll.
    d.keys.polls_before_key = 7;
    EXPECT_EQ(c.waitbutton ? d.checks().waitbutton() : d.checks().buttonhit(), 'Y') << c.deliverable;
    EXPECT_EQ(d.keys.waits, std::vector<std::chrono::milliseconds>(7, std::chrono::milliseconds(10)))
        << c.deliverable;
    // One button read a round (waitbutton reads it once more before it takes the key).
    EXPECT_EQ(d.reads_of(0xE7), c.waitbutton ? 8u : 7u) << c.deliverable;
  }
}

// ---- waitbutton

TEST(Waitbutton, EndsOnAKeyOrAPress) {
  // The press starts only after five reads, so the first call ends on the key and leaves the press
  // for the second call.
  Desk d{"pic16-mcu", with_button({{5, 3}})};
  d.port->pins.ledon();
  d.keys = ScriptedKeys({'x'});
  EXPECT_EQ(d.checks().waitbutton(), 'x');
  EXPECT_FALSE(d.sim.led_on());
  EXPECT_EQ(d.checks().waitbutton(), 'y');
}

TEST(Waitbutton, RestoresOtherEnablesOnTheEarlierModel) {
  Desk d{"m34250-mcu", with_button({kPress}, earlier_model())};
  d.port->io.is_tm300 = 1;
  // Another enable bit is on beforehand. The wait writes 0x01 over it to reach the button, so it
  // has to put 0x40 back when it finishes, as the last access shows.
  d.port->io.set_shadow(0xEF, 0x40);
  EXPECT_EQ(d.checks().waitbutton(), 'y');
  // The last write is followed by the 100 ms wait; taken before take() empties the trace.
  ASSERT_FALSE(d.trace.transfers().empty());
  const std::uint64_t last_write_ns = d.trace.transfers().back().time_ns;
  const auto a = d.take();
  ASSERT_GE(a.size(), 2u);
  EXPECT_EQ(a.front(), W(0xEF, 0x01));
  EXPECT_EQ(Accesses(a.end() - 2, a.end()), (Accesses{W(0xF7, 0x00), W(0xEF, 0x40)}));
  EXPECT_GE(d.now() - last_write_ns, 100'000'000u);
}

// ---- adaptor check and abort poll

TEST(AdaptorCheck, Answers) {
  // An answer of 0 means either the right adaptor or a check that doesn't apply. The reads column
  // separates the two: where the check doesn't apply, the port is left alone. A socket with no
  // adaptor answers 1, like a wrong one.
  const struct {
    const char* deliverable;
    std::uint16_t programmer, computer;
    std::optional<std::uint8_t> adaptor;
    int expected;
    bool reads;
  } cases[] = {
      {"gal16v8-pld", 2, 1, 5, 0, false},         {"flash-28f400", 2, 1, 1, 0, true},
      {"flash-28f400", 2, 1, 5, 1, true},         {"flash-28f400", 2, 1, std::nullopt, 1, true},
      {"flash-28f400", 1, 1, 5, 0, false},        {"pic16-mcu", 1, 1, 5, 1, true},
      {"pic16-mcu", 1, 1, 1, 0, true},            {"plsi-cpld", 1, 3, 0, 1, true},
      {"plsi-cpld", 2, 1, 0, 0, false},           {"tms370-mcu", 2, 1, 1, 0, true},
  };
  for (const auto& c : cases) {
    Desk d{c.deliverable, with_adaptor(c.adaptor)};
    d.port->edition.PROGRAMMER = c.programmer;
    d.port->edition.Computer = c.computer;
    EXPECT_EQ(d.checks().check_PAC(), c.expected) << c.deliverable;
    EXPECT_EQ(d.reads_of(0x00), c.reads ? 1u : 0u) << c.deliverable;
    // One latch read is a select and a data transfer, hence 2.
    EXPECT_EQ(d.trace.transfers().size(), c.reads ? 2u : 0u) << c.deliverable;
  }
}

TEST(AdaptorCheck, Pz5032KeepsTheStartUpAnswerForInitio) {
  Desk d{"pz5032-cpld", with_adaptor(7)};
  d.port->edition.mach_kind = 0;
  EXPECT_EQ(d.checks().check_pac(), 1);
  EXPECT_TRUE(d.port->io.pac_wrong_at_start);
  // Clearing the flag by hand shows whether a later check sets it again. The second call still
  // answers 1 but must leave the flag down.
  d.port->io.pac_wrong_at_start = false;
  EXPECT_EQ(d.checks().check_pac(), 1);
  EXPECT_FALSE(d.port->io.pac_wrong_at_start);  // only the first answer is kept
}

TEST(AbortPoll, PushesOtherKeysBack) {
  Desk d{"tms370-mcu"};
  EXPECT_EQ(d.checks().chk_key(), 0);  // nothing pending
  d.keys = ScriptedKeys({'a', 0x1B});
  EXPECT_EQ(d.checks().chk_key(), 0);
  EXPECT_EQ(d.checks().key_flag, 1);
  EXPECT_EQ(d.keys.pushed, std::deque<std::uint16_t>{'a'});
  // With the flag up chk_key takes nothing from the keyboard. Otherwise it could meet a second key
  // while the first is still waiting to be read.
  EXPECT_EQ(d.checks().chk_key(), 0);  // flag already set: ESC stays unread
  // The next button wait answers with the pushed-back key.
  EXPECT_EQ(d.checks().buttonhit(), 'a');
  EXPECT_EQ(d.checks().key_flag, 0);
}

}  // namespace
