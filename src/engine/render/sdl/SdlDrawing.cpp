// The world part of a frame: gathering what a camera sees, sorting it, drawing it, and the
// darkness mask.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Interpolation.h"
#include "engine/render/Light2D.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/RichText.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TileLayerRenderer.h"

namespace engine {

// Carries one thing to draw from gathering to drawing. CollectItems makes the items and sorts them
// into painting order, FindHiddenTiles walks that order backwards to fill `hidden`, and DrawCamera
// hands them to DrawItem, with the darkness drawn between the layers below sorting::kText and the
// rest. `source` is a plain pointer that DrawItem casts by `kind` and `renderer`, so both must
// match the component's real type. Pictures first try a blit that may refuse, with an SDL copy as
// the fallback.
struct SdlRenderDevice::Item {
  enum class Kind { Sprite, Text, Tiles } kind = Kind::Sprite;
  int layer = 0;
  float yKey = 0.0f;
  const void* group = nullptr;
  int order = 0;
  int seq = 0;
  const Behaviour* source = nullptr;
  bool renderer = false;  // the source is a SpriteRenderer or a TextRenderer
  Vec2 position;  // world position to draw at (interpolated)
  int hidden = -1;  // tiles: which of tileHidden_ says the cells later opaque tiles cover
};

// The cells of a tile layer the camera sees.
struct SdlRenderDevice::TileRange {
  // Both ends are inclusive, so the defaults describe an empty range. A grid out of view gives x1
  // < x0 or y1 < y0, which loops skip and Cells() counts as 0.
  int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  int Width() const { return x1 - x0 + 1; }
  // Row by row from the range's own corner, not the grid's: with x 2..5 and y 1..3, cell (3, 2) is
  // 1 * 4 + 1 = 5, and Cells() is 12.
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y - y0) * static_cast<size_t>(Width()) + static_cast<size_t>(x - x0);
  }
  size_t Cells() const { return x1 < x0 || y1 < y0 ? 0 : Index(x1, y1) + 1; }
};

namespace {

// Degrees in one radian: dividing by it turns degrees into the radians std::cos takes.
constexpr float kDeg = 57.29578f;

// Clamps before scaling, so tints and alphas multiplied past 1 saturate instead of wrapping round;
// 0.5 gives 127.5 and rounds to 128.
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Per frame: the sort group and the interpolation offset of each object, found once. The
// objects that carry a sort group or an interpolation come from the runtime's kept queries,
// so walking up the parents asks a table instead of casting every component.
struct Anchors {
  struct Found {
    const Object* group;
    Vec2 offset;
  };
  float alpha = 1.0f;
  // Set this and `alpha` before the first call of Of: its results are cached, so a later change
  // would not reach objects already looked up.
  bool interpolate = false;
  std::unordered_set<const Object*> groups;
  std::unordered_map<const Object*, const Interpolated*> moving;  // the first on each object
  std::unordered_map<const Object*, Found> cache;

  explicit Anchors(const Runtime& runtime) {
    for (const SortGroup* g : runtime.FindComponents<SortGroup>(true)) groups.insert(&g->GetObject());
    for (const Interpolated* ip : runtime.FindComponents<Interpolated>(true)) {
      // emplace leaves an existing entry alone, so the first enabled one on an object wins.
      if (ip->IsActiveAndEnabled()) moving.emplace(&ip->GetObject(), ip);
    }
  }

  // Climbs from the object to its ancestors and takes the nearest sort group and the nearest
  // interpolated object, which may be two different ones. The climb stops once both are found;
  // without interpolation the offset counts as found from the start and stays zero.
  Found Of(const Object* o) {
    if (auto it = cache.find(o); it != cache.end()) return it->second;
    Found f{nullptr, {}};
    bool haveOffset = !interpolate;
    for (const Object* a = o; a && (!f.group || !haveOffset); a = a->Parent()) {
      if (!f.group && groups.contains(a)) f.group = a;
      if (!haveOffset) {
        if (auto it = moving.find(a); it != moving.end()) {
          // How far the ancestor is drawn from where it stands, to be added to the child's own
          // position: an ancestor at x 10 rendered at 9.5 gives -0.5, so a child at 12 is drawn at
          // 11.5. Offsets of ancestors further up are not added.
          f.offset = it->second->RenderPosition(alpha) - a->Position();
          haveOffset = true;
        }
      }
    }
    cache.emplace(o, f);
    return f;
  }
};

// Other layers keep a yKey of 0, which leaves their order to the group, the sorting order and the
// order of gathering.
bool YSorted(int layer) {
  return layer == sorting::kWorld;
}

}  // namespace

