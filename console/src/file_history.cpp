#include "console/file_history.hpp"

#include <cstdio>

namespace console {

void HistoryRing::add(hist_entry entry) {
  HistoryFile[std::size_t(HistoryFileCounter)] = std::move(entry);
  if (++HistoryFileCounter == kSlots) {
    HistoryFileCounter = 0;
    HistoryFull = 1;
  }
}

std::vector<const hist_entry*> HistoryRing::oldest_first() const {
  std::vector<const hist_entry*> list;
  int slot = HistoryFull == 1 ? HistoryFileCounter : 0;
  for (int i = 0; i < kSlots; ++i, slot = (slot + 1) % kSlots) list.push_back(&HistoryFile[std::size_t(slot)]);
  return list;
}

namespace {

std::string address(std::uint32_t value, int digits, bool low16) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*lX", digits, low16 ? value & 0xFFFFul : (unsigned long)value);
  return text;
}

// Writes text at the output cursor in pieces the format buffer holds.
void put(Console& console, std::string_view text) {
  while (!text.empty()) {
    const std::string piece(text.substr(0, Console::kStringBufferSize - 1));
    console.vid_printf("%s", piece.c_str());
    text.remove_prefix(piece.size());
  }
}

}  // namespace

void hist_manu(Console& console, const HistoryRing& ring, const HistoryScreenForm& form,
               std::uint32_t buffer_length) {
  console.clscrn(0, 0, 24, 79);
  console.put_color(0, 0, 24, 79, 0x3F);
  console.locate(0, 0);
  const int digits = form.wide_digits && buffer_length > 0x10000 ? form.wide_digits : form.digits;
  const bool rows = form.layout == HistoryScreenForm::Layout::Rows;
  put(console, form.header);
  put(console, form.second_header);
  int line = 0;
  for (const hist_entry* e : ring.oldest_first()) {
    std::string text = form.lead + address(e->start, digits, form.low16) + form.separator +
                       address(e->end, digits, form.low16) + " : ";
    // A long name is shown cut to the line; the entry keeps it whole.
    text += e->name.substr(0, text.size() < 79 ? 79 - text.size() : 0);
    ++line;
    if (rows) {
      console.locate(line, 0);
      put(console, text);
      continue;
    }
    if (form.memory_column && (e->memory == 1 || e->memory == 2)) {
      put(console, text);
      console.locate(line + 2, 52);
      put(console, e->memory == 1 ? "MAIN\n" : "ATTRIBUTE\n");
    } else {
      put(console, text + "\n");
    }
  }
  if (rows) console.locate(23, 0);
  put(console, form.closing);
  console.getkey();
  console.clscrn(0, 0, 24, 79);
}

}  // namespace console
