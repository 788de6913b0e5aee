#include "scan/VbLexer.h"

#include <QSet>

namespace v32 {

namespace {

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The reserved words of Visual Basic's statements, declarations, types and operators. Words that
// name functions or common objects (Print, Open, Date, Text, Name) are left out: they are as often
// a member's or a variable's name.
const QSet<QString>& keywords() {
    static const QSet<QString> words = [] {
        QSet<QString> w;
        for (const char* k :
             {"alias", "and", "any", "as", "boolean", "byref", "byte", "byval", "call", "case", "const", "currency",
              "declare", "defbool", "defint", "deflng", "defstr", "defvar", "dim", "do", "double", "each", "else",
              "elseif", "empty", "end", "enum", "eqv", "erase", "event", "exit", "explicit", "false", "for",
              "friend", "function", "get", "global", "gosub", "goto", "if", "imp", "implements", "in", "integer",
              "is", "let", "lib", "like", "long", "loop", "me", "mod", "new", "next", "not", "nothing", "null",
              "object", "on", "option", "optional", "or", "paramarray", "preserve", "private", "property",
              "public", "raiseevent", "redim", "resume", "return", "select", "set", "single", "static", "step",
              "stop", "string", "sub", "then", "to", "true", "type", "typeof", "until", "variant", "wend",
              "while", "with", "withevents", "xor"})
            w.insert(QString::fromLatin1(k));
        return w;
    }();
    return words;
}

// "Rem" as a whole word: followed by a blank or the end of the line.
bool isRemAt(const QString& line, qsizetype i) {
    if (line.mid(i, 3).compare(QLatin1String("rem"), Qt::CaseInsensitive) != 0) return false;
    return i + 3 == line.size() || line.at(i + 3) == QLatin1Char(' ') || line.at(i + 3) == QLatin1Char('\t');
}
}  // namespace

QList<QPair<qsizetype, qsizetype>> KeywordSpans(const QString& code) {
    QList<QPair<qsizetype, qsizetype>> spans;
    const qsizetype n = code.size();
    bool statementStart = true;  // only blanks since the line began, a label, a colon, Then or Else
    bool firstToken = true;      // a line number may stand before the first statement
    QString previous;            // the word before this one, in lower case, with only blanks between
    // Where the next identifier after position from begins and ends, blanks skipped; empty when
    // something else comes first.
    auto nextWord = [&](qsizetype from) -> QPair<qsizetype, qsizetype> {
        while (from < n && (code.at(from) == QLatin1Char(' ') || code.at(from) == QLatin1Char('\t'))) ++from;
        qsizetype end = from;
        while (end < n && isIdentifierChar(code.at(end))) ++end;
        return {from, end};
    };
    auto nextIsHash = [&](qsizetype from) {
        const qsizetype at = nextWord(from).first;
        return at < n && code.at(at) == QLatin1Char('#');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = code.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && !(i + 1 < n && code.at(i + 1) == QLatin1Char('='))) {
            statementStart = true;  // statements separated by a colon, or a label's end (":=" names an argument)
            firstToken = false;
            previous.clear();
            ++i;
            continue;
        }
        if (!isIdentifierChar(c)) {
            if (c == QLatin1Char('"')) {
                // A doubled quote closes the literal and opens it again: the same as reading on.
                const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
                i = close < 0 ? n : close + 1;
            } else {
                ++i;
            }
            statementStart = firstToken = false;
            previous.clear();
            continue;
        }
        qsizetype end = i;
        while (end < n && isIdentifierChar(code.at(end))) ++end;
        const QString word = code.mid(i, end - i).toLower();
        const bool member = i > 0 && code.at(i - 1) == QLatin1Char('.');
        if (c.isLetter() && !member) {
            if (keywords().contains(word)) {
                spans.append({i, end});
            } else if (word == QLatin1String("error")) {
                if (previous == QLatin1String("on")) spans.append({i, end});
            } else if (statementStart) {
                // The statements whose keyword is a word often used as a name: bold where they begin a
                // statement, the file statements only in their file form.
                if (word == QLatin1String("open") || word == QLatin1String("close") || word == QLatin1String("load") ||
                    word == QLatin1String("unload")) {
                    spans.append({i, end});
                } else if ((word == QLatin1String("print") || word == QLatin1String("put")) && nextIsHash(end)) {
                    spans.append({i, end});
                } else if (word == QLatin1String("line")) {
                    const auto [from, to] = nextWord(end);
                    if (code.mid(from, to - from).compare(QLatin1String("input"), Qt::CaseInsensitive) == 0) {
                        spans.append({i, end});
                        spans.append({from, to});
                        end = to;
                    }
                }
            }
        }
        bool number = true;
        for (qsizetype k = i; k < end; ++k) number = number && code.at(k).isDigit();
        statementStart = (firstToken && number) || word == QLatin1String("then") || word == QLatin1String("else");
        firstToken = false;
        previous = member ? QString() : word;
        i = end;
    }
    return spans;
}

int CmntStart(const QString& line) {
    bool inString = false;
    bool statementStart = true;  // only blanks since the line began, a colon, Then or Else
    bool firstToken = true;      // a line number may stand before the first statement
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (inString) {
            // A doubled quote inside a literal closes it and opens it again.
            if (c == QLatin1Char('"')) inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            inString = true;
            statementStart = firstToken = false;
        } else if (c == QLatin1Char('\'')) {
            // The comment part takes the blank before the apostrophe with it.
            return i > 0 && line.at(i - 1) == QLatin1Char(' ') ? int(i) : int(i + 1);
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            // blanks leave a statement's start where it is
        } else if (c == QLatin1Char(':') && !(i + 1 < n && line.at(i + 1) == QLatin1Char('='))) {
            statementStart = true;  // statements separated by a colon (":=" names an argument)
            firstToken = false;
        } else if (isIdentifierChar(c)) {
            if (statementStart && isRemAt(line, i)) return int(i + 1);
            qsizetype end = i;
            while (end < n && isIdentifierChar(line.at(end))) ++end;
            const QString word = line.mid(i, end - i);
            bool number = true;
            for (QChar d : word) number = number && d.isDigit();
            statementStart = (firstToken && number) || word.compare(QLatin1String("Then"), Qt::CaseInsensitive) == 0 ||
                             word.compare(QLatin1String("Else"), Qt::CaseInsensitive) == 0;
            firstToken = false;
            i = end - 1;
        } else {
            statementStart = firstToken = false;
        }
    }
    return 0;
}

}  // namespace v32
