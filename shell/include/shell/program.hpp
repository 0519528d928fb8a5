#pragma once
// One run of a program: start-up, the main screen and its key loop, quit.

#include <filesystem>
#include <functional>
#include <map>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer_structures.hpp"
#include "console/console.hpp"
#include "platform/machine.hpp"
#include "platform/port_env.hpp"
#include "platform/scratch_files.hpp"
#include "port/port.hpp"
#include "shell/buffer_allocation.hpp"
#include "shell/console_key_input.hpp"
#include "shell/device_family.hpp"
#include "device/module.hpp"
#include "shell/io_tables.hpp"
#include "shell/main_screen.hpp"
#include "shell/port_request.hpp"
#include "shell/program_profile.hpp"
#include "device/selection.hpp"
#include "shell/settings_files.hpp"
#include "shell/target_zone_program.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

// What a run gets from outside: the environment, where the settings files are, where
// memory comes from, and (in tests) the programmer port to use.
struct ProgramEnvironment {
  platform::EnvLookup env = platform::process_environment();
  std::filesystem::path settings_directory;  // empty: the start-up directory
  BlockAllocator* allocator = nullptr;       // empty: the heap
  platform::PortBus* bus = nullptr;          // empty: opened from the environment by open_bus
  // Opens the programmer port the environment names (the composition root's choice of
  // backend); with neither it nor a bus the run is refused.
  PortOpener open_bus;
  platform::ScratchDirectory* scratch = nullptr;  // buffer files; empty: the user's own directory
};

// How a run ended.
enum class RunEnd {
  Quit,             // Q
  QuitKeepSettings, // Ctrl-Q
  CtrlC,            // the Ctrl-C handler
  Signal,           // SIGINT, SIGTERM or SIGHUP
  Refused,          // start-up failed before the first screen
  Failed,           // an unexpected error ended the run
};

struct RunResult {
  int exit_code = 0;
  RunEnd end = RunEnd::Quit;
  QuitWrites writes;
  std::string message;  // printed on standard output after the terminal is given back
};

class Program {
 public:
  Program(const ProgramProfile& profile, platform::Machine& machine, ProgramEnvironment environment);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs until quit; args are the command line, the program name first.
  RunResult run(std::span<const std::string_view> args);

  // The screen of a main-menu action, installed by the program's binding; actions
  // without one do nothing.
  using MenuHandler = std::function<void(Program&)>;
  void set_menu(MenuAction action, MenuHandler handler);
  // The settings beside the selection (line 4: a speed, algorithm or device option).
  SettingsExtras& settings_extras() { return extras_; }
  bool has_menu(MenuAction action) const { return menus_.count(action) != 0; }
  // The handler installed for an action (empty when none), for a family that wraps it.
  MenuHandler menu(MenuAction action) const {
    const auto found = menus_.find(action);
    return found == menus_.end() ? MenuHandler{} : found->second;
  }
  // The device family of the run, installed by the program's binding before the run.
  void adopt_family(std::unique_ptr<DeviceFamily> family) { family_ = std::move(family); }

  // The parts of the run, for the menus and for tests.
  const ProgramProfile& profile() const { return profile_; }
  console::Console& console() { return console_; }
  port::Port* port() { return port_.get(); }
  IoTables& io() { return io_; }
  device::Selection& selection() { return selection_; }
  AllocatedBuffers& buffers() { return buffers_; }
  // The buffer structures of the programs with a disk-backed buffer, else nullptr.
  console::BufferStructures* structures() { return structures_.get(); }
  device::Module* device() { return device_.get(); }
  ZoneGlobals& zones() { return zones_; }
  ProgramZone& target_zone() { return zone_; }
  DeviceSelection& device_selection() { return device_selection_; }
  MenuState menu_state() const;
  const platform::EnvLookup& env() const { return environment_.env; }
  // Whether a programmer answered at ioadr when last tested (the I/O menu's answer).
  int& card_ok() { return cardok; }
  // The simulated socket made again for the selected type (a module's own type menu).
  void replug_simulated_part();
  // The note of the electrical rules the last command broke on a simulated part, on the
  // row above the prompt (the bottom row when the prompt sits higher).
  void note_breaches();

 private:
  struct Ended {
    RunResult result;
  };

  void start_up(std::span<const std::string_view> args);
  void step(StartStep s, std::span<const std::string_view> args);
  void refuse(const std::string& message, int exit_code = 1);
  void timing_error();
  void open_port();
  void open_buffer_structure();
  void key_loop();
  bool command(std::uint16_t key);  // false: the run ends
  void run_menu(MenuAction action);
  void device_command(std::uint16_t key);
  bool x_prefix(std::uint16_t second);  // true: dispatch the key as if typed alone
  void service_sequence();
  // The memory warning box of a key the buffer gate refuses (errbeep where there is none).
  void memory_warning();
  [[noreturn]] void ctrl_c_exit();
  void draw_main_screen();
  BannerValues banner_values() const;
  void install_selection_menus();
  void install_zone_menus();  // target_zone_program.cpp
  void draw_target_zone(int argument);
  void quit(bool write_program_settings);
  void machine_to_rest();
  void clear_screen_for_exit();
  void show_notes(const std::vector<std::string>& lines);
  SettingsTarget settings_target();

  const ProgramProfile& profile_;
  platform::Machine& machine_;
  ProgramEnvironment environment_;
  port::PortProfile port_profile_;
  console::Console console_;
  IoTables io_;
  device::Selection selection_;
  SettingsExtras extras_;
  SettingsFiles settings_;
  std::unique_ptr<platform::PortBus> owned_bus_;
  platform::PortBus* bus_ = nullptr;
  std::unique_ptr<port::Port> port_;
  ConsoleKeyInput key_input_{console_};
  std::unique_ptr<device::Module> device_;
  AllocatedBuffers buffers_;
  std::unique_ptr<platform::ScratchDirectory> owned_scratch_;
  std::unique_ptr<console::BufferStructures> structures_;
  std::string exit_notes_;  // what the exit could not do, for standard error
  std::vector<std::string> startup_notes_;  // settings files refused at start-up
  MainScreen main_screen_;
  ZoneGlobals zones_;
  DeviceSelection device_selection_;
  ProgramZone zone_;
  std::filesystem::path start_directory_;
  int cardok = 0;
  bool main_screen_drawn_ = false;
  std::optional<std::uint16_t> default_base_;
  int adpno = 0;
  std::optional<RunResult> ended_;
  std::map<MenuAction, MenuHandler> menus_;
  std::unique_ptr<DeviceFamily> family_;
  std::function<void()> replug_;  // a new part in the simulated socket, when the run opened the simulator
  std::function<std::string()> breach_note_;  // the simulator's note of breaches since the last ask
  std::optional<std::pair<int, int>> plugged_type_;  // the type the simulated part was made for
};

}  // namespace shell
