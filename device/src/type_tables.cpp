#include "device/type_tables.hpp"

#include <set>

namespace device {

std::vector<std::string> name_faults(const MakerTypeTables& tables) {
  std::vector<std::string> faults;
  for (int m = 0; m < tables.maker_count(); ++m) {
    const char* maker = tables.maker_name(m);
    const std::string where = "maker " + std::to_string(m) + " (" + (maker ? maker : "") + ")";
    if (maker == nullptr || *maker == '\0') faults.push_back(where + ": no name");
    std::set<std::string_view> seen;
    for (int t = 0; t < tables.type_count(m); ++t) {
      const char* type = tables.type_name(m, t);
      if (type == nullptr || *type == '\0') {
        faults.push_back(where + " type " + std::to_string(t) + ": no name");
      } else if (!seen.insert(type).second) {
        faults.push_back(where + " type " + std::to_string(t) + ": " + type + " listed twice");
      }
    }
  }
  return faults;
}

}  // namespace device
