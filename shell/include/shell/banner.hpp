#pragma once
// The edition banner: the top rows of the main screen that say which programmer edition
// the program serves, its adaptor and its version. One engine serves every scheme: the
// pair of lines chosen by the edition words, then an adaptor line, then texts at fixed
// positions.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/text_template.hpp"

namespace shell {

// Which edition words choose the pair.
enum class EditionWord : std::uint8_t {
  Cooperation,         // the edition block's Cooperation
  ComputerCooperation, // plsi-cpld: its four-valued Computer word and Cooperation
  PortKindEdition,     // pz5032-cpld: its PortKind word and its own edition word
};

inline constexpr int kAnyValue = -1;

struct EditionEntry {
  int value = kAnyValue;  // Cooperation or the edition word
  int kind = kAnyValue;   // Computer or PortKind, where the scheme reads one
  std::string line0, line1;  // the pair; empty: no pair
  std::string prefix;        // the adaptor prefix of the edition ("PWA", "CVA", "TMA")
  bool own_adaptor_line = false;
  std::string adaptor_line;  // with own_adaptor_line: this edition's line (empty: none)
};

struct PositionedText {
  int row = 0, column = 0;
  std::string text;
  int clear_first = -1, clear_last = -1;  // cells of the row blanked first
};

// Fields: {prefix} of the edition, {name} the type's adaptor, {version} the version text.
struct BannerOptions {
  EditionWord word = EditionWord::Cooperation;
  std::vector<EditionEntry> editions;  // the first entry that matches is taken
  bool pair_at_rows = false;           // each line written at its row, else printed from (0, 0)
  std::string adaptor_line;            // printed after the pair; empty: none
  std::vector<KeyedText> adaptor_by_type;  // the adaptor line chosen by the type
  std::string after_adaptor;           // printed right after an adaptor line
  std::vector<PositionedText> texts;   // then written at their positions
};

struct BannerValues {
  int Cooperation = 1;
  int Computer = 1;
  int PortKind = 2;
  int edition = 0;
  int type_key = 0;  // what adaptor_by_type is chosen by
  std::string Version;
  std::string adaptor_name;
};

void draw_banner(console::Console& console, const BannerOptions& banner, const BannerValues& values);

// The pair table of tms370-mcu, Cooperation 1 to 7.
std::vector<EditionEntry> reference_editions();
// The fixed banner: the PC Based pair and one adaptor line.
BannerOptions fixed_banner(std::string adaptor_line);

// The banner of a deliverable; nullopt where it is not fixed here (its adaptor line
// comes with its device module).
std::optional<BannerOptions> banner_for(std::string_view deliverable);

}  // namespace shell
