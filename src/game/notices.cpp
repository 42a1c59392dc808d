/*
 * Queues lines for the player and words the troubles of the save store. Lines wait in one shared
 * list until Take empties it, while the other functions only build text and post nothing
 * themselves. A caller therefore has to hand their result to Post or show it itself.
 */
#include "game/notices.h"

#include "engine/core/global.h"
#include "engine/core/text.h"

namespace piying {
namespace {

Global<std::vector<std::string>> posted;

// What kept the store from being read, and from being written, as the player is told it.
struct PlainWords {
  StoreTrouble why;
  const char *reading, *writing;
};
// A cause that arises on one side only carries the general wording on the other: NoRoom reads as
// 磁盘已满 for a write but 读取出错 for a read.
constexpr PlainWords kWords[] = {
    {StoreTrouble::NoPermission, "没有读取的权限", "没有写入的权限"},
    {StoreTrouble::NotAFile, "那里不是一个文件", "存档的位置不是文件"},
    {StoreTrouble::TooLarge, "文件大得不像存档", "写入出错"},
    {StoreTrouble::NotJson, "内容已经损坏", "写入出错"},
    {StoreTrouble::NoRoom, "读取出错", "磁盘已满"},
    {StoreTrouble::ReadOnly, "读取出错", "存档的位置只能读不能写"},
};
constexpr PlainWords kAnythingElse{StoreTrouble::Other, "读取出错", "写入出错"};

const PlainWords& InPlainWords(StoreTrouble why) {
  for (const PlainWords& words : kWords) {
    if (words.why == why) return words;
  }
  return kAnythingElse;
}

}  // namespace

void Notices::Post(std::string line) { posted->push_back(std::move(line)); }

// The exchange leaves an empty list behind, so a line is handed out once.
std::vector<std::string> Notices::Take() { return std::exchange(*posted, {}); }

std::string Notices::WhyUnread(StoreTrouble why) { return InPlainWords(why).reading; }
std::string Notices::WhyUnsaved(StoreTrouble why) { return InPlainWords(why).writing; }

std::string Notices::OfOpening(const Preferences::Opening& opened) {
  if (opened.why == StoreTrouble::None) return "";
  // An empty keptAs means the unreadable file could not be moved out of the way.
  if (opened.keptAs.empty())
    return Format("存档读不出来（{}），也挪不开它：这一次的进度存不下来。", WhyUnread(opened.why));
  return Format("存档读不出来（{}），原文件已留作 {}，这一局从头开始。", WhyUnread(opened.why),
                opened.keptAs);
}

std::string Notices::OfFailedSave(StoreTrouble why) {
  return Format("存档失败：{}，最近的进度还没存下。", WhyUnsaved(why));
}

}  // namespace piying
