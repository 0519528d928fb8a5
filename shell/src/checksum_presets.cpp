// The checksum rules as presets: a rule alone, and the fuse-map forms several families share.

#include <utility>

#include "shell/checksum.hpp"

namespace shell {

FuseFormula fuse_formula(std::initializer_list<std::initializer_list<int>> products) {
  FuseFormula f;
  for (const auto& p : products) {
    FuseProduct term;
    std::size_t i = 0;
    for (int w : p) term.words[i++] = std::int8_t(w);
    f.terms.push_back(term);
  }
  return f;
}

ChecksumOptions checksum_rule(ChecksumRule r) {
  ChecksumOptions o;
  o.rule = r;
  return o;
}

ChecksumOptions fuse_characters(FuseFormula f, int first_type_word) {
  ChecksumOptions o = checksum_rule(ChecksumRule::FuseCharacters);
  o.fuses.formula = std::move(f);
  o.fuses.first_type_word = first_type_word;
  return o;
}

ChecksumOptions fuses_counted_by_set_up(ChecksumRule rule) {
  ChecksumOptions o = checksum_rule(rule);
  o.fuses.source = FuseCountSource::TypeSetUp;
  return o;
}

ChecksumOptions fuse_characters_counted_by_set_up() { return fuses_counted_by_set_up(ChecksumRule::FuseCharacters); }

ChecksumOptions v8_fuse_characters(std::uint32_t columns) {
  ChecksumOptions o = fuse_characters(fuse_formula({{0, 1}, {2}, {3}, {4}, {5}, {6}, {7}}));
  o.default_geometry = {columns, 64, 8, 64, 8, 64, 1, 1};
  return o;
}

ChecksumOptions word_mode_checksum(bool always) {
  ChecksumOptions o = checksum_rule(ChecksumRule::WordMode);
  o.always_word_mode = always;
  return o;
}

ChecksumOptions cop8_checksum(int table_types) {
  ChecksumOptions o = checksum_rule(ChecksumRule::Cop8);
  o.table_types = table_types;
  return o;
}

}  // namespace shell