// Appends what the camera may show to `out` and sorts the whole vector, so the caller passes an
// empty one. Tile layers are added without a view test, as VisibleTiles later cuts them down to
// the cells on screen.
void SdlRenderDevice::CollectItems(Runtime& runtime, const Camera2D& camera, int w, int h,
                                   std::vector<Item>& out) {
  Anchors anchors(runtime);
  if (auto* ip = runtime.FindService<Interpolation>()) {
    anchors.interpolate = true;
    anchors.alpha = ip->Alpha();
  }
  const float zoom = camera.Zoom(h);
  const Vec2 c = camera.ViewCenter(w, h);
  // Half the view in world units plus the margin: 640 pixels at zoom 2 give 160 + 64 = 224. The
  // test below compares an object's position, not its picture's edges, so the margin is how far
  // outside the view that position may lie.
  const float halfW = w * 0.5f / zoom + 64.0f,
              halfH = h * 0.5f / zoom + 64.0f;  // margin: big props
  int seq = 0;
  // Which sprites and labels are renderers, from the kept queries: no cast per item.
  std::unordered_set<const Behaviour*> renderers;
  for (const SpriteRenderer* r : runtime.FindComponents<SpriteRenderer>()) renderers.insert(r);
  // Gathered under the same condition as the label loop below, the one place that looks them up.
  if (camera.DrawsText()) {
    for (const TextRenderer* r : runtime.FindComponents<TextRenderer>()) renderers.insert(r);
  }
  for (Sprite* s : runtime.FindComponents<Sprite>()) {
    if (!s->Enabled() || !s->Visible() || s->Path().empty()) continue;
    if (!camera.Sees(s->GetObject().Layer())) continue;
    const Anchors::Found f = anchors.Of(&s->GetObject());
    const Vec2 p = s->GetObject().Position() + f.offset;
    if (std::fabs(p.x - c.x) > halfW || std::fabs(p.y - c.y) > halfH) continue;
    const bool isRenderer = renderers.contains(s);
    // The static_cast is valid because the set holds nothing but pointers that came from the
    // renderer queries; a plain Sprite gets nullptr and the defaults.
    auto* sr = isRenderer ? static_cast<SpriteRenderer*>(s) : nullptr;
    Item item;
    item.kind = Item::Kind::Sprite;
    item.renderer = isRenderer;
    item.layer = sr ? sr->SortingLayer() : sorting::kWorld;
    // Parts of a group sort by the group's height instead of their own, so a raised arm does not
    // slip behind another figure while the body stays in front.
    const float groupY = f.group ? f.group->Position().y + f.offset.y : p.y;
    // World y grows upwards, so it is negated to paint what stands higher first: y 10 gives -10
    // and comes before y 2 with -2. Texts and tile layers keep 0 and would sort on the world layer
    // as if they stood at y 0.
    item.yKey = YSorted(item.layer) ? -groupY : 0.0f;
    item.group = f.group;
    item.order = s->SortingOrder();
    item.seq = seq++;
    item.source = s;
    item.position = p;
    out.push_back(item);
  }
  if (camera.DrawsText()) {
    for (Label* l : runtime.FindComponents<Label>()) {
      if (!l->Enabled() || l->Text().empty()) continue;
      const bool isRenderer = renderers.contains(l);
      auto* tr = isRenderer ? static_cast<TextRenderer*>(l) : nullptr;
      // Screen-space texts have no place in the world order; DrawCamera draws them itself at the
      // very end.
      if (tr && tr->ScreenSpace()) continue;
      const Vec2 p = l->GetObject().Position() + anchors.Of(&l->GetObject()).offset;
      if (std::fabs(p.x - c.x) > halfW || std::fabs(p.y - c.y) > halfH) continue;
      Item item;
      item.kind = Item::Kind::Text;
      item.renderer = isRenderer;
      item.layer = tr ? tr->SortingLayer() : sorting::kText;
      item.order = tr ? tr->SortingOrder() : 0;
      item.seq = seq++;
      item.source = l;
      item.position = p;
      out.push_back(item);
    }
  }
  for (TileLayerRenderer* t : runtime.FindComponents<TileLayerRenderer>()) {
    if (!t->Enabled()) continue;
    Item item;
    item.kind = Item::Kind::Tiles;
    item.layer = t->sortingLayer;
    item.order = t->sortingOrder;
    item.seq = seq++;
    item.source = t;
    item.position = t->TopLeft();
    out.push_back(item);
  }
  // Comparing the group before the order keeps two groups at the same height from interleaving
  // their parts. std::less is used because a plain < on unrelated pointers has no specified
  // result. std::sort is not stable, so the unique `seq` settles the remaining ties; without it
  // equal items could swap between frames and flicker.
  std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.yKey != b.yKey) return a.yKey < b.yKey;
    if (a.group != b.group) return std::less<const void*>()(a.group, b.group);
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
}

