#pragma once
// The target zone of one program: the panel, checksum rule, zone editor and nibble swap
// the deliverable has, over the program's zone globals and buffer.

#include <functional>
#include <optional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "shell/nibble_swap.hpp"
#include "device/selection.hpp"
#include "shell/target_zone.hpp"
#include "shell/target_zone_panel.hpp"
#include "shell/zone_editor.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

class ProgramZone {
 public:
  ProgramZone(console::Console& console, std::optional<PanelLayout> panel, ChecksumOptions checksum,
              std::optional<ZoneEditorOptions> editor, std::optional<NibbleSwapForm> nibble);

  ZoneLimits& limits() { return limits_; }
  TargetZonePanel* panel() { return panel_ ? &*panel_ : nullptr; }
  bool has_editor() const { return editor_.has_value(); }
  bool has_nibble_swap() const { return nibble_.has_value(); }

  // What the type set-up knows of the selected type beyond its maker, type and size
  // (nibble flag, word mode, fuse geometry, ...); called whenever the selection changes.
  std::function<void(ZoneLimits&)> type_facts;
  // Run before every computed checksum (the POF programs lay their header and CRC).
  std::function<void(ZoneGlobals&)> before_checksum;
  // Drawn when the word-form editor is left with a key (the ID and configuration box).
  std::function<void()> after_editor;
  // The limits of the selected type: maker and type from the selection, the size from
  // the device end that the type set-up gave (taken when the selection changes).
  void follow(const device::Selection& selection, const ZoneGlobals& zone);

  // target_zone: 1 asks for the checksum; the layout decides. False without a panel.
  bool target_zone(int argument, ZoneGlobals& zone, const console::Buffer& buffer);
  // Key Z and key 8 of the programs that have them.
  void modzone_manu(ZoneGlobals& zone, const console::Buffer& buffer);
  void nibble_swap(ZoneGlobals& zone, console::Buffer& buffer);

 private:
  console::Console& console_;
  std::optional<TargetZonePanel> panel_;
  std::optional<ZoneEditorOptions> editor_;
  std::optional<NibbleSwapForm> nibble_;
  ZoneLimits limits_;
  std::optional<std::pair<int, int>> followed_;  // the selection the limits are of
};

}  // namespace shell
