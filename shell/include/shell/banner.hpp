#pragma once
// The edition banner: the top rows of the main screen that say which programmer edition
// the program serves, its adaptor and its version. One engine serves every scheme: the
// pair of lines chosen by the edition words, then an adaptor line, then texts at fixed
// positions.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/text_template.hpp"

namespace shell {

// Which edition words choose the pair.
enum class EditionWord : std::uint8_t {
  Cooperation,          // the edition block's Cooperation
  ComputerCooperation,  // a four-valued Computer word and Cooperation
  PortKindEdition,      // the PortKind word and the program's own edition word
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

inline constexpr const char* kUniversal = "Universal   Programmer\n";
inline constexpr const char* kPcBased = "MODEL: PC Based\n";
// The adaptor line of the type's adaptor behind the edition's prefix.
inline constexpr const char* kTypeAdaptorLine = "ADAPTOR: {prefix}-{name} {version}\n";

// A model line followed by the edition's notice (a year or the maker's name).
std::string with_notice(std::string_view model, std::string_view notice);
std::string nec_model_line();
std::string tm900_line();
EditionEntry edition_entry(int value, std::string line0, std::string line1, std::string prefix = {});
EditionEntry at_kind(int kind, EditionEntry e);

enum class FifthPair : std::uint8_t { NecPcBased, Tesmark, PcBasedAgain };

// The differences of the pair tables that keep the reference value-to-edition mapping.
struct PairStyle {
  std::string year = "1996";
  std::string pw = "PW-610A";
  std::string cv = "CV-400";
  std::string tm = "TM-300A";
  FifthPair fifth = FifthPair::NecPcBased;
  bool nec_at_four = false;  // value 4 the NEC pair, value 5 the Tesmark pair
  const char* universal = kUniversal;
};

PairStyle tesmark_fifth();
PairStyle pw610(PairStyle s);
PairStyle slashed(PairStyle s);
PairStyle nec_at_four(PairStyle s);

// The pairs of Cooperation 1 to 7 in the style given.
std::vector<EditionEntry> edition_pairs(const PairStyle& style);
// The reference pair table: edition_pairs of the default style.
std::vector<EditionEntry> reference_editions();
// Only the listed values print a pair; the others print their adaptor line alone.
std::vector<EditionEntry> only_editions(std::vector<EditionEntry> all, std::initializer_list<int> values);
// Each pair at every value listed with it.
std::vector<EditionEntry> editions_at(
    std::initializer_list<std::pair<std::initializer_list<int>, EditionEntry>> groups);
// The PC Based and TM-900 pairs (values 1 and 6), and the NEC pair at 5 where asked.
std::vector<EditionEntry> pc_based_and_tm900(bool with_nec);

// The pairs of the style and one adaptor line after them.
BannerOptions adaptor_banner(const PairStyle& style, std::string line);
// The pairs given and one adaptor line after them.
BannerOptions chosen_pairs_banner(std::vector<EditionEntry> pairs, std::string line);
// Each edition prints its own adaptor line, chosen by its prefix; a value of no edition
// prints the line of the empty prefix.
BannerOptions lines_by_prefix(BannerOptions b, const std::function<std::string(const std::string&)>& line);
// The reference pairs and the version at (2, 32), no adaptor line.
BannerOptions versioned_reference_banner();
// The fixed banner: the PC Based pair and one adaptor line.
BannerOptions fixed_banner(std::string adaptor_line);

}  // namespace shell
