#include "print/PdfFinish.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <QFile>
#include <QRegularExpression>

#include "common/NativeName.h"

#ifndef VARNEL32_VERSION_TEXT
#error "VARNEL32_VERSION_TEXT comes from the build: project(VERSION ...) in CMakeLists.txt"
#endif

namespace v32 {

namespace {

struct Failure {
    QString why;
};

// A text string as PDF readers take any text: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfText(const QString& s) {
    QByteArray out = "<FEFF";
    for (const QChar c : s) out += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
    return out + '>';
}

// The painter's file, read where its structure is: the trailer at the end, the cross-reference
// table, and single objects found through it.
class PdfReader {
public:
    explicit PdfReader(const QString& path) {
        // The name as the file system has it: it may hold bytes that are not UTF-8.
        const int fd = ::open(EncodeNativeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw Failure{QString::fromLocal8Bit(std::strerror(errno))};
        if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw Failure{file_.errorString()};
        }
        size_ = file_.size();
        const QByteArray tail = readAt(qMax<qint64>(0, size_ - 1024), 1024);
        const qsizetype trailerAt = tail.lastIndexOf("trailer");
        const qsizetype startAt = tail.lastIndexOf("startxref");
        if (trailerAt < 0 || startAt < trailerAt) throw Failure{QStringLiteral("the PDF has no trailer")};
        trailer_ = tail.mid(trailerAt, startAt - trailerAt);
        xref_ = number(tail.mid(startAt + 9));
        objects_ = number(key(trailer_, "/Size"));
        const QByteArray table = readAt(xref_, 64);
        static const QRegularExpression head(QStringLiteral("^xref\\s+0\\s+(\\d+)\\s*\\n"));
        const QRegularExpressionMatch m = head.match(QString::fromLatin1(table));
        if (!m.hasMatch()) throw Failure{QStringLiteral("the PDF's cross-reference table is not where it should be")};
        tableStart_ = xref_ + m.capturedLength(0);
        if (objects_ <= 0) objects_ = m.captured(1).toLongLong();
    }

    qint64 size() const { return size_; }
    qint64 xref() const { return xref_; }
    qint64 objects() const { return objects_; }
    const QByteArray& trailer() const { return trailer_; }

    // The value after name in dict, up to the next name or the dict's end.
    static QByteArray key(const QByteArray& dict, const char* name) {
        static const QRegularExpression endOfValue(QStringLiteral("[\\n/>]"));
        qsizetype at = 0;
        const qsizetype n = qstrlen(name);
        while ((at = dict.indexOf(name, at)) >= 0) {
            const qsizetype after = at + n;
            if (after < dict.size() && (dict[after] == ' ' || dict[after] == '\n' || dict[after] == '\r')) {
                qsizetype end = after + 1;
                while (end < dict.size() && dict[end] != '\n' && dict[end] != '/' && dict[end] != '>') ++end;
                return dict.mid(after, end - after).trimmed();
            }
            at = after;
        }
        return {};
    }
    // "12 0 R" → 12; 0 when it is no reference.
    static qint64 ref(const QByteArray& value) {
        const QList<QByteArray> parts = value.simplified().split(' ');
        return parts.size() == 3 && parts[2] == "R" ? parts[0].toLongLong() : 0;
    }

    // Object n's text from "n 0 obj" to "endobj", when it is short (a dictionary without stream).
    QByteArray object(qint64 n, qint64 limit = 64 * 1024) {
        const qint64 at = offsetOf(n);
        const QByteArray text = readAt(at, limit);
        const qsizetype end = text.indexOf("endobj");
        if (!text.startsWith(QByteArray::number(n) + " 0 obj") || end < 0)
            throw Failure{QStringLiteral("object %1 of the PDF could not be read").arg(n)};
        return text.left(end);
    }

    // The page objects in order, from the page tree's one level of kids, read a piece at a time.
    std::vector<quint32> pages(qint64 pagesObject) {
        file_.seek(offsetOf(pagesObject));
        std::vector<quint32> out;
        bool inKids = false;
        QByteArray carry;
        while (true) {
            QByteArray chunk = carry + file_.read(64 * 1024);
            if (chunk.size() == carry.size()) throw Failure{QStringLiteral("the PDF's page list ends early")};
            qsizetype i = 0;
            if (!inKids) {
                const qsizetype kids = chunk.indexOf("/Kids");
                if (kids < 0) {
                    carry = chunk.right(8);
                    continue;
                }
                const qsizetype open = chunk.indexOf('[', kids);
                if (open < 0) {
                    carry = chunk.mid(kids);
                    continue;
                }
                inKids = true;
                i = open + 1;
            }
            // Whole "n 0 R" triples; a partial one at the chunk's end waits for the next chunk.
            qsizetype lastWhole = i;
            qsizetype j = i;
            QList<qint64> numbers;
            while (j < chunk.size()) {
                const char c = chunk[j];
                if (c == ']') return out;
                if (c >= '0' && c <= '9') {
                    qsizetype k = j;
                    while (k < chunk.size() && chunk[k] >= '0' && chunk[k] <= '9') ++k;
                    if (k == chunk.size()) break;
                    numbers.append(chunk.mid(j, k - j).toLongLong());
                    j = k;
                    continue;
                }
                if (c == 'R') {
                    if (numbers.size() >= 2) out.push_back(quint32(numbers[numbers.size() - 2]));
                    numbers.clear();
                    lastWhole = j + 1;
                }
                ++j;
            }
            carry = chunk.mid(lastWhole);
        }
    }

private:
    QByteArray readAt(qint64 at, qint64 n) {
        if (!file_.seek(at)) throw Failure{file_.errorString()};
        return file_.read(n);
    }
    static qint64 number(const QByteArray& text) { return text.trimmed().split('\n').value(0).trimmed().toLongLong(); }
    qint64 offsetOf(qint64 n) {
        if (n <= 0 || n >= objects_) throw Failure{QStringLiteral("the PDF names an object it does not hold")};
        const QByteArray entry = readAt(tableStart_ + 20 * n, 20);
        if (entry.size() < 18 || entry[17] != 'n') throw Failure{QStringLiteral("the PDF's cross-reference table is damaged")};
        return entry.left(10).toLongLong();
    }

