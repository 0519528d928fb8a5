#pragma once
// The device display and the compare listing of the PSD programs, over the areas read
// from the device: rows of sixteen cells with their characters, and the differences
// three a line on the whole screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "operations/desk.hpp"

namespace psd_family {

// Esc typed since the last look (other keys are dropped).
bool escape_typed(operations::Desk& desk);

// The whole-screen display: opens it, then `sections` lists its rows through the
// lister; the end waits for a key.
class DeviceDisplay {
 public:
  explicit DeviceDisplay(operations::Desk& desk) : desk_(desk) {}
  void open();
  // Rows of sixteen cells labelled from `label`; a cell past the end shows FFh. False
  // once Esc has stopped the display.
  bool rows(std::uint32_t label, std::span<const std::uint8_t> cells);
  void close();
  bool stopped() const { return stopped_; }

 private:
  operations::Desk& desk_;
  bool stopped_ = false;
};

// The compare's listing of differences: the first one clears the screen for the list.
class DifferenceList {
 public:
  explicit DifferenceList(operations::Desk& desk) : desk_(desk) {}
  // One difference; false once Esc has ended the compare.
  bool add(std::uint32_t device_address, std::uint8_t device_value, std::uint32_t buffer_address,
           std::uint8_t buffer_value);
  // A look for Esc after a byte that matched.
  bool go_on();
  bool any() const { return count_ > 0; }
  bool stopped() const { return stopped_; }
  // The closing lines and the key wait.
  void close();

 private:
  operations::Desk& desk_;
  int count_ = 0;
  bool stopped_ = false;
};

// The compare menu: window, prompt, the checks, "Comparing now..." and the result.
// `compare` runs the areas and returns false when it was stopped.
void compare_menu(operations::Desk& desk, const std::function<std::optional<std::string>()>& refusal,
                  const std::function<void(DifferenceList&)>& compare);

}  // namespace psd_family
