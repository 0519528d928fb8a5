#pragma once
// One deliverable's settings state in a fresh directory: I/O tables, selection, extras.

#include <string>
#include <vector>

#include "programs/registry.hpp"
#include "settings_temp_dir.hpp"
#include "shell/io_tables.hpp"
#include "shell/settings_files.hpp"

struct SettingsProgram {
  SettingsProgram(const std::string& deliverable, std::vector<int> type_counts,
                  shell::IoEdition edition = {})
      : io(programs::profile_for(deliverable)->io_scheme, edition),
        files(deliverable, *programs::profile_for(deliverable)->settings, dir.path()) {
    selection.remembers_type_per_maker = files.layout().type_per_maker;
    shell::IOPortInitialize(io, selection, type_counts);
  }

  shell::SettingsTarget target() { return {io, selection, extras}; }
  void start() {
    files.read_at_startup(target());
    io.set_port_address();
  }
  shell::QuitWrites quit(bool write_program_file = true) {
    return files.write_at_quit(target(), write_program_file);
  }

  TempDir dir;
  shell::IoTables io;
  device::Selection selection;
  shell::SettingsExtras extras;
  shell::SettingsFiles files;
};