// Draws one camera's picture: background, world, darkness, texts, then screen-space texts. The
// order of calls matters: FindHiddenTiles needs the sorted list, and the first loop relies on it
// too, since it stops at the first item of layer kText or above.
void SdlRenderDevice::DrawCamera(Runtime& runtime, const Camera2D& camera, int w, int h) {
  const Color bg = camera.Background();
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), Byte(bg.a));
  SDL_RenderClear(renderer_);
  std::vector<Item> items;
  CollectItems(runtime, camera, w, h, items);
  FindHiddenTiles(items, camera, w, h);
  size_t i = 0;
  // The pictures' copies onto the frame are gathered and drawn together, band by band.
  GatherCopies(true);
  for (; i < items.size() && items[i].layer < sorting::kText; ++i) DrawItem(items[i], camera, w, h);
  // Gathering ends before the lights and starts again after them, because the darkness has to go
  // over the finished world picture.
  GatherCopies(false);
  // Texts come after the darkness so damage numbers stay readable at the edge of the light.
  if (camera.DrawsLights()) DrawLights(runtime, camera, w, h);
  GatherCopies(true);
  for (; i < items.size(); ++i) DrawItem(items[i], camera, w, h);
  GatherCopies(false);
  if (camera.DrawsText()) {
    // These go straight to DrawItem in query order. The item needs no layer or position, since a
    // screen-space text is placed by its anchor and offset.
    for (TextRenderer* t : runtime.FindComponents<TextRenderer>()) {
      if (!t->ScreenSpace() || !t->Enabled() || t->Text().empty()) continue;
      Item item;
      item.kind = Item::Kind::Text;
      item.source = t;
      item.renderer = true;
      DrawItem(item, camera, w, h);
    }
  }
}

// Turns the view's corners into inclusive cell indices, clamped to the grid. With tiles of 16 and
// the grid's left edge at 0, a view from x 40 to 100 covers columns floor(2.5) = 2 to floor(6.25)
// = 6. Rows count downwards from the grid's top while world y grows upwards, hence the swapped
// subtraction. A view to the right of a 10-wide grid may give x0 = 12 and x1 = 9, an empty range.
SdlRenderDevice::TileRange SdlRenderDevice::VisibleTiles(const TileLayerRenderer& t, Vec2 topLeftOfGrid,
                                                          const Camera2D& camera, int w, int h) {
  const Vec2 topLeft = camera.ScreenToWorld({0, 0}, w, h);
  const Vec2 bottomRight = camera.ScreenToWorld({static_cast<float>(w), static_cast<float>(h)}, w, h);
  TileRange r;
  r.x0 = std::max(0, static_cast<int>(std::floor((topLeft.x - topLeftOfGrid.x) / t.tileSize)));
  r.x1 = std::min(t.width - 1,
                  static_cast<int>(std::floor((bottomRight.x - topLeftOfGrid.x) / t.tileSize)));
  r.y0 = std::max(0, static_cast<int>(std::floor((topLeftOfGrid.y - topLeft.y) / t.tileSize)));
  r.y1 = std::min(t.height - 1,
                  static_cast<int>(std::floor((topLeftOfGrid.y - bottomRight.y) / t.tileSize)));
  return r;
}

