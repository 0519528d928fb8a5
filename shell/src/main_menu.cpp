#include "shell/main_menu.hpp"

#include <algorithm>

namespace shell {

std::uint16_t fold_key(std::uint16_t key) {
  return (key >= 'a' && key <= 'z') ? std::uint16_t(key - 'a' + 'A') : key;
}

bool echoes(EchoRule rule, std::uint16_t key) {
  const bool cr_lf = key == 0x0D || key == 0x0A;
  const bool digit = key >= '0' && key <= '9';
  const bool capital = key >= 'A' && key <= 'Z';
  const bool letter = capital || (key >= 'a' && key <= 'z');
  switch (rule) {
    case EchoRule::AllButCrLfEsc: return !cr_lf && key != 0x1B && key < 0x100;
    case EchoRule::AllButCrLf: return !cr_lf && key < 0x100;
    case EchoRule::DigitsCapitals: return (key >= '1' && key <= '9') || capital;
    case EchoRule::LettersDigits: return letter || digit;
    case EchoRule::PrintableOnly: return key >= 0x20 && key < 0x7F;
  }
  return false;
}

MenuAction dispatch(const MainMenu& menu, std::uint16_t folded_key, const MenuState& state) {
  auto hit = std::find_if(menu.keys.begin(), menu.keys.end(), [&](const MenuKey& k) {
    return k.key == folded_key && (!k.when || k.when(state));
  });
  return hit == menu.keys.end() ? MenuAction::None : hit->action;
}

bool redraws_after(const MainMenu& menu, std::uint16_t folded_key) {
  return folded_key < 0x80 && folded_key != 0 &&
         menu.redraw_after.find(char(folded_key)) != std::string::npos;
}

bool passes_buffer_gate(const MainMenu& menu, std::uint16_t folded_key, const MenuState& state) {
  if (menu.buffer_gate == BufferGate::None || state.buffer_available) return true;
  return folded_key < 0x80 && menu.gate_allows.find(char(folded_key)) != std::string::npos;
}

}  // namespace shell
