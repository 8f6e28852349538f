// Where each statement pair of the source begins, so that the pairs can be
// read again in any order without holding their text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "fs/status.h"
#include "model/text_reader.h"

namespace typetest {

// Fills *table with the byte offset of the first line of each pair, in one
// pass from the start of the source: every second content line opens a
// pair, and a last content line without a partner is no pair. Blank and
// comment lines may stand anywhere, between the two lines of a pair too.
// A source without pairs gives an empty table and success. Failures name
// `source_path`, the file that `source` reads.
Status ReadPairTable(TextReader& source, const std::filesystem::path& source_path,
                     std::vector<std::int64_t>* table);

// Reads the pair that begins at `position`, a position ReadPairTable gave:
// its first line, and the next content line after it. kDamaged, naming
// `source_path`, when the source does not hold them there (a mapped file
// that shrank reads as zeros), or for a position outside the source.
Status ReadPair(TextReader& source, const std::filesystem::path& source_path, std::int64_t position,
                Piece& first, Piece& second);

}  // namespace typetest
