// Shell open on QDesktopServices. A target with a scheme ("https:", "file:", "mailto:")
// is an address; anything else is a path on disk.
#include "platform/window/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {
bool recording = false;
std::vector<std::string> recorded;

bool Is_Recording() { return recording || QGuiApplication::platformName() == QStringLiteral("offscreen"); }

bool Has_Scheme(const QString& target) {
    int colon = target.indexOf(QLatin1Char(':'));
    // "C:" style drive letters are not schemes.
    return colon > 1 && target.left(colon).contains(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$")));
}
}  // namespace

int Open_With_Desktop(const char* target) {
    if (!target || !*target)
        return 2;
    QString text = QString::fromUtf8(target);
    if (Is_Recording())
        recorded.push_back(target);
    QUrl url;
    if (Has_Scheme(text)) {
        url = QUrl(text);
    } else {
        QString path = text;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QFileInfo::exists(path))
            return 2;
        url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    if (!url.isValid())
        return 2;
    if (Is_Recording())
        return 42;
    return QDesktopServices::openUrl(url) ? 42 : 31;
}

int Print_With_Desktop(const char* target) {
    if (!target || !*target)
        return 2;
    if (Is_Recording())
        recorded.push_back(std::string("print:") + target);
    QString path = QString::fromUtf8(target);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo::exists(path))
        return 2;
    if (Is_Recording())
        return 42;
    QString printer = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (printer.isEmpty())
        return 31;
    return QProcess::startDetached(printer, {QFileInfo(path).absoluteFilePath()}) ? 42 : 31;
}

void Start_Recording_Shell_Opens() { recording = true; }
void Stop_Recording_Shell_Opens() { recording = false; }
const std::vector<std::string>& Get_Recorded_Shell_Opens() { return recorded; }
void Clear_Recorded_Shell_Opens() { recorded.clear(); }
