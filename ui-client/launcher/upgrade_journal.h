#ifndef ORVANTA_UPGRADE_JOURNAL_H
#define ORVANTA_UPGRADE_JOURNAL_H

#include "ustring/ustring.h"

#include <cstddef>
#include <string>

/// The record of an upgrade under way, kept in a file beside the private copy
/// so that the next start can undo an upgrade that was cut off.
///
/// The format: comment lines starting with "#", and exactly one "state=" line
/// and one "backup=" line, each ended by a line feed, nothing else:
///   state=pending     the copy is about to be moved to backup N (or has been)
///   state=extracting  the new copy is being written; the old one is backup N,
///                     or "backup=none" for a first installation
///   state=cleaning    the new copy is complete; backups 0 to N are going
/// Anything else is not a record of the launcher and is never acted upon.
struct JournalRecord {
    enum State { Pending, Extracting, Cleaning };
    /// The backup index of a first installation, written as "none".
    static const int kNoBackup = -1;
    /// The highest backup index.
    static const int kMaxBackup = 9;

    State state = Pending;
    int backup = kNoBackup;

    bool operator==(const JournalRecord &o) const { return state == o.state && backup == o.backup; }
};

/// A record is at most this long; anything longer was not written by us.
const size_t kJournalMaxSize = 4096;

/// "pending", "extracting" or "cleaning".
const char *JournalStateName(JournalRecord::State state);

/// The file's text for record. record must be valid (see ParseJournal).
std::string FormatJournal(const JournalRecord &record);

/// Reads text as a journal: true with record filled, or false with why
/// naming what is wrong and record unchanged.
bool ParseJournal(const std::string &text, JournalRecord &record, std::string &why);

enum class JournalRead { Absent, Valid, Invalid };

/// Reads the journal at path without following a link or waiting on a FIFO,
/// and reads a regular file only, at most one byte more than a record may
/// have. Invalid comes with why: the system's error, the kind of file, or
/// ParseJournal's reason.
JournalRead ReadJournal(const ustring &path, JournalRecord &record, std::string &why);

/// Replaces the journal at path as a whole and durably: the text is written
/// beside it (path + ".new"), synced, renamed over it, and the folder synced,
/// so that the record is never found half written and is on disk before the
/// step it announces. 0, or -1 with an error logged naming the file and
/// the system's error.
int WriteJournal(const ustring &path, const JournalRecord &record);

/// Makes the entries of the folder dir durable: 0, or the error number. File
/// systems that cannot sync a folder at all (EINVAL) count as synced: they
/// keep their own order of changes.
int SyncFolder(const ustring &dir);

/// Removes the journal at path (a missing one counts as removed) and syncs
/// its folder. 0, or -1 with an error logged.
int RemoveJournal(const ustring &path);

#endif
