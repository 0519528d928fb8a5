// console-demo [/BW]: a window of each screen-layer family, then the BIOS value of each
// key typed until Q or Esc.
#include <strings.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "platform/terminal.hpp"
#include "program_forms.hpp"

namespace {

console::ScreenProfile profile(const char* deliverable) { return test_support::screen_profile_of(deliverable); }

struct Demo {
  explicit Demo(platform::Machine& machine)
      : direct(machine, profile("max5000-cpld")),
        box(machine, profile("pic16-mcu")),
        page0(machine, profile("87c51-mcu")),
        bios(machine, profile("gal16v8-pld")) {}

  std::optional<console::ConsoleExit> detect(bool bw) {
    for (console::Console* c : {&direct, &box, &page0, &bios}) {
      c->vid_bw = bw ? 1 : 0;
      if (auto refused = c->get_video_mode()) return refused;
    }
    box.set_boxchar();
    return std::nullopt;
  }

  void draw() {
    page0.clear_area(0, 0, 24, 79);
    direct.attrib(0, 1, "Screen-layer families: each key shows its BIOS value, Q or Esc quits", 0x70, 0x1F);

    direct.put_color(2, 0, 8, 38, 0x1F);
    direct.window2(2, 0, 8, 38);
    direct.attrib(2, 3, " direct-video ", 0x70, 0x4F);
    direct.vid_display(4, 3, "max5000-cpld");
    direct.vid_display(6, 3, "%s attributes", direct.vid_mod ? "colour" : "monochrome");

    const auto& colours = box.options().ColorSet;
    box.put_color(2, 41, 8, 79, colours[0]);
    box.drawbox(2, 41, 8, 79, 1, "box-table");
    box.vid_display(4, 44, "pic16-mcu");
    box.attrib(6, 44, " reverse on monochrome ", colours[2]);

    page0.put_color(10, 0, 16, 38, 0x0170);
    page0.drawbox(10, 0, 16, 38, 0, "page-0");
    page0.vid_display(12, 3, "87c51-mcu");

    bios.put_color(10, 41, 16, 79, 0x4F);
    bios.window(10, 41, 16, 79);
    bios.attrib(10, 44, " BIOS-cursor ", std::uint16_t(0x4E));
    bios.locate(12, 44);
    bios.vid_printf("gal16v8-pld");

    direct.vid_display(19, 3, "key -----");
    direct.cursor_off();
  }

  // Until Q or Esc.
  void echo_keys() {
    for (;;) {
      const std::uint16_t key = direct.read_key();
      if (key == 'q' || key == 'Q' || key == 0x1B) return;
      direct.vid_display(19, 3, "key %04Xh", unsigned(key));
      direct.cursor_off();
    }
  }

  console::Console direct, box, page0, bios;
};

}  // namespace

int main(int argc, char** argv) {
  bool bw = false;
  for (int i = 1; i < argc; ++i)
    if (::strcasecmp(argv[i], "/BW") == 0) bw = true;

  auto opening = platform::TerminalFrontEnd::open();
  if (!opening) return platform::report_refused_terminal(opening);

  int code = 0;
  std::string message;
  {
    platform::Machine machine;
    machine.set_monochrome(bw);
    machine.attach(opening.terminal.get());
    Demo demo(machine);
    if (auto refused = demo.detect(bw)) {
      message = refused->message;
      code = refused->exit_code;
    } else {
      try {
        demo.draw();
        demo.echo_keys();
      } catch (const platform::TerminationRequested& request) {
        code = 128 + request.signal;
      }
    }
    machine.attach(nullptr);
  }
  opening.terminal.reset();  // the terminal as it was
  std::cout << message << std::flush;
  return code;
}
