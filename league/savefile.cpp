// Writing and reading the league file. Each of the 100 streams covers a fixed part of the
// block and is compressed on its own, so the streams are compressed (and inflated) on all
// cores straight from (into) their part of the block and written in order: the file is the
// same byte for byte whatever the number of cores.
#include "league/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "league/after_load.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/old_layouts.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "platform/files.h"
#include "platform/message_codes.h"

namespace {
int game_loaded = 0;
bool fantasy_draft_unsaved = false;
Game_File_Facts last_facts;
int file_threads = 0;
Save_Fault injected_fault = Save_Fault::None;
int injected_fault_stream = 0;
void (*save_dialog_closer)(void* dialog, int result) = nullptr;

constexpr uint32_t CHECKSUM_BIAS = 7200;

void Show_Error(const char* caption, const char* text) {
    Message_Box(text, caption, MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

size_t Stream_Offset(int k) {
    return static_cast<size_t>(k) * FILE_STREAM_SIZE;
}

size_t Stream_Size(int k) {
    return k == NUMBER_OF_FILE_STREAMS - 1 ? LAST_FILE_STREAM_SIZE : FILE_STREAM_SIZE;
}

int Thread_Count(int jobs) {
    int n = file_threads > 0 ? file_threads : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, jobs);
}

// Runs work(k) for k = 0..count-1 on the file threads; deliver(k, ok) runs on the calling
// thread for each k in order as soon as work(k) is done, so the window services and the
// file writes stay on one thread. A deliver that returns false stops the rest (jobs
// already running finish). Returns true when every deliver returned true.
bool Run_Streams(int count, const std::function<bool(int)>& work, const std::function<bool(int, bool)>& deliver) {
    int threads = Thread_Count(count);
    if (threads <= 1) {
        for (int k = 0; k < count; ++k)
            if (!deliver(k, work(k)))
                return false;
        return true;
    }
    std::mutex mutex;
    std::condition_variable done_signal;
    std::vector<int8_t> state(static_cast<size_t>(count), 0);  // 0 waiting, 1 done, 2 failed
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    auto worker = [&] {
        while (!stop.load()) {
            int k = next.fetch_add(1);
            if (k >= count)
                return;
            bool ok = work(k);
            {
                std::lock_guard<std::mutex> lock(mutex);
                state[static_cast<size_t>(k)] = ok ? 1 : 2;
            }
            done_signal.notify_all();
        }
    };
    std::vector<std::thread> pool;
    try {
        for (int i = 0; i < threads; ++i)
            pool.emplace_back(worker);
    } catch (const std::system_error&) {
        // Fewer threads than asked: the ones made do the work; none at all, this one does.
    }
    bool all = true;
    for (int k = 0; k < count && all; ++k) {
        bool ok;
        if (pool.empty()) {
            ok = work(k);
        } else {
            std::unique_lock<std::mutex> lock(mutex);
            done_signal.wait(lock, [&] { return state[static_cast<size_t>(k)] != 0; });
            ok = state[static_cast<size_t>(k)] == 1;
        }
        all = deliver(k, ok);
    }
    stop = true;
    for (std::thread& t : pool)
        t.join();
    return all;
}

// Compresses one stream's part of the block into out (room bytes); the compressed size, or
// 0 when deflate did not finish.
size_t Deflate_Stream(const uint8_t* in, size_t size, uint8_t* out, size_t room, int level) {
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK)
        return 0;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out;
    zs.avail_out = static_cast<uInt>(room);
    int result = deflate(&zs, Z_FINISH);
    size_t written = zs.total_out;
    deflateEnd(&zs);
    return result == Z_STREAM_END ? written : 0;
}

// Inflates one complete zlib stream into out, at most room bytes; the bytes produced, or -1
// when the stream is damaged or does not end within room.
long Inflate_Stream(const uint8_t* in, size_t size, uint8_t* out, size_t room) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return -1;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out;
    zs.avail_out = static_cast<uInt>(room);
    int result = inflate(&zs, Z_FINISH);
    long produced = static_cast<long>(zs.total_out);
    inflateEnd(&zs);
    return result == Z_STREAM_END ? produced : -1;
}

