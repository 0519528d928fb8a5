// The I/O base-address menu of every deliverable: the form of its group, then the
// texts and single forms its rows change.

#include "catalog/deliverables.hpp"
#include "console/io_menu.hpp"
#include "catalog/names.hpp"

namespace console {
namespace {

using Options = IoMenuOptions;

constexpr catalog::Names kEprom27 =
    "eprom-27c512 27c800-eprom 27c160-eprom 27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu "
    "m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu "
    "upd71p301-mcu";
constexpr catalog::Names kGalGroup =
    "mapl-pld gal22v10-pld gal26cv12-pld gal16v8-pld gal20v8-pld palce20v8-pld palce16v8-pld "
    "lsi3000-cpld lsi2000-cpld lsi1000-cpld pal16l8d-pal";
constexpr std::string_view kAbsentShort = "-- Programmer does not exist --";

void stored_table(Options& o) {
  o.list = IoList::Table;
  o.probe = IoProbe::EveryPass;
  o.leave = {true, true};
}

constexpr catalog::Change<Options> kRows[] = {
    // Groups beyond the screen-layer families.
    {kEprom27,
     [](Options& o) {
       stored_table(o);
       o.printer_lines = PrinterLines::Never;
       o.exists = "   --- Programmer   exists ---   ";
     }},
    {.names = "eprom16-40pin eprom-32pin",
     .apply = [](Options& o) {
       stored_table(o);
       o.printer_lines = PrinterLines::Never;
       o.probe = IoProbe::AfterSelection;
     }},
    {.names = "memory-card",
     .apply = [](Options& o) {
       stored_table(o);
       o.printer_lines = PrinterLines::Never;
       o.window_left = 39;
       o.line_column = 40;
       o.leave = {false, true};
     }},
    {.names = "tms370-mcu nm95-eeprom pic12c5xx-mcu",
     .apply = [](Options& o) {
       o.hooks = PrinterHooks::Programmer2or3;
       o.leave = {true, false};
     }},
    {.names = "dram-simm-test", .apply = [](Options& o) { o.probe = IoProbe::AfterSelection; }},
    {kGalGroup,
     [](Options& o) {
       o.leave = {false, true};
       o.exists = "--  Programmer   exists   --   ";
       o.absent = kAbsentShort;
     }},
    {.names = "pz5032-cpld",
     .apply = [](Options& o) {
       o.list = IoList::PortKindWord;
       o.hooks = PrinterHooks::PortKind0;
       o.probe = IoProbe::EveryPass;
       o.leave = {true, true};
       o.exists = "-----  Programmer exists  -----";
       o.absent = kAbsentShort;
       o.answer_column = 43;
       o.prompt = "Select number ?   ";
       o.prompt_cursor_column = 57;
     }},
    {.names = "plsi-cpld",
     .apply = [](Options& o) {
       o.list = IoList::ComputerWord;
       o.hooks = PrinterHooks::Computer3;
       o.probe = IoProbe::AfterSelection;
       o.leave = {false, false};
       o.exists = "--    Programmer   exists    --";
       o.absent = kAbsentShort;
     }},

    // Texts of the window.
    {.names = "memory-card eprom16-40pin eprom-32pin epm7128e-7160e epm7192e-7256e hc705b5-mcu psd3xx-periph "
              "psd4xx-periph hc705c-mcu hc705l-mcu hc705sr3-mcu peel22cv10 mc68705-mcu hc711g5-mcu peel18cv8",
     .apply = [](Options& o) { o.exists = "    --- Programmer exists ---    "; }},
    {.names = "cpld-xc9500 xc7200-epld hc705k1-mcu xc73108-epld pls105-fpls 68hc811-mcu 97c100-mcu "
              "hc705bd3-mcu pml2852-pld pml2552-pld ep324-epld pls100-fpla ep1210-epld plhs473-pla "
              "phd48n22-pld ep1810-epld epx780-cpld",
     .apply = [](Options& o) {
       o.exists = "--- Programmer      exists ---   ";
       o.exists_mono = "--- Programmer      exists ---";
     }},
    {.names = "ep1810-epld epx780-cpld",
     .apply = [](Options& o) { o.absent_mono = "--- Programmer does not exist --"; }},
    {.names = "hc711-mcu", .apply = [](Options& o) { o.exists = "--- Programmer exists ---        "; }},
    {.names = "mapl-pld", .apply = [](Options& o) { o.prompt = "Select which number ? "; }},
};

}  // namespace

std::vector<std::string_view> io_menu_table_names() { return catalog::named_deliverables(kRows); }

std::optional<IoMenuOptions> io_menu_options_for(std::string_view deliverable,
                                                 const std::optional<ScreenProfile>& screen) {
  if (!catalog::is_deliverable(deliverable)) return std::nullopt;
  Options o;
  switch (screen ? screen->family : Family::BiosCursor) {
    case Family::DirectVideo:
      stored_table(o);
      break;
    case Family::BoxTable:
      stored_table(o);
      o.list_row = 12;
      o.printer_lines = PrinterLines::Programmer2;
      o.printer_row = 13;
      o.exists = "--- Programmer exists ---        ";
      break;
    case Family::Page0:
      o.list = IoList::Computed;
      o.probe = IoProbe::EveryPass;
      o.line_feed_leaves = false;
      o.leave = {true, true};
      o.exists = "--  Programmer       exists  --";
      o.absent = kAbsentShort;
      o.prompt = "Select number ?   ";
      o.prompt_cursor_column = 57;
      break;
    case Family::BiosCursor:
      o.list = IoList::ComputedSplit;
      o.probe = IoProbe::AfterKey;
      o.leave = {true, true};
      break;
  }
  catalog::apply_changes<Options>(kRows, deliverable, o);
  return o;
}

}  // namespace console
