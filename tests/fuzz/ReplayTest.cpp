// Replays through each fuzz entry its seed inputs (fuzz/seeds/<entry>/) and every input that once
// made it fail (tests/fuzz/regressions/<entry>/): each must now pass all of the entry's checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "FuzzEntry.h"

namespace {

// Hidden files count too, and sorting by name keeps the replay order the same from run to run. A
// folder that does not exist gives an empty list, not an error.
QStringList inputsIn(const QString& folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) out.append(dir.filePath(name));
    return out;
}

class Replay : public ::testing::TestWithParam<v32fuzz::Entry> {};

TEST_P(Replay, SeedsAndFoundInputsPassEveryCheck) {
    const v32fuzz::Entry& entry = GetParam();
    const QString seeds = QStringLiteral(V32_FUZZ_SEEDS "/") + entry.name;
    const QString regressions = QStringLiteral(V32_FUZZ_REGRESSIONS "/") + entry.name;
    const QStringList inputs = inputsIn(seeds) + inputsIn(regressions);
    // Only the seeds must be there: an entry with no regressions yet is fine, but without this
    // check a wrong seed path could let the loop run zero times and pass.
    ASSERT_FALSE(inputsIn(seeds).isEmpty()) << "no seed inputs in " << qPrintable(seeds);
    for (const QString& path : inputs) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QByteArray data = f.readAll();
        // An empty string from run means every check held; any other text shows up in the failure,
        // and the remaining inputs are still replayed.
        EXPECT_EQ(entry.run(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())), QString())
            << qPrintable(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, Replay, ::testing::ValuesIn(v32fuzz::Entries()),
                         [](const ::testing::TestParamInfo<v32fuzz::Entry>& info) { return std::string(info.param.name); });

// Replay builds its paths from entry names, so inputs in a folder matching no entry would silently
// go unused.
TEST(Replay, EveryRegressionFolderBelongsToAnEntry) {
    const QDir dir(QStringLiteral(V32_FUZZ_REGRESSIONS));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_NE(v32fuzz::FindEntry(qPrintable(name)), nullptr) << qPrintable(name);
}

}  // namespace
