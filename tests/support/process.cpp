/*
 * Runs a program as a child process and hands back its output, exit code and peak memory. Output
 * goes through temporary files rather than pipes, so a child that prints a lot cannot block on a
 * full pipe while the parent waits.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rc::test {

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::string writeTempFile(const std::string& name, const std::string& text) {
    // The process id keeps parallel test programs apart, but reusing a name within one process
    // overwrites the earlier file. Nothing here deletes it.
    std::string path = "/tmp/rc_test_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

ProcessResult runProcess(const std::vector<std::string>& args) {
    // Numbers the calls, so successive runs in one process get separate output files.
    static int counter = 0;
    std::string base = "/tmp/rc_proc_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    std::string outPath = base + ".out", errPath = base + ".err";
    ProcessResult r;
    pid_t pid = fork();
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
        // Exit code 127 reports that the program could not be started, as shells do.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux gives ru_maxrss in units of 1024 bytes, so 100,000 becomes 102.4 MB.
    r.peakRssMb = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return r;
}

}  // namespace rc::test
