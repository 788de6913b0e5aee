/*
 * Indexes a list by text: Build filters and sorts the keys, Find searches them by halves, and
 * EntryOf leads from a key back to the list. A key's number is its position in the sorted order,
 * so numbers from one Build mean nothing after the next.
 */
#include "model/EntryKeys.h"

#include <algorithm>
#include <string_view>

namespace v32 {

namespace {
quint32 hashOf(QStringView text) {
    return quint32(std::hash<std::u16string_view>()(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()))));
}
}  // namespace

void EntryKeys::Build(const EntryList& entries, const std::function<bool(const QString&)>& keep) {
    entries_ = entries;
    keys_.clear();
    longest_ = 0;
    keys_.reserve(size_t(entries_.size()));
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const QString e = entries_.at(i);
        if (!keep(e)) continue;
        keys_.push_back(Key{hashOf(e), quint32(i)});
        longest_ = qMax(longest_, e.size());
    }
    // By hash, and an entry listed twice once only (its first place).
    std::sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) {
        // Different texts can share a 32-bit hash, so the text decides next. That puts equal texts
        // side by side, as std::unique needs, with the lowest place first, which is the one it
        // keeps.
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
}

qsizetype EntryKeys::Find(QStringView text) const {
    if (text.size() > longest_) return -1;
    const quint32 h = hashOf(text);
    auto it = std::lower_bound(keys_.begin(), keys_.end(), h, [](const Key& k, quint32 v) { return k.hash < v; });
    // Walks the run of keys with this hash, since an equal hash alone does not prove an equal
    // text.
    for (; it != keys_.end() && it->hash == h; ++it)
        if (entries_.equalsAt(it->entry, text)) return it - keys_.begin();
    return -1;
}

}  // namespace v32
