/*
 * Checks file digests against known MD5 values and Base64 in both directions, with failures
 * reported as nullopt instead of an empty result.
 */
#include <gtest/gtest.h>

#include "core/debug/Hash.h"
#include "core/debug/MD5.h"
#include "support/TestSupport.h"

TEST(MD5, AFileDigestIsLowercaseHexAndAMissingFileHasNone) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.Path() / "empty", "");
  testsupport::WriteFile(dir.Path() / "fox", "The quick brown fox jumps over the lazy dog");
  EXPECT_EQ(MD5::GetMD5HashFromFile(dir.Path() / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::GetMD5HashFromFile(dir.Path() / "fox"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(MD5::GetMD5HashFromFile(dir.Path() / "missing"), std::nullopt);
}

TEST(Hash, Base64OfUtf8TextAndBack) {
  const struct {
    const char* text;
    // One, two and three input bytes cover both padding lengths and none; the Chinese text is six
    // UTF-8 bytes, hence eight characters.
    const char* base64;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"设置", "6K6+572u"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Hash::Base64Encode(c.text), c.base64) << c.text;
    EXPECT_EQ(Hash::Base64Decode(c.base64), c.text) << c.base64;
  }
  // Rejected for its length, which is not a multiple of four; the next one for a character outside
  // the alphabet.
  EXPECT_EQ(Hash::Base64Decode("Zm9"), std::nullopt);
  EXPECT_EQ(Hash::Base64Decode("Z!9v"), std::nullopt);
}
