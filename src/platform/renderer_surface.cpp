/*
 * Draws a frame through an SDL renderer. Clear blackens the whole target, then sets the viewport
 * that Fill relies on, so a frame starts with Clear. Fill turns a polygon into triangles and takes
 * their texture from TextureOf, which builds it on first use and keeps it in the raster. Colours
 * are premultiplied, so one blend mode serves normal and added light.
 */
#include "platform/surface.h"

namespace piying::platform {
namespace {

// Gives source + destination * (1 - source alpha). At alpha 0, which Premultiplied returns for
// Blending::Add, the destination stays whole and the colour is added to it.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(std::uint32_t argb) {
  return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

}  // namespace

void RendererSurface::Clear(Color color) {
  SDL_SetRenderDrawBlendMode(&renderer_, PremultipliedBlending());
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  // Clearing ignores the viewport, so whatever lies outside it turns black; the fill below stays
  // inside.
  SDL_RenderClear(&renderer_);
  SDL_RenderSetViewport(&renderer_, &viewport_);
  const SDL_Color fill = ToSdl(Premultiplied(color.WithAlpha(1)));
  SDL_SetRenderDrawColor(&renderer_, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderFillRect(&renderer_, nullptr);
}

void RendererSurface::Fill(const Stamp& stamp) {
  const SDL_Color color = ToSdl(Premultiplied(stamp.color, stamp.blending));
  // Without a raster, the unit size keeps the divisions below from dividing by zero.
  const Rect whole = stamp.raster ? stamp.raster->Whole() : Rect{{}, {1, 1}};
  std::vector<SDL_Vertex> triangles;
  // A fan about corner 0, which needs a convex polygon: four corners give 0,1,2 and 0,2,3, and
  // fewer than three give nothing.
  for (size_t i = 2; i < stamp.polygon.size(); ++i) {
    for (const Vec2 corner : {stamp.polygon[0], stamp.polygon[i - 1], stamp.polygon[i]}) {
      const Vec2 at = stamp.toSurface(corner);
      triangles.push_back({{at.x, at.y},
                           color,
                           {Clamp01((corner.x - whole.min.x) / whole.size.x),
                            Clamp01((corner.y - whole.min.y) / whole.size.y)}});
    }
  }
  SDL_RenderGeometry(&renderer_,
                     stamp.raster ? TextureOf(*stamp.raster, stamp.silhouette) : nullptr,
                     triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

SDL_Texture* RendererSurface::TextureOf(const Raster& raster, bool silhouette) const {
  auto& texture = raster.textures[silhouette];
  if (texture) return texture.get();
  const auto [width, height] = raster.size();
  std::vector<std::uint32_t> pixels(raster.Pixels(0), raster.Pixels(height - 1) + width);
  if (silhouette) {
    // Copies alpha into all four bytes, 0x80 becoming 0x80808080: premultiplied white, which the
    // vertex colour tints.
    for (std::uint32_t& pixel : pixels) pixel = (pixel >> 24) * 0x01010101;
  }
  texture.reset(Checked(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, width, height),
                        "cannot make a texture"));
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture.get();
}

}  // namespace piying::platform
