#include "peel/module.hpp"

namespace peel {

namespace {

class Cv10Gang final : public GangDriver {
 public:
  Cv10Gang(port::Port& port, const console::Buffer& map, console::Buffer& work) : d_(port, map, work) {}
  void program(const Layout& l) override { d_.progop(l); }
  void read(const Layout& l, int socket) override { d_.readop(l, socket); }
  void verify(const Layout& l) override { d_.verifyop(l); }
  void blank(const Layout& l, bool skip) override { d_.blankop(l, skip); }
  void erase(const Layout& l) override { d_.eraseop(l); }
  void secure(const Layout& l) override { d_.secureop(l); }
  const SocketRecords& records() const override { return d_.records(); }

 private:
  Cv10Driver d_;
};

// The 18CV8's blank check has no signature to leave out.
class Cv8Gang final : public GangDriver {
 public:
  Cv8Gang(port::Port& port, const console::Buffer& map, console::Buffer& work) : d_(port, map, work) {}
  void program(const Layout& l) override { d_.progop(l); }
  void read(const Layout& l, int socket) override { d_.readop(l, socket); }
  void verify(const Layout& l) override { d_.verifyop(l); }
  void blank(const Layout& l, bool) override { d_.blankop(l); }
  void erase(const Layout& l) override { d_.eraseop(l); }
  void secure(const Layout& l) override { d_.secureop(l); }
  const SocketRecords& records() const override { return d_.records(); }

 private:
  Cv8Driver d_;
};

}  // namespace

PeelModule::PeelModule(port::Port& port, Program program, const console::Buffer& map, console::Buffer& work)
    : PortControl(port), program_(program) {
  if (program == Program::Cv10) driver_ = std::make_unique<Cv10Gang>(port, map, work);
  else driver_ = std::make_unique<Cv8Gang>(port, map, work);
}

}  // namespace peel
