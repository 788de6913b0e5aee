#include "settings/SettingsStore.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include "common/NativeName.h"
#include "common/ReplacingFile.h"
#include "settings/SettingsSchema.h"

namespace v32 {

namespace {

// No settings file of this program comes near this; a larger one is not read into memory.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// Keys after a section header that cannot be read belong to no section anyone asks for.
const QString kNoSection = QStringLiteral("\x01");
// How long a write waits for another program's write of the same file to end, in steps of 10 ms;
// past that it goes ahead (each write still replaces the file whole).
constexpr int kLockTries = 500;

QString fold(const QString& s) { return s.toCaseFolded(); }
QString indexKey(const QString& section, const QString& key) { return fold(section) + u'\n' + fold(key); }

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Key and section names: "%XX" and "%UXXXX" stand for a character, "\" for "/".
QString unescapeKey(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\') {
            out += u'/';
        } else if (c == u'%' && i + 5 < s.size() && s.at(i + 1) == u'U' &&
                   hexValue(s.at(i + 2).unicode()) >= 0 && hexValue(s.at(i + 3).unicode()) >= 0 &&
                   hexValue(s.at(i + 4).unicode()) >= 0 && hexValue(s.at(i + 5).unicode()) >= 0) {
            out += QChar(char16_t(s.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 5;
        } else if (c == u'%' && i + 2 < s.size() && hexValue(s.at(i + 1).unicode()) >= 0 &&
                   hexValue(s.at(i + 2).unicode()) >= 0) {
            out += QChar(char16_t(hexValue(s.at(i + 1).unicode()) * 16 + hexValue(s.at(i + 2).unicode())));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray escapeKey(const QString& key) {
    QByteArray out;
    for (QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/') out += '\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                 u == u'-' || u == u'.')
            out += char(u);
        else if (u <= 0xFF) out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

// A value as QSettings writes it: quoted where blanks at its ends or ; , = would be misread,
// control characters, quotes and backslashes escaped, a leading "@" doubled.
QByteArray escapeValue(QString s) {
    if (s.startsWith(u'@')) s.prepend(u'@');
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        if (u == u';' || u == u',' || u == u'=') needsQuotes = true;
        if (escapeNextIfDigit && hexValue(u) >= 0) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (u) {
        case u'\0': out += "\\0"; escapeNextIfDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': case u'\\': out += '\\'; out += char(u); break;
        default:
            if (u <= 0x1F) {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            } else if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                out += QStringView(s).sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(s).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

// A value as QSettings reads it: quotes keep blanks and ; , =, escapes as written above, an
// unquoted ";" begins a comment, unquoted commas separate the items of a list (joined here with
// ", ", as the store holds texts only), blanks around unquoted text are dropped.
QString unescapeValue(const QString& s) {
    QStringList items;
    QString cur;
    qsizetype keep = 0;  // cur's length up to its last quoted or escaped character
    bool quoted = false;
    auto endItem = [&] {
        qsizetype n = cur.size();
        while (n > keep && (cur.at(n - 1) == u' ' || cur.at(n - 1) == u'\t')) --n;
        items << cur.left(n);
        cur.clear();
        keep = 0;
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const char16_t c = s.at(i).unicode();
        if (!quoted && cur.isEmpty() && (c == u' ' || c == u'\t')) {
            ++i;
            continue;
        }
        if (c == u'"') {
            quoted = !quoted;
            keep = cur.size();
            ++i;
            continue;
        }
        if (!quoted && c == u';') break;
        if (!quoted && c == u',') {
            endItem();
            ++i;
            continue;
        }
        if (c == u'\\' && i + 1 < s.size()) {
            const char16_t e = s.at(i + 1).unicode();
            i += 2;
            switch (e) {
            case u'a': cur += u'\a'; break;
            case u'b': cur += u'\b'; break;
            case u'f': cur += u'\f'; break;
            case u'n': cur += u'\n'; break;
            case u'r': cur += u'\r'; break;
            case u't': cur += u'\t'; break;
            case u'v': cur += u'\v'; break;
            case u'x': {
                uint v = 0;
                while (i < s.size() && hexValue(s.at(i).unicode()) >= 0 && v <= 0xFFFF)
                    v = v * 16 + uint(hexValue(s.at(i++).unicode()));
                cur += QChar(char16_t(v));
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    uint v = e - u'0';
                    while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'7' && v <= 0xFFFF)
                        v = v * 8 + (s.at(i++).unicode() - u'0');
                    cur += QChar(char16_t(v));
                } else {
                    cur += QChar(e);
                }
            }
            keep = cur.size();
            continue;
        }
        cur += QChar(c);
        if (quoted) keep = cur.size();
        ++i;
    }
    endItem();
    QString value = items.join(QStringLiteral(", "));
    // QSettings' own marks for values of other kinds; texts beginning with "@" come doubled.
    if (value.startsWith(QLatin1String("@@"))) value.remove(0, 1);
    else if (value.startsWith(QLatin1String("@String(")) && value.endsWith(u')')) value = value.mid(8, value.size() - 9);
    else if (value == QLatin1String("@Invalid()")) value.clear();
    return value;
}

bool isControl(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return true;
    return false;
}

QString systemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) { read(); }

SettingsStore::~SettingsStore() = default;

QString SettingsStore::DefaultPath() {
    const QString env = qEnvironmentVariable("VARNEL32_SETTINGS");
    if (!env.isEmpty()) return env;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Varnel32/Varnel32.ini");
}

SettingsStore::Stamp SettingsStore::stamp() const {
    Stamp s;
    struct stat st {};
    if (::stat(EncodeNativeName(path_).constData(), &st) != 0) return s;
    s.exists = true;
    s.dev = quint64(st.st_dev);
    s.ino = quint64(st.st_ino);
    s.size = quint64(st.st_size);
    s.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctime = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

SettingsStore::Line SettingsStore::parse(const QByteArray& bytes, QString& section) {
    Line line;
    line.text = bytes;
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    const QString s = QString::fromUtf8(b);
    const QString t = s.trimmed();
    if (t.isEmpty()) return line;
    if (t.startsWith(u';') || t.startsWith(u'#')) {
        line.kind = Line::Comment;
        return line;
    }
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        const QString name = close < 0 ? QString() : unescapeKey(t.mid(1, close - 1).trimmed());
        if (close < 0 || name.isEmpty() || isControl(name)) {
            line.kind = Line::BadSection;
            section = kNoSection;
            return line;
        }
        line.kind = Line::Section;
        section = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QStringLiteral("General") : name;
        line.section = section;
        return line;
    }
    const qsizetype eq = s.indexOf(u'=');
    const QString key = eq < 0 ? QString() : unescapeKey(s.left(eq).trimmed());
    if (key.isEmpty() || isControl(key)) {
        line.kind = Line::Bad;
        return line;
    }
    line.kind = Line::Key;
    line.section = section;
    line.key = key;
    line.value = unescapeValue(s.mid(eq + 1));
    return line;
}

void SettingsStore::read() {
    lines_.clear();
    readError_.clear();
    stamp_ = stamp();
    QByteArray data;
    // Never waits: a named pipe or a device in the file's place is not read at all.
    const int fd = ::open(EncodeNativeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) readError_ = systemText(errno);
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0) readError_ = systemText(errno);
        else if (S_ISDIR(st.st_mode)) readError_ = QStringLiteral("it is a folder");
        else if (!S_ISREG(st.st_mode)) readError_ = QStringLiteral("it is not a regular file");
        else if (st.st_size > kMaxFileBytes) readError_ = QStringLiteral("it is larger than 16 MB");
        while (readError_.isEmpty()) {
            char buf[65536];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError_ = systemText(errno);
            if (n <= 0) break;
            data.append(buf, n);
            if (data.size() > kMaxFileBytes) readError_ = QStringLiteral("it is larger than 16 MB");
        }
        ::close(fd);
    }
    if (!readError_.isEmpty()) data.clear();

    QString section = QStringLiteral("General");
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = pos;
        while (end < data.size() && data.at(end) != '\n' && data.at(end) != '\r') ++end;
        qsizetype next = end;
        if (next < data.size()) next += (data.at(next) == '\r' && next + 1 < data.size() && data.at(next + 1) == '\n') ? 2 : 1;
        Line line = parse(data.mid(pos, end - pos), section);
        line.end = data.mid(end, next - end);
        lines_.append(line);
        pos = next;
    }
    index();
}

void SettingsStore::index() {
    keys_.clear();
    badLines_.clear();
    for (int i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_.at(i);
        if (l.kind == Line::Key && l.section != kNoSection) keys_.insert(indexKey(l.section, l.key), i);
        if (l.kind == Line::Bad || l.kind == Line::BadSection) badLines_.append(i + 1);
    }
}

int SettingsStore::find(const QString& section, const QString& key) const {
    return keys_.value(indexKey(section, key), -1);
}

std::optional<QString> SettingsStore::Value(const QString& section, const QString& key) const {
    const int at = find(section, key);
    if (at < 0) return std::nullopt;
    return lines_.at(at).value;
}

QString SettingsStore::ReadSetting(const QString& app, const QString& section, const QString& key,
                                   const QString& defaultValue) const {
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) return defaultValue;
    const std::optional<QString> text = Value(section, key);
    if (!text) return defaultValue;
    // A text that cannot be what the key holds is taken as absent, as a hand-edited file may have it.
    if (const SettingDef* def = FindSettingDef(section, key); def && !ValueReadable(def->kind, *text))
        return defaultValue;
    return *text;
}

bool SettingsStore::WriteSetting(const QString& app, const QString& section, const QString& key,
                                 const QString& value) {
    return WriteSettings(app, {Write{section, key, value}});
}

// The last line of section/key, as reads take the last; -1 when there is none.
int SettingsStore::lineIn(const QList<Line>& lines, const QString& section, const QString& key) {
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const Line& l = lines.at(i);
        if (l.kind == Line::Key && l.section != kNoSection && l.section.compare(section, Qt::CaseInsensitive) == 0 &&
            l.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SettingsStore::replaceable(QString* why) const {
    struct stat st {};
    const QByteArray native = EncodeNativeName(path_);
    if (::stat(native.constData(), &st) != 0) return true;  // a new file
    // A file the user marked read-only is kept as it is, also from a program that could replace it
    // anyway (root, or an owner of the folder).
    if ((st.st_mode & 0222) == 0 || ::access(native.constData(), W_OK) != 0) {
        *why = QStringLiteral("it is read-only");
        return false;
    }
    return true;
}

bool SettingsStore::WriteSettings(const QString& app, const QList<Write>& writes) {
    writeError_.clear();
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) {
        writeError_ = QStringLiteral("it belongs to another program");
        return false;
    }
    const qsizetype cut = path_.lastIndexOf(u'/');
    if (cut > 0) QDir().mkpath(path_.left(cut));
    const Lock lock(*this);
    // Another program's changes since the last read are kept, not written over.
    const Stamp now = stamp();
    if (now.exists && !(now == stamp_)) read();
    if (!readable()) {
        writeError_ = readError_;
        return false;
    }
    if (!replaceable(&writeError_)) return false;

    // New lines end as the lines beside them do (CR LF in a file from Windows).
    QByteArray eol = "\n";
    for (const Line& l : std::as_const(lines_))
        if (!l.end.isEmpty()) eol = l.end;
    QList<Line> next = lines_;
    for (const Write& w : writes) {
        const QString& section = w.section;
        const QString& key = w.key;
        const QString& value = w.value;
        const QByteArray escaped = escapeValue(value);
        if (const int at = lineIn(next, section, key); at >= 0) {
            Line& l = next[at];
            l.text = l.text.left(l.text.indexOf('=') + 1) + escaped;
            l.value = value;
            continue;
        }
        Line added;
        added.kind = Line::Key;
        added.key = key;
        added.value = value;
        added.text = escapeKey(key) + '=' + escaped;
        added.end = eol;
        int header = -1;
        for (int i = 0; i < next.size(); ++i)
            if (next.at(i).kind == Line::Section && next.at(i).section.compare(section, Qt::CaseInsensitive) == 0)
                header = i;
        int insertAt = next.size();
        if (header >= 0) {
            added.section = next.at(header).section;
            insertAt = header + 1;
            // After the section's last key, before the next header, also one whose name cannot be
            // read: a key below that would belong to no section. A comment at the section's end may
            // well speak of the next section.
            for (int i = header + 1;
                 i < next.size() && next.at(i).kind != Line::Section && next.at(i).kind != Line::BadSection; ++i)
                if (next.at(i).kind == Line::Key) insertAt = i + 1;
        } else {
            added.section = section;
            if (!next.isEmpty() && next.last().kind != Line::Blank) {
                Line blank;
                blank.end = eol;
                if (next.last().end.isEmpty()) next.last().end = eol;
                next.append(blank);
            }
            Line head;
            head.kind = Line::Section;
            head.section = section;
            head.text = '[' + escapeKey(section) + ']';
            head.end = eol;
            next.append(head);
            insertAt = next.size();
        }
        if (insertAt > 0 && next.at(insertAt - 1).end.isEmpty()) next[insertAt - 1].end = eol;
        if (insertAt > 0) added.end = next.at(insertAt - 1).end;
        next.insert(insertAt, added);
    }

    QByteArray data;
    for (const Line& l : std::as_const(next)) data += l.text + l.end;
    QString why;
    if (!WriteReplacing(path_, data, LinkPolicy::Follow, &why)) {
        // Not written: reads go on showing what the file kept.
        writeError_ = why.isEmpty() ? QStringLiteral("it could not be written") : why;
        return false;
    }
    lines_ = next;
    index();
    stamp_ = stamp();
    return true;
}

SettingsStore::Lock::Lock(const SettingsStore& store) : store_(store) {
    if (store_.lockDepth_++ > 0) return;
    // The folder is locked, not the file: the file is replaced by every write, and a lock on it
    // would stay with the old one.
    const qsizetype cut = store_.path_.lastIndexOf(u'/');
    const QString folder = cut > 0 ? store_.path_.left(cut) : cut == 0 ? QStringLiteral("/") : QStringLiteral(".");
    fd_ = ::open(EncodeNativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    for (int i = 0; i < kLockTries; ++i) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        QThread::msleep(10);
    }
    ::close(fd_);
    fd_ = -1;
}

SettingsStore::Lock::~Lock() {
    --store_.lockDepth_;
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

void SettingsStore::Reload() {
    const Stamp now = stamp();
    // A file that vanished leaves what was read; one that changed, or became readable, is read again.
    if (now.exists && (!(now == stamp_) || !readable())) read();
}

QList<QPair<QString, QString>> SettingsStore::ReadSection(const QString& app, const QString& section) const {
    QList<QPair<QString, QString>> out;
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) return out;
    QHash<QString, qsizetype> seen;
    for (const Line& l : lines_) {
        if (l.kind != Line::Key || l.section.compare(section, Qt::CaseInsensitive) != 0) continue;
        const QString k = fold(l.key);
        if (auto it = seen.constFind(k); it != seen.constEnd()) {
            out[*it].second = l.value;
        } else {
            seen.insert(k, out.size());
            out.append({l.key, l.value});
        }
    }
    return out;
}

}  // namespace v32
