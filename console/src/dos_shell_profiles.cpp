// The DOS shell and editor command forms of every deliverable: the screen-layer family
// gives the base, the rows below change single forms.

#include "catalog/deliverables.hpp"
#include "console/dos_shell.hpp"
#include "catalog/names.hpp"

namespace console {
namespace {

using Options = DosShellOptions;

// Exceptions to the screen-layer family's base.
constexpr catalog::Names kBoxTableCanFind = "ticpal16l8 dram-simm-test";
constexpr catalog::Names kNoKeyAfterEveryFailure = "plv5000-pld";
constexpr catalog::Names kNoRedetectAfterChild = "tms370-mcu-group flash-28f400 flash-29f1610";

constexpr catalog::Change<Options> kRows[] = {
    {.names = "interpreter-shell", .apply = [](Options& o) { o.start = ShellStart::ThroughInterpreter; }},
    {.names = "dram-simm-test", .apply = [](Options& o) { o.redetect_after_child = true; }},

    {.names = "pls105-fpls plsi-cpld pml2852-pld pml2552-pld plhs473-pla",

     .apply = [](Options& o) { o.banner = "Type EXIT to return to Programmer menu."; }},
    {.names = "memory-card eprom-32pin 27c800-eprom 27c160-eprom",
     .apply = [](Options& o) { o.banner = "Type EXIT to return to programmer menu"; }},
    {.names = "peel22cv10", .apply = [](Options& o) { o.banner = "Type EXIT to return to Programmer"; }},
    {.names = "peel18cv8", .apply = [](Options& o) { o.banner = "Type EXIT to return to Programmer "; }},
    {.names = "dram-simm-test", .apply = [](Options& o) { o.banner = "Type EXIT to return to main menu "; }},

    {.names = "h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu "

              "hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu memory-card eprom-27c512 eprom16-40pin "

              "eprom-32pin 27c800-eprom 27c160-eprom 27c512-gang hc711-mcu 68hc811-mcu plsi-cpld",

     .apply = [](Options& o) { o.not_found = "\n %s can't be found "; }},
    {.names = "mcs-51 cy7c27x-prom",
     .apply = [](Options& o) {
       o.not_found = " %s can'nt be found\n";
       o.no_memory = "NOT ENOUGH MEMORY TO EXECUTE DOS SHELL\n";
       o.after_not_found = "         Press any key to return...";
       o.after_no_memory = "            Press any key to return...";
       o.banner_then_row1 = true;
     }},
    {.names = "pz5032-cpld", .apply = [](Options& o) { o.not_found = "\n %s cannot be found "; }},
    {.names = "cpld-mach5 mach-cpld atf1500-cpld cy7c370-cpld cy7c330-pld atf22v10-pld cy7c361-pld "
              "pz5032-cpld dram-simm-test peel22cv10 peel18cv8 hc711-mcu mapl-pld ep1810-epld pls105-fpls "
              "gal22v10-pld 68hc811-mcu gal26cv12-pld epx780-cpld gal16v8-pld gal20v8-pld palce20v8-pld "
              "palce16v8-pld pml2852-pld pml2552-pld lsi3000-cpld ep324-epld pls100-fpla lsi2000-cpld "
              "lsi1000-cpld ep1210-epld plhs473-pla pal16l8d-pal phd48n22-pld",
     .apply = [](Options& o) { o.no_memory = "\n NOT ENOUGHE MEMORY TO EXECUTE DOS SHELL "; }},

    // The editor's "." command.
    {.names = "max5000-cpld flash-28f400 eeprom-28c256 flash-29f1610 eps464-pld epm7000-cpld tms370-mcu "
              "pic12c5xx-mcu epm7032-cpld upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram nm95-eeprom "
              "cdp18u42-prom",
     .apply = [](Options& o) {
       o.command = CommandRun::Interpreter;
       o.after = CommandAfter::ClearScreen;
     }},
    {.names = "mcs-51 cy7c27x-prom",
     .apply = [](Options& o) {
       o.unknown_command = "\nUnknown command";
       o.not_started = "\nFile not found or Argument error";
       o.newline_before_run = false;
       o.after = CommandAfter::Redetect;
     }},
    {.names = "cy7c27x-prom", .apply = [](Options& o) { o.after = CommandAfter::Nothing; }},
    {.names = "memory-card",
     .apply = [](Options& o) {
       o.keep_screen = true;
       o.beep_after_messages = true;
     }},
    {.names = "cpld-mach5 mach-cpld mapl-pld ep1810-epld pls105-fpls gal22v10-pld gal26cv12-pld atf1500-cpld "
              "cy7c370-cpld pz5032-cpld cy7c330-pld plsi-cpld epx780-cpld gal16v8-pld gal20v8-pld plv2500-pld "
              "peel22cv10 atf22v10-pld palce20v8-pld palce16v8-pld plv5000-pld pml2852-pld pml2552-pld "
              "lsi3000-cpld ep324-epld pls100-fpla lsi2000-cpld lsi1000-cpld peel18cv8 ep1210-epld "
              "plhs473-pla cy7c361-pld pal16l8d-pal ticpal16l8 phd48n22-pld dram-simm-test",
     .apply = [](Options& o) { o.command = CommandRun::None; }},
};

}  // namespace

std::vector<std::string_view> dos_shell_table_names() { return catalog::named_deliverables(kRows); }

std::optional<DosShellOptions> dos_shell_options_for(std::string_view deliverable,
                                                     const std::optional<ScreenProfile>& screen) {
  if (!catalog::is_deliverable(deliverable)) return std::nullopt;
  Options o;
  const Family family = screen ? screen->family : Family::BiosCursor;
  const bool box_table_cant = family == Family::BoxTable && !kBoxTableCanFind.contains(deliverable);
  if (family != Family::DirectVideo && !box_table_cant) o.not_found = "\n %s can'nt be found ";
  if (family == Family::DirectVideo) {
    o.key_after_any_failure = !kNoKeyAfterEveryFailure.contains(deliverable);
    o.redetect_after_child = !kNoRedetectAfterChild.contains(deliverable);
  }
  catalog::apply_changes<Options>(kRows, deliverable, o);
  return o;
}

}  // namespace console
