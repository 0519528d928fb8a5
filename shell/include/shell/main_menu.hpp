#pragma once
// The main menu as data: its lines, the key table with conditions, the hidden key
// sequences, the redraw set, the echo rule and the prompt form of one program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/buffer_plan.hpp"

namespace shell {

// What a main-menu key leads to.
enum class MenuAction {
  None,
  DosShell,       // 1
  Load,           // 2
  Save,           // 3
  Edit,           // 4
  IoBase,         // 5
  History,        // 6
  DisplayBuffer,  // 7
  Auto, Blank, Compare, DisplayDevice, Erase, Program, Read, Verify,
  LoopRead,         // the loop read of upd78p-mcu's service mode
  Maker, Type, TargetZone, Security,
  LockBit, RcOscillator, RamProtect,  // option-bit screens (z86e40-mcu: L, O, S)
  LoopVerify,       // the loop verify of the POF programs' engineering mode
  BufferStructure,  // 9 "Modify buffer structure"
  WordSwap,         // 8
  DeviceCommand,    // handed to the device module
  BufferEditor,     // "." where key 4 opens the fuse-map editor: the byte editor of the buffer
  RedrawOnly,       // "*" in some programs
  InternalMenu,     // X then z: the device module's internal menu
  SignatureRead,    // X then y: the device module's signature read
  Quit,             // Q: write both settings files
  QuitKeepSettings, // Ctrl-Q: leave the program's settings file as it was
};

// What the key table's conditions may look at.
struct MenuState {
  int RomType = 0;
  bool MachineTypeFixed = false;  // MachineType 1
  bool buffer_available = true;   // buffer size other than 0
  bool service_flag = false;
  bool device_switch = false;  // a switch of the device module the menu shows (epm7032-cpld: ID check off)
  int type_class = 0;          // a class of the selected type that chooses menu lines and keys (pz5032-cpld)
  std::string device_note;     // a text of the device module behind a line (max5000-cpld: the Vmarg level)
};

using MenuCondition = std::function<bool(const MenuState&)>;

struct MenuKey {
  std::uint16_t key = 0;  // upper-case letter, digit, or a control code
  MenuAction action = MenuAction::None;
  MenuCondition when;     // empty: always
};

// One text of the menu area; a line with alternatives shows the first whose condition holds.
struct MenuLine {
  int row = 0;
  std::string text;
  MenuCondition when;          // empty: always
  std::string otherwise;       // shown when the condition fails
  std::uint8_t attribute = 0;  // 0: the menu area's attribute
  std::uint8_t mono_attribute = 0;
  bool with_device_note = false;  // the state's device_note follows the text
};

enum class EchoRule {
  AllButCrLfEsc,  // large frames
  AllButCrLf,     // gal16v8-pld
  DigitsCapitals, // digits 1-9 and capital letters
  LettersDigits,
  PrintableOnly,  // other keys ignored entirely
};

enum class PromptForm {
  RewriteRow,  // clear the row, write "Select function ? " before every key
  TwoCells,    // prompt once per screen; clear columns 18 and 19 before every key
};

// What an X read at the prompt starts.
enum class XPrefix {
  None,
  InternalMenu,        // z opens the internal menu; another key is dispatched as if typed alone
  InternalMenuOnly,    // z opens the internal menu; another key is ignored
  SignatureRead,       // y opens the signature read; the key is then dispatched as if typed alone
};

enum class BufferGate {
  None,
  Beep,         // refused keys sound the error beep
  WarningBox,   // refused keys show the memory warning box
};

inline constexpr const char* kPromptText = "Select function ? ";

struct MainMenu {
  std::vector<MenuLine> lines;
  std::vector<MenuKey> keys;
  std::string redraw_after;      // keys after which the whole main screen is redrawn
  EchoRule echo = EchoRule::AllButCrLfEsc;
  PromptForm prompt_form = PromptForm::RewriteRow;
  std::string prompt_text = kPromptText;
  int prompt_row = 24;
  bool ledoff_before_key = false;
  bool ctrl_q_quits = false;
  // U, I, u toggles the service flag; after U the prompt is shown again unless told not to.
  bool service_sequence = false;
  bool service_prompt_again = true;
  XPrefix x_prefix = XPrefix::None;
  bool redraw_after_internal_menu = false;
  BufferGate buffer_gate = BufferGate::None;
  std::optional<MemoryWarningBox> warning_box;  // BufferGate::WarningBox's (none: the error beep)
  std::string gate_allows;       // keys accepted while no buffer is available
};

inline constexpr std::uint16_t kCtrlQ = 0x11;

// Folds a-z to A-Z; other values unchanged.
std::uint16_t fold_key(std::uint16_t key);
// Whether the key is echoed behind the prompt under the rule.
bool echoes(EchoRule rule, std::uint16_t key);
// The action the key leads to in this state (None for keys outside the table or whose
// condition fails).
MenuAction dispatch(const MainMenu& menu, std::uint16_t folded_key, const MenuState& state);
// Whether the whole main screen is redrawn after the key.
bool redraws_after(const MainMenu& menu, std::uint16_t folded_key);
// Whether the key gets through the buffer gate in this state.
bool passes_buffer_gate(const MainMenu& menu, std::uint16_t folded_key, const MenuState& state);

}  // namespace shell
