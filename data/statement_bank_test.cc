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

// Opened by a relative name, so every test here reads the bank from the folder it runs in.
constexpr char kBank[] = "kavtest.dat";

// Dichotomy numbers as DichotomyOfCode gives them.
constexpr int kRationality = 0;
constexpr int kLogicEthics = 1;
constexpr int kSensingIntuition = 2;
constexpr int kExtraversion = 3;

// One line of the bank: its code as ParseStatementCode reads it, and its text as StatementText
// extracts it, still in Windows-1251.
struct Statement {
  StatementCode code;
  std::string text;
};

// Pairs come in the pair table's order. Each pair is the two lines found at one table position, in
// file order, which may put either pole first. Failures are recorded with EXPECT and reading goes
// on, so one bad entry does not hide the rest. The two Pieces are reused for every pair and copied
// out through Statement.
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
    // If the line after the first is not content, the failure names the pair by its first
    // statement's text.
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
  std::string text;  // Windows-1251, as the file holds it
  // The text in UTF-8, used only in failure messages.
  std::string shown;
  // UTF-8 words in small letters, the form in which every marker, root and word list in this file
  // is written.
  std::vector<std::string> words;
};

// The small letter of a Windows-1251 capital; any other byte as it is.
char SmallLetter(char c) {
  // Capitals in the contiguous block move up by 0x20 into the small letters, Ё is mapped on its
  // own, and Latin capitals go down as in ASCII. So "Планов" matches the marker "план".
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xC0 && byte <= 0xDF) return static_cast<char>(byte + 0x20);
  if (byte == 0xA8) return '\xB8';  // Ё
  if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte + ('a' - 'A'));
  return c;
}

// The words of a Windows-1251 text, in small letters and UTF-8. A hyphen
// splits too: "по-разному" gives "по" and "разному".
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // The appended space flushes the last word, so text ending in a letter loses nothing. Any byte
  // IsTestLetter rejects ends a word, and a run of such bytes gives no empty word. Each word is
  // lowercased while still one byte a letter, and only then converted.
  for (char c : std::string(text) + ' ') {
    if (IsTestLetter(c)) {
      word += SmallLetter(c);
    } else if (!word.empty()) {
      words.push_back(Cp1251ToUtf8(word));
      word.clear();
    }
  }
  return words;
}

Worded ToWorded(const Statement& statement) {
  // The values follow Worded's member order: code, dichotomy, Windows-1251 text, UTF-8 text,
  // words.
  return {statement.code, DichotomyOfCode(statement.code), statement.text,
          Cp1251ToUtf8(statement.text), WordsOf(statement.text)};
}

// Every pair with its first pole's statement first, whatever the file's order.
std::vector<std::pair<Worded, Worded>> ReadWordedPairs() {
  std::vector<std::pair<Worded, Worded>> pairs;
  for (const auto& [first, second] : ReadBank()) {
    // Facets and the length tally rely on this order: they test first against the first pole and
    // second against the second.
    if (IsFirstPole(first.code)) {
      pairs.emplace_back(ToWorded(first), ToWorded(second));
    } else {
      pairs.emplace_back(ToWorded(second), ToWorded(first));
    }
  }
  return pairs;
}

// Gives two statements per pair, first pole then second, so a full bank yields 144 entries.
std::vector<Worded> ReadWords() {
  std::vector<Worded> statements;
  for (auto& [first, second] : ReadWordedPairs()) {
    statements.push_back(std::move(first));
    statements.push_back(std::move(second));
  }
  return statements;
}

// This is a prefix match, so one root covers the inflected forms of a word: "план" also catches
// "планов".
bool HasWordStartingWith(const Worded& statement, std::string_view root) {
  return std::any_of(statement.words.begin(), statement.words.end(),
                     [root](const std::string& word) { return word.starts_with(root); });
}

// The length rule: the two statements of a pair differ in length by at most
// a quarter of the shorter one. Length is counted in characters of the
// statement's text, one byte each in Windows-1251.
bool LengthsAreClose(std::string_view a, std::string_view b) {
  // In whole numbers, longer ≤ 1.25 × shorter becomes 4 × longer ≤ 5 × shorter. For 20 and 25
  // characters, 100 ≤ 100 passes; for 20 and 26, 104 > 100 fails, whichever argument is the
  // longer.
  std::size_t shorter = std::min(a.size(), b.size());
  std::size_t longer = std::max(a.size(), b.size());
  return 4 * longer <= 5 * shorter;
}

