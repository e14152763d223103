#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cctype>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>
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
std::string Scan_Folder(int folder, const std::string& part) {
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
    return found;
}

// Folders whose names have been looked up without regard to case keep their listing, so
// that a name missing as asked (each new box score and recap in Output, say) costs the
// same in a folder of 27,000 files as in an empty one. The system tells of every change
// to a listed folder, ours and anyone else's, through one inotify queue, which is read
// before each lookup: a name made, renamed or removed a moment ago is seen as if the
// folder had been read again. A folder that cannot be watched (no inotify, the watches
// used up, a network or user-space file system whose other users' changes would not be
// told) is read on every lookup as before. One lock serves every thread.
class Folder_Listings {
public:
    std::string Find(const std::string& dir, const std::string& part) {
        const std::string path = dir.empty() ? "." : dir;
        std::lock_guard<std::mutex> lock(mutex_);
        Read_Changes();
        struct stat st;
        if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return {};
        auto folder = folders_.find(Folder_Key{st.st_dev, st.st_ino});
        if (folder == folders_.end()) {
            std::string found;
            folder = Read_Folder(path, st, part, &found);
            if (folder == folders_.end())
                return found;
        }
        auto names = folder->second.names.find(Folded(part));
        return names == folder->second.names.end() || names->second.empty() ? std::string() : names->second.front();
    }

    int Reads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_;
    }

