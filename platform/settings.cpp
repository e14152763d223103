// Settings on a QSettings INI file. Each key is a group named after the key path with
// "\" turned into "/"; a key exists once it holds a value or its marker.
#include "platform/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

struct Settings_Key {
    QString group;
};

namespace {
std::string file_override;

std::unique_ptr<QSettings> Open_File() {
    return std::make_unique<QSettings>(QString::fromStdString(Get_Settings_File_Path()), QSettings::IniFormat);
}

QString Value_Path(SETTINGS_KEY key, const char* name) {
    return key->group + QLatin1Char('/') + QString::fromUtf8(name);
}

// Marks a key that exists with no value yet.
const char* KEY_MARKER = ".key";
}  // namespace

std::string Get_Settings_File_Path() {
    if (!file_override.empty())
        return file_override;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return (folder + QStringLiteral("/Valtenna/RuzoveriReviz.ini")).toStdString();
}

void Set_Settings_File_Path(const char* path) { file_override = path ? path : ""; }

SETTINGS_KEY Open_Settings_Key(const char* path, bool* created) {
    if (!path || !*path)
        return nullptr;
    QString group = QString::fromUtf8(path);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    auto file = Open_File();
    file->beginGroup(group);
    bool exists = !file->allKeys().isEmpty();
    file->endGroup();
    if (!exists) {
        file->setValue(group + QLatin1Char('/') + QLatin1String(KEY_MARKER), 1);
        file->sync();
        if (file->status() != QSettings::NoError)
            return nullptr;
    }
    if (created)
        *created = !exists;
    return new Settings_Key{group};
}

void Close_Settings_Key(SETTINGS_KEY key) { delete key; }

bool Set_Settings_Text(SETTINGS_KEY key, const char* name, const char* value) {
    if (!key || !name)
        return false;
    auto file = Open_File();
    file->setValue(Value_Path(key, name), QString::fromUtf8(value ? value : ""));
    file->sync();
    return file->status() == QSettings::NoError;
}

bool Set_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t value) {
    if (!key || !name)
        return false;
    auto file = Open_File();
    file->setValue(Value_Path(key, name), (qulonglong)value);
    file->sync();
    return file->status() == QSettings::NoError;
}

bool Get_Settings_Text(SETTINGS_KEY key, const char* name, std::string* value) {
    if (!key || !name || !value)
        return false;
    QVariant v = Open_File()->value(Value_Path(key, name));
    if (!v.isValid())
        return false;
    *value = v.toString().toUtf8().toStdString();
    return true;
}

bool Get_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t* value) {
    if (!key || !name || !value)
        return false;
    QVariant v = Open_File()->value(Value_Path(key, name));
    bool ok = false;
    qulonglong n = v.toULongLong(&ok);
    if (!v.isValid() || !ok)
        return false;
    *value = (uint32_t)n;
    return true;
}
