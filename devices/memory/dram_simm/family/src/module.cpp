#include <memory>
#include <new>

#include "dram_simm_family/module.hpp"

namespace dram_simm {
namespace {

constexpr std::uint16_t kReturn = 0x0D, kLineFeed = 0x0A, kEsc = 0x1B;
constexpr std::uint16_t kWindow = 0x3F, kBlinking = 0x1AF, kFault = 0x4F;
constexpr int kPinAttempts72 = 5, kPinAttempts30 = 101, kRowAttempts = 21;

constexpr const char* kPinsTesting = "Module's pins testing... ";
constexpr const char* kPinsTested = "Module's pins testing...  ";
constexpr const char* kPinsBad = "Module's pins may be bad. ";
constexpr const char* kTesting = "Function testing now... ";
constexpr const char* kTested = "Function testing now...  ";
constexpr const char* kDramBad = "No.%d DRAM on Module is bad ...";

}  // namespace

const TestScreenForm& function_test_form() {
  static constexpr TestScreenForm form{};
  return form;
}

const TestScreenForm& loop_test_form() {
  static constexpr TestScreenForm form{true,    "  LOOP  TEST:  ", 17, 16, 32768, "Press key to go to main menu.",
                                       kWindow, kFault,            0x14F};
  return form;
}

bool DramModule::device_command(std::uint16_t key) {
  switch (key) {
    case kTypeKey: module_type_manu(); return true;
    case kFunctionKey: function_test_manu(); return true;
    case kLoopKey: loop_test_manu(); return true;
    default: return false;
  }
}

// The pattern block lives as long as the screen: released on every way out.
void DramModule::test_screen(const TestScreenForm& form) {
  const int bottom = form.window_bottom;
  console_.put_color(4, 40, bottom, 78, kWindow);
  console_.drawbox(4, 40, bottom, 78, 0, form.title);
  const std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[form.block_size]);
  const std::optional<LoadedType> type = selected();
  if (!block || !type) {
    print_at(console_, 5, 41, "Memory size not enough !\n");
    print_at(console_, 9, 41, "%s", form.no_memory_key);
    console_.getkey();
    return;
  }
  const Run run{form, *type, std::span<std::uint8_t>(block.get(), form.block_size)};
  for (;;) {
    console_.clscrn(5, 41, 5, 77);
    print_at(console_, 5, 41, "Ready to test (Y/<CR>)? ");
    const std::uint16_t key = port().checks.waitbutton();
    if (key == kReturn || key == kLineFeed || key == kEsc) {
      console_.clscrn(4, 40, bottom, 78);
      return;
    }
    console_.vid_printf("%c", int(key & 0xFF));
    if (form.loop) console_.put_color(5, 41, 5, 77, kWindow);
    if (key == 'Y' || key == 'y') test_run(run);
  }
}

void DramModule::test_run(const Run& run) {
  const TestScreenForm& form = run.form;
  if (check_pac()) {
    console_.attrib(6, 41, "The PAC inserted is not correct !", form.wrong_adaptor_colour);
    console_.errbeep();
    return;
  }
  initio();
  console_.clscrn(6, 41, form.cleared_bottom, 77);
  console_.put_color(6, 41, form.cleared_bottom, 77, kWindow);
  console_.attrib(6, 41, kPinsTesting, kBlinking);
  driver_.module_power_on(run.type);
  pattern_.fill(run.pattern.first(kPatternBytes));

  if (driver_.module_pins_check()) {
    initio();
    console_.attrib(6, 41, kPinsTested, kWindow);
    console_.attrib(8, 41, kPinsBad, form.pins_bad_colour);
    console_.errbeep();
    return;
  }
  driver_.rm1a_idle(run.type);
  if (const int bad = pin_test(run)) {
    initio();
    console_.attrib(6, 41, kPinsTested, kWindow);
    if (run.type.rm1b()) {
      show_error_bits(run, bad);
    } else {
      console_.attrib(8, 41, kPinsBad, form.pins_bad_colour);
      print_at(console_, 10, 41, kDramBad, bad);
      console_.put_color(10, 41, 10, 71, form.dram_bad_colour);
    }
    console_.errbeep();
    return;
  }

  console_.attrib(6, 41, kTesting, kBlinking);
  auto counter_line = [&](int row, const char* text) {
    if (form.loop)
      print_at(console_, row, 41, "%s", text);
    else
      console_.attrib(row, 41, text, kWindow);
  };
  counter_line(13, "Error count: 0000");
  counter_line(14, "RAS   count: 0000");
  if (form.loop) counter_line(15, "Loop  count: 0000");
  print_at(console_, form.loop ? 16 : 15, 41, "Press <ESC> key to stop testing....");

  if (!form.loop) {
    bool escaped = false;
    if (const int bad = pass(run, escaped)) {
      console_.attrib(6, 41, kTested, kWindow);
      initio();
      failure(run, bad);
      console_.errbeep();
      console_.attrib(6, 41, kTested, kWindow);
      return;
    }
    initio();
    print_at(console_, 7, 41, " OK ! ");
    if (escaped) console_.attrib(8, 41, "Terminated by user ! ", kFault);
    console_.machine().stdout_put('\a');
    ledon();
    console_.attrib(6, 41, kTested, kWindow);
    return;
  }

  if (run.type.rm1b()) driver_.latch_e2_b0_pulse();
  for (int count = 1;;) {
    bool escaped = false;
    if (const int bad = pass(run, escaped)) {
      initio();
      failure(run, bad);
      console_.errbeep();
      return;
    }
    print_at(console_, 15, 54, "%04d", count);
    count = next_loop_count(count);
    if (escaped) break;
  }
  initio();
  console_.attrib(7, 41, " OK ! ", kWindow);
  console_.machine().stdout_put('\a');
  ledon();
  console_.attrib(6, 41, kTested, kWindow);
}

