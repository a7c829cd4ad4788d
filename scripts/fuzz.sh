#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the `fuzz` preset) and runs each for SECONDS (default 60),
# seeded from the shipped content. Every input kept under fuzz/regressions/<harness>/ is run
# first: a finding, once mended, stays there as a regression case.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
# A finding stops the run with the harness's report; its input is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(table_csv tiled_map settings prefs save_record save_journal version_document)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=build/fuzz/work
findings=build/fuzz/findings
mkdir -p "$findings"

# Seeds: the shipped files as they stand (tables cut to their first rows, so a run spends its
# time on the cells rather than on copying long files).
seed() {
  local name=$1 dir="$work/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$name" in
    table_csv)
      # The first byte picks the sheet type, in the loader's order of sheets.
      local sheets=(VelmorraDate/HuoBiData VelmorraDate/LevelUpNeedEXP VelmorraDate/MonstersDate
                    VelmorraDate/PlayerData QuestData/Quest NPCData/JiaGongData NPCData/NPC
                    MapData/Map LanguageData/TextData LanguageData/QuestTextData
                    LanguageData/NPCTextData ItemsData/Items DiaoLuoData/DiaoLuoQLevel
                    Affixes/AllAffixes)
      local i
      for i in "${!sheets[@]}"; do
        { printf "\\x$(printf %02x "$i")"; head -n 12 "content/tables/${sheets[$i]}.csv"; } \
          >"$dir/$(basename "${sheets[$i]}").csv"
      done ;;
    tiled_map) cp content/maps/*.tmj "$dir/" ;;
    settings) cp content/settings.json "$dir/" ;;
    prefs) printf '{"BGMV_Key": 0.8, "YinXiaoV_Key": 1, "YuYan_Key": 0, "ZhenDong_Key": 1}' \
             >"$dir/prefs.json" ;;
    save_record) cp fuzz/seeds/save_record/* "$dir/" ;;
    save_journal) cp fuzz/seeds/save_journal/* "$dir/" ;;
    version_document) printf '{"BanBenID":"1.0.0"}' >"$dir/YanZheng.txt" ;;
  esac
}

for name in "${harnesses[@]}"; do
  binary=build/fuzz/fuzz/fuzz_$name
  regressions=fuzz/regressions/$name
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "fuzz: $name: $(ls "$regressions" | wc -l) regression inputs"
    "$binary" -rss_limit_mb=2048 "$regressions"/* >"$work-$name-regressions.log" 2>&1 || {
      cat "$work-$name-regressions.log"; echo "fuzz: $name fails a regression input" >&2; exit 1; }
  fi
  seed "$name"
  corpus=$work/corpus/$name
  mkdir -p "$corpus"
  echo "fuzz: $name for $seconds s"
  if ! "$binary" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" "$work/seeds/$name" \
       >"$work-$name.log" 2>&1; then
    tail -n 60 "$work-$name.log"
    echo "fuzz: $name found a fault; the input is in $findings/" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$work-$name.log" | tr '\n' ' '
  echo
done
echo "fuzz: no findings"
