#ifndef ORVANTA_TEST_DISPLAY_SERVER_H
#define ORVANTA_TEST_DISPLAY_SERVER_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace orvanta_test
{

/// A display server of one test's own, stopped with the object: Xvfb, or
/// weston's headless back-end. Check ok(); when it is not, missing() tells
/// whether the server is simply not installed (a reason to skip) and error()
/// says what went wrong.
class DisplayServer
{
public:
    /// Xvfb with one 1920x1080 screen of the given resolution, which is also
    /// set as the X resource "Xft.dpi", as desktops do for a scaled screen.
    static std::unique_ptr<DisplayServer> xvfb(int dpi);
    /// weston --backend=headless-backend.so, with its socket in runtimeDir
    /// (created with mode 0700, as XDG_RUNTIME_DIR must be).
    static std::unique_ptr<DisplayServer> westonHeadless(const QString &runtimeDir);

    ~DisplayServer();

    bool ok() const { return error_.isEmpty(); }
    bool missing() const { return missing_; }
    QString error() const { return error_; }

    /// Points a client at this server: DISPLAY, or WAYLAND_DISPLAY and
    /// XDG_RUNTIME_DIR.
    void addTo(QProcessEnvironment &env) const;

    /// Runs an X client (xwininfo, xrdb) against this server; its standard
    /// output, or an empty string when it failed.
    QByteArray runClient(const QString &program, const QStringList &arguments,
                         const QByteArray &input = QByteArray()) const;

private:
    DisplayServer() = default;
    void fail(const QString &error) { error_ = error; }

    QProcess process_;
    QProcessEnvironment clientEnv_;
    QString error_;
    bool missing_ = false;
};

/// The path of an installed program found in PATH, or an empty string.
QString findProgram(const QString &name);

} // namespace orvanta_test

#endif