int DramModule::pin_test(const Run& run) {
  const LoadedType& t = run.type;
  const std::uint16_t n = t.entry.cols;
  int result = 0;
  if (t.rm1b()) {
    for (int a = 0; a < kPinAttempts72; ++a)
      if ((result = driver_.rm1b_pin(n, run.pattern)) == 0) break;
    return result;
  }
  for (int a = 0; a < kPinAttempts30; ++a) {
    if (t.parity()) {
      result = driver_.rm1a_pin_x9(n, run.pattern);
      if (result) driver_.pin17_vhh_pulse();
    } else {
      result = driver_.rm1a_pin_x8(n, run.pattern);
    }
    if (result == 0) break;
  }
  return result;
}

// No key is read during the attempts of one row.
int DramModule::test_row(const Run& run, std::uint16_t row) {
  const LoadedType& t = run.type;
  const std::uint16_t n = t.entry.cols;
  int result = 0;
  for (int attempt = 0; attempt < kRowAttempts; ++attempt) {
    print_at(console_, 13, 54, "%04d", attempt);
    print_at(console_, 14, 54, "%04d", int(row));
    if (t.rm1b()) {
      result = t.entry.banks == 2 ? driver_.rm1b_row_2bank(n, run.pattern) : driver_.rm1b_row_1bank(n, run.pattern);
      if (result == 0) {
        driver_.latch_e1_b7_pulse();
        return 0;
      }
    } else {
      result = t.parity() ? driver_.rm1a_row_x9(row, n, run.pattern) : driver_.rm1a_row_x8(row, n, run.pattern);
      if (result == 0) return 0;
    }
  }
  return result;
}

int DramModule::pass(const Run& run, bool& escaped) {
  for (std::uint16_t row = 0; row < run.type.entry.rows; ++row) {
    if (const int bad = test_row(run, row)) return bad;
    // The waiting key taken whole, so that an extended key leaves nothing behind to wait for.
    if (console_.testkey() && (console_.read_key() & 0xFF) == kEsc) {
      escaped = true;
      return 0;
    }
  }
  return 0;
}

void DramModule::failure(const Run& run, int code) {
  if (run.type.rm1b()) return show_error_bits(run, code);
  print_at(console_, 11, 41, kDramBad, code);
  console_.put_color(11, 41, 11, 71, run.form.dram_bad_colour);
}

void DramModule::show_error_bits(const Run& run, int result) {
  const int s = result >> 8 & 1;
  print_at(console_, 9, 41, "Error bit: ");
  console_.put_color(9, 41, 9, 51, kFault);
  console_.locate(10, 41);
  const std::uint8_t expected = run.pattern[std::size_t(driver_.bad_offset) + std::size_t(s)];
  const int base = s ? 24 : 8;
  int k = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((expected ^ driver_.bad_byte) >> i & 1)) continue;
    console_.vid_printf("%02d ", int(run.type.bit_map[std::size_t(base + i)]));
    console_.put_color(10, 41 + 3 * k, 10, 43 + 3 * k, kFault);
    ++k;
  }
}

}  // namespace dram_simm
