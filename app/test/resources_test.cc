/*
 * Reads the program's compiled resources through the module handle and compares them with fixed
 * expectations. The checks cover both dialog templates field by field, the language of each
 * resource, the two images of the main icon decoded from their bitmap bytes, and the version
 * block. ReadDialogTemplate and ResourceLanguages do the parsing, while the icon decoding here
 * walks the group header to each image's resource id.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "app/framework/program_path.h"
#include "app/resource.h"
#include "app/test/dialog_template.h"

namespace typetest::testing {
namespace {

constexpr LANGID kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// Class names given as ordinals, the form a dialog template uses for predefined control classes.
const NameOrNumber kButton = L"#128";
const NameOrNumber kStatic = L"#130";

// Resources are looked up in the executable of the running process.
HMODULE Program() { return GetModuleHandleW(nullptr); }

TEST(ResourcesTest, MainDialogTemplate) {
  DialogTemplate expected{
      .extended = true,
      .help_id = 0,
      .style = 0x90C800C0,
      .ex_style = 0x00040000,
      .units = {0, 0, 252, 114},
      .menu = L"",
      .window_class = L"",
      .caption = L"Определение соционического типа по тесту Р. Мойстера",
      .point_size = 8,
      .weight = 0,
      .italic = 0,
      .charset = DEFAULT_CHARSET,
      .font = L"MS Sans Serif",
      .controls = {
          {0x50010000, 0, {79, 19, 92, 24}, IDC_CREATE_QUESTIONNAIRE, kButton, L"Создать опросник"},
          {0x50012000,
           0,
           {79, 56, 92, 24},
           IDC_DETERMINE_TYPE,
           kButton,
           L"Определить соционический тип"},
          {0x50010000, 0, {195, 93, 50, 14}, IDCANCEL, kButton, L"Выход"},
      }};
  // The whole template, controls included, must be equal, so any changed style bit, size, id or
  // text fails here.
  EXPECT_EQ(ReadDialogTemplate(Program(), IDD_MAIN_DIALOG), expected);
}

TEST(ResourcesTest, AboutBoxTemplate) {
  DialogTemplate expected{
      .extended = false,
      .help_id = 0,
      .style = 0x80C800C0,
      .ex_style = 0,
      .units = {0, 0, 203, 49},
      .menu = L"",
      .window_class = L"",
      .caption = L"О программе",
      .point_size = 8,
      .weight = 0,
      .italic = 0,
      .charset = 0,
      .font = L"MS Sans Serif",
      .controls = {
          {0x50000003, 0, {7, 7, 21, 20}, IDC_STATIC, kStatic, L"#128"},
          {0x50020080, 0, {38, 7, 119, 8}, IDC_STATIC, kStatic, L"Автор:"},
          {0x50020000, 0, {38, 18, 119, 8}, IDC_STATIC, kStatic, L"Команда TypeTest, 2026"},
          {0x50030001, 0, {146, 28, 50, 14}, IDOK, kButton, L"OK"},
      }};
  EXPECT_EQ(ReadDialogTemplate(Program(), IDD_ABOUTBOX), expected);
}

TEST(ResourcesTest, LanguagesOfTheResources) {
  const std::vector<LANGID> russian = {kRussian};
  EXPECT_EQ(ResourceLanguages(Program(), RT_DIALOG, IDD_MAIN_DIALOG), russian);
  EXPECT_EQ(ResourceLanguages(Program(), RT_DIALOG, IDD_ABOUTBOX), russian);
  EXPECT_EQ(ResourceLanguages(Program(), RT_GROUP_ICON, IDR_MAINFRAME), russian);
  // String resources are stored in blocks of sixteen with block id = id / 16 + 1. For example, an
  // id of 101 would lie in block 7.
  EXPECT_EQ(ResourceLanguages(Program(), RT_STRING, IDS_ABOUTBOX / 16 + 1), russian);
  // Only the version resource is expected in US English, matching its translation entry checked
  // below.
  EXPECT_EQ(ResourceLanguages(Program(), RT_VERSION, 1), std::vector<LANGID>{kUsEnglish});
}

#pragma pack(push, 2)
// One entry of a group-icon resource. Packing to 2 bytes makes it 14 bytes, so an array of entries
// can be laid directly over the resource data.
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bits_per_pixel;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// The colours one icon image uses, and whether its mask leaves every pixel
// opaque.
struct IconImage {
  int width = 0;
  int bits_per_pixel = 0;
  std::set<int> colours;
  bool opaque = true;
};

// Decodes a 4-bit icon image from its resource bytes, laid out as a BITMAPINFOHEADER, a 16-entry
// palette, the colour rows and then the 1-bit mask rows.
IconImage ReadIconImage(WORD id) {
  HRSRC found = FindResourceW(Program(), MAKEINTRESOURCEW(id), RT_ICON);
  auto data = static_cast<const BYTE*>(LockResource(LoadResource(Program(), found)));
  auto header = reinterpret_cast<const BITMAPINFOHEADER*>(data);
  IconImage image{header->biWidth, header->biBitCount, {}, true};
  // Rows are padded to 32 bits. A 32-pixel row at 4 bits takes (128 + 31) / 32 * 4 = 16 bytes and
  // a 16-pixel row 8 bytes, while a 1-bit mask row takes 4 bytes at either width.
  int row_bytes = ((image.width * 4 + 31) / 32) * 4;
  int mask_row_bytes = ((image.width + 31) / 32) * 4;
  // The palette is skipped at a fixed 16 entries, which fits the 4-bit images the test expects.
  const BYTE* pixels = data + header->biSize + 16 * sizeof(RGBQUAD);
  // Both loops run to the width, so the image is read as square.
  for (int row = 0; row < image.width; ++row) {
    for (int x = 0; x < image.width; ++x) {
      BYTE pair = pixels[row * row_bytes + x / 2];
      // Each byte holds two pixels, the left one in the high nibble, and the palette index itself
      // is recorded as the colour.
      image.colours.insert(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
  }
  const BYTE* mask = pixels + image.width * row_bytes;
  // A zero mask bit leaves its pixel opaque, so the image counts as opaque only if every mask
  // byte, padding included, is zero.
  for (int i = 0; i < image.width * mask_row_bytes; ++i) image.opaque &= mask[i] == 0;
  return image;
}

TEST(ResourcesTest, IconHasTwoOpaqueSixteenColourImages) {
  HRSRC found = FindResourceW(Program(), MAKEINTRESOURCEW(IDR_MAINFRAME), RT_GROUP_ICON);
  ASSERT_NE(found, nullptr);
  auto group = static_cast<const BYTE*>(LockResource(LoadResource(Program(), found)));
  // A group starts with three WORDs, the last one being the image count, and the entries follow
  // directly.
  ASSERT_EQ(reinterpret_cast<const WORD*>(group)[2], 2);
  auto entries = reinterpret_cast<const IconGroupEntry*>(group + 3 * sizeof(WORD));

  // Palette indices, not RGB values: the test takes index 0 as black and index 15 as white.
  constexpr int kBlack = 0, kWhite = 15;
  // The first entry is taken as the large image and the second as the small one.
  IconImage large = ReadIconImage(entries[0].id);
  EXPECT_EQ(large.width, 32);
  EXPECT_EQ(large.bits_per_pixel, 4);
  EXPECT_EQ(large.colours, (std::set<int>{kBlack, kWhite})) << "a black outline on white";
  EXPECT_TRUE(large.opaque);

  IconImage small = ReadIconImage(entries[1].id);
  EXPECT_EQ(small.width, 16);
  EXPECT_EQ(small.bits_per_pixel, 4);
  EXPECT_GT(small.colours.size(), 2u) << "a picture in several colours";
  EXPECT_TRUE(small.opaque);
}

TEST(ResourcesTest, VersionIs1001) {
  std::wstring program = ProgramPath();
  std::vector<BYTE> info(GetFileVersionInfoSizeW(program.c_str(), nullptr));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  // The root block gives the fixed info. Each version is two DWORDs of two 16-bit parts, so
  // 0x00010000 and 0x00000001 read as 1, 0 and 0, 1.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

  wchar_t* text = nullptr;
  // The block name is the language and code page in hex, 0409 and 04B0; 0x04B0 is 1200, the code
  // page the translation must list.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\FileVersion",
                             reinterpret_cast<void**>(&text), &size));
  EXPECT_EQ(std::wstring(text), L"1, 0, 0, 1");

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &size));
  // One translation is a language WORD followed by a code-page WORD, 4 bytes in all.
  ASSERT_EQ(size, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1200);
}

}  // namespace
}  // namespace typetest::testing
