// Reading a file line by line through a small buffer: the same lines as reading it whole, wherever
// line ends and blanks fall against the buffer's edges, and files that cannot be streamed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include <QFile>

#include "TestSupport.h"
#include "common/LineStream.h"
#include "common/SourceReader.h"

using namespace v32;
using v32test::TempDir;

namespace {
// Lines of every length up to a few buffers, of blanks and text, ended by CR LF, CR or LF (and the
// last one by nothing), so that ends, CR LF pairs and blanks fall on every side of the buffer's edges.
QByteArray randomText(unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray out;
    const char* const ends[] = {"\r\n", "\r", "\n"};
    while (out.size() < 400 * 1024) {
        const int lead = int(rng() % 40 == 0 ? rng() % 70000 : rng() % 4);
        const int body = int(rng() % 40 == 0 ? rng() % 140000 : rng() % 30);
        const int trail = int(rng() % 3);
        out += QByteArray(lead, ' ');
        for (int i = 0; i < body; ++i) out += char(rng() % 4 == 0 ? ' ' : 'a' + rng() % 26);
        out += QByteArray(trail, ' ');
        out += ends[rng() % 3];
    }
    out += "last line without an end";
    return out;
}
}  // namespace

TEST(LineStream, SameLinesAsTheWholeFile) {
    TempDir dir;
    for (unsigned seed : {1u, 2u, 3u}) {
        const QByteArray bytes = randomText(seed);
        const QString path = dir.write("f.bld", bytes);
        SourceFile whole;
        ASSERT_TRUE(whole.Open(path));
        LineStream stream;
        ASSERT_TRUE(stream.Open(path));
        QByteArrayView expected;
        LineStream::Line line;
        QByteArray got;
        int n = 0;
        for (qsizetype at = whole.Pos(); whole.ReadBytes(expected); at = whole.Pos(), ++n) {
            ASSERT_TRUE(stream.Next(line)) << "line " << n;
            ASSERT_EQ(line.at, at) << "line " << n;
            ASSERT_EQ(line.size, expected.size()) << "line " << n;
            const QByteArray trimmed = expected.toByteArray().trimmed();
            qsizetype lead = 0;
            while (lead < expected.size() && expected[lead] == ' ') ++lead;
            ASSERT_EQ(line.lead, lead) << "line " << n;
            ASSERT_EQ(line.trimmed, trimmed.size()) << "line " << n;
            ASSERT_TRUE(stream.Bytes(line.at, line.size, got));
            ASSERT_EQ(got, expected.toByteArray()) << "line " << n;
            ASSERT_EQ(stream.AtEnd(), whole.AtEnd()) << "line " << n;
        }
        EXPECT_FALSE(stream.Next(line));
        EXPECT_GT(n, 100);
        // Seeking back to a line found reads on from there.
        stream.Seek(0);
        ASSERT_TRUE(stream.Next(line));
        EXPECT_EQ(line.at, 0);
    }
}

// A file larger than any source is not streamed, nor is anything but a regular file; nothing is read
// to find that out (the large file is sparse).
TEST(LineStream, RefusesWhatNoSourceCouldBe) {
    TempDir dir;
    const QString big = dir.write("big.bld", "x");
    ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), kMaxFileBytes + 1), 0);
    const QString fifo = dir.file("pipe.bld");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString atLimit = dir.write("limit.bld", "x");
    ASSERT_EQ(::truncate(QFile::encodeName(atLimit).constData(), kMaxFileBytes), 0);
    LineStream s;
    QString why;
    EXPECT_FALSE(s.Open(big, &why));
    EXPECT_EQ(why, "File too large");
    EXPECT_FALSE(s.Open(fifo, &why));
    EXPECT_FALSE(s.Open(dir.path(), &why));
    EXPECT_FALSE(s.Open(dir.file("absent.bld"), &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_TRUE(s.Open(atLimit, &why));
}
