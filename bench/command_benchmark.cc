// Both commands in-process on the shipped bank. With --fill-sheet FOLDER it
// only fills that folder's answer sheet (first statement of every pair kept),
// so the whole-process figures can be taken on a valid sheet.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "generate/create_questionnaire.h"
#include "score/answer_sheet_reader.h"
#include "score/determine_type.h"
#include "score/scoring.h"
#include "testing/scratch_folder.h"

#ifndef TYPETEST_STATEMENT_BANK
#error "TYPETEST_STATEMENT_BANK names the shipped bank"
#endif

namespace {

class SilentShowMessage : public typetest::ShowMessage {
 public:
  void operator()(typetest::MessageKind, std::string_view, std::string_view) override {}
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void FillSheet(const std::filesystem::path& folder) {
  std::string sheet = ReadFile(folder / "kavopros.txt");
  int statement = 0;
  for (std::size_t at = sheet.find("\n* "); at != std::string::npos; at = sheet.find("\n* ", at + 1)) {
    if (statement++ % 2 == 1) sheet[at + 1] = ' ';
  }
  std::ofstream(folder / "kavopros.txt", std::ios::binary) << sheet;
}

struct BankFolder {
  BankFolder() {
    folder.Write("kavtest.dat", ReadFile(TYPETEST_STATEMENT_BANK));
    SilentShowMessage silent;
    typetest::CreateQuestionnaire({folder.path(), 1}, silent);
    FillSheet(folder.path());
  }
  typetest::testing::ScratchFolder folder;
};

void BM_CreateQuestionnaire(benchmark::State& state) {
  BankFolder bank;
  SilentShowMessage silent;
  for (auto _ : state) {
    benchmark::DoNotOptimize(typetest::CreateQuestionnaire({bank.folder.path(), 1}, silent));
  }
}
BENCHMARK(BM_CreateQuestionnaire)->Unit(benchmark::kMicrosecond);

void BM_DetermineType(benchmark::State& state) {
  BankFolder bank;
  SilentShowMessage silent;
  for (auto _ : state) {
    auto report = typetest::DetermineType({bank.folder.path()}, silent);
    if (!report.result_written()) state.SkipWithError("sheet");
  }
}
BENCHMARK(BM_DetermineType)->Unit(benchmark::kMicrosecond);

// The determine command without its result file: reading and scoring alone.
void BM_ReadAndScoreSheet(benchmark::State& state) {
  BankFolder bank;
  for (auto _ : state) {
    typetest::SheetReading reading = typetest::ReadAnswerSheet(typetest::RealFileSystem(), bank.folder.path());
    std::string text =
        typetest::BuildResultText(typetest::CountFirstPoleChoices(reading.marked_codes));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ReadAndScoreSheet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--fill-sheet") == 0) {
    FillSheet(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
