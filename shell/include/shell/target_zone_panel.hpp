#pragma once
// The target-zone panel on the right half of the main screen: the zone's addresses, its
// checksum and the COUNTER box, drawn from a layout (a list of drawing steps) that each
// program picks, computing the checksum when the layout's rule says so.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "shell/checksum.hpp"
#include "shell/target_zone.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

// The value a step formats.
enum class ZoneField : std::uint8_t {
  None,
  Start, End, DevStart, DevEnd,
  EndPlus2,                        // the zone and the two control-word bytes behind it
  OffsetStart, OffsetEnd,          // device addresses: buffer address + the type's offset
  AreaStart, AreaEnd, AreaDevStart,  // two-area parts: the area(s) RomType names
  Counter,
  Checksum,                        // the zone's 16-bit Checksum
  Sum,                             // the whole sum last computed
  PofEnd, PofData,
};

enum class PanelOp : std::uint8_t {
  Clear,       // clscrn over the rectangle
  Colour,      // put_color over the rectangle
  Window,      // single-line frame
  TitledBox,   // single-line frame with the text centred in its top line
  Text,        // the text at (row, column), its field formatted into it
  CounterValue,  // as Text; also where the operations write the current address
  Compute,     // the checksum
  Hook,        // the device module's addition (after_draw)
};

// When a step is drawn.
enum class PanelWhen : std::uint8_t {
  Always,
  Computing,     // only in the computing form
  BufferShort,   // the device is larger than the buffer (the layout's test)
  BufferFits,
  WordMode, ByteMode,
  Nibble, NotNibble,
  WideZone, NarrowZone,  // bufend above FFFFh, or not
  ReadOnlyCard,          // memory-card: card type 2, or card type 1 with type 5
};

struct PanelStep {
  PanelOp op = PanelOp::Text;
  int row = 0, column = 0, bottom = 0, right = 0;
  std::string text;  // literal, or a printf format with one conversion for the field
  ZoneField field = ZoneField::None;
  // Attributes: none (0, 0) writes plainly; else the monochrome and colour pair, or one
  // attribute word (word_attribute).
  std::uint8_t mono = 0, colour = 0;
  std::uint16_t word_attribute = 0;
  PanelWhen when = PanelWhen::Always;
  std::vector<int> types;  // not empty: only for these type indices
};

// When the checksum is computed.
enum class ComputeWhen : std::uint8_t {
  Asked,            // target_zone(1)
  ChangeFlag,       // whenever change_flag is set; the flag is cleared after each draw
  Always,           // at every draw
  AskedAndChanged,  // asked, the change flag set and a buffer present
};

// The device-larger-than-buffer test.
enum class ShortTest : std::uint8_t {
  BuffSize,        // devend > buff_size
  LastAddress,     // devend > the buffer's last address
  LastEvenAddress, // as LastAddress, devend rounded down to even for 16-bit types
  LastUnit,        // devend > the buffer's last byte, or last word for 16-bit types
};

struct PanelLayout {
  std::vector<PanelStep> steps;
  ComputeWhen compute = ComputeWhen::Asked;
  ShortTest short_test = ShortTest::BuffSize;
  std::string counter_format = "%05lX";  // what the running operations write in the box
};

class TargetZonePanel {
 public:
  TargetZonePanel(console::Console& console, PanelLayout layout, ChecksumOptions checksum)
      : console_(console), layout_(std::move(layout)), checksum_(std::move(checksum)) {}

  // Draws the panel; argument 1 asks for the checksum to be computed (the layout's rule
  // decides). Returns whether it was computed.
  bool target_zone(int argument, ZoneGlobals& zone, const ZoneLimits& limits, const console::Buffer& buffer);
  // Writes an address into the COUNTER box's value field.
  void show_counter(std::uint32_t address);
  // The COUNTER box's value field, when the layout has one.
  std::optional<std::pair<int, int>> counter_position() const;

  const PanelLayout& layout() const { return layout_; }
  const ChecksumOptions& checksum_options() const { return checksum_; }
  const PofSums& pof() const { return pof_; }
  // The 32-bit sum as last computed (the eprom-32pin family's checksum).
  std::uint32_t checksum() const { return sum_; }
  // The device module's addition to the panel (personality box, emulator supply).
  std::function<void(const ZoneLimits&)> after_draw;

 private:
  bool shown(const PanelStep& step, bool computing, const ZoneGlobals& zone, const ZoneLimits& limits,
             const console::Buffer& buffer) const;
  std::uint32_t value(ZoneField field, const ZoneGlobals& zone, const ZoneLimits& limits) const;
  void write(const PanelStep& step, const std::string& text);

  console::Console& console_;
  PanelLayout layout_;
  ChecksumOptions checksum_;
  PofSums pof_;
  std::uint32_t sum_ = 0;
};

// One conversion of a printf format applied to a 32-bit value: "h" keeps its low 16
// bits; the text around the conversion is kept.
std::string format_field(std::string_view format, std::uint32_t value);

}  // namespace shell
