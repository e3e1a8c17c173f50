/*
 * Forces file contents and folder entries onto the disk, returning false when a step fails.
 */
#include "platform/store/DiskSync.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qv::disk {

bool syncFile(std::FILE* file) {
    // The stdio buffer must reach the system first, as the sync covers only bytes the system
    // holds.
    if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool syncFolder(const std::string& folder) {
#if defined(_WIN32)
    (void)folder;
    return true;
#else
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
#endif
}

}  // namespace qv::disk
