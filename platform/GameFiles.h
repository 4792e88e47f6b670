#pragma once
#include "platform/FailureReport.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Players copy DOS files with either case and Linux compares names exactly, so every reader
// of game files goes through this resolver.

// The path of `name` inside `folder`: the exact name when it exists, else the first entry
// (in byte order of names) whose name equals it ignoring ASCII case, else the exact path
// (which does not exist). Never throws.
std::filesystem::path ResolveGameFile(const std::filesystem::path& folder, const std::string& name);

enum class ReadFileResult { Ok, Missing, TooLarge, Unreadable };

// Reads a whole regular file into `out`, refusing anything larger than `maxBytes` before
// allocating. Never throws.
ReadFileResult ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& out);

// Why a write to `path` must not replace what is there, for the log: empty when it may (nothing
// there, or a regular file, directly or at the end of symbolic links); otherwise, for example,
// a FIFO or a device node, which a rename would swap for a plain file, a file that is not
// writable (without a single write bit it counts as read-only even for the superuser), or one
// on a file system mounted read-only.
std::string GetReplaceRefusal(const std::filesystem::path& path);

// Makes a write past the file-size limit (ulimit -f) fail as on a full disk instead of the
// signal ending the process, unsaved game and all. The program calls it once, first thing at
// start-up: the signal's disposition belongs to the whole process.
void IgnoreFileSizeLimitSignal();

// Writes `bytes` to a temporary file beside the file `path` names (the target of a symbolic
// link, so the link stays) and renames it over that file, keeping its permissions, so a
// failed write never leaves the player with a damaged or empty file. Writes nothing where
// GetReplaceRefusal objects. Returns false on any failure, with the reason in the player's
// words in `whyNot` when that is given ("the disk is full", "the disk is read-only", "the file
// is read-only"); the reason is empty where what stands at the path is no file to replace.
bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                        std::string* whyNot = nullptr);

// Reads at most the first `byteCount` bytes of a regular file into `out`; a shorter file
// gives all it has (the caller compares out.size()). Only what the file holds is
// allocated. Missing when no regular file is there, Unreadable when it cannot be opened or
// read. Never throws.
ReadFileResult ReadFileStart(const std::filesystem::path& path, uint64_t byteCount, std::vector<uint8_t>& out);

// A game data file that holds fewer bytes than something says it must (`whatSays`: "its
// tables say", "its header says"), in the player's words: which file, and that it is cut
// short or damaged.
std::string CutShortInPlayersWords(const std::string& fileName, const std::string& whatSays);

// An archive shorter than the size its layout's tables give it: the reader's account for the
// log ("Failed to read 512 bytes from EGAGRAPH.THR") and the player's words for the error box.
FailureReport CutShortArchive(const std::string& fileName, uint64_t wantedBytes);

// The working folder, or "." when the system cannot tell it.
std::filesystem::path CurrentFolder();
