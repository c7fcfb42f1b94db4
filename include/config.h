#ifndef ORVANTA_CONFIG_H
#define ORVANTA_CONFIG_H

#include "ustring/ustring.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

/// Reader of key=value files (the client's pid file, the logger's level file).
///
/// A line is: blanks, a key of [0-9A-Za-z._-], blanks, "=", blanks, a value
/// (quoted with ' or ", or an unquoted run without spaces), blanks, and an
/// optional "#" comment. Blank lines, comment lines and a key directly followed
/// by "#" or by the end of the text are skipped. A malformed line anywhere
/// empties the whole store and makes read() fail. Only regular files are read,
/// so that a FIFO or device planted at the path cannot block or flood the
/// reader. Nothing is logged.
class Config
{
public:
    typedef std::map<ustring, ustring> Store;

    /// The largest file read: the pid and level files hold a few lines.
    static constexpr size_t MAX_FILE_SIZE = 1 << 20;

    Config() {}
    ~Config() {}

    /// Adds the pairs of the file to the store (the last occurrence of a key
    /// wins). Returns 0, or -1 for an empty path, a file that cannot be opened,
    /// anything but a regular file (a link is not followed), a file larger than
    /// MAX_FILE_SIZE, a malformed line or a read error (the last three empty
    /// the store). Never blocks on a FIFO or a device planted at path.
    int read(const ustring &path)
    {
        if (path.empty())
            return -1;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return -1;
        std::string text;
        const int got = read_regular_file(fd, text);
        ::close(fd);
        if (got == NOT_REGULAR)
            return -1;
        if (got == INCOMPLETE) {
            store.clear();
            return -1;
        }
        size_t pos = 0;
        char buf[LINE_BUF];
        while (pos < text.size()) {
            // A line of up to LINE_BUF - 1 bytes, ending after its line feed.
            size_t n = 0;
            while (n < LINE_BUF - 1 && pos < text.size()) {
                buf[n++] = text[pos++];
                if (buf[n - 1] == '\n')
                    break;
            }
            buf[n] = 0;
            ustring key, value;
            // A NUL byte is a control byte: no line of a text file holds one.
            int r = std::memchr(buf, 0, n) != nullptr ? INVALID
                                                      : parse(buf, static_cast<int>(n), key, value);
            if (r == OK) {
                store[key] = value;
            } else if (r == INVALID) {
                store.clear();
                return -1;
            }
        }
        return 0;
    }

    /// The value under key; a missing key is inserted with an empty value.
    ustring &operator[](const ustring &key) { return store[key]; }

    /// The pairs read so far, in key order.
    Store::const_iterator begin() const { return store.begin(); }
    Store::const_iterator end() const { return store.end(); }

private:
    enum { OK = 0, EMPTY = 1, INVALID = 2 };
    enum { LINE_BUF = 8192 };

    enum { WHOLE, NOT_REGULAR, INCOMPLETE };

    /// The whole content of the open file into text: NOT_REGULAR for a FIFO,
    /// a folder, a device or a socket; INCOMPLETE for a read error or more
    /// than MAX_FILE_SIZE bytes (the size is checked while reading too, as
    /// the file may grow).
    static int read_regular_file(int fd, std::string &text)
    {
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return NOT_REGULAR;
        if (st.st_size > static_cast<off_t>(MAX_FILE_SIZE))
            return INCOMPLETE;
        char chunk[LINE_BUF];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return INCOMPLETE;
            if (n == 0)
                return WHOLE;
            if (text.size() + static_cast<size_t>(n) > MAX_FILE_SIZE)
                return INCOMPLETE;
            text.append(chunk, static_cast<size_t>(n));
        }
    }

    static bool is_key_char(unsigned char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '-' || c == '_' || c == '.';
    }

    static bool is_value_char(unsigned char c) { return c >= 32 && c != 127; }

    static bool is_space(unsigned char c) { return (c >= 9 && c <= 13) || c == 32; }

    static unsigned char at(const char *p) { return static_cast<unsigned char>(*p); }

    int parse(char *buf, int /*n*/, ustring &key, ustring &value)
    {
        char *p = buf;
        while (*p && is_space(at(p)))
            ++p;
        char *key_begin = p;
        while (*p && is_key_char(at(p)))
            ++p;
        char *key_end = p;
        if (*p == '#' || *p == 0)
            return EMPTY;
        while (*p && is_space(at(p)))
            ++p;
        if (*p != '=')
            return INVALID;
        ++p;
        while (*p && is_space(at(p)))
            ++p;
        if (*p == 0)
            return INVALID;

        char *value_begin;
        char *value_end;
        if (*p == '"' || *p == '\'') {
            char quote = *p++;
            value_begin = p;
            while (*p && *p != quote && is_value_char(at(p)))
                ++p;
            if (*p != quote)
                return INVALID;
            value_end = p++;
        } else {
            value_begin = p;
            while (*p && *p != ' ' && is_value_char(at(p)))
                ++p;
            value_end = p;
        }

        while (*p && is_space(at(p)))
            ++p;
        if (*p != 0 && *p != '#')
            return INVALID;

        *key_end = 0;
        *value_end = 0;
        key = key_begin;
        value = value_begin;
        return OK;
    }

    Store store;
};

#endif
