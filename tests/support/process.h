#pragma once
// Runs a program and collects what it printed and its peak memory.
#include <string>
#include <vector>

namespace rc::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out, err;
    double peakRssMb = 0;  // the child's peak resident set
};

ProcessResult runProcess(const std::vector<std::string>& args);
std::string writeTempFile(const std::string& name, const std::string& text);

}  // namespace rc::test
