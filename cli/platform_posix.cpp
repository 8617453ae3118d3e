#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#if __GLIBC_PREREQ(2, 33) && defined(MADV_HUGEPAGE)
#define KVR_HEAP_IN_HUGE_PAGES 1
#endif
#endif

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cli_platform.h"

namespace kvr::cli {

void SetBinaryStdout() {}

std::string ProgramFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string p(path, static_cast<std::size_t>(n));
    const std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

std::span<const char* const> ImageTypes() {
    static constexpr const char* kTypes[] = {"png", "svg", "pdf"};
    return kTypes;
}

std::string NewTempFile(const std::string& ext) {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/kvr-XXXXXX." + ext;
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = mkstemps(buffer.data(), static_cast<int>(ext.size() + 1));
    if (fd < 0) return {};
    close(fd);
    return buffer.data();
}

// The heap grows by brk. Its top is moved up to just below a huge page boundary (the
// skipped part is held, never touched), so that what is allocated next starts on the
// boundary in a part of the heap that was never touched and is marked for huge pages;
// large blocks are taken from the heap too, and the heap is neither grown in small
// steps nor given back.
void HeapInHugePages() {
#if defined(KVR_HEAP_IN_HUGE_PAGES)
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20, kPage = 4096;
    if (!mallopt(M_MMAP_THRESHOLD, 32 << 20) || !mallopt(M_TRIM_THRESHOLD, 1 << 30) || !mallopt(M_TOP_PAD, 16 << 20))
        return;
    // The top chunk ends at the break; its size is what could be trimmed.
    const auto topStart = reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
    // The top chunk's header then lies in the page just below the boundary.
    const std::uintptr_t boundary = (topStart + 2 * kPage + kHuge - 1) & ~(kHuge - 1);
    const std::size_t skip = boundary - kPage - topStart;
    // Kept for the whole run, so that it is never handed out again.
    static void* held = nullptr;
    if (held || !(held = malloc(skip - sizeof(std::size_t)))) return;
    const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (reinterpret_cast<std::uintptr_t>(held) != topStart + 2 * sizeof(std::size_t) || brk < boundary + kHuge) return;
    madvise(reinterpret_cast<void*>(boundary), (brk - boundary) & ~(kHuge - 1), MADV_HUGEPAGE);
#endif
}

}  // namespace kvr::cli
