// The package extractor on any bytes as the package. Each input is extracted
// into a fresh folder inside a sandbox folder; afterwards nothing besides that
// folder may stand in the sandbox (nor beside it, where the package and the
// log are), and the folder must come off whole. libFuzzer's -timeout bounds
// every run, its leak check every allocation.

#include "extractor.h"
#include "file/file-op.h"
#include "fuzz_support.h"
#include "log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace
{

const char kTargetName[] = "Orvanta.app";

std::string g_base;    // the package, the log and the sandbox
std::string g_sandbox; // holds the target only
std::string g_package;

// Fails with the name of anything in dir that is not allowed there.
void expect_only(const std::string &dir, const std::set<std::string> &allowed)
{
    DIR *d = opendir(dir.c_str());
    FUZZ_CHECK(d != nullptr);
    while (struct dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || allowed.count(name) != 0)
            continue;
        std::fprintf(stderr, "written outside the target: %s/%s\n", dir.c_str(), name.c_str());
        std::abort();
    }
    closedir(d);
}

void remove_base()
{
    FSRemove(g_base.c_str(), false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string tmpl = fuzz_temp_template("extractor-fuzz");
    FUZZ_CHECK(mkdtemp(&tmpl[0]) != nullptr);
    g_base = tmpl;
    g_sandbox = g_base + "/sandbox";
    g_package = g_base + "/orvanta.ovp";
    FUZZ_CHECK(mkdir(g_sandbox.c_str(), 0755) == 0);
    // The extractor's messages go to a log of their own, rotated small.
    FUZZ_CHECK(Logger::Initialize(Logger::FILE_LOGGER, (g_base + "/extract.log").c_str(), "", 2) ==
               0);
    std::atexit(remove_base);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    write_input(g_package, data, size);
    const std::string target = g_sandbox + "/" + kTargetName;
    FUZZ_CHECK(mkdir(target.c_str(), 0755) == 0);

    Extractor ex;
    ex.SetSource(g_package.c_str());
    ex.SetTarget(target.c_str());
    const int r = ex.Extract();
    FUZZ_CHECK(r == 0 || r == -1);

    expect_only(g_sandbox, {kTargetName});
    expect_only(g_base, {"sandbox", "orvanta.ovp", "extract.log", "extract.log_0"});
    FUZZ_CHECK(FSRemove(target.c_str(), false) == 0);
    return 0;
}
