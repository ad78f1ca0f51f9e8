// Adds the synthesised sounds to ":/res". They lie beside the program, not inside it, which keeps every link short.

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mapped by hand rather than by Qt, so that the mapping can be told how it is read: a sound is read once, when it is
// first played, so the file is read at random and never mapped in huge pages. A file just written, by the build or by
// an install, lies in the system's cache in the large blocks it was written in, and a read of one page maps its whole
// block: with the file cached so, 11 MB more of it was resident after a walk through the game than once it had been
// read back from the disk. Its pages that no process maps are put out of the cache first, so that each sound's pages
// are read, and mapped, on their own.
void registerSounds()
{
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + "/sounds.rcc");
    const int file = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0)
        return;
    struct stat facts {};
    void* data = MAP_FAILED;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        posix_fadvise(file, 0, facts.st_size, POSIX_FADV_DONTNEED);
        data = mmap(nullptr, size_t(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    }
    close(file);
    if (data == MAP_FAILED)
        return;
    madvise(data, size_t(facts.st_size), MADV_NOHUGEPAGE);
    madvise(data, size_t(facts.st_size), MADV_RANDOM);
    // The mapping lasts as long as the process, as the resource does.
    if (!QResource::registerResource(static_cast<const uchar*>(data)))
        munmap(data, size_t(facts.st_size));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSounds)