// Walks from the last item painted to the first, so `covered` holds what later layers hide when a
// layer is reached. With ground, floor and roof layers on one grid, the roof gets an empty mask,
// the floor the roof's cells and the ground those of both. Sprites in between do not matter: the
// later opaque tile paints over them as well.
void SdlRenderDevice::FindHiddenTiles(std::vector<Item>& items, const Camera2D& camera, int w,
                                      int h) {
  tileHidden_.clear();
  // Per grid (layers of one map share it), the cells an opaque tile drawn later covers: a tile
  // under one would be drawn over whatever it is, so it is not drawn at all.
  struct Grid {
    Vec2 topLeft;
    float size;
    int width, height;
    std::vector<uint8_t> covered;
  };
  std::vector<Grid> grids;
  for (size_t i = items.size(); i-- > 0;) {
    Item& item = items[i];
    if (item.kind != Item::Kind::Tiles) continue;
    const auto* t = static_cast<const TileLayerRenderer*>(item.source);
    const TileRange range = VisibleTiles(*t, item.position, camera, w, h);
    auto grid = std::find_if(grids.begin(), grids.end(), [&](const Grid& g) {
      // Equal corner, tile size and dimensions give the same visible range under one camera, so
      // one mask and its indices fit every layer that matches.
      return g.topLeft == item.position && g.size == t->tileSize && g.width == t->width &&
             g.height == t->height;
    });
    if (grid == grids.end()) {
      grids.push_back({item.position, t->tileSize, t->width, t->height,
                       std::vector<uint8_t>(range.Cells(), 0)});
      // push_back may move the vector's storage, so the iterator is taken anew.
      grid = grids.end() - 1;
    }
    item.hidden = static_cast<int>(tileHidden_.size());
    // Copied before this layer adds its own cells, otherwise its opaque tiles would hide
    // themselves.
    tileHidden_.push_back(grid->covered);
    // A see-through layer hides nothing beneath it, though it can still be hidden by later ones.
    if (t->color.a < 1.0f) continue;
    for (int y = range.y0; y <= range.y1; ++y) {
      for (int x = range.x0; x <= range.x1; ++x) {
        const std::string path = t->PathAt(x, y);
        if (!path.empty() && TextureFor(path).opaque) grid->covered[range.Index(x, y)] = 1;
      }
    }
  }
}

