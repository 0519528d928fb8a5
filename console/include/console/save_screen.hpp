#pragma once
// The save screen (main-menu key 3): the user names a file and, in most forms, a buffer
// range; an existing file (a link, a FIFO or a device too) is replaced only after the
// overwrite question, which says so for a read-only file; the program's writer produces
// the file. Every form is one SaveScreenForm; the default is the form
// of tms370-mcu.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "platform/files.hpp"

namespace console {

struct SaveRange {
  std::uint32_t start = 0;
  std::uint32_t end = 0;  // inclusive
};

enum class SaveFailure : std::uint8_t { None, Open, Write };

// How the writer's file came out; reason is the system's word for a failure.
struct SaveOutcome {
  SaveFailure failure = SaveFailure::None;
  std::string reason;
};
// A write_file_atomically result as an outcome: no space, an I/O error, a file too
// large, a reader that went away or a wait given up count as a write failure, anything
// else as a file that could not be created.
SaveOutcome save_outcome(const std::optional<platform::FileError>& error);

// For a save into a FIFO or a device that takes no more: ESC gives the write up, other
// keys typed meanwhile are dropped.
platform::KeepWaiting escape_ends_wait(Console& console);

// Writes the file: the range in the forms that ask for one, else the whole image.
using SaveWriter = std::function<SaveOutcome(const std::filesystem::path& name, SaveRange range)>;

// A screen attribute: a monochrome and a colour value, or one value the screen layer
// reduces itself.
struct SaveAttr {
  std::uint8_t mono = 0x07;
  std::uint8_t colour = 0x07;
  bool single = false;
  static SaveAttr pair(std::uint8_t mono, std::uint8_t colour) { return {mono, colour, false}; }
  static SaveAttr word(std::uint8_t value) { return {value, value, true}; }
};

// The questions of savemsg. Address texts take the value through their one format.
struct SaveQuestionTexts {
  std::string name = "File name: ";
  std::string start = "Start address[%04lX]:";
  std::string end = "End address[%04lX]:";
  std::string echo = "%04lX";
  int digits = 4;  // characters read for an address
  std::string start_out_of_range = "Out of range ?";
  std::string end_out_of_range = "Out of range ?";
  std::string inverted = "End addr. less then start addr. ?";
};

// Texts played as sounds: 'b' the bell, 'e' the error beep.
using SaveSounds = std::string;

struct SaveOpenError {
  std::string text = "File open error !";
  int row = 15;
  std::string wait_text = "Press any key to continue.";  // empty: no key wait
  bool new_pass = true;  // false: go on to the form's error result
};

struct SaveScreenForm {
  // The window, its title and what it leaves behind.
  int top = 12, left = 40, bottom = 24, right = 79;
  std::uint8_t fill = 0x3F;
  std::uint8_t leave_fill = 0x7F;
  std::string title = "SAVE FILE";
  int title_row = 12, title_column = 55;
  std::optional<SaveAttr> title_attr = SaveAttr::pair(0x07, 0x1F);

  // savemsg: the name at name_row, the start and end on the rows below.
  int name_row = 13;
  int name_maximum = 25;  // getline maximum: one less characters
  bool ask_range = true;  // false: only the name (whole image, or the zone's range)
  bool refuse_leading_blank = false;
  SaveQuestionTexts texts;
  std::optional<SaveQuestionTexts> wide_texts;  // h8-otp-mcu: the types above 64 KB
  bool range_error_ends_screen = true;

