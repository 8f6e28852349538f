// The floors that the create command is measured against, in seconds:
// first reading the source four times and writing as many bytes as the
// command writes, synced to the disk, all with plain sequential I/O in large
// blocks; then the same plus one seek and one small read per pair at
// scattered places, the least that going back to every pair in a random
// order costs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kBlock = 1 << 16;

void ReadWhole(const char* name, std::vector<char>& block) {
  std::FILE* in = std::fopen(name, "rb");
  if (in == nullptr) std::exit(1);
  while (std::fread(block.data(), 1, block.size(), in) == block.size()) {
  }
  std::fclose(in);
}

// Synced before it is closed, as create syncs its outputs before it moves
// them into place.
void WriteBytes(const char* name, long long bytes, const std::vector<char>& block) {
  std::FILE* out = std::fopen(name, "wb");
  if (out == nullptr) std::exit(1);
  for (long long left = bytes; left > 0; left -= static_cast<long long>(block.size())) {
    auto size = static_cast<std::size_t>(std::min<long long>(left, block.size()));
    std::fwrite(block.data(), 1, size, out);
  }
  if (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0 || std::fclose(out) != 0) std::exit(1);
}

// Seconds for `count` seeks, each followed by a 256-byte read.
double ScatteredReads(const char* name, long long count) {
  std::FILE* in = std::fopen(name, "rb");
  if (in == nullptr) std::exit(1);
  std::setvbuf(in, nullptr, _IONBF, 0);
  std::fseek(in, 0, SEEK_END);
  auto size = static_cast<unsigned long long>(std::ftell(in));
  char piece[256];
  unsigned long long state = 1;
  auto start = std::chrono::steady_clock::now();
  for (long long i = 0; i < count; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    std::fseek(in, static_cast<long>((state >> 11) % (size > 256 ? size - 256 : 1)), SEEK_SET);
    if (std::fread(piece, 1, sizeof piece, in) == 0) std::exit(1);
  }
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::fclose(in);
  return elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: floor SOURCE OUTPUT BYTES PAIRS\n");
    return 2;
  }
  std::vector<char> block(kBlock, 'x');
  auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 4; ++pass) ReadWhole(argv[1], block);
  WriteBytes(argv[2], std::atoll(argv[3]), block);
  std::chrono::duration<double> sequential = std::chrono::steady_clock::now() - start;
  std::remove(argv[2]);
  std::printf("%.6f %.6f\n", sequential.count(),
              sequential.count() + ScatteredReads(argv[1], std::atoll(argv[4])));
  return 0;
}
