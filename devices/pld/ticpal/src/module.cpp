#include "ticpal/module.hpp"

namespace ticpal {
namespace {

constexpr fuselink::LinkTypeRow kTypeRows[] = {{.name = kTypes[0], .columns = kColumns, .rows = kRows},
                                               {.name = kTypes[1], .columns = kColumns, .rows = kRows},
                                               {.name = kTypes[2], .columns = kColumns, .rows = kRows},
                                               {.name = kTypes[3], .columns = kColumns, .rows = kRows}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = kMaker, .types = kTypeRows}};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 1);
}

int TicpalModule::operate(device::Op op, const device::OpArgument& argument) {
  if (!type()) return device::kRefused;
  int result = 0;
  switch (op) {
    case device::Op::Program: result = links_.progop(); break;
    case device::Op::Read:
      links_.readop(2);
      result = read_result(kFuses);
      break;
    case device::Op::Verify: result = links_.verifyop(device::argument_value<device::Level>(argument, 0)); break;
    case device::Op::Blank: result = links_.blankop(); break;
    case device::Op::Security: result = links_.verifyop(0) ? fuselink::kSecurityUnproven : links_.secureop(); break;
    case device::Op::ToWork:
    case device::Op::FromWork: return copy(op, kFuses);
    default: return device::kNoOperation;
  }
  failed_term_ = links_.err_term;
  failed_line_ = links_.err_line;
  return result;
}

}  // namespace ticpal
