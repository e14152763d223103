// Fuzz support: the game's readers take file names relative to the working directory, so
// each input is written into a scratch folder and read there; the working directory is
// put back before the fuzzer sees it again, so relative corpus paths stay valid.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "league/log.h"
#include "platform/debug_output.h"

class Fuzz_Dir {
public:
    Fuzz_Dir() {
        home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::string pattern = (std::filesystem::temp_directory_path() / "reviz-fuzz-XXXXXX").string();
        if (home_ < 0 || !::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        scratch_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (scratch_ < 0)
            std::abort();
        Set_Debugger_Output_Sink([](const char*) {});
        // No target reads the log, and a damaged input logs thousands of lines (a rating
        // pushed out of bounds once per player and pass, a schedule read without its week
        // once per team): each line opened the log file, a fifth to two fifths of an input.
        Set_Log_File_Sink([](const char*) {});
        // The folder goes when the run ends (in fork mode every job is a run of its own;
        // a crash leaves it for a look).
        static std::string made;
        made = path_;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
    }
    // Runs body inside the scratch folder, then returns to where the fuzzer started.
    template <typename Body>
    void Run(Body body) {
        if (::fchdir(scratch_) != 0)
            std::abort();
        // The log goes to /dev/null: an input can log thousands of lines, and each line
        // opens, appends to and closes the file (a third of some inputs' time went on a log
        // that grew for ever). A step that removes the log gets it back as a file; it is
        // made a link again every hundred inputs.
        if (runs_++ % 100 == 0)
            Discard_Log();
        body();
        if (::fchdir(home_) != 0)
            std::abort();
    }
    const std::string& Path() const { return path_; }

private:
    static void Discard_Log() {
        struct stat status;
        if (::lstat("debug.txt", &status) == 0 && S_ISLNK(status.st_mode))
            return;
        std::remove("debug.txt");
        if (::symlink("/dev/null", "debug.txt") != 0)
            std::abort();
    }

    int home_ = -1;
    int scratch_ = -1;
    long runs_ = 0;
    std::string path_;
};

// Writes bytes to name (relative to the current folder), making its folder.
inline void Write_Fuzz_File(const char* name, const uint8_t* data, size_t size) {
    std::filesystem::path path(name);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(name, "wb");
    if (!file)
        std::abort();
    if (size && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

// What a target's set-up made (a sample league and the like), kept beside the target's
// program as "<program>.set-up" for the next process of the same build: in fork mode each
// job is a process of its own, and a set-up of seconds made again in every job left the
// jobs little time to fuzz. The file begins with the program's inode, size and time, so a
// rebuilt target makes its own; it is written under another name and then renamed, so a
// process never reads half of one.
inline std::string Set_Up_Stamp(std::string* path) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    struct stat status;
    if (error || ::stat(program.c_str(), &status) != 0)
        return "";
    *path = program.string() + ".set-up";
    return "reviz fuzz set-up " + std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "\n";
}

// The parts the set-up kept, in order, as views of text (the whole file, read at once);
// false when there is no file of this build.
inline bool Read_Set_Up(std::string* text, std::vector<std::string_view>* parts) {
    std::string path;
    std::string stamp = Set_Up_Stamp(&path);
    FILE* file = stamp.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    struct stat status;
    bool read = ::fstat(::fileno(file), &status) == 0;
    if (read) {
        text->resize(static_cast<size_t>(status.st_size));
        read = std::fread(text->data(), 1, text->size(), file) == text->size();
    }
    std::fclose(file);
    if (!read || text->compare(0, stamp.size(), stamp) != 0)
        return false;
    parts->clear();
    for (size_t at = stamp.size(); at < text->size();) {
        uint64_t size;
        if (text->size() - at < sizeof size)
            return false;
        std::memcpy(&size, text->data() + at, sizeof size);
        at += sizeof size;
        if (size > text->size() - at)
            return false;
        parts->emplace_back(text->data() + at, size);
        at += size;
    }
    return true;
}

inline void Write_Set_Up(const std::vector<std::string>& parts) {
    std::string path;
    std::string stamp = Set_Up_Stamp(&path);
    if (stamp.empty())
        return;
    std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return;
    bool written = std::fwrite(stamp.data(), 1, stamp.size(), file) == stamp.size();
    for (const std::string& part : parts) {
        uint64_t size = part.size();
        written = written && std::fwrite(&size, sizeof size, 1, file) == 1 &&
                  std::fwrite(part.data(), 1, part.size(), file) == part.size();
    }
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::remove(temporary.c_str());
}

// A target whose inputs share a set-up defines this: it runs once per process from the
// initialisation hook, before the first input, where its time counted against that input's
// limit (an empty first input became a "timeout").
extern "C" __attribute__((weak)) void Fuzz_Set_Up();

// An input that fails is written while the scratch folder is the working directory, so a
// relative artifact prefix (the default "./") would leave it in the scratch folder. Unless
// the command line names a prefix, the folder the fuzzer starts in is given as an absolute one.
// (Defined here once: each target is built from one source that includes this header.)
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (Fuzz_Set_Up)
        Fuzz_Set_Up();
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind("-artifact_prefix=", 0) == 0)
            return 0;
    static std::string prefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.push_back(prefix.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}
