// flash-29f1610's own screens: the protection menu of the top and bottom groups, the
// protection read and the auto sequence (protection reset, blank check and erase,
// program, protection, verify).

#include <string>

#include "flash_family/menu_kit.hpp"
#include "flash_family/mx_family.hpp"

namespace flash_family {

using namespace kit;

namespace {

struct Choices {
  const char* lines[6];
};
constexpr Choices k8Mbit{{"   Y : all    protect", "   1 : top    protect [00000-1FFFF]", "   2 : bottom protect [E0000-FFFFF]",
                          "   N : all    unprotect", "   3 : top    unprotect [00000-1FFFF]",
                          "   4 : bottom unprotect [E0000-FFFFF]"}};
constexpr Choices k16Mbit{{"   Y : all    protect", "   1 : top    protect[000000-01FFFF]",
                           "   2 : bottom protect[1E0000-1FFFFF]", "   N : all    unprotect",
                           "   3 : top    unprotect[000000-01FFFF]", "   4 : bottom unprotect[1E0000-1FFFFF]"}};

bool unprotecting(std::uint16_t key) { return key == 'N' || key == '3' || key == '4'; }

}  // namespace

void mx_protect_manu(Desk& desk, MxMenus& m) {
  PromptSpec s = spec(m.shared, "  DATA PROTECTION :  ", "Select which number ?", "1234NnYy");
  s.window = operations::upper_right(9, 24, 45);
  s.labels = [&m](OperationScreen& screen) {
    const flash::FlashState* st = m.shared.state();
    const Choices& c = st && st->type.size > 0x100000 ? k16Mbit : k8Mbit;
    for (int i = 0; i < 6; ++i) screen.put(11 + i, kFirstColumn, c.lines[i], kFinished);
  };
  menu(desk, m.shared, s, [&m](Run& run, std::uint16_t key) {
    if (m.engine.wrong_adaptor) return run.fail(18, operations::kWrongAdaptor);
    const std::string text = "Protect/unprotect now...";
    run.screen.running(18, kFirstColumn, StepText{text});
    const int r = unprotecting(key) ? m.engine.unprotect(char(key)) : m.engine.protect(char(key));
    run.done(18, text);
    if (run.refused(r, 19)) return;
    if (r != 0) return run.fail(19, "Error !");
    run.screen.put(19, kFirstColumn, "ok", kFinished);
    run.screen.bel();
  });
}

void mx_readprot_manu(Desk& desk, MxMenus& m) {
  PromptSpec s = spec(m.shared, "   READ PROTECTION :", "Ready to read protection (Y/<CR>)? ", "Yy");
  s.labels = [](OperationScreen& screen) { screen.put(22, kFirstColumn, " 0 : unprotect     1 : protect ", kFinished); };
  menu(desk, m.shared, s, [&m, &desk](Run& run, std::uint16_t) {
    const std::string text = "Read protection now... ";
    run.screen.running(12, kFirstColumn, StepText{text});
    m.engine.read_protection();
    run.done(12, text);
    run.screen.put(14, kFirstColumn, formatted("Top    protect : %1lu", unsigned(m.engine.group_state(flash::MxGroup::Top))),
                   kFinished);
    run.screen.put(15, kFirstColumn,
                   formatted("Bottom protect : %1lu", unsigned(m.engine.group_state(flash::MxGroup::Bottom))), kFinished);
    desk.refresh_panel();
  });
}

void mx_auto_manu(Desk& desk, MxMenus& m) {
  PromptSpec s = spec(m.shared, "   AUTO :", "Ready to start (Y/U/Even/Odd/<CR>)? ", "YyUuEeOo");
  s.labels = [](OperationScreen& screen) { screen.put(22, kFirstColumn, "'U': No protection", kFinished); };
  menu(desk, m.shared, s, [&m](Run& run, std::uint16_t key) {
    if (m.engine.wrong_adaptor) return run.fail(12, operations::kWrongAdaptor);
    Steps step{run};
    flash::MxEngine& e = m.engine;
    if (!step("Reset protection...", [&] { return e.unprotect('N'); }, " Ok !", Steps::fixed(" Error !"))) return;
    if (!step.blank_or_erase(e)) return;
    const char mode = char(key == 'U' ? 'Y' : key);
    if (!step(kProgramTexts.of(key), [&] { return e.progop(mode); }, " OK ! ", Steps::at(e, "Program error at %04lX ")))
      return;
    // The protection before the verify.
    if (key != 'U' &&
        !step("Protection now...  ", [&] { return e.protect('Y'); }, " Ok !  ", Steps::fixed(" Error ! ")))
      return;
    if (!step(kVerifyTexts.of(key), [&] { return e.verifyop(mode); }, " OK !                ",
              Steps::at(e, "Verify error at %04lX   ")))
      return;
    run.ok();
  });
}

}  // namespace flash_family
