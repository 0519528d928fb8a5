// The save screen's forms and question texts by deliverable.
#include "console/save_screen.hpp"
#include "named_forms.hpp"

namespace console {
namespace {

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

SaveScreenForm boxed(int top) {
  SaveScreenForm f = framed(top);
  f.overwrite_attr = SaveAttr::pair(0x07, 0x4F);
  status_rows(f, top + 4, top + 4, top + 5, top + 10);
  return f;
}

SaveScreenForm zone_window(int top) {
  SaveScreenForm f = framed(top);
  f.saving = "Saving now... ";
  status_rows(f, 14, 14, 15, 20);
  f.overwrite_attr.reset();
  f.escape_ends = false;
  f.range_error_ends_screen = false;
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
SaveScreenForm jedec() {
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
  return f;
}

SaveScreenForm jedec_seven() {
  SaveScreenForm f = jedec();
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
SaveScreenForm device_writer() {
  SaveScreenForm f = framed(10, "  SAVE : ");
  f.ask_range = false;
  f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
  f.overwrite_attr.reset();
  f.saving = "Saving... ";
  f.saving_before_question = false;
  status_rows(f, 14, 13, 15, 20);
  f.ok = "Ok ! ";
  f.error = "Disk Error ! ";
  f.escape_ends = false;
  return f;
}

SaveScreenForm name_only(SaveScreenForm f) {
  f.ask_range = false;
  f.texts.name = "File name:  ";
  return f;
}

SaveQuestionTexts texts(std::string start, std::string end, std::string echo, int digits) {
  SaveQuestionTexts t;
  t.start = std::move(start);
  t.end = std::move(end);
  t.echo = std::move(echo);
  t.digits = digits;
  return t;
}

SaveQuestionTexts as_asked(SaveQuestionTexts t) { return t; }

SaveQuestionTexts bang_errors(SaveQuestionTexts t) {
  t.start_out_of_range = t.end_out_of_range = "Out of range !! ";
  t.inverted = "End addr. less then start addr. !! ";
  return t;
}

// The name question of the plain form, with the "!!" errors.
SaveQuestionTexts plain_errors(SaveQuestionTexts t) {
  t.name = "File name:  ";
  return bang_errors(std::move(t));
}

SaveQuestionTexts memory_errors(SaveQuestionTexts t) {
  t = plain_errors(std::move(t));
  t.inverted = "End addr. less than start addr. !! ";
  return t;
}

SaveQuestionTexts mcs51_errors(SaveQuestionTexts t) {
  t.end_out_of_range = "Out of range !";
  t.inverted = "End addr. less then start addr. !";
  return t;
}

// The address questions of the forms that ask for a range: the texts, the format of the
// echo, the characters read, and the rest of the questions.
struct QuestionRow {
  catalog::Names names;
  const char* start;
  const char* end;
  const char* echo;
  int digits;
  SaveQuestionTexts (*rest)(SaveQuestionTexts) = as_asked;

  SaveQuestionTexts texts() const { return rest(console::texts(start, end, echo, digits)); }
};

const QuestionRow kQuestions[] = {
    {.names = "eprom-32pin",
     .start = "Start address[%05lX]: ",
     .end = "End address[%05lX]: ",
     .echo = "%05lX",
     .digits = 5},
    {.names = "eprom16-40pin",
     .start = "Start byte address[%05lX]: ",
     .end = "End byte address[%05lX]: ",
     .echo = "%05lX",
     .digits = 5},
    {.names = "27c800-eprom",
     .start = "Start byte address [%05lX]: ",
     .end = "End byte address [%05lX]: ",
     .echo = "%05lX",
     .digits = 5},
    {.names = "27c160-eprom",
     .start = "Start byte address [%06lX]: ",
     .end = "End byte address [%06lX]: ",
     .echo = "%06lX",
     .digits = 6},
    {.names = "memory-card",
     .start = "Start address [0000000]: ",
     .end = "End address [%07lX]: ",
     .echo = "%07lX",
     .digits = 7},
    {.names = "psd3xx-periph psd4xx-periph",
     .start = "Start address [00000]: ",
     .end = "End address [%05lX]: ",
     .echo = "%05lX",
     .digits = 5},
    {.names = "hc705c-mcu mc68705-mcu",
     .start = "Start address [0000]: ",
     .end = "End address [%04lX]: ",
     .echo = "%04lX",
     .digits = 4},
    {.names = "hc711-mcu 68hc811-mcu",
     .start = "Start address (%04lX): ",
     .end = "End address (%04lX): ",
     .echo = "%04lX",
     .digits = 4,
     .rest = bang_errors},
    {.names = "hc705b5-mcu hc705k1-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu hc711g5-mcu",
     .start = "Start address (%04lX): ",
     .end = "End address (%04lX): ",
     .echo = "%04lX",
     .digits = 4},
    {.names = "flash-28f400 flash-29f1610",
     .start = "Start address[%06lX] : ",
     .end = "End address[%06lX] : ",
     .echo = "%06lX",
     .digits = 6,
     .rest = memory_errors},
    {.names = "eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom",
     .start = "Start address[%05lX] : ",
     .end = "End address[%05lX] : ",
     .echo = "%05lX",
     .digits = 5,
     .rest = memory_errors},
    {.names = "tmp47p-mcu",
     .start = "Start address[%05lX]:",
     .end = "End address[%05lX]:",
     .echo = "%05lX",
     .digits = 5,
     .rest = plain_errors},
    {.names = "eprom-27c512 27c512-gang st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu "
              "hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu h8-otp-mcu",
     .start = "Start address[%04hX]:",
     .end = "End address[%04hX]:",
     .echo = "%04hX",
     .digits = 4,
     .rest = plain_errors},
    {.names = "mcu-87c552",
     .start = "Start address (%05lX): ",
     .end = "End   address (%05lX): ",
     .echo = "%05lX",
     .digits = 5,
     .rest = mcs51_errors},
    {.names = "mcs-51 cy7c27x-prom",
     .start = "Start address (%04lX): ",
     .end = "End   address (%04lX): ",
     .echo = "%04lX",
     .digits = 4,
     .rest = mcs51_errors},
};

using Row = catalog::Change<SaveScreenForm>;

// Applied in order over the fullest form.
const Row kRows[] = {
    // The forms.
    {.names = "tms370-mcu-group", .apply = [](SaveScreenForm&) {}},  // the fullest form as it is
    {.names = "pic-17c75x pic16-mcu pic17c4x-mcu", .apply = [](SaveScreenForm& f) { f = boxed(11); }},
    {.names = "cop8sa-mcu 82hs-prom cop87l-mcu mb7100-prom eprom-emulator mc68701-mcu hd63701-mcu",
     .apply =
         [](SaveScreenForm& f) {
           f = boxed(10);
           f.escape_ends = false;
         }},
    {.names = "eprom-32pin 27c160-eprom", .apply = [](SaveScreenForm& f) { f = zone_window(10); }},
    {.names = "eprom16-40pin 27c800-eprom memory-card psd3xx-periph psd4xx-periph hc705c-mcu mc68705-mcu "
              "hc705b5-mcu hc705k1-mcu hc711-mcu 68hc811-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu "
              "hc711g5-mcu",
     .apply = [](SaveScreenForm& f) { f = zone_window(11); }},
    {.names = "memory-card", .apply = [](SaveScreenForm& f) { f.left = 39; }},
    {.names = "eprom-32pin", .apply = [](SaveScreenForm& f) { f.ledoff_on_leave = true; }},
    {.names = "xc7200-epld xc73108-epld cpld-xc9500", .apply = [](SaveScreenForm& f) { f = whole_image(); }},
    {.names = "flash-28f400 eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom "
              "eprom-27c512 27c512-gang h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu "
              "tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu flash-29f1610",
     .apply = [](SaveScreenForm& f) { f = plain(); }},
    {.names = "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld",
     .apply = [](SaveScreenForm& f) { f = name_only(plain()); }},
    {.names = "mcs-51 cy7c27x-prom", .apply = [](SaveScreenForm& f) { f = mcs51(); }},
    {.names = "gal16v8-pld gal20v8-pld gal26cv12-pld gal22v10-pld palce16v8-pld palce20v8-pld plsi-cpld "
              "lsi1000-cpld lsi2000-cpld lsi3000-cpld mapl-pld ep1810-epld pls105-fpls epx780-cpld pml2852-pld "
              "pml2552-pld ep324-epld pls100-fpla ep1210-epld plhs473-pla pal16l8d-pal phd48n22-pld pz5032-cpld "
              "epm7128e-7160e epm7192e-7256e",
     .apply = [](SaveScreenForm& f) { f = jedec(); }},
    {.names = "gal16v8-pld gal20v8-pld gal26cv12-pld gal22v10-pld palce16v8-pld palce20v8-pld plsi-cpld "
              "lsi1000-cpld lsi2000-cpld lsi3000-cpld pal16l8d-pal pz5032-cpld epm7128e-7160e epm7192e-7256e",
     .apply = [](SaveScreenForm& f) { f.error_sounds = "b"; }},
    {.names = "mapl-pld", .apply = [](SaveScreenForm& f) { f.texts.name = " File name : "; }},
    {.names = "pz5032-cpld", .apply = [](SaveScreenForm& f) { f.texts.name = "File name : "; }},
    {.names = "mapl-pld ep1810-epld epx780-cpld ep1210-epld",
     .apply = [](SaveScreenForm& f) { f.error = "Disk Error !"; }},
    {.names = "mach-cpld atf1500-cpld cy7c370-cpld cy7c330-pld cy7c361-pld cpld-mach5 atf22v10-pld",
     .apply = [](SaveScreenForm& f) { f = jedec_seven(); }},
    {.names = "peel22cv10 peel18cv8 ticpal16l8", .apply = [](SaveScreenForm& f) { f = device_writer(); }},
    {.names = "ticpal16l8",
     .apply =
         [](SaveScreenForm& f) {
           f.saving = "Saving...";
           status_rows(f, 13, 14, 15, 20);
           f.always_ok = true;
         }},
    {.names = "plv2500-pld plv5000-pld", .apply = [](SaveScreenForm& f) { f = name_only(plain(12)); }},
    {.names = "plv5000-pld",
     .apply = [](SaveScreenForm& f) { f.open_error = SaveOpenError{"Disk error !", 12, "", false}; }},

    {.names = "h8-otp-mcu",  // the types above 64 KB
     .apply =
         [](SaveScreenForm& f) {
           f.wide_texts = plain_errors(texts("Start address[%05lX]:", "End address[%05lX]:", "%05lX", 5));
         }},
};

}  // namespace

std::optional<SaveScreenForm> save_screen_for(std::string_view deliverable) {
  std::optional<SaveScreenForm> form = named_form<SaveScreenForm>(kRows, deliverable);
  if (const QuestionRow* questions = catalog::first_row(kQuestions, deliverable); form && questions)
    form->texts = questions->texts();
  return form;
}

}  // namespace console