// Draws one item by its kind. Wherever a direct blit is refused, DrawGathered runs before the SDL
// call, so that pictures gathered earlier end up beneath the new one and the painting order holds.
void SdlRenderDevice::DrawItem(const Item& item, const Camera2D& camera, int w, int h) {
  const float zoom = camera.Zoom(h);
  if (item.kind == Item::Kind::Tiles) {
    const auto* t = static_cast<const TileLayerRenderer*>(item.source);
    const TileRange range = VisibleTiles(*t, item.position, camera, w, h);
    const int x0 = range.x0, x1 = range.x1, y0 = range.y0, y1 = range.y1;
    const std::vector<uint8_t>* hidden =
        item.hidden >= 0 ? &tileHidden_[static_cast<size_t>(item.hidden)] : nullptr;
    const float px = t->tileSize * zoom;
    // 0 means no enlarged copy will do: another renderer is in use or the zoomed tile is not a
    // whole number of pixels.
    const int wholePx = software_ && px == std::round(px) ? static_cast<int>(px) : 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (hidden && (*hidden)[range.Index(x, y)]) continue;
        const std::string path = t->PathAt(x, y);
        if (path.empty()) continue;
        const Texture& tex = TextureFor(path);
        if (!tex.texture) continue;
        const Vec2 s = camera.WorldToScreen(
            {item.position.x + x * t->tileSize, item.position.y - y * t->tileSize}, w, h);
        // Whole-pixel edges, the far one where the next tile starts: no seams between
        // neighbouring tiles, even where s + px rounds just below a whole pixel.
        const Vec2 e = camera.WorldToScreen(
            {item.position.x + (x + 1) * t->tileSize, item.position.y - (y + 1) * t->tileSize}, w,
            h);
        // Neighbouring tiles may differ by a pixel: tiles of 16 at zoom 1.3 are 20.8 wide, so
        // edges from 0 fall on 0, 20 and 41, giving widths of 20 and 21.
        const float l = std::floor(s.x), top = std::floor(s.y);
        const SDL_FRect dst{l, top, std::floor(e.x) - l, std::floor(e.y) - top};
        // As with sprites, the software renderer blits a tile at a whole multiple of its
        // size from an enlarged copy: the same pixels, without scaling each frame.
        SDL_Texture* picture = tex.texture;
        // The whole factor for a square picture: 16 pixels drawn at 48 give 3. A wholePx of 0 also
        // gives 0, and then the plain picture is used, as it is at factor 1.
        const int k = tex.w > 0 && tex.w == tex.h && wholePx % tex.w == 0 ? wholePx / tex.w : 0;
        if (k >= 2 && k <= 8) {
          if (SDL_Texture* big = Variant(path, false, false, k)) picture = big;
        }
        // SDL keeps these mods on the texture, and tiles share textures, so both are set before
        // each draw to replace what an earlier user left.
        SDL_SetTextureColorMod(picture, Byte(t->color.r), Byte(t->color.g), Byte(t->color.b));
        SDL_SetTextureAlphaMod(picture, Byte(t->color.a));
        const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y),
                          static_cast<int>(dst.w), static_cast<int>(dst.h)};
        if (!BlitToFrame(picture, nullptr, to)) {
          DrawGathered();
          SDL_RenderCopyF(renderer_, picture, nullptr, &dst);
        }
        ++stats_.tiles;
      }
    }
    return;
  }
  if (item.kind == Item::Kind::Text) {
    const auto* label = static_cast<const Label*>(item.source);
    const auto* tr = item.renderer ? static_cast<const TextRenderer*>(label) : nullptr;
    const RenderPose pose = tr ? tr->Pose() : RenderPose{};
    const float size = tr ? tr->FontSize() : 6.0f;
    Vec2 at;
    int pixels;
    if (tr && tr->ScreenSpace()) {
      // The anchor is a fraction of the screen and the offset is in pixels: anchor 0.5 on a 640
      // wide screen with offset 10 gives 322 minus nothing but the alignment's share, that is x =
      // 330. Neither the zoom nor the object's scale touches the size here.
      at = {tr->Anchor().x * w + tr->ScreenOffset().x, tr->Anchor().y * h + tr->ScreenOffset().y};
      pixels = static_cast<int>(std::lround(size * pose.scale.y));
    } else {
      at = camera.WorldToScreen(item.position + pose.offset, w, h);
      pixels = static_cast<int>(
          std::lround(size * zoom * label->GetObject().LossyScale().y * pose.scale.y));
    }
    // Also catches sizes of zero or below, from a scale animated down to nothing.
    if (pixels < 4) return;
    const bool outline = tr ? tr->Outline() : true;
    const auto runs = ParseRichText(label->Text(), label->GetColor());
    int total = 0, height = 0;
    std::vector<TextCache::Glyphs> glyphs;
    for (const TextRun& r : runs) {
      glyphs.push_back(text_->Get(r.text, pixels, outline));
      // Outlined runs overlap their neighbour by 2 pixels: widths 30 and 20 count as 28 + 18 = 46.
      // The advance at the end of the drawing loop must subtract the same amount, or the text
      // drifts off its alignment.
      total += glyphs.back().w - (outline ? 2 : 0);
      height = std::max(height, glyphs.back().h);
    }
    float x = at.x - total * 0.5f;
    if (tr && tr->Alignment() == TextRenderer::Align::Left) x = at.x;
    if (tr && tr->Alignment() == TextRenderer::Align::Right) x = at.x - total;
    // On a whole pixel the cast to int for CopyToFrame loses nothing, so both ways of drawing put
    // the text in the same place.
    x = std::round(x);
    const float y = std::round(at.y - height * 0.5f);
    for (size_t k = 0; k < runs.size(); ++k) {
      if (!glyphs[k].texture) continue;
      const Color c = runs[k].color;
      const Uint8 r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a * pose.alpha);
      if (!CopyToFrame(glyphs[k].spans, static_cast<int>(x), static_cast<int>(y), r, g, b, a)) {
        DrawGathered();
        SDL_SetTextureColorMod(glyphs[k].texture, r, g, b);
        SDL_SetTextureAlphaMod(glyphs[k].texture, a);
        const SDL_FRect dst{x, y, static_cast<float>(glyphs[k].w),
                            static_cast<float>(glyphs[k].h)};
        SDL_RenderCopyF(renderer_, glyphs[k].texture, nullptr, &dst);
      }
      x += glyphs[k].w - (outline ? 2 : 0);
    }
    ++stats_.texts;
    return;
  }
  const auto* s = static_cast<const Sprite*>(item.source);
  const auto* sr = item.renderer ? static_cast<const SpriteRenderer*>(s) : nullptr;
  const Texture& tex = TextureFor(s->Path());
  if (!tex.texture) return;
  const RenderPose pose = sr ? sr->Pose() : RenderPose{};
  const Object& o = s->GetObject();
  const Vec2 scale = o.LossyScale().Scaled(pose.scale);
  // Facing: the yaw turns the picture about its vertical axis, so 180 degrees mirrors it.
  const float facing = std::cos(s->Yaw() / kDeg) * ((sr && sr->FlipX()) ? -1.0f : 1.0f);
  Vec2 size{static_cast<float>(tex.w), static_cast<float>(tex.h)};
  if (sr && sr->Size()) size = *sr->Size();
  // The texture's pivot is in pixels and becomes a fraction here, with max(1, ...) guarding
  // against a zero size. A pivot set on the renderer replaces it and is used as a fraction
  // directly.
  float pivotX = tex.pivotX / std::max(1, tex.w), pivotY = tex.pivotY / std::max(1, tex.h);
  if (sr && sr->Pivot()) pivotX = sr->Pivot()->x, pivotY = sr->Pivot()->y;
  // The yaw narrows the picture by its cosine: at 60 degrees a 40 pixel sprite is 20 wide, and
  // near 90 it falls under the limit below and is skipped. Signs are dropped here; the horizontal
  // one returns as `mirrored`, the vertical one is not used.
  const float dw = size.x * std::fabs(scale.x * facing) * zoom,
              dh = size.y * std::fabs(scale.y) * zoom;
  if (dw < 0.01f || dh < 0.01f) return;
  // A negative scale and a backward facing cancel out, so the picture is then drawn unmirrored.
  const bool mirrored = (scale.x * facing) < 0.0f;
  const Vec2 offset{pose.offset.x * (facing < 0 ? -1.0f : 1.0f), pose.offset.y};
  const Vec2 at = camera.WorldToScreen(item.position + offset, w, h);
  // Mirroring moves the pivot to the other side of the picture: 0.25 of a 40 pixel width is 10
  // from the left, but 30 once mirrored. The object's position therefore stays under the same
  // point of the picture.
  const float pivotPxX = (mirrored ? 1.0f - pivotX : pivotX) * dw, pivotPxY = pivotY * dh;
  const SDL_FRect dst{at.x - pivotPxX, at.y - pivotPxY, dw, dh};
  const SDL_FPoint centre{pivotPxX, pivotPxY};
  // SDL turns clockwise for positive angles, so the sign flips to make a positive rotation turn
  // counter-clockwise on screen.
  const double angle = -(o.Rotation() + pose.rotation);
  const bool turned = std::fabs(angle) > 0.01;
  const Color col = s->GetColor();
  int whole = 0;  // the whole factor of the picture's size the sprite is drawn at, if any
  // Captures by reference, so it sees the value `whole` gets further down. It serves both the
  // picture and the tint over it, which keeps the two on the same pixels.
  auto copy = [&](SDL_Texture* t) {
    if (whole > 0 && CopyOpaqueBox(t, tex, dst, whole, mirrored)) return;
    DrawGathered();
    // Mirrored pictures are cached copies, so most sprites take the plain copy.
    if (turned) {
      SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
    } else {
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
  };
  // On the software renderer a sprite drawn at a whole multiple of its size is blitted from
  // an enlarged copy: unscaled blending is its fast path.
  if (software_ && !turned) {
    const float k = std::round(dw / std::max(1, tex.w));
    // Both sides must be within 0.05 pixels of the same factor: 16 pixels drawn at 48.02 count as
    // 3, while 40 rounds to 3 but misses 48 by 8 and leaves `whole` at 0.
    if (k >= 1 && k <= 8 && std::fabs(dw - k * tex.w) < 0.05f &&
        std::fabs(dh - k * tex.h) < 0.05f) {
      whole = static_cast<int>(k);
    }
  }
  SDL_Texture* base = (mirrored || whole > 1)
                          ? Variant(s->Path(), false, mirrored, std::max(1, whole))
                          : tex.texture;
  if (!base) return;
  SDL_SetTextureColorMod(base, Byte(col.r), Byte(col.g), Byte(col.b));
  SDL_SetTextureAlphaMod(base, Byte(col.a * pose.alpha));
  // A partial fill draws a sweep of the original picture and returns, so neither the plain copy
  // nor the hit tint below follows. At 0 nothing is drawn or counted.
  if (sr && sr->RadialFill() < 1.0f) {
    if (sr->RadialFill() > 0.0f) {
      DrawGathered();
      const SDL_Color c{Byte(col.r), Byte(col.g), Byte(col.b), Byte(col.a * pose.alpha)};
      RadialSweep(tex.texture, dst, sr->RadialFill(), 90.0f, c);
      ++stats_.sprites;
    }
    return;
  }
  copy(base);
  // Lays a tinted copy of the white variant over the sprite just drawn. Its alpha sets how far the
  // colour covers the picture: strength 0.6 with the other factors at 1 gives 153 of 255. If the
  // variant cannot be had, the sprite simply stays untinted.
  if (s->GetMaterialFloat("_BeAttack") >= 0.5f) {
    const Color tint = s->GetMaterialColor("_Color");
    if (SDL_Texture* white = Variant(s->Path(), true, mirrored, std::max(1, whole))) {
      const float k = sr ? sr->TintStrength() : 0.6f;
      SDL_SetTextureColorMod(white, Byte(tint.r), Byte(tint.g), Byte(tint.b));
      SDL_SetTextureAlphaMod(white, Byte(k * tint.a * col.a * pose.alpha));
      copy(white);
    }
  }
  ++stats_.sprites;
}

