#include "game/notices.h"

#include "engine/core/global.h"
#include "engine/core/text.h"

namespace piying {
namespace {

Global<std::vector<std::string>> posted;

}  // namespace

void Notices::Post(std::string line) { posted->push_back(std::move(line)); }

std::vector<std::string> Notices::Take() { return std::exchange(*posted, {}); }

std::string Notices::WhyUnread(StoreTrouble why) {
  switch (why) {
    case StoreTrouble::NoPermission:
      return "没有读取的权限";
    case StoreTrouble::NotAFile:
      return "那里不是一个文件";
    case StoreTrouble::TooLarge:
      return "文件大得不像存档";
    case StoreTrouble::NotJson:
      return "内容已经损坏";
    default:
      return "读取出错";
  }
}

std::string Notices::WhyUnsaved(StoreTrouble why) {
  switch (why) {
    case StoreTrouble::NoRoom:
      return "磁盘已满";
    case StoreTrouble::NoPermission:
      return "没有写入的权限";
    case StoreTrouble::ReadOnly:
      return "存档的位置只能读不能写";
    case StoreTrouble::NotAFile:
      return "存档的位置不是文件";
    default:
      return "写入出错";
  }
}

std::string Notices::OfOpening(const Preferences::Opening& opened) {
  if (opened.why == StoreTrouble::None) return "";
  if (opened.keptAs.empty())
    return Format("存档读不出来（{}），也挪不开它：这一次的进度存不下来。", WhyUnread(opened.why));
  return Format("存档读不出来（{}），原文件已留作 {}，这一局从头开始。", WhyUnread(opened.why),
                opened.keptAs);
}

std::string Notices::OfFailedSave(StoreTrouble why) {
  return Format("存档失败：{}，最近的进度还没存下。", WhyUnsaved(why));
}

}  // namespace piying
