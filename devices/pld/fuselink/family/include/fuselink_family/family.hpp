#pragma once
// The family the fuse-link programs share: the names-only type set-up over the
// program's type rows, its module, a blank fuse-link part of the selected type (or the
// part DEVPROG_SIM_CHIP describes), the program's operation screens with its device
// listing (D), the buffer listing (7), the fuse map and its editor. What differs
// between the programs is a LinkProgram.

#include <functional>
#include <memory>
#include <string>

#include "console/buffer.hpp"
#include "console/fuse_display.hpp"
#include "device/type_tables.hpp"
#include "fuselink/editors.hpp"
#include "fuselink/module.hpp"
#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"

namespace fuselink_family {

using fuselink::LinkModule;
using fuselink::SelectedType;

enum class ListingForm : std::uint8_t {
  Starred70,  // "L%05u ", 70 fuses, a new line of seven blanks, the rest and "*"
  Plain,      // "L%05d " and the row's fuses
  StarredRows,  // "L%05d ", the row's fuses and "*"
  AndOrRows,    // "L%05d :", the AND fuses, a new line of eight blanks, the OR fuses, "*"
  Colon72,      // "L%05u :", the fuses with a new line of eight blanks before every 72nd, "*"
};

// Where the device listing checks the adaptor and what a wrong one shows.
enum class DisplayForm : std::uint8_t {
  FullScreenMessage,  // " The PAC inserted is not correct ! " and "Press any key to continue..."
  TwoRows,            // the message on row 0, "Press any key to continue..." on row 1
  UnderHeader,        // after "Press <ESC> to terminate display", with errbeep; also key 7
};

struct LinkProgram {
  std::string deliverable;
  device::TypeTables<fuselink::LinkTypeRow> tables;
  std::string jedec_prefix;  // before the type name on the file's device line
  std::function<std::unique_ptr<LinkModule>(shell::Program&, SelectedType)> make_module;
  std::function<std::string(const fuselink::LinkTypeRow&)> part_model;  // the blank part of a type
  // What is wrong with the type rows (the family's own check where its variants carry levels).
  std::vector<std::string> (*row_faults)(const device::TypeTables<fuselink::LinkTypeRow>&) = fuselink::row_faults;
  ListingForm listing = ListingForm::Plain;
  DisplayForm display = DisplayForm::TwoRows;
  int device_listing_wait_ms = 0;
  const char* device_heading = "\nDisplay device content by JEDEC format\n";
  console::fuse::DisplayOptions buffer_listing = {};
  bool array_editor_is_device1 = false;  // the menu's "1" is the module's editor (the grid)
  // The fuse-map menu's editors of the selected type (none: the frame's).
  std::function<void(const fuselink::EditorContext&, console::fuse::EditorHooks&)> editors;
  // What the program changes in the fuse-map set: its screens and prompt rules.
  std::vector<operations::SetChange> screens;
};

std::unique_ptr<programs::Family> link_family(LinkProgram program);

// The small JEDEC frame of the PLS and PLHS fuse-link arrays: the fuse-link menu, the
// page-0 style file, settings and zone forms, a 16 KB fuse map; the fuse menu, grid,
// DOS shell and port are each program's.
shell::ProgramProfile fpla_profile(std::string deliverable);

// The listing lines of an image in the form: the rows, then a line for each option group.
std::vector<std::string> listing_lines(const console::Buffer& image, const fuselink::LinkTypeRow& type, ListingForm form);

}  // namespace fuselink_family
