#pragma once
// A program's operation screens: one set of screens as data, with the flow that runs
// each screen; the sets the families share (part-choice, POF, gang, fuse-map, MCU).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "operations/desk.hpp"
#include "operations/listings.hpp"
#include "operations/screen_desc.hpp"

namespace operations {

enum class Screen : std::uint8_t {
  Program, Verify, Auto, Read, Blank, Erase, Security, LockBit, LoopVerify, LoopRead, Display, Compare, BufferListing,
  RcOscillator, RamProtect,  // z86e40-mcu's option bits
};

// The logic a screen runs over its data; most screens are a plain sequence.
enum class Flow : std::uint8_t {
  Sequence,
  PartChoiceProgram,  // the memory-part choice, then the steps of the chosen part
  PartChoiceVerify,   // the steps of the type's parts
  PartChoiceAuto,     // blank, erase, program, verify part by part
  LoopVerify,         // verify again and again after each pass
  Auto7000E,
  GangAuto,
  LsiAuto,
  ImageDisplay,       // the device read into an image of the buffer, then listed
  Display7000E,
  DeviceListing,      // the device listed byte by byte on the whole screen
  WindowedListing,    // a window while the device is checked, then the listing on the whole screen
  PromptedListing,    // a prompt, then the device listed from the zone (each part in turn)
  JedecDisplay,       // the device's fuse rows in JEDEC form
  Compare,
  BufferListing,
  Own,                // the family's own screen (ScreenEntry::own)
};

// The device listings and the compares: what is shown where.
struct ListingDesc {
  std::string header = "Press <ESC> to stop displaying";
  int header_row = 0;
  int pause_before_ms = 0;
  DumpForm form;
  std::string end_text = "\nPress any key to continue";
  bool panels_after = false;  // status panel and TARGET ZONE redrawn after the key
  bool by_parts = false;      // each memory part of the type, the second while the first ran to its end
  bool words = false;         // two bytes a device word: read from byte 2 x the device start, lines by word address
  // Two passes over the device addresses from the device start to its end, the second
  // (after a blank line, when the first ran to its end) listed this much higher
  // (m34250-mcu: the low parts, then the high parts 1000h higher); 0: one pass over the zone.
  std::uint32_t second_pass_offset = 0;
  int wrong_adaptor_row = 0;
  // The module's device check first, with this selector (device listing): a refusal,
  // which the module has told, ends the listing after a key at this line.
  std::optional<device::Selector> device_check;
  std::string device_check_refused = "press any key to continue.";
  // JEDEC display
  std::string fuse_line = "L%05d ";
  int wrap_after = 0;          // a row longer than this many fuses continues on a new line
  std::string continuation;    // that line's start (empty: fuse_line with its fuse number)
  int read_error_code = -1;    // the device read's failure (-1: 2, or 0 with read_ok_when_nonzero; the
                               // 7000E display: 2 and 3)
  std::string read_error = "Device error & can't display device content !";
  std::string wrong_adaptor = kWrongAdaptor;
  bool read_ok_when_nonzero = false;  // the device read gives non-zero when it succeeded
  // What a device listing shows, at the top left with errbeep, for the codes the part's
  // read set-up gives (a jumper test).
  std::vector<std::pair<int, std::string>> code_texts;
  std::vector<int> module_reported;  // codes the module writes itself (report_result), at (1, 0)
};

struct CompareDesc {
  StepText running{"Comparing now..."};
  int running_row = 12;
  std::string entry = "%04lX:%02hX - (%04lX:%02hX) , ";
  std::string header = "Error at :\n";  // the list's first line
  bool buffer_first = false;             // each entry the buffer's address and byte first
  std::string ok_text = " OK ! ";
  std::string after_differences = "\n\nPress any key to back to main menu\n";
  // A part that stopped answering (kNoAnswer): with differences listed, this line before
  // `after_differences`; with none, `no_answer_first` below the running text for
  // `no_answer_ms` before the failures' report writes over it.
  std::string no_answer_listed;
  std::string no_answer_first;
  int no_answer_ms = 0;
  int line_pause_ms = 30;
  bool poll_every_256 = false;   // the abort poll every 256 buffer addresses
  bool esc_after_difference = true;
  bool words = false;            // 16-bit device words against byte pairs of the buffer
  // words: the entry of each byte of a word, with the word's address (empty: `entry` with
  // the byte's address)
  std::vector<std::string> word_entries;
  unsigned high_byte_mask = 0xFF;  // words: the bits of the high byte the part stores
  bool panels_after_ok = false;
  bool by_parts = false;         // each memory part of the type in turn, while no difference
  bool with_data_zone = false;   // then the desk's data zone, bytes read as part 1
  std::vector<KeyTexts> key_texts;  // running texts by key (even and odd buffer bytes)
  // What the screen shows for the codes a part's read gives; any other code that ends the
  // compare shows the no-answer line.
  Report failures;
};

struct ScreenEntry {
  Screen screen = Screen::Program;
  Flow flow = Flow::Sequence;
  ScreenDesc desc;
  ListingDesc listing;
  CompareDesc compare;
  bool blank_first = false;  // Auto7000E: blank check, erase only when it fails
  // PartChoiceProgram: the steps by Choice; PartChoiceVerify: by RomType.
  std::vector<std::vector<Step>> variants;
  // Own: a screen whose logic is the family's (the four-socket EPROM menus).
  std::function<void(Desk&)> own;
};

struct ScreenSet {
  std::string name;  // the set: "part-choice", "POF", "7000E", "gang", "fuse-map", "MCU"
  std::vector<ScreenEntry> screens;
  // The prompt and adaptor rules of the set's screens.
  PromptRule rule;
  AdaptorRule adaptor = AdaptorRule::Always;
  // The value field of the COUNTER box that the device operations write.
  int counter_row = 8, counter_column = 73, counter_digits = 4;

  const ScreenEntry* find(Screen s) const {
    for (const ScreenEntry& e : screens)
      if (e.screen == s) return &e;
    return nullptr;
  }
};

// A screen of a set whose logic is the family's, and a set with such screens after its own.
struct OwnScreen {
  Screen screen;
  std::function<void(Desk&)> run;
};
inline std::optional<ScreenSet> with_own_screens(std::optional<ScreenSet> set, const std::vector<OwnScreen>& own) {
  if (!set) return set;
  for (const OwnScreen& o : own) {
    ScreenEntry e;
    e.screen = o.screen;
    e.flow = Flow::Own;
    e.own = o.run;
    set->screens.push_back(std::move(e));
  }
  return set;
}

// An operation key of a program without operation screens: kRefusedText at (row, column)
// with errbeep, until a key is pressed.
void refuse_operation(console::Console& console, int row, int column);

// Runs one screen; false when the set has none.
bool run_screen(Desk& desk, const ScreenSet& set, Screen screen);
void run_screen(Desk& desk, const ScreenEntry& entry);

// The shared sets, one builder each, with the deliverable's rows applied; a family's
// operation_screens() takes its set from one of these or builds its own.
ScreenSet part_choice_set();
ScreenSet pof_set(std::string_view deliverable);
// The gang auto's security step after a verify result of 1 (some socket failed): as
// after 0, on row 17 (the model screen), or on row 19, below the failing socket's box.
enum class GangAuto : std::uint8_t { Model, SecurityBelowBox };
ScreenSet gang_set(GangAuto form);
ScreenSet fuse_map_set(std::string_view deliverable);
ScreenSet mcu_set(std::string_view deliverable);

}  // namespace operations
