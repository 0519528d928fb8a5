#include "hc11_boot/loaders.hpp"

#include <array>

#include "hc11_loader_images/eeprom_program_e.hpp"
#include "hc11_loader_images/eeprom_read_e.hpp"
#include "hc11_loader_images/eeprom_erase_e.hpp"
#include "hc11_loader_images/eeprom_program_k.hpp"
#include "hc11_loader_images/eeprom_read_k.hpp"
#include "hc11_loader_images/eeprom_erase_k.hpp"
#include "hc11_loader_images/eeprom_program_f1.hpp"
#include "hc11_loader_images/eeprom_read_f1.hpp"
#include "hc11_loader_images/eeprom_erase_f1.hpp"
#include "hc11_loader_images/eprom_read_e20.hpp"
#include "hc11_loader_images/eprom_read_s711e9.hpp"
#include "hc11_loader_images/eprom_read_ka4.hpp"
#include "hc11_loader_images/eprom_program_s711e9.hpp"
#include "hc11_loader_images/eprom_program_e20.hpp"
#include "hc11_loader_images/eprom_program_ka4.hpp"
#include "hc11_loader_images/config_read_e.hpp"
#include "hc11_loader_images/config_read_k.hpp"
#include "hc11_loader_images/config_program_e.hpp"
#include "hc11_loader_images/config_program_k.hpp"
#include "hc11_loader_images/config_program_f1.hpp"
#include "hc11_loader_images/config_erase_e.hpp"
#include "hc11_loader_images/config_erase_k.hpp"
#include "hc11_loader_images/config_erase_f1.hpp"
#include "hc11_loader_images/read_811e2.hpp"
#include "hc11_loader_images/read_11a8.hpp"
#include "hc11_loader_images/program_811e2.hpp"
#include "hc11_loader_images/erase_811e2.hpp"
#include "hc11_loader_images/erase_11a8.hpp"
#include "hc11_loader_images/config_read_811.hpp"
#include "hc11_loader_images/config_erase_811.hpp"

