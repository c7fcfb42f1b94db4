/*
 * Routes formatted messages, filtered by component and level, to syslog, standard output, standard
 * error or an append-mode file that is renamed into numbered copies once it passes 1 MiB. All
 * state is static: a mutex and two heap counters (the live file's byte count and a rotation count)
 * are created on demand by LogMsg2 if Initialize has not run, and Initialize frees and rebuilds
 * them. Each message takes the mutex, compares the rotation count with log_rotated_count_private,
 * reopens the file when they differ, checks the threshold, writes, and may then rotate. Destroy
 * turns logging off until Initialize runs again.
 */
#include "log.h"

#include "config.h"
#include "ustring/number.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <syslog.h>
#include <sys/time.h>

// Per-component thresholds: a message is written when its level is at or below its component's
// value, and a component absent from the map uses kDefaultThreshold.
std::map<ustring, int> Logger::log_level;
Logger::Type Logger::log_type = Logger::STDOUT_LOGGER;
FILE *Logger::log_fp = stderr;
// Byte count of the live log file, or -1 when the output is not a counted file; stays null until
// InitializeSharedData allocates it.
int *Logger::log_size = nullptr;
int Logger::rotate_cnt = 50;
ustring Logger::log_path;
pthread_mutex_t *Logger::log_lock = nullptr;
int Logger::log_flock = -1;
bool Logger::inter_process_safe = false;
// LogMsg2 compares this with log_rotated_count_private and, on a difference, reopens the file
// through ReloadLogFile.
uint64_t *Logger::log_rotated_count_shared = nullptr;
uint64_t Logger::log_rotated_count_private = 0;
// Starts true, so LogMsg2 writes to the initial stream before any Initialize, creating the lock
// and counters on demand; only Destroy clears it.
bool Logger::log_initialized = true;

namespace {

const int kDefaultThreshold = Logger::L_WARNING;
// A FILE_LOGGER file rotates once a message takes its counted size past this many bytes.
const long kRotateSize = 1048576;
// Names that do not fit make numbered_name fail.
const size_t kNameBufSize = 1024;

// Appending, and closed on exec ("e"): the programs the launcher starts (the
// client's start script and the client) must not hold its log.
const char kAppendMode[] = "ae";

// Serialises the lazy creation of the mutex and the counters, which LogMsg may
// attempt from several threads when nothing was initialised yet.
pthread_mutex_t g_create_guard = PTHREAD_MUTEX_INITIALIZER;

bool is_std_stream(FILE *fp)
{
    return fp == stdout || fp == stderr;
}

// Closes a stream the logger opened; the standard streams are never closed.
void close_own_stream(FILE *fp)
{
    if (fp != nullptr && !is_std_stream(fp))
        std::fclose(fp);
}

// The numbered file name "<path>_<index>"; false when it does not fit the
// buffer, so that a cut name can never stand for another file.
bool numbered_name(char *buf, const ustring &path, int index)
{
    // Example: path /var/log/app with index 3 gives /var/log/app_3. snprintf returns the length it
    // needed, so an n at or above the buffer size means the name was cut.
    int n = std::snprintf(buf, kNameBufSize, "%s_%d", path.c_str(), index);
    return n >= 0 && static_cast<size_t>(n) < kNameBufSize;
}

} // namespace

// Rebuilds the lock and counters, loads the thresholds, then selects the output. Returns -1 if
// allocation fails or the file cannot be opened; in that case output falls back to standard error.
// Example: a level file holding net=5 gives net a threshold of 5, and every other component keeps
// kDefaultThreshold.
int Logger::Initialize(Type type, const ustring &log_path, const ustring &level_path,
                       int rotate_cnt)
{
    // The old counters and mutex are freed before new ones are made, so the rotation counts
    // restart from calloc's zero.
    DestroySharedData();
    DestroyLock();
    InitializeLock();
    InitializeSharedData();
    // A failed allocation returns before the thresholds or the stream are touched.
    if (log_size == nullptr || log_rotated_count_shared == nullptr)
        return -1;

    // Keys read below override this entry. The map is never cleared, so thresholds from an earlier
    // Initialize remain.
    log_level["default_component"] = kDefaultThreshold;
    if (!level_path.empty()) {
        Config levels;
        levels.read(level_path);
        for (Config::Store::const_iterator it = levels.begin(); it != levels.end(); ++it) {
            long long level;
            // As atoi reads it (0 without digits), clamped to int.
            LeadingNumber(it->second, INT_MIN, INT_MAX, level);
            log_level[it->first] = static_cast<int>(level);
        }
    }

    log_type = type;
    switch (type) {
    case SYSLOG_LOGGER:
        close_own_stream(log_fp);
        log_fp = nullptr;
        Logger::log_path.clear();
        *log_size = -1;
        break;
    case STDOUT_LOGGER:
        close_own_stream(log_fp);
        log_fp = stdout;
        Logger::log_path.clear();
        *log_size = -1;
        break;
    case STDERR_LOGGER:
        close_own_stream(log_fp);
        log_fp = stderr;
        Logger::log_path.clear();
        *log_size = -1;
        break;
    default: {
        // Append mode keeps an existing log's content, yet its size restarts at 0, so bytes
        // written earlier do not count toward rotation.
        FILE *fp = log_path.empty() ? nullptr : std::fopen(log_path.c_str(), kAppendMode);
        close_own_stream(log_fp);
        if (fp == nullptr) {
            // Without a log file, messages go to standard error with their time
            // stamp, uncounted: nothing may later be rotated, renamed or closed.
            log_fp = stderr;
            Logger::log_path.clear();
            *log_size = -1;
            // Only FILE_LOGGER is turned into STDERR_LOGGER; other file-type values keep their
            // type while writing to stderr.
            if (type == FILE_LOGGER)
                log_type = STDERR_LOGGER;
            return -1;
        }
        log_fp = fp;
        *log_size = 0;
        Logger::log_path = log_path;
        // The rotation count is only taken when a file opens; the other branches keep the previous
        // value.
        Logger::rotate_cnt = rotate_cnt;
        break;
    }
    }

    *log_rotated_count_shared = 0;
    log_rotated_count_private = 0;
    log_initialized = true;
    return 0;
}

