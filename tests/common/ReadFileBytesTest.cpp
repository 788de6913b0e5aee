// Reading a whole file: as large as it was when opened, so that a project entry naming a pseudo file
// (/proc) or a file too large for any source cannot exhaust the memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>

#include "TestSupport.h"
#include "common/SourceReader.h"

using namespace v32;
using v32test::TempDir;

TEST(ReadFileBytes, ReadsTheWholeFile) {
    TempDir dir;
    const QByteArray bytes = QByteArray("Sub A ()\r\n\x80\xFF\0End Sub", 19).repeated(5000);
    QByteArray out;
    ASSERT_TRUE(ReadFileBytes(dir.write("a.bas", bytes), out));
    EXPECT_EQ(out, bytes);
    ASSERT_TRUE(ReadFileBytes(dir.write("empty.bas", QByteArray()), out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(ReadFileBytes(dir.file("absent.bas"), out));
    EXPECT_FALSE(ReadFileBytes(QString(), out));
}

TEST(ReadFileBytes, AFileThatReportsNoSizeReadsAsEmpty) {
    // /proc/self/pagemap would read on for hundreds of gigabytes; status is as sizeless and short.
    QByteArray out = "old";
    ASSERT_TRUE(ReadFileBytes(QStringLiteral("/proc/self/status"), out));
    EXPECT_TRUE(out.isEmpty());
}

TEST(ReadFileBytes, AFileLargerThanAnySourceCannotBeRead) {
    TempDir dir;
    const QString path = dir.write("huge.bas", "Sub A ()\r\n");
    // Sparse: as large as it says, without taking the disk space.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), kMaxFileBytes + 1), 0);
    QByteArray out;
    EXPECT_FALSE(ReadFileBytes(path, out));
    SourceFile file;
    EXPECT_FALSE(file.Open(path));
}

// A file that has nothing to give when it should, as /proc/kmsg until the kernel writes, is a file
// that cannot be read: no reader waits for it. (Made here as a named pipe whose writer never writes;
// reading /proc/kmsg would take the kernel's messages from the system.)
TEST(ReadFileBytes, AFileThatWouldMakeTheReaderWaitCannotBeRead) {
    TempDir dir;
    const QString path = dir.file("kmsg.bas");
    const QByteArray p = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(p.constData(), 0600), 0);
    const int writer = ::open(p.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    QByteArray out = "old";
    EXPECT_FALSE(ReadFileBytes(path, out));
    EXPECT_TRUE(out.isEmpty());
    SourceFile file;
    EXPECT_FALSE(file.Open(path));
    EXPECT_TRUE(ReadAllLines(path).isEmpty());
    EXPECT_TRUE(IsTextFile(path)) << "its first line reads as empty";
    ::close(writer);
    // Nobody writes any more: the pipe has ended, and reads as an empty file.
    EXPECT_TRUE(ReadFileBytes(path, out));
}
