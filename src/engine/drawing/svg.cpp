/*
 * Parses SVG files into small element trees and writes one of them out as a single flat body, with
 * references to other elements replaced by copies of those. SvgFile owns the text that its
 * elements only view, so it must outlive them. Flattener opens files as references name them and
 * appends to one output string while it walks the trees. Bad input ends in a ContentError that
 * names file and line.
 */
#include "engine/drawing/svg.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/text.h"
#include "engine/data/resources.h"

namespace piying {
namespace {

// Limits the recursion of both the parser and the writer, so that an element that uses itself ends
// in an error and not in a stack overflow.
constexpr int kDeepestNesting = 64;
constexpr std::string_view kDrawn[] = {
    "g",        "path",    "rect",           "circle",         "ellipse", "line",
    "polyline", "polygon", "linearGradient", "radialGradient", "stop"};

struct Element {
  std::string_view Attribute(std::string_view key, std::string_view otherwise = {}) const {
    const auto found = std::ranges::find(attributes, key, &decltype(attributes)::value_type::first);
    return found == attributes.end() ? otherwise : found->second;
  }

  // Searches depth first, so of several elements with the same id the first in the file wins.
  const Element* FindId(std::string_view id) const {
    if (Attribute("id") == id) return this;
    for (const Element& child : children) {
      if (const Element* found = child.FindId(id)) return found;
    }
    return nullptr;
  }

  std::string_view name;  // like all views here, into the file's text
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  std::vector<Element> children;
};

class SvgFile {
 public:
  // Members are initialised in the order they are declared: path, text_, then rest_, which views
  // text_. The text is read through this->path because the parameter has been moved from by then.
  explicit SvgFile(std::string path)
      : path(std::move(path)), text_(Resources::ReadText(this->path, ".svg")), rest_(text_) {
    SkipToTag();
    root = ReadElement(0);
    if (root.name != "svg") Fail(root.name, "expected <svg>");
  }
  // The views in a copy would still point into the text of the first object.
  SvgFile(const SvgFile&) = delete;

  [[noreturn]] void Fail(std::string_view where, std::string_view problem) const {
    const auto line = 1 + std::count(text_.data(), where.data(), '\n');
    throw ContentError(Format("{}:{}: {}", Resources::Locate(path, ".svg"), line, problem));
  }

  const std::string path;
  Element root;

 private:
  // Blanks are skipped even when the token does not match, so callers can try one token after
  // another.
  bool Take(std::string_view token) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // Returns what came before the token.
  std::string_view TakeThrough(std::string_view token) {
    const size_t at = rest_.find(token);
    if (at == rest_.npos) Fail(rest_, Format("expected {} before the end of the file", token));
    // The member moves past the token while exchange hands back the old view, which is then cut
    // off before it.
    return std::exchange(rest_, rest_.substr(at + token.size())).substr(0, at);
  }

  // Skips no blanks itself; before an attribute, the failed Take calls have already done so.
  std::string_view TakeName() {
    const size_t length = std::min(rest_.find_first_of(" \t\r\n=/><\"'"), rest_.size());
    if (length == 0) Fail(rest_, "expected a name");
    return std::exchange(rest_, rest_.substr(length)).substr(0, length);
  }

  // Past text, comments and declarations, to just after the next tag's "<".
  void SkipToTag() {
    // A comment may contain ">", so it is skipped through its own closing mark, and other
    // declarations to the next ">".
    for (TakeThrough("<"); rest_.starts_with('!') || rest_.starts_with('?'); TakeThrough("<")) {
      TakeThrough(rest_.starts_with("!--") ? "-->" : ">");
    }
  }

  Element ReadElement(int depth) {
    if (depth > kDeepestNesting) Fail(rest_, "nested too deeply");
    Element element{TakeName(), {}, {}};
    while (!Take(">")) {
      if (Take("/>")) return element;
      const std::string_view key = TakeName();
      const bool assigned = Take("=");
      const std::string_view quote = Take("\"") ? "\"" : Take("'") ? "'" : "";
      if (!assigned || quote.empty()) Fail(key, Format("expected {}=\"...\"", key));
      element.attributes.emplace_back(key, TakeThrough(quote));
    }
    // SkipToTag stops right after "<", so a "/" there begins the closing tag, and anything else is
    // a child.
    for (SkipToTag(); !Take("/"); SkipToTag()) element.children.push_back(ReadElement(depth + 1));
    if (const auto closer = TakeThrough(">"); Trim(closer) != element.name) {
      Fail(closer, Format("expected </{}>", element.name));
    }
    return element;
  }

