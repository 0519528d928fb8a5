#include "memory_card_family/module.hpp"

namespace memory_card_family {

// The adaptor's kind: with its logic powered and the detection lines set, the
// memory-card adaptor pulls E0h bits 2 and 3 low; the IC-card adaptor leaves them.
void CardModule::check_tm300() {
  PortControl::check_tm300();
  memory_card::CardAdaptor& a = engine_.adaptor();
  a.setvcc(125);
  a.envcc();
  a.waitms(200);
  a.e4b2_e3b3_write(8);
  a.set(0xE4, 0x01);
  a.load(0xE0, 0xFF);
  ic_card_adaptor = (port().io.read_index(0xE0) & 0x0C) != 0;
  a.initio();
}

}  // namespace memory_card_family
