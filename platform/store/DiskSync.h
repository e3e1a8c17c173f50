#pragma once
// The only platform-specific part of saving: making written bytes reach the disk.

#include <cstdio>
#include <string>

namespace qv::disk {

// Flushes the stream and asks the system to put its bytes on the disk (fsync).
bool syncFile(std::FILE* file);

// Makes a rename inside folder durable (fsync of the folder) where the system allows it;
// true where there is nothing to do.
bool syncFolder(const std::string& folder);

}  // namespace qv::disk
