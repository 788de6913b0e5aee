/*
 * Stores each text by appending it to bytes_ and noting its start in refs_, whose order alone is
 * the list order. Inserting and sorting move starts, not characters, so bytes_ need not follow the
 * list. Reading goes from a start through viewOf to a view into the buffer, which compareViews can
 * compare without building a QString.
 */
#include "model/EntryList.h"

#include <algorithm>

#include "common/CompactText.h"

namespace v32 {

EntryList::EntryList(const QStringList& entries) {
    // Room for exactly what comes (give or take a byte of padding), so that a long list is not
    // copied as it grows.
    qsizetype bytes = 0;
    for (const QString& e : entries) bytes += compact::StoredBytes(e) + 1;
    bytes_.reserve(bytes);
    refs_.reserve(entries.size());
    for (const QString& e : entries) refs_.append(add(e));
}

EntryList::EntryList(std::initializer_list<QString> entries) {
    for (const QString& e : entries) append(e);
}

EntryList::Ref EntryList::add(QStringView text) {
    // Taken before PutText lengthens the buffer, so it marks where the new entry begins.
    const Ref ref = Ref(bytes_.size());
    compact::PutText(bytes_, text);
    return ref;
}

// The view points into bytes_ and copies nothing, so it must not be used once this list's bytes_
// has grown or been cleared.
EntryList::View EntryList::viewOf(Ref ref) const {
    const compact::TextSpan span = compact::SpanAt(bytes_, qsizetype(ref));
    const char* chars = bytes_.constData() + span.chars;
    if (span.wide) return {{}, QStringView(reinterpret_cast<const QChar*>(chars), span.size), true};
    return {QLatin1StringView(chars, span.size), {}, false};
}

int EntryList::compareViews(const View& a, const View& b, Qt::CaseSensitivity cs) {
    // A wide b goes to the overload below; past this line b is narrow.
    if (b.isWide) return compareViews(a, b.wide, cs);
    return a.isWide ? a.wide.compare(b.narrow, cs) : a.narrow.compare(b.narrow, cs);
}

int EntryList::compareViews(const View& a, QStringView b, Qt::CaseSensitivity cs) {
    return a.isWide ? a.wide.compare(b, cs) : a.narrow.compare(b, cs);
}

QString EntryList::at(qsizetype i) const {
    const View v = viewOf(refs_.at(i));
    return v.isWide ? v.wide.toString() : QString(v.narrow);
}

qsizetype EntryList::lengthAt(qsizetype i) const { return viewOf(refs_.at(i)).size(); }

int EntryList::compareAt(qsizetype i, QStringView text, Qt::CaseSensitivity cs) const {
    return compareViews(viewOf(refs_.at(i)), text, cs);
}

int EntryList::compareAt(qsizetype i, qsizetype j, Qt::CaseSensitivity cs) const {
    return compareViews(viewOf(refs_.at(i)), viewOf(refs_.at(j)), cs);
}

bool EntryList::equalsAt(qsizetype i, QStringView text) const {
    const View v = viewOf(refs_.at(i));
    // Unequal lengths settle the answer without comparing characters.
    return v.size() == text.size() && compareViews(v, text, Qt::CaseSensitive) == 0;
}

qsizetype EntryList::indexOf(QStringView text) const {
    for (qsizetype i = 0; i < size(); ++i)
        if (equalsAt(i, text)) return i;
    return -1;
}

qsizetype EntryList::count(QStringView text) const {
    qsizetype n = 0;
    for (qsizetype i = 0; i < size(); ++i)
        if (equalsAt(i, text)) ++n;
    return n;
}

void EntryList::append(QStringView text) { refs_.append(add(text)); }

void EntryList::append(const EntryList& other) {
    // An empty list takes over the other's buffers and shares them until either list changes, so
    // no characters are copied here.
    if (isEmpty()) {
        *this = other;
        return;
    }
    const EntryList from = other;  // the same list appended to itself reads from its own copy
    refs_.reserve(size() + from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const View v = from.viewOf(from.refs_[i]);
        // add takes UTF-16, so a Latin-1 view is widened first; the temporary QString lives until
        // add returns.
        refs_.append(v.isWide ? add(v.wide) : add(QString(v.narrow)));
    }
}

// The text goes to the end of bytes_ whatever i is: inserting "b" at 0 before "a" leaves a, b in
// bytes_ while refs_ gives b, a.
void EntryList::insert(qsizetype i, QStringView text) { refs_.insert(i, add(text)); }

void EntryList::clear() {
    bytes_.clear();
    refs_.clear();
}

void EntryList::squeeze() {
    bytes_.squeeze();
    refs_.squeeze();
}

void EntryList::sortNoCase() {
    // Only refs_ is reordered; the comparison reads bytes_, which stays as it is during the sort.
    std::stable_sort(refs_.begin(), refs_.end(), [this](Ref a, Ref b) {
        return compareViews(viewOf(a), viewOf(b), Qt::CaseInsensitive) < 0;
    });
}

QStringList EntryList::toList() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
    return out;
}

bool operator==(const EntryList& a, const EntryList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Texts are compared, not starts: two lists with the same entries can hold them at
        // different places in bytes_.
        const EntryList::View va = a.viewOf(a.refs_[i]), vb = b.viewOf(b.refs_[i]);
        if (va.size() != vb.size() || EntryList::compareViews(va, vb, Qt::CaseSensitive) != 0) return false;
    }
    return true;
}

bool operator==(const EntryList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a.equalsAt(i, b[i])) return false;
    return true;
}

}  // namespace v32
