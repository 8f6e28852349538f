// The shipped statement bank must be a finished questionnaire: 72 pairs that
// set the two poles of one dichotomy against each other, balanced in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generate/create_questionnaire.h"
#include "generate/pair_table.h"
#include "model/cp1251.h"
#include "model/statement_code.h"
#include "model/statement_line.h"
#include "model/text_reader.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

constexpr char kBank[] = "kavtest.dat";

// Dichotomy numbers as DichotomyOfCode gives them.
constexpr int kRationality = 0;
constexpr int kLogicEthics = 1;
constexpr int kSensingIntuition = 2;
constexpr int kExtraversion = 3;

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
  std::vector<std::int64_t> table;
  EXPECT_TRUE(ReadPairTable(source, kBank, &table).ok());
  for (std::int64_t position : table) {
    EXPECT_TRUE(source.Seek(position));
    EXPECT_TRUE(source.ReadPiece(first));
    // The second statement stands on the very next line.
    EXPECT_TRUE(source.ReadPiece(second));
    EXPECT_TRUE(IsContent(ClassifyLine(second.Examined()))) << first.text;
    Statement statements[2];
    Piece* lines[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      statements[i].code = ParseStatementCode(lines[i]->text);
      statements[i].text = StatementText(lines[i]->Examined());
    }
    pairs.emplace_back(statements[0], statements[1]);
  }
  return pairs;
}

// A statement as the word rules see it: its words in small letters, decoded
// to UTF-8 so that the word lists below read as plain Russian.
struct Worded {
  StatementCode code;
  int dichotomy;
  std::string shown;
  std::vector<std::string> words;
};

// The small letter of a Windows-1251 capital; any other byte as it is.
char SmallLetter(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xC0 && byte <= 0xDF) return static_cast<char>(byte + 0x20);
  if (byte == 0xA8) return '\xB8';  // Ё
  if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte + ('a' - 'A'));
  return c;
}

std::vector<Worded> ReadWords() {
  std::vector<Worded> statements;
  for (const auto& pair : ReadBank()) {
    for (const Statement& statement : {pair.first, pair.second}) {
      Worded worded{
          statement.code, DichotomyOfCode(statement.code), Cp1251ToUtf8(statement.text), {}};
      std::string word;
      // A hyphen splits too: "по-разному" gives "по" and "разному".
      for (char c : statement.text + ' ') {
        if (IsTestLetter(c)) {
          word += SmallLetter(c);
        } else if (!word.empty()) {
          worded.words.push_back(Cp1251ToUtf8(word));
          word.clear();
        }
      }
      statements.push_back(std::move(worded));
    }
  }
  return statements;
}

bool HasWordStartingWith(const Worded& statement, std::string_view root) {
  return std::any_of(statement.words.begin(), statement.words.end(),
                     [root](const std::string& word) { return word.starts_with(root); });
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
      // One byte a character: the limit is 100 characters.
      EXPECT_LE(statement.text.size(), 100u) << statement.code;
      auto initial = static_cast<unsigned char>(statement.text[0]);
      EXPECT_TRUE((initial >= 0xC0 && initial <= 0xDF) || initial == 0xA8) << statement.code;
      EXPECT_TRUE(seen.insert(statement.text).second) << "repeated: " << statement.code;
    }
  }
}

TEST(StatementBankTest, SpeaksInTheFirstPerson) {
  static const std::set<std::string, std::less<>> kFirstPerson = {
      "я",     "мне",  "меня",  "мной", "мой",  "моя",   "моё", "мои",
      "моего", "моей", "моему", "моим", "моих", "моими", "мою"};
  for (const Worded& statement : ReadWords()) {
    EXPECT_TRUE(std::any_of(statement.words.begin(), statement.words.end(),
                            [](const std::string& word) { return kFirstPerson.contains(word); }))
        << statement.code << " " << statement.shown;
  }
}

