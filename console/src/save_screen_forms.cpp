// The save screen's forms and question texts that the programs build on.
#include "console/save_screen.hpp"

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

}  // namespace

SaveScreenForm boxed_save_form(int top) {
  SaveScreenForm f = framed(top);
  f.overwrite_attr = SaveAttr::pair(0x07, 0x4F);
  status_rows(f, top + 4, top + 4, top + 5, top + 10);
  return f;
}

SaveScreenForm zone_save_form(int top) {
  SaveScreenForm f = framed(top);
  f.saving = "Saving now... ";
  status_rows(f, 14, 14, 15, 20);
  f.overwrite_attr.reset();
  f.escape_ends = false;
  f.range_error_ends_screen = false;
  return f;
}

SaveScreenForm whole_image_save_form() {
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

SaveScreenForm plain_save_form(int status_row) {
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

SaveScreenForm mcs51_save_form() {
  SaveScreenForm f = framed(11, " SAVE: ");
  f.overwrite = "FILE EXISTED! OVERRIDE(Y/N)? ";
  f.overwrite_attr.reset();
  f.saving_before_question = false;
  status_rows(f, 15, 15, 16, 21);
  f.open_error = SaveOpenError{};
  f.range_error_ends_screen = false;
  return f;
}

SaveScreenForm jedec_save_form() {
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

SaveScreenForm jedec_seven_save_form() {
  SaveScreenForm f = jedec_save_form();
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

SaveScreenForm module_writer_save_form() {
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

SaveQuestionTexts save_texts(std::string start, std::string end, std::string echo, int digits) {
  SaveQuestionTexts t;
  t.start = std::move(start);
  t.end = std::move(end);
  t.echo = std::move(echo);
  t.digits = digits;
  return t;
}

namespace {

// "%05lX" for 5 digits.
std::string long_hex(int digits) { return "%0" + std::to_string(digits) + "lX"; }

// The name question of the plain form, with the "!!" errors.
SaveQuestionTexts plain_errors(SaveQuestionTexts t) {
  t.name = "File name:  ";
  return bang_errors(std::move(t));
}

}  // namespace

SaveQuestionTexts bang_errors(SaveQuestionTexts t) {
  t.start_out_of_range = t.end_out_of_range = "Out of range !! ";
  t.inverted = "End addr. less then start addr. !! ";
  return t;
}

SaveQuestionTexts zero_start_texts(int digits) {
  const std::string echo = long_hex(digits);
  return save_texts("Start address [" + std::string(std::size_t(digits), '0') + "]: ", "End address [" + echo + "]: ",
                    echo, digits);
}

SaveQuestionTexts paren_texts() {
  return save_texts("Start address (%04lX): ", "End address (%04lX): ", "%04lX", 4);
}

SaveQuestionTexts memory_texts(int digits) {
  const std::string echo = long_hex(digits);
  SaveQuestionTexts t = plain_errors(save_texts("Start address[" + echo + "] : ", "End address[" + echo + "] : ", echo, digits));
  t.inverted = "End addr. less than start addr. !! ";
  return t;
}

SaveQuestionTexts plain_texts(std::string echo, int digits) {
  return plain_errors(save_texts("Start address[" + echo + "]:", "End address[" + echo + "]:", echo, digits));
}

SaveQuestionTexts mcs51_texts(int digits) {
  const std::string echo = long_hex(digits);
  SaveQuestionTexts t = save_texts("Start address (" + echo + "): ", "End   address (" + echo + "): ", echo, digits);
  t.end_out_of_range = "Out of range !";
  t.inverted = "End addr. less then start addr. !";
  return t;
}

}  // namespace console