// Stops LogMsg2 first, then closes the stream only for FILE_LOGGER, while other types keep their
// stream pointer. Until Initialize runs again, LogMsg2 returns at once.
void Logger::Destroy()
{
    log_initialized = false;
    if (log_type == FILE_LOGGER) {
        close_own_stream(log_fp);
        log_fp = nullptr;
        log_path.clear();
    }
    DestroySharedData();
    DestroyLock();
}

void Logger::LogMsg(Level level, const ustring &comp, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    LogMsg2(level, comp, fmt, args);
    va_end(args);
}

void Logger::LogMsg2(Level level, const ustring &comp, const char *fmt, va_list args)
{
    if (!log_initialized)
        return;
    // Needed when Initialize has not run. Otherwise both calls only take g_create_guard, find
    // their objects present and return.
    InitializeLock();
    InitializeSharedData();
    if (log_lock == nullptr || log_size == nullptr || log_rotated_count_shared == nullptr)
        return;

    Lock();
    // The stream is checked under the lock: a rotation on another thread
    // replaces it.
    if (log_type != SYSLOG_LOGGER && log_fp == nullptr) {
        Unlock();
        return;
    }
    // Rotate raises both counts together, so a rotation never triggers a reopen here; only a
    // difference between the two does.
    if (*log_rotated_count_shared != log_rotated_count_private) {
        ReloadLogFile();
        log_rotated_count_private = *log_rotated_count_shared;
    }

    std::map<ustring, int>::const_iterator found = log_level.find(comp);
    // Example: with net mapped to 3, a level-4 message for net is dropped and a level-3 one is
    // written.
    int threshold = found == log_level.end() ? kDefaultThreshold : found->second;
    if (static_cast<int>(level) > threshold) {
        Unlock();
        return;
    }

    long counted = 0;
    if (log_type == SYSLOG_LOGGER) {
        // Every message is sent at LOG_ERR whatever its level, and nothing is counted.
        vsyslog(LOG_ERR, fmt, args);
    } else if (log_type < 1 || log_type > 4) {
        std::vfprintf(stderr, fmt, args);
    } else if (log_fp != nullptr) {
        char stamp[512];
        struct timeval now;
        gettimeofday(&now, nullptr);
        struct tm local;
        time_t secs = now.tv_sec;
        localtime_r(&secs, &local);
        // strftime returns 0 when the stamp does not fit and leaves the buffer's content
        // unspecified, so the buffer is emptied.
        if (std::strftime(stamp, sizeof stamp, "%b %d %H:%M:%S ", &local) == 0)
            stamp[0] = 0;
        int n1 = std::fprintf(log_fp, "%s", stamp);
        int n2 = std::vfprintf(log_fp, fmt, args);
        std::fflush(log_fp);
        // If either write fails, the count becomes -1 and the size below stays unchanged.
        counted = (n1 < 0 || n2 < 0) ? -1 : static_cast<long>(n1) + n2;
    }

    // Example: a log_size of 1048000 plus a 700-byte message gives 1048700, which is over 1048576.
    // The file rotates with that message inside the copy, and counting restarts at 0.
    if (log_type == FILE_LOGGER && counted >= 0 && *log_size >= 0) {
        long total = static_cast<long>(*log_size) + counted;
        if (total > kRotateSize) {
            Rotate();
            *log_size = 0;
        } else {
            *log_size = static_cast<int>(total);
        }
    }
    Unlock();
}