private:
    struct Folder_Key {
        dev_t device;
        ino_t inode;
        bool operator<(const Folder_Key& o) const {
            return device != o.device ? device < o.device : inode < o.inode;
        }
    };
    struct Listing {
        int watch;
        // Where the folder was when read (whole, as the system named the folder opened), to
        // look again at a name told as moved away; no handle is kept open, so a listed folder
        // never holds its drive busy.
        std::string path;
        // The names on disk by their folded form, in the order they were seen.
        std::unordered_map<std::string, std::vector<std::string>> names;
    };
    static constexpr size_t MAX_FOLDERS = 64;
    static constexpr uint32_t WATCHED = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

    // Letters without regard to case as strcasecmp compares them in the "C" locale.
    static std::string Folded(const std::string& name) {
        std::string folded(name);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }

    static bool Changes_Are_Told(int folder) {
        struct statfs fs;
        if (::fstatfs(folder, &fs) != 0)
            return false;
        switch (static_cast<uint32_t>(fs.f_type)) {
        case 0x6969:      // NFS
        case 0x517B:      // SMB
        case 0xFF534D42:  // CIFS
        case 0xFE534D42:  // SMB2
        case 0x65735546:  // FUSE
        case 0x00C36400:  // Ceph
        case 0x5346414F:  // AFS
        case 0x01021997:  // 9P
            return false;
        default:
            return true;
        }
    }

    static void Add(Listing* listing, const char* name) {
        std::vector<std::string>& names = listing->names[Folded(name)];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }

    // The folder's path from the root: as the system names the folder opened, else the
    // path it was opened by, from the working folder.
    static std::string Whole_Path(const char* opened_path, const std::string& path) {
        char whole[PATH_MAX];
        ssize_t length = ::readlink(opened_path, whole, sizeof whole);
        if (length > 0 && length < static_cast<ssize_t>(sizeof whole) && whole[0] == '/')
            return std::string(whole, static_cast<size_t>(length));
        if (!path.empty() && path[0] == '/')
            return path;
        char here[PATH_MAX];
        return ::getcwd(here, sizeof here) ? std::string(here) + "/" + path : std::string();
    }

    // Whether a name told as moved away is still in the folder: 1 it is, 0 it is gone, -1
    // the folder is no longer at its path, so nothing can be told. Two names exchanged in one
    // step (renameat2 with RENAME_EXCHANGE) are told as two moves, A to B and then B to A;
    // taken in turn, the second would drop B, which is there all along.
    static int Is_Still_There(const Folder_Key& key, const Listing& listing, const char* name) {
        int folder = ::open(listing.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return -1;
        struct stat st;
        int there = -1;
        if (::fstat(folder, &st) == 0 && st.st_dev == key.device && st.st_ino == key.inode)
            there = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? 1 : 0;
        ::close(folder);
        return there;
    }

    static void Remove(Listing* listing, const char* name) {
        auto it = listing->names.find(Folded(name));
        if (it == listing->names.end())
            return;
        it->second.erase(std::remove(it->second.begin(), it->second.end(), name), it->second.end());
        if (it->second.empty())
            listing->names.erase(it);
    }

    void Forget_All() {
        for (auto& [key, listing] : folders_)
            ::inotify_rm_watch(queue_, listing.watch);
        folders_.clear();
        watches_.clear();
    }

    // Reads the folder and keeps its listing when it can be watched; otherwise, or when
    // the listing could not be kept, returns end() with the name matching part in *found.
    std::map<Folder_Key, Listing>::iterator Read_Folder(const std::string& path, const struct stat& st,
                                                      const std::string& part, std::string* found) {
        int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return folders_.end();
        ++reads_;
        if (queue_ == -1)
            queue_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        struct stat opened;
        int watch = -1;
        // The folder opened, not whatever its name may have come to mean since.
        char opened_path[64];
        std::snprintf(opened_path, sizeof opened_path, "/proc/self/fd/%d", folder);
        // Watched before it is read, so that nothing changed while reading is missed; the
        // changes told of what was read already are applied once more, to the same end.
        if (queue_ >= 0 && ::fstat(folder, &opened) == 0 && opened.st_dev == st.st_dev &&
            opened.st_ino == st.st_ino && Changes_Are_Told(folder)) {
            if (folders_.size() >= MAX_FOLDERS)
                Forget_All();
            watch = ::inotify_add_watch(queue_, opened_path, WATCHED);
            if (watch < 0 && errno == ENOENT)
                watch = ::inotify_add_watch(queue_, path.c_str(), WATCHED);
        }
        if (watch < 0) {
            *found = Scan_Folder(folder, part);
            ::close(folder);
            return folders_.end();
        }
        // The same folder under another name has the same watch: one listing serves both.
        auto old = watches_.find(watch);
        if (old != watches_.end()) {
            folders_.erase(old->second);
            watches_.erase(old);
        }
        Listing listing{watch, Whole_Path(opened_path, path), {}};
        alignas(dirent64) char entries[32768];
        ssize_t n;
        while ((n = ::getdents64(folder, entries, sizeof entries)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const dirent64*>(entries + at);
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    Add(&listing, e->d_name);
                at += e->d_reclen;
            }
        }
        ::close(folder);
        if (n < 0) {
            ::inotify_rm_watch(queue_, watch);
            *found = {};
            return folders_.end();
        }
        // The answer of the listing as read, should a change just told end the watch (the
        // folder removed, the queue overrun).
        auto names = listing.names.find(Folded(part));
        *found = names == listing.names.end() ? std::string() : names->second.front();
        Folder_Key key{st.st_dev, st.st_ino};
        watches_[watch] = key;
        folders_.insert_or_assign(key, std::move(listing));
        Read_Changes();
        return folders_.find(key);
    }

    // Brings every listing up to date with the changes the system has told of.
    void Read_Changes() {
        if (queue_ < 0)
            return;
        alignas(inotify_event) char events[16384];
        ssize_t n;
        while ((n = ::read(queue_, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW) {
                    Forget_All();
                    continue;
                }
                auto watch = watches_.find(e->wd);
                if (watch == watches_.end())
                    continue;
                if (e->mask & IN_IGNORED) {
                    folders_.erase(watch->second);
                    watches_.erase(watch);
                    continue;
                }
                if (e->len == 0)
                    continue;
                Listing& listing = folders_.at(watch->second);
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                    Add(&listing, e->name);
                } else if (e->mask & IN_DELETE) {
                    Remove(&listing, e->name);
                } else if (e->mask & IN_MOVED_FROM) {
                    int there = Is_Still_There(watch->second, listing, e->name);
                    if (there == 0) {
                        Remove(&listing, e->name);
                    } else if (there < 0) {
                        // Read again at the next lookup in it.
                        ::inotify_rm_watch(queue_, watch->first);
                        folders_.erase(watch->second);
                        watches_.erase(watch);
                    }
                }
            }
        }
    }

    std::mutex mutex_;
    int queue_ = -1;
    int reads_ = 0;
    std::map<Folder_Key, Listing> folders_;
    std::unordered_map<int, Folder_Key> watches_;
};

Folder_Listings& Listings() {
    static Folder_Listings* listings = new Folder_Listings;  // kept for threads still running at exit
    return *listings;
}

std::string Find_Entry(const std::string& dir, const std::string& part) {
    return Listings().Find(dir, part);
}
}  // namespace

int Get_Game_Folder_Reads() {
    return Listings().Reads();
}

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

std::string Get_Game_Name_On_Disk(const char* name) {
    if (!name)
        return {};
    std::string given(name);
    std::string found = Resolve_Game_Path(name);
    if (!Exists(found))
        return given;
    // Every part was matched, so only the letters differ, place for place; a name with
    // empty parts ("a//b") is shorter once resolved and is taken as resolved.
    if (found.size() != given.size())
        return found;
    for (size_t i = 0; i < given.size(); ++i)
        if (given[i] != '/' && given[i] != '\\')
            given[i] = found[i];
    return given;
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
