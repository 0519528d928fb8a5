#pragma once
// The programmer's start button, driven by a script of presses. The programs tell a
// press from a held button by counting reads of the button input (a press must end
// within 1000 reads), so the script counts reads too: each read of the button input
// (index E4h on the earlier model, E7h on the later) shows it held or released.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct ButtonPress {
  static constexpr std::uint32_t kForever = 0xFFFFFFFF;
  std::uint32_t idle_reads = 0;  // reads that show it released before the press
  std::uint32_t held_reads = 3;  // reads that show it held; kForever: stuck
  friend bool operator==(const ButtonPress&, const ButtonPress&) = default;
};

class StartButton {
 public:
  // Queues presses after those still pending. After each press the button shows
  // released for at least one read, so two presses never merge into one.
  void add(const std::vector<ButtonPress>& presses);
  void press(ButtonPress press = {}) { add({press}); }
  // One read of the button input: whether it shows the button held.
  bool sample();
  // What the next read would show, without making it.
  bool held() const;
  // Presses not yet begun or not yet finished.
  std::size_t pending() const { return presses_.size(); }
  std::uint64_t reads() const { return reads_; }

 private:
  std::deque<ButtonPress> presses_;
  bool gap_ = false;  // the release read that ends a press is still due
  std::uint64_t reads_ = 0;
};

// Script: presses separated by commas, each "IDLE" or "IDLE/HELD" or "IDLE/hold",
// read counts in decimal; HELD defaults to 3, "hold" keeps the button down for ever.
// "0" presses at the first read; "0,500/2000" presses at once, then after 500 more
// reads holds it for 2000 (too long to count as a press).
std::optional<std::vector<ButtonPress>> parse_button_script(std::string_view script, std::string& error);

}  // namespace sim
