#include "eeprom_gang_family/family.hpp"

namespace programs::eeprom_28c256 {

std::unique_ptr<Family> family() { return eeprom_gang_family::eeprom_gang_family(); }

}  // namespace programs::eeprom_28c256
