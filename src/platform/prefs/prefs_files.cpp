/*
 * Reads, replaces, sets aside and cleans up after a preferences file through POSIX calls and
 * std::filesystem. writeAtomically() fills a temporary file next to the target and renames it over
 * the target; removeStaleTemps() recognises leftovers by that file's name, so the two must agree
 * on its shape. The only state kept between calls is the counter that keeps temporary names apart.
 */
#include "platform/prefs/prefs_files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTempInfix = ".tmp-";

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, and opening an empty path fails, so the current folder
    // is named explicitly.
    return parent.empty() ? std::string(".") : parent.string();
}

// Like rename(), but fails with EEXIST instead of replacing `to`.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // Filesystem without no-replace rename: link() refuses to replace too.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// Appends to `out` without clearing it, and after a read error what arrived so far stays there.
int readWholeFile(const std::string& path, std::string& out) {
    // O_NONBLOCK keeps open() from hanging on a FIFO that has no writer; the fstat() check below
    // then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            return err;
        }
    }
    ::close(fd);
    return 0;
}

std::string writeAtomically(const std::string& path, const std::string& text) {
    static std::atomic<unsigned long> sequence{0};
    // For example prefs.json.tmp-4321-0: the pid separates processes, the counter separates writes
    // within one. Staying in the target's folder lets rename() work, as it cannot cross
    // filesystems.
    const std::string tmp = path + kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(sequence++);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return "create " + inQuotes(tmp) + ": " + errnoText(errno);
    // The rewritten file keeps the permissions the player gave the old one.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
    // `err` is passed in because the unlink() may overwrite errno.
    auto abandon = [&](const char* step, int err) {
        ::unlink(tmp.c_str());
        return std::string(step) + " " + inQuotes(tmp) + ": " + errnoText(err);
    };

    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return abandon("write", err);
        }
        // write() may take less than asked: 4096 of 10000 bytes leaves 5904 for the next round.
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the real file.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return abandon("sync", err);
    }
    if (::close(fd) != 0) return abandon("close", errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename", errno);

    // The rename itself lives in the folder; without syncing it a power cut can bring back the old file.
    const std::string folder = folderOf(path);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new contents are already under `path`, so a message no longer means the old
    // file is still there.
    if (dirFd < 0) return "saved, but open folder " + inQuotes(folder) + ": " + errnoText(errno);
    const int synced = ::fsync(dirFd);
    const int err = errno;
    ::close(dirFd);
    // EINVAL: the filesystem cannot sync folders at all; nothing more we can do.
    if (synced != 0 && err != EINVAL)
        return "saved, but sync folder " + inQuotes(folder) + ": " + errnoText(err);
    return {};
}

std::string setAside(const std::string& path, bool keepInPlace, int& err) {
    for (int n = 0; n < 10000; ++n) {
        const std::string candidate = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
        // With link() both names share one file. writeAtomically() renames a new file over `path`,
        // so the old contents survive under the candidate; rewriting in place would change both.
        const int done =
            keepInPlace ? ::link(path.c_str(), candidate.c_str()) : renameNoReplace(path, candidate);
        if (done == 0) return candidate;
        // Only a taken name is worth another try.
        if (errno != EEXIST) {
            err = errno;
            return {};
        }
    }
    err = EEXIST;
    return {};
}

void removeStaleTemps(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + kTempInfix;
    std::error_code ec;
    fs::directory_iterator it(folderOf(path), ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // Expected shape: <prefix><pid>-<sequence>
        const char* p = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        unsigned long seq = 0;
        const auto pidEnd = std::from_chars(p, last, pid);
        if (pidEnd.ec != std::errc() || pidEnd.ptr == last || *pidEnd.ptr != '-') continue;
        const auto seqEnd = std::from_chars(pidEnd.ptr + 1, last, seq);
        // Rejects trailing text, as in 4321-0.bak.
        if (seqEnd.ec != std::errc() || seqEnd.ptr != last) continue;
        // kill() takes zero and negative pids as groups of processes. Our own pid is skipped
        // because another thread may be writing that file now.
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 only tests for existence. EPERM means the process exists but may not be
        // signalled, so only ESRCH proves it gone.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace rc
