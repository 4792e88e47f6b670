#include "tests/support/OwnFileSystem.h"

#include <fstream>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

bool MountOwnFileSystem(const std::filesystem::path& at, unsigned long flags, const char* options)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0) {
        // An unprivileged user becomes the superuser of a namespace of its own.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Nothing of the child's mounts may reach the rest of the system.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("hollowdeep-test", at.c_str(), "tmpfs", flags, options) == 0;
}

bool RemountReadOnly(const std::filesystem::path& at)
{
    return mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}
