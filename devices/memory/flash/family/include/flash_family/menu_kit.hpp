#pragma once
// The pieces of the flash programs' operation screens: the texts of a Y / E / O answer,
// one run of a screen (the wrong-adaptor message, the checks, the result lines) and
// the prompt loop over it.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "eprom_gang_family/menu_frame.hpp"
#include "flash_family/menus.hpp"
#include "operations/screen.hpp"

namespace flash_family::kit {

using eprom_gang_family::kFailed;
using eprom_gang_family::kFinished;
using eprom_gang_family::kFirstColumn;
using eprom_gang_family::kStatusRow;
using eprom_gang_family::PromptSpec;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;

inline constexpr const char* kRefusedText = "Type setting out of its table !";
inline constexpr const char* kIdOffText = "ID check disabled";
inline constexpr std::uint16_t kCursorUp = 0x4800, kCursorDown = 0x5000;
inline constexpr std::uint8_t kMarked = 0x4F;

inline std::string formatted(const char* format, unsigned long value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The three texts of a Y / E / O answer.
struct Texts {
  const char* y;
  const char* e;
  const char* o;
  const char* of(std::uint16_t key) const { return key == 'E' ? e : key == 'O' ? o : y; }
};

struct Run {
  FlashMenus& m;
  OperationScreen& screen;
  flash::FlashState& s;
  int column = kFirstColumn;  // of the running texts and results

  console::Console& console() { return screen.console(); }
  void fail(int row, const std::string& text) {
    screen.put(row, column, text, kFailed);
    screen.errbeep();
  }
  bool refused(int r, int row = kStatusRow + 1) {
    if (r != device::kRefused) return false;
    fail(row, kRefusedText);
    return true;
  }
  // The wrong-adaptor message, then the ID and jumper checks; false: nothing runs.
  bool ready(int row, const std::string& running, bool jumper) {
    if (m.engine.wrong_adaptor) {
      fail(row, operations::kWrongAdaptor);
      return false;
    }
    screen.running(row, column, StepText{running});
    int c = m.engine.checks(false);
    const char* error = "ID code error !";
    if (c == 0 && jumper && s.type.package == flash::FlashPackage::Tsop40) {
      c = m.engine.jumper_check();
      error = "Jumper error !";
    }
    if (c == 0) return true;
    screen.put(row, column, running, kFinished);
    if (!refused(c, row + 1)) fail(row + 1, error);
    return false;
  }
  void done(int row, const std::string& running) { screen.put(row, column, running, kFinished); }
  void ok() {
    m.program.port()->pins.ledon();
    screen.bel();
  }
};

inline PromptSpec spec(FlashMenus& m, std::string_view title, std::string_view prompt, std::string go) {
  PromptSpec s{title, prompt, std::move(go)};
  s.labels = [&m](OperationScreen& screen) {
    const flash::FlashState* st = m.state();
    if (st && st->jedec() && !st->check_id) screen.put(kStatusRow, kFirstColumn, kIdOffText, kFailed);
  };
  return s;
}

inline void menu(Desk& desk, FlashMenus& m, const PromptSpec& s, const std::function<void(Run&, std::uint16_t)>& steps) {
  eprom_gang_family::prompt_loop(desk, s, [&](OperationScreen& screen, std::uint16_t key) {
    flash::FlashState* st = m.state();
    if (!st) {
      screen.put(kStatusRow + 1, kFirstColumn, kRefusedText, kFailed);
      screen.errbeep();
      return false;
    }
    Run run{m, screen, *st};
    steps(run, key);
    return false;
  });
}

inline const Texts kProgramTexts{"Programming now... ", "Programming from even buff. addr. ", "Programming from odd buff. addr. "};
inline const Texts kVerifyAfterTexts{"Verifying now... ", "Verifying with enen buff. addr. ", "Verifying with odd buff. addr. "};
inline const Texts kVerifyTexts{"Verifying now... ", "Verifying with even buff. addr. ", "Verifying with odd buff. addr. "};


}  // namespace flash_family::kit

namespace flash_family::kit {

// The auto sequences' steps, one below the other from row 12: each running text, then
// its result on the next row; a step that fails shows its message and stops the rest.
struct Steps {
  Run& run;
  int row = 12;

  bool operator()(const std::string& text, const std::function<int()>& op, const std::string& good,
                  const std::function<std::string()>& bad) {
    run.screen.running(row, kFirstColumn, StepText{text});
    const int r = op();
    run.done(row, text);
    ++row;
    if (run.refused(r, row)) return false;
    if (r != 0) {
      run.fail(row, bad());
      return false;
    }
    run.screen.put(row++, kFirstColumn, good, kFinished);
    return true;
  }

  // The blank check; a part that is not blank is erased whole.
  bool blank_or_erase(flash::FlashOperations& engine) {
    run.screen.running(row, kFirstColumn, StepText{"Blank checking now... "});
    const int b = engine.blankop();
    run.done(row, "Blank checking now... ");
    ++row;
    if (run.refused(b, row)) return false;
    if (b == 0) {
      run.screen.put(row++, kFirstColumn, " OK ! ", kFinished);
      return true;
    }
    run.screen.put(row++, kFirstColumn, formatted("Blank check error at %04lX ", engine.fail_address()), kFailed);
    run.screen.errbeep();
    return (*this)("Erase now... ", [&] { return engine.eraseop(true); }, " OK ! ", fixed(" ERROR ! "));
  }

  static std::function<std::string()> fixed(const char* text) {
    return [text] { return std::string(text); };
  }
  static std::function<std::string()> at(flash::FlashOperations& engine, const char* format) {
    return [&engine, format] { return formatted(format, engine.fail_address()); };
  }
};

}  // namespace flash_family::kit
