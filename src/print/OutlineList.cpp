/*
 * Packs bookmarks one after another into a single byte store and decodes them on demand. Entries
 * vary in length, so one is reached by stepping forward from the nearest kept mark.
 */
#include "print/OutlineList.h"

#include "common/CompactText.h"

namespace v32 {

void OutlineList::append(const OutlineEntry& entry) {
    // Taken before the entry's bytes go in, so marks_[k] is where entry 64 * k begins.
    if (count_ % kMarkEvery == 0) marks_.push_back(qsizetype(bytes_.size()));
    compact::PutNumber(bytes_, quint32(entry.level));
    compact::PutNumber(bytes_, quint32(entry.page));
    compact::PutNumber(bytes_, quint32(entry.top));
    compact::PutText(bytes_, entry.title);
    ++count_;
}

OutlineList::const_iterator OutlineList::iteratorAt(qsizetype i) const {
    if (i >= count_) return end();
    // For i = 130 this starts at entry 128 with marks_[2], then takes two steps.
    const_iterator it(this, i - i % kMarkEvery, marks_[size_t(i / kMarkEvery)]);
    while (it.index_ < i) ++it;
    return it;
}

OutlineEntry OutlineList::const_iterator::operator*() const {
    // Decoding moves a copy, so the iterator stays on its entry.
    qsizetype at = at_;
    OutlineEntry e;
    e.level = int(quint32(compact::TakeNumber(list_->bytes_, at)));
    e.page = int(quint32(compact::TakeNumber(list_->bytes_, at)));
    e.top = int(quint32(compact::TakeNumber(list_->bytes_, at)));
    e.title = compact::TextOf(list_->bytes_, compact::SpanAt(list_->bytes_, at));
    return e;
}

int OutlineList::const_iterator::level() const {
    qsizetype at = at_;
    return int(quint32(compact::TakeNumber(list_->bytes_, at)));
}

OutlineList::const_iterator& OutlineList::const_iterator::operator++() {
    compact::TakeNumber(list_->bytes_, at_);
    compact::TakeNumber(list_->bytes_, at_);
    compact::TakeNumber(list_->bytes_, at_);
    // Past the three numbers, the title's end is where the next entry begins.
    at_ = compact::SpanAt(list_->bytes_, at_).end();
    ++index_;
    return *this;
}

QList<OutlineEntry> OutlineList::toList() const {
    QList<OutlineEntry> out;
    out.reserve(size());
    for (const OutlineEntry& e : *this) out.append(e);
    return out;
}

}  // namespace v32
