/*
 * Checks MD5 digests as lowercase hex text against known values, then checks that the way the
 * input is fed in does not matter. One test feeds the same text whole and in pieces, another asks
 * a finished object for its digest twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utility/MD5.h"

TEST(MD5, Rfc1321TestSuite)
{
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5(c.text).toString(), c.digest);
    }
}

TEST(MD5, PiecesGiveTheSameDigestAsOneUpdate)
{
    std::string text;
    // The text runs through 75 characters, '0' to 'z', four times. As 75 is no multiple of 64,
    // neighbouring 64-byte blocks differ.
    for (int i = 0; i < 300; ++i) text += static_cast<char>('0' + i % 75);
    const std::string whole = MD5(text).toString();
    // Splits around the 64-byte block and the 56-byte padding edge.
    for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 127u, 299u}) {
        SCOPED_TRACE(piece);
        MD5 m;
        for (size_t at = 0; at < text.size(); at += piece)
            m.update(text.data() + at, static_cast<unsigned int>(std::min(piece, text.size() - at)));
        EXPECT_EQ(m.toString(), whole);
    }
    // Lengths around the padding edge against known values.
    EXPECT_EQ(MD5(std::string(55, 'a')).toString(), "ef1772b6dff9a122358552954ad0df65");
    // MD5 padding needs one marker byte and eight length bytes: 55 + 9 fills a block exactly,
    // while 56 + 9 spills into a second one.
    EXPECT_EQ(MD5(std::string(56, 'a')).toString(), "3b0c8ac703f828b04c6c197006d17218");
    EXPECT_EQ(MD5(std::string(64, 'a')).toString(), "014842d480b571495a4a0363793f7367");
}

TEST(MD5, ResultIsStableAfterFinishing)
{
    MD5 m("abc");
    const std::string first = m.toString();
    // The second call must return the stored result, not pad and hash again.
    EXPECT_EQ(m.toString(), first);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
}
