#pragma once
// A document's outline as a surface keeps it while a job runs: the bookmarks a PDF reader shows.
#include <deque>
#include <initializer_list>
#include <iterator>

#include <QList>
#include <QString>
#include <QtGlobal>

namespace v32 {

// One bookmark of a document's outline: the page (0-based, among the pages that come out) on which
// the next drawing lands when it is added, and where on it: the top of the line its text starts on.
struct OutlineEntry {
    int level = 0;  // 0: a file or the job's one entry; 1: an entry under it
    QString title;
    int page = 0;
    int top = 0;    // twips below the top of the printable area
};

// An outline as a surface keeps it while the job runs: every entry one after another in one store,
// its level, its page, its place on the page and its title (common/CompactText.h: a byte a character when every character
// of the title fits in Latin-1), so a module of a million procedures keeps some 16 bytes for each of
// its bookmarks (a list of entries kept five times as much). Entries come back by value; reading
// them in order (the iterator) is the quick way.
class OutlineList {
public:
    OutlineList() = default;
    OutlineList(std::initializer_list<OutlineEntry> entries) {
        for (const OutlineEntry& e : entries) append(e);
    }

    void append(const OutlineEntry& entry);
    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    OutlineEntry operator[](qsizetype i) const { return *iteratorAt(i); }
    QList<OutlineEntry> toList() const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = OutlineEntry;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = OutlineEntry;

        OutlineEntry operator*() const;
        // The entry's level, without building its title.
        int level() const;
        const_iterator& operator++();
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        qsizetype index() const { return index_; }

    private:
        friend class OutlineList;
        const_iterator(const OutlineList* list, qsizetype index, qsizetype at) : list_(list), index_(index), at_(at) {}
        const OutlineList* list_;
        qsizetype index_;  // the entry's place in the list
        qsizetype at_;     // where it begins in the store
    };
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, count_, qsizetype(bytes_.size())}; }
    // Entry i, found from the nearest entry before it whose place is kept.
    const_iterator iteratorAt(qsizetype i) const;

private:
    static constexpr qsizetype kMarkEvery = 64;
    std::deque<char> bytes_;
    std::deque<qsizetype> marks_;  // where entries 0, 64, 128... begin
    qsizetype count_ = 0;
};

}  // namespace v32
