/*
 * Checks the answer sheet header and the four-byte code records: that fixed byte groups decode to
 * the expected signed values, and that records written by AppendCodeRecord read back the same
 * through DecodeCodeRecord.
 */
#include "model/answer_sheet_format.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(AnswerSheetFormatTest, HeaderIsThreeCommentsWithTheirEmptyLines) {
  std::string_view header = AnswerSheetHeader();
  EXPECT_TRUE(header.starts_with(Cp1251(";Определение соционического типа").view()));
  EXPECT_TRUE(header.ends_with(Cp1251("перед ложными\n\n\n").view()));
  // The header holds six line feeds in all, and the last three follow its final text.
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 6);
}

TEST(AnswerSheetFormatTest, CodeRecordsAreLittleEndianSigned) {
  const unsigned char records[][4] = {
      {1, 0, 0, 0}, {0x90, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}, {0, 1, 0, 0x80}};
  EXPECT_EQ(DecodeCodeRecord(records[0]), 1);
  EXPECT_EQ(DecodeCodeRecord(records[1]), 144);
  EXPECT_EQ(DecodeCodeRecord(records[2]), -1);
  // The top byte 0x80 sets the sign bit, so 0x80000100 is INT32_MIN plus the 256 that 0x01 in the
  // second byte adds.
  EXPECT_EQ(DecodeCodeRecord(records[3]), INT32_MIN + 256);
}

TEST(AnswerSheetFormatTest, CodeRecordsReadBackAsWritten) {
  std::string records;
  for (StatementCode code : {1, 144, -2, INT32_MIN + 256}) AppendCodeRecord(code, records);
  // -2 is 0xFFFFFFFE in two's complement, written with its low byte first.
  EXPECT_EQ(records, std::string("\x01\0\0\0"
                                 "\x90\0\0\0"
                                 "\xFE\xFF\xFF\xFF"
                                 "\0\x01\0\x80",
                                 16));
  auto bytes = reinterpret_cast<const unsigned char*>(records.data());
  // Each record takes four bytes here, so the third and fourth records start at offsets 8 and 12.
  EXPECT_EQ(DecodeCodeRecord(bytes + 2 * kCodeRecordSize), -2);
  EXPECT_EQ(DecodeCodeRecord(bytes + 3 * kCodeRecordSize), INT32_MIN + 256);
}

}  // namespace
}  // namespace typetest
