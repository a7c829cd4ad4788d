#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The game store's account login, a platform service: initialise with the game's client ID,
/// log in (the store shows its own sign-in and completes later with an access token or an
/// error code), fetch the signed-in player's profile. A desktop has no store: its service says
/// it is unavailable and fails every request. Completions arrive in later frames on the logic
/// thread. The token belongs to the store's session; the game neither keeps nor shows it.
class StoreLogin {
 public:
  /// The store's code for a player who closed the sign-in.
  static constexpr int kCancelled = 80002;

  struct Error {
    int code = 0;
    std::string message;
  };
  struct Profile {
    std::string name;
    std::string openId;
  };
  using OnToken = std::function<void(const std::string& accessToken)>;
  using OnProfile = std::function<void(const Profile&)>;
  using OnError = std::function<void(const Error&)>;

  virtual ~StoreLogin() = default;
  /// Whether this device has the store at all (a desktop has not).
  virtual bool Available() const = 0;
  virtual void Init(const std::string& clientId) = 0;
  virtual void Login(OnToken done, OnError failed) = 0;
  virtual void FetchProfile(OnProfile done, OnError failed) = 0;

  /// The service of the device the game runs on.
  static std::shared_ptr<StoreLogin> ForThisDevice();
};

}  // namespace engine
