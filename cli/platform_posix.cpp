#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform.h"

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

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Whole huge pages plus one, so that the block can start on a boundary.
std::size_t Mapped(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage; }
}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes == 0 || bytes > (std::size_t(1) << 40)) return nullptr;
    void* map = mmap(nullptr, Mapped(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return nullptr;
    // The block starts on the first boundary after the mapping's start; its offset is
    // kept just before it, in the skipped part (at least a page long).
    const auto start = (reinterpret_cast<std::uintptr_t>(map) + kHugePage) & ~std::uintptr_t(kHugePage - 1);
    void* block = reinterpret_cast<void*>(start);
    reinterpret_cast<std::uintptr_t*>(block)[-1] = start - reinterpret_cast<std::uintptr_t>(map);
    madvise(block, Mapped(bytes) - kHugePage, MADV_HUGEPAGE);  // only a wish
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    if (!block) return;
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t*>(block)[-1];
    munmap(static_cast<char*>(block) - offset, Mapped(bytes));
}

}  // namespace kvr::cli
