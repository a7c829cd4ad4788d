/*
 * Shows the game's messages in three forms. Toasts and side notices come from pools: Take hands
 * out a widget, its SetTiShi or PlayTiShi call starts it, and an AddTiShi call puts it back for
 * reuse. Fixed lines are single objects that are shown again and restarted by an animator trigger.
 * Boxes stay open until closed; the modal one also keeps its state in box, and the click handlers
 * check that state before running a callback. Widgets are looked up through references on each
 * use, so an absent one is skipped while the text is still logged.
 */
#include "ui/TiShiManager.h"

#include <algorithm>

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "items/ItemClass.h"
#include "ui/TiShi_R.h"
#include "ui/UI_TiShi.h"
#include "ui/UI_TiShi_R_WenBen.h"

namespace {
TiShiManager* instance = nullptr;
}

TiShiManager* TiShiManager::Instance() {
  return instance;
}

void TiShiManager::Awake() {
  instance = this;
  Build();
}

void TiShiManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// ---- pooled prompts ----

template <class W>
W& TiShiManager::Take(std::vector<engine::Ref<W>>& pool, engine::Object& parent,
                      W& (TiShiManager::*make)()) {
  // Pool entries do not keep their widgets alive. Dropping the dead ones first guarantees that
  // front() below refers to a living widget.
  std::erase_if(pool, [](const engine::Ref<W>& r) { return !r; });
  W* w = nullptr;
  if (pool.empty()) {
    w = &(this->*make)();
  } else {
    // The widget returned longest ago is used first and leaves the pool while it is out: from a
    // pool of A and B this takes A and leaves B.
    w = pool.front().Get();
    pool.erase(pool.begin());
  }
  engine::Object& o = w->GetObject();
  // A reused widget still has the place and scale its last run ended with, so both are reset
  // before it is made visible.
  o.SetParent(&parent, false);
  o.SetLocalPosition({0, 0});
  o.SetLocalScale({1, 1});
  o.SetActive(true);
  o.SetAsLastSibling();
  return *w;
}

UI_TiShi& TiShiManager::GetTiShi() {
  return Take(tiShiPool, *fuJi, &TiShiManager::MakeTiShi);
}

TiShi_R& TiShiManager::GetTiShi_R() {
  // Both kinds of side notice share the parent fuJi_R but have separate pools, because their
  // widget types differ.
  return Take(tiShiPool_R, *fuJi_R, &TiShiManager::MakeTiShi_R);
}

UI_TiShi_R_WenBen& TiShiManager::GetTiShi_R_WenBen() {
  return Take(tiShiPool_R_WenBen, *fuJi_R, &TiShiManager::MakeTiShi_R_WenBen);
}

void TiShiManager::AddTiShi_Pool(UI_TiShi& t) {
  // Return a prompt once per Take: the pool does not look for duplicates, and a widget entered
  // twice would be handed out for two messages at once.
  tiShiPool.emplace_back(&t);
}

void TiShiManager::AddTiShiPool_R(TiShi_R& t) {
  tiShiPool_R.emplace_back(&t);
}

void TiShiManager::AddTiShiPool_R_WenBen(UI_TiShi_R_WenBen& t) {
  tiShiPool_R_WenBen.emplace_back(&t);
}

void TiShiManager::SetTiShi(const std::string& text) {
  lastTiShi = text;
  engine::Log::Info("toast: " + text);
  GetTiShi().PlayTiShi(text);
}

void TiShiManager::SetShengJiTiShi(const std::string& text) {
  shengJiTiShi = text;
  engine::Log::Info("level toast: " + text);
  // Level toasts use the same pool as plain ones, so a widget shown here in this colour at size 48
  // may carry a plain toast next.
  GetTiShi().PlayTiShi(text, engine::Color::FromBytes(255, 214, 70), 48.0f);
}

void TiShiManager::SetTiShi_R(const std::shared_ptr<ItemClass>& item, int32_t y) {
  // Without an item nothing is shown, counted or logged.
  if (!item) return;
  lastItem = item;
  lastItemCount = y;
  ++itemNoticeCount;
  engine::Log::Info("item notice: " + item->ItemName() + " (" + std::to_string(item->ItemID()) +
                    ") x" + std::to_string(y));
  GetTiShi_R().SetTiShi(item, y);
}