// Moves each <path>_i to <path>_(i+1), starting from the highest index so that no copy is replaced
// before it has moved. It then renames the live file to <path>_0 and opens a new one. LogMsg2
// calls it while holding the mutex.
int Logger::Rotate()
{
    if (log_path.empty())
        return -1;
    char from[kNameBufSize];
    char to[kNameBufSize];
    int n = rotate_cnt;
    if (!numbered_name(to, log_path, 0))
        return -1; // no place to rotate to: keep writing the live file

    // Example with rotate_cnt 3: _1 becomes _2, then _0 becomes _1. A missing source only makes
    // that rename fail.
    for (int i = n - 2; i >= 0; --i) {
        if (numbered_name(from, log_path, i) && numbered_name(to, log_path, i + 1))
            std::rename(from, to);
    }
    if (numbered_name(from, log_path, n - 1))
        std::remove(from);

    // From here until the new open succeeds, log_fp is null, and LogMsg2 drops messages while it
    // stays null.
    close_own_stream(log_fp);
    log_fp = nullptr;

    numbered_name(to, log_path, 0);
    if (std::rename(log_path.c_str(), to) != 0)
        return -1;
    FILE *fp = std::fopen(log_path.c_str(), kAppendMode);
    if (fp == nullptr)
        return -1;
    log_fp = fp;
    // Both counts rise together, so LogMsg2 does not reopen the file just opened.
    ++*log_rotated_count_shared;
    ++log_rotated_count_private;
    return 0;
}

// Reopens the live path after a rotation is seen through the shared count, and restarts its size
// at 0; the three stream types are left alone. If the open fails, log_fp stays null.
void Logger::ReloadLogFile()
{
    if (log_type == SYSLOG_LOGGER || log_type == STDOUT_LOGGER || log_type == STDERR_LOGGER)
        return;
    close_own_stream(log_fp);
    log_fp = nullptr;
    FILE *fp = log_path.empty() ? nullptr : std::fopen(log_path.c_str(), kAppendMode);
    if (fp != nullptr) {
        log_fp = fp;
        *log_size = 0;
    }
}

// g_create_guard makes the null check and the assignment one step, so concurrent first calls
// create a single mutex. If malloc or init fails, log_lock stays null and LogMsg2 returns without
// writing.
void Logger::InitializeLock()
{
    InitializeFileLock();
    pthread_mutex_lock(&g_create_guard);
    if (log_lock == nullptr) {
        pthread_mutex_t *m = static_cast<pthread_mutex_t *>(std::malloc(sizeof(pthread_mutex_t)));
        if (m != nullptr && pthread_mutex_init(m, nullptr) == 0)
            log_lock = m;
        else
            std::free(m);
    }
    pthread_mutex_unlock(&g_create_guard);
}

void Logger::DestroyLock()
{
    pthread_mutex_lock(&g_create_guard);
    if (log_lock != nullptr) {
        pthread_mutex_destroy(log_lock);
        std::free(log_lock);
        log_lock = nullptr;
    }
    pthread_mutex_unlock(&g_create_guard);
    DestroyFileLock();
}

// Writers of other processes are not coordinated with.
void Logger::InitializeFileLock() {}

void Logger::DestroyFileLock() {}

// log_lock must be non-null; LogMsg2 checks this before calling.
void Logger::Lock()
{
    pthread_mutex_lock(log_lock);
}

void Logger::Unlock()
{
    pthread_mutex_unlock(log_lock);
}

// Both counters are recreated when either is missing, so an old one is never paired with a new
// one; calloc starts them at zero.
void Logger::InitializeSharedData()
{
    pthread_mutex_lock(&g_create_guard);
    if (log_size == nullptr || log_rotated_count_shared == nullptr) {
        std::free(log_size);
        std::free(log_rotated_count_shared);
        log_size = static_cast<int *>(std::calloc(1, sizeof(int)));
        log_rotated_count_shared = static_cast<uint64_t *>(std::calloc(1, sizeof(uint64_t)));
    }
    pthread_mutex_unlock(&g_create_guard);
}

void Logger::DestroySharedData()
{
    pthread_mutex_lock(&g_create_guard);
    std::free(log_size);
    std::free(log_rotated_count_shared);
    log_size = nullptr;
    log_rotated_count_shared = nullptr;
    pthread_mutex_unlock(&g_create_guard);
}

// Converts the C arguments to LogMsg2's types. The va_list is passed on, so the caller does
// va_start and va_end.
void LogMSG_c(int level, const char *comp, const char *fmt, va_list args)
{
    ustring component(comp);
    Logger::LogMsg2(static_cast<Logger::Level>(level), component, fmt, args);
}
