/*
 * Forks, sends the child's output to two temporary files, waits for it to end, then reads the
 * files back and deletes them. The paths are built before the fork so that parent and child agree
 * on them. They carry only the parent's process id, so calls within one process must not overlap.
 */
#pragma once
// One long headless computer duel in a child process, with what it printed and its peak memory.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rc::test {

struct SoakResult {
    int exitCode = -1;
    std::string out, err;
    double peakRssMb = 0;
};

inline SoakResult runSoak(const std::vector<std::string>& args) {
    std::string base = "/tmp/rc_soak_" + std::to_string(::getpid());
    std::string outPath = base + ".out", errPath = base + ".err";
    SoakResult r;
    pid_t pid = fork();
    // A failed fork leaves exitCode at its initial -1.
    if (pid < 0) return r;
    if (pid == 0) {
        int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit leaves without running the parent's exit handlers in
        // the child.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    // Death by a signal becomes 128 plus its number, so signal 11 gives 139.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.peakRssMb = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    auto slurp = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return r;
}

}  // namespace rc::test
