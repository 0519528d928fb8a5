#include <initializer_list>
#include <utility>

#include "shell/checksum.hpp"

namespace shell {
namespace {

using R = ChecksumRule;

// A sum of products: each inner list names the words of one product.
FuseFormula formula(std::initializer_list<std::initializer_list<int>> products) {
  FuseFormula f;
  for (const auto& p : products) {
    FuseProduct term;
    std::size_t i = 0;
    for (int w : p) term.words[i++] = std::int8_t(w);
    f.terms.push_back(term);
  }
  return f;
}

ChecksumOptions rule(R r) {
  ChecksumOptions o;
  o.rule = r;
  return o;
}

ChecksumOptions characters(FuseFormula f, int first_type_word = -1) {
  ChecksumOptions o = rule(R::FuseCharacters);
  o.fuses.formula = std::move(f);
  o.fuses.first_type_word = first_type_word;
  return o;
}

ChecksumOptions characters_counted_by_set_up() {
  ChecksumOptions o = rule(R::FuseCharacters);
  o.fuses.source = FuseCountSource::TypeSetUp;
  return o;
}

// The V8 family: array columns x terms, then the XOR, UES, AC1, PTD, SYN and AC0 groups;
// every type of a program has the same geometry.
ChecksumOptions v8_family(std::uint32_t columns) {
  ChecksumOptions o = characters(formula({{0, 1}, {2}, {3}, {4}, {5}, {6}, {7}}));
  o.default_geometry = {columns, 64, 8, 64, 8, 64, 1, 1};
  return o;
}

ChecksumOptions atf1500() {
  ChecksumOptions o = rule(R::FusePackedMasked);
  o.fuses.formula = formula({{3, 4}, {5, 6}, {7}, {8}, {9}, {10}});
  o.fuses.kind2 = formula({{3, 4}, {7, 8}, {5, 6}, {9}, {10}, {11}});
  o.kind2_forced = {0x2430, 0x04};  // fuse 74114 is always 1 on the ATF1508 types
  return o;
}

ChecksumOptions pz5032() {
  ChecksumOptions o = rule(R::FusePackedMasked);
  o.fuses.source = FuseCountSource::TypeSetUp;
  return o;
}

// The type set-up computes the count, (w1 + w2) x w3 of its row words.
ChecksumOptions plsi() {
  ChecksumOptions o = rule(R::FusePackedWhole);
  o.fuses.source = FuseCountSource::TypeSetUp;
  return o;
}

ChecksumOptions plv5000() {
  ChecksumOptions o = rule(R::FusePackedCeiling);
  o.fuses.source = FuseCountSource::ByMakerAndType;
  o.fuses.special_maker = 0;
  o.fuses.special_type = 2;
  o.fuses.special_count = 26592;
  o.fuses.other_count = 32092;
  return o;
}

ChecksumOptions word_mode(bool always) {
  ChecksumOptions o = rule(R::WordMode);
  o.always_word_mode = always;
  return o;
}

ChecksumOptions cop8(int types) {
  ChecksumOptions o = rule(R::Cop8);
  o.table_types = types;
  return o;
}

}  // namespace

ChecksumOptions checksum_options_for(std::string_view name) {
  const std::pair<std::string_view, ChecksumOptions (*)()> table[] = {
      {"tms370-mcu", [] { return rule(R::TwoArea); }},
      {"flash-28f400", [] { return rule(R::WordAligned); }},
      {"flash-29f1610", [] { return rule(R::WordAligned); }},
      {"eprom16-40pin", [] { return word_mode(true); }},
      {"27c800-eprom", [] { return word_mode(false); }},
      {"27c160-eprom", [] { return word_mode(false); }},
      {"82hs-prom", [] { return rule(R::Nibble); }},
      {"mb7100-prom", [] { return rule(R::Nibble); }},
      {"cy7c27x-prom", [] { return rule(R::ControlWord); }},
      {"mapl-pld", [] { return characters(formula({{0, 1}, {2}, {3}, {4, 5}, {6, 7}, {8}, {9}, {10}}), 11); }},
      {"gal26cv12-pld", [] { return characters(formula({{0, 1}, {2}, {3}, {4}})); }},
      {"gal22v10-pld", [] { return characters(formula({{0, 1}, {2}, {3}})); }},
      {"epx780-cpld", [] { return characters(formula({{5}, {7, 0, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 6}})); }},
      {"cy7c330-pld", [] { return characters(formula({{0, 1}, {2}, {3}})); }},
      {"cy7c361-pld", [] { return characters(formula({{0, 1}, {2}, {3}})); }},
      {"peel18cv8", [] { return characters(formula({{0, 1}, {2}})); }},
      {"pls105-fpls", [] { return characters(formula({{0, 1}, {2}})); }},
      {"peel22cv10", [] { return characters(formula({{0, 1}, {2}})); }},
      {"ep1210-epld", [] { return characters(formula({{0, 1}, {2}})); }},
      {"pal16l8d-pal", [] { return characters(formula({{0, 1}, {2}})); }},
      {"ticpal16l8", [] { return characters(formula({{0, 1}, {2}})); }},
      {"gal16v8-pld", [] { return v8_family(32); }},
      {"palce16v8-pld", [] { return v8_family(32); }},
      {"gal20v8-pld", [] { return v8_family(40); }},
      {"palce20v8-pld", [] { return v8_family(40); }},
      {"atf22v10-pld", characters_counted_by_set_up},
      {"pml2852-pld", characters_counted_by_set_up},
      {"pml2552-pld", characters_counted_by_set_up},
      {"pls100-fpla", characters_counted_by_set_up},
      {"plhs473-pla", characters_counted_by_set_up},
      {"phd48n22-pld", characters_counted_by_set_up},
      {"lsi1000-cpld", characters_counted_by_set_up},
      {"lsi2000-cpld", characters_counted_by_set_up},
      {"lsi3000-cpld", characters_counted_by_set_up},
      {"ep324-epld", characters_counted_by_set_up},
      {"ep1810-epld", characters_counted_by_set_up},
      {"plv2500-pld", characters_counted_by_set_up},
      {"atf1500-cpld", atf1500},
      {"pz5032-cpld", pz5032},
      {"plsi-cpld", plsi},
      {"plv5000-pld", plv5000},
      {"max5000-cpld", [] { return rule(R::Pof); }},
      {"eps464-pld", [] { return rule(R::Pof); }},
      {"epm7000-cpld", [] { return rule(R::Pof); }},
      {"epm7032-cpld", [] { return rule(R::Pof); }},
      {"xc7200-epld", [] { return rule(R::Xc7200); }},
      {"st62t-mcu", [] { return rule(R::St62t); }},
      {"hc705k1-mcu", [] { return rule(R::AbsentAddresses); }},
      {"hc705bd3-mcu", [] { return rule(R::Hc705bd3); }},
      {"cop87l-mcu", [] { return cop8(5); }},
      {"cop8sa-mcu", [] { return cop8(4); }},
      {"psd4xx-periph", [] { return rule(R::Psd4xx); }},
      {"psd3xx-periph", [] { return rule(R::Psd3xx); }},
      {"pic12c5xx-mcu", [] { return rule(R::DeviceModule); }},
      {"nm95-eeprom", [] { return rule(R::TypeSize); }},
  };
  for (const auto& [deliverable, make] : table)
    if (deliverable == name) return make();
  return ChecksumOptions{};
}

}  // namespace shell
