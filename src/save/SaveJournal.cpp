#include "save/SaveJournal.h"

#include <array>
#include <cstdint>

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagicLittle = 0x377f0682;
constexpr uint32_t kMagicBig = 0x377f0683;

uint32_t BigEndian(std::string_view b, size_t at) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint32_t Word(std::string_view b, size_t at, bool bigEndian) {
  const uint32_t be = BigEndian(b, at);
  if (bigEndian) return be;
  return (be >> 24) | ((be >> 8) & 0xff00) | ((be << 8) & 0xff0000) | (be << 24);
}

using Sum = std::array<uint32_t, 2>;

/// The journal's running checksum over `b[at, at + size)`, a multiple of 8 bytes.
Sum Checksum(std::string_view b, size_t at, size_t size, bool bigEndian, Sum s) {
  for (size_t i = at; i < at + size; i += 8) {
    s[0] += Word(b, i, bigEndian) + s[1];
    s[1] += Word(b, i + 4, bigEndian) + s[0];
  }
  return s;
}

Sum StoredSum(std::string_view b, size_t at) {
  return {BigEndian(b, at), BigEndian(b, at + 4)};
}

bool PageSizeValid(uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

struct Frame {
  bool genuine = false;  ///< of this generation and its checksum follows from the one before
  bool commit = false;   ///< ends a transaction
};

}  // namespace

namespace SaveJournal {

std::optional<std::string> Damage(std::string_view b) {
  if (b.size() <= kHeaderSize) return std::nullopt;  // nothing written after the header
  const uint32_t magic = BigEndian(b, 0);
  const uint32_t pageSize = BigEndian(b, 8);
  if ((magic != kMagicLittle && magic != kMagicBig) || !PageSizeValid(pageSize)) {
    return "the journal's header is damaged";
  }
  const bool bigEndian = magic == kMagicBig;
  const bool headerValid = Checksum(b, 0, 24, bigEndian, {0, 0}) == StoredSum(b, 24);
  const size_t frameSize = kFrameHeaderSize + pageSize;
  const size_t frames = (b.size() - kHeaderSize) / frameSize;
  if (frames == 0) return std::nullopt;
  // The generation's salts; under a damaged header, the ones its first frame carries.
  const size_t saltsAt = headerValid ? 16 : kHeaderSize + 8;
  const uint32_t salt1 = BigEndian(b, saltsAt), salt2 = BigEndian(b, saltsAt + 4);
  // Where the database stops reading: at a bad header, or at the first frame that fails.
  size_t end = headerValid ? frames : 0;
  // Each frame is checked against the sum its predecessor stored and against the one its
  // predecessor's bytes give, so frames after a bad one still show whether they are genuine
  // (whether the flipped bit was in a page or in a stored sum).
  Sum computedBefore = Checksum(b, 0, 24, bigEndian, {0, 0});
  for (size_t i = 0; i < frames; ++i) {
    const size_t at = kHeaderSize + i * frameSize;
    const Sum storedBefore = i == 0 ? StoredSum(b, 24) : StoredSum(b, at - frameSize + 16);
    auto sumFrom = [&](Sum s) {
      s = Checksum(b, at, 8, bigEndian, s);
      return Checksum(b, at + kFrameHeaderSize, pageSize, bigEndian, s);
    };
    const Sum fromStored = sumFrom(storedBefore);
    const Sum fromComputed = sumFrom(computedBefore);
    const Sum stored = StoredSum(b, at + 16);
    Frame f;
    f.genuine = BigEndian(b, at) != 0 && BigEndian(b, at + 8) == salt1 &&
                BigEndian(b, at + 12) == salt2 && (fromStored == stored || fromComputed == stored);
    f.commit = BigEndian(b, at + 4) != 0;
    if (i < end && !(f.genuine && fromStored == stored)) end = i;
    if (i >= end && f.genuine && f.commit) {
      if (!headerValid) return "the journal's header is damaged";
      return "the journal is damaged at frame " + std::to_string(end + 1) + " of " +
             std::to_string(frames) + "; saves after it would be lost";
    }
    computedBefore = fromStored;
  }
  return std::nullopt;
}

}  // namespace SaveJournal
