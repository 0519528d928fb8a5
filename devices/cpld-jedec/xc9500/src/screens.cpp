// The module's own screens: AUTO (E&B&P&V&S) and SECURITY fuse blow.
#include "cpld_kit/result_reporter.hpp"
#include "xc9500/module.hpp"

namespace xc9500 {

namespace {

using cpld_kit::Attribute;
using cpld_kit::ResultLine;
using cpld_kit::ResultTable;
using cpld_kit::Sound;

constexpr Attribute kNormal{0x3F, 0x07}, kBlink{0xAF, 0xF0}, kError{0x4F, 0x70}, kTitle{0x1F, 0x70};
constexpr std::uint16_t kEsc = 0x1B, kReturn = 0x0D, kLineFeed = 0x0A;

ResultLine ok(std::string text) { return {0, std::move(text), true, 1, 43, {}, Sound::Bell}; }
ResultLine bad(int code, std::string text) { return {code, std::move(text), true, 1, 43, kError, Sound::ErrorBeep}; }

// The AUTO steps: the operation, its line and its results; where each result goes next
// (0: stop).
struct AutoStep {
  device::Op op;
  const char* line;
  ResultTable results;
  int on_done, on_failed;
};

const AutoStep kAutoSteps[] = {
    {device::Op::Blank, "Blank checking now... ", {{ok("Blank check ok !"), bad(1, "Device Not Blank [%04X] !")}}, 3, 2},
    {device::Op::Erase,
     "Erase now... ",
     {{ok("Erase ok !"), bad(1, "Device Failed To Erase !"), bad(3, "Check write secure error !")}},
     3,
     0},
    {device::Op::Program, "Programming now... ", {{ok("Program ok !"), bad(1, "Program error at %04X")}}, 4, 0},
    {device::Op::Verify, "Verifying now... ", {{ok("Verify ok !"), bad(1, "Verify error at %04X")}}, 5, 0},
    {device::Op::Security,
     "Programming read secure... ",
     {{ok("Security ok !"), bad(1, "Device Failed To Secure [%04X] !")}},
     0,
     0},
};

// The lines after a run or a blow, by its last result.
const ResultTable kLastResult{{
    {2, "incorrect Device !", true, 0, 41, kError, Sound::ErrorBeep},
    {3, " Device Secured !", true, 0, 41, kError, Sound::ErrorBeep},
}};

const ResultTable kSecurityResults{{
    {0, "Security ok !", true, 2, 43, {}, Sound::Bell},
    {1, "Device Failed To Secure [%04X] !", true, 2, 43, kError, Sound::ErrorBeep},
    {2, "incorrect Device !", true, 5, 41, kError, Sound::ErrorBeep},
}};

}  // namespace

namespace {

struct Screen {
  console::Console& c;
  bool colour;
  std::uint8_t attr(Attribute a) const { return colour ? a.colour : a.mono; }
  void put(int row, int column, std::string_view text, Attribute a) {
    c.attrib(row, column, text, std::uint16_t(attr(a)));
  }
  void open(int top, std::string_view title) {
    c.put_color(top, 40, 23, 79, attr(kNormal));
    c.window(top, 40, 23, 79);
    put(top, 45, title, kNormal);
    c.put_color(top, 45, top, 45 + int(title.size()) - 1, attr(kTitle));
  }
  void close(int top) {
    c.clscrn(top, 40, 23, 79);
    c.put_color(top, 40, 23, 79, 0x7F);
  }
  void prompt(int row, std::string_view text) {
    c.clscrn(row, 41, row, 78);
    put(row, 41, text, kNormal);
    c.locate(row, 41 + int(text.size()));
    c.machine().present();
  }
  // The prompt until one of the go keys; nothing when the user leaves (the window closed).
  template <class Module>
  std::optional<std::uint16_t> ask(Module& m, int top, std::string_view text, std::string_view go) {
    for (;;) {
      prompt(top + 1, text);
      const std::uint16_t key = m.buttonhit();
      if (key == kReturn || key == kLineFeed || key == kEsc) {
        m.ledoff();
        close(top);
        return std::nullopt;
      }
      if (key < 0x100 && go.find(char(key)) != std::string_view::npos) return key;
    }
  }
};

}  // namespace

void Xc9500Module::auto_manu() {
  Screen s{c_.console, colour()};
  s.open(10, " AUTO : ");
  while (s.ask(*this, 10, "Ready to start (Y<CR>)?", "Yy")) {
    c_.console.clscrn(12, 41, 22, 78);
    if (check_pac() != 0) {
      s.put(12, 41, "The PAC inserted is not correct !", kError);
      c_.console.errbeep();
      continue;
    }
    int row = 12, step = 1, result = 0;
    while (step != 0) {
      const AutoStep& a = kAutoSteps[step - 1];
      s.put(row, 41, a.line, kBlink);
      c_.console.machine().present();
      result = operate(a.op, a.op == device::Op::Security ? device::OpArgument{device::Selector{0}} : device::OpArgument{});
      s.put(row, 41, a.line, kNormal);
      cpld_kit::report(c_.console, a.results, result, row, resultadr());
      row += 2;
      step = result == 0 ? a.on_done : result == 1 ? a.on_failed : 0;
    }
    cpld_kit::report(c_.console, kLastResult, result, row, 0);
  }
}

void Xc9500Module::security_manu() {
  Screen s{c_.console, colour()};
  s.open(11, " SECURITY fuse blow : ");
  s.put(13, 45, "0. Program read security", kNormal);
  s.put(14, 45, "1. Program write security", kNormal);
  s.put(20, 41, "WARNING :", kError);
  s.put(21, 45, "Program write security ,", kNormal);
  s.put(22, 45, "No more erased and reprogramed !", kNormal);
  while (const std::optional<std::uint16_t> key = s.ask(*this, 11, "Ready to blow (0/1/<CR>)?", "01")) {
    if (check_pac() != 0) {
      s.put(13, 41, "The PAC inserted is not correct !", kError);
      c_.console.errbeep();
      continue;
    }
    const char* line = *key == '0' ? "Programming read secure now... " : "Programming write secure now... ";
    c_.console.clscrn(15, 41, 15, 78);
    c_.console.clscrn(18, 41, 18, 78);
    s.put(13, 41, line, kBlink);
    c_.console.machine().present();
    const int result = operate(device::Op::Security, device::Selector{*key == '0' ? 0 : 1});
    s.put(13, 41, line, kNormal);
    cpld_kit::report(c_.console, kSecurityResults, result, 13, resultadr());
  }
}

}  // namespace xc9500
