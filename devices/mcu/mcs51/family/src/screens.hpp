#pragma once
// The pieces every 87c51-mcu screen shares: the window over rows 11 to 23, the prompt
// loop, the socket labels and per-socket result lines, the texts of a step, the line
// input, and the message of a gang refused for its mixed programming voltages.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mcs51/gang.hpp"
#include "mcs51_menu/menu_kit.hpp"
#include "operations/screen.hpp"
#include "operations/sets.hpp"
#include "run_state.hpp"

namespace mcs51_family {

using mcs51_menu::kDone;
inline constexpr operations::Attr kFail{0x4F, 0x07};
using mcs51_menu::kRun;
inline constexpr int kColumn = 41, kResultColumn = 47, kLastColumn = 78;
inline constexpr const char* kMixedVoltage = "5V and 12V parts mixed: no Vpp applied !";
inline constexpr const char* kNotChecked = "Not read back: sockets not checked.";

inline operations::WindowDesc gang_window() { return operations::upper_right(11, 23, 45); }

using mcs51_menu::choice;
using mcs51_menu::line_at;
using mcs51_menu::step;

// "%d -- " for the four sockets at column 42 from `first_row`.
void socket_labels(operations::OperationScreen& screen, int first_row);
// Per socket from `first_row`: the failure (with its address when the format takes
// one) in 4Fh over columns 47 to 67, else `good`. true when at least one socket is good.
bool socket_lines(operations::OperationScreen& screen, int first_row, const mcs51::SocketResults& results,
                  const char* failed, const char* good);
// The lock-bit line "%d.ok"/"%d.error" of each socket, socket 1 rightmost at
// `column_of_1`, `pitch` apart.
bool socket_row(operations::OperationScreen& screen, int row, int column_of_1, int pitch,
                const mcs51::SocketResults& results, const char* good, const char* failed);
// The bell when a socket is good, errbeep when all failed.
void signal(operations::OperationScreen& screen, bool any_good);

struct GangScreens {
  RunState& state;
  std::function<operations::Desk&()> desk;  // the desk of the command menus
};

// The operation screens, over the run's state.
operations::ScreenSet gang_screens(RunState& state);
// The main-menu commands L, E and O and the signature read (X then y).
bool device_command(GangScreens& screens, std::uint16_t key);
void signature_menu(GangScreens& screens);

}  // namespace mcs51_family
