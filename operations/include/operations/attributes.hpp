#pragma once
// The attribute pairs of the operation screens: colour display and monochrome display.

#include <cstdint>
#include <string>

namespace operations {

struct Attr {
  std::uint8_t colour;
  std::uint8_t mono;
};

inline constexpr Attr kWindowAttr{0x3F, 0x07};   // window area, finished steps, prompts, OK texts
inline constexpr Attr kTitleAttr{0x1F, 0x07};
inline constexpr Attr kRunningAttr{0xAF, 0xF0};  // blinking
inline constexpr Attr kErrorAttr{0x4F, 0x07};
inline constexpr std::uint8_t kClosedAttr = 0x7F;  // the main screen under a closed window
inline constexpr std::uint8_t kTitleColour = 0x1F;
inline constexpr std::uint8_t kErrorColour = 0x4F;

// A step text: the same characters running and finished; some programs show other
// characters in monochrome (empty: the same).
struct StepText {
  std::string colour = {};
  std::string mono = {};
  const std::string& on(bool monochrome) const { return monochrome && !mono.empty() ? mono : colour; }
};

}  // namespace operations
