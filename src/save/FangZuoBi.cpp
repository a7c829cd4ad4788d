/*
 * Turns text into a 20-character code by hashing a fixed prefix and the text with SHA-256, and
 * uses such codes as companions of the character's numbers. InStep recomputes each companion and
 * compares it with the stored one.
 */
#include "save/FangZuoBi.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "save/PlayerDate.h"

namespace {

// Fixed prefix so the companions cannot be recomputed with a plain digest of the number.
constexpr std::string_view kPepper = "Velmorra/ZuoBi/7f3c1a";
// Holds 32 characters, one for each 5-bit value. Changing them or their order would make stored
// companions stop matching.
constexpr std::string_view kAlphabet = "K7QWM2XNDRT9ZB4HVGP3JCL8F5YS6UAE";

}  // namespace

std::string FangZuoBi::HunXiao(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
            EVP_DigestUpdate(ctx, kPepper.data(), kPepper.size()) == 1 &&
            EVP_DigestUpdate(ctx, text.data(), text.size()) == 1 &&
            EVP_DigestFinal_ex(ctx, digest.data(), &size) == 1;
  // Freed before the throw, so a failure does not leak the context; OpenSSL accepts null here.
  EVP_MD_CTX_free(ctx);
  if (!ok) throw std::runtime_error("scrambling digest failed");
  // 20 characters of 5 bits each, taken from the first 100 bits of the digest.
  std::string out;
  out.reserve(20);
  uint32_t buffer = 0;
  int bits = 0;
  size_t next = 0;
  while (out.size() < 20) {
    if (bits < 5) {
      buffer = (buffer << 8) | digest[next++];
      bits += 8;
    }
    // Takes the oldest 5 unread bits. A first byte of 0xB5 (10110101) gives index 22 and leaves
    // 101 to be joined by the next byte; the mask drops bits already used.
    out.push_back(kAlphabet[(buffer >> (bits - 5)) & 31]);
    bits -= 5;
  }
  return out;
}

std::string FangZuoBi::Companion(int64_t value) {
  return HunXiao(std::to_string(value));
}

const std::string& FangZuoBi::ZeroCompanion() {
  static const std::string zero = Companion(0);
  return zero;
}

bool FangZuoBi::InStep(const PlayerDate& r) {
  const struct {
    int64_t number;
    const std::string& companion;
  } pairs[] = {
      {r.JinBiConst, r.JinBiStr},        {r.PlayerZuoBiao, r.ZuoBiaoStr},
      {r.PlayerLevel, r.PlayerLevelStr}, {r.PlayerHP, r.PlayerHPStr},
      {r.PlayerMP, r.PlayerMPStr},       {r.PlayerEXP, r.PlayerEXPStr},
      {r.Str_Add, r.Str_Add_Str},        {r.Dex_Add, r.Dex_Add_Str},
      {r.Vit_Add, r.Vit_Add_Str},        {r.Ene_Add, r.Ene_Add_Str},
  };
  for (const auto& p : pairs) {
    if (Companion(p.number) != p.companion) return false;
  }
  return true;
}
