// Shell open through the desktop's opener program. A target with a scheme ("https:",
// "file:", "mailto:") is an address; anything else is a path on disk. The opener is
// waited for a moment: one that cannot open the target (no browser may run, say) ends at
// once with an error, and that is reported; one still running then is taken as opening
// it (a browser the opener runs in the foreground keeps it running) and is left to run.
#include "platform/window/shell_open.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

extern char** environ;

namespace {
bool recording = false;
std::vector<std::string> recorded;
Desktop_Failure_Report failure_report = nullptr;
std::string opener_set;
// Openers left running after the wait, collected once they end.
std::vector<pid_t> running_openers;
constexpr int OPENER_WAIT_MS = 2000;
constexpr int OPENER_POLL_MS = 20;

bool Is_Recording() { return recording || QGuiApplication::platformName() == QStringLiteral("offscreen"); }

bool Has_Scheme(const QString& target) {
    int colon = target.indexOf(QLatin1Char(':'));
    // "C:" style drive letters are not schemes.
    return colon > 1 && target.left(colon).contains(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$")));
}
void Collect_Ended_Openers() {
    std::vector<pid_t> still;
    for (pid_t pid : running_openers)
        if (waitpid(pid, nullptr, WNOHANG) == 0)
            still.push_back(pid);
    running_openers.swap(still);
}

void Report_Failure(const char* target, const char* reason) {
    if (failure_report)
        failure_report(target, 31, reason);
}

// Runs the opener on the address in a session of its own (a browser it starts outlives
// the game) and waits for it a moment; 42 when it opened the target or is still at it.
int Run_Opener(const std::string& program, const QString& address, const char* target) {
    Collect_Ended_Openers();
    std::string path = program.find('/') == std::string::npos
                           ? QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString()
                           : program;
    if (path.empty() || access(path.c_str(), X_OK) != 0) {
        std::string reason = "The desktop has no program to open it (\"" + program + "\" was not found).";
        Report_Failure(target, reason.c_str());
        return 31;
    }
    std::string argument = address.toStdString();
    char* arguments[] = {path.data(), argument.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, path.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        std::string reason = "The program that opens it (\"" + program + "\") could not be started.";
        Report_Failure(target, reason.c_str());
        return 31;
    }
    for (int waited = 0; waited < OPENER_WAIT_MS; waited += OPENER_POLL_MS) {
        int status = 0;
        pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return 42;
            std::string reason = "The program that opens it (\"" + program + "\") failed";
            reason += WIFEXITED(status) ? " with exit code " + std::to_string(WEXITSTATUS(status)) + "."
                                        : " (signal " + std::to_string(WTERMSIG(status)) + ").";
            Report_Failure(target, reason.c_str());
            return 31;
        }
        if (ended < 0)
            return 42;
        usleep(OPENER_POLL_MS * 1000);
    }
    running_openers.push_back(pid);
    return 42;
}
}  // namespace

void Set_Desktop_Failure_Report(Desktop_Failure_Report report) { failure_report = report; }
void Set_Desktop_Opener(const char* program) { opener_set = program ? program : ""; }

int Open_With_Desktop(const char* target) {
    if (!target || !*target)
        return 2;
    QString text = QString::fromUtf8(target);
    if (Is_Recording())
        recorded.push_back(target);
    // The opener is given the address as it stands, or the file's full path.
    QString argument;
    if (Has_Scheme(text)) {
        if (!QUrl(text).isValid())
            return 2;
        argument = text;
    } else {
        QString path = text;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QFileInfo::exists(path))
            return 2;
        argument = QFileInfo(path).absoluteFilePath();
    }
    if (opener_set.empty() && Is_Recording())
        return 42;
    return Run_Opener(opener_set.empty() ? "xdg-open" : opener_set, argument, target);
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
