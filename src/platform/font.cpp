/*
 * Finds the two font files in the desktop's data folders, opens them with SDL_ttf, and answers
 * with the widths and pictures of single glyphs. Both answers are kept once worked out: widths for
 * good, pictures until KeepWithin or DropRasters lets them go. The two faces are shared by
 * measuring and drawing, so each use sets size and outline through Face just before it.
 */
#include "platform/font.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/text.h"

namespace piying::platform {
namespace {

namespace fs = std::filesystem;

// Indexed by `bold`, as faces_ is: the regular face first.
constexpr const char* kFiles[] = {"LXGWWenKai-Regular.ttf", "LXGWWenKai-Bold.ttf"};
// Advances come in whole pixels, so measuring this large keeps a width true to 1/200 of the font
// size: an advance of 113 gives 0.565.
constexpr int kMeasuringSize = 200;

// A variable that is set but empty counts as not set.
std::string Variable(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

// The desktop's rules pass over a relative folder, which would change with the working folder.
bool Absolute(std::string_view folder) { return fs::path(folder).is_absolute(); }

// The desktop's data folders, the user's own first.
std::vector<std::string> DataFolders() {
  const std::string own = Variable("XDG_DATA_HOME", ""), shared = Variable("XDG_DATA_DIRS", "");
  std::vector<std::string> folders{Absolute(own) ? own : Variable("HOME", "") + "/.local/share"};
  for (const std::string_view folder : Split(shared, ':')) {
    if (Absolute(folder)) folders.emplace_back(folder);
  }
  // The usual shared folders stand in only when XDG_DATA_DIRS names no absolute one;
  // "/opt/share:fonts" gives /opt/share alone after the user's own.
  if (folders.size() == 1) folders.insert(folders.end(), {"/usr/local/share", "/usr/share"});
  return folders;
}

// In the desktop's font folders.
std::string Locate(const char* name) {
  for (const std::string& folder : DataFolders()) {
    std::error_code error;
    // A folder that is missing or cannot be read on sets the error and leaves the iterator at its
    // end, so the search goes on with the next folder instead of throwing.
    for (fs::recursive_directory_iterator entry(
             fs::path(folder) / "fonts", fs::directory_options::skip_permission_denied, error),
         end;
         entry != end; entry.increment(error)) {
      if (entry->path().filename() == name) return entry->path();
    }
  }
  throw std::runtime_error(
      Format("the font {} is not installed (on Debian it is in fonts-lxgw-wenkai)", name));
}

}  // namespace

Font::Font() {
  // Looked for before SDL_ttf is started, so a missing font throws with nothing yet to shut down.
  const std::string files[] = {Locate(kFiles[0]), Locate(kFiles[1])};
  if (TTF_Init() != 0) ThrowSdlError("cannot start drawing text");
  for (const int bold : {0, 1}) {
    faces_[bold].reset(Checked(TTF_OpenFont(files[bold].c_str(), kMeasuringSize),
                               "cannot read the font " + files[bold]));
    // Hinting would fit shapes to each size's pixel grid, and widths measured at one size would
    // not hold at another.
    TTF_SetFontHinting(faces_[bold].get(), TTF_HINTING_NONE);
  }
}

Font::~Font() {
  // Members are destroyed only after this body, and a font must be closed before TTF_Quit.
  for (auto& face : faces_) face.reset();
  TTF_Quit();
}

TTF_Font& Font::Face(bool bold, int size, int outline) {
  TTF_SetFontSize(faces_[bold].get(), size);
  TTF_SetFontOutline(faces_[bold].get(), outline);
  return *faces_[bold];
}

float Font::WidthOf(char32_t code, bool bold) {
  const auto [entry, fresh] = widths_.try_emplace({code, bold});
  // If the glyph cannot be measured, the advance stays 0, and that width is kept.
  if (int advance = 0; fresh) {
    TTF_GlyphMetrics32(&Face(bold, kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Raster* Font::RasterOf(const Glyph& glyph) {
  const auto [entry, fresh] = rasters_.try_emplace(glyph);
  Kept& kept = entry->second;
  if (fresh) {
    OwnedSurface surface(TTF_RenderGlyph32_Blended(&Face(glyph.bold, glyph.size, glyph.outline),
                                                   glyph.code, {255, 255, 255, 255}));
    // A glyph that gives no surface keeps its empty entry, so it is not drawn anew each time it is
    // asked for.
    if (surface) bytes_ += kept.raster.emplace(std::move(surface)).Bytes();
  }
  kept.lastUsed = round_;
  return kept.raster ? &*kept.raster : nullptr;
}

void Font::KeepWithin(size_t bytes) {
  if (bytes_ > bytes) {
    for (const auto& kept :
         LongestUnused(rasters_, round_, [](const auto& kept) { return kept.second.lastUsed; })) {
      if (bytes_ <= bytes) break;
      // Counted off before the erase, which destroys the raster. With 900 bytes kept, 500 allowed
      // and unused glyphs of 300 and 200, both go and 400 remain.
      if (kept->second.raster) bytes_ -= kept->second.raster->Bytes();
      rasters_.erase(kept);
    }
  }
  // Advances even when nothing had to go: what was used up to now may be dropped by the next call.
  ++round_;
}

}  // namespace piying::platform