// A marker is the start of a word, or of several words in a row separated by
// spaces ("к чему"), in small letters.
bool Mentions(const std::vector<std::string>& words, std::string_view marker) {
  // Splits the marker at spaces: "к чему" gives the starts "к" and "чему", and a marker without
  // spaces gives just itself. The loop ends once from steps past the end, after taking the piece
  // that reaches marker.size().
  std::vector<std::string_view> starts;
  for (std::size_t from = 0; from <= marker.size();) {
    std::size_t space = std::min(marker.find(' ', from), marker.size());
    starts.push_back(marker.substr(from, space - from));
    from = space + 1;
  }
  // Tries every window of starts.size() consecutive words, and each word must begin with its own
  // start. So "по другому" matches "по-другому", which WordsOf split at the hyphen, but "к тому,
  // чему" does not match "к чему".
  for (std::size_t i = 0; i + starts.size() <= words.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < starts.size() && all; ++k) {
      all = words[i + k].starts_with(starts[k]);
    }
    if (all) return true;
  }
  return false;
}

bool MentionsAny(const std::vector<std::string>& words,
                 const std::vector<std::string_view>& markers) {
  return std::any_of(markers.begin(), markers.end(),
                     [&](std::string_view marker) { return Mentions(words, marker); });
}

// One facet of a dichotomy that has a clear marker. A pair shows it when its
// first pole's statement mentions a marker of `first` and its second pole's
// statement one of `second`; an empty list asks nothing of its side. The
// limits count the pairs of the block that show it; docs/statement-bank.md
// gives the full count, markers or not.
struct Facet {
  std::string_view name;
  // Selects the block whose pairs are counted, compared against the first pole's statement.
  int dichotomy = kNoPole;
  std::vector<std::string_view> first = {};
  std::vector<std::string_view> second = {};
  int at_least = 0;
  // The default at_most equals the 18 pairs of a block, so a facet with only a lower limit can
  // never fail on the upper one.
  int at_most = 18;
};

bool ShowsFacet(const Facet& facet, const std::vector<std::string>& first,
                const std::vector<std::string>& second) {
  // An empty list lets its side pass, so a facet with both lists empty would be shown by every
  // pair of its block.
  return (facet.first.empty() || MentionsAny(first, facet.first)) &&
         (facet.second.empty() || MentionsAny(second, facet.second));
}

// Each shared list serves two facets. kComfort and kTimeAndForesight also meet in "comfort against
// time", and kMusicMuseumsHobbies is limited on both sides of extraversion.
const std::vector<std::string_view> kComfort = {"удоб", "уют",  "комфорт", "приятн", "вкус",
                                                "тепл", "мягк", "отдых",   "наслажд"};
const std::vector<std::string_view> kTimeAndForesight = {
    "к чему", "будущ",  "впереди", "предвид", "предугад", "станет", "станут",   "раньше",
    "прошл",  "истори", "времен",  "поверн",  "момент",   "ведёт",  "приведёт", "идёт"};
const std::vector<std::string_view> kMusicMuseumsHobbies = {
    "музык",   "музе",   "песн",     "жанр",  "исполнител", "концерт",
    "выставк", "картин", "увлечени", "хобби", "коллекци"};

