// Both commands in-process on the shipped bank, its answer sheet filled in
// as the sample sheet is.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "generate/create_questionnaire.h"
#include "score/answer_sheet_reader.h"
#include "score/determine_type.h"
#include "score/scoring.h"
#include "testing/answer_files.h"
#include "testing/filled_sheet.h"
#include "testing/scratch_folder.h"

#ifndef TYPETEST_STATEMENT_BANK
#error "TYPETEST_STATEMENT_BANK names the shipped bank"
#endif

namespace {

// Drops every message, so the benchmarks time only the commands' work.
class SilentShowMessage : public typetest::ShowMessage {
 public:
  void operator()(typetest::MessageKind, std::string_view, std::string_view) override {}
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The file is read whole and in binary, so the bank's bytes reach the scratch folder unchanged.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct BankFolder {
  // Each benchmark gets its own scratch folder, holding the bank as the source, a questionnaire
  // made with seed 1, and its sheet filled with the sample choices, all set up before timing
  // starts.
  BankFolder() {
    folder.Write("kavtest.dat", ReadFile(TYPETEST_STATEMENT_BANK));
    SilentShowMessage silent;
    typetest::CreateQuestionnaire({folder.path(), 1}, silent);
    typetest::testing::FillSheet(folder.path(), typetest::testing::kSampleSheetChoices);
  }
  typetest::testing::ScratchFolder folder;
};

void BM_CreateQuestionnaire(benchmark::State& state) {
  BankFolder bank;
  SilentShowMessage silent;
  for (auto _ : state) {
    // Repeats the create command on the same folder with the same seed; DoNotOptimize keeps the
    // report from being discarded.
    benchmark::DoNotOptimize(typetest::CreateQuestionnaire({bank.folder.path(), 1}, silent));
  }
}
BENCHMARK(BM_CreateQuestionnaire)->Unit(benchmark::kMicrosecond);

void BM_DetermineType(benchmark::State& state) {
  BankFolder bank;
  SilentShowMessage silent;
  for (auto _ : state) {
    auto report = typetest::DetermineType({bank.folder.path()}, silent);
    // A run that writes no result would time a failure path, so the benchmark is marked as failed
    // instead.
    if (!report.result_written()) state.SkipWithError("sheet");
  }
}
BENCHMARK(BM_DetermineType)->Unit(benchmark::kMicrosecond);

// The determine command without its result file: reading and scoring alone.
void BM_ReadAndScoreSheet(benchmark::State& state) {
  BankFolder bank;
  for (auto _ : state) {
    // Reads the sheet through the real file system and scores it, building the result text without
    // writing any file.
    typetest::SheetReading reading =
        typetest::ReadAnswerSheet(typetest::RealFileSystem(), bank.folder.path());
    std::string text =
        typetest::BuildResultText(typetest::CountFirstPoleChoices(reading.marked_codes));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ReadAndScoreSheet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Benchmark flags are parsed and removed from argc and argv before the selected benchmarks run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
