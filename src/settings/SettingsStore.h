#pragma once
// The per-user settings store: text values by section and key, in an INI file. Sections and keys
// are matched without regard to case; an absent key is not the same as one holding "".
//
// The file is the user's: it may be edited by hand. Lines that are not understood are kept as they
// are, and a write changes the one line of its key (or adds it), nothing else. The format is that
// of QSettings' INI files, which earlier versions wrote.
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace v32 {

inline const QString kAppName = QStringLiteral("Varnel32");

class SettingsStore {
public:
    // Opens the store kept in filePath (created at the first write).
    explicit SettingsStore(QString filePath);
    // VARNEL32_SETTINGS when set, else Varnel32/Varnel32.ini under the user's config folder.
    static QString DefaultPath();

    const QString& path() const { return path_; }

    // The stored text as it is.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // The number (from 1) of the line that holds the key; 0 when it is absent.
    int LineOf(const QString& section, const QString& key) const { return find(section, key) + 1; }
    // The stored text, or defaultValue when the key is absent or, for a key of the schema, when its
    // text cannot be read as the kind of value the key holds ("abc" for a font size).
    QString ReadSetting(const QString& app, const QString& section, const QString& key,
                        const QString& defaultValue) const;
    // Writes at once; returns false when the file could not be written (the old file stays whole).
    bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value);
    struct Write {
        QString section, key, value;
    };
    // Writes every key in one replacement of the file: all of them, or, when it fails, none.
    bool WriteSettings(const QString& app, const QList<Write>& writes);
    // Why the last write failed ("it is read-only", "Permission denied"); "" after one that succeeded.
    const QString& writeError() const { return writeError_; }

    // Held while a read, a change made from it and its write must not interleave with another
    // program's (two copies of the program updating the recent list at once). Writes take it
    // themselves; a caller holding it around them re-reads the file first (Reload) and writes within.
    class Lock {
    public:
        explicit Lock(const SettingsStore& store);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const SettingsStore& store_;
        int fd_ = -1;
    };
    QList<QPair<QString, QString>> ReadSection(const QString& app, const QString& section) const;
    // Reads the file again when another program changed it since this store last read or wrote it.
    void Reload();

    // False when the file exists but could not be read; writes are then refused so that nothing in
    // it is lost. readError() says why.
    bool readable() const { return readError_.isEmpty(); }
    const QString& readError() const { return readError_; }
    // The numbers (from 1) of the lines that are neither a section, a key with its value, a comment
    // nor blank.
    const QList<int>& badLines() const { return badLines_; }

    ~SettingsStore();

private:
    struct Line {
        // BadSection: a line that opens a section whose name cannot be read ("[Bad" without its
        // bracket): the keys after it belong to no section, and no key is ever added below it.
        enum Kind { Blank, Comment, Section, BadSection, Key, Bad } kind = Blank;
        QByteArray text;  // the line as in the file, without its end
        QByteArray end;   // "\n", "\r\n", "\r" or "" for a last line without one
        QString section;  // Section: its name; Key: the section it is in ("" after a broken header)
        QString key;
        QString value;
    };
    struct Stamp {
        bool exists = false;
        quint64 dev = 0, ino = 0, size = 0;
        qint64 mtime = 0, ctime = 0;
        bool operator==(const Stamp&) const = default;
    };

    void read();
    void index();
    Stamp stamp() const;
    static Line parse(const QByteArray& text, QString& section);
    int find(const QString& section, const QString& key) const;
    static int lineIn(const QList<Line>& lines, const QString& section, const QString& key);
    // Whether the file may be replaced: it is not marked read-only. *why says why not.
    bool replaceable(QString* why) const;

    friend class Lock;

    QString path_;
    QList<Line> lines_;
    QHash<QString, int> keys_;  // case-folded "section\nkey" -> its (last) line
    QList<int> badLines_;
    QString readError_;
    Stamp stamp_;
    QString writeError_;
    mutable int lockDepth_ = 0;  // Locks this store holds now: only the outermost takes the file's
};

}  // namespace v32