void TiShiManager::SetTiShi_R(const std::string& icon, float r, float g, float b, float a,
                              bool shine, const std::string& level, const std::string& title,
                              const std::string& quantity, const std::string& tip) {
  // This form counts as an item notice but leaves lastItem and lastItemCount alone, so they still
  // describe the last notice made from an item.
  ++itemNoticeCount;
  engine::Log::Info("item notice: " + title + " +" + quantity);
  GetTiShi_R().SetTiShi(icon, engine::Color{r, g, b, a}, shine, level, title, quantity, tip);
}

void TiShiManager::SetTiShi_R_WenBen(const std::string& icon, bool tanHao, const std::string& title,
                                     const std::string& content) {
  engine::Log::Info("text notice: " + title + " | " + content);
  GetTiShi_R_WenBen().SetTiShi(icon, tanHao, title, content);
}

// ---- fixed lines ----

void TiShiManager::FireLine(engine::Object* line, const char* trigger) {
  if (!line) return;
  // The line is made visible and brought to the front before its animation is triggered. Nothing
  // here hides it again.
  line->SetActive(true);
  line->SetAsLastSibling();
  if (auto* a = line->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

void TiShiManager::SetCuoWuTiShi(const std::string& text) {
  cuoWuTiShi = text;
  engine::Log::Info("error line: " + text);
  MusicManager::Se(soundpaths::kCuoWu);
  FireLine(cuoWuTiShiGO.Get(), "TanRuTiShi");
  if (engine::ui::Text* t = tiShiText.Get()) t->SetText(text);
}

void TiShiManager::SetRenWuTiShi(const std::string& text) {
  renWuTiShi = text;
  engine::Log::Info("quest line: " + text);
  if (engine::ui::Text* t = renWuTiShiText.Get()) t->SetText(text);
  FireLine(renWuTiShiGO.Get(), "Play");
}

void TiShiManager::SetTiShi_ZS(const std::string& title, const std::string& content, float r,
                               float g, float b, float a) {
  engine::Log::Info("corner notice: " + title + " | " + content);
  if (engine::ui::Text* t = ZuoShangText_00.Get()) t->SetText(title);
  if (engine::ui::Text* t = ZuoShangText_01.Get()) {
    t->SetText(content);
    t->color = engine::Color{r, g, b, a};
  }
  FireLine(zuoShangGO.Get(), "Play");
}

// ---- boxes ----

float TiShiManager::GetGaoDu(int s) const {
  // The box grows by 60 for each full 20 characters above 160, up to HMax. The division is between
  // integers: 179 characters still give HMin, 180 give HMin + 60, and 205 give HMin + 120, since
  // 45 / 20 is 2.
  if (s < 160) return HMin;
  return std::min(HMax, HMin + static_cast<float>((s - 160) / 20) * 60.0f);
}

engine::Vec2 TiShiManager::GetPingMuSize() const {
  return engine::Platform::ScreenSize();
}

void TiShiManager::YinCang(engine::Object& o) {
  o.SetActive(false);
}

void TiShiManager::SetWenBenTiShi(const std::string& title, const std::string& content) {
  engine::Log::Info("text box: " + title + " | " + content);
  if (engine::ui::RectTransform* rt = WenBenUIRT.Get()) {
    // The height follows the number of characters, not content.size(), which counts bytes and
    // would make boxes with Chinese text too tall.
    rt->SetSize({Kuan, GetGaoDu(engine::ui::CharacterCount(content))});
  }
  if (engine::Object* o = wenBenTiShiGO.Get()) {
    o->SetActive(true);
    o->SetAsLastSibling();
  }
  if (engine::ui::Text* t = wenBenBiaoTiText.Get()) t->SetText(title);
  if (engine::ui::Text* t = wenBenNeiRongText.Get()) t->SetText(content);
}

void TiShiManager::CloseWenBenTiShi() {
  if (engine::Object* o = wenBenTiShiGO.Get()) o->SetActive(false);
}

bool TiShiManager::IsWenBenShown() const {
  // The reference is tested first, because the box object may not exist.
  return wenBenTiShiGO && wenBenTiShiGO->ActiveSelf();
}

void TiShiManager::ShowBox(const std::string& title, const std::string& content) {
  // Fills in what all modal boxes share. The buttons, their flags and the callbacks are left to
  // the calling overload, which must set them afterwards, or those of the previous box would stay
  // in force.
  box.open = true;
  box.title = title;
  box.content = content;
  engine::Log::Info("modal box: " + title + " | " + content);
  if (engine::ui::RectTransform* rt = QiangZhiTiShiRT.Get()) {
    rt->SetSize({Kuan, GetGaoDu(engine::ui::CharacterCount(content))});
  }
  if (engine::Object* o = qiangZhiTiShi.Get()) {
    o->SetActive(true);
    o->SetAsLastSibling();
  }
  if (engine::ui::Text* t = qiangZhiBiaoTiText.Get()) t->SetText(title);
  if (engine::ui::Text* t = qiangZhiNeiRongText.Get()) t->SetText(content);
}

namespace {

// Shows or hides one modal button with its label; a lone right button sits in the middle.
void ShowButton(engine::ui::Button* b, engine::ui::Text* label, bool shown, const std::string& text,
                float x) {
  if (!b) return;
  b->GetObject().SetActive(shown);
  // A pair of buttons sits at -170 and 170; a lone right button is passed 0.
  engine::ui::RectOf(b->GetObject()).SetAnchoredPosition({x, 80.0f});
  if (label && shown) label->SetText(text);
}

}  // namespace

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content) {
  ShowBox(title, content);
  // Callbacks of an earlier box stay stored, but with both flags false the click handlers do not
  // run them. A box without buttons stays until CloseQiangZhiTiShi is called.
  box.leftShown = box.rightShown = false;
  ShowButton(myButton_L.Get(), nullptr, false, "", -170);
  ShowButton(myButton_R.Get(), nullptr, false, "", 170);
}

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content,
                                    const std::string& rightLabel, ButtonCallBack right) {
  ShowBox(title, content);
  // The left callback is not cleared here; this flag is what keeps an old one from running.
  box.leftShown = false;
  box.rightShown = true;
  box.rightLabel = rightLabel;
  buttonCallBack_R = std::move(right);
  ShowButton(myButton_L.Get(), nullptr, false, "", -170);
  ShowButton(myButton_R.Get(), ButtonText_R.Get(), true, rightLabel, 0);
}

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content,
                                    const std::string& leftLabel, ButtonCallBack left,
                                    const std::string& rightLabel, ButtonCallBack right) {
  ShowBox(title, content);
  box.leftShown = box.rightShown = true;
  box.leftLabel = leftLabel;
  box.rightLabel = rightLabel;
  buttonCallBack_L = std::move(left);
  buttonCallBack_R = std::move(right);
  ShowButton(myButton_L.Get(), ButtonText_L.Get(), true, leftLabel, -170);
  ShowButton(myButton_R.Get(), ButtonText_R.Get(), true, rightLabel, 170);
}