// Built once, on the first call, as a function-local static, so the pointers FindFacet hands out
// stay valid for the rest of the run.
const std::vector<Facet>& Facets() {
  // An at_most of 0 forbids a facet in its block outright. A nonzero at_least names a facet its
  // block must show at least that often.
  static const std::vector<Facet> kFacets = {
      {.name = "decided ahead against on the spot",
       .dichotomy = kRationality,
       .first = {"заранее", "загодя", "наперёд", "заблаговремен", "план"},
       .at_most = 6},
      {.name = "time and foresight on the intuitive side",
       .dichotomy = kSensingIntuition,
       .second = kTimeAndForesight,
       .at_most = 7},
      {.name = "possibilities, potential and alternatives on the intuitive side",
       .dichotomy = kSensingIntuition,
       .second = {"возможн", "вариант", "перспектив", "задатк", "потенциал", "иначе", "по другому"},
       .at_least = 5},
      {.name = "force, action and resources on the sensing side",
       .dichotomy = kSensingIntuition,
       .first = {"сил", "напор", "решител", "твёрд", "энергич", "рук", "надав", "средств", "усили",
                 "практик", "действ"},
       .at_least = 6},
      {.name = "comfort on the sensing side",
       .dichotomy = kSensingIntuition,
       .first = kComfort,
       .at_most = 6},
      {.name = "comfort against time",
       .dichotomy = kSensingIntuition,
       .first = kComfort,
       .second = kTimeAndForesight,
       .at_most = 3},
      {.name = "music, museums and hobbies on the extraverted side",
       .dichotomy = kExtraversion,
       .first = kMusicMuseumsHobbies,
       .at_most = 0},
      {.name = "music, museums and hobbies on the introverted side",
       .dichotomy = kExtraversion,
       .second = kMusicMuseumsHobbies,
       .at_most = 0},
      {.name = "looking around and examining on the extraverted side",
       .dichotomy = kExtraversion,
       .first = {"вокруг", "осматр", "осмотр", "разгляд", "огляд", "рассматрив", "присматрив"},
       .at_most = 3},
      {.name = "breadth against depth, marked by the depth",
       .dichotomy = kExtraversion,
       .second = {"вглубь", "целиком", "один", "одну", "одного", "немног", "подробн", "с головой",
                  "досконал"},
       .at_most = 3},
      {.name = "relations between things or one's own standards on the introverted side",
       .dichotomy = kExtraversion,
       .second = {"связ", "сочета", "соотнос", "сравн", "сопостав", "мерк", "взгляд",
                  "относительно", "впис", "похож", "сходств", "сверя"},
       .at_least = 5},
      {.name = "likeness to the already known on the introverted side",
       .dichotomy = kExtraversion,
       .second = {"похож", "сходств", "уже знаком", "уже извест", "что я знаю"},
       .at_most = 1},
      {.name = "talk and thinking aloud on the extraverted side",
       .dichotomy = kExtraversion,
       .first = {"вслух", "проговар", "разговор", "бесед", "обсужд", "рассказыва", "собеседник",
                 "общени", "общаюсь"},
       .at_most = 0},
      {.name = "at once against first in the extraversion block",
       .dichotomy = kExtraversion,
       .first = {"сразу", "тут же", "с ходу"},
       .second = {"сначала", "прежде чем", "поначалу"},
       .at_most = 3},
      {.name = "finding out what exactly on the extraverted side",
       .dichotomy = kExtraversion,
       .first = {"именно", "выясня", "выяснить"},
       .at_most = 2},
      {.name = "a yardstick on the introverted side",
       .dichotomy = kExtraversion,
       .second = {"мерк", "мерил", "меря", "аршин"},
       .at_most = 0},
      {.name = "one's very own on the introverted side",
       .dichotomy = kExtraversion,
       .second = {"собственн"},
       .at_most = 2},
      {.name = "principles and values in the extraversion block",
       .dichotomy = kExtraversion,
       .second = {"принцип", "ценност", "убеждени"},
       .at_most = 0},
      {.name = "support against fixing, marked by the support",
       .dichotomy = kLogicEthics,
       .second = {"поддерж", "утеш", "сочувств", "посочувств", "успока", "подбодр"},
       .at_most = 1},
      {.name = "fairness and rules on the ethical side",
       .dichotomy = kLogicEthics,
       .second = {"справедлив", "правил", "поровну", "по заслугам"},
       .at_most = 0},
  };
  return kFacets;
}

// A linear search by name: the first facet with a given name wins, and nullptr means a test named
// a facet not in the list.
const Facet* FindFacet(std::string_view name) {
  for (const Facet& facet : Facets()) {
    if (facet.name == name) return &facet;
  }
  return nullptr;
}

TEST(LengthRuleTest, AllowsAQuarterOfTheShorterStatement) {
  struct Case {
    std::string a;
    std::string b;
    bool close;
  };
  // Strings go through Cp1251, so lengths are counted in Windows-1251 bytes, one per character, as
  // the bank holds them.
  const Case kCases[] = {
      {Cp1251("Я решаю утром.").str(), Cp1251("Я решаю вечером.").str(), true},
      // 20 characters against 25: a quarter exactly.
      {Cp1251("Я решаю всё заранее.").str(), Cp1251("Я решаю всё уже на месте.").str(), true},
      // 20 against 26, in either order.
      {Cp1251("Я решаю всё заранее.").str(), Cp1251("Я решаю всё там, на месте.").str(), false},
      {Cp1251("Я решаю всё там, на месте.").str(), Cp1251("Я решаю всё заранее.").str(), false},
      {Cp1251("Я иду.").str(), Cp1251("Я иду туда, куда смотрят глаза.").str(), false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LengthsAreClose(c.a, c.b), c.close)
        << Cp1251ToUtf8(c.a) << " / " << Cp1251ToUtf8(c.b);
  }
}

