#include "console/save_screen.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace console {
namespace {

constexpr std::uint16_t kLineFeed = 0x0A, kReturn = 0x0D, kEsc = 0x1B;
constexpr int kColumn = 41;
constexpr int kReasonWidth = 37;  // columns 41 to 77

// The text with its one address format filled in; "h" formats take the low 16 bits.
std::string with_address(const std::string& format, std::uint32_t value) {
  std::array<char, 96> text{};
  if (format.find("hX") != std::string::npos)
    std::snprintf(text.data(), text.size(), format.c_str(), unsigned(value & 0xFFFF));
  else if (format.find('%') != std::string::npos)
    std::snprintf(text.data(), text.size(), format.c_str(), static_cast<unsigned long>(value));
  else
    return format;
  return text.data();
}

bool ends_line(std::uint16_t key) { return key == kReturn || key == kLineFeed; }

}  // namespace

SaveOutcome save_outcome(const std::optional<platform::FileError>& error) {
  if (!error) return {};
  const int n = error->number;
  const bool write = n == ENOSPC || n == EDQUOT || n == EIO || n == EFBIG || n == EPIPE || n == ECANCELED;
  return {write ? SaveFailure::Write : SaveFailure::Open, std::generic_category().message(n)};
}

platform::KeepWaiting escape_ends_wait(Console& console) {
  return [&console] {
    while (console.kb_hit())
      if ((console.read_key() & 0xFF) == kEsc) return false;
    return true;
  };
}

void SaveScreen::show(int row, int column, std::string_view text, std::optional<SaveAttr> attr) {
  if (!attr) {
    con_.vid_x = row;
    con_.vid_y = column;
    con_.vid_puts(text);
    return;
  }
  if (attr->single) {
    con_.attrib(row, column, text, std::uint16_t(attr->colour));
  } else if (con_.profile().pair_order == PairOrder::MonoColour) {
    con_.attrib(row, column, text, attr->mono, attr->colour);
  } else {
    con_.attrib(row, column, text, attr->colour, attr->mono);
  }
}

void SaveScreen::sounds(std::string_view which) {
  for (char s : which) {
    if (s == 'e')
      con_.errbeep();
    else
      con_.echo_putch(0x07);
  }
}

void SaveScreen::clear_from(int row) { con_.clscrn(row, kColumn, form_.bottom - 1, form_.right - 1); }

int SaveScreen::range_error(int row, const std::string& text) {
  show(row, kColumn, text, SaveAttr::pair(0x07, 0x4F));
  range_failed_ = true;
  con_.errbeep();
  con_.waitms(200);
  return 1;
}

namespace {

// No text typed: an empty line, or the lone CR some programs' line entry answers with.
bool nothing_typed(const char* line) { return line[0] == '\0' || (line[0] == '\r' && line[1] == '\0'); }

}  // namespace

int SaveScreen::ask_address(int row, const std::string& prompt, std::uint32_t proposed, std::uint32_t& value,
                            const SaveQuestionTexts& texts) {
  clear_from(row);
  const std::string question = with_address(prompt, proposed);
  show(row, kColumn, question);
  std::array<char, 16> line{};
  con_.getline(line, texts.digits + 1);
  if (line[0] == char(kEsc)) return 1;
  value = nothing_typed(line.data()) ? proposed : con_.htoul(line.data());
  show(row, kColumn + int(question.size()), with_address(texts.echo, value));
  return 0;
}

int SaveScreen::savemsg(std::string& name, SaveRange& range, const SaveContext& context) {
  const SaveQuestionTexts& texts = context.wide && form_.wide_texts ? *form_.wide_texts : form_.texts;
  const int row = form_.name_row;
  range_failed_ = false;
  clear_from(row);
  show(row, kColumn, texts.name);
  std::array<char, 64> line{};
  con_.getline(line, form_.name_maximum);
  if (line[0] == char(kEsc) || nothing_typed(line.data()) || (form_.refuse_leading_blank && line[0] == ' ')) return 1;
  name = line.data();
  if (!form_.ask_range) {
    range = context.proposed;
    return 0;
  }
  if (ask_address(row + 1, texts.start, context.proposed.start, range.start, texts)) return 1;
  if (range.start >= context.BufferLength) return range_error(row + 2, texts.start_out_of_range);
  if (ask_address(row + 2, texts.end, context.proposed.end, range.end, texts)) return 1;
  if (range.end >= context.BufferLength) return range_error(row + 3, texts.end_out_of_range);
  if (range.end < range.start) return range_error(row + 3, texts.inverted);
  return 0;
}

