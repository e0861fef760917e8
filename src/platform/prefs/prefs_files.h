#pragma once
// The file operations behind the preferences store: atomic replacement, setting a bad file aside,
// clearing what killed writers left behind. Each is safe to call from any thread.
#include <string>

namespace rc {

std::string errnoText(int err);
std::string inQuotes(const std::string& s);

// Returns 0 or the errno of the failure; anything but a regular file is refused with EINVAL.
int readWholeFile(const std::string& path, std::string& out);

// Replaces `path` with `text` so that, whenever the process dies, the file holds either the old or
// the new contents in full: temporary file, fsync, rename, fsync of the folder. Returns what went
// wrong, empty on success.
std::string writeAtomically(const std::string& path, const std::string& text);

// Moves an unreadable file out of the way (to ".corrupt", ".corrupt.1", ..., never replacing one)
// so the player's old settings can still be recovered by hand; `keepInPlace` leaves a second name on
// it instead, for a file about to be rewritten. Returns the new name, or empty with `err` set.
std::string setAside(const std::string& path, bool keepInPlace, int& err);

// A writer killed mid-save leaves its temporary file behind. Clears those of processes that are
// gone so they don't pile up; a live writer's file is left alone.
void removeStaleTemps(const std::string& path);

}  // namespace rc
