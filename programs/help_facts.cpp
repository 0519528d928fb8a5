#include "programs/help_facts.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace programs {
namespace {

// "PIC 16C84/LC84" or "XC7236 (44PIN PLCC)" as a model name: pic16c84, xc7236.
std::string model_word(std::string_view name) {
  std::string word;
  for (char c : name) {
    if (c == '/' || c == '(') break;
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') word += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return word;
}

struct Prober {
  Family& family;
  device::Selection selection;

  bool makes(const std::string& description) {
    std::string error;
    try {
      return family.described_part(selection, description, error) != nullptr;
    } catch (const std::exception&) {
      return false;  // a description the family cannot make
    }
  }
};

struct FaultWord {
  const char* shown;
  const char* probe;
};
constexpr FaultWord kFaults[] = {{"id=HH", "id=1"},           {"stuck=ROW.BIT", "stuck=0.0"},
                                 {"slow=ROW.BIT", "slow=0.0"}, {"pulse=MS", "pulse=1"},
                                 {"secured", "secured"}};

}  // namespace

shell::HelpFacts help_facts(Family& family, std::string_view deliverable) {
  shell::HelpFacts facts;
  facts.serial_line = family.reads_serial_line();
  device::Selection none;
  std::vector<std::pair<device::Selection, std::string>> candidates{
      {none, model_word(deliverable.substr(0, deliverable.find('-')))}};
  if (const shell::TypeSetupFactory factory = family.type_setup()) {
    const std::unique_ptr<shell::TypeSetup> setup = factory();
    const device::MakerTypeTables& tables = setup->tables();
    device::Selection s;
    for (int m = 0; m < tables.maker_count(); ++m) s.TypeCounter.push_back(tables.type_count(m));
    s.TypeCurrent.assign(s.TypeCounter.size(), 0);
    for (int m = 0; m < tables.maker_count(); ++m)
      for (int t = 0; t < tables.type_count(m); ++t)
        if (const char* name = tables.type_name(m, t)) {
          s.mfgno = std::int16_t(m), s.typno = std::int16_t(t);
          candidates.emplace_back(s, model_word(name));
        }
  }
  // The family's own words, asked with its first type selected (a part is made for a type).
  const device::Selection first_type = candidates.size() > 1 ? candidates[1].first : none;
  for (const std::string& word : family.model_words()) candidates.emplace_back(first_type, word);
  std::optional<Prober> first;
  for (const auto& [selection, model] : candidates) {
    if (model.empty() || std::find(facts.chip_models.begin(), facts.chip_models.end(), model) != facts.chip_models.end())
      continue;
    Prober prober{family, selection};
    if (!prober.makes(model)) continue;
    facts.chip_models.push_back(model);
    if (!first) first.emplace(prober);
  }
  if (!first) return facts;
  const std::string& model = facts.chip_models.front();
  for (const FaultWord& f : kFaults)
    if (first->makes(model + "+" + f.probe) || first->makes(model + ":blank+" + f.probe))
      facts.chip_faults.emplace_back(f.shown);
  return facts;
}

}  // namespace programs
