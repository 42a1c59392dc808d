// The box that types a dialogue out, line by line, over the stopped game.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "ui/ui_base.h"

namespace piying {

struct DataInfo_一条对话;

class UI_InGame_对话 final : public UIBase {
 public:
  void Describe(Fields& f) override;

  // Replaces a running dialogue, whose callback is then never called.
  void F_开始对话(const DataInfo_一条对话& 对话_一条对话, Handler<> UI结束回调);
  void F_关闭对话();

 private:
  Routine Cor_对话(DataInfo_一条对话 对话_一条对话, Handler<> UI结束回调);
  Routine Type(std::string line);
  void Dismiss();
  void MakeWay();

  Ref<Image> _Img_对话框;
  Ref<Text> _Text_说话的人Name, _Text_对话文本;
  // Shown while the box waits for the player.
  Ref<Object> prompt_;
  // The controls at the screen's foot, which fade while the box covers them, and come back as they
  // were: a control that was hidden before stays hidden.
  std::vector<Ref<CanvasGroup>> makeWay_;
  std::vector<float> madeWayFrom_;
  std::vector<Tween> comingBack_;
  float _打字间隔 = 0.2f;
  RoutineHandle _Cor_对话;
};

}  // namespace piying