TEST(FacetMarkerTest, FindsEachFacetByItsWords) {
  struct Case {
    std::string_view facet;
    std::string first;  // the first pole's statement, Windows-1251
    std::string second;
    bool shows;
  };
  // A side left empty belongs to a facet whose list for that side is empty, so those empty words
  // are never examined.
  const Case kCases[] = {
      {"decided ahead against on the spot", Cp1251("Я заранее решаю, куда пойти.").str(), "", true},
      {"decided ahead against on the spot", Cp1251("Я держусь своих Планов.").str(), "", true},
      {"decided ahead against on the spot", Cp1251("Я решаю уже на месте.").str(), "", false},
      {"time and foresight on the intuitive side", "", Cp1251("Я вижу, к чему всё идёт.").str(),
       true},
      {"time and foresight on the intuitive side", "", Cp1251("Я жду подходящего момента.").str(),
       true},
      // "к чему" only as two words in a row.
      {"time and foresight on the intuitive side", "", Cp1251("Я иду к тому, чему учусь.").str(),
       false},
      {"possibilities, potential and alternatives on the intuitive side", "",
       Cp1251("Я вижу несколько возможных выходов.").str(), true},
      {"possibilities, potential and alternatives on the intuitive side", "",
       Cp1251("Я делаю всё по-другому.").str(), true},
      {"possibilities, potential and alternatives on the intuitive side", "",
       Cp1251("Я вижу, что лежит под рукой.").str(), false},
      {"force, action and resources on the sensing side", Cp1251("Я ищу, на что надавить.").str(),
       "", true},
      {"force, action and resources on the sensing side", Cp1251("Я люблю тихие вечера.").str(), "",
       false},
      {"comfort on the sensing side", Cp1251("Я ценю уют и тепло.").str(), "", true},
      {"comfort on the sensing side", Cp1251("Я ценю прочные вещи.").str(), "", false},
      {"comfort against time", Cp1251("Я думаю об уюте.").str(), Cp1251("Я думаю о будущем.").str(),
       true},
      {"comfort against time", Cp1251("Я думаю об уюте.").str(),
       Cp1251("Я думаю о возможностях.").str(), false},
      {"comfort against time", Cp1251("Я думаю о прочности.").str(),
       Cp1251("Я думаю о будущем.").str(), false},
      {"music, museums and hobbies on the extraverted side",
       Cp1251("Я слушаю музыку разных жанров.").str(), "", true},
      {"music, museums and hobbies on the introverted side", "",
       Cp1251("Я хожу в один и тот же музей.").str(), true},
      {"music, museums and hobbies on the introverted side", "",
       Cp1251("Я читаю одну книгу целиком.").str(), false},
      {"looking around and examining on the extraverted side",
       Cp1251("Я оглядываюсь по сторонам.").str(), "", true},
      {"looking around and examining on the extraverted side",
       Cp1251("Я сразу берусь за дело.").str(), "", false},
      {"breadth against depth, marked by the depth", "", Cp1251("Тема ведёт меня вглубь.").str(),
       true},
      {"breadth against depth, marked by the depth", "", Cp1251("Я ухожу в дело с головой.").str(),
       true},
      {"breadth against depth, marked by the depth", "", Cp1251("Я прислушиваюсь к себе.").str(),
       false},
      {"relations between things or one's own standards on the introverted side", "",
       Cp1251("Я смотрю, как она сочетается с остальным.").str(), true},
      {"relations between things or one's own standards on the introverted side", "",
       Cp1251("Я прислушиваюсь к себе.").str(), false},
      {"likeness to the already known on the introverted side", "",
       Cp1251("Я ищу, чем она похожа на нашу.").str(), true},
      {"likeness to the already known on the introverted side", "",
       Cp1251("Мне важно, как оно связано с уже известным.").str(), true},
      // Knowing something already is not likeness to it.
      {"likeness to the already known on the introverted side", "",
       Cp1251("Я уже знаю, чего хочу.").str(), false},
      {"talk and thinking aloud on the extraverted side",
       Cp1251("Я проговариваю мысли вслух.").str(), "", true},
      {"talk and thinking aloud on the extraverted side", Cp1251("Я люблю разговоры о деле.").str(),
       "", true},
      {"talk and thinking aloud on the extraverted side", Cp1251("Я сразу берусь за дело.").str(),
       "", false},
      {"at once against first in the extraversion block", Cp1251("Я сразу берусь за дело.").str(),
       Cp1251("Я сначала прикидываю, как быть.").str(), true},
      {"at once against first in the extraversion block", Cp1251("Я сразу берусь за дело.").str(),
       Cp1251("Я сверяю его со своим опытом.").str(), false},
      {"finding out what exactly on the extraverted side",
       Cp1251("Я выясняю, чего именно оно требует.").str(), "", true},
      {"finding out what exactly on the extraverted side", Cp1251("Я пробую его на деле.").str(),
       "", false},
      {"a yardstick on the introverted side", "", Cp1251("Я сужу, меряя его своими мерками.").str(),
       true},
      {"a yardstick on the introverted side", "", Cp1251("Я сужу, примеряя его на себя.").str(),
       false},
      {"one's very own on the introverted side", "",
       Cp1251("Я сверяю его с собственным опытом.").str(), true},
      {"one's very own on the introverted side", "", Cp1251("Я сверяю его со своим опытом.").str(),
       false},
      {"principles and values in the extraversion block", "",
       Cp1251("Я сверяю его со своими принципами.").str(), true},
      {"principles and values in the extraversion block", "",
       Cp1251("Я сверяю его с прежними правилами.").str(), false},
      {"support against fixing, marked by the support", "",
       Cp1251("Я стараюсь его поддержать.").str(), true},
      {"support against fixing, marked by the support", "",
       Cp1251("Я думаю, что он чувствует.").str(), false},
      {"fairness and rules on the ethical side", "", Cp1251("Я сужу по справедливости.").str(),
       true},
      {"fairness and rules on the ethical side", "", Cp1251("Правила я соблюдаю охотно.").str(),
       true},
      {"fairness and rules on the ethical side", "",
       Cp1251("Я сужу по тому, порядочен ли он.").str(), false},
  };
  for (const Case& c : kCases) {
    const Facet* facet = FindFacet(c.facet);
    // ASSERT stops the test at the first unknown facet name, before *facet is read.
    ASSERT_NE(facet, nullptr) << c.facet;
    EXPECT_EQ(ShowsFacet(*facet, WordsOf(c.first), WordsOf(c.second)), c.shows)
        << c.facet << ": " << Cp1251ToUtf8(c.first) << " / " << Cp1251ToUtf8(c.second);
  }
}

