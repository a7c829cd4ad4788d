#pragma once

class ContentReport;
namespace tables {
class TableLoader;
}

/// Affix rows the rolls cannot use: no property, fewer second ranges than properties, a
/// property kind that is not one of the 120 names. One `path:row:column: what` line each.
void CheckAffixContent(const tables::TableLoader& tables, ContentReport& report);

/// Text keys the item and affix rows need (item, category, class, effect, affix and property
/// kind names, and the fixed labels of item descriptions) that the general text table lacks,
/// or holds without a text in some language: one line per key and language, at the first row
/// that needs the key.
void CheckItemTextKeys(const tables::TableLoader& tables, ContentReport& report);

/// The items the game hands out by number: gold 999, experience 998, decomposition
/// material 200100.
void CheckRequiredItems(const tables::TableLoader& tables, ContentReport& report);

/// All three checks, for `--check-content`.
void CheckItemContent(const tables::TableLoader& tables, ContentReport& report);
