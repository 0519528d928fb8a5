#include "console/screen_profile.hpp"

#include "catalog/deliverables.hpp"

namespace console {

namespace {

// Applied in order over the family preset.
constexpr catalog::Change<ScreenProfile> kRows[] = {
    // video detection
    {.names = "tms370-mcu-group", .apply = [](ScreenProfile& p) { p.detect_machine_type = true; }},
    {.names = "memory-card psd3xx-periph psd4xx-periph hc705c-mcu peel22cv10 mc68705-mcu peel18cv8",
     .apply = [](ScreenProfile& p) { p.detect_applies_bw = false; }},
    {.names = "plsi-cpld",
     .apply = [](ScreenProfile& p) {
       p.pc98 = Pc98Test::Computer;
       p.detect_pc98 = Pc98Video::Silent;
       p.detect_fixed_on_computer_0 = true;
       p.attrib = AttribForm::Plsi;
       p.cursor = CursorForm::Locate;
     }},
    {.names = "pz5032-cpld",
     .apply = [](ScreenProfile& p) {
       p.pc98 = Pc98Test::PortKind;
       p.detect = VideoDetect::Page0;
       p.detect_pc98 = Pc98Video::SegmentOnly;
       p.pc98_corners = Pc98Corners::Set98;
       p.cursor = CursorForm::BiosShape;
     }},

    // attrib
    {.names = "memory-card eprom-27c512 psd3xx-periph eprom16-40pin eprom-32pin psd4xx-periph 27c800-eprom "
              "27c160-eprom 27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu hc705c-mcu 8748-mcu m34250-mcu "
              "z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu mc68705-mcu hd6475208-mcu hd4074418-mcu "
              "upd71p301-mcu peel22cv10 peel18cv8",
     .apply = [](ScreenProfile& p) { p.attrib = AttribForm::BiosPair; }},
    {.names = "gal22v10-pld gal26cv12-pld gal16v8-pld gal20v8-pld palce20v8-pld palce16v8-pld lsi3000-cpld "
              "lsi2000-cpld lsi1000-cpld",
     .apply = [](ScreenProfile& p) { p.attrib = AttribForm::BiosSingleMono; }},
    {.names = "pal16l8d-pal", .apply = [](ScreenProfile& p) { p.attrib = AttribForm::ClearBlink; }},

    // clscrn, put_color
    {.names = "flash-28f400 flash-29f1610", .apply = [](ScreenProfile& p) { p.clscrn_uses_normal = true; }},
    {.names = "mapl-pld", .apply = [](ScreenProfile& p) { p.put_color = PutColorForm::Always; }},

    // cursor_on, cursor_off
    {.names = "epm7128e-7160e epm7192e-7256e memory-card eprom-27c512 hc705b5-mcu psd3xx-periph eprom-32pin "
              "psd4xx-periph 27c800-eprom 27c160-eprom hc705c-mcu hc705l-mcu hc705sr3-mcu peel22cv10 "
              "mc68705-mcu hc711g5-mcu",
     .apply = [](ScreenProfile& p) { p.cursor = CursorForm::BiosShape; }},
    {.names = "27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu "
              "hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu",
     .apply = [](ScreenProfile& p) { p.cursor = CursorForm::Locate; }},

    // window3, put_hex, savescrn
    {.names = "eprom-32pin eprom16-40pin 27c800-eprom 27c160-eprom eprom-27c512 27c512-gang",
     .apply = [](ScreenProfile& p) { p.window3 = Window3Form::JoinLeft; }},
    {.names = "psd3xx-periph psd4xx-periph hc705c-mcu peel22cv10 mc68705-mcu peel18cv8",
     .apply = [](ScreenProfile& p) { p.window3 = Window3Form::Style2Double; }},
    {.names = "memory-card", .apply = [](ScreenProfile& p) { p.window3 = Window3Form::MemoryCard; }},
    {.names = "tms370-mcu-group", .apply = [](ScreenProfile& p) { p.put_hex_space = false; }},
    {.names = "memory-card psd3xx-periph psd4xx-periph hc705c-mcu mc68705-mcu",
     .apply = [](ScreenProfile& p) { p.savescrn = SaveForm::Blank; }},
    {.names = "eprom-27c512", .apply = [](ScreenProfile& p) { p.savescrn = SaveForm::Copy; }},

    // getkey, testkey, read_key
    {.names = "h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu "
              "hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu",
     .apply = [](ScreenProfile& p) { p.getkey = GetkeyForm::BiosLoop; }},
    {.names = "flash-28f400 eeprom-28c256 upd75p-mcu x2212-novram flash-29f1610",
     .apply = [](ScreenProfile& p) {
       p.getkey = GetkeyForm::DropExtended;
       p.testkey = TestkeyForm::Bios;
     }},
    {.names = "eprom-27c512 eprom16-40pin eprom-32pin 27c800-eprom 27c160-eprom 27c512-gang",
     .apply = [](ScreenProfile& p) { p.getkey = GetkeyForm::DropExtended; }},
    {.names = "flash-28f400 flash-29f1610", .apply = [](ScreenProfile& p) { p.getkey_zero_after_drop = true; }},
    {.names = "dram-simm-test eprom-27c512", .apply = [](ScreenProfile& p) { p.read_through_flag = false; }},
    {.names = "epm7128e-7160e epm7192e-7256e mcu-87c552 hc705b5-mcu 87c51-mcu 97c100-mcu 87c751-mcu "
              "hc705l-mcu 87c196-mcu cy7c27x-prom hc705sr3-mcu hc705bd3-mcu hc711g5-mcu",
     .apply = [](ScreenProfile& p) { p.getkey = GetkeyForm::KbHitZero; }},
    {.names = "cpld-mach5 mach-cpld atf1500-cpld cy7c370-cpld cy7c330-pld atf22v10-pld cy7c361-pld",
     .apply = [](ScreenProfile& p) { p.getkey = GetkeyForm::DirectConsole; }},
    {.names = "memory-card", .apply = [](ScreenProfile& p) { p.getkey_scan_word = true; }},
    {.names = "memory-card eprom-27c512 psd3xx-periph eprom16-40pin eprom-32pin psd4xx-periph 27c800-eprom "
              "27c160-eprom 27c512-gang hc705c-mcu peel22cv10 mc68705-mcu peel18cv8",
     .apply = [](ScreenProfile& p) { p.read_key = ReadKeyForm::Pair; }},

    // errbeep
    {.names = "epm7128e-7160e epm7192e-7256e memory-card cpld-xc9500 hc705b5-mcu xc7200-epld hc705k1-mcu "
              "psd3xx-periph eprom16-40pin eprom-32pin psd4xx-periph 27c800-eprom 27c160-eprom xc73108-epld "
              "pls105-fpls hc705c-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu mc68705-mcu "
              "hc711g5-mcu pml2852-pld pml2552-pld pls100-fpla plhs473-pla",
     .apply = [](ScreenProfile& p) {
       p.errbeep_pause_ms = 63;
       p.errbeep_pause_after_third = true;
     }},
    {.names = "mcs-51 cy7c27x-prom",
     .apply = [](ScreenProfile& p) { p.errbeep_pause_ms = 20; }},
    {.names = "ep1810-epld epx780-cpld ep324-epld ep1210-epld phd48n22-pld",
     .apply = [](ScreenProfile& p) { p.errbeep_pause_after_third = true; }},

    // getline
    {.names = "memory-card eprom-27c512 psd3xx-periph eprom16-40pin eprom-32pin psd4xx-periph 27c800-eprom "
              "27c160-eprom 27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu hc705c-mcu 8748-mcu m34250-mcu "
              "z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu mc68705-mcu hd6475208-mcu hd4074418-mcu "
              "upd71p301-mcu",
     .apply = [](ScreenProfile& p) { p.getline_drop_after_zero = true; }},
    {.names = "nm95-eeprom", .apply = [](ScreenProfile& p) { p.getline_nm95_keys = true; }},

    // converters
    {.names = "cpld-xc9500 xc7200-epld xc73108-epld", .apply = [](ScreenProfile& p) { p.hex_reversed = true; }},
    {.names = "mcs-51", .apply = [](ScreenProfile& p) { p.asc2hex_upper_only = true; }},
};

}  // namespace

ScreenProfile direct_video_preset() { return ScreenProfile{}; }

ScreenProfile box_table_preset() {
  ScreenProfile p;
  p.family = Family::BoxTable;
  p.detect_pc98 = Pc98Video::Silent;
  p.display = DisplayForm::Raw;
  p.attrib = AttribForm::Word;
  p.clscrn = ClscrnForm::BlankArea;
  p.scroll = ScrollForm::BiosCellFill;
  p.put_color = PutColorForm::Word;
  p.window = WindowForm::Drawbox;
  p.pc98_corners = Pc98Corners::Set98;
  p.getkey = GetkeyForm::DropExtended;
  p.testkey = TestkeyForm::Bios;
  return p;
}

ScreenProfile page0_preset() {
  ScreenProfile p = box_table_preset();
  p.family = Family::Page0;
  p.pc98 = Pc98Test::None;
  p.detect = VideoDetect::Page0;
  p.detect_pc98 = Pc98Video::None;
  p.print = PrintForm::Page0;
  p.cursor = CursorForm::BiosShape;
  p.title_from_colorset = false;
  p.getkey = GetkeyForm::DirectConsole;
  p.testkey = TestkeyForm::DosOrBios;
  p.getline_echo = EchoForm::Page0Writer;
  return p;
}

ScreenProfile bios_cursor_preset() {
  ScreenProfile p;
  p.family = Family::BiosCursor;
  p.pc98 = Pc98Test::None;
  p.detect_pc98 = Pc98Video::None;
  p.attrib = AttribForm::BiosSingle;
  p.pair_order = PairOrder::ColourMono;
  p.clscrn = ClscrnForm::BiosCursor;
  p.scroll = ScrollForm::BiosFill;
  p.cursor = CursorForm::OffOnly;
  p.window = WindowForm::LocatePutch;
  p.getkey = GetkeyForm::StatusThenBios;
  return p;
}

namespace {

struct FamilyRow {
  catalog::Names names;
  ScreenProfile (*preset)();
};

constexpr FamilyRow kFamilies[] = {
    {.names = "direct-video", .preset = direct_video_preset},
    {.names = "box-table", .preset = box_table_preset},
    {.names = "page-0", .preset = page0_preset},
    {.names = "bios-cursor", .preset = bios_cursor_preset},
};

}  // namespace

std::vector<std::string_view> profile_table_names() {
  std::vector<std::string_view> all = catalog::named_deliverables(kFamilies);
  for (std::string_view name : catalog::named_deliverables(kRows)) all.push_back(name);
  return all;
}

std::optional<ScreenProfile> screen_profile_for(std::string_view deliverable) {
  const FamilyRow* family = catalog::first_row(kFamilies, deliverable);
  if (!family) return std::nullopt;
  ScreenProfile p = family->preset();
  catalog::apply_changes<ScreenProfile>(kRows, deliverable, p);
  return p;
}

}  // namespace console
