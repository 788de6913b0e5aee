/*
 * Exercises whole-file replacement in real temporary folders: contents, permission bits, symbolic
 * links, refusals and the temporary files involved. The tests write through WriteReplacing or, to
 * look at the folder between Open and the end of the object, drive a ReplacingFile by hand. The
 * last ones settle which names count as temporary files and which of those are removed from a
 * folder. Folder listings follow the writes because a leftover temporary file is as much a failure
 * as wrong content. HeldTemp plays the other writers, whose file lock decides whether their file
 * is a leftover.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestSupport.h"
#include "common/ReplacingFile.h"

using namespace v32;
using v32test::SortedEntries;
using v32test::TempDir;

namespace {

// Gives the permission, set-id and sticky bits without the file type, so that the result compares
// directly with an octal mode. The struct starts zeroed, so a failed stat gives 0, which is none
// of the modes expected here.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// A temporary file of ours that a process still writing holds (its lock open), or that a killed one
// left behind (created and let go).
class HeldTemp {
public:
    HeldTemp(const QString& path, bool held) {
        // O_EXCL refuses a name that already exists, so the file is one this object made itself.
        fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // An flock lock belongs to the open file description, so it conflicts with a lock tried
        // through a separate open even in the same process. That lets a single test process play
        // both writers.
        if (fd_ >= 0 && held) ::flock(fd_, LOCK_EX);
        if (!held) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // Closing releases the lock but leaves the file in the folder.
    ~HeldTemp() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    // Stays -1 when there is nothing to close: the creation failed or the file was let go.
    int fd_ = -1;
};

}  // namespace

TEST(ReplacingFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
    TempDir dir;
    // The old content is far longer than the new, so writing over it without truncating would
    // leave a tail of old bytes.
    const QString target = dir.write("main.fld", QByteArray(4096, 'o'));
    ::chmod(QFile::encodeName(target).constData(), 0640);
    ASSERT_TRUE(WriteReplacing(target, "new"));
    EXPECT_EQ(dir.read("main.fld"), QByteArray("new"));
    // 0640 is neither a private 0600 nor the usual 0644, so it can only have come from the old
    // file.
    EXPECT_EQ(modeOf(target), mode_t(0640));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"main.fld"}));
}

TEST(ReplacingFile, CreatesAMissingFileWithTheUsualPermissions) {
    TempDir dir;
    // The umask belongs to the whole process, so it is fixed for one call and restored before an
    // assertion can leave the test. With 022 the usual 0666 becomes 0644.
    const mode_t mask = ::umask(022);
    const bool ok = WriteReplacing(dir.file("new.bsf"), QByteArray());
    ::umask(mask);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(dir.exists("new.bsf"));
    EXPECT_EQ(modeOf(dir.file("new.bsf")), mode_t(0644));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"new.bsf"}));
}

TEST(ReplacingFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDir dir;
    dir.write("store/main.fld", "old");
    ASSERT_TRUE(QFile::link(dir.file("store/main.fld"), dir.file("main.fld")));
    ASSERT_TRUE(WriteReplacing(dir.file("main.fld"), "new"));
    // A rename onto the link itself would turn it into a regular file and leave the stored copy
    // old; this check and the next one catch both halves.
    EXPECT_TRUE(QFileInfo(dir.file("main.fld")).isSymLink());
    EXPECT_EQ(dir.read("store/main.fld"), QByteArray("new"));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"main.fld", "store"}));
}

TEST(ReplacingFile, TheTargetChangesOnlyAtCommit) {
    TempDir dir;
    const QString target = dir.write("main.fld", "old");
    {
        // The inner scope ends the object's life before the last checks, since the cleanup happens
        // when it is destroyed.
        ReplacingFile file(target);
        ASSERT_TRUE(file.Open());
        const QString temp = QFileInfo(file.TempPath()).fileName();
        // A rename works only within one file system, and a temporary file beside its target is
        // sure to be on the same one.
        EXPECT_EQ(QFileInfo(file.TempPath()).absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_TRUE(IsReplacingTempName(temp)) << qPrintable(temp);
        ASSERT_TRUE(file.Write("half of the new"));
        EXPECT_EQ(dir.read("main.fld"), QByteArray("old"));
        // The temporary name comes first because its leading dot sorts before letters.
        EXPECT_EQ(SortedEntries(dir.path()), QStringList({temp, "main.fld"}));
        // Dropped without a commit: the old file stays and the temporary file goes.
    }
    EXPECT_EQ(dir.read("main.fld"), QByteArray("old"));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"main.fld"}));
}

TEST(ReplacingFile, AFolderOrAMissingFolderCannotBeReplaced) {
    TempDir dir;
    QDir().mkpath(dir.file("sub"));
    EXPECT_FALSE(WriteReplacing(dir.file("sub"), "x"));
    EXPECT_FALSE(WriteReplacing(dir.file("missing/x.fld"), "x"));
    EXPECT_FALSE(WriteReplacing(QString(), "x"));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"sub"}));
}

// What cannot be replaced is refused at Open, before anything is written, with the reason.
TEST(ReplacingFile, WhyATargetCannotBeReplaced) {
    TempDir dir;
    // The links in dir point into this second folder, so a write that followed one would show up
    // here.
    TempDir outside;
    outside.write("victim", "the user's own file");
    QDir().mkpath(dir.file("sub"));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.file("victim")).constData(),
                        QFile::encodeName(dir.file("link.fld")).constData()), 0);
    // The link's target does not exist: following it would create the file "new" outside, which
    // the listing below would reveal.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.file("new")).constData(),
                        QFile::encodeName(dir.file("dangling.fld")).constData()), 0);
    // Linux limits a file name to 255 bytes, so 256 letters are one too many, and the limit counts
    // encoded bytes, not letters. That reason is the system's own text for ENAMETOOLONG.
    const struct {
        QString target;
        LinkPolicy links;
        const char* why;
    } cases[] = {
        {dir.file("sub"), LinkPolicy::Follow, "it is a folder"},
        {dir.file("missing/x.fld"), LinkPolicy::Follow, "its folder does not exist"},
        {dir.file("sub/x.fld/y"), LinkPolicy::Follow, "its folder does not exist"},
        {QString(), LinkPolicy::Follow, "it names no file"},
        {dir.file(QString(256, QChar(u'n'))), LinkPolicy::Follow, "File name too long"},
        {dir.file(QString(129, QChar(u'\u00e9'))), LinkPolicy::Follow, "File name too long"},  // 129 letters, 258 bytes
        {dir.file("link.fld"), LinkPolicy::Refuse, "it is a symbolic link"},
        {dir.file("dangling.fld"), LinkPolicy::Refuse, "it is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QString why;
        EXPECT_FALSE(CanReplace(c.target, c.links, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_FALSE(WriteReplacing(c.target, "x", c.links, &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({"dangling.fld", "link.fld", "sub"}));
    EXPECT_EQ(SortedEntries(outside.path()), QStringList({"victim"}));
    EXPECT_EQ(outside.read("victim"), QByteArray("the user's own file"));
    // The same links named by the user are followed.
    EXPECT_TRUE(CanReplace(dir.file("link.fld"), LinkPolicy::Follow, nullptr));
}

// A write that runs out of room names the reason the system gives.
TEST(ReplacingFile, AFailedWriteSaysWhy) {
    TempDir dir;
    QString why;
    {
        // 64 bytes against a limit of 16 make the write fail with EFBIG, whose system text is
        // expected below. The scope keeps the limit to this one write.
        v32test::FileSizeLimit limit(16);
        EXPECT_FALSE(WriteReplacing(dir.file("big.fld"), QByteArray(64, 'x'), LinkPolicy::Follow, &why));
    }
    EXPECT_EQ(why, "File too large");
    EXPECT_TRUE(SortedEntries(dir.path()).isEmpty());
}

TEST(ReplacingFile, ANameAsLongAsTheSystemAllowsStillGetsATemporaryFile) {
    TempDir dir;
    // 251 + 4 = 255 bytes, the full length allowed. The usual temporary name adds a dot,
    // ".varnel32-" and six characters, 17 bytes more, so it cannot hold this name whole.
    const QString name = QString(251, QChar(u'n')) + ".fld";
    ASSERT_TRUE(WriteReplacing(dir.file(name), "data"));
    EXPECT_EQ(dir.read(name), QByteArray("data"));
    EXPECT_EQ(SortedEntries(dir.path()), QStringList({name}));
}

struct TempNameCase {
    const char* name;
    bool ours;
};

class TempNames : public ::testing::TestWithParam<TempNameCase> {};

TEST_P(TempNames, OnlyOurPatternCounts) {
    EXPECT_EQ(IsReplacingTempName(QString::fromUtf8(GetParam().name)), GetParam().ours) << GetParam().name;
}

// The pattern is a dot, a name that may be empty, ".varnel32-" and exactly six ASCII letters or
// digits at the end. The row ending in \xc3\xa9 has six bytes there but only five characters once
// decoded, the last of them not ASCII.
INSTANTIATE_TEST_SUITE_P(Names, TempNames,
                         ::testing::Values(TempNameCase{".main.fld.varnel32-Ab3dE9", true},
                                           TempNameCase{"..varnel32-000000", true},
                                           TempNameCase{".main.fld.varnel32-Ab3dE", false},
                                           TempNameCase{".main.fld.varnel32-Ab3dE9x", false},
                                           TempNameCase{".main.fld.varnel32-Ab3d_9", false},
                                           TempNameCase{"main.fld.varnel32-Ab3dE9", false},
                                           TempNameCase{".main.fld.Ab3dE9", false},
                                           TempNameCase{"main.fld.Ab3dE9", false},
                                           TempNameCase{".main.fld.varnel32-Ab3d\xc3\xa9", false},
                                           TempNameCase{"", false}));

TEST(RemoveStaleTemps, RemovesOnlyTheLeftoversOfKilledWriters) {
    TempDir dir;
    dir.write("main.fld", "old");
    const HeldTemp left(dir.file(".main.fld.varnel32-Left01"), false);
    // This object must outlive the calls below, because its open descriptor is what holds the
    // lock.
    const HeldTemp held(dir.file(".main.fld.varnel32-Held01"), true);
    // Names that are not ours, and things named like ours that are not regular files.
    dir.write("main.fld.Ab3dE9", "a file saved by something else");
    dir.write("notes.varnel32-Ab3dE9", "no leading dot");
    // The folder and the link both pass the name pattern, so only a check of the file type can
    // spare them.
    QDir().mkpath(dir.file(".sub.varnel32-Folder"));
    ASSERT_TRUE(QFile::link(dir.file("main.fld"), dir.file(".link.varnel32-Link01")));

    EXPECT_EQ(RemoveStaleTemps(dir.path()), 1);
    const QStringList kept = {".link.varnel32-Link01", ".main.fld.varnel32-Held01", ".sub.varnel32-Folder",
                              "main.fld", "main.fld.Ab3dE9", "notes.varnel32-Ab3dE9"};
    EXPECT_EQ(SortedEntries(dir.path()), kept);

    // The next write into the folder cleans up the same way.
    const HeldTemp again(dir.file(".x.bld.varnel32-Left02"), false);
    // The leftover belongs to x.bld while main.fld is written: the cleanup goes by folder, not by
    // target.
    ASSERT_TRUE(WriteReplacing(dir.file("main.fld"), "new"));
    EXPECT_EQ(SortedEntries(dir.path()), kept);
    EXPECT_EQ(dir.read("main.fld"), QByteArray("new"));
    EXPECT_EQ(RemoveStaleTemps(dir.file("missing")), 0);
}
