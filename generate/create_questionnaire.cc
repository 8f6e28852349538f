#include "generate/create_questionnaire.h"

#include <ctime>
#include <vector>

#include "fs/commit.h"
#include "fs/folder_hold.h"
#include "fs/output_file.h"
#include "generate/decimal_text.h"
#include "generate/pair_shuffle.h"
#include "generate/pair_table.h"
#include "generate/printable_questionnaire.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/statement_line.h"
#include "model/text_reader.h"

namespace typetest {
namespace {

constexpr auto kSourceError = Cp1251("Ошибка: плохой исходный файл с вопросами");
constexpr auto kOutputError = Cp1251("Ошибка: не могу создать опросник");
constexpr auto kDone = Cp1251("      Готово!");

// How many pairs ahead of the one being written the next pair's bytes are
// asked for: enough to hide the wait on memory behind the work on a pair.
constexpr std::size_t kPrefetchAhead = 16;

struct Outputs {
  Outputs(FileSystem& file_system, const std::filesystem::path& folder)
      : sheet(file_system, folder, kAnswerSheetName, OutputFile::Mode::kText),
        codes(file_system, folder, kCodeFileName, OutputFile::Mode::kBinary),
        printable(file_system, folder, kPrintableQuestionnaireName, OutputFile::Mode::kText) {}

  Status Create() {
    Status status = sheet.Create();
    if (status.ok()) status = codes.Create();
    if (status.ok()) status = printable.Create();
    return status;
  }
  Status Commit(FileSystem& file_system, const std::filesystem::path& folder) {
    OutputFile* const all[] = {&sheet, &codes, &printable};
    return CommitOutputs(file_system, folder, all);
  }

  OutputFile sheet;
  OutputFile codes;
  OutputFile printable;
};

// One pair's lines for the answer sheet and the printable questionnaire and
// its code records, gathered so that each output gets one write a pair, and
// the number of the last item. Reused from pair to pair.
struct PairLines {
  std::string sheet;
  std::string codes;
  std::string printable;
  DecimalCounter item_number;
};

// Adds one statement and its code to the pair's lines and notes its pole for
// the key.
void AddStatement(const Piece& line, std::vector<std::int8_t>& item_poles, PairLines& lines) {
  StatementCode code = ParseStatementCode(line.text);
  std::string_view text = StatementText(line.Examined());
  AppendAnswerSheetLine(text, lines.sheet);
  AppendCodeRecord(code, lines.codes);
  item_poles.push_back(static_cast<std::int8_t>(PoleOfCode(code)));
  lines.item_number.Increment();
  AppendPrintableItemLine(lines.item_number.text(), text, lines.printable);
}

// The pairs in table order into all three outputs. A failure is the
// source's, read again at `source_path`; the outputs' own failures wait in
// them for the commit (output_file.h).
Status WritePairs(TextReader& source, const std::filesystem::path& source_path,
                  const std::vector<std::int64_t>& pair_table, Outputs& outputs) {
  outputs.sheet.Write(AnswerSheetHeader());
  outputs.printable.Write(PrintableHeader());
  std::vector<std::int8_t> item_poles;
  item_poles.reserve(2 * pair_table.size());
  Piece first;
  Piece second;
  PairLines lines;
  for (std::size_t i = 0; i < pair_table.size(); ++i) {
    if (i + kPrefetchAhead < pair_table.size()) source.Prefetch(pair_table[i + kPrefetchAhead]);
    Status status = ReadPair(source, source_path, pair_table[i], first, second);
    if (!status.ok()) return status;
    lines.sheet.clear();
    lines.codes.clear();
    lines.printable.clear();
    AddStatement(first, item_poles, lines);
    AddStatement(second, item_poles, lines);
    lines.sheet += '\n';
    lines.printable += '\n';
    outputs.sheet.Write(lines.sheet);
    outputs.codes.Write(lines.codes);
    outputs.printable.Write(lines.printable);
  }
  WriteTestKey(item_poles, [&outputs](std::string_view part) { outputs.printable.Write(part); });
  return Status::Ok();
}

// kSheetKept when the sheet in the folder holds answers. A sheet that cannot
// be read is replaced: the user learns nothing from keeping it.
CreateReport KeptSheet(const CreateQuestionnaireSettings& settings, FileSystem& file_system) {
  CreateReport report;
  std::unique_ptr<ReadableFile> sheet;
  if (!file_system.OpenForReading(settings.folder / kAnswerSheetName, &sheet, kSheetHeadLimit)
           .ok()) {
    return report;
  }
  const std::string_view head = SheetHead(sheet->bytes());
  report.sheet_encoding = DetectSheetEncoding(head);
  report.answered = CountAnswered(FindSheetPairs(SkipUtf8ByteOrderMark(head)));
  if (report.sheet_encoding == SheetEncoding::kUtf16 || report.answered > 0) {
    report.outcome = CreateOutcome::kSheetKept;
  }
  return report;
}

// All the work, under the folder's lock; the message comes after the lock
// is let go, so that a box left open blocks no other run.
CreateReport Create(const CreateQuestionnaireSettings& settings, FileSystem& file_system,
                    std::vector<std::string>* left_alone) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, settings.folder, kOutputNames, &lock, left_alone);
  if (!status.ok()) return {CreateOutcome::kOutputError, status};
  if (settings.keep_answered_sheet) {
    CreateReport kept = KeptSheet(settings, file_system);
    if (kept.outcome == CreateOutcome::kSheetKept) return kept;
  }

  const std::filesystem::path source_path = settings.folder / kStatementSourceName;
  std::unique_ptr<ReadableFile> source_file;
  status = file_system.OpenForReading(source_path, &source_file);
  if (!status.ok()) return {CreateOutcome::kSourceError, status};
  TextReader source(source_file->bytes());
  std::vector<std::int64_t> pair_table;
  status = ReadPairTable(source, source_path, &pair_table);
  if (!status.ok()) return {CreateOutcome::kSourceError, status};
  SattoloShuffle(pair_table, settings.seed);

  Outputs outputs(file_system, settings.folder);
  status = outputs.Create();
  if (!status.ok()) return {CreateOutcome::kOutputError, status};
  Status source_read = WritePairs(source, source_path, pair_table, outputs);
  // A file that shrank while it was read explains a failed read best.
  status = source_file->CheckIntact();
  if (!status.ok()) return {CreateOutcome::kSourceError, status};
  if (!source_read.ok()) return {CreateOutcome::kSourceError, source_read};
  status = outputs.Commit(file_system, settings.folder);
  return {status.ok() ? CreateOutcome::kDone : CreateOutcome::kOutputError, status};
}

}  // namespace

std::uint32_t SeedFromClock() { return static_cast<std::uint32_t>(std::time(nullptr)); }

CreateReport CreateQuestionnaire(const CreateQuestionnaireSettings& settings,
                                 ShowMessage& show_message) {
  FileSystem& file_system = settings.file_system ? *settings.file_system : RealFileSystem();
  std::vector<std::string> left_alone;
  CreateReport report = Create(settings, file_system, &left_alone);
  report.left_alone = std::move(left_alone);
  switch (report.outcome) {
    case CreateOutcome::kDone:
      show_message(MessageKind::kInformation, kDone, "");
      break;
    case CreateOutcome::kSourceError:
      show_message(MessageKind::kError, kSourceError, kErrorCaption);
      break;
    case CreateOutcome::kOutputError:
      show_message(MessageKind::kError, kOutputError, kErrorCaption);
      break;
    case CreateOutcome::kSheetKept:
      break;
  }
  return report;
}

}  // namespace typetest
