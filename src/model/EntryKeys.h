#pragma once
// The entries of a list looked up by their text, each text once (its first place in the list): for
// the jobs that find many entries of a long list in a file. They are kept sorted by the hash of their
// text, 8 bytes an entry beside the list, which is shared, not copied (a hash table kept about six
// times as much for a module of a million procedures).
#include <functional>
#include <vector>

#include <QString>
#include <QStringView>

#include "model/EntryList.h"

namespace v32 {

class EntryKeys {
public:
    // Keys the entries of the list for which keep holds.
    void Build(const EntryList& entries, const std::function<bool(const QString&)>& keep);
    qsizetype size() const { return qsizetype(keys_.size()); }
    // The key (0 to size() - 1) of the text, -1 when no keyed entry is that text.
    qsizetype Find(QStringView text) const;
    // The place in the list of the entry of a key.
    qsizetype EntryOf(qsizetype key) const { return qsizetype(keys_[size_t(key)].entry); }
    // The length of the longest keyed entry.
    qsizetype LongestLength() const { return longest_; }

private:
    struct Key {
        quint32 hash;
        quint32 entry;  // in entries_
    };
    EntryList entries_;
    std::vector<Key> keys_;
    qsizetype longest_ = 0;
};

}  // namespace v32
