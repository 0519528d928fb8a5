// Scripted keys for the tests.
#include "platform/headless.hpp"

namespace platform {

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<BiosKey> keys) {
  for (BiosKey k : keys) key(k);
}

HeadlessFrontEnd& HeadlessFrontEnd::key(BiosKey key) {
  script_.push_back(Entry{Step::Key, key});
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::keys(std::initializer_list<BiosKey> keys) {
  for (BiosKey k : keys) key(k);
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::text(std::string_view text) {
  for (char c : text) key(key_for_char(static_cast<std::uint8_t>(c)));
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::typed_ahead(BiosKey key) {
  script_.push_back(Entry{Step::TypedAhead, key});
  return *this;
}

HeadlessFrontEnd& HeadlessFrontEnd::terminate(int signal) {
  script_.push_back(Entry{Step::Terminate, {}, signal});
  return *this;
}

void HeadlessFrontEnd::pump(Keyboard& keyboard, bool wait) {
  // Keys typed ahead land at once, as many as follow each other.
  while (!script_.empty() && script_.front().step == Step::TypedAhead) {
    keyboard.press(script_.front().key);
    script_.pop_front();
  }
  if (!script_.empty() && script_.front().step == Step::Terminate) {
    termination_signal_ = script_.front().signal;
    script_.pop_front();
  }
  if (termination_signal_ != 0) throw TerminationRequested(termination_signal_);
  if (keyboard.bios_buffered() > 0) {
    empty_polls_ = 0;
    return;
  }
  const bool idle = !wait && ++empty_polls_ >= idle_polls_;
  if (!wait && !idle) return;
  empty_polls_ = 0;
  if (script_.empty()) throw KeysExhausted();
  if (script_.front().step == Step::Key) {
    keyboard.press(script_.front().key);
    script_.pop_front();
  }
}

}  // namespace platform
