#ifndef ORVANTA_QTSINGLEAPPLICATION_H
#define ORVANTA_QTSINGLEAPPLICATION_H

#include <QApplication>
#include <QByteArray>
#include <QString>

/// A QApplication that knows whether another instance already works on the
/// same folder.
///
/// The constructor creates the folder if needed and tries once, without
/// waiting, to take an exclusive lock on the file "launcher.lock" inside it.
/// The lock is a kernel record lock on an open file description: it is held
/// until this object is destroyed, dropped by the kernel when its holder dies
/// (kill -9 included), and carried between machines by NFS, so one folder in
/// a home shared by several machines has one holder. The descriptor is closed
/// on exec, so programs started meanwhile never inherit the lock.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    /// GUIenabled must be true: Qt 5's QApplication always has a GUI.
    /// lockFolder is the folder the instance works on, as the file system's
    /// bytes: a path that is not UTF-8 must not become another one.
    QtSingleApplication(int &argc, char **argv, bool GUIenabled, const QByteArray &lockFolder);
    ~QtSingleApplication() override;

    /// True when another live process holds the lock.
    bool isRunning() const;

    /// Why the folder could not hold a lock (a read-only folder, a file system
    /// without locks, something else in the lock file's place); empty when the
    /// lock was taken or is held by another instance. Such an instance does
    /// not count as refused: it runs without the lock.
    QString lockError() const;

private:
    int fd = -1;
    bool running = false;
    QString error;
};

#endif
