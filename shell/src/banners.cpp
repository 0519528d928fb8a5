// The edition pairs and banner presets that programs build their banners from.

#include "shell/banner.hpp"

namespace shell {
namespace {

constexpr const char* kCorvel = "Corvel Device Programmer\n";
constexpr const char* kTesmark = "Tesmark Device Programmer\n";

}  // namespace

std::string with_notice(std::string_view model, std::string_view notice) {
  return "MODEL: " + std::string(model) + "   " + std::string(notice) + "\n";
}

EditionEntry edition_entry(int value, std::string line0, std::string line1, std::string prefix) {
  EditionEntry e;
  e.value = value;
  e.line0 = std::move(line0);
  e.line1 = std::move(line1);
  e.prefix = std::move(prefix);
  return e;
}

std::string nec_model_line() { return "MODEL: NEC PC Based\n"; }
std::string tm900_line() { return with_notice("TM-900", "Tesmark"); }

std::vector<EditionEntry> edition_pairs(const PairStyle& s) {
  const std::string tesmark_model = with_notice(s.tm, "1997");
  std::vector<EditionEntry> e = {
      edition_entry(1, s.universal, kPcBased),
      edition_entry(2, "Pellam Works\n", with_notice(s.pw, s.year), "PWA"),
      edition_entry(3, kCorvel, with_notice(s.cv, s.year), "CVA"),
      edition_entry(4, "Sorenta Device Programmer\n", with_notice(s.tm, s.year), "TMA"),
      edition_entry(5, s.universal, nec_model_line()),
      edition_entry(6, s.universal, tm900_line()),
      edition_entry(7, kCorvel, with_notice("CV-700", s.year), "CVA"),
  };
  if (s.nec_at_four) {
    e[3] = edition_entry(4, s.universal, nec_model_line());
    e[4] = edition_entry(5, kTesmark, tesmark_model, "TMA");
  } else if (s.fifth == FifthPair::Tesmark) {
    e[4] = edition_entry(5, kTesmark, tesmark_model, "TMA");
  } else if (s.fifth == FifthPair::PcBasedAgain) {
    e[4] = edition_entry(5, s.universal, kPcBased);
  }
  return e;
}

std::vector<EditionEntry> only_editions(std::vector<EditionEntry> all, std::initializer_list<int> values) {
  std::vector<EditionEntry> kept;
  for (const EditionEntry& e : all)
    for (int v : values)
      if (e.value == v) kept.push_back(e);
  return kept;
}

std::vector<EditionEntry> editions_at(
    std::initializer_list<std::pair<std::initializer_list<int>, EditionEntry>> groups) {
  std::vector<EditionEntry> out;
  for (const auto& [values, pair] : groups)
    for (int v : values) {
      EditionEntry e = pair;
      e.value = v;
      out.push_back(e);
    }
  return out;
}

BannerOptions adaptor_banner(const PairStyle& style, std::string line) {
  BannerOptions b;
  b.editions = edition_pairs(style);
  b.adaptor_line = std::move(line);
  return b;
}

BannerOptions lines_by_prefix(BannerOptions b, const std::function<std::string(const std::string&)>& line) {
  for (EditionEntry& e : b.editions) {
    e.own_adaptor_line = true;
    e.adaptor_line = line(e.prefix);
  }
  b.adaptor_line = line("");
  return b;
}

PairStyle tesmark_fifth() {
  PairStyle s;
  s.fifth = FifthPair::Tesmark;
  return s;
}

PairStyle pw610(PairStyle s) {
  s.pw = "PW-610";
  return s;
}

PairStyle slashed(PairStyle s) {
  s.cv = "CV-400/300";
  s.tm = "TM-300A/300";
  return s;
}

PairStyle nec_at_four(PairStyle s) {
  s.nec_at_four = true;
  return s;
}

BannerOptions chosen_pairs_banner(std::vector<EditionEntry> pairs, std::string line) {
  BannerOptions b;
  b.editions = std::move(pairs);
  b.adaptor_line = std::move(line);
  return b;
}

std::vector<EditionEntry> pc_based_and_tm900(bool with_nec) {
  std::vector<EditionEntry> e = {edition_entry(1, kUniversal, kPcBased), edition_entry(6, kUniversal, tm900_line())};
  if (with_nec) e.push_back(edition_entry(5, kUniversal, nec_model_line()));
  return e;
}

EditionEntry at_kind(int kind, EditionEntry e) {
  e.kind = kind;
  return e;
}

std::vector<EditionEntry> reference_editions() { return edition_pairs({}); }

BannerOptions versioned_reference_banner() {
  BannerOptions b;
  b.editions = reference_editions();
  b.texts = {{2, 32, "{version} \n"}};
  return b;
}

BannerOptions fixed_banner(std::string adaptor_line) {
  BannerOptions b;
  b.editions = {edition_entry(kAnyValue, kUniversal, kPcBased)};
  b.adaptor_line = std::move(adaptor_line);
  return b;
}

}  // namespace shell
