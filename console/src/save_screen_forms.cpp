// The save screen's forms and question texts by deliverable.
#include "catalog/names.hpp"
#include "console/save_screen.hpp"

namespace console {
namespace {

bool among(std::string_view name, const catalog::Names& names) { return names.contains(name); }

// A window from top to row 23 with the title "  SAVE :" on its top line; the questions
// start on the row below it.
SaveScreenForm framed(int top, std::string title = "  SAVE :") {
  SaveScreenForm f;
  f.top = top;
  f.bottom = 23;
  f.title = std::move(title);
  f.title_row = top;
  f.title_column = 41;
  f.title_attr.reset();
  f.name_row = top + 1;
  return f;
}

void status_rows(SaveScreenForm& f, int saving, int overwrite, int result, int closing) {
  f.saving_row = saving;
  f.overwrite_row = overwrite;
  f.result_row = result;
  f.closing_row = closing;
}

SaveScreenForm fullest(std::string_view name) {
  SaveScreenForm f;
  if (among(name, "pic-17c75x pic16-mcu pic17c4x-mcu")) {
    f = framed(11);
    f.overwrite_attr = SaveAttr::pair(0x07, 0x4F);
    status_rows(f, 15, 15, 16, 21);
  } else if (among(name, "cop8sa-mcu 82hs-prom cop87l-mcu mb7100-prom eprom-emulator mc68701-mcu hd63701-mcu")) {
    f = framed(10);
    f.overwrite_attr = SaveAttr::pair(0x07, 0x4F);
    status_rows(f, 14, 14, 15, 20);
    f.escape_ends = false;
  }
  return f;
}

SaveScreenForm zone_window(std::string_view name) {
  SaveScreenForm f = framed(among(name, "eprom-32pin 27c160-eprom") ? 10 : 11);
  if (among(name, "memory-card")) f.left = 39;
  f.saving = "Saving now... ";
  status_rows(f, 14, 14, 15, 20);
  f.overwrite_attr.reset();
  f.escape_ends = false;
  f.range_error_ends_screen = false;
  f.ledoff_on_leave = among(name, "eprom-32pin");
  return f;
}

SaveScreenForm whole_image() {
  SaveScreenForm f = framed(11, " SAVE : ");
  f.title_column = 45;
  f.name_row = 12;
  f.ask_range = false;
  f.refuse_leading_blank = true;
  f.saving = "Saving... ";
  f.saving_before_question = false;
  status_rows(f, 17, 16, 18, 21);
  f.overwrite_attr.reset();
  f.escape_ends = false;
  return f;
}

SaveScreenForm plain(int status_row = 14) {
  SaveScreenForm f = framed(10);
  f.saving = "Saving now... ";
  f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
  f.overwrite_attr.reset();
  f.fold_answer = false;
  f.ok = " OK ! ";
  f.error = "Disk write error ! ";
  f.back = "Or press <CR> to back to main menu ";
  status_rows(f, status_row, status_row, status_row + 1, 20);
  f.range_error_ends_screen = false;
  return f;
}

SaveScreenForm mcs51() {
  SaveScreenForm f = framed(11, " SAVE: ");
  f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
  f.overwrite_attr.reset();
  f.saving_before_question = false;
  status_rows(f, 15, 15, 16, 21);
  f.open_error = SaveOpenError{};
  f.range_error_ends_screen = false;
  return f;
}

// The JEDEC form of the fuse-map programs and its relatives.
SaveScreenForm jedec(std::string_view name) {
  SaveScreenForm f = framed(10, " SAVE : ");
  f.title_column = 45;
  f.ask_range = false;
  f.texts.name = "File name: ";
  f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
  f.overwrite_attr.reset();
  f.saving = "Saving... ";
  f.saving_attr = SaveAttr::word(175);
  f.saving_before_question = false;
  f.fill = 63;
  f.leave_fill = 127;
  f.ok = "Ok ! ";
  f.ok_attr = SaveAttr::word(63);
  f.error = "Disk Error ! ";
  f.error_attr = SaveAttr::word(79);
  f.error_sounds = "e";
  status_rows(f, 14, 13, 15, 20);
  f.escape_ends = false;
  if (among(name, "gal16v8-pld gal20v8-pld gal26cv12-pld gal22v10-pld palce16v8-pld palce20v8-pld plsi-cpld lsi1000-cpld lsi2000-cpld lsi3000-cpld pal16l8d-pal pz5032-cpld epm7128e-7160e epm7192e-7256e"))
    f.error_sounds = "b";
  if (among(name, "mapl-pld")) f.texts.name = " File name : ";
  if (among(name, "pz5032-cpld")) f.texts.name = "File name : ";
  if (among(name, "mapl-pld ep1810-epld epx780-cpld ep1210-epld")) f.error = "Disk Error !";
  return f;
}

SaveScreenForm jedec_seven() {
  SaveScreenForm f = jedec("");
  f.title = " SAVE: ";
  f.saving = "Saving...";
  status_rows(f, 13, 13, 14, 21);
  f.open_error = SaveOpenError{"File open error !", 13, "Press any key to continue.", true};
  f.error = "Save error !";
  f.error_sounds_before = "b";
  f.error_sounds = "bb";
  f.back = "Or press <CR> to back to main menu ";
  f.escape_ends = true;
  return f;
}

// JEDEC programs whose device module writes the file, in a screen of the binary shape.
std::optional<SaveScreenForm> jedec_device_writer(std::string_view name) {
  if (among(name, "peel22cv10 peel18cv8 ticpal16l8")) {
    SaveScreenForm f = framed(10, "  SAVE : ");
    f.ask_range = false;
    f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
    f.overwrite_attr.reset();
    f.saving = among(name, "ticpal16l8") ? "Saving..." : "Saving... ";
    f.saving_before_question = false;
    if (among(name, "ticpal16l8"))
      status_rows(f, 13, 14, 15, 20);
    else
      status_rows(f, 14, 13, 15, 20);
    f.ok = "Ok ! ";
    f.error = "Disk Error ! ";
    f.always_ok = among(name, "ticpal16l8");
    f.escape_ends = false;
    return f;
  }
  if (among(name, "plv2500-pld plv5000-pld")) {
    SaveScreenForm f = plain(12);
    f.ask_range = false;
    f.texts.name = "File name:  ";
    if (among(name, "plv5000-pld")) f.open_error = SaveOpenError{"Disk error !", 12, "", false};
    return f;
  }
  return std::nullopt;
}

SaveQuestionTexts texts(std::string start, std::string end, std::string echo, int digits) {
  SaveQuestionTexts t;
  t.start = std::move(start);
  t.end = std::move(end);
  t.echo = std::move(echo);
  t.digits = digits;
  return t;
}

void bang_errors(SaveQuestionTexts& t, std::string inverted = "End addr. less then start addr. !! ") {
  t.start_out_of_range = t.end_out_of_range = "Out of range !! ";
  t.inverted = std::move(inverted);
}

std::optional<SaveQuestionTexts> question_texts(std::string_view name) {
  if (among(name, "eprom-32pin")) return texts("Start address[%05lX]: ", "End address[%05lX]: ", "%05lX", 5);
  if (among(name, "eprom16-40pin")) return texts("Start byte address[%05lX]: ", "End byte address[%05lX]: ", "%05lX", 5);
  if (among(name, "27c800-eprom")) return texts("Start byte address [%05lX]: ", "End byte address [%05lX]: ", "%05lX", 5);
  if (among(name, "27c160-eprom")) return texts("Start byte address [%06lX]: ", "End byte address [%06lX]: ", "%06lX", 6);
  if (among(name, "memory-card")) return texts("Start address [0000000]: ", "End address [%07lX]: ", "%07lX", 7);
  if (among(name, "psd3xx-periph psd4xx-periph"))
    return texts("Start address [00000]: ", "End address [%05lX]: ", "%05lX", 5);
  if (among(name, "hc705c-mcu mc68705-mcu")) return texts("Start address [0000]: ", "End address [%04lX]: ", "%04lX", 4);
  if (among(name, "hc705b5-mcu hc705k1-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu hc711g5-mcu hc711-mcu 68hc811-mcu")) {
    SaveQuestionTexts t = texts("Start address (%04lX): ", "End address (%04lX): ", "%04lX", 4);
    if (among(name, "hc711-mcu 68hc811-mcu")) bang_errors(t);
    return t;
  }
  if (among(name, "flash-28f400 eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom flash-29f1610")) {
    const bool six = among(name, "flash-28f400 flash-29f1610");
    SaveQuestionTexts t = six ? texts("Start address[%06lX] : ", "End address[%06lX] : ", "%06lX", 6)
                              : texts("Start address[%05lX] : ", "End address[%05lX] : ", "%05lX", 5);
    t.name = "File name:  ";
    bang_errors(t, "End addr. less than start addr. !! ");
    return t;
  }
  if (among(name, "eprom-27c512 27c512-gang st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu h8-otp-mcu tmp47p-mcu")) {
    SaveQuestionTexts t = among(name, "tmp47p-mcu") ? texts("Start address[%05lX]:", "End address[%05lX]:", "%05lX", 5)
                                               : texts("Start address[%04hX]:", "End address[%04hX]:", "%04hX", 4);
    t.name = "File name:  ";
    bang_errors(t);
    return t;
  }
  if (among(name, "mcs-51 cy7c27x-prom")) {
    SaveQuestionTexts t = among(name, "mcu-87c552") ? texts("Start address (%05lX): ", "End   address (%05lX): ", "%05lX", 5)
                                               : texts("Start address (%04lX): ", "End   address (%04lX): ", "%04lX", 4);
    t.end_out_of_range = "Out of range !";
    t.inverted = "End addr. less then start addr. !";
    return t;
  }
  return std::nullopt;
}

std::optional<SaveScreenForm> form_of(std::string_view name) {
  if (among(name, "tms370-mcu-group pic-17c75x pic16-mcu cop8sa-mcu 82hs-prom pic17c4x-mcu cop87l-mcu mb7100-prom eprom-emulator mc68701-mcu hd63701-mcu"))
    return fullest(name);
  if (among(name, "eprom-32pin eprom16-40pin 27c800-eprom 27c160-eprom memory-card psd3xx-periph psd4xx-periph hc705c-mcu mc68705-mcu hc705b5-mcu hc705k1-mcu hc711-mcu 68hc811-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu hc711g5-mcu"))
    return zone_window(name);
  if (among(name, "xc7200-epld xc73108-epld cpld-xc9500")) return whole_image();
  if (among(name, "flash-28f400 eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom eprom-27c512 27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu flash-29f1610"))
    return plain();
  if (among(name, "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld")) {
    SaveScreenForm f = plain();
    f.ask_range = false;
    f.texts.name = "File name:  ";
    return f;
  }
  if (among(name, "mcs-51 cy7c27x-prom")) return mcs51();
  if (among(name, "gal16v8-pld gal20v8-pld gal26cv12-pld gal22v10-pld palce16v8-pld palce20v8-pld plsi-cpld lsi1000-cpld lsi2000-cpld lsi3000-cpld mapl-pld ep1810-epld pls105-fpls epx780-cpld pml2852-pld pml2552-pld ep324-epld pls100-fpla ep1210-epld plhs473-pla pal16l8d-pal phd48n22-pld pz5032-cpld epm7128e-7160e epm7192e-7256e"))
    return jedec(name);
  if (among(name, "mach-cpld atf1500-cpld cy7c370-cpld cy7c330-pld cy7c361-pld cpld-mach5 atf22v10-pld"))
    return jedec_seven();
  return jedec_device_writer(name);
}

}  // namespace

std::optional<SaveScreenForm> save_screen_for(std::string_view name) {
  std::optional<SaveScreenForm> form = form_of(name);
  if (!form) return form;
  if (auto t = question_texts(name)) form->texts = *t;
  if (among(name, "h8-otp-mcu")) {
    form->wide_texts = texts("Start address[%05lX]:", "End address[%05lX]:", "%05lX", 5);
    form->wide_texts->name = "File name:  ";
    bang_errors(*form->wide_texts);
  }
  if (!form->ask_range && form->name_row == form->top + 1 && form->texts.name == "File name: " &&
      among(name, "cpld-xc9500 xc7200-epld xc73108-epld"))
    form->texts.name = "File name: ";
  return form;
}

}  // namespace console
