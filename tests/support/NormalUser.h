#pragma once
// A user without privileges, for tests of what the file system refuses: root
// may write any file. When the tests run as root that user is "nobody";
// otherwise it is the user running them.

#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

struct NormalUser {
    uid_t uid;
    gid_t gid;
    bool switched;   // another user than the one running the tests
};

inline std::optional<NormalUser> normalUser()
{
    if (::geteuid() != 0)
        return NormalUser{::geteuid(), ::getegid(), false};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return NormalUser{nobody->pw_uid, nobody->pw_gid, true};
}

// Gives the folder and everything in it (links themselves, not their
// targets) to the user.
inline void handOver(const std::filesystem::path& tree, const NormalUser& user)
{
    if (!user.switched)
        return;
    QCOMPARE(::lchown(tree.c_str(), user.uid, user.gid), 0);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(tree)))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        QCOMPARE(::lchown(entry.path().c_str(), user.uid, user.gid), 0);
}

// Runs `work` in a child process as the user; returns what it returned, or
// -1 when the child did not end by itself.
inline int runAsUser(const NormalUser& user, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (user.switched && (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0
                              || ::setresuid(user.uid, user.uid, user.uid) != 0))
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Skips the test, saying why, when there is no such user here.
#define REQUIRE_NORMAL_USER(user)                                                                                    \
    const std::optional<NormalUser> user = normalUser();                                                             \
    if (!user)                                                                                                       \
        QSKIP("running as root, and there is no user \"nobody\" to run this as");
