#pragma once
#include <filesystem>

// For a child process of a test: a small file system of its own over the folder `at`, seen by
// that process alone (a tmpfs with the mount `flags` and `options`, "size=16k"). An unprivileged
// user becomes the superuser of a namespace of its own for it. False where the system allows
// no mount namespace; the caller then has nothing to test.
bool MountOwnFileSystem(const std::filesystem::path& at, unsigned long flags, const char* options);

// Makes the file system that MountOwnFileSystem put at `at` read-only, with what was written
// on it: files with every write bit that the system still refuses to change.
bool RemountReadOnly(const std::filesystem::path& at);
