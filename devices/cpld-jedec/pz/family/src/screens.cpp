// The operation screens of pz5032-cpld: a window over rows 10-23, columns 40-79 with
// its title, the prompt loop, each step's text blinking while it runs and its result
// through error_report_pz one row below; the bell and the LED after a pass that
// succeeded.
#include <string>

#include "operations/screen.hpp"
#include "programs/family_frame.hpp"
#include "pz_family/family.hpp"

namespace pz_family {

namespace {

using operations::Desk;
using operations::Screen;
using pz::PzModule;

constexpr int kColumn = 41;

bool passed(int code) { return code == pz::kOk || code == pz::kVerified; }

class Pass {
 public:
  Pass(operations::OperationScreen& screen, PzModule& module) : screen_(screen), m_(module) {}

  // The step's text blinking, the call, the text again and the report one row below.
  int step(int row, const char* text, const std::function<int()>& call, bool report = true) {
    const operations::StepText t{text};
    screen_.running(row, kColumn, t);
    screen_.console().machine().present();
    const int code = call();
    screen_.finished(row, kColumn, t);
    if (report) m_.report_result(row + 1, kColumn, code);
    return code;
  }
  // A report of its own row for a code (0: "OK !").
  void report(int row, int code) { m_.report_result(row, kColumn, code); }

  PzModule& module() { return m_; }
  pz::PzProtocol& protocol() { return m_.protocol(); }

 private:
  operations::OperationScreen& screen_;
  PzModule& m_;
};

// The prompt loop of one screen: Y runs a pass, CR and ESC leave; a pass returns
// whether it succeeded.
void prompt_loop(Desk& desk, const std::string& title, const char* prompt, const std::function<bool(Pass&)>& pass,
                 PzModule& module) {
  operations::OperationScreen screen(desk, operations::upper_right(10, 23, 45, operations::TitleForm::Box));
  screen.open(title);
  operations::PromptRule rule;
  rule.lf_leaves = false;
  rule.recalibrate = true;
  for (;;) {
    const operations::Answer a = screen.ask(prompt, rule);
    if (a == operations::Answer::Leave) break;
    if (a == operations::Answer::Again) continue;
    screen.ledoff();
    screen.console().cursor_off();
    screen.clear_work();
    if (!screen.adaptor_ok(12)) continue;
    module.protocol().select(module.type());
    Pass p(screen, module);
    if (pass(p)) screen.success();
  }
  screen.close();
}

bool program_pass(Pass& p) {
  p.module().map_to_image();
  p.step(12, "Programming now ..... ", [&] { return p.protocol().progop(p.module().image()); });
  return passed(p.step(14, "Verifying array fuses now...", [&] { return p.protocol().verifyop(p.module().image()); }));
}

bool read_pass(Pass& p, Desk& desk) {
  p.step(12, "Reading array fuses now ...", [&] {
    pz::DeviceImage image = p.module().image();
    p.protocol().readop(image);
    p.module().image_to_map();
    desk.refresh_panel();
    return pz::kOk;
  });
  return true;
}

bool verify_pass(Pass& p) {
  p.module().map_to_image();
  return passed(p.step(12, "Verifying array fuses now ...", [&] { return p.protocol().verifyop(p.module().image()); }));
}

bool blank_pass(Pass& p) {
  return p.step(12, "Blank checking array fuses now ...", [&] { return p.protocol().blankop(); }) == pz::kOk;
}

bool erase_pass(Pass& p) {
  return p.step(12, "Erasing now ...", [&] {
    p.protocol().eraseop();
    return p.protocol().blankop();
  }) == pz::kOk;
}

bool security_pass(Pass& p) {
  return p.step(12, "Security fuse blow now ...", [&] {
    p.protocol().securityop_pz();
    return p.protocol().secure_check_pz();
  }) == pz::kOk;
}

// Blank check (erase and check again when it fails), program, verify, and the security
// step for the menu variants 0 and 2.
bool auto_pass(Pass& p) {
  pz::PzProtocol& pr = p.protocol();
  p.module().map_to_image();
  int row = 14;
  if (p.step(12, "Blank checking array fuses now ...", [&] { return pr.blankop(); }, false) == pz::kOk) {
    p.report(13, pz::kOk);
  } else {
    const int code = p.step(13, "Erasing fuses now ...", [&] {
      pr.eraseop();
      return pr.blankop();
    });
    row = 15;
    if (code != pz::kOk) return false;
  }
  p.step(row, "Programming array fuses now ...", [&] {
    pr.progop(p.module().image());
    return pz::kOk;
  });
  const int verify = p.step(row + 2, "Verifying array fuses now ...", [&] { return pr.verifyop(p.module().image()); });
  if (!passed(verify)) return false;
  const pz::MenuVariant variant = p.module().row().menu_variant;
  if (variant != pz::MenuVariant::Security && variant != pz::MenuVariant::Both) return true;
  return p.step(row + 4, "Security fuse blow now ...", [&] {
    pr.securityop_pz();
    return pr.secure_check_pz();
  }) == pz::kOk;
}

}  // namespace

operations::ScreenSet pz_screens(std::function<PzModule*()> module) {
  operations::ScreenSet set;
  set.name = "PZ";
  const auto add = [&](Screen which, std::string title, const char* prompt, std::function<bool(Pass&, Desk&)> pass) {
    operations::ScreenEntry e;
    e.screen = which;
    e.flow = operations::Flow::Own;
    e.own = [module, title, prompt, pass](Desk& desk) {
      if (PzModule* m = module()) prompt_loop(desk, title, prompt, [&](Pass& p) { return pass(p, desk); }, *m);
    };
    set.screens.push_back(std::move(e));
  };
  const auto plain = [](bool (*f)(Pass&)) { return [f](Pass& p, Desk&) { return f(p); }; };
  add(Screen::Program, " PROGRAM ", "Ready to program (Y/<CR>)?", plain(program_pass));
  add(Screen::Read, " READ to buffer ", "Ready to read (Y/<CR>)?", read_pass);
  add(Screen::Verify, " VERIFY with buffer ", "Ready to verify (Y/<CR>)?", plain(verify_pass));
  add(Screen::Blank, " BLANK CHECK ", "Ready to check (Y/<CR>)?", plain(blank_pass));
  add(Screen::Erase, " ERASE ", "Ready to erase(Y/<CR>)?", plain(erase_pass));
  add(Screen::Security, " SECURITY ", "Ready to blow (Y/<CR>)?", plain(security_pass));
  add(Screen::Auto, " AUTO ", "Ready to start (Y/<CR>)?", plain(auto_pass));
  return set;
}

}  // namespace pz_family
