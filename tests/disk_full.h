// A disk that fills up, for tests of writes that must fail without losing anything.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>

// While the guard lives, every write that would make a file larger than `bytes` fails
// (EFBIG), as a write to a full disk fails (ENOSPC), on any file system and for root
// too: it is the process's file-size limit. SIGXFSZ is ignored so that the write fails
// instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// A device of our own at `path` that acts as /dev/full (or /dev/null): a write that
// wrongly replaces the device, renaming a file over it, can then never harm the system's
// own (it did once, run as root). A real device node where we may make one (root), else a
// link to the system's device, which no one but root can replace.
inline bool MakeTestDevice(const std::string& path, bool full) {
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) == 0) return true;
    return symlink(full ? "/dev/full" : "/dev/null", path.c_str()) == 0;
}
#endif
