// The base of every screen and widget: something shown and hidden through its canvas group.
#pragma once

#include "engine/canvas/canvas.h"

namespace piying {

class UIBase : public Component {
 public:
  // The group on the same object.
  Ref<CanvasGroup> _CG();
  // What was last set, whatever a fade has done to the alpha since.
  virtual bool _可见性() const { return _m可见性; }
  virtual void _可见性(bool visible);

  void Validate() const override;

 protected:
  bool _m可见性 = false;

 private:
  Ref<CanvasGroup> _mCG;
};

}  // namespace piying
