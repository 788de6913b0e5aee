#include <gtest/gtest.h>

#include "common/HiddenCharacters.h"
#include "common/SourceReader.h"

using namespace v32;

// Lines read as Windows-1252: ESC, DEL, the other control characters and the five bytes the code
// page leaves undefined become the escape of their byte; a tab and every byte that is a character
// stay as they are. The escapes are where the spans say.
TEST(HiddenCharacters, ShownAsTheEscapeOfTheirByte) {
    using Spans = QList<QPair<qsizetype, qsizetype>>;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString shown;
        Spans escapes;
    } cases[] = {
        {"an ANSI sequence", "s = \"\x1b[0m\"", "s = \"<1B>[0m\"", {{5, 9}}},
        {"DEL in a comment", "x = 1 ' \x7f", "x = 1 ' <7F>", {{8, 12}}},
        {"the undefined bytes side by side", "\x81\x8d\x8f\x90\x9d", "<81><8D><8F><90><9D>",
         {{0, 4}, {4, 8}, {8, 12}, {12, 16}, {16, 20}}},
        {"other controls", QByteArray("a\x00" "b\x0c" "c\x1f", 6), "a<00>b<0C>c<1F>", {{1, 5}, {6, 10}, {11, 15}}},
        {"a tab is a tab", "\tIf x Then", "\tIf x Then", {}},
        {"Windows-1252 characters", "\x80 \x85 \x99 \xe9", QString::fromUtf8("€ … ™ é"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spans escapes;
        const QString line = DecodeCp1252(c.bytes.constData(), c.bytes.size());
        EXPECT_EQ(WithVisibleControls(line, &escapes), c.shown);
        EXPECT_EQ(escapes, c.escapes);
    }
}
