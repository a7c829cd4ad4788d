// Lines up every monster kind and every gatherable kind of the content, each above its
// English name, the way the game draws them, and writes the frame:
// `art_gallery OUT.png [CONTENT_DIR]`. For looking at the creature art in one picture.
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/presentation/Presentation.h"
#include "data/ExcelDataManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

// Falls back to the key itself, so a kind without a text row still gets a readable label that
// shows which key is missing.
std::string English(const std::string& key) {
  const tables::TextData* row = ExcelDataManager::Instance().Get<tables::TextData>(key);
  return row ? row->English() : key;
}

struct Entry {
  std::string path, name;
};

// Monsters come first in table order, then gatherables in the order the maps first mention them.
// This order decides the cells in the picture.
std::vector<Entry> Entries() {
  std::vector<Entry> out;
  const ExcelDataManager& data = ExcelDataManager::Instance();
  for (const tables::MonstersDate& m : data.GetList<tables::MonstersDate>()) {
    const std::string id = std::to_string(m.ID());
    out.push_back({"GuaiWuSprites/Guai_" + id, English("GName_" + id)});
  }
  std::set<int32_t> seen;
  auto gatherable = [&](int32_t id) {
    // The same gatherable can be listed on several maps; insert reports false for an id already
    // seen, so each gets one cell.
    if (!seen.insert(id).second) return;
    const std::string n = std::to_string(id);
    out.push_back({"CaiJiWu/CaiJi_" + n, English("CaiJiName_" + n)});
  };
  for (const tables::Map& map : data.GetList<tables::Map>()) {
    for (const auto& s : map.Kuang()) gatherable(s.id);
    for (const auto& s : map.Cao()) gatherable(s.id);
    for (const auto& s : map.Yu()) gatherable(s.id);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: art_gallery OUT.png [CONTENT_DIR]\n";
    return 2;
  }
  const std::filesystem::path content = argc > 2 ? argv[2] : VELMORRA_CONTENT_DIR;
  try {
    ExcelDataManager::Instance().Load(content);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  const std::vector<Entry> entries = Entries();
  const int columns = 8;
  // Rounds up so a part-filled last row counts: 17 entries give (17 + 7) / 8 = 3 rows, 16 give 2.
  const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
  const float cellW = 44, cellH = 52;

  engine::Runtime& rt = engine::Runtime::Instance();
  presentation::Options options;
  options.headless = true;
  // Cells are measured in world units and drawn at four pixels a unit, so the picture is 8 * 44 *
  // 4 = 1408 pixels wide.
  options.width = static_cast<int>(columns * cellW * 4);
  // At least one row is assumed, so content without entries does not ask for a picture of zero
  // height.
  options.height = static_cast<int>(std::max(rows, 1) * cellH * 4);
  options.artRoot = content / "art";
  if (!presentation::Open(rt, options)) return 1;

  engine::Scene& scene = rt.StartScene();
  auto* camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera2D>();
  // The orthographic size is half the visible height. Three rows are 156 units high, giving 78
  // here and 624 pixels above, which keeps the four pixels a unit.
  camera->SetOrthographicSize(std::max(rows, 1) * cellH * 0.5f);
  camera->SetBackground(engine::Color::FromBytes(74, 96, 66));
  // The grid starts at the origin and grows right and down, with y up, so its middle has a
  // negative y.
  camera->GetObject().SetPosition({columns * cellW * 0.5f, -rows * cellH * 0.5f});
  for (size_t i = 0; i < entries.size(); ++i) {
    const float x = (static_cast<int>(i) % columns + 0.5f) * cellW;
    // The integer division gives the row. Entry 9 lands in column 1, row 1, at x = 66 and y = -52
    // - 37.44 = -89.44; the sprite's origin sits low in the cell, leaving room above it for the
    // body and 14.56 units below for the name.
    const float y = -(static_cast<int>(i) / columns) * cellH - cellH * 0.72f;
    engine::Object& cell = scene.CreateObject("Kind");
    cell.SetPosition({x, y});
    auto* body = cell.AddComponent<engine::SpriteRenderer>();
    body->SetPath(entries[i].path);
    engine::Object& label = scene.CreateObject("Name", &cell);
    label.SetLocalPosition({0, -6});
    auto* text = label.AddComponent<engine::TextRenderer>();
    text->SetFontSize(4.5f);
    text->SetText(entries[i].name);
  }
  rt.ResetClock();
  // Nothing here moves, so one frame is enough, but it must be drawn before the screenshot is
  // taken.
  presentation::FrameStep(rt);
  const bool saved = presentation::SaveScreenshot(rt, argv[1]);
  // The runtime goes only after the screenshot, which still uses it; the result is kept in `saved`
  // for the exit code.
  engine::Runtime::ResetInstance();
  return saved ? 0 : 1;
}
