/*
 * Tells from the first words of a line whether it is a procedure header and of which kind.
 * prefixOf skips leading blanks, then takes an optional access word, an optional "Static " and a
 * keyword, in that order, and the header tests build on its result. Nothing after the keyword is
 * examined. The end-line tests work separately and expect their text in column one.
 */
#include "scan/ProcRecognition.h"

#include "common/SourceReader.h"

namespace v32 {

namespace {
struct Word {
    QLatin1StringView text;
    ProcKind kind;
};

// Each word ends in one blank, which must be there; letter case counts.
constexpr QLatin1StringView kAccess[] = {QLatin1StringView("Public "), QLatin1StringView("Private "),
                                         QLatin1StringView("Friend ")};
constexpr QLatin1StringView kStatic("Static ");
constexpr QLatin1StringView kFriend("Friend ");
constexpr Word kKeywords[] = {
    {QLatin1StringView("Sub "), ProcKind::Sub},
    {QLatin1StringView("Function "), ProcKind::Function},
    {QLatin1StringView("Property "), ProcKind::Property},
};

constexpr QLatin1StringView kEndSub("End Sub");
constexpr QLatin1StringView kEndFunction("End Function");
constexpr QLatin1StringView kEndProperty("End Property");

template <class View>
View withoutLeadingBlanks(View text) {
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' ')) ++n;
    return text.mid(n);
}

// The prefix of a header, its words in their order; kind None when the text does not begin with one.
struct Prefix {
    // The flags can be set while kind stays None, as for "Public Total As Long", so kind has to be
    // tested before they mean anything.
    ProcKind kind = ProcKind::None;
    bool friendWord = false;
    bool access = false;
    bool staticWord = false;
};

template <class View>
Prefix prefixOf(View text) {
    Prefix p;
    View rest = withoutLeadingBlanks(text);
    // At most one access word is taken. "Private Static Sub A()" is a Sub, but "Static Private Sub
    // A()" is None, as is "Public  Sub A()" with two blanks, because the second blank stays in
    // front of the keyword.
    for (QLatin1StringView a : kAccess) {
        if (!rest.startsWith(a)) continue;
        p.access = true;
        p.friendWord = a == kFriend;
        rest = rest.mid(a.size());
        break;
    }
    if (rest.startsWith(kStatic)) {
        p.staticWord = true;
        rest = rest.mid(kStatic.size());
    }
    for (const Word& k : kKeywords)
        if (rest.startsWith(k.text)) p.kind = k.kind;
    return p;
}
}  // namespace

int IndentCount(const QString& text) {
    int n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' ')) ++n;
    return n;
}

ProcKind ProcKindOf(QStringView text) { return prefixOf(text).kind; }

ProcKind ProcKindOf(QLatin1StringView text) { return prefixOf(text).kind; }

bool IsProcHeader(const QString& line) { return ProcKindOf(QStringView(line)) != ProcKind::None; }

bool HasLaterPrefix(QStringView header) {
    const Prefix p = prefixOf(header);
    // True for "Friend Sub" and "Private Static Sub"; false for "Private Sub" and "Static Sub",
    // which have just one of the two words.
    return p.kind != ProcKind::None && (p.friendWord || (p.access && p.staticWord));
}

bool IsHeaderOf(QStringView line, QStringView entry) {
    // Only line is trimmed, so entry must come without outer blanks, as ProcEntriesOf stores it.
    const QStringView trimmed = TrimmedBlanks(line);
    return trimmed.size() == entry.size() && trimmed == entry && ProcKindOf(line) != ProcKind::None;
}

QString ProcEndLine(const QString& text) {
    switch (ProcKindOf(QStringView(text))) {
    case ProcKind::Sub: return kEndSub;
    case ProcKind::Function: return kEndFunction;
    case ProcKind::Property: return kEndProperty;
    case ProcKind::None: break;
    }
    // Empty means text is no header. Every line starts with an empty string, so a caller must rule
    // this out before using it as a prefix.
    return QString();
}

bool IsProcEnd(const QString& line) {
    return line.startsWith(kEndSub) || line.startsWith(kEndFunction) || line.startsWith(kEndProperty);
}

// Just three characters are compared, in any letter case, so "EndDate = 1" passes too; text
// shorter than that fails.
bool StartsWithEnd(QStringView text) { return text.left(3).compare(QLatin1String("END"), Qt::CaseInsensitive) == 0; }

}  // namespace v32
