/*
 * Runs another program to its end and measures it. The argument and environment arrays are built
 * first, then the child starts, its output is read to end of file if captured, and last wait4
 * reaps it, giving exit status and resource usage in one call. The path helpers go by
 * /proc/self/exe, so a benchmark can start itself or a neighbour from whatever working directory.
 */
#pragma once
// Starting other programs from a benchmark: its output, exit code, wall time and peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace rc::bench {

struct SpawnResult {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    double seconds = 0;       // spawn to exit
    double peakRssBytes = 0;  // the child's own high-water mark
    std::chrono::steady_clock::time_point started;
};

// `env` entries ("NAME=value") are added to ours.
inline SpawnResult spawnAndWait(const std::vector<std::string>& args, bool captureStdout, bool quietStderr,
                                const std::vector<std::string>& env = {}) {
    SpawnResult r;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStore(env);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureStdout) {
        if (pipe(pipeFds) != 0) return r;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    if (quietStderr) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    r.started = std::chrono::steady_clock::now();
    int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see end of
    // file.
    if (captureStdout) close(pipeFds[1]);
    if (err != 0) {
        std::fprintf(stderr, "cannot start %s\n", args[0].c_str());
        if (captureStdout) close(pipeFds[0]);
        return r;
    }
    // Reading comes before wait4: a child that fills the pipe blocks until it is drained, so
    // waiting first could hang both.
    if (captureStdout) {
        char buf[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
        close(pipeFds[0]);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r.started).count();
    // Linux counts ru_maxrss in units of 1024 bytes: 2048 becomes 2097152 bytes.
    r.peakRssBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

// Our own executable, and programs built beside it.
inline std::string selfPath(const char* argv0) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return argv0;
    // readlink writes no terminating null, so the length must come from n.
    return std::string(buf, static_cast<size_t>(n));
}
inline std::string besideSelf(const char* argv0, const std::string& name) {
    std::string self = selfPath(argv0);
    // The slash is kept: /a/b with name c gives /a/c. With no slash, npos + 1 wraps to 0 and the
    // name stands alone.
    return self.substr(0, self.rfind('/') + 1) + name;
}

}  // namespace rc::bench
