// The settings files of every layout: the program's own file, "serial.no" and
// "prgcfg.dat" read from a scratch directory; a value read is one the setting takes.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto names = catalog::deliverable_names();
  const std::string deliverable(names[data[0] % names.size()]);
  const auto layout = shell::settings_layout_for(deliverable);
  const auto scheme = shell::io_scheme_for(deliverable);
  if (!layout || !scheme) return 0;
  shell::SettingsFiles files(deliverable, *layout, scratch());
  const std::string name = data[1] % 3 == 0   ? std::string(shell::kSharedSettingsFile)
                           : data[1] % 3 == 1 ? std::string(shell::kSerialSettingsFile)
                                              : files.program_file_name();
  std::ofstream(scratch() / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 2), std::streamsize(size - 2));
  shell::IoTables io(*scheme, {});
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
