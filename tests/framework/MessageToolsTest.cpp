/*
 * Checks the tools behind network messages: encoding and encryption, key exchange, name hashes and
 * a byte buffer. Published vectors fix the exact bytes where a standard gives them, and round
 * trips and refusals cover the rest. The name hashes and the last private key are kept between
 * calls, so the order of calls matters in those tests.
 */
#include <gmock/gmock.h>

#include <climits>

#include "framework/toolbox/DHExchange.h"
#include "framework/toolbox/EncrypUtils.h"
#include "framework/toolbox/MemBuffer.h"
#include "framework/toolbox/MsgHashID.h"
#include "platform/core/Global.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

const Bytes kDesKey{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

class MessageToolsTest : public testing::Test {
 protected:
  void TearDown() override { DestroyGlobals(); }
};

TEST_F(MessageToolsTest, MatchesThePublishedVectors) {
  // RFC 4648.
  for (const auto& [plain, encoded] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    // Without a key the text is only encoded as Base64.
    EXPECT_EQ(DesEncrypt::EncryptString(BytesOf(plain), std::nullopt), encoded);
  }
  // FIPS 81, then a whole block of padding.
  const std::string cipher = DesEncrypt::EncryptString(BytesOf("Now is the time for all "), kDesKey);
  EXPECT_EQ(Crypto::ToHex(Crypto::FromBase64(cipher)),
            "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"
            "086f9a1d74c94d4e");
  // RFC 2202.
  EXPECT_EQ(Crypto::ToHex(EncrypUtils::HmacSHA256("Jefe", BytesOf("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST_F(MessageToolsTest, DecryptsAnyLengthAndRefusesWhatIsWrong) {
  // Lengths run from 0 to 19 and so cross the block edges at 8 and 16. The two-byte letter makes
  // them jump from 9 to 11.
  for (std::string text; text.size() < 20; text += text.size() == 9 ? "é" : "x") {
    EXPECT_EQ(DesEncrypt::DecryptString(DesEncrypt::EncryptString(BytesOf(text), kDesKey), kDesKey), text);
  }
  const std::string cipher = DesEncrypt::EncryptString(BytesOf("secret"), kDesKey);
  EXPECT_THROW(DesEncrypt::DecryptString(cipher, std::nullopt), std::invalid_argument);
  EXPECT_THROW(DesEncrypt::DecryptString(cipher, BytesOf("short")), std::invalid_argument);
  // This key has the right 8 bytes, so the refusal must come from what the decryption yields.
  EXPECT_THROW(DesEncrypt::DecryptString(cipher, BytesOf("wrongkey")), std::invalid_argument);
  // These are an empty text, three bytes that make no whole block, a length Base64 cannot have,
  // and foreign characters.
  for (const char* damaged : {"", "Zm9v", "Zm9vY", "not*base64!!"}) {
    EXPECT_THROW(DesEncrypt::DecryptString(damaged, kDesKey), std::invalid_argument) << damaged;
  }
}

TEST_F(MessageToolsTest, BothSidesOfAnExchangeReachOneSecret) {
  constexpr std::uint64_t kP = DHExchange::P;
  // P - 1 acts as -1, so its square is 1. In the next line P + 1 has to be reduced to 1 first.
  EXPECT_EQ(DHExchange::MulModP(kP - 1, kP - 1), 1U);
  EXPECT_EQ(DHExchange::PowModP(kP + 1, 1), 1U);
  EXPECT_THAT(DHExchange::ldhsecret({5}, {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01}),
              ElementsAre(0x81, 0xA1, 0xA7, 0xF4, 0x74, 0xEA, 0x5F, 0x44));

  DHExchange::Key ours{};
  DHExchange::Key theirs{};
  const auto ourPublic = DHExchange::ldhexchange(ours);
  const auto theirPublic = DHExchange::ldhexchange(theirs);
  EXPECT_NE(ours, theirs);
  // Each side joins the other's public value with its own private key.
  EXPECT_EQ(DHExchange::ldhsecret(theirPublic, ours), DHExchange::ldhsecret(ourPublic, theirs));

  DHExchange::Words known{};
  DHExchange::Words last{};
  // Missing bytes count as zero: the first four give 0x0201 with the lowest byte first, and the
  // lone fifth gives 3. The second key fills "last", which matches private_key() because it was
  // generated most recently.
  DHExchange::read64(known, last, {1, 2, 0, 0, 3}, theirs);
  EXPECT_THAT(known, ElementsAre(0x0201, 3));
  EXPECT_EQ(DHExchange::private_key(), last);
}

TEST_F(MessageToolsTest, EveryHashRepeatsAndLeadsBackToItsName) {
  // "Login" has the top bit of its CRC set, and the last name takes three UTF-16 units.
  for (const auto& [name, hash] :
       {std::pair{"", 0}, {"Heartbeat", 1406683977}, {"Login", 11661875}, {"é😀", 1570093634}}) {
    // The first call records the name and the second must accept it again, since HashToString
    // knows only names that were hashed before.
    EXPECT_EQ(MsgHashID::StringHash(name), hash);
    EXPECT_EQ(MsgHashID::StringHash(name), hash);
    EXPECT_EQ(MsgHashID::HashToString(hash), name);
  }
  EXPECT_THROW(MsgHashID::HashToString(1), std::out_of_range);
  // U+014C has the low byte of "L".
  EXPECT_THROW(MsgHashID::StringHash("\u014Cogin"), std::invalid_argument);
}

TEST_F(MessageToolsTest, ABufferGrowsAroundLittleEndianValues) {
  MemBuffer buffer(4);
  buffer.Add(std::int32_t{0x04030201});
  EXPECT_EQ(buffer.GetBufferSize(), 4);
  buffer.Add(std::uint8_t{5});
  EXPECT_EQ(buffer.GetBufferSize(), 6);
  buffer.Add(std::int16_t{-2});
  // Starts at offset 1, where just the 8 is left. The second byte asked for is filled with zero,
  // and the position still moves by 2, from 7 to 9.
  buffer.Add(Bytes{7, 8}, 1, 2);
  EXPECT_EQ(buffer.WritePos(), 9);
  // The whole capacity is returned, so the last zero lies beyond the write position.
  EXPECT_THAT(buffer.GetMemBuffer(), ElementsAre(1, 2, 3, 4, 5, 0xFE, 0xFF, 8, 0, 0));
}

TEST_F(MessageToolsTest, ABufferNeverLeavesItsBounds) {
  MemBuffer buffer(8);
  EXPECT_EQ(buffer.AddWritePos(4), 4);
  // A step past the end leaves the position alone: 4 + 5 exceeds 8. INT_MAX must be refused
  // likewise, without the sum overflowing. A step below zero throws instead.
  EXPECT_EQ(buffer.AddWritePos(5), 4);
  EXPECT_EQ(buffer.AddWritePos(INT_MAX), 4);
  EXPECT_EQ(buffer.AddReadPos(8), 8);
  EXPECT_THROW(buffer.AddWritePos(-5), std::out_of_range);
  EXPECT_THROW(buffer.SetWritePos(9), std::out_of_range);
  EXPECT_THROW(buffer.SetReadPos(-1), std::out_of_range);
  EXPECT_THROW(buffer.AddData(Bytes{1}, 2), std::out_of_range);
  EXPECT_THROW(buffer.Add(Bytes{1}, -1, 1), std::out_of_range);
  // A size no larger than the write position 4 is refused with 0 and changes nothing. Size 5 is
  // accepted and pulls the read position back from 8 to 5.
  EXPECT_EQ(buffer.Resize(4), 0);
  EXPECT_EQ(buffer.Resize(5), 5);
  EXPECT_EQ(buffer.ReadPos(), 5);
  EXPECT_EQ(buffer.WritePos(), 4);
}

}  // namespace
}  // namespace tavinore