// Copies just the part of the picture that has visible pixels. `t` must be `tex` enlarged by
// `scale` and mirrored as told, because the box is worked out from the original's measures. True
// means the sprite is dealt with, even when its box is empty; false tells the caller to copy the
// whole picture.
bool SdlRenderDevice::CopyOpaqueBox(SDL_Texture* t, const Texture& tex, const SDL_FRect& dst,
                                    int scale, bool mirrored) {
  // The pixels the whole copy would land on, as the renderer rounds them.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  // The caller's tolerance lets 47.98 pass as 3 * 16, but it truncates to 47, not 48, so the box
  // would not line up with a whole copy.
  if (static_cast<int>(dst.w) != tex.w * scale || static_cast<int>(dst.h) != tex.h * scale) {
    return false;
  }
  if (tex.boxW <= 0 || tex.boxH <= 0) return true;  // nothing to draw
  // The box seen from the other side: in a 16 wide picture, a box at 2 that is 10 wide starts at
  // 16 - 2 - 10 = 4 once mirrored.
  const int bx = mirrored ? tex.w - tex.boxX - tex.boxW : tex.boxX;
  const SDL_Rect from{bx * scale, tex.boxY * scale, tex.boxW * scale, tex.boxH * scale};
  const SDL_Rect to{x + from.x, y + from.y, from.w, from.h};
  if (!BlitToFrame(t, &from, to)) {
    DrawGathered();
    SDL_RenderCopy(renderer_, t, &from, &to);
  }
  return true;
}