void TiShiManager::CloseQiangZhiTiShi() {
  // Closing twice is harmless: the second call finds box.open false and logs nothing.
  if (box.open) engine::Log::Info("modal box closed: " + box.title);
  box.open = false;
  if (engine::Object* o = qiangZhiTiShi.Get()) o->SetActive(false);
}

void TiShiManager::OnClick_L() {
  // A click does not close the box; the callback has to call CloseQiangZhiTiShi if it should go
  // away.
  if (!box.open || !box.leftShown || !buttonCallBack_L) return;
  // If the callback opens another box, SetQiangZhiTiShi assigns to buttonCallBack_L. Running the
  // copy keeps the function and its captures alive until it returns.
  auto callback = buttonCallBack_L;  // the callback may replace the stored one
  callback();
}

void TiShiManager::OnClick_R() {
  if (!box.open || !box.rightShown || !buttonCallBack_R) return;
  // Copied for the same reason as in OnClick_L.
  auto callback = buttonCallBack_R;
  callback();
}

// ---- save indicator ----

void TiShiManager::SetSaveTiShi(bool b) {
  if (engine::Object* o = SaveTiShiGO.Get()) o->SetActive(b);
}

bool TiShiManager::IsSaveShown() const {
  // ActiveSelf reads the object's own switch, the one SetSaveTiShi sets, whatever the state of its
  // parents.
  return SaveTiShiGO && SaveTiShiGO->ActiveSelf();
}
