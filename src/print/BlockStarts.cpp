#include "print/BlockStarts.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>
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

static_assert(kMaxFileBytes <= qint64(UINT32_MAX), "a byte position of a source fits in 32 bits");

quint32 hashOf(std::u16string_view text) { return quint32(std::hash<std::u16string_view>()(text)); }

bool holdsKeywordWhereAPrefixWould(const QString& entry) {
    for (std::u16string_view k : kKeywords)
        for (qsizetype o : kKeywordOffsets)
            if (o <= entry.size() && viewOf(entry).substr(size_t(o)).starts_with(k)) return true;
    return false;
}
}  // namespace

void BlockStarts::Find(SourceFile& file, const EntryList& entries) {
    entries_ = entries;
    keys_.clear();
    starts_.clear();
    keys_.reserve(size_t(entries_.size()));
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const QString e = entries_.at(i);
        // Anything else is no procedure's first line: the block printer reads for it from the top.
        if (e.isEmpty() || !holdsKeywordWhereAPrefixWould(e)) continue;
        keys_.push_back(Key{hashOf(viewOf(e)), quint32(i)});
    }
    // By hash, and an entry listed twice once only (its first place).
    std::sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        const int c = entries_.compareAt(a.entry, b.entry);
        return c != 0 ? c < 0 : a.entry < b.entry;
    });
    keys_.erase(std::unique(keys_.begin(), keys_.end(),
                            [this](const Key& a, const Key& b) {
                                return a.hash == b.hash && entries_.compareAt(a.entry, b.entry) == 0;
                            }),
                keys_.end());
    keys_.shrink_to_fit();
    starts_.assign(keys_.size(), BlockStart{});
    // The lengths the entries come in, shortest first.
    std::set<qsizetype> lengthSet;
    for (const Key& k : keys_) lengthSet.insert(entries_.lengthAt(k.entry));
    const std::vector<qsizetype> lengths(lengthSet.begin(), lengthSet.end());

    file.Rewind();
    qsizetype missing = qsizetype(keys_.size());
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
                        const qsizetype found = find(text.substr(from, size_t(n)));
                        if (found < 0 || starts_[size_t(found)].fromLine >= 0) continue;
                        starts_[size_t(found)] = BlockStart{qMax(headerLine, 0), quint32(headerLine < 0 ? 0 : headerPos)};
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
        if (s.fromLine < 0) s = BlockStart{lineNo, quint32(file.Pos())};
    file.Rewind();
}

qsizetype BlockStarts::find(std::u16string_view text) const {
    const quint32 h = hashOf(text);
    auto it = std::lower_bound(keys_.begin(), keys_.end(), h, [](const Key& k, quint32 v) { return k.hash < v; });
    for (; it != keys_.end() && it->hash == h; ++it)
        if (entries_.equalsAt(it->entry, QStringView(text.data(), qsizetype(text.size())))) return it - keys_.begin();
    return -1;
}

const BlockStart* BlockStarts::Of(const QString& entry) const {
    const qsizetype k = find(viewOf(entry));
    return k < 0 ? nullptr : &starts_[size_t(k)];
}

}  // namespace v32