SDL_Texture* SdlRenderDevice::LightTexture(float innerFraction, int radiusPixels) {
  // Made at the size it is drawn (radius in steps of 2 pixels), so it is copied unscaled.
  const int r = std::clamp((radiusPixels + 1) / 2 * 2, 2, 2048);
  // Steps of 1/32 let nearly equal lights share a texture: 0.4 becomes 13.
  const int inner32 = static_cast<int>(std::lround(std::clamp(innerFraction, 0.0f, 1.0f) * 32.0f));
  const auto key = std::make_pair(inner32, r);
  if (auto it = lightTextures_.find(key); it != lightTextures_.end()) return it->second;
  // Destroys textures handed out earlier, so a caller must finish with the returned pointer before
  // calling again.
  if (lightTextures_.size() >= 24) {  // radii that changed over time: start again
    for (auto& [k, t] : lightTextures_) SDL_DestroyTexture(t);
    lightTextures_.clear();
  }
  const int size = r * 2;
  const float inner = inner32 / 32.0f;
  std::vector<Rgba> px(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from the pixel's centre to the middle, in radii, so 1 is the outer edge.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float a = 0.0f;
      if (d <= inner) {
        a = 1.0f;
      } else if (d < 1.0f) {
        const float t = (d - inner) / std::max(1e-3f, 1.0f - inner);
        a = 1.0f - t * t * (3.0f - 2.0f * t);  // smooth step down to the outer radius
      }
      // White with the falloff in its alpha, so one texture serves lights of different colours
      // through the colour and alpha mods.
      px[static_cast<size_t>(y) * size + x] =
          (static_cast<Rgba>(std::lround(a * 255)) << 24) | 0xFFFFFFu;
    }
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, px.data(), size * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  lightTextures_[key] = t;
  return t;
}

SDL_Texture* SdlRenderDevice::LightMap(int w, int h) {
  if (lightMap_ && lightMapW_ == w && lightMapH_ == h) return lightMap_;
  if (lightMap_) SDL_DestroyTexture(lightMap_);
  // A new target holds no usable picture, so the old key must not match and DrawLightMap has to
  // draw it again.
  lightMapKey_.clear();
  lightMap_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  lightMapW_ = w, lightMapH_ = h;
  if (lightMap_) {
    SDL_SetTextureBlendMode(lightMap_, SDL_BLENDMODE_MOD);
  }
  return lightMap_;
}

