// The shipped statement bank must be a finished questionnaire: 72 pairs that
// set the two poles of one dichotomy against each other, balanced in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "generate/create_questionnaire.h"
#include "generate/pair_table.h"
#include "generate/statement_line.h"
#include "model/cp1251.h"
#include "model/statement_code.h"
#include "model/text_reader.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

constexpr char kBank[] = "kavtest.dat";

struct Statement {
  StatementCode code;
  std::string text;
};

std::vector<std::pair<Statement, Statement>> ReadBank() {
  std::unique_ptr<ReadableFile> file;
  EXPECT_TRUE(RealFileSystem().OpenForReading(kBank, &file).ok());
  TextReader source(file->bytes());
  std::vector<std::pair<Statement, Statement>> pairs;
  Piece first;
  Piece second;
  for (std::int64_t position : ReadPairTable(source)) {
    EXPECT_TRUE(source.Seek(position));
    EXPECT_TRUE(source.ReadPiece(first));
    // The second statement stands on the very next line.
    EXPECT_TRUE(source.ReadPiece(second));
    EXPECT_TRUE(IsContent(ClassifyLine(second.Examined()))) << first.text;
    Statement statements[2];
    Piece* lines[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      statements[i].code = ParseStatementCode(lines[i]->text);
      StripStatementText(lines[i]->text);
      statements[i].text = lines[i]->text;
    }
    pairs.emplace_back(statements[0], statements[1]);
  }
  return pairs;
}

TEST(StatementBankTest, IsWindows1251WithCrLfLineEnds) {
  std::ifstream in(kBank, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bool lf_after_cr = bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r');
    bool cr_before_lf = bytes[i] != '\r' || (i + 1 < bytes.size() && bytes[i + 1] == '\n');
    ASSERT_TRUE(lf_after_cr && cr_before_lf) << "lone line end byte at " << i;
    ASSERT_NE(bytes[i], '\x98') << "no character at " << i;
    ASSERT_NE(bytes[i], '\x1A') << i;
  }
}

TEST(StatementBankTest, HoldsSeventyTwoBalancedPairs) {
  auto pairs = ReadBank();
  ASSERT_EQ(pairs.size(), 72u);
  std::set<StatementCode> codes;
  int odd_first[kDichotomyCount] = {};
  int pairs_of[kDichotomyCount] = {};
  for (const auto& [first, second] : pairs) {
    codes.insert(first.code);
    codes.insert(second.code);
    int dichotomy = DichotomyOfCode(first.code);
    ASSERT_NE(dichotomy, kNoPole) << first.text;
    EXPECT_EQ(DichotomyOfCode(second.code), dichotomy) << first.text;
    EXPECT_NE(IsFirstPole(first.code), IsFirstPole(second.code)) << first.text;
    ++pairs_of[dichotomy];
    odd_first[dichotomy] += IsFirstPole(first.code);
  }
  EXPECT_EQ(codes.size(), 144u);
  EXPECT_EQ(*codes.begin(), 1);
  EXPECT_EQ(*codes.rbegin(), 144);
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    EXPECT_EQ(pairs_of[dichotomy], 18) << dichotomy;
    EXPECT_EQ(odd_first[dichotomy], 9) << "first pole first in dichotomy " << dichotomy;
  }
}

TEST(StatementBankTest, StatementsAreShortDistinctAndCapitalised) {
  std::set<std::string> seen;
  for (const auto& pair : ReadBank()) {
    for (const Statement& statement : {pair.first, pair.second}) {
      ASSERT_FALSE(statement.text.empty()) << statement.code;
      EXPECT_LE(statement.text.size(), 120u) << statement.code;
      auto initial = static_cast<unsigned char>(statement.text[0]);
      EXPECT_TRUE((initial >= 0xC0 && initial <= 0xDF) || initial == 0xA8) << statement.code;
      EXPECT_TRUE(seen.insert(statement.text).second) << "repeated: " << statement.code;
    }
  }
}

TEST(StatementBankTest, GivesEighteenItemsToEveryKeyLine) {
  testing::ScratchFolder folder;
  std::ifstream in(kBank, std::ios::binary);
  folder.Write(kBank, std::string((std::istreambuf_iterator<char>(in)), {}));
  testing::RecordingShowMessage shown;
  ASSERT_EQ(OnCreateQuestionnaire({folder.path(), 7}, shown).outcome, CreateOutcome::kDone);
  std::string printable = *folder.Read("kavopros_h.txt");
  std::size_t key = printable.find(Cp1251("Ключ к тесту").view());
  ASSERT_NE(key, std::string::npos);
  int key_lines = 0;
  std::size_t start = key;
  while ((start = printable.find(": ", start)) != std::string::npos) {
    std::size_t end = std::min(printable.find("\r\n", start), printable.size());
    std::string numbers = printable.substr(start, end - start);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ','), 17) << numbers;
    ++key_lines;
    start = end;
  }
  EXPECT_EQ(key_lines, 8);
  EXPECT_EQ(folder.Read("kavopros.bin")->size(), 576u);
}

}  // namespace
}  // namespace typetest
