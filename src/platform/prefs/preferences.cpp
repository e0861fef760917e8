#include "platform/prefs/preferences.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/core/json_guard.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFormatTag = "ragclash-prefs";
constexpr int kVersion = 1;
constexpr const char* kTempInfix = ".tmp-";

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Returns 0 or the errno of the failure.
int readWholeFile(const std::string& path, std::string& out) {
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

std::optional<int> asInt32(const Json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max())
            return static_cast<int>(s);
    }
    return std::nullopt;
}

std::optional<float> asFloat(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// What a file held: the entries that could be read, the ones dropped, other top-level keys kept as
// their JSON text so that a save writes them back.
struct Decoded {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::vector<std::pair<std::string, std::string>> others;
    std::vector<std::string> dropped;
};

// Returns what makes the whole file unusable, empty if it could be read (perhaps with entries dropped).
std::string decode(const std::string& text, Decoded& out) {
    if (text.empty()) return "the file is empty";
    Json doc;
    try {
        doc = parseBoundedJson(text);
    } catch (const Json::parse_error& e) {
        return "not valid JSON (near byte " + std::to_string(e.byte) + ")";
    } catch (const Json::exception& e) {  // well-formed but unreadable, such as 1e999
        return std::string("unreadable JSON: ") + e.what();
    }
    if (!doc.is_object()) return "top level is not a JSON object";

    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormatTag)
        return std::string("\"format\" is not \"") + kFormatTag + "\"";

    const auto version = doc.find("version");
    if (version == doc.end() || asInt32(*version) != kVersion)
        return "unsupported \"version\" " +
               (version == doc.end() ? std::string("(missing)") : jsonExcerpt(*version));

    for (const auto& [section, value] : doc.items()) {
        if (section == "format" || section == "version") continue;
        const bool isInt = section == "int";
        if (!isInt && section != "float") {
            out.others.emplace_back(section, value.dump());
            continue;
        }
        if (!value.is_object()) {
            out.dropped.push_back("\"" + section + "\" (not an object)");
            continue;
        }
        for (const auto& [key, entry] : value.items()) {
            if (isInt) {
                if (const auto i = asInt32(entry)) {
                    out.ints[key] = *i;
                    continue;
                }
            } else if (const auto f = asFloat(entry)) {
                out.floats[key] = *f;
                continue;
            }
            out.dropped.push_back("\"" + section + "\" entry " + Json(key).dump() + " = " +
                                  jsonExcerpt(entry, 30) +
                                  (isInt ? " (not a 32-bit integer)" : " (not a finite float)"));
        }
    }
    return {};
}

// The shortest decimal that reads back as the same float, so the file says 0.1 rather than
// 0.10000000149011612. Falls back to the float's exact double value, which always round-trips.
double decimalFor(float f) {
    char buf[64];
    const auto printed = std::to_chars(buf, buf + sizeof buf, f);
    if (printed.ec == std::errc()) {
        double d = 0.0;
        const auto parsed = std::from_chars(buf, printed.ptr, d);
        if (parsed.ec == std::errc() && parsed.ptr == printed.ptr && static_cast<float>(d) == f &&
            std::signbit(d) == std::signbit(f))
            return d;
    }
    return static_cast<double>(f);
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

// Moves an unreadable file out of the way so the player's old settings can still be recovered by
// hand; `keepInPlace` leaves a second name on it instead, for a file about to be rewritten. Returns
// the new name, or empty with `err` set.
std::string setAside(const std::string& path, bool keepInPlace, int& err) {
    for (int n = 0; n < 10000; ++n) {
        const std::string candidate = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
        const int done =
            keepInPlace ? ::link(path.c_str(), candidate.c_str()) : renameNoReplace(path, candidate);
        if (done == 0) return candidate;
        if (errno != EEXIST) {
            err = errno;
            return {};
        }
    }
    err = EEXIST;
    return {};
}

// A writer killed mid-save leaves its temporary file behind. Clear those of processes that are
// gone so they don't pile up; a live writer's file is left alone.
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
        if (seqEnd.ec != std::errc() || seqEnd.ptr != last) continue;
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

// Replaces `path` with `text` so that, whenever the process dies, the file holds either the old or
// the new contents in full. Returns what went wrong, empty on success.
std::string writeAtomically(const std::string& path, const std::string& text) {
    static std::atomic<unsigned long> sequence{0};
    const std::string tmp = path + kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(sequence++);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return "create " + inQuotes(tmp) + ": " + errnoText(errno);
    // The rewritten file keeps the permissions the player gave the old one.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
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
    if (dirFd < 0) return "saved, but open folder " + inQuotes(folder) + ": " + errnoText(errno);
    const int synced = ::fsync(dirFd);
    const int err = errno;
    ::close(dirFd);
    // EINVAL: the filesystem cannot sync folders at all; nothing more we can do.
    if (synced != 0 && err != EINVAL)
        return "saved, but sync folder " + inQuotes(folder) + ": " + errnoText(err);
    return {};
}

}  // namespace

Preferences::Preferences(std::string path, WarnFn warn)
    : path_(std::move(path)), target_(path_), warn_(std::move(warn)) {}

Preferences Preferences::inMemory() { return Preferences({}, {}); }

Preferences Preferences::inMemory(WarnFn warn) { return Preferences({}, std::move(warn)); }

Preferences Preferences::open(const std::string& path, WarnFn warn) {
    Preferences prefs(path, std::move(warn));
    if (path.empty())
        prefs.warn("no preferences file given; settings will not be saved");
    else
        prefs.load();
    return prefs;
}

