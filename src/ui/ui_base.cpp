/*
 * Shows and hides a screen through the CanvasGroup on its own object, looked up on first use and
 * then kept.
 */
#include "ui/ui_base.h"

#include <stdexcept>

namespace piying {

Ref<CanvasGroup> UIBase::_CG() {
  if (!_mCG) _mCG = object().Get<CanvasGroup>();
  return _mCG;
}

void UIBase::_可见性(bool visible) {
  _CG()->alpha = visible ? 1 : 0;
  _CG()->SetUsable(visible);
  _m可见性 = visible;
}

void UIBase::Validate() const {
  if (!object().Get<CanvasGroup>()) throw std::runtime_error("a screen needs a CanvasGroup");
}

}  // namespace piying
