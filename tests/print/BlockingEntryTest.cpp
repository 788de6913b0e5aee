// A project entry that blocks when it is read (as /proc/kmsg does until the kernel writes) is
// printed as a file that cannot be read: the job never waits for it. The test makes such a file
// without /proc/kmsg (reading which would take the kernel's messages from the system): a named pipe
// whose writer never writes, put in the entry's place once the job has listed the folder and taken
// the entry for a plain file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>

#include "PrintFixture.h"
#include "session/Browsing.h"
#include "session/Opening.h"

using namespace v32;
using namespace v32test;

namespace {

TEST(BlockingEntry, TheIndexPrintsItAsAFileThatCannotBeRead) {
    PrintFixture f;
    f.dir.write("a.bas", "Attribute VB_Name = \"a\"\r\nSub A ()\r\nEnd Sub\r\n");
    f.dir.write("kmsg.bas", "Sub K ()\r\nEnd Sub\r\n");
    // "A.BAS" in other letter case than on disk: the job's look-up lists the folder, as it does for
    // projects from Windows, and so knows kmsg.bas as a plain file before it reaches it.
    const QString project = f.dir.write("Shop.vbp", "Module=A; A.BAS\r\nModule=K; kmsg.bas\r\n");
    f.ws.curDir = f.dir.path();
    ASSERT_EQ(OpenProject(f.session, project), Opened::Yes);

    int writer = -1;
    f.io.onEvents = [&] {
        bool firstListed = false;
        for (const RecordedPage& page : f.surface.pages())
            for (const QString& w : words(page)) firstListed = firstListed || w.contains("A.BAS");
        if (writer >= 0 || !firstListed) return;
        const QByteArray path = QFile::encodeName(f.dir.file("kmsg.bas"));
        ASSERT_EQ(::unlink(path.constData()), 0);
        ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        writer = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);  // holds it open, never writes
    };
    ChooseJobKind(f.session, JobKind::Index);
    f.print(JobKind::Index);
    ASSERT_GE(writer, 0) << "the pipe was put in place during the job";
    ::close(writer);

    QStringList all;
    for (const RecordedPage& page : f.surface.pages()) all += words(page);
    const qsizetype heading = all.indexOf(QStringLiteral("        Module 2:   KMSG.BAS"));
    ASSERT_GE(heading, 0) << qPrintable(all.join('|'));
    EXPECT_EQ(all.value(heading + 1), QStringLiteral("          File could not be found."));
}

}  // namespace
