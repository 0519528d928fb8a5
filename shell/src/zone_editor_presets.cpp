#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shell/zone_editor.hpp"

namespace shell {
namespace {

constexpr const char* kEscFinal = "Or press <ESC> to back to main menu. ";

ZoneEditorOptions looping(int field_size, AddressLimit limit, bool esc_leaves) {
  ZoneEditorOptions o;
  o.field_size = field_size;
  o.limit = limit;
  o.esc_leaves = esc_leaves;
  return o;
}

// Start and end below the buffer size, the device start below the type's size; ESC
// leaves after a pass.
ZoneEditorOptions below_buffer(int field_size) {
  ZoneEditorOptions o = looping(field_size, AddressLimit::BufferLast, true);
  o.final_prompt = kEscFinal;
  return o;
}

ZoneEditorOptions four_digit(bool device_start) {
  ZoneEditorOptions o = looping(5, AddressLimit::Fixed, true);
  o.device_start_field = device_start;
  return o;
}

ZoneEditorOptions single_pass(std::string title) {
  ZoneEditorOptions o;
  o.form = ZoneEditorForm::SinglePass;
  o.field_size = 5;
  o.limit = AddressLimit::Fixed;
  o.esc_leaves = true;
  o.title = std::move(title);
  return o;
}

using Edit = std::function<void(ZoneEditorOptions&)>;

std::vector<std::pair<std::string_view, ZoneEditorOptions>> editors() {
  std::vector<std::pair<std::string_view, ZoneEditorOptions>> t;
  auto add = [&](std::initializer_list<std::string_view> names, const ZoneEditorOptions& o, const Edit& edit = {}) {
    for (std::string_view n : names) {
      ZoneEditorOptions copy = o;
      if (edit) edit(copy);
      t.emplace_back(n, std::move(copy));
    }
  };
  add({"eprom-32pin", "eprom16-40pin", "27c800-eprom", "27c160-eprom"}, looping(6, AddressLimit::BuffSize, false));
  add({"memory-card"}, looping(8, AddressLimit::BufferLast, false));
  add({"eeprom-28c256", "upd78p-mcu", "cdp18u42-prom"}, below_buffer(6));
  add({"upd75p-mcu", "tms320e-dsp", "x2212-novram", "h8-otp-mcu", "tmp47p-mcu", "tmp47p20x-mcu", "hd647180-mcu",
       "hd6475208-mcu", "upd71p301-mcu"},
      below_buffer(5));
  add({"st62t-mcu"}, looping(5, AddressLimit::BufferLast, true));
  add({"hd4074-mcu", "hd4074418-mcu"}, looping(5, AddressLimit::BufferLast, true), [](ZoneEditorOptions& o) {
    o.title = " TARGET ZONE : ";
    o.prompt_mono = 0x07;
    o.prompt_colour = 0x3F;
  });
  add({"eprom-27c512"}, below_buffer(7));
  add({"27c512-gang"}, looping(5, AddressLimit::BufferLast, true), [](ZoneEditorOptions& o) { o.start_field_size = 6; });
  add({"flash-28f400"}, below_buffer(7), [](ZoneEditorOptions& o) { o.rounding = ZoneRounding::Even16Bit; });
  add({"flash-29f1610"}, below_buffer(7), [](ZoneEditorOptions& o) { o.rounding = ZoneRounding::Flash29f1610; });
  add({"max5000-cpld", "eps464-pld", "epm7000-cpld", "epm7032-cpld"}, below_buffer(5),
      [](ZoneEditorOptions& o) { o.device_start_field = false; });
  add({"cop8sa-mcu"}, four_digit(true));
  add({"cop87l-mcu", "hd63701-mcu"}, four_digit(true), [](ZoneEditorOptions& o) { o.top = 11; });
  add({"mb7100-prom"}, four_digit(true), [](ZoneEditorOptions& o) { o.title = " TARGET ZONE : "; });
  add({"eprom-emulator"}, four_digit(true), [](ZoneEditorOptions& o) {
    o.title = " MODIFY TARGET ZONE : ";
    o.prompts = {"Buffer start adr.: ", "Buffer end   adr.: ", "Device start adr.: "};
  });
  add({"mc68701-mcu"}, four_digit(false), [](ZoneEditorOptions& o) { o.top = 11; });
  add({"pic17c4x-mcu"}, looping(5, AddressLimit::BufferLast, false),
      [](ZoneEditorOptions& o) { o.device_start_checked = false; });
  // mcu-87c552: entries bounded by the buffer held (words for a 16-bit type).
  add({"mcu-87c552"}, looping(6, AddressLimit::BufferUnits, true), [](ZoneEditorOptions& o) {
    o.top = 11;
    o.title = " TARGET ZONE : ";
    o.final_prompt = "or press <CR> to back to main menu.";
  });
  add({"8748-mcu", "m34250-mcu", "z86e40-mcu"}, looping(5, AddressLimit::BufferLast, false));
  add({"pic12c5xx-mcu"}, below_buffer(6), [](ZoneEditorOptions& o) { o.form = ZoneEditorForm::Word; });
  add({"87c51-mcu", "87c751-mcu", "87c196-mcu", "82hs-prom", "cy7c27x-prom"}, single_pass(" TARGET ZONE: "));
  add({"97c100-mcu"}, single_pass(" TARGET ZONE : "));
  return t;
}

}  // namespace

std::optional<ZoneEditorOptions> zone_editor_for(std::string_view name) {
  for (auto& [deliverable, options] : editors())
    if (deliverable == name) return options;
  return std::nullopt;
}

}  // namespace shell