namespace hc11_boot {
namespace {

constexpr Group kE[] = {Group::E};
constexpr Group kK[] = {Group::K};
constexpr Group kF1[] = {Group::F1};
constexpr Group kE20[] = {Group::E20};
constexpr Group kS711E9[] = {Group::S711E9};
constexpr Group kKA4[] = {Group::KA4};
constexpr Group kE2[] = {Group::E2};
// CONFIG at 103Fh (every group but the K parts'), at 003Fh (K and KA4).
constexpr Group kNotK[] = {Group::E, Group::F1, Group::E20, Group::S711E9};
constexpr Group kAnyK[] = {Group::K, Group::KA4};
constexpr Group kEGroups[] = {Group::E, Group::E20, Group::S711E9};
constexpr Group k811[] = {Group::E, Group::E2};

constexpr Loader row(std::string_view name, Program p, Operation o, std::span<const Group> groups,
                     std::uint16_t origin, const std::array<std::uint8_t, 256>& bytes) {
  return Loader{name, p, o, groups, origin, std::span<const std::uint8_t, 256>(bytes)};
}

constexpr Loader kLoaders[] = {
    row("eeprom_program_e", Program::Hc711, Operation::EepromProgram, kE, images::eeprom_program_e_origin, images::eeprom_program_e),
    row("eeprom_read_e", Program::Hc711, Operation::EepromRead, kE, images::eeprom_read_e_origin, images::eeprom_read_e),
    row("eeprom_erase_e", Program::Hc711, Operation::EepromErase, kE, images::eeprom_erase_e_origin, images::eeprom_erase_e),
    row("eeprom_program_k", Program::Hc711, Operation::EepromProgram, kK, images::eeprom_program_k_origin, images::eeprom_program_k),
    row("eeprom_read_k", Program::Hc711, Operation::EepromRead, kK, images::eeprom_read_k_origin, images::eeprom_read_k),
    row("eeprom_erase_k", Program::Hc711, Operation::EepromErase, kK, images::eeprom_erase_k_origin, images::eeprom_erase_k),
    row("eeprom_program_f1", Program::Hc711, Operation::EepromProgram, kF1, images::eeprom_program_f1_origin, images::eeprom_program_f1),
    row("eeprom_read_f1", Program::Hc711, Operation::EepromRead, kF1, images::eeprom_read_f1_origin, images::eeprom_read_f1),
    row("eeprom_erase_f1", Program::Hc711, Operation::EepromErase, kF1, images::eeprom_erase_f1_origin, images::eeprom_erase_f1),
    row("eprom_read_e20", Program::Hc711, Operation::EpromRead, kE20, images::eprom_read_e20_origin, images::eprom_read_e20),
    row("eprom_read_s711e9", Program::Hc711, Operation::EpromRead, kS711E9, images::eprom_read_s711e9_origin, images::eprom_read_s711e9),
    row("eprom_read_ka4", Program::Hc711, Operation::EpromRead, kKA4, images::eprom_read_ka4_origin, images::eprom_read_ka4),
    row("eprom_program_s711e9", Program::Hc711, Operation::EpromProgram, kS711E9, images::eprom_program_s711e9_origin, images::eprom_program_s711e9),
    row("eprom_program_e20", Program::Hc711, Operation::EpromProgram, kE20, images::eprom_program_e20_origin, images::eprom_program_e20),
    row("eprom_program_ka4", Program::Hc711, Operation::EpromProgram, kKA4, images::eprom_program_ka4_origin, images::eprom_program_ka4),
    row("config_read_e", Program::Hc711, Operation::ConfigRead, kNotK, images::config_read_e_origin, images::config_read_e),
    row("config_read_k", Program::Hc711, Operation::ConfigRead, kAnyK, images::config_read_k_origin, images::config_read_k),
    row("config_program_e", Program::Hc711, Operation::ConfigProgram, kEGroups, images::config_program_e_origin, images::config_program_e),
    row("config_program_k", Program::Hc711, Operation::ConfigProgram, kAnyK, images::config_program_k_origin, images::config_program_k),
    row("config_program_f1", Program::Hc711, Operation::ConfigProgram, kF1, images::config_program_f1_origin, images::config_program_f1),
    row("config_erase_e", Program::Hc711, Operation::ConfigErase, kEGroups, images::config_erase_e_origin, images::config_erase_e),
    row("config_erase_k", Program::Hc711, Operation::ConfigErase, kAnyK, images::config_erase_k_origin, images::config_erase_k),
    row("config_erase_f1", Program::Hc711, Operation::ConfigErase, kF1, images::config_erase_f1_origin, images::config_erase_f1),
    row("read_811e2", Program::Hc811, Operation::EepromRead, kE2, images::read_811e2_origin, images::read_811e2),
    row("read_11a8", Program::Hc811, Operation::EepromRead, kE, images::read_11a8_origin, images::read_11a8),
    row("program_811e2", Program::Hc811, Operation::EepromProgram, kE2, images::program_811e2_origin, images::program_811e2),
    row("program_11a8", Program::Hc811, Operation::EepromProgram, kE, images::eeprom_program_e_origin, images::eeprom_program_e),
    row("erase_811e2", Program::Hc811, Operation::EepromErase, kE2, images::erase_811e2_origin, images::erase_811e2),
    row("erase_11a8", Program::Hc811, Operation::EepromErase, kE, images::erase_11a8_origin, images::erase_11a8),
    row("config_read_811", Program::Hc811, Operation::ConfigRead, k811, images::config_read_811_origin, images::config_read_811),
    row("config_program_811", Program::Hc811, Operation::ConfigProgram, k811, images::config_program_e_origin, images::config_program_e),
    row("config_erase_811", Program::Hc811, Operation::ConfigErase, k811, images::config_erase_811_origin, images::config_erase_811),
};

}  // namespace

std::span<const Loader> loaders() { return kLoaders; }

const Loader* find_loader(Program program, Group group, Operation operation) {
  for (const Loader& l : kLoaders) {
    if (l.program != program || l.operation != operation) continue;
    for (Group g : l.groups)
      if (g == group) return &l;
  }
  return nullptr;
}

}  // namespace hc11_boot