// Words no statement may use, whole words in small letters.
TEST(StatementBankTest, UsesNoForbiddenWord) {
  struct Case {
    std::string_view why;
    std::vector<std::string_view> words;
  };
  static const Case kCases[] = {
      {"a negation makes a side easy to refuse",
       {"не", "ни", "нет", "нельзя", "ничего", "никто", "ничто", "нигде", "никак"}},
      {"an absolute makes a side easy to refuse", {"никогда", "всегда", "навсегда"}},
      {"shows the respondent's gender",
       {"рад", "рада", "готов", "готова", "уверен", "уверена", "должен", "должна", "согласен",
        "согласна", "доволен", "довольна", "занят", "занята", "сам", "сама"}},
      {"the bank writes ё",
       {"еще",    "ее",     "нее",    "нем",      "мое",        "свое",  "твое",
        "идет",   "ведет",  "дает",   "берет",    "ждет",       "живет", "займет",
        "поймет", "придет", "найдет", "приведет", "произойдет", "объем", "подъем",
        "прием",  "счет",   "расчет", "учет",     "вперед"}},
  };
  for (const Worded& statement : ReadWords()) {
    for (const Case& c : kCases) {
      for (std::string_view word : c.words) {
        EXPECT_TRUE(std::find(statement.words.begin(), statement.words.end(), word) ==
                    statement.words.end())
            << statement.code << " uses \"" << word << "\" (" << c.why << "): " << statement.shown;
      }
    }
  }
}

// Each dichotomy has words of its own; met in another block they pull a
// statement towards the wrong scale. A few words are also rationed across
// the bank, because repeated they turned whole poles into comfort or novelty.
TEST(StatementBankTest, KeepsEachBlocksWordsAtHome) {
  constexpr int kUnlimited = 144;
  struct Case {
    std::string_view root;  // matched at the start of a word
    int home;               // the one block where it may stand
    int at_most;            // statements in the whole bank
  };
  static constexpr Case kCases[] = {
      {"ощущ", kSensingIntuition, kUnlimited}, {"самочувстви", kSensingIntuition, kUnlimited},
      {"удоб", kSensingIntuition, 1},          {"уют", kSensingIntuition, 1},
      {"необычн", kSensingIntuition, 1},       {"оригинальн", kSensingIntuition, 1},
      {"чувств", kLogicEthics, kUnlimited},    {"эмоци", kLogicEthics, kUnlimited},
      {"пережива", kLogicEthics, kUnlimited},  {"настроени", kLogicEthics, kUnlimited},
      {"настрой", kLogicEthics, kUnlimited},   {"вдохнов", kLogicEthics, kUnlimited},
      {"логич", kLogicEthics, kUnlimited},     {"логик", kLogicEthics, kUnlimited},
      {"план", kRationality, kUnlimited},      {"распоряд", kRationality, kUnlimited},
      {"расписани", kRationality, kUnlimited},
  };
  auto statements = ReadWords();
  for (const Case& c : kCases) {
    int found = 0;
    for (const Worded& statement : statements) {
      if (!HasWordStartingWith(statement, c.root)) continue;
      ++found;
      EXPECT_EQ(statement.dichotomy, c.home) << "\"" << c.root << "\" out of its block in "
                                             << statement.code << ": " << statement.shown;
    }
    EXPECT_LE(found, c.at_most) << "statements with \"" << c.root << "\"";
  }
}

// Extraversion is not sociability: only a few statements of its block may
// turn on company, guests, friends or talk.
TEST(StatementBankTest, ExtraversionBlockRarelyTurnsOnCompany) {
  static constexpr std::string_view kPeopleRoots[] = {
      "люд",      "человек", "друз",     "дружб",    "приятел",    "знаком", "незнаком",
      "гост",     "компани", "вечеринк", "праздник", "собеседник", "общени", "общаюсь",
      "общать",   "коллег",  "сосед",    "звон",     "разговор",   "бесед",  "обсужд",
      "совещани", "собрани", "семь",     "родн",     "близк",
  };
  std::vector<StatementCode> about_people;
  for (const Worded& statement : ReadWords()) {
    if (statement.dichotomy != kExtraversion) continue;
    if (std::any_of(std::begin(kPeopleRoots), std::end(kPeopleRoots),
                    [&](std::string_view root) { return HasWordStartingWith(statement, root); })) {
      about_people.push_back(statement.code);
    }
  }
  EXPECT_LE(about_people.size(), 6u) << ::testing::PrintToString(about_people);
}

TEST(StatementBankTest, GivesEighteenItemsToEveryKeyLine) {
  testing::ScratchFolder folder;
  std::ifstream in(kBank, std::ios::binary);
  folder.Write(kBank, std::string((std::istreambuf_iterator<char>(in)), {}));
  testing::RecordingShowMessage shown;
  ASSERT_EQ(CreateQuestionnaire({folder.path(), 7}, shown).outcome, CreateOutcome::kDone);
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
