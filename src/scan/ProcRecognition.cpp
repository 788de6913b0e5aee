#include "scan/ProcRecognition.h"

#include <QStringView>

namespace v32 {

namespace {
struct Prefix {
    QLatin1StringView text;
    ProcKind kind;
};

// Each prefix ends in one blank, which must be there; letter case counts.
constexpr Prefix kPrefixes[] = {
    {QLatin1StringView("Private Sub "), ProcKind::Sub},
    {QLatin1StringView("Public Sub "), ProcKind::Sub},
    {QLatin1StringView("Static Sub "), ProcKind::Sub},
    {QLatin1StringView("Sub "), ProcKind::Sub},
    {QLatin1StringView("Private Function "), ProcKind::Function},
    {QLatin1StringView("Public Function "), ProcKind::Function},
    {QLatin1StringView("Static Function "), ProcKind::Function},
    {QLatin1StringView("Function "), ProcKind::Function},
    {QLatin1StringView("Private Property "), ProcKind::Property},
    {QLatin1StringView("Public Property "), ProcKind::Property},
    {QLatin1StringView("Static Property "), ProcKind::Property},
    {QLatin1StringView("Property "), ProcKind::Property},
};

constexpr QLatin1StringView kEndSub("End Sub");
constexpr QLatin1StringView kEndFunction("End Function");
constexpr QLatin1StringView kEndProperty("End Property");
}  // namespace

int IndentCount(const QString& text) {
    int n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' ')) ++n;
    return n;
}

ProcKind ProcKindOf(const QString& text) {
    const QStringView rest = QStringView(text).mid(IndentCount(text));
    for (const Prefix& p : kPrefixes)
        if (rest.startsWith(p.text)) return p.kind;
    return ProcKind::None;
}

bool IsProcHeader(const QString& line) { return ProcKindOf(line) != ProcKind::None; }

QString ProcEndLine(const QString& text) {
    switch (ProcKindOf(text)) {
    case ProcKind::Sub: return kEndSub;
    case ProcKind::Function: return kEndFunction;
    case ProcKind::Property: return kEndProperty;
    case ProcKind::None: break;
    }
    return QString();
}

bool IsProcEnd(const QString& line) {
    return line.startsWith(kEndSub) || line.startsWith(kEndFunction) || line.startsWith(kEndProperty);
}

bool StartsWithEnd(QStringView text) { return text.left(3).compare(QLatin1String("END"), Qt::CaseInsensitive) == 0; }

}  // namespace v32
