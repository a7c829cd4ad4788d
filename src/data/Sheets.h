#pragma once

// Every sheet of the eight workbooks, in one list the loader walks, and the named sheet
// types the rest of the game uses.

#include "data/Sheet.h"
#include "data/rows/AllAffixes.h"
#include "data/rows/DiaoLuoQLevel.h"
#include "data/rows/HuoBiData.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "data/rows/LevelUpNeedEXP.h"
#include "data/rows/Map.h"
#include "data/rows/MonstersDate.h"
#include "data/rows/NPC.h"
#include "data/rows/PlayerData.h"
#include "data/rows/Quest.h"
#include "data/rows/TextData.h"

namespace tables {

template <class... Rows>
struct RowList {};

/// All sheets, in the order they are loaded and reported.
using AllRows =
    RowList<HuoBiData, LevelUpNeedEXP, MonstersDate, PlayerData, Quest, JiaGongData, NPC, Map,
            TextData, QuestTextData, NPCTextData, Items, DiaoLuoQLevel, AllAffixes>;

}  // namespace tables

using VelmorraDate_HuoBiData_Sheet = tables::Sheet<tables::HuoBiData>;
using VelmorraDate_LevelUpNeedEXP_Sheet = tables::Sheet<tables::LevelUpNeedEXP>;
using VelmorraDate_MonstersDate_Sheet = tables::Sheet<tables::MonstersDate>;
using VelmorraDate_PlayerData_Sheet = tables::Sheet<tables::PlayerData>;
using QuestData_Quest_Sheet = tables::Sheet<tables::Quest>;
using NPCData_JiaGongData_Sheet = tables::Sheet<tables::JiaGongData>;
using NPCData_NPC_Sheet = tables::Sheet<tables::NPC>;
using MapData_Map_Sheet = tables::Sheet<tables::Map>;
using LanguageData_TextData_Sheet = tables::Sheet<tables::TextData>;
using LanguageData_QuestTextData_Sheet = tables::Sheet<tables::QuestTextData>;
using LanguageData_NPCTextData_Sheet = tables::Sheet<tables::NPCTextData>;
using ItemsData_Items_Sheet = tables::Sheet<tables::Items>;
using DiaoLuoData_DiaoLuoQLevel_Sheet = tables::Sheet<tables::DiaoLuoQLevel>;
using Affixes_AllAffixes_Sheet = tables::Sheet<tables::AllAffixes>;
