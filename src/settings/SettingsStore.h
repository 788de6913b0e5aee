#pragma once
// The per-user settings store: text values by section and key, in an INI file. Sections and keys
// are matched without regard to case; an absent key is not the same as one holding "".
#include <memory>
#include <optional>

#include <QList>
#include <QPair>
#include <QString>

class QSettings;

namespace v32 {

inline const QString kAppName = QStringLiteral("Varnel32");

class SettingsStore {
public:
    // Opens the store kept in filePath (created at the first write).
    explicit SettingsStore(QString filePath);
    // VARNEL32_SETTINGS when set, else Varnel32/Varnel32.ini under the user's config folder.
    static QString DefaultPath();

    const QString& path() const { return path_; }

    std::optional<QString> Value(const QString& section, const QString& key) const;
    QString ReadSetting(const QString& app, const QString& section, const QString& key,
                        const QString& defaultValue) const;
    // Writes at once; returns false when the file could not be written (the old file stays whole).
    bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value);
    QList<QPair<QString, QString>> ReadSection(const QString& app, const QString& section) const;
    // Reads the file again when another program changed it since this store last read or wrote it.
    void Reload();

    // False when the file exists but could not be read or parsed; writes are then refused so that
    // nothing in it is lost.
    bool readable() const { return readable_; }

    ~SettingsStore();

private:
    void open();
    QString findGroup(const QString& section) const;
    QString findKey(const QString& group, const QString& key) const;

    QString path_;
    std::unique_ptr<QSettings> settings_;
    bool readable_ = true;
    bool stale_ = false;  // a write failed: the next one starts from a new QSettings
};

}  // namespace v32