  // The pass.
  std::string saving = "Saving now...";
  int saving_row = 16;
  SaveAttr saving_attr = SaveAttr::pair(0xF0, 0xAF);  // blinking
  bool saving_before_question = true;
  std::string overwrite = "FILE EXISTED! OVERRIDE(Y/N)?";
  int overwrite_row = 17;
  int answer_column = 69;
  std::optional<SaveAttr> overwrite_attr = SaveAttr::pair(0x07, 0x4F);
  // Shown on the row below the question while it asks about a read-only file.
  std::string read_only = "(the file is read-only)";
  bool fold_answer = true;  // y and n count as Y and N
  std::string ok = "Ok !";
  std::optional<SaveAttr> ok_attr;
  std::string error = "Disk write error !";
  SaveAttr error_attr = SaveAttr::pair(0x07, 0x4F);
  int result_row = 17;
  SaveSounds ok_sounds = "b";
  SaveSounds error_sounds_before;
  SaveSounds error_sounds = "e";
  bool always_ok = false;  // ticpal16l8
  std::optional<SaveOpenError> open_error;

  // Closing prompt.
  int closing_row = 21;
  std::string press_any = "Press any key to continue";
  std::string back = "Or press <CR> to back to main menu";
  bool escape_ends = true;  // else only carriage return and line feed end the screen
  bool ledoff_on_leave = false;
};

// The forms the programs build on (the default form is the fullest). Most windows run
// from `top` to row 23 with the title on their top line.
SaveScreenForm boxed_save_form(int top);
SaveScreenForm zone_save_form(int top);           // the zone's range proposed; no ESC to leave
SaveScreenForm whole_image_save_form();           // only the name; the whole image is written
SaveScreenForm plain_save_form(int status_row = 14);
SaveScreenForm mcs51_save_form();
SaveScreenForm jedec_save_form();                 // the JEDEC file of the fuse map
SaveScreenForm jedec_seven_save_form();           // the JEDEC form with the open error on row 13
SaveScreenForm module_writer_save_form();         // a file the device module writes
SaveScreenForm name_only(SaveScreenForm form);    // the form without the range questions

// The address questions: their texts, the format of the echo and the characters read.
SaveQuestionTexts save_texts(std::string start, std::string end, std::string echo, int digits);
// "Start address [0000]: " .. "End address [%04lX]: " with `digits` digits.
SaveQuestionTexts zero_start_texts(int digits);
// "Start address (%04lX): " .. "End address (%04lX): ".
SaveQuestionTexts paren_texts();
// "Start address[%05lX] : " .. with `digits` digits and the "!!" errors, "less than".
SaveQuestionTexts memory_texts(int digits);
// "Start address[<echo>]:" .. with the name "File name:  " and the "!!" errors.
SaveQuestionTexts plain_texts(std::string echo, int digits);
// "Start address (%04lX): " .. "End   address (%04lX): " with the single "!" errors.
SaveQuestionTexts mcs51_texts(int digits);
// The "!!" range errors.
SaveQuestionTexts bang_errors(SaveQuestionTexts texts);

// What one opening of the screen works with.
struct SaveContext {
  std::uint32_t BufferLength = 0;  // addresses from here on are out of range
  SaveRange proposed;              // getstartadr and getendadr
  SaveWriter writer;
  std::function<void()> ledoff;
  bool wide = false;  // the wide question texts apply
};

class SaveScreen {
 public:
  SaveScreen(Console& console, SaveScreenForm form) : con_(console), form_(std::move(form)) {}

  void save_manu(const SaveContext& context);
  // 0 when a name (and in range forms a valid range) was given; 1 on Escape, an empty
  // name or a failed check.
  int savemsg(std::string& name, SaveRange& range, const SaveContext& context);

 private:
  enum class Pass { Again, Leave };
  Pass pass(const SaveContext& context);
  bool ask_overwrite(bool read_only);
  void result(const SaveOutcome& outcome);
  bool closing_prompt();
  int ask_address(int row, const std::string& prompt, std::uint32_t proposed, std::uint32_t& value,
                  const SaveQuestionTexts& texts);
  int range_error(int row, const std::string& text);
  void show(int row, int column, std::string_view text, std::optional<SaveAttr> attr = std::nullopt);
  void sounds(std::string_view which);
  void clear_from(int row);

  Console& con_;
  SaveScreenForm form_;
  bool range_failed_ = false;  // the last savemsg ended on an address check
};

}  // namespace console