  const std::string text_;
  std::string_view rest_;
};

class Flattener {
 public:
  FlatSvg Flatten(const std::string& path) {
    const SvgFile& file = Open(path);
    FlatSvg svg;
    Rect& box = svg.viewBox;
    std::istringstream numbers{std::string(file.root.Attribute("viewBox"))};
    // The four numbers must be parted by blanks; a missing one, a comma or a size that is not
    // positive leads to the error.
    if (!(numbers >> box.min.x >> box.min.y >> box.size.x >> box.size.y) || box.size.x <= 0 ||
        box.size.y <= 0) {
      file.Fail(file.root.name, "expected viewBox=\"x y width height\"");
    }
    std::istringstream(std::string(file.root.Attribute("data-border", "0"))) >> svg.border;
    // The root is written as a group so that its other attributes, such as a fill, still apply to
    // the children. Picture::SvgAt puts its own root around the body.
    WriteTag("g", file.root, {"xmlns", "xmlns:xlink", "viewBox", "width", "height", "data-border"});
    for (const Element& child : file.root.children) Write(file, child, 0);
    svg.body = std::move(out_) + "</g>";
    return svg;
  }

 private:
  const SvgFile& Open(const std::string& path) {
    // Each file is read once per Flattener. Map entries do not move, so references returned
    // earlier hold while more files are opened.
    return files_.try_emplace(path, path).first->second;
  }

  void WriteTag(std::string_view name, const Element& element,
                std::initializer_list<std::string_view> leaveOut = {}) {
    out_.append("<").append(name);
    // Values were not unescaped when read, so they are written back just as they stood.
    for (const auto& [key, value] : element.attributes) {
      if (std::ranges::find(leaveOut, key) != leaveOut.end()) continue;
      out_.append(" ").append(key).append("=\"").append(value).append("\"");
    }
    out_ += '>';
  }

  void Write(const SvgFile& file, const Element& element, int depth) {
    if (depth > kDeepestNesting) file.Fail(element.name, "this uses itself");
    if (element.name == "use") return WriteUse(file, element, depth);
    if (element.name == "title" || element.name == "desc") return;
    // Gradients are kept because fills refer to them by id. Other definitions appear only where a
    // use element copies them.
    if (element.name == "defs") {
      for (const Element& child : element.children) {
        if (child.name.ends_with("Gradient")) Write(file, child, depth + 1);
      }
      return;
    }
    if (std::ranges::find(kDrawn, element.name) == std::end(kDrawn)) {
      file.Fail(element.name, Format("<{}> cannot be drawn; use paths, basic shapes and gradients",
                                     element.name));
    }
    WriteTag(element.name, element);
    for (const Element& child : element.children) Write(file, child, depth + 1);
    out_.append("</").append(element.name).append(">");
  }

  void WriteUse(const SvgFile& file, const Element& use, int depth) {
    const std::string_view href = use.Attribute("href", use.Attribute("xlink:href"));
    const auto words = Split(href, '#');
    // The path is relative to the file that holds the reference: in "props/tree", "leaf.svg#big"
    // leads to "props/leaf", as the extension is added on reading. With "#big" alone the path
    // stays.
    auto path = std::filesystem::path(file.path);
    if (!words[0].empty())
      path = path.replace_filename(words[0]).replace_extension().lexically_normal();
    // Checking first lets a missing file be reported at the element that asked for it.
    const SvgFile* source = Resources::Exists(path, ".svg") ? &Open(path) : nullptr;
    const Element* used = source && words.size() == 2 ? source->root.FindId(words[1]) : nullptr;
    if (!used) file.Fail(use.name, Format("there is no \"{}\" to use", href));

    // The use element's own transform stays on the outer group and its x and y go on the inner
    // one, so the shift happens before the transform.
    WriteTag("g", use, {"href", "xlink:href", "x", "y"});
    out_ += Format("<g transform=\"translate({} {})\">", use.Attribute("x", "0"),
                   use.Attribute("y", "0"));
    // Passing the source file makes errors and relative references inside the copy count from
    // there.
    Write(*source, *used, depth + 1);
    out_ += "</g></g>";
  }

  std::map<std::string, SvgFile> files_;
  std::string out_;
};

}  // namespace

FlatSvg LoadSvg(const std::string& path) { return Flattener().Flatten(path); }

}  // namespace piying
