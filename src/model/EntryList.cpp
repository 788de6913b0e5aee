#include "model/EntryList.h"

#include <algorithm>

namespace v32 {

namespace {
bool needsUtf16(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

qsizetype lengthBytes(qsizetype n) {
    qsizetype bytes = 1;
    for (; n >= 0x80; n >>= 7) ++bytes;
    return bytes;
}
}  // namespace

EntryList::EntryList(const QStringList& entries) {
    // Room for exactly what comes, so that a long list is not copied as it grows.
    qsizetype bytes = 0;
    for (const QString& e : entries)
        bytes += lengthBytes(e.size()) + (needsUtf16(e) ? 1 + e.size() * qsizetype(sizeof(QChar)) : e.size());
    bytes_.reserve(bytes);
    refs_.reserve(entries.size());
    for (const QString& e : entries) refs_.append(add(e));
}

EntryList::EntryList(std::initializer_list<QString> entries) {
    for (const QString& e : entries) append(e);
}

EntryList::Ref EntryList::add(QStringView text) {
    const bool wide = needsUtf16(text);
    const Ref ref = (quint64(bytes_.size()) << 1) | (wide ? 1 : 0);
    for (qsizetype n = text.size(); ; n >>= 7) {
        if (n < 0x80) {
            bytes_.append(char(n));
            break;
        }
        bytes_.append(char((n & 0x7F) | 0x80));
    }
    if (wide) {
        if (bytes_.size() % 2) bytes_.append('\0');
        bytes_.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(QChar)));
    } else {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + text.size());
        std::transform(text.begin(), text.end(), bytes_.begin() + at, [](QChar c) { return char(c.unicode()); });
    }
    return ref;
}

EntryList::View EntryList::viewOf(Ref ref) const {
    const char* data = bytes_.constData();
    qsizetype at = qsizetype(ref >> 1);
    qsizetype n = 0;
    for (int shift = 0;; shift += 7) {
        const uchar b = uchar(data[at++]);
        n |= qsizetype(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (ref & 1) {
        at += at % 2;
        return {{}, QStringView(reinterpret_cast<const QChar*>(data + at), n), true};
    }
    return {QLatin1StringView(data + at, n), {}, false};
}

int EntryList::compareViews(const View& a, const View& b, Qt::CaseSensitivity cs) {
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

qsizetype EntryList::indexOf(QStringView text) const {
    for (qsizetype i = 0; i < size(); ++i) {
        const View v = viewOf(refs_[i]);
        if (v.size() == text.size() && compareViews(v, text, Qt::CaseSensitive) == 0) return i;
    }
    return -1;
}

qsizetype EntryList::count(QStringView text) const {
    qsizetype n = 0;
    for (qsizetype i = 0; i < size(); ++i) {
        const View v = viewOf(refs_[i]);
        if (v.size() == text.size() && compareViews(v, text, Qt::CaseSensitive) == 0) ++n;
    }
    return n;
}

void EntryList::append(QStringView text) { refs_.append(add(text)); }

void EntryList::append(const EntryList& other) {
    if (isEmpty()) {
        *this = other;
        return;
    }
    const EntryList from = other;  // the same list appended to itself reads from its own copy
    refs_.reserve(size() + from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const View v = from.viewOf(from.refs_[i]);
        refs_.append(v.isWide ? add(v.wide) : add(QString(v.narrow)));
    }
}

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
        const EntryList::View va = a.viewOf(a.refs_[i]), vb = b.viewOf(b.refs_[i]);
        if (va.size() != vb.size() || EntryList::compareViews(va, vb, Qt::CaseSensitive) != 0) return false;
    }
    return true;
}

bool operator==(const EntryList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.lengthAt(i) != b[i].size() || a.compareAt(i, b[i]) != 0) return false;
    return true;
}

}  // namespace v32
