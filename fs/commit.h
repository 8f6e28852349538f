// Puts a set of finished outputs in place of their targets, all or none,
// and mends a commit that a crash cut off. Both run under the folder's lock.
//
// The protocol, for a set of more than one file:
//  1. Each new file is complete under its side name; it takes its target's
//     permission bits and is synced and closed.
//  2. Every existing target must be a regular file that this user may write;
//     if one is not, nothing is changed.
//  3. A commit record names, per target, its new file and the side name its
//     old file will take; the record and the folder are synced.
//  4. Each existing target moves to its old-file name, then each new file
//     onto its target; the folder is synced.
//  5. The record is removed, then the old files.
// Mending, by every command before it reads: a record whose new files are
// all gone was completed: the folder is synced and step 5 is finished.
// Otherwise it is undone: each target that holds its new file (its old file
// is parked, or it had none) moves back to the new file's name, each parked
// old file back onto its target, the folder is synced, and the record goes.
// Undoing repeats safely, so a crash while undoing is mended alike; a target
// whose old file was never parked is never moved, since after a power cut a
// new file may be missing because its creation was lost.
// Side files that no record names are leftovers of a killed run and go.
// A single file needs no record: one move replaces it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fs/file_system.h"
#include "fs/output_file.h"

namespace typetest {

// Finishes the outputs and puts them in place of their targets in `folder`.
// On failure every target is as it was and, unless the undoing itself
// failed, no side file is left.
// REQUIRES: the caller holds `folder` (folder_hold.h); every output writes
// into it.
Status CommitOutputs(FileSystem& file_system, const std::filesystem::path& folder,
                     std::span<OutputFile* const> outputs);

// Puts `bytes`, as they are, in place of the file `name` in `folder`: a new
// file under a side name, finished, then moved onto it.
// REQUIRES: the caller holds `folder` (folder_hold.h).
Status ReplaceFile(FileSystem& file_system, const std::filesystem::path& folder,
                   std::string_view name, std::string_view bytes);

// Completes or undoes any commit cut off in `folder` and removes leftover
// side files. The folder's files are untrusted: only a record whose every
// target is one of `outputs`, each with side names of our form for that
// target, is acted on; any other is left untouched and its name added to
// *left_alone (when given). Only side files of `outputs` count as leftovers.
// REQUIRES: the caller holds the folder's lock (FileSystem::LockFolder).
Status MendFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::span<const std::string_view> outputs,
                  std::vector<std::string>* left_alone = nullptr);

}  // namespace typetest
