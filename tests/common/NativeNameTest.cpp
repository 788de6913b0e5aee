// File names given on the command line are bytes: each survives the way through the program, those
// that are not UTF-8 too, and shows as U+FFFD where text is needed.
#include <gtest/gtest.h>

#include "common/NativeName.h"

using namespace v32;

TEST(NativeName, EveryByteSurvivesTheRoundTrip) {
    const QByteArray names[] = {
        "plain.pdf",
        "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.pdf",  // valid UTF-8 of two, three and four bytes
        "\xff\xfe bad.pdf",
        "\xc3(",              // a lead byte without its follower
        "\xc0\xaf",           // an overlong "/"
        "\xed\xa0\x80",       // a surrogate in UTF-8
        "\xf4\x90\x80\x80",   // beyond Unicode
        "\xe2\x82",           // cut short at the end
        QByteArray("\x80\xbf\xfe\xff", 4),
    };
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.toHex().constData());
        const QString name = DecodeNativeName(bytes);
        EXPECT_EQ(EncodeNativeName(name), bytes);
        // Shown, it is text that can be written as UTF-8 (JSON, a status panel).
        EXPECT_TRUE(DisplayName(name).isValidUtf16());
    }
    EXPECT_EQ(DecodeNativeName("\xc3\xa9t\xc3\xa9"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(DisplayName(DecodeNativeName("\xff\xfe bad.pdf")), QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd bad.pdf"));
    EXPECT_EQ(EncodeNativeName(QString::fromUtf8("\xc3\xa9t\xc3\xa9")), QByteArray("\xc3\xa9t\xc3\xa9"));
}