    QFile file_;
    qint64 size_ = 0;
    qint64 xref_ = 0;
    qint64 tableStart_ = 0;
    qint64 objects_ = 0;
    QByteArray trailer_;
};

// The update's bytes, handed on in pieces, with where each object begins.
class UpdateWriter {
public:
    UpdateWriter(qint64 start, const std::function<bool(const QByteArray&)>& append) : at_(start), append_(append) {}
    void object(qint64 n, const QByteArray& body) {
        if (runs_.empty() || runs_.back().first + qint64(offsets_.size() - runs_.back().second) != n)
            runs_.push_back({n, offsets_.size()});
        offsets_.push_back(at_ + pending_.size());
        put(QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n");
    }
    void put(const QByteArray& bytes) {
        pending_ += bytes;
        if (pending_.size() >= 64 * 1024) flush();
    }
    qint64 position() const { return at_ + pending_.size(); }
    // Calls f(number, offset) for every object written, in the order written.
    template <typename F>
    void forEachObject(F f) const {
        for (size_t r = 0; r < runs_.size(); ++r) {
            const size_t end = r + 1 < runs_.size() ? runs_[r + 1].second : offsets_.size();
            for (size_t k = runs_[r].second; k < end; ++k) f(runs_[r].first + qint64(k - runs_[r].second), offsets_[k]);
        }
    }
    void flush() {
        if (pending_.isEmpty()) return;
        if (!append_(pending_)) throw Failure{};
        at_ += pending_.size();
        pending_.clear();
    }

private:
    qint64 at_;
    const std::function<bool(const QByteArray&)>& append_;
    QByteArray pending_;
    // Where each object begins; the objects come in runs of consecutive numbers (the outline's
    // entries are one), each run kept as its first number and its first place in offsets_.
    std::vector<qint64> offsets_;
    std::vector<std::pair<qint64, size_t>> runs_;
};

QByteArray ref(qint64 n) { return QByteArray::number(n) + " 0 R"; }

// A PDF number: two decimals are finer than any screen.
QByteArray number(double v) { return QByteArray::number(qRound64(v * 100) / 100.0, 'f', 2); }

}  // namespace

QString PdfCreator() { return QStringLiteral("Varnel 32 ") + QStringLiteral(VARNEL32_VERSION_TEXT); }

PdfFinishResult FinishPdf(const QString& path, const PdfDetails& details,
                          const std::function<bool(const QByteArray&)>& append, QString* why) {
    // Everything the update needs is read before its first byte is handed on: a file that cannot be
    // read leaves the painter's document as it was.
    std::optional<PdfReader> pdf;
    qint64 root = 0;
    qint64 oldInfo = 0;
    QByteArray catalog;
    QByteArray oldInfoDict;
    std::vector<quint32> pages;
    try {
        pdf.emplace(path);
        root = PdfReader::ref(PdfReader::key(pdf->trailer(), "/Root"));
        oldInfo = PdfReader::ref(PdfReader::key(pdf->trailer(), "/Info"));
        catalog = pdf->object(root);
        if (oldInfo > 0) oldInfoDict = pdf->object(oldInfo);
        if (!details.outline.isEmpty()) pages = pdf->pages(PdfReader::ref(PdfReader::key(catalog, "/Pages")));
        // The catalog is written again, naming the outline, when there is one.
        const qsizetype open = catalog.indexOf("<<");
        const qsizetype close = catalog.lastIndexOf(">>");
        if (!pages.empty() && (open < 0 || close < open))
            throw Failure{QStringLiteral("the PDF's catalog could not be read")};
    } catch (const Failure& f) {
        if (why) *why = f.why;
        return PdfFinishResult::Unreadable;
    }
    try {
        qint64 next = pdf->objects();

        UpdateWriter w(pdf->size(), append);
        w.put("\n");

        // The properties: the painter's producer and date kept, title, creator and subject ours.
        const qint64 info = oldInfo > 0 ? oldInfo : next++;
        QByteArray infoDict = "<<\n/Title " + pdfText(details.title) + "\n/Creator " + pdfText(PdfCreator()) + "\n";
        if (!details.subject.isEmpty()) infoDict += "/Subject " + pdfText(details.subject) + "\n";
        if (oldInfo > 0) {
            const QByteArray& old = oldInfoDict;
            for (const char* keep : {"\n/Producer ", "\n/CreationDate "}) {
                const qsizetype at = old.indexOf(keep);
                if (at < 0) continue;
                // The value runs to the next key at a line's start, or the dictionary's end.
                qsizetype end = old.indexOf("\n/", at + 1);
                const qsizetype close = old.lastIndexOf("\n>>");
                if (end < 0 || (close > at && close < end)) end = close;
                if (end > at) infoDict += old.mid(at + 1, end - at) + (old.at(end - 1) == '\n' ? "" : "\n");
            }
        }
        w.object(info, infoDict + ">>");

        // The outline: a parent's items linked to each other, every one open unless the outline is
        // long (a book of a thousand procedures would open as a wall of entries). An entry below the
        // top level hangs under the top-level entry before it (on the top level itself when there is
        // none), so a parent's items stand together right after it and every link follows from
        // where the top-level entries are: nothing is kept for each entry. Each points at the top of
        // the line its text starts on.
        qint64 outlineRoot = 0;
        if (!details.outline.isEmpty()) {
            if (!pages.empty()) {
                const OutlineList& outline = details.outline;
                const qsizetype n = outline.size();
                std::vector<qsizetype> tops;
                for (auto it = outline.begin(); it != outline.end(); ++it)
                    if (tops.empty() || it.level() == 0) tops.push_back(it.index());
                const bool closed = n > kOpenOutlineEntries;
                outlineRoot = next;
                const qint64 first = next + 1;  // entry i is object first + i
                next += 1 + n;
                // The entries a reader shows at first: all of them, or the top level.
                const qsizetype shown = closed ? qsizetype(tops.size()) : n;
                w.object(outlineRoot, "<<\n/Type /Outlines\n/First " + ref(first + tops.front()) + "\n/Last " +
                                          ref(first + tops.back()) + "\n/Count " + QByteArray::number(shown) + "\n>>");
                size_t top = 0;  // tops[top] is entry i, or the parent of entry i
                auto entry = outline.begin();
                for (qsizetype i = 0; i < n; ++i, ++entry) {
                    if (top + 1 < tops.size() && tops[top + 1] == i) ++top;
                    const bool isTop = tops[top] == i;
                    // Entries tops[top] + 1 up to this end are the items under tops[top].
                    const qsizetype end = top + 1 < tops.size() ? tops[top + 1] : n;
                    const OutlineEntry e = *entry;
                    const PdfDestination to = details.destination ? details.destination(e.page, e.top)
                                                                  : PdfDestination{e.page, 0, 0};
                    const size_t page = size_t(qBound(qsizetype(0), qsizetype(to.page), qsizetype(pages.size()) - 1));
                    const QByteArray place = details.destination ? " /XYZ " + number(to.left) + ' ' + number(to.top) + " null"
                                                                 : QByteArray(" /Fit");
                    QByteArray d = "<<\n/Title " + pdfText(e.title) + "\n/Parent " +
                                   ref(isTop ? outlineRoot : first + tops[top]) + "\n/Dest [" + ref(pages[page]) + place + "]\n";
                    if (isTop) {
                        if (top > 0) d += "/Prev " + ref(first + tops[top - 1]) + "\n";
                        if (top + 1 < tops.size()) d += "/Next " + ref(first + tops[top + 1]) + "\n";
                        // A closed entry counts its items as a negative number.
                        if (end > i + 1)
                            d += "/First " + ref(first + i + 1) + "\n/Last " + ref(first + end - 1) + "\n/Count " +
                                 QByteArray::number(closed ? i + 1 - end : end - i - 1) + "\n";
                    } else {
                        if (i - 1 > tops[top]) d += "/Prev " + ref(first + i - 1) + "\n";
                        if (i + 1 < end) d += "/Next " + ref(first + i + 1) + "\n";
                    }
                    w.object(first + i, d + ">>");
                }
            }
        }

        // The catalog again, now naming the outline.
        if (outlineRoot > 0) {
            const qsizetype open = catalog.indexOf("<<");
            const qsizetype close = catalog.lastIndexOf(">>");
            w.object(root, catalog.mid(open, close - open) + "/Outlines " + ref(outlineRoot) + "\n/PageMode /UseOutlines\n>>");
        }

        // A cross-reference section for the objects written, one subsection each.
        const qint64 xref = w.position();
        w.put("xref\n");
        w.forEachObject([&w](qint64 n, qint64 at) {
            w.put(QByteArray::number(n) + " 1\n" + QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n");
        });
        w.put("trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root " + ref(root) + "\n/Info " + ref(info) +
              "\n/Prev " + QByteArray::number(pdf->xref()) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
        w.flush();
        return PdfFinishResult::Finished;
    } catch (const Failure& f) {
        if (why) *why = f.why;
        return PdfFinishResult::NotWritten;
    }
}

}  // namespace v32
