#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The sealing of the save store: keys derived from the password, values sealed with
/// AES-256-GCM, key names replaced by a keyed hash. Holds no file or database.
class SaveCrypto {
 public:
  using Bytes = std::vector<uint8_t>;
  static constexpr size_t kSaltSize = 16;
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;
  static constexpr uint8_t kFormat = 1;  ///< first byte of every sealed value

  /// Derives the sealing and naming keys (PBKDF2-HMAC-SHA256 over the password and salt).
  SaveCrypto(std::string_view password, const Bytes& salt, int iterations);
  ~SaveCrypto();
  SaveCrypto(const SaveCrypto&) = delete;
  SaveCrypto& operator=(const SaveCrypto&) = delete;

  /// format byte + random nonce + ciphertext + tag; `aad` is authenticated, not stored.
  Bytes Seal(std::string_view plain, std::string_view aad) const;

  /// The plain text, or false when the value is damaged, was sealed under another key, or
  /// belongs to another name.
  bool Unseal(const uint8_t* sealed, size_t size, std::string_view aad, std::string& plain) const;

  /// The stored form of a key name (32 bytes); shows nothing of the name.
  Bytes HashName(std::string_view name) const;

  /// Bytes from the system's secure generator.
  static Bytes RandomBytes(size_t count);

 private:
  std::array<uint8_t, 32> sealKey_{};
  std::array<uint8_t, 32> nameKey_{};
  struct Contexts;
  std::unique_ptr<Contexts> ctx_;
};
