#pragma once
// One deliverable as data: which frame it is built on, the order of its start-up, its
// main screen and menu, and the tables the frame reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/device_selection.hpp"
#include "shell/main_menu.hpp"
#include "shell/main_screen.hpp"
#include "shell/nibble_swap.hpp"
#include "shell/target_zone_panel.hpp"
#include "shell/zone_editor.hpp"

namespace shell {

enum class FrameBuild { Large, Small };

// The steps of start-up; each program runs them in an order of its own.
enum class StartStep {
  ScanBw,          // "/BW" on the command line
  IoInit,          // IOPortInitialize
  VideoMode,       // get_video_mode
  SaveDirectory,   // the start-up directory, restored on every exit
  AllocateBuffer,  // the buffer plan; failure ends the run
  ReadSettings,    // the program's settings file, then "prgcfg.dat"
  PortAddress,     // ioadr, idport, dataport
  OpenPort,        // the programmer port backend
  Calibrate,       // chkclk (skipped on the NEC PC-98 unless always_calibrate)
  TypeSetup,       // the selected type's record into the working values
  ResetAll,        // RESET_ALL
  CheckPac,        // check_pac, its answer kept in adpno
  InitIo,          // initio
  CheckModel,      // check_tm300
};

struct ProgramProfile {
  std::string name;
  FrameBuild frame = FrameBuild::Small;
  std::vector<StartStep> start_up;
  bool always_calibrate = false;
  // A calibration whose timer tick did not advance asks whether to go on (Q quits, CR goes on).
  bool timing_error_asks = false;
  bool ctrl_c_handler = false;  // Ctrl-C ends the run without writing settings
  bool reset_printer_at_quit = false;  // reset_printer writes E4h to base + 2 (else empty)
  bool check_model_before_redraw = false;  // check_tm300 before every redraw of the main screen
  MainScreenLayout screen;
  MainMenu menu;
  // Maker and type tables, their type set-up, menus, status zone and adaptor lines.
  SelectionProfile selection;
  std::optional<NibbleSwapForm> nibble_swap;  // the zone's nibble swap; none: the program has none
  // The target zone: the panel (none: the frame draws none), the checksum it shows and the
  // key-Z editor (none: the program has none).
  std::optional<PanelLayout> zone_panel;
  ChecksumOptions checksum;
  std::optional<ZoneEditorOptions> zone_editor;
};

// The start-up order of the large frame.
std::vector<StartStep> large_frame_start_up();

// The frame of the small JEDEC programs: the buffer allocated first, the banner of the
// name, the menu from row 3 and no buffer lines; the menu is the program's.
ProgramProfile small_jedec_profile(std::string name);

// The frame of the small MCU programs: the large frame's start-up, the banner of the
// name, the menu from row 3 and the buffer lines from row 20; the menu lines and keys
// are the program's.
ProgramProfile small_mcu_profile(std::string name);
// The small MCU frame without the maker and zone commands (hc711g5-mcu and the 68HC705
// bootstrap programs of its screens): the file lines from row 4, T, the operation lines
// with "A. Auto(B&P&V)" from row 11, Q at row 17.
ProgramProfile type_select_mcu_profile(std::string name);

// The frame of the large POF programs: the large frame and its start-up, the banner of
// the name, the menu from row 4 and no buffer lines; the menu is the program's.
ProgramProfile large_pof_profile(std::string name);

// The frame of the large MCU programs: the large POF frame with the printer reset at quit
// and the buffer lines from row 20; the menu lines and keys are the program's.
ProgramProfile large_mcu_profile(std::string name);

// The buffer lines of the MCU and PROM programs: "Allocation buffer size : " with the
// program's size, and the starting address below it, from `row`.
void allocation_lines(ProgramProfile& p, AllocationSize size, int row = 20);

}  // namespace shell
