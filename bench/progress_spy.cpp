// Preloaded into the launcher by the benchmark: notes when the progress dialog
// is shown and every change of its value, one line each with the monotonic
// clock's seconds, in the file named by ORVANTA_PROGRESS_SPY:
//   <seconds> shown
//   <seconds> value <n>
// The launcher's calls reach these through the dynamic linker, since Qt is a
// shared library; nothing of the launcher is changed. Only changes are noted,
// so that the spy's own cost stays at a hundred lines a run.
#include <QDialog>
#include <QProgressDialog>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace
{

void note(const char *what, int value)
{
    const char *path = std::getenv("ORVANTA_PROGRESS_SPY");
    if (path == nullptr)
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE *f = std::fopen(path, "a")) {
        std::fprintf(f, "%lld.%09ld %s %d\n", static_cast<long long>(now.tv_sec), now.tv_nsec, what,
                     value);
        std::fclose(f);
    }
}

template <typename Fn> Fn next_definition(const char *symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

void QProgressDialog::setValue(int progress)
{
    // Called on the GUI thread only.
    static int last = -1;
    if (progress != last) {
        last = progress;
        note("value", progress);
    }
    static const auto real =
        next_definition<void (*)(QProgressDialog *, int)>("_ZN15QProgressDialog8setValueEi");
    real(this, progress);
}

void QDialog::setVisible(bool visible)
{
    if (visible && qobject_cast<QProgressDialog *>(this) != nullptr)
        note("shown", 1);
    static const auto real =
        next_definition<void (*)(QDialog *, bool)>("_ZN7QDialog10setVisibleEb");
    real(this, visible);
}
