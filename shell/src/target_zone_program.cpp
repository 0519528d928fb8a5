#include "shell/target_zone_program.hpp"

#include "shell/program.hpp"

namespace shell {

ProgramZone::ProgramZone(console::Console& console, std::optional<PanelLayout> panel, ChecksumOptions checksum,
                         std::optional<ZoneEditorOptions> editor, std::optional<NibbleSwapForm> nibble)
    : console_(console), editor_(std::move(editor)), nibble_(nibble) {
  if (panel) panel_.emplace(console, std::move(*panel), std::move(checksum));
}

void ProgramZone::follow(const device::Selection& selection, const ZoneGlobals& zone) {
  const std::pair<int, int> now{selection.mfgno, selection.typno};
  if (followed_ == now) return;
  followed_ = now;
  limits_.maker = now.first;
  limits_.type = now.second;
  limits_.size = zone.devend + 1;
  if (type_facts) type_facts(limits_);
}

bool ProgramZone::target_zone(int argument, ZoneGlobals& zone, const console::Buffer& buffer) {
  if (argument == 1 && before_checksum) before_checksum(zone);
  return panel_ && panel_->target_zone(argument, zone, limits_, buffer);
}

void ProgramZone::modzone_manu(ZoneGlobals& zone, const console::Buffer& buffer) {
  if (!editor_) return;
  ZoneEditorContext context{console_, zone, limits_, buffer.BufferLength(),
                            [&] { target_zone(1, zone, buffer); }, after_editor};
  shell::modzone_manu(*editor_, context);
}

void ProgramZone::nibble_swap(ZoneGlobals& zone, console::Buffer& buffer) {
  if (!nibble_) return;
  NibbleSwapContext context{console_, buffer, zone, [&] { target_zone(1, zone, buffer); }};
  shell::nibble_swap(*nibble_, context);
}

// The frame's side: the panel after the status zone, key Z and key 8.
void Program::install_zone_menus() {
  zones_.change_flag = 1;  // the buffer is new
  device_selection_.set_target_zone([this](int argument) { draw_target_zone(argument); });
  if (zone_.has_editor())
    set_menu(MenuAction::TargetZone, [](Program& p) {
      p.zone_.follow(p.selection_, p.zones_);
      p.zone_.modzone_manu(p.zones_, p.buffers_.main);
    });
  if (zone_.has_nibble_swap())
    set_menu(MenuAction::WordSwap, [](Program& p) { p.zone_.nibble_swap(p.zones_, p.buffers_.main); });
}

void Program::draw_target_zone(int argument) {
  zone_.follow(selection_, zones_);
  zone_.target_zone(argument, zones_, buffers_.main);
}

}  // namespace shell
