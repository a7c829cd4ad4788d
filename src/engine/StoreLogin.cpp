#include "engine/StoreLogin.h"

namespace engine {

namespace {

// A desktop build has no store to sign in to.
class NoStoreLogin : public StoreLogin {
 public:
  bool Available() const override { return false; }
  void Init(const std::string&) override {}
  void Login(OnToken, OnError failed) override {
    if (failed) failed({-1, "no store on this device"});
  }
  void FetchProfile(OnProfile, OnError failed) override {
    if (failed) failed({-1, "no store on this device"});
  }
};

}  // namespace

std::shared_ptr<StoreLogin> StoreLogin::ForThisDevice() {
  return std::make_shared<NoStoreLogin>();
}

}  // namespace engine
