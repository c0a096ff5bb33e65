// The lock that makes one step of the comparison of a data file with what was last
// read from it and its replacement: every rewrite in the data directory holds it,
// so that no other writer's version (a second window, a second instance of the
// program) can land between them.
#pragma once

#include <string>

namespace zenaro {

// The name of the lock file in the data directory. It is there only while a
// rewrite holds the lock (or after a process was ended inside one; the next
// rewrite takes it over and removes it).
inline constexpr const char* Sperrdatei = ".zenarowin.lock";

// Holds the lock of the directory `verzeichnis` (ending in "/") while it lives.
// Waits while another process (or another holder in this one) has it; a lock
// left by a process that was ended is free, since the system releases it with the
// process. Where the lock file cannot be created (a read-only or missing
// directory, a file system without locks) the rewrite goes on without it: it
// then fails, or finds no other writer, on its own.
class TSchreibsperre {
public:
    explicit TSchreibsperre(const std::string& verzeichnis);
    ~TSchreibsperre();
    TSchreibsperre(const TSchreibsperre&) = delete;
    TSchreibsperre& operator=(const TSchreibsperre&) = delete;

private:
    std::string pfad_;
    int fd_ = -1;
};

}  // namespace zenaro
