#ifndef ORVANTA_TESTS_DIALOG_SPY_H
#define ORVANTA_TESTS_DIALOG_SPY_H

#include "sandbox.h"
#include "temp_dir.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace orvanta_test
{

/// A launcher run with the dialog spy (dialog_spy.cpp) preloaded, and what the
/// spy noted, one entry per line: "title: ...", "label: ...", "dialog: shown".
struct SpiedRun {
    RunResult result;
    QStringList noted;

    /// The noted lines joined, for assertion messages.
    std::string describe() const { return noted.join(" | ").toStdString(); }
};

/// Runs the launcher as run() does, with the spy.
inline SpiedRun run_spied(const Sandbox &sb, RunOptions opt)
{
    const QString spy = sb.base() + "/spy.txt";
    // A copy in the sandbox: the build tree may be out of the test user's reach.
    QString library = sb.base() + "/dialog_spy.so";
    if (!QFile::exists(library))
        library = sb.placeProgram(DIALOG_SPY, "dialog_spy.so");
    if (opt.environment.isEmpty())
        opt.environment = sb.environment();
    opt.environment.insert("LD_PRELOAD", library);
    opt.environment.insert("ORVANTA_DIALOG_SPY", spy);
    // The sanitizer runtime need not come first for this observation.
    opt.environment.insert("ASAN_OPTIONS",
                           opt.environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    SpiedRun r;
    r.result = run(sb, opt);
    r.noted = QString::fromUtf8(QByteArray::fromStdString(read_file(spy.toStdString())))
                  .split('\n', Qt::SkipEmptyParts);
    return r;
}

} // namespace orvanta_test

#endif
