#pragma once

#include "history/hand_record.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The hands (and match results) that could not reach the history yet because another program
// held it, in the order they came. They wait in memory and, so that quitting or a crash loses
// none, in a small file beside the history that the next copy of the game to reach it adds.
struct WaitingEntry {
    enum class Kind { hand, decision };
    Kind kind = Kind::hand;
    HandRecord hand;           // for `hand`; hand.match is the run's match
    std::int32_t match = 0;    // for `decision`
    std::int32_t result = 0;   // for `decision`
    std::int64_t matchRow = 0; // the match's row in the history when it had one, else 0

    std::int32_t matchOf() const { return kind == Kind::hand ? hand.match : match; }
};

// The journal's text: a first line that names the format, then one line an entry.
std::string journalText(const std::vector<WaitingEntry>& entries);
// The entries again; nothing when the text is not a journal.
std::optional<std::vector<WaitingEntry>> readJournal(const std::string& text);

// The journal file of this copy of the game: "history.sqlite3.waiting-<random>" beside the
// history. While the copy runs it holds a lock on the file, so that no other copy adds hands
// that this one will still add itself; a journal whose lock is free belongs to a copy that has
// ended. Every new text replaces the file whole, through a temporary file that is synced and
// locked before it is renamed into place. Once its entries are in the history the file goes,
// and the next journal gets a new name: a name, once added, is never used again.
class WaitingJournal {
public:
    explicit WaitingJournal(const std::filesystem::path& historyFile);
    ~WaitingJournal(); // keeps the file: it holds what is not in the history
    WaitingJournal(const WaitingJournal&) = delete;
    WaitingJournal& operator=(const WaitingJournal&) = delete;

    // Nothing on success; why not otherwise (the entries then stay in memory only).
    std::optional<std::string> save(const std::vector<WaitingEntry>& entries);
    // The entries are in the history: the file goes.
    void added();
    // The name of the current file, or empty when there is none.
    const std::string& name() const { return fileName; }

private:
    std::filesystem::path folder;
    std::string baseName;
    std::string fileName;
    int fd = -1;
};

// A journal of a copy that has ended, locked for as long as the object lives.
class AbandonedJournal {
public:
    AbandonedJournal(std::string name, int fd, std::vector<WaitingEntry> entries);
    ~AbandonedJournal();
    AbandonedJournal(AbandonedJournal&& other) noexcept;
    AbandonedJournal(const AbandonedJournal&) = delete;
    AbandonedJournal& operator=(const AbandonedJournal&) = delete;
    AbandonedJournal& operator=(AbandonedJournal&&) = delete;

    const std::string& name() const { return fileName; }
    const std::vector<WaitingEntry>& entries() const { return kept; }
    // Its entries are in the history (now or by an earlier copy): the file goes.
    void remove(const std::filesystem::path& folder);

private:
    std::string fileName;
    int fd = -1;
    std::vector<WaitingEntry> kept;
};

// The journals beside the history whose copies have ended: regular files of the player's own
// under a journal's name, other than `ownName`, that can be locked and read.
std::vector<AbandonedJournal> abandonedJournals(const std::filesystem::path& historyFile,
                                                const std::string& ownName);
