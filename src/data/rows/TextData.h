#pragma once

#include "data/TableRow.h"

namespace tables {

/// One displayed text in the five languages, in the order of the Language values 0 to 4.
/// The three text sheets share this layout.
#define VELMORRA_TEXT_COLUMNS(COL)     \
  COL(std::string, ID)                 \
  COL(std::string, Chinese)            \
  COL(std::string, ChineseTraditional) \
  COL(std::string, English)            \
  COL(std::string, Japanese)           \
  COL(std::string, Korean)
VELMORRA_TABLE_ROW(TextData, "LanguageData", VELMORRA_TEXT_COLUMNS, std::string, ID)
VELMORRA_TABLE_ROW(QuestTextData, "LanguageData", VELMORRA_TEXT_COLUMNS, std::string, ID)
VELMORRA_TABLE_ROW(NPCTextData, "LanguageData", VELMORRA_TEXT_COLUMNS, std::string, ID)

}  // namespace tables
