#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace v32 {

namespace {
// QSettings reads an unquoted "a, b" back as a list; the store holds texts only.
QString asText(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}
}  // namespace

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) { open(); }

void SettingsStore::open() {
    const QFileInfo info(path_);
    readable_ = !(info.exists() && (!info.isFile() || !info.isReadable()));
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    // An access error here can only be a pending write that still cannot be made (the file itself
    // is readable, as tested above); the next write reports that itself.
    if (settings_->status() == QSettings::FormatError) readable_ = false;
    stale_ = false;
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::DefaultPath() {
    const QString env = qEnvironmentVariable("VARNEL32_SETTINGS");
    if (!env.isEmpty()) return env;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Varnel32/Varnel32.ini");
}

QString SettingsStore::findGroup(const QString& section) const {
    const QStringList groups = settings_->childGroups();
    for (const QString& g : groups)
        if (g.compare(section, Qt::CaseInsensitive) == 0) return g;
    return {};
}

QString SettingsStore::findKey(const QString& group, const QString& key) const {
    settings_->beginGroup(group);
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
    return {};
}

std::optional<QString> SettingsStore::Value(const QString& section, const QString& key) const {
    const QString group = findGroup(section);
    if (group.isEmpty()) return std::nullopt;
    const QString k = findKey(group, key);
    if (k.isEmpty()) return std::nullopt;
    return asText(settings_->value(group + '/' + k));
}

QString SettingsStore::ReadSetting(const QString& app, const QString& section, const QString& key,
                                   const QString& defaultValue) const {
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) return defaultValue;
    return Value(section, key).value_or(defaultValue);
}

bool SettingsStore::WriteSetting(const QString& app, const QString& section, const QString& key,
                                 const QString& value) {
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) return false;
    // QSettings keeps its first error for good: after a failed write, a new one judges the next.
    if (stale_) open();
    if (!readable_) return false;
    QString group = findGroup(section);
    if (group.isEmpty()) group = section;
    QString k = findKey(group, key);
    if (k.isEmpty()) k = key;
    const QString name = group + '/' + k;
    const QVariant previous = settings_->value(name);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    settings_->setValue(name, value);
    // QSettings writes through a temporary file and renames it, so the old file stays whole on failure.
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    // Not written: reads go on showing what the file kept, not the value that was refused.
    if (previous.isValid())
        settings_->setValue(name, previous);
    else
        settings_->remove(name);
    stale_ = true;
    return false;
}

void SettingsStore::Reload() {
    // QSettings keeps what it read; sync() reads the file again when its size or time changed.
    settings_->sync();
    // A file that another program left unreadable or broken is no longer written over.
    if (settings_->status() != QSettings::NoError) readable_ = false;
}

QList<QPair<QString, QString>> SettingsStore::ReadSection(const QString& app, const QString& section) const {
    QList<QPair<QString, QString>> out;
    if (app.compare(kAppName, Qt::CaseInsensitive) != 0) return out;
    const QString group = findGroup(section);
    if (group.isEmpty()) return out;
    settings_->beginGroup(group);
    const QStringList keys = settings_->childKeys();
    for (const QString& k : keys) out.append({k, asText(settings_->value(k))});
    settings_->endGroup();
    return out;
}

}  // namespace v32
