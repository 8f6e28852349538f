// The floor that the create command is measured against: reading the
// source four times and writing as many bytes as the command writes, all
// with plain sequential I/O in large blocks. Prints seconds.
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

void WriteBytes(const char* name, long long bytes, const std::vector<char>& block) {
  std::FILE* out = std::fopen(name, "wb");
  if (out == nullptr) std::exit(1);
  for (long long left = bytes; left > 0; left -= static_cast<long long>(block.size())) {
    auto size = static_cast<std::size_t>(std::min<long long>(left, block.size()));
    std::fwrite(block.data(), 1, size, out);
  }
  if (std::fclose(out) != 0) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: floor SOURCE OUTPUT BYTES\n");
    return 2;
  }
  std::vector<char> block(kBlock, 'x');
  auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 4; ++pass) ReadWhole(argv[1], block);
  WriteBytes(argv[2], std::atoll(argv[3]), block);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::remove(argv[2]);
  std::printf("%.6f\n", elapsed.count());
  return 0;
}
