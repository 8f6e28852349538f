// Where each statement pair of the source begins, so that the pairs can be
// read again in any order without holding their text.
#pragma once

#include <cstdint>
#include <vector>

#include "model/text_reader.h"

namespace typetest {

// The byte offset of the first line of each pair, in one pass from the start
// of the source: every second content line opens a pair, and a last content
// line without a partner is no pair. Blank and comment lines may stand
// anywhere, between the two lines of a pair too.
std::vector<std::int64_t> ReadPairTable(TextReader& source);

// Reads the pair that begins at `position`: its first line, and the next
// content line after it. False when the source no longer holds them.
bool ReadPair(TextReader& source, std::int64_t position, Piece& first, Piece& second);

}  // namespace typetest
