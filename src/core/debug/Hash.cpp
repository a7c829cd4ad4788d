/*
 * Wraps OpenSSL's Base64 block functions in both directions, sizing each buffer beforehand because
 * those functions take no capacity.
 */
#include "core/debug/Hash.h"

#include <openssl/evp.h>

#include <vector>

std::string Hash::Base64Encode(std::string_view utf8) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  std::string out(4 * ((utf8.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(utf8.data()),
                                static_cast<int>(utf8.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> Hash::Base64Decode(std::string_view base64) {
  if (base64.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> out(3 * (base64.size() / 4) + 1);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                static_cast<int>(base64.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes; drop them.
  size_t size = static_cast<size_t>(n);
  // "TQ==" comes back as n = 3 and loses one byte for each "=", leaving the single byte "M".
  if (!base64.empty() && base64.back() == '=') --size;
  if (base64.size() >= 2 && base64[base64.size() - 2] == '=') --size;
  return std::string(reinterpret_cast<const char*>(out.data()), size);
}