TEST(StatementBankTest, IsWindows1251WithCrLfLineEnds) {
  // Read in binary so that CR bytes reach the checks unchanged.
  std::ifstream in(kBank, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  // Every LF must follow a CR and every CR must precede an LF. The i > 0 and i + 1 bounds keep a
  // line-end byte at either edge of the file from indexing outside the string.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bool lf_after_cr = bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r');
    bool cr_before_lf = bytes[i] != '\r' || (i + 1 < bytes.size() && bytes[i + 1] == '\n');
    // ASSERT rather than EXPECT, so only the first bad byte is reported instead of one failure per
    // byte.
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
    // Checked before indexing pairs_of and odd_first, which have room only for real dichotomies.
    ASSERT_NE(dichotomy, kNoPole) << first.text;
    EXPECT_EQ(DichotomyOfCode(second.code), dichotomy) << first.text;
    EXPECT_NE(IsFirstPole(first.code), IsFirstPole(second.code)) << first.text;
    ++pairs_of[dichotomy];
    // Counts pairs whose file order puts the first pole first. Nine of eighteen per block means
    // each order is used equally often.
    odd_first[dichotomy] += IsFirstPole(first.code);
  }
  // 144 distinct codes whose least is 1 and greatest is 144 means the codes are exactly 1 to 144,
  // each used once.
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
      // ASSERT, because text[0] below needs at least one byte.
      ASSERT_FALSE(statement.text.empty()) << statement.code;
      // One byte a character: the limit is 100 characters.
      EXPECT_LE(statement.text.size(), 100u) << statement.code;
      auto initial = static_cast<unsigned char>(statement.text[0]);
      // The first byte must be a Windows-1251 capital, either from the block SmallLetter lowers or
      // Ё. So no statement opens with a small letter, digit or sign.
      EXPECT_TRUE((initial >= 0xC0 && initial <= 0xDF) || initial == 0xA8) << statement.code;
      // seen spans the whole bank, so the same text in two different blocks is caught too.
      EXPECT_TRUE(seen.insert(statement.text).second) << "repeated: " << statement.code;
    }
  }
}

