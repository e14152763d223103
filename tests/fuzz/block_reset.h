// Fuzz support: puts the live league block back to a sample before each input, at the
// cost of what the input (and the code it reached) wrote rather than the block's 23 MB.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "league/universe.h"

// The live block is put back to the sample before each input, by default by copying the
// whole block (23 MB, a few milliseconds). With FUZZ_PAGE_RESET set in the environment
// the sample is instead kept in an in-memory file mapped privately over the block's whole
// pages: the kernel copies a page the first time an input (or a step) writes it, the page
// table tells those copies from the pages still shared with the file, and dropping the
// copies puts the sample back, so a reset costs about what the input wrote. Each such
// page costs a fault and a flush of every core's address cache, though, and on a shared
// virtual machine with every core busy that came to twice the copy's time (the after-load
// target's seed inputs: 57 ms an input against 23 ms). Where the page table cannot be
// read the file is mapped afresh, and where no such file can be made the block is copied.
class Block_Reset {
public:
    void Take(const UNIVERSE_DATA* sample) {
        sample_ = sample;
        if (!std::getenv("FUZZ_PAGE_RESET"))
            return;
        page_ = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        const uintptr_t page_below = block / page_ * page_;
        first_ = (block + page_ - 1) / page_ * page_;
        last_ = (block + sizeof(UNIVERSE_DATA)) / page_ * page_;
        file_offset_ = first_ - page_below;
        file_ = ::memfd_create("reviz-fuzz-sample", MFD_CLOEXEC);
        const size_t bytes = last_ - first_;
        const auto* from = reinterpret_cast<const uint8_t*>(sample) + (first_ - block);
        if (file_ < 0 || ::ftruncate(file_, static_cast<off_t>(file_offset_ + bytes)) != 0 ||
            ::pwrite(file_, from, bytes, static_cast<off_t>(file_offset_)) != static_cast<ssize_t>(bytes) ||
            !Map()) {
            if (file_ >= 0)
                ::close(file_);
            file_ = -1;
            return;
        }
        page_table_ = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        entries_.resize(bytes / page_);
    }

    void Reset() {
        if (file_ < 0) {
            std::memcpy(&Universe, sample_, sizeof(UNIVERSE_DATA));
            return;
        }
        if (!Drop_Written_Pages() && !Map())
            std::abort();
        // The parts of the first and last pages that hold other data.
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        const auto* from = reinterpret_cast<const uint8_t*>(sample_);
        std::memcpy(&Universe, from, first_ - block);
        std::memcpy(reinterpret_cast<uint8_t*>(last_), from + (last_ - block), block + sizeof(UNIVERSE_DATA) - last_);
    }

private:
    static constexpr uint64_t PRESENT = uint64_t{1} << 63;
    static constexpr uint64_t SWAPPED = uint64_t{1} << 62;
    static constexpr uint64_t SHARED_WITH_FILE = uint64_t{1} << 61;

    bool Map() {
        return ::mmap(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED,
                      file_, static_cast<off_t>(file_offset_)) != MAP_FAILED;
    }

    // A page of the block that is present but no longer the file's (or was swapped out) is
    // a private copy: dropping it maps the file's page again on the next touch.
    bool Drop_Written_Pages() {
        if (page_table_ < 0)
            return false;
        const size_t bytes = entries_.size() * sizeof(uint64_t);
        if (::pread(page_table_, entries_.data(), bytes, static_cast<off_t>(first_ / page_ * sizeof(uint64_t))) !=
            static_cast<ssize_t>(bytes))
            return false;
        size_t n = 0;
        while (n < entries_.size()) {
            if (!Written(entries_[n])) {
                ++n;
                continue;
            }
            size_t end = n + 1;
            while (end < entries_.size() && Written(entries_[end]))
                ++end;
            if (::madvise(reinterpret_cast<void*>(first_ + n * page_), (end - n) * page_, MADV_DONTNEED) != 0)
                return false;
            n = end;
        }
        return true;
    }
    static bool Written(uint64_t entry) {
        return (entry & SWAPPED) || ((entry & PRESENT) && !(entry & SHARED_WITH_FILE));
    }

    const UNIVERSE_DATA* sample_ = nullptr;
    int file_ = -1;
    int page_table_ = -1;
    uintptr_t page_ = 4096;
    uintptr_t first_ = 0;
    uintptr_t last_ = 0;
    size_t file_offset_ = 0;
    std::vector<uint64_t> entries_;
};

// For a target whose inputs seldom write the block (a template only reads the league): the
// block's whole pages stay read-only between inputs, and the first write an input makes
// lifts the protection (the fault handler notes it and the write goes ahead), so the next
// reset copies the sample back and protects the block again. An input that writes nothing
// costs no copy, one that writes costs a fault and the copy. Faults outside the block go
// to the handler that was there before (the sanitizer's or the fuzzer's). The few bytes
// of the block that share a page with other data are copied back every time.
class Reset_After_Writes {
public:
    void Take(const UNIVERSE_DATA* sample) {
        sample_ = sample;
        const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        first_ = (block + page - 1) / page * page;
        last_ = (block + sizeof(UNIVERSE_DATA)) / page * page;
        struct sigaction action {};
        action.sa_sigaction = On_Fault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        if (::sigaction(SIGSEGV, &action, &previous_) != 0)
            std::abort();
        // The block holds the sample now: protected at once, the first input costs no copy.
        if (::mprotect(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ) != 0)
            std::abort();
        written_ = false;
    }

    void Reset() {
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        const auto* from = reinterpret_cast<const uint8_t*>(sample_);
        if (written_) {
            if (::mprotect(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ | PROT_WRITE) != 0)
                std::abort();
            std::memcpy(&Universe, from, sizeof(UNIVERSE_DATA));
            written_ = false;
            if (::mprotect(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ) != 0)
                std::abort();
            return;
        }
        std::memcpy(&Universe, from, first_ - block);
        std::memcpy(reinterpret_cast<uint8_t*>(last_), from + (last_ - block), block + sizeof(UNIVERSE_DATA) - last_);
    }

private:
    static void On_Fault(int signal, siginfo_t* info, void* context) {
        const auto at = reinterpret_cast<uintptr_t>(info->si_addr);
        if (at >= first_ && at < last_ && !written_) {
            written_ = true;
            if (::mprotect(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ | PROT_WRITE) == 0)
                return;  // the write is made again, now allowed
        }
        // Not a write to the protected block: as if this handler had never been there.
        if (previous_.sa_flags & SA_SIGINFO) {
            if (previous_.sa_sigaction != nullptr) {
                previous_.sa_sigaction(signal, info, context);
                return;
            }
        } else if (previous_.sa_handler != SIG_DFL && previous_.sa_handler != SIG_IGN) {
            previous_.sa_handler(signal);
            return;
        }
        ::signal(SIGSEGV, SIG_DFL);  // the fault comes again and ends the process
    }

    const UNIVERSE_DATA* sample_ = nullptr;
    static inline uintptr_t first_ = 0;
    static inline uintptr_t last_ = 0;
    static inline volatile sig_atomic_t written_ = 0;
    static inline struct sigaction previous_ {};
};