bool Write_All(int fd, const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string Folder_Of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name_Of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first part of a temporary file's name, "<stem>.<pid>-<n>.tmp": the target's name, cut
// so that the whole fits a folder entry (255 bytes) however long the target's name is.
constexpr size_t LONGEST_TEMPORARY_STEM = 255 - 32;
std::string Temporary_Stem(const std::string& target) {
    std::string name = Name_Of(target);
    return name.size() > LONGEST_TEMPORARY_STEM ? name.substr(0, LONGEST_TEMPORARY_STEM) : name;
}

// A temporary name beside target that no one else uses, made by make(name), which fails
// with EEXIST for a name in use; what make returned, -1 when the folder refuses it.
int Make_Temporary_Beside(const std::string& target, std::string* temp, const std::function<int(const char*)>& make) {
    static std::atomic<unsigned> counter{0};
    std::string folder = target.find('/') == std::string::npos ? std::string() : Folder_Of(target) + "/";
    if (folder == "//")
        folder = "/";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp = folder + Temporary_Stem(target) + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter.fetch_add(1)) + ".tmp";
        int result = make(temp->c_str());
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// A new file beside target that no one else uses; -1 when the folder refuses it.
int Create_Temporary_Beside(const std::string& target, std::string* temp) {
    return Make_Temporary_Beside(
        target, temp, [](const char* name) { return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
}

void Sync_Folder(const std::string& path) {
    int fd = ::open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a save writes: the target with every symbolic link on its last component
// followed, so the link stays a link and the file it names is replaced beside itself.
// "" when the links loop.
std::string Follow_Links(const std::string& target) {
    std::string path = target;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (n < 0)
            return path;
        std::string to(link.data(), static_cast<size_t>(n));
        path = !to.empty() && to[0] == '/' ? to : Folder_Of(path) + "/" + to;
    }
    errno = ELOOP;
    return {};
}

// Temporary files of earlier saves of target ("<name>.<pid>-<n>.tmp") whose process is
// gone: a save killed before its rename leaves one, and no one else would remove it. None
// holds the only whole copy of a game: a save over a file of several names is killed at
// worst with the new game under the saved name, and leaves such a name of the other names'
// file.
void Remove_Stale_Temporaries(const std::string& target) {
    std::string folder = Folder_Of(target);
    std::string prefix = Temporary_Stem(target) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* entry = ::readdir(dir)) {
        std::string entry_name = entry->d_name;
        if (entry_name.size() <= prefix.size() + 4 || entry_name.compare(0, prefix.size(), prefix) != 0 ||
            entry_name.compare(entry_name.size() - 4, 4, ".tmp") != 0)
            continue;
        std::string middle = entry_name.substr(prefix.size(), entry_name.size() - prefix.size() - 4);
        size_t dash = middle.find('-');
        if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
            middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos)
            continue;
        long pid = std::strtol(middle.c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::string stale = folder + "/" + entry_name;
        if (::unlink(stale.c_str()) == 0)
            Log_Message("Save_Game: removed the temporary file \"%s\" of an earlier save", stale.c_str());
    }
    ::closedir(dir);
}

// How writing a save over a file of several names (hard links) went.
enum class In_Place {
    Written,  // every name holds the new game
    Kept,     // the other names hold the old file as it was: the new game was not written into it
    Cut,      // a write over the other names failed part way and the old bytes could not be put back
};

bool Write_All_At(int fd, const uint8_t* data, size_t size, off_t at) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool Read_All_At(int fd, uint8_t* data, size_t size, off_t at) {
    while (size > 0) {
        ssize_t n = ::pread(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;  // the file grew shorter while it was read
            return false;
        }
        data += n;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Takes the disk's room for a file of size bytes (the file keeps its present size). A file
// system that cannot set room aside has it written ahead instead: a zero byte goes only
// where the file reads zero, so its bytes stay as they are, and it grows to size. False,
// errno set, when the disk has not the room.
bool Reserve_Room(int fd, off_t size, Save_Fault fault) {
    int error = EOPNOTSUPP;
    if (fault != Save_Fault::No_Room_Aside)
        error = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 ? 0 : errno;
    if (error == EOPNOTSUPP)
        error = ::posix_fallocate(fd, 0, size);
    errno = error;
    return error == 0;
}

// Writes the saved file (the header, then each stream's length and bytes) over the existing
// target without replacing it, so that its other names (hard links) hold it too. Nothing is
// written before the room for the whole new file is taken on the disk, so a full disk
// leaves the old file as it was; the old bytes are kept in memory meanwhile, and a write
// that still fails part way puts them back. The saved name is never without a whole game:
// the complete new file (temp, cleared once it is used) takes the name before a byte of
// the old file changes, and the old file, kept by a temporary name meanwhile, takes it back
// once it is written and synced; a save killed in between leaves the new game under the
// saved name. When the result is not Written, the saved name holds the new game if temp
// was used, else nothing changed, and errno tells why.
In_Place Write_Over_In_Place(const std::string& target, std::string* temp, const char* header, const uint8_t* streams,
                             const size_t* out_at, const size_t* written, Save_Fault fault, int fault_stream) {
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return In_Place::Kept;
    off_t new_size = FILE_HEADER_SIZE;
    for (int k = 0; k < NUMBER_OF_FILE_STREAMS; ++k)
        new_size += static_cast<off_t>(4 + written[k]);
    auto keep = [fd](int error) {
        ::close(fd);
        errno = error;
        return In_Place::Kept;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return keep(errno);
    const size_t old_size = static_cast<size_t>(st.st_size);
    std::unique_ptr<uint8_t[]> old_bytes(new (std::nothrow) uint8_t[old_size + 1]);
    if (!old_bytes)
        return keep(ENOMEM);
    if (!Read_All_At(fd, old_bytes.get(), old_size, 0))
        return keep(errno);
    if (fault == Save_Fault::Disk_Full && new_size > static_cast<off_t>(old_size))
        return keep(ENOSPC);
    if (!Reserve_Room(fd, new_size, fault)) {
        int error = errno;
        // Room written ahead that ran out may leave the file longer: it gets its own size
        // back (a longer one would still load, as nothing after the last stream is read).
        [[maybe_unused]] int truncated = ::ftruncate(fd, static_cast<off_t>(old_size));
        return keep(error);
    }
    std::string file_name;
    if (Make_Temporary_Beside(target, &file_name, [&](const char* name) { return ::link(target.c_str(), name); }) < 0)
        return keep(errno);
    if (fault == Save_Fault::Rename || std::rename(temp->c_str(), target.c_str()) != 0) {
        int error = fault == Save_Fault::Rename ? EIO : errno;
        ::unlink(file_name.c_str());
        return keep(error);
    }
    temp->clear();
    Sync_Folder(target);  // the new game is the saved name's before the old file changes

    bool ok = Write_All_At(fd, reinterpret_cast<const uint8_t*>(header), FILE_HEADER_SIZE, 0);
    off_t at = FILE_HEADER_SIZE;
    for (int k = 0; k < NUMBER_OF_FILE_STREAMS && ok; ++k) {
        uint32_t n = static_cast<uint32_t>(written[k]);
        uint8_t length[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                             static_cast<uint8_t>(n >> 24)};
        size_t part = written[k];
        const bool faulty =
            (fault == Save_Fault::Write_In_Place || fault == Save_Fault::Kill_In_Place) && k == fault_stream;
        if (faulty)
            part /= 2;  // half the stream goes in, then the disk fails or the process is killed
        ok = Write_All_At(fd, length, 4, at) && Write_All_At(fd, streams + out_at[k], part, at + 4);
        if (faulty && fault == Save_Fault::Kill_In_Place)
            ::raise(SIGKILL);
        if (ok && part != written[k]) {
            errno = EIO;
            ok = false;
        }
        at += static_cast<off_t>(4 + written[k]);
    }
    ok = ok && ::ftruncate(fd, new_size) == 0 && ::fsync(fd) == 0;
    if (ok && fault == Save_Fault::Kill_In_Place && fault_stream >= NUMBER_OF_FILE_STREAMS)
        ::raise(SIGKILL);
    In_Place result = In_Place::Written;
    if (!ok) {
        int error = errno;
        bool restored = Write_All_At(fd, old_bytes.get(), old_size, 0) &&
                        ::ftruncate(fd, static_cast<off_t>(old_size)) == 0 && ::fsync(fd) == 0;
        ::unlink(file_name.c_str());
        errno = error;
        result = restored ? In_Place::Kept : In_Place::Cut;
    } else if (std::rename(file_name.c_str(), target.c_str()) != 0) {
        // Every name holds the new game, the saved one as a file of its own.
        Log_Error("Save_Game: \"%s\" holds the new game apart from its other names (hard links): %s", target.c_str(),
                  std::strerror(errno));
        ::unlink(file_name.c_str());
    }
    int error = errno;
    ::close(fd);  // the bytes are on the disk (or the failure known) since the sync
    errno = error;
    return result;
}

// The built-in database's name, in any letter case and with either separator.
bool Is_Built_In_Database(const char* path) {
    const char* name = BUILT_IN_DATABASE_NAME;
    for (; *path && *name; ++path, ++name) {
        char c = *path == '\\' ? '/' : *path;
        if (std::tolower(static_cast<unsigned char>(c)) != std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    return *path == 0 && *name == 0;
}

size_t Layout_Size_For_Version(int version) {
    if (version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_SMALL_LAYOUT_VERSION)
        return SMALL_LAYOUT_SIZE;
    if (version > UNSUPPORTED_FILE_VERSION && version <= LAST_80_SLOTS_VERSION)
        return SLOTS_80_LAYOUT_SIZE;
    return CURRENT_LAYOUT_SIZE;
}

struct Stream_Frame {
    std::unique_ptr<uint8_t[]> data;
    uint32_t length = 0;
};

// Reads the stream frames that follow the header, up to 100, stopping at the first frame
// that is cut short or too long: whether the read needed that frame is decided later.
void Read_Stream_Frames(FILE* file, std::vector<Stream_Frame>* frames) {
    while (frames->size() < NUMBER_OF_FILE_STREAMS) {
        uint8_t length_bytes[4];
        if (std::fread(length_bytes, 1, 4, file) != 4)
            return;
        uint32_t length = static_cast<uint32_t>(length_bytes[0]) | static_cast<uint32_t>(length_bytes[1]) << 8 |
                          static_cast<uint32_t>(length_bytes[2]) << 16 | static_cast<uint32_t>(length_bytes[3]) << 24;
        if (length > MAX_STREAM_BYTES)
            return;
        Stream_Frame frame;
        frame.data.reset(new uint8_t[length ? length : 1]);
        frame.length = length;
        if (std::fread(frame.data.get(), 1, length, file) != length)
            return;
        frames->push_back(std::move(frame));
    }
}

// The usual file: 100 streams of the standard sizes, inflated on all cores straight into
// their parts of the block. False when any stream is not of its standard size.
bool Inflate_Standard_Streams(const std::vector<Stream_Frame>& frames, uint8_t* block, int* steps) {
    return Run_Streams(
        NUMBER_OF_FILE_STREAMS,
        [&](int k) {
            const Stream_Frame& f = frames[static_cast<size_t>(k)];
            long n = Inflate_Stream(f.data.get(), f.length, block + Stream_Offset(k), Stream_Size(k));
            return n == static_cast<long>(Stream_Size(k));
        },
        [&](int, bool ok) {
            if (!ok)
                return false;
            Step_Progress_Window(1);
            ++*steps;
            return true;
        });
}

// Any other file: each stream inflates where the one before it ended.
bool Inflate_Streams_In_Order(const std::vector<Stream_Frame>& frames, uint8_t* block, size_t layout_size,
                              int* steps, int* streams) {
    size_t offset = 0;
    int k = 0;
    for (; k < NUMBER_OF_FILE_STREAMS && offset < layout_size; ++k) {
        if (static_cast<size_t>(k) >= frames.size())
            return false;
        const Stream_Frame& f = frames[static_cast<size_t>(k)];
        long n = Inflate_Stream(f.data.get(), f.length, block + offset, std::min(MAX_STREAM_BYTES, layout_size - offset));
        if (n < 0)
            return false;
        offset += static_cast<size_t>(n);
        if (k >= *steps) {
            Step_Progress_Window(1);
            ++*steps;
        }
    }
    *streams = k;
    return offset == layout_size;
}

void Show_Insufficient_Memory() {
    Show_Error("Insufficient Memory", "Please try closing one or more programs and trying again.");
}
}  // namespace

void Install_Save_Dialog_Closer(void (*end_dialog)(void* dialog, int result)) {
    save_dialog_closer = end_dialog;
}

void Set_File_Thread_Count(int threads) {
    file_threads = threads;
}

void Inject_Save_Fault(Save_Fault fault, int stream) {
    injected_fault = fault;
    injected_fault_stream = stream;
}

int32_t Get_Block_Checksum(const UNIVERSE_DATA& block) {
    uLong sum = adler32(0L, reinterpret_cast<const Bytef*>(block.teams), static_cast<uInt>(sizeof(block.teams)));
    // Unsigned arithmetic wraps; the stored value is its two's-complement reading.
    return static_cast<int32_t>(static_cast<uint32_t>(sum) + CHECKSUM_BIAS);
}

int32_t Get_Universe_Checksum() {
    return Get_Block_Checksum(Universe);
}

int Save_Game(const char* path, void* dialog) {
    Save_Fault fault = injected_fault;
    int fault_stream = injected_fault_stream;
    injected_fault = Save_Fault::None;

    // The automatic save is written while weeks are played: fastest level, no window.
    bool auto_save = path && std::strcmp(path, AUTO_SAVE_NAME) == 0;
    int level = auto_save ? 1 : 6;

    // Room for every stream at once, each as large as deflate could ever make it, so that
    // even a block that does not compress saves.
    size_t room[NUMBER_OF_FILE_STREAMS];
    size_t out_at[NUMBER_OF_FILE_STREAMS];
    size_t total = 0;
    for (int k = 0; k < NUMBER_OF_FILE_STREAMS; ++k) {
        room[k] = deflateBound(nullptr, static_cast<uLong>(Stream_Size(k)));
        out_at[k] = total;
        total += room[k];
    }
    std::unique_ptr<uint8_t[]> buffer(fault == Save_Fault::No_Buffer ? nullptr : new (std::nothrow) uint8_t[total]);
    if (!buffer) {
        Show_Error("Memory Allocation Error",
                   "Unable to allocate save game compression buffer!\n\nPlease close any open programs and try again.");
        return 2;
    }

    int32_t previous_checksum = Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM);
    Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, Get_Universe_Checksum());

    // An existing file of that name in any letter case is the one replaced; through a
    // symbolic link, the file it names. Only a regular file that is not marked read-only
    // and that this user may write is replaced, and the new one keeps its permission bits.
    std::string target = path ? Resolve_Game_Path(path) : std::string();
    std::string temp;
    int fd = -1;
    const char* refusal = nullptr;
    struct stat existing;
    bool exists = false;
    if (!target.empty()) {
        target = Follow_Links(target);
        exists = !target.empty() && ::stat(target.c_str(), &existing) == 0;
        if (target.empty())
            refusal = std::strerror(ELOOP);
        else if (exists && !S_ISREG(existing.st_mode))
            refusal = S_ISDIR(existing.st_mode) ? "it is a folder" : "not a file";
        else if (exists && (existing.st_mode & S_IWUSR) == 0)
            refusal = "the file is read-only";
        else if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            refusal = errno == EACCES ? "this user may not write the file" : std::strerror(errno);
    }
    bool in_place = false;
    if (!target.empty() && !refusal) {
        Remove_Stale_Temporaries(target);
        // A file with other names (hard links) is written over in place once the new file is
        // complete beside it, so that every name holds the new game. Its names are counted
        // once the stale temporaries are gone, as one may be a name of it.
        struct stat now;
        in_place = exists && ::stat(target.c_str(), &now) == 0 && now.st_nlink > 1;
        fd = Create_Temporary_Beside(target, &temp);
        if (fd < 0)
            Log_Error("Save_Game: could not create a temporary file beside \"%s\": %s", target.c_str(),
                      std::strerror(errno));
        else if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
            Log_Error("Save_Game: could not keep the permissions of \"%s\": %s", target.c_str(), std::strerror(errno));
    }
    if (refusal)
        Log_Error("Save_Game: \"%s\" is not replaced: %s%s", path, refusal,
                  exists && S_ISREG(existing.st_mode) ? "; the previous file was kept" : "");
    if (fd < 0) {
        Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, previous_checksum);
        return 1;
    }

    if (dialog && save_dialog_closer)
        save_dialog_closer(dialog, 1);
    if (!auto_save)
        Open_Progress_Window("Compressing...", NUMBER_OF_FILE_STREAMS);

    char header[FILE_HEADER_SIZE] = {};
    std::memcpy(header, FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
    std::memcpy(header + FILE_SIGNATURE_SIZE, FILE_VERSION_WRITTEN, 4);
    std::memcpy(header + 17, "    Cc", 6);
    // The first thing that went wrong, with the system's reason, for the log.
    std::string failure;
    auto fail = [&](const char* what) {
        if (failure.empty())
            failure = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    bool ok = Write_All(fd, header, sizeof header) || fail("could not write the temporary file");

    const uint8_t* block = reinterpret_cast<const uint8_t*>(&Universe);
    size_t written[NUMBER_OF_FILE_STREAMS] = {};
    ok = ok && Run_Streams(
                   NUMBER_OF_FILE_STREAMS,
                   [&](int k) {
                       written[k] = Deflate_Stream(block + Stream_Offset(k), Stream_Size(k),
                                                   buffer.get() + out_at[k], room[k], level);
                       return written[k] != 0;
                   },
                   [&](int k, bool deflated) {
                       if (!deflated)
                           return false;
                       if (fault == Save_Fault::Write_Stream && k == fault_stream) {
                           errno = EIO;
                           return fail("could not write the temporary file");
                       }
                       uint32_t n = static_cast<uint32_t>(written[k]);
                       uint8_t length[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                                            static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)};
                       if (!Write_All(fd, length, 4) || !Write_All(fd, buffer.get() + out_at[k], written[k]))
                           return fail("could not write the temporary file");
                       if (!auto_save)
                           Step_Progress_Window(1);
                       return true;
                   });
    if (!ok && failure.empty())
        failure = "the league could not be compressed";
    ok = ok && (::fsync(fd) == 0 || fail("could not write the temporary file"));
    ok = (::close(fd) == 0 || fail("could not write the temporary file")) && ok;
    // A file of several names that could not take the new game in place: the complete new
    // file takes this name instead, and the user is told what the other names now hold.
    In_Place in_place_result = In_Place::Written;
    std::string in_place_failure;
    if (ok && in_place) {
        in_place_result = Write_Over_In_Place(target, &temp, header, buffer.get(), out_at, written, fault, fault_stream);
        if (in_place_result != In_Place::Written)
            in_place_failure = std::strerror(errno);
    }
    const bool cut = in_place_result == In_Place::Cut;
    if (ok && !temp.empty()) {
        errno = EIO;
        ok = (fault != Save_Fault::Rename && std::rename(temp.c_str(), target.c_str()) == 0) ||
             fail("could not replace the file");
    }
    buffer.reset();
    if (!auto_save)
        Close_Progress_Window();
    if (!ok) {
        ::unlink(temp.c_str());
        Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, previous_checksum);
        Log_Error("Save_Game: could not write \"%s\": %s; %s", target.c_str(), failure.c_str(),
                  cut ? "the file and its other names (hard links) may hold a cut one"
                  : exists ? "the previous file was kept"
                           : "no file was made");
        return 2;
    }
    Sync_Folder(target);
    if (in_place_result != In_Place::Written) {
        Log_Error("Save_Game: could not write over \"%s\" in place: %s; it is replaced, and its other names (hard "
                  "links) %s",
                  target.c_str(), in_place_failure.c_str(), cut ? "may hold a cut file" : "keep the previous file");
        Message_Box_Printf("Save Game Warning",
                           cut ? "The game was saved as \"%s\", but its other names (hard links) may now hold a "
                                 "damaged game.\n\n%s."
                               : "The game was saved as \"%s\", but its other names (hard links) could not take it "
                                 "and still hold the previous game.\n\n%s.",
                           path, in_place_failure.c_str());
    }
    // A save that damaged the file's other names is no save done, though this name holds
    // the new game.
    if (cut)
        return 2;
    if (!auto_save)
        fantasy_draft_unsaved = false;
    return 0;
}

int Get_File_Version(const unsigned char header[17]) {
    // The bytes are read as the platform's signed chars: a non-digit enters as its value.
    auto digit = [&](int n) { return static_cast<int>(static_cast<signed char>(header[n])) - '0'; };
    int version = 10 * (100 * digit(13) + 10 * digit(14) + digit(15));
    if (version > LAST_THREE_DIGIT_VERSION)
        version += digit(16);
    return version;
}

bool Is_Known_File_Version(const unsigned char header[17]) {
    for (int n = FILE_SIGNATURE_SIZE; n < FILE_SIGNATURE_SIZE + 4; ++n)
        if (header[n] < '0' || header[n] > '9')
            return false;
    int version = Get_File_Version(header);
    return (version >= FIRST_CURRENT_NUMBERING_VERSION && version <= CURRENT_FILE_VERSION) ||
           (version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_OLDER_NUMBERING_VERSION);
}

int Read_Compressed_Universe(FILE* file, UNIVERSE_DATA* block, const char* title, size_t layout_size,
                             int* streams_read) {
    if (streams_read)
        *streams_read = 0;
    if (layout_size > CURRENT_LAYOUT_SIZE)
        return 0;
    bool progress = title && *title;
    if (progress)
        Open_Progress_Window(title, NUMBER_OF_FILE_STREAMS);
    std::vector<Stream_Frame> frames;
    try {
        frames.reserve(NUMBER_OF_FILE_STREAMS);
        Read_Stream_Frames(file, &frames);
    } catch (const std::bad_alloc&) {
        if (progress)
            Close_Progress_Window();
        Show_Insufficient_Memory();
        return 0;
    }

    uint8_t* out = reinterpret_cast<uint8_t*>(block);
    int steps = 0;
    int streams = 0;
    bool ok = false;
    if (layout_size == CURRENT_LAYOUT_SIZE && frames.size() == NUMBER_OF_FILE_STREAMS &&
        Inflate_Standard_Streams(frames, out, &steps)) {
        ok = true;
        streams = NUMBER_OF_FILE_STREAMS;
    } else {
        ok = Inflate_Streams_In_Order(frames, out, layout_size, &steps, &streams);
    }

    if (progress) {
        Close_Progress_Window();
        Pump_Messages();
    }
    if (streams_read)
        *streams_read = ok ? streams : 0;
    return ok ? 1 : 0;
}

namespace {
int Read_File_Into_Block(const char* path, UNIVERSE_DATA* block, Game_File_Facts* facts) {
    *facts = Game_File_Facts{};
    char text[1200];
    FILE* file = path ? Open_Game_File(path, "rb") : nullptr;
    if (!file) {
        if (path)
            Log_Error("Couldn't open \"%s\": %s", path, Describe_Game_File_Error(errno));
        std::snprintf(text, sizeof text, "Couldn't open \"%s\".\n\nPlease re-install %s.", path ? path : "", GAME_NAME);
        Show_Error("File Load Error", text);
        return 0;
    }
    unsigned char header[17];
    if (std::fread(header, 1, sizeof header, file) != sizeof header ||
        std::memcmp(header, FILE_SIGNATURE, FILE_SIGNATURE_SIZE) != 0) {
        std::snprintf(text, sizeof text, "The file \"%s\" is not a valid %s file.", path, GAME_NAME);
        Show_Error("Read Error", text);
        std::fclose(file);
        return 0;
    }
    int version = Get_File_Version(header);
    facts->version = version;
    facts->header_read = true;
    if (!Is_Known_File_Version(header)) {
        std::fclose(file);
        char shown[4 * 4 + 1] = {};
        for (int n = 0; n < 4; ++n) {
            unsigned char c = header[FILE_SIGNATURE_SIZE + n];
            size_t at = std::strlen(shown);
            std::snprintf(shown + at, sizeof shown - at, c >= 0x20 && c < 0x7F && c != '\\' ? "%c" : "\\x%02X", c);
        }
        std::snprintf(text, sizeof text,
                      "The file \"%s\" carries the version \"%s\", which no release of %s wrote.\n\n"
                      "The file may be damaged. It was not loaded.",
                      path, shown, GAME_NAME);
        Log_Error("Refused \"%s\": unknown file version \"%s\"", path, shown);
        Show_Error("Unsupported Version", text);
        return 0;
    }
    unsigned char ignored[FILE_HEADER_SIZE - 17];
    if (std::fread(ignored, 1, sizeof ignored, file) != sizeof ignored) {
        // A header cut short leaves nothing to read; the streams fail below.
    }

    char version_line[64];
    if (version >= FIRST_SMALL_LAYOUT_VERSION)
        std::snprintf(version_line, sizeof version_line, "Loading Game (v%d.%03d)", version / 1000, version % 1000);
    else
        std::snprintf(version_line, sizeof version_line, "Loading Game (v%d.%02d)", version / 100, version % 100);
    Log_Debug_Output("%s", version_line);
    const char* caption = Is_Built_In_Database(path) ? "Loading Database..." : version_line;

    // Nothing of that release's layout can be used, so it is refused before reading.
    if (version == UNSUPPORTED_FILE_VERSION) {
        std::fclose(file);
        std::snprintf(text, sizeof text, "Unable to load V%d.%03d brx file.  Please start a new game.", version / 1000,
                      version % 1000);
        Show_Error("Unsupported Version", text);
        return 0;
    }

    size_t layout_size = Layout_Size_For_Version(version);
    facts->layout_size = layout_size;
    int result = Read_Compressed_Universe(file, block, caption, layout_size, &facts->streams);
    std::fclose(file);
    if (result && layout_size < CURRENT_LAYOUT_SIZE)
        std::memset(reinterpret_cast<uint8_t*>(block) + layout_size, 0, CURRENT_LAYOUT_SIZE - layout_size);
    if (result && layout_size == CURRENT_LAYOUT_SIZE)
        facts->teams_checksum = Get_Block_Checksum(*block);
    return result;
}

// Releases of the older numbering kept the calendar year in the season index, their first
// season being 1998. It becomes an index here, on the block as read, so that the range check
// and every step after it see the season the league stands in. No other release wrote a year
// there: in their files an index of 100 or more is damage, which the range check refuses.
constexpr int FIRST_CALENDAR_SEASON = 1998;
void Convert_Calendar_Season_Index(UNIVERSE_DATA* block, int version) {
    int32_t& season = block->preferences.ints[PREFERENCE_SEASON_INDEX];
    if (version < FIRST_SMALL_LAYOUT_VERSION || season < NUMBER_OF_SEASONS)
        return;
    block->header.universe_stats[UNIVERSE_STAT_START_YEAR] = FIRST_CALENDAR_SEASON;
    season -= FIRST_CALENDAR_SEASON;
}

}  // namespace

int Read_Game_File_Block(const char* path, UNIVERSE_DATA* block, Game_File_Facts* facts) {
    int result = Read_File_Into_Block(path, block, facts);
    last_facts = *facts;
    return result;
}

const Game_File_Facts& Get_Last_Game_File_Facts() {
    return last_facts;
}

int Load_Game_File(const char* path) {
    std::unique_ptr<UNIVERSE_DATA> scratch(new (std::nothrow) UNIVERSE_DATA);
    if (!scratch) {
        Show_Insufficient_Memory();
        return 0;
    }
    Game_File_Facts facts;
    if (!Read_Game_File_Block(path, scratch.get(), &facts))
        return 0;

    int version = facts.version;
    if (facts.layout_size == SMALL_LAYOUT_SIZE) {
        if (!Convert_Universe_Small(scratch.get()))
            return 0;
    } else if (facts.layout_size == SLOTS_80_LAYOUT_SIZE) {
        if (!Convert_Universe_80_Slots(scratch.get()))
            return 0;
    } else if (version >= FIRST_CHECKED_VERSION &&
               scratch->preferences.ints[PREFERENCE_TEAMS_CHECKSUM] != facts.teams_checksum) {
        Message_Box("Game data has changed since last written to disk.\n\nThe file may have been edited, or corrupted.",
                    "Load Game Warning", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }

    // A refusal names the index the file holds, not the one its conversion made of it.
    int held_season = scratch->preferences.ints[PREFERENCE_SEASON_INDEX];
    Convert_Calendar_Season_Index(scratch.get(), version);
    // A season the block keeps no records for has no repair: put back to the first season,
    // the league would write that season's results over the first one's.
    int season = scratch->preferences.ints[PREFERENCE_SEASON_INDEX];
    if (!Is_In_Index_Range(Index_Range::Season_Index, season)) {
        Log_Error("Refused \"%s\": season index %d", path, held_season);
        char text[1200];
        std::snprintf(text, sizeof text,
                      "The file \"%s\" is set in season %d of its league (counting its first season as 0), "
                      "but a league holds no more than %d seasons.\n\nThe file may be damaged. It was not loaded.",
                      path, held_season, NUMBER_OF_SEASONS);
        Show_Error("Season Out of Range", text);
        return 0;
    }

    // Said before the league is replaced, so the warning stands over the league as it was.
    int damaged = Count_Damaged_Values(scratch.get());
    if (damaged > MOST_DAMAGED_VALUES_OF_A_SOUND_FILE) {
        Log_Error("Load_Game_File: \"%s\" holds %d values out of range; it is damaged", path, damaged);
        char text[1200];
        std::snprintf(text, sizeof text,
                      "The file \"%s\" holds %d values out of range, far more than any release leaves.\n\n"
                      "The file is damaged: parts of the league may be missing or wrong.",
                      path, damaged);
        Message_Box(text, "Load Game Warning", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }

    // The whole file was read and is in the current layout: only now is the league replaced.
    std::memcpy(&Universe, scratch.get(), sizeof(UNIVERSE_DATA));
    scratch.reset();
    Run_File_After_Load_Steps(version);
    return 1;
}

int Load_Game(const char* path) {
    int was_loaded = game_loaded;
    game_loaded = 0;
    if (!Load_Game_File(path)) {
        game_loaded = was_loaded;
        Show_News_Page(0);
        char text[1200];
        if (path && Is_Built_In_Database(path))
            std::snprintf(text, sizeof text, "Couldn't load game data. Please re-install %s.", GAME_NAME);
        else
            std::snprintf(text, sizeof text, "Couldn't load the game \"%s\".\n\nThere was an error in reading the file.",
                          path ? path : "");
        Show_Error("Read Error", text);
        return 0;
    }
    Run_Game_After_Load_Steps();
    fantasy_draft_unsaved = false;
    return 1;
}

void Get_Universe_Name(char* text) {
    std::memcpy(text, Universe.header.saved_game_name, sizeof Universe.header.saved_game_name);
    text[sizeof Universe.header.saved_game_name - 1] = 0;
}

void Set_Universe_Name(const char* text) {
    char* name = Universe.header.saved_game_name;
    std::strncpy(name, text ? text : "", sizeof Universe.header.saved_game_name - 1);
    name[sizeof Universe.header.saved_game_name - 1] = 0;
}

int Is_Game_Loaded() {
    return game_loaded;
}

void Set_Game_Loaded(int loaded) {
    game_loaded = loaded;
}

bool Fantasy_Draft_Unsaved() {
    return fantasy_draft_unsaved;
}

void Set_Fantasy_Draft_Unsaved(bool unsaved) {
    fantasy_draft_unsaved = unsaved;
}
