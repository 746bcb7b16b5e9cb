// SHA-256 of the file layer against the standard's test vectors (FIPS 180-2), including one
// long input that spans many blocks and a length that ends exactly on a block.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/sha256.h"

namespace {

struct Vector {
  std::string input;
  const char* digest;
};

TEST(Sha256Test, MatchesTheStandardsVectors) {
  const Vector cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::sha256Hex(c.input), c.digest) << "input of " << c.input.size() << " bytes";
}

TEST(Sha256Test, BytesAfterANulAreHashedToo) {
  std::string withNul("a\0b", 3);
  EXPECT_NE(eng::sha256Hex(withNul), eng::sha256Hex("a"));
  EXPECT_EQ(eng::sha256(withNul).size(), 32u);
}

}  // namespace
