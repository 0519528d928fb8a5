#pragma once
// The front end of the tests: keys come from a script, the screen is read back through
// Machine::screen_cell, bells and presents are counted, nothing is drawn.
//
// A scripted key is typed when the program waits for one (a BIOS read or a DOS read
// with nothing buffered), or when it has polled idle_polls times in a row without
// finding a key (a loop that waits for a key or the start button). The program then
// finds it in the BIOS buffer. A key scripted with typed_ahead() is in the buffer at
// the very next poll, so the abort poll of a running operation sees it.
// When the script has run out, a wait throws KeysExhausted, and so does a run of
// idle_polls empty polls (the program is waiting for a key that will never come).
// The tests read the screen where the script ends, so listings page only after
// page_listings().

#include <csignal>
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/front_end.hpp"

namespace platform {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  static constexpr long kDefaultIdlePolls = 10000;

  HeadlessFrontEnd() = default;
  explicit HeadlessFrontEnd(std::vector<BiosKey> keys);

  // The script, in order.
  HeadlessFrontEnd& key(BiosKey key);
  HeadlessFrontEnd& keys(std::initializer_list<BiosKey> keys);
  // Each character with its US scan code (key_for_char).
  HeadlessFrontEnd& text(std::string_view text);
  // Typed while the program is busy: delivered at the next poll of the keyboard.
  HeadlessFrontEnd& typed_ahead(BiosKey key);
  // At this point of the script the program is asked to end: the pump throws
  // TerminationRequested (every time, from then on).
  HeadlessFrontEnd& terminate(int signal = SIGTERM);

  void set_idle_polls(long polls) { idle_polls_ = polls; }
  HeadlessFrontEnd& page_listings(bool on = true) {
    pages_listings_ = on;
    return *this;
  }
  bool pages_listings() const override { return pages_listings_; }
  std::size_t keys_left() const { return script_.size(); }
  int bells() const { return bells_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }
  // Pauses take no time here; they are added up, and shown to a watcher that may read
  // the screen as the person would.
  long paused_ms() const { return paused_ms_; }
  void watch_pauses(std::function<void(const Machine&, int ms)> watcher) { pause_watcher_ = std::move(watcher); }

  void pump(Keyboard& keyboard, bool wait) override;
  // A sleeping wait takes no time and delivers nothing here (the polls around it do);
  // the waits are counted with the time they asked for.
  void pump_for(Keyboard&, std::chrono::milliseconds limit) override {
    ++sleeping_waits_;
    slept_ms_ += limit.count();
  }
  long sleeping_waits() const { return sleeping_waits_; }
  long long slept_ms() const { return slept_ms_; }
  void present(const Machine&) override { ++presents_; }
  void bell() override { ++bells_; }
  void pause(const Machine& machine, int ms) override {
    paused_ms_ += ms;
    if (pause_watcher_) pause_watcher_(machine, ms);
  }
  void suspend() override { ++suspends_; }
  void resume() override { ++resumes_; }
  bool termination_requested() const override { return termination_signal_ != 0; }

 private:
  enum class Step { Key, TypedAhead, Terminate };
  struct Entry {
    Step step;
    BiosKey key;
    int signal = 0;
  };

  std::deque<Entry> script_;
  long idle_polls_ = kDefaultIdlePolls;
  long empty_polls_ = 0;
  bool pages_listings_ = false;
  int termination_signal_ = 0;
  int bells_ = 0, presents_ = 0, suspends_ = 0, resumes_ = 0;
  long paused_ms_ = 0;
  long sleeping_waits_ = 0;
  long long slept_ms_ = 0;
  std::function<void(const Machine&, int)> pause_watcher_;
};

}  // namespace platform
