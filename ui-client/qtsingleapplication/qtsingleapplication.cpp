#include "qtsingleapplication.h"

#include "file/file-op.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char kLockName[] = "launcher.lock";

QString systemError(const char *call, const QString &path, int err)
{
    return QStringLiteral("%1 '%2': %3 (%4)")
        .arg(QLatin1String(call), path, QString::fromLocal8Bit(std::strerror(err)))
        .arg(err);
}

// An exclusive lock on the whole file, without waiting. Open-file-description
// locks are not released when this process closes some other descriptor of
// the same file; kernels without them get a classic record lock.
int tryLockFile(int fd)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    return fcntl(fd, F_SETLK, &fl);
}

} // namespace

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled,
                                         const QByteArray &lockFolder)
    : QApplication(argc, argv)
{
    if (!GUIenabled)
        qWarning("QtSingleApplication: a non-GUI application is not supported; running with GUI");

    const QByteArray bytes = lockFolder + '/' + kLockName;
    // For messages only.
    const QString path = QString::fromLocal8Bit(bytes);
    FSMKDir(ustring(lockFolder.constData()), true);
    // Never follows a link and never waits on a FIFO put in the file's place.
    fd = open(bytes.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = systemError("open", path, errno);
        return;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = QStringLiteral("'%1' is not a regular file").arg(path);
        close(fd);
        fd = -1;
        return;
    }
    if (tryLockFile(fd) == 0)
        return;
    const int err = errno;
    if (err == EAGAIN || err == EACCES) {
        running = true;
    } else {
        error = systemError("fcntl", path, err);
    }
    close(fd);
    fd = -1;
}

QtSingleApplication::~QtSingleApplication()
{
    if (fd >= 0)
        close(fd);
}

bool QtSingleApplication::isRunning() const
{
    return running;
}

QString QtSingleApplication::lockError() const
{
    return error;
}
