#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "file_io.h"

namespace kvr {

namespace {

thread_local std::string t_writeProblem;

// Notes why a write failed, from errno or in the caller's words; always false.
bool Failed(const char* words = nullptr) {
    const int error = errno;
    if (words) {
        t_writeProblem = words;
    } else if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
        t_writeProblem = "the disk is full";
    } else if (error == EACCES || error == EPERM) {
        t_writeProblem = "there is no permission to write it";
    } else if (error == EROFS) {
        t_writeProblem = "the disk is read-only";
    } else if (error == ENOENT || error == ENOTDIR) {
        t_writeProblem = "its folder does not exist";
    } else if (error == ENXIO) {
        t_writeProblem = "it is a pipe that nothing reads";
    } else {
        t_writeProblem = std::strerror(error);
    }
    return false;
}

// Closes the descriptor when the scope ends.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is none). A link
// to a file not there yet names the file to create.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

// A new, empty file beside `target` that no one else can have opened. Created with the
// usual permissions (0666 less the umask), as a new file would be.
Fd CreateTempBeside(const std::string& target, std::string& tempPath) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".";
    for (int attempt = 0; attempt < 32; ++attempt) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i) name.push_back(kDigits[rd() % (sizeof kDigits - 1)]);
        name += ".kvrtmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            tempPath = name;
            return Fd(fd);
        }
        if (errno != EEXIST) break;
    }
    return Fd();
}

// A rename is only on the disk once its folder is.
void FlushFolder(const std::string& folder) {
    Fd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) fsync(dir.get());
}

// Devices and pipes are written as they are; O_NONBLOCK keeps a pipe without a reader
// from blocking the open.
bool WriteToDevice(const std::string& path, std::string_view bytes) {
    Fd fd(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) return false;
    const int flags = fcntl(fd.get(), F_GETFL);
    if (flags != -1) fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    const bool ok = WriteAll(fd.get(), bytes);
    return fd.Close() && ok;
}

// Rewrites the file's content in place, keeping its inode (and so every hard link).
bool RewriteInPlace(const std::string& path, std::string_view bytes) {
    Fd fd(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd) return false;
    bool ok = WriteAll(fd.get(), bytes);
    ok = ok && ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0;
    ok = ok && fsync(fd.get()) == 0;
    return fd.Close() && ok;
}

}  // namespace

ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::uint64_t maxBytes) {
    if (path.empty()) return ReadStatus::Missing;
    // Opening a pipe without O_NONBLOCK waits for a writer; its type is checked before
    // anything is read.
    Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return ReadStatus::Missing;
        if (errno == ENXIO || errno == EOPNOTSUPP) return ReadStatus::NotAFile;  // sockets
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (fstat(fd.get(), &st) != 0) return ReadStatus::Failed;
    if (S_ISDIR(st.st_mode)) return ReadStatus::Folder;
    if (!S_ISREG(st.st_mode)) return ReadStatus::NotAFile;
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return ReadStatus::TooLarge;
    const int flags = fcntl(fd.get(), F_GETFL);
    if (flags != -1) fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadStatus::Failed;
        if (n == 0) break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) return ReadStatus::TooLarge;  // still growing
        data.append(chunk, static_cast<std::size_t>(n));
    }
    bytes.swap(data);
    return ReadStatus::Ok;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    t_writeProblem.clear();
    if (path.empty()) return Failed("it has no name");
    const std::string target = FollowLinks(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failed("it is a folder");
    if (exists && !S_ISREG(old.st_mode)) return WriteToDevice(target, bytes) || Failed();
    // A file we may not write is not replaced behind its owner's back.
    if (exists && access(target.c_str(), W_OK) != 0) return Failed("it is read-only");

    std::string temp;
    Fd fd = CreateTempBeside(target, temp);
    if (!fd) return Failed();
    bool inPlace = false;
    bool ok = true;
    if (exists) {
        ok = fchmod(fd.get(), old.st_mode & 07777) == 0;
        // Another owner can only be kept by root; else the file keeps it by being
        // rewritten in place, as it does when it has other names.
        if (old.st_uid != geteuid() || old.st_gid != getegid())
            inPlace = fchown(fd.get(), old.st_uid, old.st_gid) != 0;
        inPlace = inPlace || old.st_nlink > 1;
    }
    ok = ok && WriteAll(fd.get(), bytes);
    ok = ok && fsync(fd.get()) == 0;
    ok = fd.Close() && ok;
    if (!ok) {
        Failed();
        unlink(temp.c_str());
        return false;
    }
    // The complete copy beside it proved that the content fits. Should the rewrite fail
    // all the same, the old content goes back for the other names and the copy takes
    // this name's place.
    std::string before;
    if (inPlace && ReadFileBytes(target, before) == ReadStatus::Ok) {
        if (RewriteInPlace(target, bytes)) {
            unlink(temp.c_str());
            return true;
        }
        RewriteInPlace(target, before);
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        Failed();
        unlink(temp.c_str());
        return false;
    }
    FlushFolder(FolderOf(target));
    return true;
}

std::string LastWriteProblem() { return t_writeProblem; }

}  // namespace kvr
