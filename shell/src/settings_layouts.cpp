// The settings layouts the programs start from.

#include "shell/settings_layout.hpp"

namespace shell {

SettingsLayout settings_preset(SettingsPreset preset) {
  using L = SettingsLine;
  SettingsLayout s;
  s.read_lines = {L::Io, L::Maker, L::Type};
  s.written_lines = s.read_lines;
  switch (preset) {
    case SettingsPreset::L3J:
      s.order = WriteOrder::SharedFirst;
      break;
    case SettingsPreset::L3P:
      break;
    case SettingsPreset::L3S:
      s.order = WriteOrder::SharedFirst;
      s.shared_newline = false;
      break;
    case SettingsPreset::L3T:
      s.shared_newline = false;
      break;
    case SettingsPreset::L3F:
      s.written_lines = {L::Io, L::Maker, L::Type, L::Zero};
      break;
    case SettingsPreset::L3N:
      s.shared_read = false;
      s.shared_written = false;
      break;
    case SettingsPreset::L4:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option};
      s.shared_newline = false;
      break;
    case SettingsPreset::L3R:
      s.serial_file = true;
      s.shared_newline = false;
      break;
    case SettingsPreset::L43:
      s.read_lines = {L::Io, L::Maker, L::Type, L::Option};
      s.shared_newline = false;
      break;
    case SettingsPreset::L4S:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Structure};
      s.lower_case_line = 3;
      s.shared_newline = false;
      break;
    case SettingsPreset::L5:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option, L::Structure};
      s.shared_newline = false;
      break;
    case SettingsPreset::L5Z:
      s.read_lines = {L::Io, L::Maker, L::Type, L::Unused, L::Structure};
      s.written_lines = {L::Io, L::Maker, L::Type, L::Zero, L::Structure};
      s.structure_range = {1, 5};
      break;
    case SettingsPreset::L5W:  // the speed is taken back only when it is 0
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option, L::Structure};
      s.shared_newline = false;
      break;
    case SettingsPreset::L2:
      s.read_lines = s.written_lines = {L::Io, L::Maker};
      break;
  }
  return s;
}

SettingsLayout per_maker_option_layout() {
  SettingsLayout s = settings_preset(SettingsPreset::L4);
  s.option_range = {0, 4};
  s.option_per_maker = true;
  return s;
}

}  // namespace shell
