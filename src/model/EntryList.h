#pragma once
// The entries of a list box, kept one after another in one buffer (common/CompactText.h): a byte a
// character when all of an entry's characters fit in Latin-1, else UTF-16. A module of a million
// procedures lists a million entries; as a QStringList each took a string of its own (some 70 bytes
// for an entry of 11 characters), here it takes its characters and 9 bytes.
// Copies share the buffer until one of them changes, as Qt's containers do. Entries are given back
// as QStrings, built when asked for.
#include <initializer_list>
#include <iterator>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace v32 {

class EntryList {
public:
    EntryList() = default;
    EntryList(const QStringList& entries);  // NOLINT(google-explicit-constructor): a list converts as it stands
    EntryList(std::initializer_list<QString> entries);

    qsizetype size() const { return refs_.size(); }
    qsizetype count() const { return refs_.size(); }
    bool isEmpty() const { return refs_.isEmpty(); }

    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    qsizetype lengthAt(qsizetype i) const;

    // Compares entry i with text, or with entry j, as QString::compare would.
    int compareAt(qsizetype i, QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    int compareAt(qsizetype i, qsizetype j, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool equalsAt(qsizetype i, QStringView text) const;
    // The first entry equal to text, -1 when none is.
    qsizetype indexOf(QStringView text) const;
    bool contains(QStringView text) const { return indexOf(text) >= 0; }
    // How many entries equal text.
    qsizetype count(QStringView text) const;

    void append(QStringView text);
    void append(const EntryList& other);
    EntryList& operator<<(QStringView text) {
        append(text);
        return *this;
    }
    EntryList& operator+=(const EntryList& other) {
        append(other);
        return *this;
    }
    void insert(qsizetype i, QStringView text);
    void clear();
    // Gives back the room kept for entries yet to come.
    void squeeze();
    // Without regard to case, as the list control sorts; entries that compare equal keep their order.
    void sortNoCase();

    QStringList toList() const;
    // True when the two lists are one and the same, not copies.
    bool isSharedWith(const EntryList& other) const { return refs_.constData() == other.refs_.constData(); }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator(const EntryList* list, qsizetype at) : list_(list), at_(at) {}
        QString operator*() const { return list_->at(at_); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const EntryList* list_;
        qsizetype at_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const EntryList& a, const EntryList& b);
    friend bool operator==(const EntryList& a, const QStringList& b);

private:
    // Where an entry begins in bytes_, kept as common/CompactText.h describes.
    using Ref = quint64;
    Ref add(QStringView text);
    // The entry's characters, one of the two views set (the other empty) — Latin-1 or UTF-16.
    struct View {
        QLatin1StringView narrow;
        QStringView wide;
        bool isWide;
        qsizetype size() const { return isWide ? wide.size() : narrow.size(); }
    };
    View viewOf(Ref ref) const;
    static int compareViews(const View& a, const View& b, Qt::CaseSensitivity cs);
    static int compareViews(const View& a, QStringView b, Qt::CaseSensitivity cs);

    QByteArray bytes_;
    QList<Ref> refs_;
};

}  // namespace v32
