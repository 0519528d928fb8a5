// The operation screens of plsi-cpld: the prompt frame over rows 10-23, columns 40-79,
// each step's text blinking while it runs and its result through plsi_result_msg one
// row below; the UES/PES steps after a passing verify of an ispLSI type whose UES was
// loaded or edited; security proven by a verify that must fail.
#include <string>

#include "operations/screen.hpp"
#include "plsi_family/family.hpp"
#include "programs/family_frame.hpp"

namespace plsi_family {

namespace {

using operations::Desk;
using operations::StepText;
using plsi::PlsiModule;

constexpr int kColumn = 41;

class Pass {
 public:
  Pass(operations::OperationScreen& screen, PlsiModule& module, Desk& desk) : screen_(screen), m_(module), desk_(desk) {}

  // The running text, the call, the finished text and the result one row below.
  int step(int row, const StepText& running, const StepText& finished, const std::function<int()>& call,
           bool report = true) {
    screen_.running(row, kColumn, running);
    screen_.console().machine().present();
    const int code = call();
    screen_.finished(row, kColumn, finished);
    if (report) m_.report_result(row + 1, kColumn, code);
    return code;
  }
  int op(device::Op o) { return m_.operate(o, {}); }
  // The UES/PES steps on rows `row` and row + 2; true when they did not fail.
  bool ues_steps(int row) {
    if (m_.row().ALGO_PLSI != plsi::Algorithm::InSystem || !m_.ues_given()) return true;
    const StepText program{"Programming UES/PES now ......"}, verify{"Verifying UES/PES now ......"};
    if (step(row, program, program, [&] { return m_.program_ues(); }) != plsi::kOk) return false;
    return step(row + 2, verify, verify, [&] { return m_.verify_ues(); }) == plsi::kOk;
  }
  // Security by a verify that must fail: 0 (still verifies) "failed !", 4 and above "  Ok".
  bool security(int row) {
    const StepText running{"Security fuse blow now... "}, finished{"Security fuse blow now ..."};
    const int blown = step(row, running, finished, [&] { return m_.operate(device::Op::Security, {}); }, false);
    if (blown != plsi::kOk) {
      m_.report_result(row + 1, kColumn, blown);
      return false;
    }
    const int verify = op(device::Op::Verify);
    if (verify == plsi::kOk) m_.report_result(row + 1, kColumn, plsi::kSecurityFailed);
    if (verify < plsi::kFuseError) return false;
    screen_.put(row + 1, kColumn, "  Ok", operations::Attr{0x3F, 0x07});
    return true;
  }
  PlsiModule& module() { return m_; }
  Desk& desk() { return desk_; }

 private:
  operations::OperationScreen& screen_;
  PlsiModule& m_;
  Desk& desk_;
};

const StepText kProgram{"Programming array fuses now..."}, kVerify{"Verifying array fuses now..."};
const StepText kBlankRunning{"Blank checking array fuses now... "};

bool program_pass(Pass& p) {
  p.op(device::Op::ToWork);
  if (p.step(12, kProgram, kProgram, [&] { return p.op(device::Op::Program); }) != plsi::kOk) return false;
  if (p.step(14, kVerify, kVerify, [&] { return p.op(device::Op::Verify); }) != plsi::kOk) return false;
  return p.ues_steps(16);
}

bool read_pass(Pass& p) {
  const StepText t{"Reading array fuses now..."};
  const int code = p.step(12, t, t, [&] {
    const int c = p.op(device::Op::Read);
    if (c == plsi::kOk) p.op(device::Op::FromWork);
    return c;
  });
  if (code == plsi::kOk) p.desk().refresh_panel();
  return code == plsi::kOk;
}

bool verify_pass(Pass& p) { return p.step(12, kVerify, kVerify, [&] { return p.op(device::Op::Verify); }) == plsi::kOk; }

bool blank_pass(Pass& p) {
  p.op(device::Op::ToWork);
  return p.step(12, kBlankRunning, kBlankRunning, [&] { return p.op(device::Op::Blank); }) == plsi::kOk;
}

bool erase_pass(Pass& p) {
  const StepText t{"Erasing now ..."};
  return p.step(12, t, t, [&] {
    const int c = p.op(device::Op::Erase);
    return c == plsi::kOk ? p.op(device::Op::Blank) : c;
  }) == plsi::kOk;
}

bool security_pass(Pass& p) { return p.security(12); }

// Blank check (an erase and a second check when it fails), program, verify, the UES/PES
// steps, security.
bool auto_pass(Pass& p) {
  const StepText blank_done{"Blank checking array fuses now... "}, program{"Programming array fuses now... "},
      program_done{"Programming array fuses now ..."}, verify{"Verifying array fuses now... "},
      verify_done{"Verifying array fuses now ..."};
  const int blank = p.step(12, kBlankRunning, blank_done, [&] { return p.op(device::Op::Blank); });
  if (blank == plsi::kIdByteError || blank == plsi::kSignatureError) return false;
  if (blank != plsi::kOk) {
    const StepText t{"Erasing now ..."};
    if (p.step(12, t, t, [&] {
          const int c = p.op(device::Op::Erase);
          return c == plsi::kOk ? p.op(device::Op::Blank) : c;
        }) != plsi::kOk)
      return false;
  }
  p.op(device::Op::ToWork);
  if (p.step(14, program, program_done, [&] { return p.op(device::Op::Program); }) != plsi::kOk) return false;
  if (p.step(16, verify, verify_done, [&] { return p.op(device::Op::Verify); }) != plsi::kOk) return false;
  const bool ues = p.module().row().ALGO_PLSI == plsi::Algorithm::InSystem && p.module().ues_given();
  if (!p.ues_steps(18)) return false;
  return p.security(ues ? 22 : 18);
}

void prompt_loop(Desk& desk, const std::string& title, int op, const std::function<bool(Pass&)>& pass,
                 PlsiModule& module) {
  operations::OperationScreen screen(desk, operations::upper_right(10, 23));
  screen.open(title);
  for (;;) {
    const operations::Ready r = operations::ready_prompt(screen, op);
    if (r == operations::Ready::Leave) break;
    if (r == operations::Ready::Again) continue;
    screen.console().cursor_off();
    Pass p(screen, module, desk);
    if (pass(p)) screen.success();
  }
  screen.close_rows(7, 23, 0, 79);
  screen.console().put_color(7, 0, 23, 79, 0x7F);
}

}  // namespace

operations::ScreenSet plsi_screens(std::function<PlsiModule*()> module) {
  operations::ScreenSet set;
  set.name = "pLSI";
  const auto add = [&](operations::Screen which, std::string title, int op, bool (*pass)(Pass&)) {
    operations::ScreenEntry e;
    e.screen = which;
    e.flow = operations::Flow::Own;
    e.own = [module, title, op, pass](Desk& desk) {
      if (PlsiModule* m = module()) prompt_loop(desk, title, op, pass, *m);
    };
    set.screens.push_back(std::move(e));
  };
  add(operations::Screen::Program, " PROGRAM : ", 0, program_pass);
  add(operations::Screen::Read, " READ to buffer : ", 1, read_pass);
  add(operations::Screen::Auto, " AUTO : ", 2, auto_pass);
  add(operations::Screen::Verify, " VERIFY with buffer : ", 3, verify_pass);
  add(operations::Screen::Blank, " BLANK CHECK device : ", 4, blank_pass);
  add(operations::Screen::Security, " SECURITY fuse blow : ", 5, security_pass);
  add(operations::Screen::Erase, " ERASE : ", 6, erase_pass);
  return set;
}

}  // namespace plsi_family
