#include "print/BlockStarts.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scan/ProcRecognition.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {
// Every entry begins with one of the procedure prefixes, whose keyword stands 0, 7 ("Public ",
// "Static ") or 8 ("Private ") characters in; so a line holds an entry only where it holds one of
// these keywords that far into the entry.
constexpr std::u16string_view kKeywords[] = {u"Sub", u"Function", u"Property"};
constexpr qsizetype kKeywordOffsets[] = {0, 7, 8};

std::u16string_view viewOf(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())};
}

bool holdsKeywordWhereAPrefixWould(const QString& entry) {
    for (std::u16string_view k : kKeywords)
        for (qsizetype o : kKeywordOffsets)
            if (o <= entry.size() && viewOf(entry).substr(size_t(o)).starts_with(k)) return true;
    return false;
}
}  // namespace

void BlockStarts::Find(SourceFile& file, const QStringList& entries) {
    starts_.clear();
    // The entries looked for, by their text; the lengths they come in, shortest first.
    std::unordered_map<std::u16string_view, BlockStart*> wanted;
    std::vector<qsizetype> lengths;
    for (const QString& e : entries) {
        // Anything else is no procedure's first line: the block printer reads for it from the top.
        if (e.isEmpty() || starts_.contains(e) || !holdsKeywordWhereAPrefixWould(e)) continue;
        starts_.insert(e, BlockStart{});
    }
    for (auto it = starts_.begin(); it != starts_.end(); ++it) {
        wanted.emplace(viewOf(it.key()), &it.value());
        lengths.push_back(it.key().size());
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());

    file.Rewind();
    qsizetype missing = qsizetype(wanted.size());
    int lineNo = 0, headerLine = -1;
    qsizetype headerPos = 0;
    QString line;
    for (qsizetype pos = file.Pos(); missing > 0 && file.ReadLine(line); pos = file.Pos(), ++lineNo) {
        const std::u16string_view text = viewOf(line);
        for (std::u16string_view k : kKeywords) {
            for (size_t p = text.find(k); p != std::u16string_view::npos; p = text.find(k, p + 1)) {
                for (qsizetype o : kKeywordOffsets) {
                    if (qsizetype(p) < o) continue;
                    const size_t from = p - size_t(o);
                    for (qsizetype n : lengths) {
                        if (from + size_t(n) > text.size()) break;
                        const auto found = wanted.find(text.substr(from, size_t(n)));
                        if (found == wanted.end() || found->second->line >= 0) continue;
                        *found->second = BlockStart{lineNo, qMax(headerLine, 0), headerLine < 0 ? 0 : headerPos};
                        --missing;
                    }
                }
            }
        }
        if (IsProcHeader(line)) {
            headerLine = lineNo;
            headerPos = pos;
        }
    }
    // The entries no line holds: nothing of the file is printed for them.
    QString rest;
    while (missing > 0 && file.ReadLine(rest)) ++lineNo;
    for (BlockStart& s : starts_)
        if (s.line < 0) s = BlockStart{-1, lineNo, file.Pos()};
    file.Rewind();
}

const BlockStart* BlockStarts::Of(const QString& entry) const {
    const auto it = starts_.constFind(entry);
    return it == starts_.constEnd() ? nullptr : &it.value();
}

}  // namespace v32
