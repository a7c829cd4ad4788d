/*
 * Seals saved values with AES-256-GCM and hashes names with HMAC-SHA256, under two keys derived
 * from one password. The constructor makes the keys and the cipher contexts that Seal and Unseal
 * reuse. Seal packs format byte, nonce, ciphertext and tag into one buffer, and Unseal takes that
 * layout apart. Failures in deriving, hashing or sealing throw, while Unseal returns false.
 */
#include "save/SaveCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "save/SaveStoreError.h"

namespace {

// `out` must have room for 32 bytes, the size of a SHA-256 digest.
void HmacSha256(const uint8_t* key, size_t keySize, std::string_view data, uint8_t* out) {
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key, static_cast<int>(keySize),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size) ||
      size != 32) {
    throw SaveStoreError("save store: keyed hash failed");
  }
}

}  // namespace

// One cipher context each way, reused for every value: allocating them per save shows up
// in the save time.
struct SaveCrypto::Contexts {
  EVP_CIPHER_CTX* seal = EVP_CIPHER_CTX_new();
  EVP_CIPHER_CTX* open = EVP_CIPHER_CTX_new();
  ~Contexts() {
    EVP_CIPHER_CTX_free(seal);
    EVP_CIPHER_CTX_free(open);
  }
};

// Password, salt, iteration count and the two label strings together fix the keys; with any of
// them changed, values sealed before no longer open.
SaveCrypto::SaveCrypto(std::string_view password, const Bytes& salt, int iterations) {
  std::array<uint8_t, 32> master{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(),
                        static_cast<int>(master.size()), master.data()) != 1) {
    throw SaveStoreError("save store: key derivation failed");
  }
  // Separate keys for sealing and for naming, so neither use can help an attack on the other.
  HmacSha256(master.data(), master.size(), "velmorra save seal", sealKey_.data());
  HmacSha256(master.data(), master.size(), "velmorra save names", nameKey_.data());
  OPENSSL_cleanse(master.data(), master.size());
  ctx_ = std::make_unique<Contexts>();
  if (!ctx_->seal || !ctx_->open) throw SaveStoreError("save store: no cipher context");
}

SaveCrypto::~SaveCrypto() {
  OPENSSL_cleanse(sealKey_.data(), sealKey_.size());
  OPENSSL_cleanse(nameKey_.data(), nameKey_.size());
}

SaveCrypto::Bytes SaveCrypto::Seal(std::string_view plain, std::string_view aad) const {
  Bytes out(1 + kNonceSize + plain.size() + kTagSize);
  out[0] = kFormat;
  uint8_t* nonce = out.data() + 1;
  uint8_t* body = nonce + kNonceSize;
  // GCM needs a new nonce for each message under one key, so sealing the same text twice gives
  // different bytes.
  if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) {
    throw SaveStoreError("save store: no random nonce");
  }
  // The method is const but changes this shared context, so calls to Seal on one object must not
  // overlap.
  EVP_CIPHER_CTX* c = ctx_->seal;
  int len = 0;
  // The update with a null output feeds `aad` into the tag without storing it, so Unseal needs the
  // same bytes again. GCM keeps the length, so the tag follows directly after plain.size() bytes.
  bool ok = EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, sealKey_.data(), nonce) == 1 &&
            EVP_EncryptUpdate(c, nullptr, &len, reinterpret_cast<const uint8_t*>(aad.data()),
                              static_cast<int>(aad.size())) == 1 &&
            EVP_EncryptUpdate(c, body, &len, reinterpret_cast<const uint8_t*>(plain.data()),
                              static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(c, body + len, &len) == 1 &&
            EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                body + plain.size()) == 1;
  if (!ok) throw SaveStoreError("save store: sealing failed");
  return out;
}

bool SaveCrypto::Unseal(const uint8_t* sealed, size_t size, std::string_view aad,
                        std::string& plain) const {
  // Keeps the subtraction below from wrapping; a size equal to the sum means an empty text.
  if (size < 1 + kNonceSize + kTagSize || sealed[0] != kFormat) return false;
  const uint8_t* nonce = sealed + 1;
  const uint8_t* body = nonce + kNonceSize;
  size_t bodySize = size - 1 - kNonceSize - kTagSize;
  plain.resize(bodySize);
  auto* dst = reinterpret_cast<uint8_t*>(plain.data());
  EVP_CIPHER_CTX* c = ctx_->open;
  int len = 0;
  // The tag is set before the final step, which then checks it.
  bool ok = EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, sealKey_.data(), nonce) == 1 &&
            EVP_DecryptUpdate(c, nullptr, &len, reinterpret_cast<const uint8_t*>(aad.data()),
                              static_cast<int>(aad.size())) == 1 &&
            EVP_DecryptUpdate(c, dst, &len, body, static_cast<int>(bodySize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                const_cast<uint8_t*>(body + bodySize)) == 1 &&
            EVP_DecryptFinal_ex(c, dst + len, &len) == 1;
  // Decryption writes its output before the tag is checked, so unverified text is wiped, not
  // handed back.
  if (!ok) {
    OPENSSL_cleanse(plain.data(), plain.size());
    plain.clear();
  }
  return ok;
}

// Nothing random goes in, so under the same key a name gives the same 32 bytes each time.
SaveCrypto::Bytes SaveCrypto::HashName(std::string_view name) const {
  Bytes out(32);
  HmacSha256(nameKey_.data(), nameKey_.size(), name, out.data());
  return out;
}

SaveCrypto::Bytes SaveCrypto::RandomBytes(size_t count) {
  Bytes out(count);
  if (RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw SaveStoreError("save store: no random bytes");
  }
  return out;
}
