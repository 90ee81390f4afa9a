/*
 * Keeps a cropped copy of the image's sprite and points the image at that copy, remembering the
 * original by pointer only, so the original must stay alive.
 */
#include "game/ui/CoverImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoverImage::refresh() {
  auto* image = gameObject().getComponent<eng::Image>();
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  if (!image || !rt) return;
  // Any sprite but our own copy was set from outside and becomes the new source; without this test
  // the crop itself would be cropped again.
  if (image->sprite != &cropped_) source_ = image->sprite;
  if (!source_ || source_->rect.w <= 0 || source_->rect.h <= 0) {
    image->sprite = source_;
    return;
  }
  const eng::Rect r = rt->rect();
  if (r.w <= 0 || r.h <= 0) return;
  cropped_ = *source_;
  const float want = r.w / r.h;
  // Picture too wide for the element: a 1600x900 sprite in a 4:3 element keeps a width of 1200,
  // starting 200 in.
  if (source_->rect.w / source_->rect.h > want) {
    const float w = source_->rect.h * want;
    cropped_.rect.x += (source_->rect.w - w) / 2;
    cropped_.rect.w = w;
  } else {
    const float h = source_->rect.w / want;
    cropped_.rect.y += (source_->rect.h - h) / 2;
    cropped_.rect.h = h;
  }
  cropped_.border = {};
  image->sprite = &cropped_;
}