void SdlRenderDevice::DrawLights(Runtime& runtime, const Camera2D& camera, int w, int h) {
  std::vector<ScreenLight> lit;
  const float zoom = camera.Zoom(h);
  SDL_Rect box{0, 0, 0, 0};  // screen area touched by any light
  bool anyLight = false;
  const SDL_Rect view{0, 0, w, h};
  for (Light2D* l : runtime.FindComponents<Light2D>()) {
    if (!l->On() || !l->Enabled() || l->OuterRadius() <= 0.0f) continue;
    // Set before the screen test: a light out of view still brings the darkness, while a scene
    // with no active light is not darkened at all.
    anyLight = true;
    ScreenLight s;
    s.light = l;
    s.centre = camera.WorldToScreen(l->GetObject().Position(), w, h);
    s.outer = l->OuterRadius() * zoom;
    s.inner = l->InnerRadius() * zoom;
    // The radius is rounded up and the square gets 2 spare pixels for a centre between pixels:
    // centre 100.5 and radius 20 give 80 up to 122, which holds 80.5 to 120.5.
    const int r = static_cast<int>(std::ceil(s.outer));
    const SDL_Rect rect{static_cast<int>(std::floor(s.centre.x)) - r,
                        static_cast<int>(std::floor(s.centre.y)) - r, 2 * r + 2, 2 * r + 2};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &view, &clipped)) continue;  // off screen: lights nothing
    lit.push_back(s);
    // A width of 0 marks the box as still empty. SDL_IntersectRect has just reported an overlap,
    // so a clipped rectangle cannot be mistaken for that.
    if (box.w == 0) {
      box = clipped;
    } else {
      SDL_UnionRect(&box, &clipped, &box);
    }
  }
  if (!anyLight) return;
  stats_.lights = static_cast<int>(lit.size());
  if (software_) {
    DrawDarknessOverlay(lit, box, camera.Ambient(), w, h);
  } else {
    DrawLightMap(lit, box, camera.Ambient(), w, h);
  }
}

void SdlRenderDevice::DrawLightMap(const std::vector<ScreenLight>& lit, const SDL_Rect& box,
                                   Color amb, int w, int h) {
  // A light map multiplied over the frame: the technique every renderer supports. Outside
  // the lights the map is the plain ambient colour, so those parts are multiplied by a fill.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(renderer_, Byte(amb.r), Byte(amb.g), Byte(amb.b), 255);
  FillAround(box, w, h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (box.w == 0) return;
  // Comes before the key is compared, because a change of size clears the stored key.
  SDL_Texture* map = LightMap(w, h);
  if (!map) return;
  // The map keeps its picture between frames: lights that stay put on the screen (the
  // camera's own) are drawn into it once, not every frame.
  std::vector<float> key{static_cast<float>(box.x), static_cast<float>(box.y),
                         static_cast<float>(box.w), static_cast<float>(box.h), amb.r, amb.g, amb.b};
  for (const ScreenLight& l : lit) {
    const Color c = l.light->GetColor();
    key.insert(key.end(), {l.centre.x, l.centre.y, l.inner, l.outer, c.r, c.g, c.b, c.a,
                           l.light->Intensity()});
  }
  if (key == lightMapKey_) {
    SDL_RenderCopy(renderer_, map, &box, &box);
    return;
  }
  lightMapKey_ = std::move(key);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, map);
  // Overwrites the box instead of blending, so nothing of the previous picture shows through.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(amb.r), Byte(amb.g), Byte(amb.b), 255);
  SDL_RenderFillRect(renderer_, &box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const ScreenLight& l : lit) {
    SDL_Texture* t =
        LightTexture(l.inner / std::max(1e-3f, l.outer), static_cast<int>(std::lround(l.outer)));
    if (!t) continue;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    const SDL_Rect at{static_cast<int>(std::lround(l.centre.x)) - tw / 2,
                      static_cast<int>(std::lround(l.centre.y)) - th / 2, tw, th};
    const Color c = l.light->GetColor();
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    // The light blends towards its colour instead of adding to the ambient: over an ambient of
    // 0.2, a white light at alpha 0.5 gives 0.6, so overlapping lights cannot exceed full
    // brightness.
    SDL_SetTextureAlphaMod(t, Byte(std::min(1.0f, l.light->Intensity()) * c.a));
    SDL_RenderCopy(renderer_, t, nullptr, &at);
  }
  SDL_SetRenderTarget(renderer_, previous);
  // Just the box is copied: the map outside it was not refreshed, and FillAround has already
  // darkened that part of the frame.
  SDL_RenderCopy(renderer_, map, &box, &box);
}

// Fills the frame outside `box` with the draw colour and blend mode the caller has set; an empty
// box means the whole target. The top and bottom strips take the full width and the side strips
// just the box's height, so no pixel is blended twice. On 640 x 360 with a 200 x 100 box at (100,
// 50), the strips are 640 x 50, 640 x 210, 100 x 100 and 340 x 100.
void SdlRenderDevice::FillAround(const SDL_Rect& box, int w, int h) {
  if (box.w == 0) {
    SDL_RenderFillRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect around[4] = {{0, 0, w, box.y},
                              {0, box.y + box.h, w, h - box.y - box.h},
                              {0, box.y, box.x, box.h},
                              {box.x + box.w, box.y, w - box.x - box.w, box.h}};
  for (const SDL_Rect& r : around) {
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
  }
}

}  // namespace engine
