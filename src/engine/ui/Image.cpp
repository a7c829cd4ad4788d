/*
 * Turns an image's settings into one draw command per Populate call, with Graphic::Base filling in
 * the rectangle, clip and tinted colour.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Skin.h"

namespace engine::ui {

DrawCmd Graphic::Base(const DrawContext& ctx, Color c) const {
  DrawCmd cmd;
  cmd.rect = ctx.rect;
  cmd.clip = ctx.clip;
  cmd.clipped = ctx.clipped;
  // Opacity from above only scales the alpha: 0.5 under a 0.5 group gives 0.25.
  cmd.color = {c.r * stateTint.r, c.g * stateTint.g, c.b * stateTint.b,
               c.a * stateTint.a * ctx.alpha};
  return cmd;
}

void Image::Populate(DrawContext& ctx) {
  if (color.a * ctx.alpha <= 0.0f || ctx.rect.Empty()) return;
  if (type == ImageType::Filled && fillAmount <= 0.0f) return;
  DrawCmd cmd = Base(ctx, color);
  cmd.path = path.empty() ? std::string(Skin::kWhite) : path;
  cmd.type = type;
  if (type == ImageType::Sliced) {
    cmd.border = border ? *border : Skin::BorderOf(cmd.path);
    // From canvas units to pixels per texel: 3 at scale 2 gives 6.
    cmd.borderScale = texelSize * ctx.scale;
  }
  cmd.fill = fillMethod;
  cmd.fillOrigin = fillOrigin;
  cmd.fillAmount = fillAmount;
  ctx.out.push_back(std::move(cmd));
}

}  // namespace engine::ui
