#include "engine/Schreibsperre.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zenaro {

TSchreibsperre::TSchreibsperre(const std::string& verzeichnis) : pfad_(verzeichnis + Sperrdatei) {
    // The holder removes the lock file before it lets go, so that none is left
    // behind; whoever then gets the lock of the removed file tries again with the
    // file under the name now (flock locks an open file, not a name).
    for (;;) {
        fd_ = ::open(pfad_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0) return;
        int r;
        do {
            r = ::flock(fd_, LOCK_EX);
        } while (r != 0 && errno == EINTR);
        if (r != 0) break;
        struct stat offen {};
        struct stat benannt {};
        if (::fstat(fd_, &offen) == 0 && ::lstat(pfad_.c_str(), &benannt) == 0 &&
            offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino)
            return;
        ::close(fd_);
    }
    // No locks on this file system: no lock file left either.
    ::unlink(pfad_.c_str());
    ::close(fd_);
    fd_ = -1;
}

TSchreibsperre::~TSchreibsperre() {
    if (fd_ < 0) return;
    ::unlink(pfad_.c_str());
    ::close(fd_);
}

}  // namespace zenaro
