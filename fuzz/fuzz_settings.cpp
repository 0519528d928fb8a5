// The settings files of every layout with its variations, under every I/O scheme: the
// program's own file, "serial.no" and "prgcfg.dat" read from a scratch directory; a value
// read is one the setting takes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/deliverables.hpp"
#include "shell/io_tables.hpp"
#include "shell/settings_files.hpp"
#include "shell/settings_layout.hpp"

namespace {

// The run's own directory, removed when the run ends.
struct Scratch {
  Scratch() : path(std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& scratch() {
  static const Scratch dir;
  return dir.path;
}

using shell::SettingsPreset;
constexpr SettingsPreset kPresets[] = {
    SettingsPreset::L3J, SettingsPreset::L3P, SettingsPreset::L3S, SettingsPreset::L3T, SettingsPreset::L3F,
    SettingsPreset::L3N, SettingsPreset::L4,  SettingsPreset::L3R, SettingsPreset::L43, SettingsPreset::L4S,
    SettingsPreset::L5,  SettingsPreset::L5Z, SettingsPreset::L5W, SettingsPreset::L2,
};
constexpr int kSchemeKinds = int(shell::IoSchemeKind::ComputerWord) + 1;

// Byte 2 picks the layout, the scheme and whether MachineType 1 fixes the card; byte 3
// the variations a program sets on its layout; the high half of byte 1 the option range.
shell::SettingsLayout layout_of(const std::uint8_t* data) {
  const std::uint8_t bits = data[3];
  shell::SettingsLayout s = shell::settings_preset(kPresets[data[2] % std::size(kPresets)]);
  s.option_range = {0, std::int16_t(data[1] >> 4)};
  if (bits & 1) s.shared_read = false;
  if (bits & 2) s.shared_written = false;
  if (bits & 4) s.shared_newline = !s.shared_newline;
  s.shared_needs_program = bits & 8;
  s.option_per_maker = bits & 16;
  s.type_per_maker = bits & 32;
  if (bits & 64) s.selection = shell::SelectionOnRead::Ignore;
  if (bits & 128) s.selection = shell::SelectionOnRead::TypeIntoFirstMaker;
  return s;
}

shell::IoScheme scheme_of(const std::uint8_t* data) {
  const unsigned pick = data[2] / std::size(kPresets);
  return {shell::IoSchemeKind(pick % kSchemeKinds), bool(pick / kSchemeKinds % 2)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto names = catalog::deliverable_names();
  const std::string deliverable(names[data[0] % names.size()]);
  const shell::SettingsLayout layout = layout_of(data);
  const shell::IoScheme scheme = scheme_of(data);
  shell::SettingsFiles files(deliverable, layout, scratch());
  const std::string name = data[1] % 3 == 0   ? std::string(shell::kSharedSettingsFile)
                           : data[1] % 3 == 1 ? std::string(shell::kSerialSettingsFile)
                                              : files.program_file_name();
  std::ofstream(scratch() / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 4), std::streamsize(size - 4));
  shell::IoTables io(scheme, {});
  io.choose_table();
  device::Selection selection;
  const int counts[] = {1 + data[1] % 7, 3, 1};
  selection.set_type_counts(counts);
  shell::SettingsExtras extras;
  files.FileProcess(name, {io, selection, extras});
  std::filesystem::remove(scratch() / name);
  if (!io.valid_index(io.ioadrno()) && !io.settings_hold_address()) std::abort();
  if (selection.mfgno < 0 || selection.mfgno >= selection.maker_count()) std::abort();
  if (selection.typno < 0 || selection.typno >= selection.type_count(selection.mfgno)) std::abort();
  if (extras.serial != 0 && extras.serial != 1) std::abort();
  return 0;
}