bool SaveScreen::ask_overwrite(bool read_only) {
  show(form_.overwrite_row, kColumn, form_.overwrite, form_.overwrite_attr);
  const int notice_row = form_.overwrite_row + 1;
  if (read_only) show(notice_row, kColumn, form_.read_only);
  con_.locate(form_.overwrite_row, form_.answer_column);
  for (;;) {
    std::uint16_t key = con_.getkey();
    if (form_.fold_answer && key >= 'a' && key <= 'z') key = std::uint16_t(key - 0x20);
    if (key == 'Y' || key == 'N') {
      con_.display_ch(form_.overwrite_row, form_.answer_column, std::uint8_t(key));
      if (read_only) con_.clscrn(notice_row, kColumn, notice_row, kColumn + int(form_.read_only.size()) - 1);
      return key == 'Y';
    }
  }
}

void SaveScreen::result(const SaveOutcome& outcome) {
  const bool failed = outcome.failure != SaveFailure::None && !form_.always_ok;
  if (failed) sounds(form_.error_sounds_before);
  show(form_.result_row, kColumn, failed ? form_.error : form_.ok, failed ? form_.error_attr : form_.ok_attr);
  if (failed && !outcome.reason.empty())
    show(form_.result_row + 1, kColumn, std::string_view(outcome.reason).substr(0, kReasonWidth));
  sounds(failed ? form_.error_sounds : form_.ok_sounds);
}

bool SaveScreen::closing_prompt() {
  con_.put_color(form_.saving_row, kColumn, form_.saving_row, 68, form_.fill);
  show(form_.closing_row, kColumn, form_.press_any);
  show(form_.closing_row + 1, kColumn, form_.back);
  con_.locate(form_.closing_row + 1, kColumn + int(form_.back.size()));
  const std::uint16_t key = con_.getkey();
  return ends_line(key) || (form_.escape_ends && key == kEsc);
}

SaveScreen::Pass SaveScreen::pass(const SaveContext& context) {
  std::string name;
  SaveRange range;
  if (savemsg(name, range, context))
    return range_failed_ && !form_.range_error_ends_screen ? Pass::Again : Pass::Leave;
  if (form_.saving_before_question) show(form_.saving_row, kColumn, form_.saving, form_.saving_attr);
  const std::filesystem::path path(name);
  using platform::SaveTargetKind;
  const SaveTargetKind target = platform::inspect_save_target(path);
  if (target != SaveTargetKind::Missing && target != SaveTargetKind::Other &&
      !ask_overwrite(target == SaveTargetKind::ReadOnly))
    return Pass::Again;
  if (!form_.saving_before_question) show(form_.saving_row, kColumn, form_.saving, form_.saving_attr);

  const SaveOutcome outcome = context.writer ? context.writer(path, range) : SaveOutcome{SaveFailure::Open, {}};
  if (outcome.failure == SaveFailure::Open && form_.open_error) {
    const SaveOpenError& open = *form_.open_error;
    show(open.row, kColumn, open.text, SaveAttr::pair(0x07, 0x4F));
    if (!open.wait_text.empty()) show(open.row + 1, kColumn, open.wait_text);
    if (!outcome.reason.empty())
      show(open.row + (open.wait_text.empty() ? 1 : 2), kColumn, std::string_view(outcome.reason).substr(0, kReasonWidth));
    if (open.new_pass) {
      con_.errbeep();
      con_.getkey();
      return Pass::Again;
    }
  }
  result(outcome);
  return closing_prompt() ? Pass::Leave : Pass::Again;
}

void SaveScreen::save_manu(const SaveContext& context) {
  con_.clscrn(form_.top, form_.left, form_.bottom, form_.right);
  con_.put_color(form_.top, form_.left, form_.bottom, form_.right, form_.fill);
  con_.window(form_.top, form_.left, form_.bottom, form_.right);
  show(form_.title_row, form_.title_column, form_.title, form_.title_attr);
  while (pass(context) == Pass::Again) {
  }
  con_.clscrn(form_.top, form_.left, form_.bottom, form_.right);
  con_.put_color(form_.top, form_.left, form_.bottom, form_.right, form_.leave_fill);
  if (form_.ledoff_on_leave && context.ledoff) context.ledoff();
}

}  // namespace console