void Preferences::load() {
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) {
            warn("could not create folder " + inQuotes(parent.string()) +
                 " for preferences: " + ec.message() + "; using defaults");
            return;
        }
    }
    // A link stays a link: saves replace the file it points to.
    std::error_code ec;
    if (fs::is_symlink(path_, ec)) {
        const fs::path resolved = fs::canonical(path_, ec);
        if (!ec) target_ = resolved.string();
    }
    removeStaleTemps(target_);

    struct stat st {};
    if (::stat(target_.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        warn("could not read preferences file " + inQuotes(path_) + ": " + errnoText(errno) +
             "; using defaults");
        return;
    }
    if (!S_ISREG(st.st_mode)) {  // a FIFO would block every read and write for ever
        memoryOnly_ = true;
        warn("preferences file " + inQuotes(path_) +
             " is not a regular file; using defaults, and changes are kept only until the game closes");
        return;
    }
    if ((st.st_mode & 0222) == 0) {
        memoryOnly_ = true;
        warn("preferences file " + inQuotes(path_) +
             " is read-only; it is left as it is, and changes are kept only until the game closes");
    }

    std::string text;
    const int err = readWholeFile(target_, text);
    if (err != 0) {
        warn("could not read preferences file " + inQuotes(path_) + ": " + errnoText(err) +
             "; using defaults");
        return;
    }

    Decoded file;
    const std::string problem = decode(text, file);
    if (problem.empty()) {
        ints_ = std::move(file.ints);
        floats_ = std::move(file.floats);
        others_ = std::move(file.others);
        if (!file.dropped.empty()) keepTheRest(file.dropped);
        return;
    }
    if (memoryOnly_) {
        warn("preferences file " + inQuotes(path_) + " is unusable (" + problem + "); using defaults");
        return;
    }
    int moveErr = 0;
    const std::string movedTo = setAside(target_, false, moveErr);
    warn("preferences file " + inQuotes(path_) + " is unusable (" + problem + "); " +
         (movedTo.empty() ? "could not set it aside: " + errnoText(moveErr)
                          : "moved it to " + inQuotes(movedTo)) +
         "; using defaults");
}

void Preferences::keepTheRest(const std::vector<std::string>& dropped) {
    std::string list;
    for (const auto& d : dropped) list += (list.empty() ? "" : "; ") + d;
    std::string where;
    bool rewrite = false;
    if (!memoryOnly_) {
        // A second name keeps the original bytes while the file itself is rewritten without them.
        int err = 0;
        const std::string copy = setAside(target_, true, err);
        rewrite = !copy.empty();
        where = rewrite ? "; the original is kept as " + inQuotes(copy)
                        : "; could not keep a copy of the original: " + errnoText(err);
    }
    warn("preferences file " + inQuotes(path_) + ": dropped " + list + "; kept the other entries" + where);
    if (rewrite) save();
}

std::string Preferences::encode() const {
    // Written by hand, key by key in one pass: building a JSON document costs more than linear time.
    auto key = [](const std::string& k) {
        return Json(k).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    std::string text = std::string("{\n  \"format\": \"") + kFormatTag +
                       "\",\n  \"version\": " + std::to_string(kVersion) + ",\n  \"int\": {";
    char buf[64];
    const char* sep = "\n";
    for (const auto& [k, value] : ints_) {
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        text.append(sep).append("    ").append(key(k)).append(": ").append(buf, end);
        sep = ",\n";
    }
    text += ints_.empty() ? "}" : "\n  }";
    text += ",\n  \"float\": {";
    sep = "\n";
    for (const auto& [k, value] : floats_) {
        std::string number(buf, std::to_chars(buf, buf + sizeof buf, decimalFor(value)).ptr);
        if (number.find_first_of(".e") == std::string::npos)
            number += ".0";  // stays a float, and -0 stays -0
        text.append(sep).append("    ").append(key(k)).append(": ").append(number);
        sep = ",\n";
    }
    text += floats_.empty() ? "}" : "\n  }";
    for (const auto& [k, value] : others_) text.append(",\n  ").append(key(k)).append(": ").append(value);
    return text + "\n}\n";
}

void Preferences::save() {
    if (path_.empty() || memoryOnly_) return;
    const std::string problem = writeAtomically(target_, encode());
    if (!problem.empty())
        warn("could not save preferences to " + inQuotes(path_) + " (" + problem +
             "); the change is kept for this session");
}

bool Preferences::acceptKey(const std::string& key) const {
    // The file is JSON, so keys must be valid UTF-8; one bad key would make every later save fail.
    try {
        (void)Json(key).dump();
        return true;
    } catch (const Json::exception&) {
        warn("refusing preference key that is not valid UTF-8");
        return false;
    }
}

void Preferences::warn(const std::string& message) const {
    if (warn_)
        warn_(message);
    else
        std::fprintf(stderr, "preferences: %s\n", message.c_str());
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    const auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

float Preferences::getFloat(const std::string& key, float defaultValue) const {
    const auto it = floats_.find(key);
    return it == floats_.end() ? defaultValue : it->second;
}

bool Preferences::hasKey(const std::string& key) const {
    return ints_.count(key) != 0 || floats_.count(key) != 0;
}

void Preferences::setInt(const std::string& key, int value) {
    if (!acceptKey(key)) return;
    ints_[key] = value;
    save();
}

void Preferences::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        warn("refusing to store " +
             std::string(std::isnan(value) ? "NaN"
                         : value > 0       ? "+inf"
                                           : "-inf") +
             " for \"" + key + "\"; keeping the old value");
        return;
    }
    if (!acceptKey(key)) return;
    floats_[key] = value;
    save();
}

std::optional<double> Preferences::stored(const std::string& key) const {
    if (const auto it = ints_.find(key); it != ints_.end()) return it->second;
    if (const auto it = floats_.find(key); it != floats_.end()) return it->second;
    return std::nullopt;
}

const std::string& Preferences::path() const { return path_; }

}  // namespace rc
