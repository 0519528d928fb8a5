#include "shell/banner.hpp"

#include "shell/screen_text.hpp"

namespace shell {
namespace {

bool matches(int wanted, int value) { return wanted == kAnyValue || wanted == value; }

const EditionEntry* edition_of(const BannerOptions& b, const BannerValues& v) {
  for (const EditionEntry& e : b.editions) {
    switch (b.word) {
      case EditionWord::Cooperation:
        if (matches(e.value, v.Cooperation)) return &e;
        break;
      case EditionWord::ComputerCooperation:
        if (matches(e.kind, v.Computer) && matches(e.value, v.Cooperation)) return &e;
        break;
      case EditionWord::PortKindEdition:
        if (matches(e.kind, v.PortKind) && matches(e.value, v.edition)) return &e;
        break;
    }
  }
  return nullptr;
}

}  // namespace

void draw_banner(console::Console& c, const BannerOptions& b, const BannerValues& v) {
  const EditionEntry* entry = edition_of(b, v);
  const FieldText fields = [&](std::string_view name) -> std::string {
    if (name == "prefix") return entry ? entry->prefix : std::string();
    if (name == "name") return v.adaptor_name;
    if (name == "version") return v.Version;
    return {};
  };
  c.locate(0, 0);
  if (entry && !entry->line0.empty()) {
    if (b.pair_at_rows) {
      write_text(c, 0, 0, entry->line0);
      write_text(c, 1, 0, entry->line1);
    } else {
      c.vid_puts(entry->line0);
      c.vid_puts(entry->line1);
    }
  }
  const std::string& line = entry && entry->own_adaptor_line ? entry->adaptor_line
                                                              : keyed_text(b.adaptor_by_type, v.type_key, b.adaptor_line);
  if (!line.empty()) {
    c.vid_puts(expand(line, fields));
    if (!b.after_adaptor.empty()) c.vid_puts(expand(b.after_adaptor, fields));
  }
  for (const PositionedText& t : b.texts) {
    if (t.clear_first >= 0) c.clscrn(t.row, t.clear_first, t.row, t.clear_last);
    write_text(c, t.row, t.column, expand(t.text, fields));
  }
}

}  // namespace shell
