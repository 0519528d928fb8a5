#include "operations/sets.hpp"

#include "operations/flows.hpp"
#include "operations/sequence.hpp"
#include "catalog/names.hpp"
#include "operations/desc_helpers.hpp"

namespace operations {



namespace {

// The screen set of each deliverable that has one.
struct SetRow {
  catalog::Names names;
  ScreenSet (*make)(std::string_view deliverable);
};

constexpr SetRow kSets[] = {
    {.names = "tms370-mcu", .make = [](std::string_view) { return part_choice_set(); }},
    {.names = "gal16v8-pld gal20v8-pld palce16v8-pld palce20v8-pld",
     .make = [](std::string_view) { return gang_set(GangAuto::Model); }},
    {.names = "gal22v10-pld", .make = [](std::string_view) { return gang_set(GangAuto::SecurityBelowBox); }},
    {.names = "max5000-cpld eps464-pld epm7032-cpld epm7000-cpld upd78p-mcu upd75p-mcu x2212-novram cdp18u42-prom plv2500-pld plv5000-pld", .make = pof_set},
    {.names = "lsi1000-cpld lsi2000-cpld lsi3000-cpld gal26cv12-pld pml2852-pld pml2552-pld cy7c330-pld cy7c361-pld ticpal16l8 "
              "phd48n22-pld pal16l8d-pal pls105-fpls pls100-fpla plhs473-pla mapl-pld",
     .make = fuse_map_set},
    {.names = "upd71p301-mcu z86e40-mcu mc68701-mcu hd63701-mcu cop87l-mcu cop8sa-mcu 82hs-prom mb7100-prom cy7c27x-prom "
              "hd4074-mcu hd4074418-mcu hd6475208-mcu tmp47p20x-mcu tmp47p-mcu hd647180-mcu mcu-87c552 97c100-mcu 87c751-mcu 87c196-mcu 8748-mcu "
              "st62t-mcu m34250-mcu",
     .make = mcu_set},
};

}  // namespace

std::optional<ScreenSet> screen_set_for(std::string_view deliverable) {
  if (const SetRow* row = catalog::first_row(kSets, deliverable)) return row->make(deliverable);
  return std::nullopt;
}

void run_screen(Desk& desk, const ScreenEntry& entry) {
  const ScreenDesc& desc = entry.desc;
  switch (entry.flow) {
    case Flow::Sequence:
      sequence_manu(desk, desc);
      return;
    case Flow::PartChoiceProgram:
      sequence_manu(desk, desc,
                    {[](OperationScreen& s) { return RomTypeChoice(s, s.window().prompt_row(), s.window().first_column()); },
                     [&] { return entry.variants.at(desk.parts.Choice == 1 ? 1 : 0); }});
      return;
    case Flow::PartChoiceVerify:
      sequence_manu(desk, desc, {{}, [&] {
                                   const int r = desk.parts.RomType;
                                   return entry.variants.at(r >= 0 && r <= 2 ? std::size_t(r) : 0);
                                 }});
      return;
    case Flow::PartChoiceAuto: part_choice_auto(desk, entry); return;
    case Flow::LoopVerify: loop_verify(desk, entry); return;
    case Flow::Auto7000E: auto_7000e(desk, entry); return;
    case Flow::GangAuto: gang_auto(desk, entry); return;
    case Flow::LsiAuto: lsi_auto(desk, entry); return;
    case Flow::ImageDisplay: image_display(desk, entry); return;
    case Flow::Display7000E: display_7000e(desk, entry); return;
    case Flow::DeviceListing: device_listing(desk, entry); return;
    case Flow::PromptedListing: prompted_listing(desk, entry); return;
    case Flow::JedecDisplay: jedec_display(desk, entry); return;
    case Flow::Compare: compare_screen(desk, entry); return;
    case Flow::BufferListing: buffer_listing(desk, entry); return;
    case Flow::Own:
      if (entry.own) entry.own(desk);
      return;
  }
}

void refuse_operation(console::Console& console, int row, int column) {
  put_text(console, row, column, device::kRefusedText, kErrorAttr);
  console.errbeep();
  console.getkey();
}

bool run_screen(Desk& desk, const ScreenSet& set, Screen screen) {
  const ScreenEntry* entry = set.find(screen);
  if (!entry) return false;
  run_screen(desk, *entry);
  return true;
}

}  // namespace operations