TEST(StatementBankTest, SpeaksInTheFirstPerson) {
  static const std::set<std::string, std::less<>> kFirstPerson = {
      "я",     "мне",  "меня",  "мной", "мой",  "моя",   "моё", "мои",
      "моего", "моей", "моему", "моим", "моих", "моими", "мою"};
  for (const Worded& statement : ReadWords()) {
    // The words are lowercased by WordsOf, so a capitalised "Я" opening a statement is found as
    // "я".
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
      // Compares whole words, unlike the roots elsewhere, so "не" forbids the particle but not
      // words that merely begin with it.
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
  // Equals the 144 statements of the bank, so a root with this limit is confined to its home block
  // but never limited by count.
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
      // Every statement with the root counts towards at_most, including those in its home block,
      // and any one outside the home block also fails the dichotomy check.
      if (!HasWordStartingWith(statement, c.root)) continue;
      ++found;
      EXPECT_EQ(statement.dichotomy, c.home) << "\"" << c.root << "\" out of its block in "
                                             << statement.code << ": " << statement.shown;
    }
    EXPECT_LE(found, c.at_most) << "statements with \"" << c.root << "\"";
  }
}

// Neither pole may look the more considered by saying more.
TEST(StatementBankTest, GivesNeitherPoleTheLongerStatements) {
  // The first index counts pairs of a block where the first pole says more, the second where the
  // second pole does. With 18 pairs a block, neither may exceed 11.
  int longer[kDichotomyCount][2] = {};
  for (const auto& [first, second] : ReadWordedPairs()) {
    EXPECT_TRUE(LengthsAreClose(first.text, second.text))
        << first.code << "/" << second.code << ": " << first.shown << " / " << second.shown;
    // Equal lengths favour neither pole and count for neither.
    if (first.text.size() == second.text.size()) continue;
    ++longer[first.dichotomy][first.text.size() > second.text.size() ? 0 : 1];
  }
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    EXPECT_LE(longer[dichotomy][0], 11) << "first pole longer in dichotomy " << dichotomy;
    EXPECT_LE(longer[dichotomy][1], 11) << "second pole longer in dichotomy " << dichotomy;
  }
}

// Each block covers its dichotomy in its breadth: no one facet may carry the
// scale, and the facets it used to lack must be there.
TEST(StatementBankTest, KeepsEachFacetWithinItsLimits) {
  // Only pairs of the facet's own block are counted. showing keeps the first pole's codes so that
  // a failure lists the pairs concerned.
  auto pairs = ReadWordedPairs();
  for (const Facet& facet : Facets()) {
    std::vector<StatementCode> showing;
    for (const auto& [first, second] : pairs) {
      if (first.dichotomy == facet.dichotomy && ShowsFacet(facet, first.words, second.words)) {
        showing.push_back(first.code);
      }
    }
    EXPECT_GE(static_cast<int>(showing.size()), facet.at_least)
        << facet.name << ": " << ::testing::PrintToString(showing);
    EXPECT_LE(static_cast<int>(showing.size()), facet.at_most)
        << facet.name << ": " << ::testing::PrintToString(showing);
  }
}

// Extraversion is not sociability: only a few statements of its block may
// turn on company, guests, friends or talk.
TEST(StatementBankTest, ExtraversionBlockRarelyTurnsOnCompany) {
  // Matched as word starts, so "знаком" does not catch "незнаком", which is listed on its own.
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
  // The limit counts statements from both poles, not pairs.
  EXPECT_LE(about_people.size(), 6u) << ::testing::PrintToString(about_people);
}

TEST(StatementBankTest, GivesEighteenItemsToEveryKeyLine) {
  // Runs questionnaire creation on a copy of the shipped bank in a scratch folder, so the check
  // reads what the program actually writes.
  testing::ScratchFolder folder;
  std::ifstream in(kBank, std::ios::binary);
  folder.Write(kBank, std::string((std::istreambuf_iterator<char>(in)), {}));
  testing::RecordingShowMessage shown;
  ASSERT_EQ(CreateQuestionnaire({folder.path(), 7}, shown).outcome, CreateOutcome::kDone);
  std::string printable = *folder.Read("kavopros_h.txt");
  // Key lines are sought only after this heading, which is searched for in its Windows-1251 form
  // as the file holds it.
  std::size_t key = printable.find(Cp1251("Ключ к тесту").view());
  ASSERT_NE(key, std::string::npos);
  int key_lines = 0;
  std::size_t start = key;
  // Each ": " after the heading starts a key line that runs to the next CRLF or the end of the
  // file. Seventeen commas mean eighteen numbers. Restarting from end keeps a line from being
  // counted twice.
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
