#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
Game_File_Write_Wrapper write_wrapper;

// open(2) flags of an fopen mode, without truncation: a file is truncated only once it is
// known to be a regular file.
int Open_Flags(const char* mode, bool* truncate) {
    bool plus = std::strchr(mode, '+') != nullptr;
    *truncate = mode[0] == 'w';
    switch (mode[0]) {
    case 'r':
        return plus ? O_RDWR : O_RDONLY;
    case 'w':
        return (plus ? O_RDWR : O_WRONLY) | O_CREAT;
    case 'a':
        return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
        return -1;
    }
}

bool Is_Directory(const std::string& path) {
    struct stat st;
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of folder dir whose name equals part without regard to case; "" when none.
// The entries are read in their order as readdir gives them, into a buffer on the stack:
// the stream opendir makes takes 32 KB from the heap each time, and a page of every team's
// logo looks for a missing file once or twice per team.
std::string Find_Entry(const std::string& dir, const std::string& part) {
    int folder = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {};
    std::string found;
    alignas(dirent64) char entries[4096];
    ssize_t n;
    while (found.empty() && (n = ::getdents64(folder, entries, sizeof entries)) > 0) {
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(entries + at);
            if (::strcasecmp(e->d_name, part.c_str()) == 0) {
                found = e->d_name;
                break;
            }
            at += e->d_reclen;
        }
    }
    ::close(folder);
    return found;
}
}  // namespace

std::string Resolve_Game_Path(const char* name) {
    if (!name)
        return {};
    std::string path(name);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::vector<std::string> parts;
    std::string result;
    size_t pos = 0;
    if (!path.empty() && path[0] == '/') {
        result = "/";
        pos = 1;
    }
    bool resolving = true;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty())
            continue;
        std::string dir = result;
        if (!dir.empty() && dir.back() == '/')
            dir.pop_back();
        std::string candidate = result.empty() || result == "/" ? result + part : result + "/" + part;
        if (resolving && part != "." && part != ".." && !Exists(candidate)) {
            std::string match = Find_Entry(result == "/" ? "/" : dir, part);
            if (!match.empty())
                candidate = result.empty() || result == "/" ? result + match : result + "/" + match;
            else
                resolving = false;
        }
        result = candidate;
        if (resolving && pos <= path.size() && !Is_Directory(result))
            resolving = false;
    }
    return result;
}

FILE* Open_Game_File(const char* name, const char* mode) {
    if (!name || !*name)
        return nullptr;
    std::string path = Resolve_Game_Path(name);
    if (Is_Directory(path)) {
        errno = EISDIR;
        return nullptr;
    }
    bool truncate = false;
    int flags = Open_Flags(mode, &truncate);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    // Opened without waiting, so a named pipe or a device cannot hold the game in open; it
    // is then refused, as is anything else that is not a regular file.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = GAME_FILE_NOT_A_FILE;
        return nullptr;
    }
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = GAME_FILE_NOT_A_FILE;
        return nullptr;
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || (truncate && ::ftruncate(fd, 0) != 0)) {
        int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    FILE* file = ::fdopen(fd, mode);
    if (!file) {
        int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    if (write_wrapper && mode[0] != 'r')
        file = write_wrapper(file, path);
    return file;
}

const char* Describe_Game_File_Error(int error) {
    return error == GAME_FILE_NOT_A_FILE ? "not a file" : std::strerror(error);
}

void Set_Game_File_Write_Wrapper(Game_File_Write_Wrapper wrapper) {
    write_wrapper = std::move(wrapper);
}

bool Game_File_Exists(const char* name) {
    struct stat st;
    std::string path = Resolve_Game_Path(name);
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Game_Folder_Exists(const char* name) {
    std::string path = Resolve_Game_Path(name);
    return !path.empty() && Is_Directory(path);
}

bool Delete_Game_File(const char* name) {
    std::string path = Resolve_Game_Path(name);
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool Create_Game_Folder(const char* name) {
    std::string path = Resolve_Game_Path(name);
    if (path.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return Is_Directory(path);
}

bool Rename_Game_File(const char* from, const char* to) {
    std::string a = Resolve_Game_Path(from), b = Resolve_Game_Path(to);
    return !a.empty() && !b.empty() && std::rename(a.c_str(), b.c_str()) == 0;
}

bool Copy_Game_File(const char* from, const char* to, bool fail_if_exists) {
    std::string a = Resolve_Game_Path(from), b = Resolve_Game_Path(to);
    if (a.empty() || b.empty())
        return false;
    int in = open(a.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info;
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(in);
        return false;
    }
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (fail_if_exists ? O_EXCL : O_TRUNC);
    int out = open(b.c_str(), flags, 0644);
    if (out < 0) {
        close(in);
        return false;
    }
    bool copied = true;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        for (ssize_t done = 0; done < got && copied;) {
            ssize_t put = write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                copied = false;
            else
                done += put;
        }
        if (!copied)
            break;
    }
    close(in);
    if (close(out) != 0)
        copied = false;
    // A copy cut short leaves no file behind to be taken for the picture.
    if (!copied)
        unlink(b.c_str());
    return copied;
}

namespace {
bool Wildcard_Match(const char* pattern, const char* name) {
    if (!*pattern)
        return !*name;
    if (*pattern == '*')
        return Wildcard_Match(pattern + 1, name) || (*name && Wildcard_Match(pattern, name + 1));
    if (!*name)
        return false;
    if (*pattern != '?' && std::tolower((unsigned char)*pattern) != std::tolower((unsigned char)*name))
        return false;
    return Wildcard_Match(pattern + 1, name + 1);
}
}  // namespace

std::vector<FOUND_FILE> List_Folder_Files(const char* folder, const char* pattern) {
    std::vector<FOUND_FILE> found;
    std::error_code error;
    std::string path = Resolve_Game_Path(folder && *folder ? folder : ".");
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !Wildcard_Match(pattern, name.c_str()))
            continue;
        auto stamp = std::filesystem::last_write_time(entry.path(), error);
        int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(stamp.time_since_epoch()).count() / 100;
        found.push_back({name, ticks});
    }
    return found;
}

std::vector<std::string> List_Folder_Subfolders(const char* folder, const char* pattern) {
    std::vector<std::string> found;
    std::error_code error;
    std::string path = Resolve_Game_Path(folder && *folder ? folder : ".");
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory(error) && name != "." && name != ".." && Wildcard_Match(pattern, name.c_str()))
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}
