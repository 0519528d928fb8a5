#include "eprom_gang_family/profile.hpp"
#include "word_eprom42_family/family.hpp"

namespace word_eprom42_family {

shell::ProgramProfile eprom42_profile(const std::string& deliverable) {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      deliverable, {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                    "123456789TMBDPARVCZQ",
                    deliverable == "27c160-eprom" ? "14C6D723MT" : "14C6D723"});
  // The type set-up shows a read-only type through the device switch.
  const shell::MenuCondition writable = [](const shell::MenuState& s) { return !s.device_switch; };
  for (shell::MenuLine& line : p.menu.lines)
    if (line.row == 13) line.when = writable;
  for (shell::MenuKey& key : p.menu.keys)
    if (key.key == 'P' || key.key == 'A') key.when = writable;
  p.menu.buffer_gate = shell::BufferGate::WarningBox;
  p.menu.warning_box = shell::eprom_memory_warning();
  p.checksum = shell::word_mode_checksum(false);
  p.zone_editor = shell::looping_zone_editor(6, shell::AddressLimit::BuffSize, false);
  return p;
}

}  // namespace word_eprom42_family
