/*
 * Checks that the first byte of a file's first line decides whether it counts as text: 126 passes,
 * 127, 128 and 252 do not, and an empty first line passes whatever follows.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32test;

namespace {
struct TextCase {
    const char* name;
    QByteArray bytes;
    bool text;
};
}  // namespace

TEST(IsTextFile, FirstByteDecides) {
    // In the byte 127 case the literal is split after \x7F, since "abc" would otherwise be read as
    // further hex digits.
    const TextCase cases[] = {
        {"byte 252", QByteArray("\xFCxyz\r\n"), false},
        {"tilde 126", QByteArray("~abc\r\n"), true},
        {"byte 127", QByteArray("\x7F" "abc\r\n"), false},
        {"byte 128", QByteArray("\x80"), false},
        {"empty file", QByteArray(), true},
        {"empty first line", QByteArray("\r\n\xFF\xFF\r\n"), true},
        {"empty first line, LF", QByteArray("\n\xFF"), true},
        {"attribute line", QByteArray("Attribute VB_Name = \"M\"\r\n"), true},
    };
    TempDir dir;
    for (const TextCase& c : cases) {
        const QString path = dir.write(QStringLiteral("f.bas"), c.bytes);
        EXPECT_EQ(IsTextFile(path), c.text) << c.name;
    }
}

TEST(IsTextFile, UnreadableFileCountsAsText) {
    TempDir dir;
    EXPECT_TRUE(IsTextFile(dir.file(QStringLiteral("absent.bas"))));
    EXPECT_TRUE(IsTextFile(QString()));
}
