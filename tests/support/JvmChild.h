#pragma once
// Cases that start a JVM run in a child of their test binary: the JVM needs its own
// SIGSEGV handling, which the sanitizer would otherwise take. The parent case runs the
// child on a filter and checks its exit code; the child's cases skip in the parent.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace jvmchild {

// Whether this run is the child, marked by the environment variable of that name.
inline bool InChild(const char* mark) { return std::getenv(mark) != nullptr; }

// Runs this binary again on the filter with the mark set and the sanitizer told to
// leave SIGSEGV to the JVM (added after the inherited options, so they win); its exit code.
inline int RunChild(const char* mark, const std::string& filter)
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return -1;
    exe[n] = '\0';
    const std::string filterArg = "--gtest_filter=" + filter;
    char* argv[] = {exe, const_cast<char*>(filterArg.c_str()), nullptr};
    std::vector<std::string> envs;
    std::string asan = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.compare(0, asan.size(), asan) == 0)
            asan = entry + ":";
        else
            envs.push_back(entry);
    }
    envs.push_back(asan + "allow_user_segv_handler=1:handle_segv=0");
    envs.push_back(std::string(mark) + "=1");
    std::vector<char*> envp;
    for (std::string& e : envs)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace jvmchild
