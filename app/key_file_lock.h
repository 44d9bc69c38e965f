#pragma once
// The key file's lock as the window takes it: a writer that holds it too long is named in the window's language.

#include <optional>
#include <string>

#include "keyfile/file_lock.h"

namespace keycard {

// FileLock::Take for the window; problem is in the window's language when another writer held the lock.
std::optional<FileLock> LockKeyFileForWindow(const std::string& path, std::string& problem);

}  // namespace keycard
