#include "generate/create_questionnaire.h"

#include <ctime>
#include <vector>

#include "generate/pair_shuffle.h"
#include "generate/pair_table.h"
#include "generate/printable_questionnaire.h"
#include "generate/statement_line.h"
#include "model/answer_sheet_format.h"
#include "model/output_file.h"
#include "model/text_reader.h"

namespace typetest {
namespace {

constexpr auto kSourceError = Cp1251("Ошибка: плохой исходный файл с вопросами");
constexpr auto kOutputError = Cp1251("Ошибка: не могу создать опросник");
constexpr auto kDone = Cp1251("      Готово!");

struct Outputs {
  explicit Outputs(const std::filesystem::path& folder)
      : sheet(folder / kAnswerSheetName, OutputFile::Mode::kText),
        codes(folder / kCodeFileName, OutputFile::Mode::kBinary),
        printable(folder / kPrintableQuestionnaireName, OutputFile::Mode::kText) {}

  bool Create() { return sheet.Create() && codes.Create() && printable.Create(); }
  bool FinishAndReplace() {
    bool finished = sheet.Finish();
    finished = codes.Finish() && finished;
    finished = printable.Finish() && finished;
    return finished && ReplaceTargets({&sheet, &codes, &printable});
  }

  OutputFile sheet;
  OutputFile codes;
  OutputFile printable;
};

// Writes one statement to all three outputs and notes its pole for the key.
// `scratch` is reused from line to line.
void WriteStatement(Piece& line, Outputs& outputs, std::vector<std::uint8_t>& item_poles,
                    std::string& scratch) {
  StatementCode code = ParseStatementCode(line.text);
  StripStatementText(line.text);
  std::string_view text = line.Examined();
  outputs.codes.WriteInt32LittleEndian(code);
  scratch.clear();
  AppendAnswerSheetLine(text, scratch);
  outputs.sheet.Write(scratch);
  int pole = PoleOfCode(code);
  item_poles.push_back(pole == kNoPole ? kItemWithoutPole : static_cast<std::uint8_t>(pole));
  scratch.clear();
  AppendPrintableItemLine(static_cast<std::int64_t>(item_poles.size()), text, scratch);
  outputs.printable.Write(scratch);
}

// The pairs in table order into all three outputs; false when the source
// could not be read again.
bool WritePairs(TextReader& source, const std::vector<std::int64_t>& pair_table,
                Outputs& outputs) {
  outputs.sheet.Write(AnswerSheetHeader());
  outputs.printable.Write(PrintableHeader());
  std::vector<std::uint8_t> item_poles;
  item_poles.reserve(2 * pair_table.size());
  Piece first;
  Piece second;
  std::string scratch;
  for (std::int64_t position : pair_table) {
    if (!ReadPair(source, position, first, second)) return false;
    WriteStatement(first, outputs, item_poles, scratch);
    WriteStatement(second, outputs, item_poles, scratch);
    outputs.sheet.Write("\n");
    outputs.printable.Write("\n");
  }
  WriteTestKey(item_poles, [&outputs](std::string_view part) { outputs.printable.Write(part); });
  return true;
}

}  // namespace

std::uint32_t SeedFromClock() { return static_cast<std::uint32_t>(std::time(nullptr)); }

CreateOutcome OnCreateQuestionnaire(const CreateQuestionnaireSettings& settings,
                                    ShowMessage& show_message) {
  TextReader source;
  if (!source.Open(settings.folder / kStatementSourceName)) {
    show_message(kSourceError, kErrorCaption);
    return CreateOutcome::kSourceError;
  }
  std::vector<std::int64_t> pair_table = ReadPairTable(source);
  SattoloShuffle(pair_table, settings.seed);

  Outputs outputs(settings.folder);
  if (!outputs.Create()) {
    show_message(kOutputError, kErrorCaption);
    return CreateOutcome::kOutputError;
  }
  if (!WritePairs(source, pair_table, outputs)) {
    show_message(kSourceError, kErrorCaption);
    return CreateOutcome::kSourceError;
  }
  if (!outputs.FinishAndReplace()) {
    show_message(kOutputError, kErrorCaption);
    return CreateOutcome::kOutputError;
  }
  source.Close();
  show_message(kDone, "");
  return CreateOutcome::kDone;
}

}  // namespace typetest
